// The analysis window on small boards whose costly cards are known: the marks, their colours, the
// better cards found on demand, and the states before the analysis and without a play.
#include <gtest/gtest.h>
#include <QSignalSpy>

#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <filesystem>

#include "analysis/analysis_test_support.h"
#include "ui/common/language.h"
#include "ui/results/analysis_window.h"
#include "ui/test_app.h"

namespace karvane {
namespace {

// A three-card ending in no trump, South declaring, West on lead. North holds the AQ of spades
// and the club two, East 76 of spades and the club three, South 32 of spades and the diamond
// ace, West K5 of spades and the diamond jack. A spade lead holds North-South to two tricks;
// West's diamond jack lets South in to lead towards the AQ (three tricks), and North's ace on the
// next trick gives that trick back: the queen keeps it.
FinishedBoard Ending() {
  FinishedBoard board = test::Board("N:AQ...2 76...3 32..A. K5..J.", BidCode(1, NoTrump), South,
                                    "WDJ NC2 EC3 SDA  SS2 WS5 NSA ES6  NSQ ES7 SS3 WSK");
  board.DeclarerTricks = 2;
  return board;
}

BoardAnalysis EndingAnalysis() {
  const auto play = AnalyseCardPlay(Ending(), AnalysisOptions{.FindBetterCards = false});
  BoardAnalysis analysis;
  analysis.Play = play->Cards;
  analysis.PlayProblem = play->Problem;
  return analysis;
}

class AnalysisWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    TestApp();
    window_ = std::make_unique<TAnalysisWindow>([] { return SuitTextStyle{}; });
  }
  std::unique_ptr<TAnalysisWindow> window_;
};

TEST_F(AnalysisWindowTest, MarksTheCostlyCardsOfEachSide) {
  window_->SetBoard(Ending());
  window_->show();
  EXPECT_TRUE(window_->Busy());
  EXPECT_EQ(window_->Status(), QStringLiteral("Analysing..."));
  EXPECT_EQ(window_->PlayCell(0, West), QStringLiteral("~DJ"));
  EXPECT_EQ(window_->MarkedCost(0, West), 0);

  window_->SetAnalysis(EndingAnalysis());
  EXPECT_FALSE(window_->Busy());
  EXPECT_EQ(window_->Status(), QString());
  EXPECT_EQ(window_->ContractShown(), QStringLiteral("1~N by South: 2 tricks"));
  const struct {
    int Trick;
    TSeat Seat;
    const char* Card;
    int Cost;
    bool Users;
  } cards[] = {
      {0, West, "~DJ", 1, false},  {0, North, "~C2", 0, false}, {0, East, "~C3", 0, false},
      {0, South, "~DA", 0, false}, {1, South, "~S2", 0, false}, {1, West, "~S5", 0, false},
      {1, North, "~SA", 1, true},  {1, East, "~S6", 0, false},  {2, North, "~SQ", 0, false},
      {2, East, "~S7", 0, false},  {2, South, "~S3", 0, false}, {2, West, "~SK", 0, false},
  };
  for (const auto& c : cards) {
    SCOPED_TRACE(c.Card);
    EXPECT_EQ(window_->PlayCell(c.Trick, c.Seat), QString::fromLatin1(c.Card));
    EXPECT_EQ(window_->MarkedCost(c.Trick, c.Seat), c.Cost);
    if (c.Cost > 0) {
      EXPECT_EQ(window_->MarkedAsUsers(c.Trick, c.Seat), c.Users);
    }
  }

  // The button needs a costly card chosen; then it finds the queen.
  QTableView* view = window_->PlayView();
  view->setCurrentIndex(window_->PlayIndex(0, North));
  EXPECT_FALSE(window_->BetterButton()->isEnabled());
  view->setCurrentIndex(window_->PlayIndex(1, North));
  ASSERT_TRUE(window_->BetterButton()->isEnabled());
  QTest::mouseClick(window_->BetterButton(), Qt::LeftButton);
  EXPECT_TRUE(window_->Busy());
  EXPECT_FALSE(window_->BetterButton()->isEnabled());
  ASSERT_TRUE(QTest::qWaitFor([this] { return !window_->Busy(); }, 30000));
  EXPECT_EQ(window_->BetterShown(), QStringLiteral("Trick 2, North ~SA cost 1; better: ~SQ"));

  // West's diamond jack: either spade keeps the two tricks.
  window_->FindBetterCards(0);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !window_->Busy(); }, 30000));
  EXPECT_EQ(window_->BetterShown(), QStringLiteral("Trick 1, West ~DJ cost 1; better: ~SK ~S5"));
}

TEST_F(AnalysisWindowTest, ANewBoardDropsTheAnswerStillOnItsWay) {
  window_->SetBoard(Ending());
  window_->SetAnalysis(EndingAnalysis());
  QSignalSpy answered(window_.get(), &TAnalysisWindow::betterAnswered);
  window_->FindBetterCards(6);
  FinishedBoard passed;
  passed.DealText = "N:AKQ2.AK32.32.432 543.QJ4.QJT9.KQJ JT9876.T9.AK4.A5 .8765.8765.T9876";
  window_->SetBoard(passed);
  // The answer for the board before comes, and is dropped.
  ASSERT_TRUE(answered.wait(30000));
  EXPECT_EQ(window_->BetterShown(), QString());
  EXPECT_EQ(window_->ContractShown(), QStringLiteral("Passed out"));
  EXPECT_EQ(window_->PlayView()->model()->rowCount(), 0);
}

TEST_F(AnalysisWindowTest, AFailedAnalysisSaysWhy) {
  window_->SetBoard(Ending());
  window_->SetFailure("The deal is not a full deal of 52 cards");
  EXPECT_FALSE(window_->Busy());
  EXPECT_EQ(window_->Status(), QStringLiteral("The board could not be analysed: The deal is not a "
                                              "full deal of 52 cards"));
  EXPECT_EQ(window_->MarkedCost(0, West), 0);
  EXPECT_EQ(window_->ParShown(), QString());
}

// The lines drawn with suit symbols follow the language too, seat letters included.
TEST_F(AnalysisWindowTest, DrawnLinesFollowTheLanguage) {
  LanguageManager languages;
  window_->SetBoard(Ending());
  BoardAnalysis analysis = EndingAnalysis();
  analysis.Par.Score = -90;
  analysis.Par.Contracts = {{BidCode(1, NoTrump), 0, (1u << East) | (1u << West), 0, 0}};
  window_->SetAnalysis(analysis);
  window_->FindBetterCards(6);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !window_->Busy(); }, 30000));
  ASSERT_TRUE(languages.SetLanguage(German));
  EXPECT_EQ(window_->ContractShown(), QString::fromUtf8("1~N von Süd: 2 Stiche"));
  EXPECT_EQ(window_->ParShown(), QStringLiteral("Par 1~N OW -90"));
  EXPECT_EQ(window_->BetterShown(), QStringLiteral("Stich 2, Nord ~SA kostete 1; besser: ~SQ"));
  window_->show();
  const std::filesystem::path folder(KARVANE_SCREENSHOT_DIR);
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(window_->grab().save(QString::fromStdString((folder / "analysis-de.png").string())));
  ASSERT_TRUE(languages.SetLanguage(EnglishUS));
  EXPECT_EQ(window_->ParShown(), QStringLiteral("Par 1~N EW -90"));
}

TEST(AnalysisTexts, ParAndDoubleDummyForThePad) {
  TestApp();
  ParResult par;
  par.Score = 620;
  par.Contracts = {{BidCode(4, Spades), 0, 1u << North, 0, 0}};
  EXPECT_EQ(TAnalysisWindow::ParLine(par), QStringLiteral("Par 4~S N +620"));
  par.Score = 650;
  par.Contracts = {{BidCode(4, Spades), 0, (1u << North) | (1u << South), 1, 0},
                   {BidCode(4, Hearts), 0, 1u << South, 1, 0}};
  EXPECT_EQ(TAnalysisWindow::ParText(par), QStringLiteral("4~S+1 NS, 4~H+1 S +650"));
  par.Score = 300;
  par.Contracts = {{BidCode(5, Diamonds), 1, (1u << East) | (1u << West), 0, 2}};
  EXPECT_EQ(TAnalysisWindow::ParText(par), QStringLiteral("5~DX-2 EW +300"));
  EXPECT_EQ(TAnalysisWindow::ParText(ParResult{}), QStringLiteral("Pass 0"));
  EXPECT_EQ(TAnalysisWindow::DoubleDummyShort(9), QStringLiteral("DD 9"));
}

}  // namespace
}  // namespace karvane
