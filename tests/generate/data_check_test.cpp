/*
 * Tests for CheckBoardDatabase. ValidBoards builds a tournament that passes every check, and each
 * test spoils one part of it, renders it with BoardDatabaseText and looks for a fragment of the
 * expected message among the problems returned.
 */
#include "generate/data_check.h"

#include <gtest/gtest.h>

#include "generate/board_writer.h"
#include "generate/deal_generator.h"
#include "scoring/contract_score.h"

namespace karvane::generate {
namespace {

// A valid tournament: every board 20 tables in 3NT by North with nine tricks.
std::vector<BoardText> ValidBoards() {
  // The fixed seed makes every call return the same boards, which the spoilers rely on when they
  // index b[3], b[40] and the others.
  PortableRandom random(8);
  std::vector<BoardText> boards;
  for (int section = 1; section <= 12; ++section) {
    for (int board = 1; board <= SessionSizes[section - 1]; ++board) {
      BoardText b;
      b.Key = std::to_string(section) + "." + std::to_string(board);
      b.Dealer = static_cast<TSeat>(random.Below(4));
      b.Vulnerability = static_cast<TVulnerability>(random.Below(4));
      b.DealText = DealToText(RandomDeal(random), static_cast<TSeat>(random.Below(4)));
      // The score comes from the same scoring routine for this board's vulnerability, so the first
      // line always agrees with the checker, and with the one passed-out table the board has 20.
      const int score = ContractScore(BidCode(3, NoTrump), 0, North,
                                      IsVulnerable(NorthSouth, b.Vulnerability), 9);
      b.ResultLines = {"19,N,3N,9," + std::to_string(score), "1,-,PASS,-,0"};
      boards.push_back(b);
    }
  }
  return boards;
}

// This is a substring search, so a test needs only a fragment of a message rather than its exact
// wording.
bool Mentions(const std::vector<std::string>& problems, const std::string& text) {
  for (const auto& p : problems)
    if (p.find(text) != std::string::npos) return true;
  return false;
}

TEST(CheckBoardDatabase, AcceptsAValidTournament) {
  EXPECT_EQ(CheckBoardDatabase(BoardDatabaseText(ValidBoards())), std::vector<std::string>{});
}

TEST(CheckBoardDatabase, FindsEachKindOfFault) {
  struct Fault {
    const char* name;
    void (*spoil)(std::vector<BoardText>&);
    const char* expected;
  };
  // Turning 19 into 18 leaves 19 tables, and 401 matches neither 3NT score. The swap puts the
  // zero-scoring pass line above the 3NT line, erasing b[40] leaves a gap in the keys, and copying
  // character 11 over 10 spoils the deal.
  const Fault faults[] = {
      {"count", [](auto& b) { b[3].ResultLines[0][1] = '8'; }, "not 20"},
      {"score", [](auto& b) { b[0].ResultLines[0] = "19,N,3N,9,401"; }, "score should be"},
      {"order", [](auto& b) { std::swap(b[2].ResultLines[0], b[2].ResultLines[1]); }, "descending"},
      {"missing board", [](auto& b) { b.erase(b.begin() + 40); }, "out of order"},
      {"deal", [](auto& b) { b[5].DealText[10] = b[5].DealText[11]; }, "complete"},
      {"passed out", [](auto& b) { b[6].ResultLines[1] = "1,-,PASS,0,0"; }, "passed-out"},
      {"fields", [](auto& b) { b[7].ResultLines[1] = "1,-,PASS,-"; }, "five fields"},
  };
  for (const auto& fault : faults) {
    auto boards = ValidBoards();
    fault.spoil(boards);
    EXPECT_TRUE(Mentions(CheckBoardDatabase(BoardDatabaseText(boards)), fault.expected))
        << fault.name;
  }
  std::string text = BoardDatabaseText(ValidBoards());
  // Erasing the first CR leaves a bare LF, and a trailing CR LF adds an empty line after the
  // file's end.
  text.erase(text.find("\r\n"), 1);
  EXPECT_TRUE(Mentions(CheckBoardDatabase(text), "CR LF"));
  EXPECT_TRUE(Mentions(CheckBoardDatabase(BoardDatabaseText(ValidBoards()) + "\r\n"), "two empty"));
}

// The stored "1,E,Pass,0,0" form is accepted as a passed-out result.
TEST(CheckBoardDatabase, AcceptsThePassedOutResultWrittenWithEast) {
  auto boards = ValidBoards();
  boards[0].ResultLines[1] = "1,E,Pass,0,0";
  EXPECT_EQ(CheckBoardDatabase(BoardDatabaseText(boards)), std::vector<std::string>{});
}

}  // namespace
}  // namespace karvane::generate
