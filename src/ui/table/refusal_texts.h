// The words of the table's refusal reasons in the interface language (translation context
// "TableRefusals"): the line the main window shows beside the beep of a refused call or card.
#pragma once

#include <QString>
#include <span>

#include "table/table_refusal.h"

namespace karvane {

inline constexpr const char* TableRefusalsContext = "TableRefusals";

// The English texts by reason, None first (empty).
std::span<const char* const> TableRefusalSources();

// The reason in the current language; empty for None.
QString RefusalText(TableRefusal reason);

}  // namespace karvane
