/*
 * Tests how a call's meaning is put into words. Without a translator, MeaningText and
 * ConventionText must give the engine's English exactly, for every phrase, every convention and
 * every kind of range. With a test translator installed they give German instead, and point ranges
 * are asked for as patterns so the figures are filled in afterwards.
 */
#include "ui/common/call_meaning_text.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QTranslator>

#include "bidding/call_explanations.h"
#include "ui/test_app.h"

namespace karvane {
namespace {

using bidding::CallMeaning;
using bidding::ConventionId;
using bidding::Phrase;

// Explains the auction with North dealing and returns the meaning of its last call; the system
// number defaults to 3.
CallMeaning LastMeaning(std::initializer_list<std::string> calls, std::uint8_t bidSystemNo = 3) {
  return ExplainAuction(CallCodes(calls), North, 0, bidSystemNo).back();
}

// Without a translator the window's words are the engine's English, piece for piece; the tables
// of translatable texts follow the engine's enumerations.
TEST(MeaningText, EnglishIsTheEnginesOwn) {
  TestApp();
  // For every phrase, the translatable source text is the engine's own, and a meaning holding only
  // that label renders as the engine's English.
  for (int p = 0; p < bidding::PhraseCount; ++p) {
    const auto phrase = static_cast<Phrase>(p);
    EXPECT_EQ(PhraseSourceText(phrase), bidding::PhraseText(phrase)) << p;
    CallMeaning m;
    m.Label = phrase;
    EXPECT_EQ(MeaningText(m).toStdString(), bidding::EnglishMeaningText(m)) << p;
  }
  for (int c = 0; c < bidding::ConventionCount; ++c) {
    const auto convention = static_cast<ConventionId>(c);
    EXPECT_EQ(ConventionSourceText(convention), bidding::ConventionName(convention)) << c;
    EXPECT_EQ(ConventionText(convention).toStdString(), bidding::ConventionName(convention));
  }
  // Every kind of part: lengths and shortness in each suit, shape, each point range, forcing.
  CallMeaning m;
  m.Label = Phrase::Overcall;
  m.MinLength = {3, 0, 5, 0};
  m.MaxLength = {13, 1, 13, 2};
  m.Balanced = true;
  m.Forcing = true;
  for (const auto count : {bidding::PointCount::HighCard, bidding::PointCount::WithLength,
                           bidding::PointCount::WithShortness}) {
    // The pairs cover a full range, a minimum only, a maximum only and both ends, so each way of
    // writing points is compared with the engine's text.
    for (const auto& [min, max] : {std::pair{0, 37}, {12, 37}, {0, 9}, {10, 12}}) {
      m.Count = count;
      m.MinPoints = min;
      m.MaxPoints = max;
      EXPECT_EQ(MeaningText(m).toStdString(), bidding::EnglishMeaningText(m));
    }
  }
  // MinLength and MaxLength run clubs first, so clubs 3+ and hearts 5+ are shown as lengths, while
  // diamonds at most 1 and spades at most 2 are shown as short; the text lists spades first. The
  // last pass of the loop leaves 10-12 with WithShortness, written "10-12 points".
  EXPECT_EQ(MeaningText(m),
            "overcall, short in spades, 5+ hearts, short in diamonds, 3+ clubs, "
            "balanced, 10-12 points, forcing");
  // An empty meaning gives empty text.
  EXPECT_EQ(MeaningText(CallMeaning{}), "");
}

// Stands in for a compiled translation of the interface into German: answers only the texts of
// the meaning's context, and notes every text it is asked for.
class GermanMeanings : public QTranslator {
 public:
  GermanMeanings() {
    words_ = {
        {"balanced", "ausgeglichen"},
        {"forcing", "forcierend"},
        {"takeout double", "Informationskontra"},
        {"short in clubs", "kurz in Treff"},
        {"%1+ hearts", "%1+ Coeur"},
        {"%1+ spades", "%1+ Pik"},
        {"%1-%2 points", "%1-%2 Punkte"},
        {"limit raise", "limitierte Hebung"},
        {"transfer", "Transfer"},
        {"Stayman, asks for a 4-card major", "Stayman, fragt nach einer 4er-Oberfarbe"},
    };
  }
  // A QTranslator that has loaded no file counts as empty; this one answers from its own table
  // instead.
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override {
    Q_UNUSED(disambiguation);
    Q_UNUSED(n);
    // Other contexts get a null string, which leaves those texts untranslated by this translator.
    if (QLatin1String(context) != QLatin1String("CallMeaning")) return {};
    asked_.insert(QString::fromUtf8(sourceText));
    // Texts missing from the table also get a null string and stay English. For example, "%1-%2"
    // on its own is asked for but only "%1-%2 points" is listed, so "15-17" stays as it is.
    return words_.value(QString::fromUtf8(sourceText));
  }
  // Mutable because translate is const but must still record what it is asked.
  mutable QSet<QString> asked_;

 private:
  QHash<QString, QString> words_;
};

TEST(MeaningText, FollowsTheInterfaceLanguage) {
  TestApp();
  struct Case {
    std::initializer_list<std::string> auction;
    const char* english;
    const char* german;
  };
  const Case cases[] = {
      {{"1N"}, "balanced, 15-17", "ausgeglichen, 15-17"},
      {{"1C", "X"},
       "takeout double, short in clubs, 12+, forcing",
       "Informationskontra, kurz in Treff, 12+, forcierend"},
      {{"1S", "P", "3S"},
       "limit raise, 3+ spades, 10-12 points",
       "limitierte Hebung, 3+ Pik, 10-12 Punkte"},
      {{"1N", "P", "2D"}, "transfer, 5+ hearts, forcing", "Transfer, 5+ Coeur, forcierend"},
      {{"1N", "P", "2C"},
       "Stayman, asks for a 4-card major, 8+, forcing",
       "Stayman, fragt nach einer 4er-Oberfarbe, 8+, forcierend"},
  };
  GermanMeanings german;
  for (const Case& c : cases) {
    const CallMeaning meaning = LastMeaning(c.auction);
    EXPECT_EQ(MeaningText(meaning), c.english);
    // Installing and removing the translator around each check shows the text is worked out anew
    // on every call, not kept from before.
    ASSERT_TRUE(QCoreApplication::installTranslator(&german));
    EXPECT_EQ(MeaningText(meaning), c.german);
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(MeaningText(meaning), c.english);
  }
  // Numbers stay numbers: the ranges are asked for as patterns, never with the figures in.
  EXPECT_TRUE(german.asked_.contains("%1-%2"));
  EXPECT_TRUE(german.asked_.contains("%1+"));
  EXPECT_FALSE(german.asked_.contains("15-17"));
  // Convention names follow the installed translator too.
  EXPECT_EQ(ConventionText(ConventionId::Transfer), "transfer");
  QCoreApplication::installTranslator(&german);
  EXPECT_EQ(ConventionText(ConventionId::Transfer), "Transfer");
  QCoreApplication::removeTranslator(&german);
}

}  // namespace
}  // namespace karvane
