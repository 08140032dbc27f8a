// The letters the table shows: the bid box underlines the key that works in each language, and no
// two items the user can reach at once share an Alt letter.
#include <QMenu>
#include <QMenuBar>
#include <map>
#include <set>

#include "table/card_table.h"
#include "ui/common/language.h"
#include "ui/desk_top_support.h"

namespace karvane {
namespace {

// The letter after a single "&", lower case; null when the text has none.
QChar Mnemonic(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    return text[i + 1].toLower();
  }
  return {};
}

TEST(Mnemonics, TheLetterAfterASingleAmpersand) {
  EXPECT_EQ(Mnemonic("H&int"), QChar('i'));
  EXPECT_EQ(Mnemonic("&Pass"), QChar('p'));
  EXPECT_EQ(Mnemonic("Salt && &Pepper"), QChar('p'));
  EXPECT_TRUE(Mnemonic("Go to Hand...").isNull());
  EXPECT_TRUE(Mnemonic("Ends with &").isNull());
}

class ShownLetters : public DeskTopTest {
 protected:
  void TearDown() override {
    languages_.SetLanguage(EnglishUS);
    DeskTopTest::TearDown();
  }
  LanguageManager languages_;
};

TEST_F(ShownLetters, TheBidBoxUnderlinesTheKeysOfEachLanguage) {
  Open();
  // The bid box on the table, for the pictures of each language.
  desk_->Action("NewHandMenu")->trigger();
  BidBox* box = desk_->BidPad();
  for (int language = 0; language < LanguageCount; ++language) {
    ASSERT_TRUE(languages_.SetLanguage(language));
    const std::string_view letters = KeyLetters[static_cast<std::size_t>(language)];
    const auto letter = [&](const char* name) {
      return Mnemonic(box->Button(QString::fromLatin1(name))->Caption()).toUpper();
    };
    EXPECT_EQ(letter("PassBut"), QChar(letters[5])) << language;
    EXPECT_EQ(letter("ButMakeBid"), QChar(letters[6])) << language;
    EXPECT_EQ(letter("ButHintBid"), QChar(letters[7])) << language;
    EXPECT_EQ(letter("XButDbl"), QChar('X')) << language;
    EXPECT_EQ(letter("XButRedbl"), QChar('X')) << language;
    Screenshot("bid-box-" + LanguageLocaleName(language).toStdString());
  }
}

// A group of captions reachable at the same time, and the letters they share.
struct Clash {
  QString First, Second;
  bool operator<(const Clash& other) const {
    return std::tie(First, Second) < std::tie(other.First, other.Second);
  }
};

std::set<Clash> Clashes(const QStringList& captions) {
  std::set<Clash> clashes;
  std::map<QChar, QString> seen;
  for (const QString& caption : captions) {
    const QChar letter = Mnemonic(caption);
    if (letter.isNull()) continue;
    const auto [it, added] = seen.emplace(letter, caption);
    if (!added) clashes.insert({it->second, caption});
  }
  return clashes;
}

TEST_F(ShownLetters, NoTwoItemsReachableTogetherShareALetter) {
  Open();
  // The English captions are the program's own from the start; these pairs share a letter there
  // and Alt+letter moves between them.
  const std::set<Clash> englishPairs = {{"&Preferences", "&Prior Hand"},
                                        {"Danish &Plus", "Acol &Plus"},
                                        {"&File", "&Finish Play"},
                                        {"&Bidding System", "Take &Back"},
                                        {"&Language", "C&lear Bidding Review"}};
  const auto buttons = [this](std::initializer_list<const char*> names) {
    QStringList texts;
    for (const char* name : names) {
      const QPushButton* button = desk_->Button(QString::fromLatin1(name));
      EXPECT_NE(button, nullptr) << name;
      if (button) texts << button->text();
    }
    return texts;
  };
  for (int language = 0; language < LanguageCount; ++language) {
    ASSERT_TRUE(languages_.SetLanguage(language));
    std::vector<std::pair<QString, QStringList>> groups;
    QStringList bar;
    for (QAction* title : desk_->menuBar()->actions()) {
      if (!title->menu()) continue;
      bar << title->text();
      QStringList items;
      for (QAction* item : title->menu()->actions())
        if (!item->isSeparator()) items << item->text();
      groups.push_back({"menu " + title->text(), items});
    }
    groups.push_back({"menu bar", bar});
    const auto withBar = [&](const QString& name, const QStringList& panel) {
      groups.push_back({"menu bar and " + name, bar + panel});
    };
    BidBox* box = desk_->BidPad();
    QStringList bidBox;
    // Double and redouble share the key X on purpose.
    for (const char* name : {"PassBut", "XButDbl", "ButMakeBid", "ButHintBid"})
      bidBox << box->Button(QString::fromLatin1(name))->Caption();
    withBar("bid box", bidBox);
    withBar("end of bidding", buttons({"EOBStart", "SkipBtn", "EOBNewHand", "EOBRebid"}));
    withBar("end of scoring", buttons({"EOSNewHand", "ButReplayHand", "RebidHand2"}));
    // "Hint" and "Play Hint" share a place, one at a time; the auction review can be open.
    const QString closeReview = desk_->Scene()->findChild<QPushButton*>("CloseBidReview")->text();
    withBar("play pad", buttons({"ButClearTable", "TPPFast", "ButHint", "TPPBackup"})
                            << closeReview);
    withBar("play pad after a hint",
            buttons({"ButClearTable", "TPPFast", "ButPlayHint", "TPPBackup"}) << closeReview);
    for (const auto& [name, captions] : groups) {
      for (const Clash& clash : Clashes(captions)) {
        if (language == EnglishUS && englishPairs.count(clash)) continue;
        ADD_FAILURE() << "language " << language << ", " << name << ": \"" << clash.First
                      << "\" and \"" << clash.Second << "\" share a letter";
      }
    }
  }
}

}  // namespace
}  // namespace karvane
