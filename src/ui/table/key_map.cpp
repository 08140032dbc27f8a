#include "ui/table/key_map.h"

namespace karvane {

namespace {

// X11 key codes (evdev codes + 8, the same under Wayland) of the main row's 1 .. 9 and 0.
constexpr unsigned MainRowOne = 10, MainRowZero = 19;

// The main row's digit of an unshifted AZERTY key, or 0. Without the key's own code the French
// layout's symbols decide; with it, the key's place does (Belgian AZERTY has "§" and "!" at 6
// and 8, and French AZERTY has "!" elsewhere).
int AzertyDigit(int qtKey, unsigned nativeScanCode) {
  if (nativeScanCode != 0) {
    if (nativeScanCode < MainRowOne || nativeScanCode > MainRowZero) return 0;
    return '0' + static_cast<int>((nativeScanCode - MainRowOne + 1) % 10);
  }
  switch (qtKey) {
    case Qt::Key_Ampersand:
      return '1';
    case Qt::Key_Eacute:
      return '2';
    case Qt::Key_QuoteDbl:
      return '3';
    case Qt::Key_Apostrophe:
      return '4';
    case Qt::Key_ParenLeft:
      return '5';
    case Qt::Key_Minus:
      return '6';
    case Qt::Key_Egrave:
      return '7';
    case Qt::Key_Underscore:
      return '8';
    case Qt::Key_Ccedilla:
      return '9';
    case Qt::Key_Agrave:
      return '0';
    default:
      return 0;
  }
}

}  // namespace

std::optional<TableKeyPress> ToTableKey(int qtKey, Qt::KeyboardModifiers modifiers,
                                        unsigned nativeScanCode) {
  TableKeyPress press;
  press.Modifiers.Shift = modifiers & Qt::ShiftModifier;
  press.Modifiers.Ctrl = modifiers & Qt::ControlModifier;
  press.Modifiers.Alt = modifiers & Qt::AltModifier;
  const bool keypad = modifiers & Qt::KeypadModifier;

  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
    // The rank and level digits are those of the main row; keypad digits get codes of their own.
    press.Key = keypad ? CardTable::KeyNumpad0 + (qtKey - Qt::Key_0) : qtKey;
    return press;
  }
  // A main-row key that gives no digit unshifted (AZERTY): the digit it stands for. Letters and
  // digits of other layouts never reach this.
  const bool letterOrDigit =
      (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9);
  if (!letterOrDigit && !keypad &&
      !(modifiers & (Qt::ShiftModifier | Qt::AltModifier | Qt::GroupSwitchModifier))) {
    if (const int digit = AzertyDigit(qtKey, nativeScanCode)) {
      press.Key = digit;
      return press;
    }
  }
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
    press.Key = qtKey;  // Qt reports letters as upper-case ASCII
    return press;
  }
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
    press.Key = 112 + (qtKey - Qt::Key_F1);
    return press;
  }
  switch (qtKey) {
    case Qt::Key_Backspace:
      press.Key = CardTable::KeyBackspace;
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      press.Key = CardTable::KeyEnter;
      break;
    case Qt::Key_Left:
      press.Key = CardTable::KeyArrowLeft;
      break;
    case Qt::Key_Up:
      press.Key = CardTable::KeyArrowUp;
      break;
    case Qt::Key_Right:
      press.Key = CardTable::KeyArrowRight;
      break;
    case Qt::Key_Down:
      press.Key = CardTable::KeyArrowDown;
      break;
    case Qt::Key_Shift:
      press.Key = 16;
      break;
    case Qt::Key_Control:
      press.Key = 17;
      break;
    case Qt::Key_Alt:
      press.Key = CardTable::KeyAlt;
      break;
    case Qt::Key_Tab:
      press.Key = 9;
      break;
    case Qt::Key_Escape:
      press.Key = 27;
      break;
    case Qt::Key_Space:
      press.Key = 32;
      break;
    case Qt::Key_Exclam:
      // Shift+1 on the usual layouts: the table reads it as the digit with Shift held.
      press.Key = press.Modifiers.Shift ? '1' : OtherKey;
      break;
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
    case Qt::Key_unknown:
      return std::nullopt;
    default:
      // Punctuation shares its ASCII codes with named keys of the table (the arrows are 37..40),
      // so it is passed on as a key of no meaning.
      press.Key = OtherKey;
      break;
  }
  return press;
}

}  // namespace karvane
