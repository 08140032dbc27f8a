// The texts the table composes, in the interface language of the installed translators.
#pragma once

#include <array>

#include "table/table_texts.h"

namespace karvane {

// The English source texts as the translators find them (context "TableTexts"), in the order of
// TableText; they equal EnglishTableTexts.
extern const std::array<const char*, TableTextCount> TableTextSources;

// Every text translated with context "TableTexts"; the English one where no translation exists.
TableTexts TranslatedTableTexts();

}  // namespace karvane
