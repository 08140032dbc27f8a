#include <gtest/gtest.h>

#include "ui/table/key_map.h"

namespace karvane {
namespace {

struct KeyCase {
  const char* Name;
  int QtKey;
  Qt::KeyboardModifiers Modifiers;
  int Expected;
  bool Shift;
};

TEST(KeyMap, QtKeysBecomeTheTablesCodes) {
  const KeyCase cases[] = {
      {"letter", Qt::Key_S, Qt::NoModifier, 'S', false},
      {"main-row digit", Qt::Key_4, Qt::NoModifier, '4', false},
      {"keypad digit is not a digit", Qt::Key_4, Qt::KeypadModifier, CardTable::KeyNumpad0 + 4,
       false},
      {"keypad zero", Qt::Key_0, Qt::KeypadModifier, CardTable::KeyNumpad0, false},
      {"Return", Qt::Key_Return, Qt::NoModifier, CardTable::KeyEnter, false},
      {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, CardTable::KeyEnter, false},
      {"Backspace", Qt::Key_Backspace, Qt::NoModifier, CardTable::KeyBackspace, false},
      {"left arrow", Qt::Key_Left, Qt::NoModifier, CardTable::KeyArrowLeft, false},
      {"keypad down arrow", Qt::Key_Down, Qt::KeypadModifier, CardTable::KeyArrowDown, false},
      {"F12", Qt::Key_F12, Qt::NoModifier, CardTable::KeyF12, false},
      {"Alt", Qt::Key_Alt, Qt::AltModifier, CardTable::KeyAlt, false},
      {"Shift+1 reads as 1 with Shift", Qt::Key_Exclam, Qt::ShiftModifier, '1', true},
      // Punctuation shares codes with the arrows and F12 ("%" is 37, "{" is 123).
      {"percent is not an arrow", Qt::Key_Percent, Qt::ShiftModifier, OtherKey, true},
      {"brace is not F12", Qt::Key_BraceLeft, Qt::ShiftModifier, OtherKey, true},
      {"space", Qt::Key_Space, Qt::NoModifier, 32, false},
  };
  for (const KeyCase& c : cases) {
    const auto press = ToTableKey(c.QtKey, c.Modifiers);
    ASSERT_TRUE(press) << c.Name;
    EXPECT_EQ(press->Key, c.Expected) << c.Name;
    EXPECT_EQ(press->Modifiers.Shift, c.Shift) << c.Name;
  }
  EXPECT_FALSE(ToTableKey(Qt::Key_Meta, Qt::MetaModifier));
}

struct AzertyCase {
  const char* Name;
  int QtKey;
  Qt::KeyboardModifiers Modifiers;
  unsigned ScanCode;  // X11's code of the key; 0 when the platform gives none
  int Expected;
};

TEST(KeyMap, TheMainRowOfAnAzertyKeyboardGivesItsDigits) {
  const AzertyCase cases[] = {
      // French AZERTY, unshifted: & é " ' ( - è _ ç à.
      {"1", Qt::Key_Ampersand, Qt::NoModifier, 10, '1'},
      {"2", Qt::Key_Eacute, Qt::NoModifier, 11, '2'},
      {"3", Qt::Key_QuoteDbl, Qt::NoModifier, 12, '3'},
      {"4", Qt::Key_Apostrophe, Qt::NoModifier, 13, '4'},
      {"5", Qt::Key_ParenLeft, Qt::NoModifier, 14, '5'},
      {"6", Qt::Key_Minus, Qt::NoModifier, 15, '6'},
      {"7", Qt::Key_Egrave, Qt::NoModifier, 16, '7'},
      {"8", Qt::Key_Underscore, Qt::NoModifier, 17, '8'},
      {"9", Qt::Key_Ccedilla, Qt::NoModifier, 18, '9'},
      {"0", Qt::Key_Agrave, Qt::NoModifier, 19, '0'},
      // Without the key's code the French symbols still count.
      {"& alone", Qt::Key_Ampersand, Qt::NoModifier, 0, '1'},
      {"à alone", Qt::Key_Agrave, Qt::NoModifier, 0, '0'},
      // Belgian AZERTY: "§" and "!" on 6 and 8.
      {"Belgian 6", Qt::Key_section, Qt::NoModifier, 15, '6'},
      {"Belgian 8", Qt::Key_Exclam, Qt::NoModifier, 17, '8'},
      // French "!" lies beside the right Shift: no digit.
      {"French !", Qt::Key_Exclam, Qt::NoModifier, 61, OtherKey},
      // A QWERTY minus after the 0 is no digit.
      {"QWERTY minus", Qt::Key_Minus, Qt::NoModifier, 20, OtherKey},
      // Shift and AltGr give other signs on that row, and the keypad is never the main row.
      {"AltGr+à is @", Qt::Key_At, Qt::GroupSwitchModifier, 19, OtherKey},
      {"keypad minus", Qt::Key_Minus, Qt::KeypadModifier, 82, OtherKey},
  };
  for (const AzertyCase& c : cases) {
    const auto press = ToTableKey(c.QtKey, c.Modifiers, c.ScanCode);
    ASSERT_TRUE(press) << c.Name;
    EXPECT_EQ(press->Key, c.Expected) << c.Name;
  }
  // Shift+& is the digit 1 on AZERTY, reported as Qt's 1 with Shift: the table's rules for Shift.
  const auto shifted = ToTableKey(Qt::Key_1, Qt::ShiftModifier, 10);
  ASSERT_TRUE(shifted);
  EXPECT_EQ(shifted->Key, '1');
  EXPECT_TRUE(shifted->Modifiers.Shift);
  // Letters stay letters wherever they lie.
  EXPECT_EQ(ToTableKey(Qt::Key_A, Qt::NoModifier, 24)->Key, 'A');
  const auto ctrl = ToTableKey(Qt::Key_S, Qt::ControlModifier);
  ASSERT_TRUE(ctrl);
  EXPECT_TRUE(ctrl->Modifiers.Ctrl);
  EXPECT_FALSE(ctrl->Modifiers.Alt);
}

}  // namespace
}  // namespace karvane
