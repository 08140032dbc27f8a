#include "ui/table/translated_table_texts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <array>
#include <string>

#include "boards/options.h"

namespace karvane {

namespace {

// The marks let the translation tool collect the texts; the lookup happens in TableText.
constexpr std::array<const char*, 37> Sources = {
    //: Vulnerability on the board panel: nobody vulnerable
    QT_TRANSLATE_NOOP("TableTexts", "None"),
    //: Vulnerability: North-South vulnerable
    QT_TRANSLATE_NOOP("TableTexts", "N-S"),
    //: Vulnerability: East-West vulnerable
    QT_TRANSLATE_NOOP("TableTexts", "E-W"),
    //: Vulnerability: both sides vulnerable
    QT_TRANSLATE_NOOP("TableTexts", "Both"),
    //: The word before the declarer, shown in lower case: "4S by North"
    QT_TRANSLATE_NOOP("TableTexts", "By"),
    QT_TRANSLATE_NOOP("TableTexts", "Your score on this hand"),
    //: High-card points, after a number ("12 HCP")
    QT_TRANSLATE_NOOP("TableTexts", "HCP"),
    QT_TRANSLATE_NOOP("TableTexts",
                      "Go to the \"Preferences\" screen and type in a New Player Name"),
    //: The call, in the auction review
    QT_TRANSLATE_NOOP("TableTexts", "Pass"),
    //: Double, in the auction review (at most 6 characters)
    QT_TRANSLATE_NOOP("TableTexts", "Dbl"),
    //: Redouble, in the auction review (at most 6 characters)
    QT_TRANSLATE_NOOP("TableTexts", "ReDbl"),
    //: After the number of tricks taken ("7 Tricks") and as a column heading
    QT_TRANSLATE_NOOP("TableTexts", "Tricks"),
    QT_TRANSLATE_NOOP("TableTexts", "Score"),
    //: After the last board of the finals
    QT_TRANSLATE_NOOP("TableTexts", "Switching to the first hand in Karvane"),
    QT_TRANSLATE_NOOP("TableTexts", "Passed out"),
    //: Followed by the card led, e.g. "After lead of the Q(hearts)"
    QT_TRANSLATE_NOOP("TableTexts", "After lead of the"),
    //: The program's name
    QT_TRANSLATE_NOOP("TableTexts", "Karvane"),
    QT_TRANSLATE_NOOP("TableTexts", "North"),
    QT_TRANSLATE_NOOP("TableTexts", "East"),
    QT_TRANSLATE_NOOP("TableTexts", "South"),
    QT_TRANSLATE_NOOP("TableTexts", "West"),
    //: Score pad: the matchpoints of the board
    QT_TRANSLATE_NOOP("TableTexts", "Match Points"),
    //: Score pad: the matchpoint sum of the session so far
    QT_TRANSLATE_NOOP("TableTexts", "MPs in this Session"),
    //: Score pad: the percentage of the session so far
    QT_TRANSLATE_NOOP("TableTexts", "Pct this Session"),
    //: Column heading of the field's results: the number of tables with that result (short)
    QT_TRANSLATE_NOOP("TableTexts", "No"),
    //: Column heading of the field's results
    QT_TRANSLATE_NOOP("TableTexts", "Contract"),
    //: The first event of the tournament
    QT_TRANSLATE_NOOP("TableTexts", "Qualification"),
    //: The second event of the tournament
    QT_TRANSLATE_NOOP("TableTexts", "Semifinals"),
    //: The last event of the tournament
    QT_TRANSLATE_NOOP("TableTexts", "Finals"),
    //: Session letter: keep as it is unless your language writes it differently
    QT_TRANSLATE_NOOP("TableTexts", "A"),
    //: Session letter
    QT_TRANSLATE_NOOP("TableTexts", "B"),
    //: Session letter
    QT_TRANSLATE_NOOP("TableTexts", "C"),
    //: Session letter
    QT_TRANSLATE_NOOP("TableTexts", "D"),
    //: Shown when a bidding system that is not available is chosen; the system's name as the
    //: Bidding System menu shows it
    QT_TRANSLATE_NOOP("TableTexts", "Danish Plus being used"),
    //: The refused guide menu item (the spelling of the English text is kept on purpose)
    QT_TRANSLATE_NOOP("TableTexts", "The Karvane .HLP system is not availalbe."),
    //: A full or read-only disk at the end of a board; the reasons follow in English
    QT_TRANSLATE_NOOP("TableTexts",
                      "This board's result is not saved yet. It is kept, and saved with the next "
                      "board or when Karvane closes."),
    //: A failed save of the options file; %1 names the file and the reason (in English)
    QT_TRANSLATE_NOOP("TableTexts", "Your settings could not be saved.\n%1"),
};

// The column heading of the field's results names the declarer: the same English word as the
// contract line's "by", a different word in other languages.
struct TextWithComment {
  const char* source;
  const char* comment;
};
constexpr TextWithComment DeclarerHeading =
    QT_TRANSLATE_NOOP3("TableTexts", "By", "the declarer, as a heading");

}  // namespace

std::span<const char* const> TableTextSources() { return Sources; }

QString TranslatedTableText(std::string_view english) {
  const std::string key(english);
  return QCoreApplication::translate(TableTextsContext, key.c_str());
}

TableTexts TranslatedTableTexts() {
  TableTexts texts;
  for (std::size_t i = 0; i < TableTextCount; ++i)
    texts.Set(static_cast<TableText>(i), TranslatedTableText(EnglishTableTexts[i]).toStdString());
  // The systems as the Bidding System menu names them, without the key marks.
  for (std::size_t i = 0; i < BiddingSystems.size(); ++i)
    texts.SetSystemName(i, QCoreApplication::translate(
                               "karvane::TDeskTop", std::string(BiddingSystems[i].Caption).c_str())
                               .remove(QRegularExpression(QStringLiteral("&(?!&)")))
                               .toStdString());
  texts.Set(TableText::DeclarerHeading,
            QCoreApplication::translate(TableTextsContext, DeclarerHeading.source,
                                        DeclarerHeading.comment)
                .toStdString());
  return texts;
}

}  // namespace karvane
