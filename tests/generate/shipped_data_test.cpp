/*
 * Checks the data files shipped in the resource folder. The board database and each system's
 * sequence file pass the generator's checks, the loader reads the expected board counts and a few
 * pinned boards, and PlanBoard draws each board from its own stream.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "boards/board_database.h"
#include "generate/bidding_system.h"
#include "generate/data_check.h"
#include "generate/tournament.h"

namespace karvane::generate {
namespace {

// Binary mode keeps the CR LF pairs as stored, and a missing file reads as empty, which the
// callers assert against.
std::string Read(const std::string& name) {
  std::ifstream in(std::string(KARVANE_RESOURCES_DIR) + "/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(ShippedData, PassesEveryCheck) {
  const std::string boards = Read("KarvaneINI.txt");
  ASSERT_FALSE(boards.empty());
  EXPECT_EQ(CheckBoardDatabase(boards), std::vector<std::string>{});
  for (BidSystem system : AllBidSystems) {
    const std::string name = std::string(SystemFor(system).ResourceName) + ".txt";
    const std::string sequences = Read(name);
    ASSERT_FALSE(sequences.empty()) << name;
    // Each sequence file is checked together with the board text.
    EXPECT_EQ(CheckSequenceFile(sequences, boards), std::vector<std::string>{}) << name;
  }
}

// The boards the program's own documentation describes read as it says, through the loader.
TEST(ShippedData, PinnedBoards) {
  BoardDatabase db;
  std::vector<std::string> messages;
  db.LoadBoardDatabase(FolderResources(KARVANE_RESOURCES_DIR),
                       [&](const std::string& m) { messages.push_back(m); });
  EXPECT_TRUE(messages.empty());
  // The sum covers twelve sessions, three events of four each.
  int total = 0;
  for (int event = 0; event < 3; ++event)
    for (int session = 0; session < 4; ++session) total += db.CountBoards(event, session);
  EXPECT_EQ(total, 351);
  EXPECT_EQ(db.CountBoards(1, 0), 36);
  EXPECT_EQ(db.CountBoards(2, 3), 24);

  // Only whole lines match, so a line must appear exactly as written.
  const auto contains = [&](const char* key, const char* line) {
    const auto board = db.ReadBoard(key);
    return board && std::find(board->Lines.begin(), board->Lines.end(), line) != board->Lines.end();
  };
  EXPECT_TRUE(contains("1.1", "1,E,3DX,7,300"));
  EXPECT_TRUE(contains("2.10", "1,-,PASS,-,0"));
  EXPECT_TRUE(contains("4.30", "1,E,Pass,0,0"));
  const auto board = db.ReadBoard("1.2");
  ASSERT_TRUE(board.has_value());
  EXPECT_EQ(board->Dealer, South);
  EXPECT_EQ(board->Vulnerability, 2);
  EXPECT_EQ(board->DealText.substr(0, 2), "E:");
  EXPECT_EQ(board->Lines.size(), 7u + 3u);
}

TEST(Tournament, BoardsAreDrawnFromTheirOwnStreams) {
  // Equal arguments give the same deal, while changing only the second argument gives a different
  // one.
  const BoardPlan a = PlanBoard(7, 40, 0), b = PlanBoard(7, 40, 0), c = PlanBoard(7, 41, 0);
  EXPECT_EQ(a.Deal, b.Deal);
  EXPECT_NE(a.Deal, c.Deal);
  EXPECT_EQ(a.Section, 2);
  EXPECT_EQ(a.Number, 8);
  // These values agree with board 1.2 as loaded in PinnedBoards: dealer South, vulnerability 2,
  // and a deal text starting at East.
  const BoardPlan oneTwo = PlanBoard(7, 1, 5);  // board 1.2 keeps its dealer, vulnerability and
                                                // first seat on every attempt
  EXPECT_EQ(oneTwo.Dealer, South);
  EXPECT_EQ(oneTwo.Vulnerability, 2);
  EXPECT_EQ(oneTwo.FirstSeat, East);
}

}  // namespace
}  // namespace karvane::generate
