#include "ui/table_texts_tr.h"

#include <QCoreApplication>

namespace karvane {

// Repeated here from the plain table so that the translation tools see every text.
const std::array<const char*, TableTextCount> TableTextSources = {
    QT_TRANSLATE_NOOP("TableTexts", "None"),
    QT_TRANSLATE_NOOP("TableTexts", "N-S"),
    QT_TRANSLATE_NOOP("TableTexts", "E-W"),
    QT_TRANSLATE_NOOP("TableTexts", "Both"),
    QT_TRANSLATE_NOOP("TableTexts", "By"),
    QT_TRANSLATE_NOOP("TableTexts", "Your score on this hand"),
    QT_TRANSLATE_NOOP("TableTexts", "HCP"),
    QT_TRANSLATE_NOOP("TableTexts",
                      "Go to the \"Preferences\" screen and type in a New Player Name"),
    QT_TRANSLATE_NOOP("TableTexts", "Pass"),
    QT_TRANSLATE_NOOP("TableTexts", "Dbl"),
    QT_TRANSLATE_NOOP("TableTexts", "ReDbl"),
    QT_TRANSLATE_NOOP("TableTexts", "Tricks"),
    QT_TRANSLATE_NOOP("TableTexts", "Score"),
    QT_TRANSLATE_NOOP("TableTexts", "Switching to the first hand in Karvane"),
    QT_TRANSLATE_NOOP("TableTexts", "Passed out"),
    QT_TRANSLATE_NOOP("TableTexts", "After lead of the"),
    QT_TRANSLATE_NOOP("TableTexts", "Karvane"),
    QT_TRANSLATE_NOOP("TableTexts", "North"),
    QT_TRANSLATE_NOOP("TableTexts", "East"),
    QT_TRANSLATE_NOOP("TableTexts", "South"),
    QT_TRANSLATE_NOOP("TableTexts", "West"),
    QT_TRANSLATE_NOOP("TableTexts", "Match Points"),
    QT_TRANSLATE_NOOP("TableTexts", "MPs in this Session"),
    QT_TRANSLATE_NOOP("TableTexts", "Pct this Session"),
    QT_TRANSLATE_NOOP("TableTexts", "No"),
    QT_TRANSLATE_NOOP("TableTexts", "Contract"),
    QT_TRANSLATE_NOOP("TableTexts", "Qualification"),
    QT_TRANSLATE_NOOP("TableTexts", "Semifinals"),
    QT_TRANSLATE_NOOP("TableTexts", "Finals"),
    QT_TRANSLATE_NOOP("TableTexts", "A"),
    QT_TRANSLATE_NOOP("TableTexts", "B"),
    QT_TRANSLATE_NOOP("TableTexts", "C"),
    QT_TRANSLATE_NOOP("TableTexts", "D"),
    QT_TRANSLATE_NOOP("TableTexts", "Danish Plus being used"),
    QT_TRANSLATE_NOOP("TableTexts", "The Karvane .HLP system is not availalbe."),
};

TableTexts TranslatedTableTexts() {
  TableTexts texts;
  for (std::size_t i = 0; i < TableTextCount; ++i) {
    texts.Set(static_cast<TableText>(i),
              QCoreApplication::translate("TableTexts", TableTextSources[i]).toStdString());
  }
  return texts;
}

}  // namespace karvane
