// Qt key presses as the table's key codes: letters and main-row digits as upper-case ASCII, the
// named keys as the table names them, keypad digits as keypad codes (so that they are refused
// like any other key).
#pragma once

#include <Qt>
#include <optional>

#include "table/card_table.h"

namespace karvane {

struct TableKeyPress {
  int Key = 0;
  KeyModifiers Modifiers;
};

// A code for every key the table does not name: it is refused where a key is refused.
inline constexpr int OtherKey = 0xFF;

// The table's view of a key press; nothing for keys the table never sees (Meta).
std::optional<TableKeyPress> ToTableKey(int qtKey, Qt::KeyboardModifiers modifiers);

}  // namespace karvane
