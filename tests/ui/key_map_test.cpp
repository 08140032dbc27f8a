/*
 * Checks that ToTableKey turns a Qt key code and its modifiers into the table's key code and
 * modifier flags. A table of cases covers letters, main-row and keypad digits, Enter from both
 * places, arrows, F12, Alt, a shifted digit, and punctuation whose Qt codes equal table codes.
 * Each case must give a press with the expected code and Shift flag. Meta alone gives no press,
 * and Ctrl+S keeps Ctrl set without Alt.
 */
#include <gtest/gtest.h>

#include "ui/table/key_map.h"

namespace karvane {
namespace {

// One row of the table: Name labels failures, Expected is the table's code and Shift is the flag
// the press must carry.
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
  // Expected is compared as a plain int, so a character such as 'S' and a named table code are
  // checked the same way.
  for (const KeyCase& c : cases) {
    const auto press = ToTableKey(c.QtKey, c.Modifiers);
    // ASSERT_TRUE ends the whole test at the first case that gives no press, so press is never
    // dereferenced when empty.
    ASSERT_TRUE(press) << c.Name;
    EXPECT_EQ(press->Key, c.Expected) << c.Name;
    EXPECT_EQ(press->Modifiers.Shift, c.Shift) << c.Name;
  }
  EXPECT_FALSE(ToTableKey(Qt::Key_Meta, Qt::MetaModifier));
  const auto ctrl = ToTableKey(Qt::Key_S, Qt::ControlModifier);
  ASSERT_TRUE(ctrl);
  EXPECT_TRUE(ctrl->Modifiers.Ctrl);
  EXPECT_FALSE(ctrl->Modifiers.Alt);
}

}  // namespace
}  // namespace karvane
