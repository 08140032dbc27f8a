// The texts the table composes, in the interface language of the installed translators.
#pragma once

#include "table/table_texts.h"

namespace karvane {

// Every text of the table in the current language (context "TableTexts"); the English one where
// no translation exists.
TableTexts TranslatedTableTexts();

}  // namespace karvane
