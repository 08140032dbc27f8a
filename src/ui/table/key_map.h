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

// The table's view of a key press; nothing for keys the table never sees (Meta). nativeScanCode
// is the platform's code of the key itself (X11 and Wayland: 10..19 for the main row's 1..0), 0
// when unknown: on AZERTY layouts that row gives "&é\"'(-è_çà" unshifted, and those keys are
// still the digits that name levels and ranks.
std::optional<TableKeyPress> ToTableKey(int qtKey, Qt::KeyboardModifiers modifiers,
                                        unsigned nativeScanCode = 0);

}  // namespace karvane
