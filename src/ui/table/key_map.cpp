#include "ui/table/key_map.h"

namespace karvane {

std::optional<TableKeyPress> ToTableKey(int qtKey, Qt::KeyboardModifiers modifiers) {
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
