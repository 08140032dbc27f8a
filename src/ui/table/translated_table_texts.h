// The words the card table shows in the interface language: vulnerability, call and seat names,
// the score pad's captions and the table's messages. The game flow holds them in English; the
// window turns them into the current language here (translation context "TableTexts").
#pragma once

#include <QString>
#include <span>
#include <string_view>

#include "table/table_text_ids.h"

namespace karvane {

inline constexpr const char* TableTextsContext = "TableTexts";

// The English texts of the table: those of the table's text ids in their order, then the messages
// only the windows show.
std::span<const char* const> TableTextSources();

// The text in the current language; an English text the table does not know comes back unchanged.
QString TranslatedTableText(std::string_view english);

// Every text the table composes, in the current language.
TableTexts TranslatedTableTexts();

}  // namespace karvane
