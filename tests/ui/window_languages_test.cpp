// Every window follows the interface language: switched through the eight languages while open,
// it shows exactly the texts a window made in that language shows, and they differ from English.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <functional>
#include <map>
#include <memory>

#include "analysis/analysis_test_support.h"
#include "ui/common/card_deck.h"
#include "ui/common/language.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/help_form.h"
#include "ui/dialogs/setup_options.h"
#include "ui/dialogs/splash_screen.h"
#include "ui/results/analysis_window.h"
#include "ui/test_app.h"

namespace karvane {
namespace {

using Texts = std::map<QString, QString>;

// Every text a user reads on the window: title, captions, list items and hints, keyed by the
// control that shows it.
Texts WindowTexts(const QWidget& window) {
  // Keys come from object names. Controls without a name are numbered in findChildren order, so
  // two windows built the same way give the same unnamed keys.
  Texts texts;
  texts["title"] = window.windowTitle();
  int unnamed = 0;
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    // A widget counts if it shows a hint or is a label, button, group box or list. Any other
    // widget is skipped without using up a number.
    const bool text = !w->toolTip().isEmpty() || qobject_cast<const QLabel*>(w) ||
                      qobject_cast<const QAbstractButton*>(w) ||
                      qobject_cast<const QGroupBox*>(w) || qobject_cast<const QComboBox*>(w);
    if (!text) continue;
    const QString key =
        w->objectName().isEmpty() ? "unnamed " + QString::number(unnamed++) : w->objectName();
    // One control can give several entries: its hint under "<key>.hint", its caption under the key
    // itself, and list items under "<key>.0", "<key>.1" and so on.
    if (!w->toolTip().isEmpty()) texts[key + ".hint"] = w->toolTip();
    if (const auto* label = qobject_cast<const QLabel*>(w)) texts[key] = label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) texts[key] = button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(w)) texts[key] = group->title();
    if (const auto* list = qobject_cast<const QComboBox*>(w)) {
      for (int item = 0; item < list->count(); ++item)
        texts[key + "." + QString::number(item)] = list->itemText(item);
    }
  }
  return texts;
}

// The controls whose texts differ, with both texts.
QStringList Differences(const Texts& a, const Texts& b) {
  QStringList differences;
  // Both maps are walked, so a key present on only one side is reported too, with "(none)" in
  // place of the missing text. For example, title "Options" against "Valg" gives "title: Options /
  // Valg". An empty result means the two windows show the same texts.
  for (const auto& [key, text] : a) {
    const QString other = b.count(key) ? b.at(key) : QStringLiteral("(none)");
    if (other != text) differences << key + ": " + text + " / " + other;
  }
  for (const auto& [key, text] : b)
    if (!a.count(key)) differences << key + ": (none) / " + text;
  return differences;
}

struct WindowCase {
  const char* Name;
  // Make builds a fresh window on each call, so a newly made window can be compared with the one
  // left open.
  std::function<std::unique_ptr<QWidget>()> Make;
  bool BritishDiffers;  // the window holds a word spelt differently in British English
};

class WindowLanguages : public testing::TestWithParam<WindowCase> {
 protected:
  // SetUp makes sure the shared QApplication exists. TearDown restores English (U.S.) for the
  // cases that follow.
  void SetUp() override { TestApp(); }
  void TearDown() override { languages_.SetLanguage(EnglishUS); }
  LanguageManager languages_;
};

TEST_P(WindowLanguages, AnOpenWindowTakesEachLanguageWhole) {
  ASSERT_TRUE(languages_.SetLanguage(EnglishUS));
  const std::unique_ptr<QWidget> window = GetParam().Make();
  window->show();
  const Texts english = WindowTexts(*window);
  ASSERT_GT(english.size(), 1u);
  // The list ends on English (U.S.), so the last pass checks that switching back restores every
  // English text.
  for (int index : {Danish, Norwegian, French, German, Swedish, Italian, EnglishUK, EnglishUS}) {
    ASSERT_TRUE(languages_.SetLanguage(index));
    const Texts switched = WindowTexts(*window);
    const std::unique_ptr<QWidget> made = GetParam().Make();
    made->show();
    // A window switched while open must match, text for text, one made from scratch in the same
    // language.
    EXPECT_EQ(Differences(switched, WindowTexts(*made)), QStringList()) << "language " << index;
    const auto changed = Differences(english, switched).size();
    // English (U.S.) must equal the first reading. English (U.K.) must also equal it unless the
    // window holds a British spelling. Every other language must change at least one text.
    if (index == EnglishUS || (index == EnglishUK && !GetParam().BritishDiffers))
      EXPECT_EQ(changed, 0u) << "language " << index;
    else
      EXPECT_GT(changed, 0u) << "language " << index;
  }
}

CardDeck& Deck() {
  // Function-local statics, built on first use and shared by every case that needs them.
  static CardDeck deck;
  return deck;
}

Options& TestOptions() {
  // Pointed at a folder path that does not exist.
  static Options options("/nonexistent-karvane-folder");
  return options;
}

Settings& TestSettings() {
  static Settings settings("/nonexistent-karvane-folder");
  return settings;
}

// The analysis window on a small ending, one card of it marked.
std::unique_ptr<QWidget> AnalysisWindow() {
  // A twelve-card ending played at one no trump by South. The play string holds three tricks of
  // four cards.
  FinishedBoard board = test::Board("N:AQ...2 76...3 32..A. K5..J.", BidCode(1, NoTrump), South,
                                    "WDJ NC2 EC3 SDA  SS2 WS5 NSA ES6  NSQ ES7 SS3 WSK");
  BoardAnalysis analysis;
  analysis.ContractTricks = 3;
  analysis.Par.Score = 90;
  analysis.Par.Contracts = {{BidCode(1, NoTrump), 0, 1u << South, 0, 0}};
  // Each played card is first recorded as keeping three tricks, both before and after it.
  for (const PlayedCard& played : board.Play) {
    CardAnalysis card;
    card.Card = played.Card;
    card.Seat = played.Seat;
    card.TricksBefore = card.TricksAfter = 3;
    analysis.Play.push_back(card);
  }
  // The seventh card (index 6, North's spade ace in the play string) drops to two tricks at a cost
  // of one. This needs at least seven cards in the play.
  analysis.Play[6].TricksAfter = 2;
  analysis.Play[6].Cost = 1;
  auto window = std::make_unique<TAnalysisWindow>([] { return SuitTextStyle{}; });
  window->SetBoard(board);
  window->SetAnalysis(analysis);
  return window;
}

// Test cases are named after WindowCase::Name. Preferences and About are the windows flagged as
// holding a British spelling.
INSTANTIATE_TEST_SUITE_P(
    Windows, WindowLanguages,
    testing::Values(
        WindowCase{"Preferences",
                   [] { return std::make_unique<TSetupOptions>(TestOptions(), TestSettings(), Deck()); }, true},
        WindowCase{"Splash", [] { return std::make_unique<TSplashScreen>(); }, false},
        WindowCase{"About", [] { return std::make_unique<TAboutBox>(); }, true},
        WindowCase{"Guide", [] { return std::make_unique<THelpForm>(); }, false},
        WindowCase{"Analysis", AnalysisWindow, false}),
    [](const testing::TestParamInfo<WindowCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace karvane
