#include "analysis/hand_history.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "analysis_test_support.h"
#include "file_size_limit.h"

namespace karvane {
namespace {

namespace fs = std::filesystem;

constexpr const char* FullDeal =
    "N:KT5.AJ8543.KJ.K5 Q6432.T62.7.T973 AJ9.Q9.QT963.862 87.K7.A8542.AQJ4";

class HistoryFolder : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/karvane-history-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
    file_ = HistoryPath(root_, "Kim");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void Write(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
  }
  // Board n of Qualification A, played out by a fixed rule.
  static FinishedBoard Board(int n) {
    FinishedBoard board =
        test::Board(FullDeal, BidCode(n % 7 + 1, n % 5), static_cast<TSeat>(n % 4));
    test::PlayOut(board, [n](const PlayReplay&, const std::vector<CardWord>& legal) {
      return legal[n % legal.size()];
    });
    board.BoardKey = "1." + std::to_string(n);
    board.Event = "Qualification A";
    board.Players = TablePlayers("Kim");
    board.Score = -50 * n;
    board.Matchpoints = n + 0.5;
    return board;
  }
  std::vector<FinishedBoard> Boards(const HistoryContents& contents) {
    EXPECT_EQ(contents.Error, "");
    std::vector<FinishedBoard> boards;
    for (const auto& game : contents.Pbn.Games) {
      EXPECT_EQ(game.Problems, std::vector<std::string>{});
      boards.push_back(game.Board);
    }
    return boards;
  }

  fs::path root_;
  fs::path file_;
};

TEST_F(HistoryFolder, EveryBoardAppendedReadsBack) {
  EXPECT_EQ(file_, root_ / "Kim.pbn");
  EXPECT_TRUE(Boards(ReadHistory(file_)).empty());  // no file yet: no games, no error
  std::vector<FinishedBoard> boards;
  for (int n = 1; n <= 3; ++n) {
    boards.push_back(Board(n));
    ASSERT_EQ(AppendGame(file_, boards.back()), "");
  }
  const std::string bytes = Read(file_);
  EXPECT_TRUE(bytes.starts_with(PbnFileHeader));
  EXPECT_EQ(bytes, std::string(PbnFileHeader) + PbnGameText(boards[0]) + PbnGameText(boards[1]) +
                       PbnGameText(boards[2]));
  const HistoryContents contents = ReadHistory(file_);
  EXPECT_FALSE(contents.Pbn.IncompleteTail);
  EXPECT_EQ(Boards(contents), boards);
}

// A kill at any moment of an append leaves the file cut somewhere inside the game being written.
// At every such cut the games before it read back whole and the cut game is ignored; the next
// append removes the cut game and adds its own after the whole ones.
TEST_F(HistoryFolder, AKillMidAppendHarmsNoEarlierGame) {
  const std::vector<FinishedBoard> before = {Board(1), Board(2)};
  for (const auto& board : before) ASSERT_EQ(AppendGame(file_, board), "");
  const std::string whole = Read(file_);
  ASSERT_EQ(AppendGame(file_, Board(3)), "");
  const std::string withThird = Read(file_);
  ASSERT_GT(withThird.size(), whole.size());

  // Every cut, read as ReadHistory reads the file's bytes.
  for (std::size_t cut = whole.size() + 1; cut < withThird.size(); ++cut) {
    HistoryContents contents;
    contents.Pbn = ReadPbn(std::string_view(withThird).substr(0, cut), true);
    EXPECT_TRUE(contents.Pbn.IncompleteTail) << "cut at " << cut;
    ASSERT_EQ(Boards(contents), before) << "cut at " << cut;
  }
  // Appending after a kill: cuts inside a tag, inside a play line, between CR and LF, and just
  // before the empty line that ends the game.
  const std::size_t third = withThird.size() - whole.size();
  for (const std::size_t into :
       {std::size_t{1}, third / 3, third / 2, third - 3, third - 2, third - 1}) {
    Write(file_, withThird.substr(0, whole.size() + into));
    EXPECT_EQ(Boards(ReadHistory(file_)), before);
    const FinishedBoard next = Board(4);
    ASSERT_EQ(AppendGame(file_, next), "");
    EXPECT_EQ(Read(file_), whole + PbnGameText(next)) << "cut " << into << " into the game";
    std::vector<FinishedBoard> expected = before;
    expected.push_back(next);
    const HistoryContents contents = ReadHistory(file_);
    EXPECT_FALSE(contents.Pbn.IncompleteTail);
    EXPECT_EQ(Boards(contents), expected);
  }
}

TEST_F(HistoryFolder, AKillWhileTheFileIsCreated) {
  ASSERT_EQ(AppendGame(file_, Board(1)), "");
  const std::string first = Read(file_);
  for (const std::size_t cut : {std::size_t{1}, PbnFileHeader.size() - 1, PbnFileHeader.size(),
                                PbnFileHeader.size() + 10, first.size() - 1}) {
    Write(file_, first.substr(0, cut));
    EXPECT_TRUE(Boards(ReadHistory(file_)).empty()) << "cut at " << cut;
    ASSERT_EQ(AppendGame(file_, Board(2)), "");
    EXPECT_EQ(Read(file_), std::string(PbnFileHeader) + PbnGameText(Board(2))) << "cut at " << cut;
  }
}

TEST_F(HistoryFolder, ProblemsAreReportedNotThrown) {
  // A name the score file refuses names no history either.
  EXPECT_EQ(HistoryPath(root_, "../Kim"), fs::path());
  EXPECT_EQ(HistoryPath(root_, ""), fs::path());
  EXPECT_EQ(AppendGame(HistoryPath(root_, "a/b"), Board(1)),
            "The hand history was not written: the player name cannot name a file.");
  const fs::path nowhere = root_ / "missing" / "Kim.pbn";
  const std::string error = AppendGame(nowhere, Board(1)).English();
  EXPECT_TRUE(error.starts_with("Could not write \"" + nowhere.string() + "\"")) << error;
  EXPECT_FALSE(fs::exists(nowhere));
  fs::create_directory(root_ / "folder.pbn");
  EXPECT_NE(AppendGame(root_ / "folder.pbn", Board(1)), "");
  EXPECT_NE(ReadHistory(root_ / "folder.pbn").Error, "");
}

// A disk that fills up in the middle of an append: the part of the game written goes again, so
// the file is exactly as it was (cut back to its last whole game when a crash had left a game cut
// short), and a later append on a disk with room adds the game after the whole ones.
TEST_F(HistoryFolder, AFailedAppendLeavesTheFileAsItWas) {
  ASSERT_EQ(AppendGame(file_, Board(1)), "");
  ASSERT_EQ(AppendGame(file_, Board(2)), "");
  const std::string whole = Read(file_);
  const std::string third = PbnGameText(Board(3));
  const struct {
    const char* Name;
    std::string Before;  // the file before the append; empty: no file
    std::size_t Room;    // bytes the disk takes beyond what the file holds
    std::string After;   // the file after the failed append; empty: no file
  } cases[] = {
      {"no room at all", whole, 0, whole},
      {"room for part of the game", whole, third.size() / 2, whole},
      {"room for all but the last byte", whole, third.size() - 1, whole},
      {"a game cut short before", whole + third.substr(0, 40), 30, whole},
      {"a new file", "", PbnFileHeader.size() + 20, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    fs::remove(file_);
    if (!c.Before.empty()) Write(file_, c.Before);
    {
      const test::FileSizeLimit full(c.Before.size() + c.Room);
      ASSERT_TRUE(full.Active());
      const std::string error = AppendGame(file_, Board(3)).English();
      EXPECT_NE(error.find("File too large"), std::string::npos) << error;
    }
    if (c.After.empty()) {
      EXPECT_FALSE(fs::exists(file_));
    } else {
      EXPECT_EQ(Read(file_), c.After);
    }
    ASSERT_EQ(AppendGame(file_, Board(3)), "");
    EXPECT_EQ(Read(file_), (c.After.empty() ? std::string(PbnFileHeader) : c.After) + third);
  }
}

// The par goes into the game written without it; the games around it keep every byte.
TEST_F(HistoryFolder, CompletingAGameChangesOnlyThatGame) {
  const FinishedBoard first = Board(1), second = Board(2), third = Board(3);
  for (const auto& board : {first, second, third}) ASSERT_EQ(AppendGame(file_, board), "");
  FinishedBoard withPar = second;
  withPar.Par = ParResult{
      -420, {{BidCode(4, Hearts), 0, static_cast<std::uint8_t>(1u << East | 1u << West), 0, 0}}};
  EXPECT_EQ(GamesWithoutPar(file_), (std::vector<FinishedBoard>{first, second, third}));

  // A disk without room for the new file: nothing changes.
  const std::string before = Read(file_);
  {
    const test::FileSizeLimit full(before.size() / 2);
    ASSERT_TRUE(full.Active());
    EXPECT_NE(CompleteGame(file_, second, withPar), "");
  }
  EXPECT_EQ(Read(file_), before);

  ASSERT_EQ(CompleteGame(file_, second, withPar), "");
  EXPECT_EQ(Read(file_), std::string(PbnFileHeader) + PbnGameText(first) + PbnGameText(withPar) +
                             PbnGameText(third));
  EXPECT_EQ(Boards(ReadHistory(file_)), (std::vector<FinishedBoard>{first, withPar, third}));
  EXPECT_EQ(GamesWithoutPar(file_), (std::vector<FinishedBoard>{first, third}));
  // A game no longer there (completed already) is no problem and changes nothing.
  const std::string completed = Read(file_);
  EXPECT_EQ(CompleteGame(file_, second, withPar), "");
  EXPECT_EQ(Read(file_), completed);
  // An append after the file was replaced goes to the new file.
  ASSERT_EQ(AppendGame(file_, Board(4)), "");
  EXPECT_EQ(Read(file_), completed + PbnGameText(Board(4)));
}

// A board played twice is written twice; its par goes into the later copy, the one just played.
TEST_F(HistoryFolder, AReplayedBoardIsCompletedInItsLastCopy) {
  const FinishedBoard board = Board(1);
  ASSERT_EQ(AppendGame(file_, board), "");
  ASSERT_EQ(AppendGame(file_, board), "");
  FinishedBoard withPar = board;
  withPar.Par = ParResult{0, {}};
  ASSERT_EQ(CompleteGame(file_, board, withPar), "");
  EXPECT_EQ(Read(file_), std::string(PbnFileHeader) + PbnGameText(board) + PbnGameText(withPar));
}

TEST_F(HistoryFolder, SaveWritesOneGameOverAnyFile) {
  const fs::path file = root_ / "hand.pbn";
  Write(file, "old contents");
  const FinishedBoard board = Board(5);
  ASSERT_EQ(SaveGame(file, board), "");
  EXPECT_EQ(Read(file), std::string(PbnFileHeader) + PbnGameText(board));
  EXPECT_EQ(Boards(ReadHistory(file)), std::vector<FinishedBoard>{board});
}

}  // namespace
}  // namespace karvane
