// The end of a board below the windows: the scored board goes to the player's hand history at
// once, its analysis is added when it comes, and nothing finished is lost when the analysis
// fails, never comes, or the disk is full.
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include "analysis/hand_history.h"
#include "file_size_limit.h"
#include "table/table_test_support.h"

namespace karvane {
namespace {

using namespace std::chrono_literals;

// What the fake analysis finds on every board.
BoardAnalysis FoundAnalysis() {
  BoardAnalysis analysis;
  analysis.Par.Score = 980;
  analysis.Par.Contracts = {
      {BidCode(6, Spades), 0, static_cast<std::uint8_t>(1u << North | 1u << South), 0, 0}};
  analysis.ContractTricks = 12;
  return analysis;
}

// Holds every analysis until opened; a stopped analysis gives up.
class Gate {
 public:
  void Open() {
    {
      std::lock_guard lock(mutex_);
      open_ = true;
    }
    wake_.notify_all();
  }
  AnalysisRunner::AnalyseFunction Analysis() {
    return [this](const FinishedBoard&, const AnalysisOptions&,
                  std::stop_token stop) -> std::optional<BoardAnalysis> {
      std::unique_lock lock(mutex_);
      if (!wake_.wait(lock, stop, [this] { return open_; })) return std::nullopt;
      return FoundAnalysis();
    };
  }

 private:
  std::mutex mutex_;
  std::condition_variable_any wake_;
  bool open_ = false;
};

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class BoardRecorderTest : public TableTest {
 protected:
  // Board 1.1 of the fixture: South bids 1S and 4S and plays it out.
  void PlayBoardOne() {
    table_->NewHandClick();
    ASSERT_EQ(G().BoardNumber, 1);
    for (const char key : {'1', 'S', '4', 'S'}) table_->FormKeyDown(key);
    ASSERT_EQ(G().GamePhase, PhaseAuctionOver);
    table_->EOBStartClick();
    PlayOutByEnter();
  }
  // Board 1.2: South passes throughout and East-West's game is scored without play.
  void SkipBoardTwo() {
    table_->NewHandClick();
    ASSERT_EQ(G().BoardNumber, 2);
    for (int guard = 0; guard < 20 && G().GamePhase == PhaseAuction; ++guard)
      table_->BidButClick("Pa");
    ASSERT_EQ(G().GamePhase, PhaseAuctionOver);
    table_->SkipBtnClick();
    ASSERT_EQ(G().GamePhase, PhaseScored);
  }
  // Waits for the analyses and shows them, as the window does when told.
  void AnalysesIn() {
    ASSERT_TRUE(table_->Recorder().WaitForAnalyses(60s));
    table_->AnalysisArrived();
  }

  std::filesystem::path History() const { return HistoryPath(folder_, "Tester"); }

  std::vector<FinishedBoard> Games() {
    const HistoryContents history = ReadHistory(History());
    EXPECT_EQ(history.Error, "");
    EXPECT_FALSE(history.Pbn.IncompleteTail);
    std::vector<FinishedBoard> boards;
    for (const PbnGame& game : history.Pbn.Games) {
      EXPECT_EQ(game.Problems, std::vector<std::string>());
      boards.push_back(game.Board);
    }
    return boards;
  }
};

TEST_F(BoardRecorderTest, TheGameIsInTheHistoryBeforeItsAnalysisComes) {
  Gate gate;
  analyse_ = gate.Analysis();
  CardTable& table = Open();
  PlayBoardOne();

  // Scored and not yet analysed: a kill now finds the board in the history, without par.
  const std::optional<BoardRecorder::Record> record = table.ScoredRecord();
  ASSERT_TRUE(record.has_value());
  EXPECT_TRUE(record->Written);
  EXPECT_FALSE(record->Done);
  const FinishedBoard played = record->Board;
  EXPECT_EQ(played.BoardKey, "1.1");
  EXPECT_EQ(played.Score, table.ScoredResult().Result.Score);
  EXPECT_EQ(played.Play.size(), 52u);
  EXPECT_EQ(Games(), std::vector<FinishedBoard>{played});
  EXPECT_TRUE(Screen().PadAnalysis.Waiting);
  EXPECT_FALSE(Screen().PadAnalysis.Par.has_value());

  // The analysis comes: its par goes into the game written, and onto the score pad.
  gate.Open();
  AnalysesIn();
  EXPECT_FALSE(Screen().PadAnalysis.Waiting);
  EXPECT_EQ(Screen().PadAnalysis.Par, FoundAnalysis().Par);
  EXPECT_EQ(Screen().PadAnalysis.ContractTricks, 12);
  FinishedBoard withPar = played;
  withPar.Par = FoundAnalysis().Par;
  EXPECT_EQ(Games(), std::vector<FinishedBoard>{withPar});

  // The next board takes the analysis off the pad until it is scored.
  table.NewHandClick();
  EXPECT_EQ(Screen().PadAnalysis.Par, std::nullopt);
  EXPECT_FALSE(Screen().PadAnalysis.Waiting);
  EXPECT_FALSE(table.ScoredRecord().has_value());
  EXPECT_TRUE(view_.Messages.empty());
}

TEST_F(BoardRecorderTest, ABoardWhoseAnalysisFailsIsStillRecorded) {
  const struct {
    const char* Name;
    AnalysisRunner::AnalyseFunction Analyse;
    std::string Error;
  } cases[] = {
      {"refused",
       [](const FinishedBoard&, const AnalysisOptions&,
          std::stop_token) -> std::optional<BoardAnalysis> {
         throw std::runtime_error("the solver refused the deal");
       },
       "the solver refused the deal"},
      {"no result",
       [](const FinishedBoard&, const AnalysisOptions&, std::stop_token) {
         return std::optional<BoardAnalysis>();
       },
       "The analysis gave no result"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::filesystem::remove(History());
    analyse_ = c.Analyse;
    CardTable& table = Open();
    PlayBoardOne();
    AnalysesIn();
    const std::optional<BoardRecorder::Record> record = table.ScoredRecord();
    ASSERT_TRUE(record.has_value());
    EXPECT_TRUE(record->Done);
    EXPECT_EQ(record->Error, c.Error);
    // The pad no longer waits, and shows no par.
    EXPECT_FALSE(Screen().PadAnalysis.Waiting);
    EXPECT_EQ(Screen().PadAnalysis.Par, std::nullopt);
    EXPECT_EQ(Games(), std::vector<FinishedBoard>{record->Board});
    EXPECT_TRUE(view_.Messages.empty());
    table_.reset();
  }
}

// The program stopped before the analysis came: the game is in the history without par, and the
// next start with that player adds it, every other byte kept.
TEST_F(BoardRecorderTest, TheNextStartCompletesAGameLeftWithoutItsAnalysis) {
  Gate never;
  analyse_ = never.Analysis();
  Open();
  PlayBoardOne();
  const FinishedBoard played = table_->ScoredRecord()->Board;
  table_.reset();
  const std::string left = ReadBytes(History());
  ASSERT_EQ(Games(), std::vector<FinishedBoard>{played});

  analyse_ = [](const FinishedBoard&, const AnalysisOptions&, std::stop_token) {
    return std::optional<BoardAnalysis>(FoundAnalysis());
  };
  Open();
  ASSERT_TRUE(table_->Recorder().WaitForAnalyses(60s));
  FinishedBoard withPar = played;
  withPar.Par = FoundAnalysis().Par;
  EXPECT_EQ(Games(), std::vector<FinishedBoard>{withPar});
  EXPECT_EQ(ReadBytes(History()), std::string(PbnFileHeader) + PbnGameText(withPar));
  EXPECT_EQ(left, std::string(PbnFileHeader) + PbnGameText(played));
  EXPECT_TRUE(view_.Messages.empty());
}

// A disk that takes nothing at the end of a board: one message says the result is kept; the score
// line stays in the list and the game in memory, and both are written with the next board.
TEST_F(BoardRecorderTest, AFullDiskKeepsTheBoardUntilItCanBeSaved) {
  analyse_ = [](const FinishedBoard&, const AnalysisOptions&, std::stop_token) {
    return std::optional<BoardAnalysis>(FoundAnalysis());
  };
  CardTable& table = Open();
  const std::filesystem::path scoreFile = table.Scores().FilePath();
  ASSERT_TRUE(options_->FileExists());
  {
    const test::FileSizeLimit full(0);
    ASSERT_TRUE(full.Active());
    PlayBoardOne();
    // One message, not one per file.
    ASSERT_EQ(view_.Messages.size(), 1u);
    const std::string& message = view_.Messages[0];
    EXPECT_TRUE(message.starts_with(EnglishTableTexts[static_cast<int>(TableText::ResultNotSaved)]))
        << message;
    EXPECT_NE(message.find(scoreFile.string()), std::string::npos) << message;
    EXPECT_NE(message.find(History().string()), std::string::npos) << message;
    EXPECT_NE(message.find("File too large"), std::string::npos) << message;
    ASSERT_TRUE(table.Recorder().WaitForAnalyses(60s));
  }
  EXPECT_FALSE(std::filesystem::exists(scoreFile));
  EXPECT_FALSE(std::filesystem::exists(History()));
  EXPECT_TRUE(table.Scores().FindEntry("1.1").has_value());
  EXPECT_EQ(table.Recorder().Unwritten(), 1u);
  const FinishedBoard first = table.ScoredRecord()->Board;

  // Room again: the next board writes both, in the order played.
  view_.Messages.clear();
  SkipBoardTwo();
  EXPECT_TRUE(view_.Messages.empty()) << view_.Messages[0];
  EXPECT_EQ(table.Recorder().Unwritten(), 0u);
  AnalysesIn();
  const std::string scores = ReadBytes(scoreFile);
  EXPECT_TRUE(scores.starts_with("1.1=")) << scores;
  EXPECT_NE(scores.find("\r\n1.2="), std::string::npos) << scores;
  const std::vector<FinishedBoard> games = Games();
  ASSERT_EQ(games.size(), 2u);
  FinishedBoard firstWithPar = first;
  firstWithPar.Par = FoundAnalysis().Par;
  EXPECT_EQ(games[0], firstWithPar);
  EXPECT_EQ(games[1].BoardKey, "1.2");
  EXPECT_EQ(games[1].Par, FoundAnalysis().Par);
}

// A board that could not be written is still written when the program closes.
TEST_F(BoardRecorderTest, ClosingWritesTheBoardsKept) {
  CardTable& table = Open();
  {
    const test::FileSizeLimit full(0);
    ASSERT_TRUE(full.Active());
    PlayBoardOne();
  }
  ASSERT_EQ(table.Recorder().Unwritten(), 1u);
  view_.Messages.clear();
  table.FormDestroy();
  EXPECT_TRUE(view_.Messages.empty());
  ASSERT_EQ(Games().size(), 1u);
  EXPECT_EQ(Games()[0].BoardKey, "1.1");
  EXPECT_TRUE(table.Scores().FindEntry("1.1").has_value());
  EXPECT_TRUE(ReadBytes(table.Scores().FilePath()).starts_with("1.1="));
}

}  // namespace
}  // namespace karvane
