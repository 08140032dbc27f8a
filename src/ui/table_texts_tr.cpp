/*
 * Builds the table's texts by translating each English text, at its id's index, into the current
 * language.
 */
#include "ui/table_texts_tr.h"

#include "ui/table_texts.h"

namespace karvane {

TableTexts TranslatedTableTexts() {
  TableTexts texts;
  for (std::size_t i = 0; i < TableTextCount; ++i) {
    texts.Set(static_cast<TableText>(i), TranslatedTableText(EnglishTableTexts[i]).toStdString());
  }
  return texts;
}

}  // namespace karvane
