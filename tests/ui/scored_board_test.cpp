// The end of every board at the real main window: the analysis comes in off the table's thread,
// the par shows on the score pad, every board goes to the player's hand history once, the
// analysis window marks the costly cards, and the scored board can be saved as PBN.
#include <QHeaderView>
#include <QPainter>
#include <QScreen>
#include <QTableView>
#include <fstream>

#include "analysis/analysis_test_support.h"
#include "analysis/hand_history.h"
#include "ui/desk_top_support.h"
#include "ui/results/analysis_window.h"
#include "ui/table/desk_windows.h"
#include "ui/table/score_grids.h"
#include "ui/table/scored_board_actions.h"

namespace karvane {
namespace {

class ScoredBoardTest : public DeskTopTest {
 protected:
  TDeskTop& OpenRecorded(QSize size = {1280, 720}) {
    Open("Tester", size);
    actions_ = ConnectScoredBoard(*desk_);
    return *desk_;
  }

  // Board 1.1 of the fixture: South bids 1S and 4S and plays the board out with the preselected
  // cards.
  void PlayBoardOne() {
    ClickButton("EOSNewHand");
    ClickBid("S1");
    ClickBid("S4");
    ClickButton("EOBStart");
    PlayOutByMouse();
  }

  // Board 1.2: East opens and East-West bid their game; South passes throughout and skips the
  // play. Until it is scored the pad and its par line are away.
  void PassAndSkipBoardTwo() {
    ClickButton("EOSNewHand");
    ASSERT_EQ(G().BoardNumber, 2);
    EXPECT_FALSE(desk_->ScorePad()->isVisible());
    EXPECT_FALSE(actions_->Current().has_value());
    for (int guard = 0; guard < 20 && G().GamePhase == PhaseAuction; ++guard) ClickBid("PassBut");
    ASSERT_EQ(G().GamePhase, PhaseAuctionOver);
    ClickButton("SkipBtn");
    ASSERT_EQ(G().GamePhase, PhaseScored);
  }

  // Until the analysis of the board on the table is in and shown.
  bool WaitForAnalysis() {
    return QTest::qWaitFor(
        [this] {
          const std::optional<BoardRecorder::Record> record = actions_->Current();
          return record && record->Done && !Screen().PadAnalysis.Waiting;
        },
        30000);
  }

  BoardAnalysis Analysis() { return *actions_->Current()->Analysis; }

  std::filesystem::path HistoryFile() const { return HistoryPath(folder_, "Tester"); }

  std::vector<FinishedBoard> HistoryBoards() {
    const HistoryContents history = ReadHistory(HistoryFile());
    EXPECT_EQ(history.Error, "");
    EXPECT_FALSE(history.Pbn.IncompleteTail);
    std::vector<FinishedBoard> boards;
    for (const PbnGame& game : history.Pbn.Games) {
      EXPECT_EQ(game.Problems, std::vector<std::string>());
      boards.push_back(game.Board);
    }
    return boards;
  }

  // The window over the middle of the table, as it opens on a screen of the desk's size.
  void ScreenshotWithWindow(const std::string& name, QWidget& window) {
    const std::filesystem::path folder(KARVANE_SCREENSHOT_DIR);
    std::filesystem::create_directories(folder);
    QApplication::processEvents();
    QImage screen = desk_->grab().toImage();
    const QImage top = window.grab().toImage();
    QPainter painter(&screen);
    painter.drawImage((screen.width() - top.width()) / 2, (screen.height() - top.height()) / 2,
                      top);
    painter.end();
    EXPECT_TRUE(screen.save(QString::fromStdString((folder / (name + ".png")).string())));
  }

  ScoredBoardActions* actions_ = nullptr;
};

// What the history keeps of a board is what the table played and scored, with the par.
void ExpectSameBoard(const FinishedBoard& kept, const FinishedBoard& played, const ParResult& par) {
  FinishedBoard expected = played;
  expected.Par = par;
  EXPECT_EQ(kept, expected);
}

TEST_F(ScoredBoardTest, EveryBoardShowsItsParAndGoesToTheHistory) {
  OpenRecorded();
  PlayBoardOne();
  // The table is free while the analysis runs: the board is scored and its pad shown at once.
  EXPECT_TRUE(desk_->ScorePad()->isVisible());
  ASSERT_TRUE(WaitForAnalysis());
  ASSERT_TRUE(actions_->Current()->Analysis.has_value()) << actions_->Current()->Error;
  const BoardAnalysis analysis = Analysis();

  // North-South make twelve tricks in spades from either hand and nothing more is there: the
  // par is the small slam, 980 not vulnerable.
  EXPECT_EQ(analysis.Table.Tricks[Spades][South], 12);
  EXPECT_EQ(desk_->ScorePad()->Text(0, 0), QStringLiteral("   Par 6~S NS +980"));
  EXPECT_FALSE(desk_->ScorePad()->isRowHidden(0));
  EXPECT_EQ(desk_->ScorePad()->height(), desk_->ScorePad()->ContentHeight());
  EXPECT_TRUE(desk_->ScorePad()->Text(2, 0).startsWith(QStringLiteral("   South 4~S")));
  EXPECT_EQ(desk_->ScorePad()->Text(2, 1), QStringLiteral("DD 12"));

  // The history holds the board as played and scored, with its par.
  std::vector<FinishedBoard> boards = HistoryBoards();
  ASSERT_EQ(boards.size(), 1u);
  const FinishedBoard first = boards[0];
  ExpectSameBoard(first, actions_->Current()->Board, analysis.Par);
  EXPECT_EQ(first.BoardKey, "1.1");
  EXPECT_EQ(first.Event, "Qualification - A");
  EXPECT_EQ(first.Players[South], "Tester");
  EXPECT_EQ(first.Score, Table().ScoredResult().Result.Score);
  EXPECT_EQ(first.Matchpoints, Table().ScoredResult().Matchpoints);
  EXPECT_EQ(first.Play.size(), 52u);
  EXPECT_EQ(first.DeclarerTricks, Table().ScoredResult().Result.DeclarerTricks);

  // The next board: the pad loses the par line until it is scored, and the board is appended
  // after the first, table and par only.
  PassAndSkipBoardTwo();
  ASSERT_TRUE(WaitForAnalysis());
  EXPECT_TRUE(Analysis().Play.empty());
  EXPECT_TRUE(desk_->ScorePad()->Text(0, 0).startsWith(QStringLiteral("   Par ")));
  boards = HistoryBoards();
  ASSERT_EQ(boards.size(), 2u);
  EXPECT_EQ(boards[0], first);
  ExpectSameBoard(boards[1], actions_->Current()->Board, Analysis().Par);
  EXPECT_EQ(boards[1].BoardKey, "1.2");
  EXPECT_TRUE(boards[1].Play.empty());
  EXPECT_TRUE(messages_.empty());
}

// A board whose analysis has not come in when the window closes or goes is in the history all the
// same, once; an analysis still on its way adds its par to that game and no second copy.
TEST_F(ScoredBoardTest, ClosingBeforeTheAnalysisKeepsEveryBoardOnce) {
  const struct {
    const char* Name;
    std::function<void(std::unique_ptr<TDeskTop>&)> End;
  } cases[] = {
      {"closed",
       [](std::unique_ptr<TDeskTop>& desk) {
         desk->close();
         ASSERT_TRUE(desk->Table().Recorder().WaitForAnalyses(std::chrono::seconds(60)));
         QApplication::processEvents();
       }},
      {"destroyed", [](std::unique_ptr<TDeskTop>& desk) { desk.reset(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::filesystem::remove(HistoryFile());
    OpenRecorded();
    PlayBoardOne();
    const FinishedBoard played = actions_->Current()->Board;
    c.End(desk_);
    const std::vector<FinishedBoard> boards = HistoryBoards();
    ASSERT_EQ(boards.size(), 1u);
    FinishedBoard withoutPar = boards[0];
    withoutPar.Par.reset();
    EXPECT_EQ(withoutPar, played);
    desk_.reset();
  }
}

// A history that cannot be written (a folder in its place): one message, in the user's language,
// says the result is kept, and names the file.
TEST_F(ScoredBoardTest, AFailedAppendIsReportedOnceWithTheFile) {
  std::filesystem::create_directories(HistoryFile());
  OpenRecorded();
  PlayBoardOne();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(messages_[0].starts_with("This board's result is not saved yet.")) << messages_[0];
  EXPECT_NE(messages_[0].find(HistoryFile().string()), std::string::npos) << messages_[0];
  EXPECT_EQ(Table().Recorder().Unwritten(), 1u);
}

TEST_F(ScoredBoardTest, AnalysisWindowMarksTheCostlyCards) {
  for (const QSize size : {QSize(1280, 720), QSize(1920, 1080)}) {
    const std::string tag = std::to_string(size.width()) + "x" + std::to_string(size.height());
    OpenRecorded(size);
    EXPECT_FALSE(desk_->Action("AnalyseHand")->isEnabled());
    PlayBoardOne();
    ASSERT_TRUE(desk_->Action("AnalyseHand")->isEnabled());

    // Opened at once (the analysis comes in through the event loop, which has not run since the
    // board was scored), the window waits for the analysis and fills in when it comes.
    ASSERT_FALSE(actions_->Current()->Done);
    desk_->Action("AnalyseHand")->trigger();
    TAnalysisWindow* window = actions_->Window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    EXPECT_TRUE(window->Busy());
    EXPECT_EQ(window->Status(), QStringLiteral("Analysing..."));
    EXPECT_EQ(window->ParShown(), QString());
    ASSERT_TRUE(WaitForAnalysis());
    const BoardAnalysis analysis = Analysis();
    const FinishedBoard board = actions_->Current()->Board;
    Screenshot("scored-par-" + tag);
    EXPECT_FALSE(window->Busy());
    EXPECT_EQ(window->Status(), QString());
    // Closed and opened again with its key, it shows the same board at once.
    window->close();
    // (A window manager gives the main window back its activation when the window closes.)
    desk_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(desk_.get()));
    Key(Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(window->isVisible());
    EXPECT_FALSE(window->Busy());
    EXPECT_EQ(QStringLiteral("   ") + window->ParShown(), desk_->ScorePad()->Text(0, 0));
    EXPECT_EQ(window->TableCell(Spades, South), QStringLiteral("12"));
    EXPECT_EQ(window->TableCell(Spades, North), QStringLiteral("12"));
    EXPECT_EQ(window->ContractShown(),
              QStringLiteral("4~S by South: %1 tricks, double dummy 12").arg(board.DeclarerTricks));

    // Played by the preselected cards, 4S made fewer tricks than double dummy: the tricks the
    // marks give away on each side account for the difference.
    ASSERT_LT(board.DeclarerTricks, 12);
    EXPECT_EQ(analysis.TricksLost(NorthSouth) - analysis.TricksLost(EastWest),
              12 - board.DeclarerTricks);
    int firstCostly = -1;
    for (std::size_t i = 0; i < board.Play.size(); ++i) {
      const int trick = static_cast<int>(i / 4);
      const TSeat seat = board.Play[i].Seat;
      EXPECT_EQ(window->PlayCell(trick, seat).toStdString(),
                "~" + std::string(StrainLetters[CardSuit(board.Play[i].Card)]) +
                    (CardRank(board.Play[i].Card) == 10
                         ? std::string("10")
                         : std::string(1, RankChars[CardRank(board.Play[i].Card)])))
          << i;
      EXPECT_EQ(window->MarkedCost(trick, seat), analysis.Play[i].Cost) << i;
      if (analysis.Play[i].Cost > 0) {
        // South declares: North's and South's cards are the user's.
        EXPECT_EQ(window->MarkedAsUsers(trick, seat), SideOf(seat) == NorthSouth) << i;
        if (firstCostly < 0) firstCostly = static_cast<int>(i);
      }
    }
    ASSERT_GE(firstCostly, 0);
    ScreenshotWithWindow("analysis-" + tag, *window);

    // A double-click on the first costly card asks for the cards that would have kept the
    // tricks; the answer comes off the table's thread.
    const QModelIndex cell =
        window->PlayIndex(firstCostly / 4, board.Play[static_cast<std::size_t>(firstCostly)].Seat);
    QTableView* view = window->PlayView();
    const QPoint at = view->visualRect(cell).center();
    // (A double-click comes after the press and release of its first click.)
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(window->Busy());
    ASSERT_TRUE(QTest::qWaitFor([window] { return !window->Busy(); }, 30000));
    const std::vector<CardWord> better = BetterCards(board, firstCostly);
    ASSERT_FALSE(better.empty());
    EXPECT_TRUE(window->BetterShown().contains(QStringLiteral("better: ")))
        << window->BetterShown().toStdString();
    EXPECT_EQ(window->BetterShown().count(QLatin1Char('~')), 1 + static_cast<int>(better.size()))
        << window->BetterShown().toStdString();
    // The card stays chosen, and the button asks again.
    EXPECT_EQ(view->currentIndex().row(), cell.row());
    EXPECT_EQ(view->currentIndex().column(), cell.column());
    EXPECT_TRUE(window->BetterButton()->isEnabled());
    ScreenshotWithWindow("analysis-better-" + tag, *window);

    // The window fits the smallest screen the table is made for.
    EXPECT_LE(window->height(), 720 - 60);
    EXPECT_LE(window->width(), 1280);

    // The next board takes the item away until it is scored.
    ClickButton("EOSNewHand");
    EXPECT_FALSE(desk_->Action("AnalyseHand")->isEnabled());
    EXPECT_TRUE(messages_.empty());
    desk_.reset();
  }
}

TEST_F(ScoredBoardTest, SaveHandAsPbnWritesTheScoredBoard) {
  OpenRecorded();
  EXPECT_FALSE(desk_->Action("SaveHandPbn")->isEnabled());
  PlayBoardOne();
  ASSERT_TRUE(WaitForAnalysis());
  ASSERT_TRUE(desk_->Action("SaveHandPbn")->isEnabled());

  const std::filesystem::path saved = folder_ / "saved.pbn";
  QString suggested;
  actions_->ChooseSaveFile = [&](const QString& name) {
    suggested = name;
    return QString::fromStdString(saved.string());
  };
  desk_->Action("SaveHandPbn")->trigger();
  EXPECT_TRUE(suggested.endsWith(QStringLiteral("Board 1.1.pbn"))) << suggested.toStdString();
  std::ifstream in(saved, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const PbnContents contents = ReadPbn(text, true);
  ASSERT_EQ(contents.Games.size(), 1u);
  ExpectSameBoard(contents.Games[0].Board, actions_->Current()->Board, Analysis().Par);
  EXPECT_TRUE(messages_.empty());

  // A file that cannot be written is reported with its name; a cancelled choice does nothing.
  const std::filesystem::path nowhere = folder_ / "missing" / "board.pbn";
  actions_->ChooseSaveFile = [&](const QString&) {
    return QString::fromStdString(nowhere.string());
  };
  desk_->Action("SaveHandPbn")->trigger();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find(nowhere.string()), std::string::npos) << messages_[0];
  actions_->ChooseSaveFile = [&](const QString&) { return QString(); };
  desk_->Action("SaveHandPbn")->trigger();
  EXPECT_EQ(messages_.size(), 1u);
}

}  // namespace
}  // namespace karvane
