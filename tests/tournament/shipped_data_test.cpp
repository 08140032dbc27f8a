/*
 * Checks the data files in the resources folder. The board database and each system's sequence
 * file must pass the data checks. Every stored auction must be one the bidding engine makes today
 * for that board, and pinned boards and counts must read as expected through the loader. The last
 * test checks that PlanBoard draws each board from its own seeded stream.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "bidding/engine/auction_rules.h"
#include "bidding/engine/bid_system.h"
#include "bidding/sequence_file.h"
#include "boards/board_database.h"
#include "core/hands.h"
#include "core/text_forms.h"
#include "tournament/data_check.h"
#include "tournament/tournament.h"

namespace karvane::tournament {
namespace {

using namespace karvane::bidding;

// Reads a whole file from the resources folder as bytes. A missing file gives an empty string,
// which the tests assert against before any check.
std::string Read(const std::string& name) {
  std::ifstream in(std::string(KARVANE_RESOURCES_DIR) + "/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(ShippedData, PassesEveryCheck) {
  const std::string boards = Read("KarvaneINI.txt");
  ASSERT_FALSE(boards.empty());
  EXPECT_EQ(CheckBoardDatabase(boards, BuiltInRules()), std::vector<std::string>{});
  for (BidSystem system : AllBidSystems) {
    // Each system's file name is its ResourceName followed by .txt.
    const std::string name = std::string(SystemFor(system).ResourceName) + ".txt";
    const std::string sequences = Read(name);
    ASSERT_FALSE(sequences.empty()) << name;
    EXPECT_EQ(CheckSequenceFile(sequences, boards), std::vector<std::string>{}) << name;
  }
}

// The auctions of the shipped files are exactly those the bidding engine makes today, so a change
// to the engine that would change the shipped data fails here in seconds, without the minutes of
// double-dummy work a full regeneration takes. Only the line-length rule may leave an auction out,
// and only one that cannot fit in 80 characters even with a single lead entry.
TEST(ShippedData, AuctionsAreTheEnginesOwn) {
  BoardDatabase db;
  const FolderResources resources(KARVANE_RESOURCES_DIR);
  db.LoadBoardDatabase(resources, {});
  int boards = 0;
  for (BidSystem system : AllBidSystems) {
    std::uint8_t systemNo = static_cast<std::uint8_t>(system);
    SequenceFile file;
    file.OpenSeqFile(resources, systemNo, {});
    // systemNo is passed as a variable; after the file is opened it must still name the system
    // asked for.
    ASSERT_EQ(systemNo, static_cast<std::uint8_t>(system));
    for (int event = 0; event < 3; ++event) {
      for (int session = 0; session < 4; ++session) {
        // Boards are keyed by event, session and a number from 1 up to that session's count, over
        // three events of four sessions each.
        for (int number = 1; number <= db.CountBoards(event, session); ++number) {
          const std::string key = BoardKey(event, session, number);
          const auto record = db.ReadBoard(key);
          ASSERT_TRUE(record.has_value()) << key;
          // The plan is rebuilt from the stored deal, dealer and vulnerability, so the engine bids
          // the same board.
          BoardPlan plan;
          ParseDeal(record->DealText, plan.Deal);
          plan.Dealer = record->Dealer;
          plan.Vulnerability = record->Vulnerability;
          std::vector<std::string> lines;
          file.ReadBoard(key, lines);
          std::vector<std::vector<TCallCode>> stored;
          for (const std::string& line : lines) {
            std::vector<TCallCode> calls;
            // Tokens before EWTricks: or Leads: are the calls. The rest of the line holds trick
            // and lead data and is ignored here.
            for (const std::string& token : SplitSequenceLine(line)) {
              if (token == "EWTricks:" || token == "Leads:") break;
              calls.push_back(TextToCall(token));
            }
            stored.push_back(calls);
          }
          const std::string where = std::string(SystemFor(system).Name) + " " + key;
          const auto made = SequenceAuctions(plan, system);
          ASSERT_FALSE(stored.empty()) << where;
          EXPECT_EQ(stored.front(), made.front()) << where << ": the main line";
          // next walks the stored lines in step with the made auctions; each made auction is
          // either the next stored line or one that was left out.
          std::size_t next = 0;
          for (std::size_t a = 0; a < made.size(); ++a) {
            const ContractResult contract = FinalContract(made[a], plan.Dealer);
            const bool eastWest = !contract.PassedOut && SideOf(contract.Declarer) == EastWest;
            // This is the shortest line an auction can have: its text, plus " EWTricks: 0" (12
            // characters) when East-West declare, plus " Leads: " (8), plus one "AS:100" entry (6)
            // unless the board is passed out. An East-West auction of 55 characters thus needs 81
            // and must be left out, while a North-South one needs only 69.
            const std::size_t shortest = AuctionToText(made[a]).size() +
                                         (eastWest ? std::string(" EWTricks: 0").size() : 0) +
                                         std::string(" Leads: ").size() +
                                         (contract.PassedOut ? 0 : std::string("AS:100").size());
            if (next < stored.size() && stored[next] == made[a]) {
              EXPECT_LE(shortest, 80u) << where << ": " << AuctionToText(made[a]);
              ++next;
            } else {
              // Two-digit trick counts make a line one character longer.
              EXPECT_GT(shortest + (eastWest ? 1 : 0), 80u)
                  << where << ": missing " << AuctionToText(made[a]);
            }
          }
          // Any stored line the walk did not reach is not an auction the engine makes in that
          // order.
          EXPECT_EQ(next, stored.size()) << where << ": lines the engine does not make";
          ++boards;
        }
      }
    }
  }
  // Six systems, each with the 351 boards counted in the next test.
  EXPECT_EQ(boards, 6 * 351);
}

// The boards the program's own documentation describes read as it says, through the loader.
TEST(ShippedData, PinnedBoards) {
  BoardDatabase db;
  std::vector<std::string> messages;
  db.LoadBoardDatabase(FolderResources(KARVANE_RESOURCES_DIR),
                       [&](const std::string& m) { messages.push_back(m); });
  // The loader's message callback must not have reported anything.
  EXPECT_TRUE(messages.empty());
  int total = 0;
  for (int event = 0; event < 3; ++event)
    for (int session = 0; session < 4; ++session) total += db.CountBoards(event, session);
  EXPECT_EQ(total, 351);
  EXPECT_EQ(db.CountBoards(1, 0), 36);
  EXPECT_EQ(db.CountBoards(2, 3), 24);

  const auto contains = [&](const char* key, const char* line) {
    const auto board = db.ReadBoard(key);
    return board && std::find(board->Lines.begin(), board->Lines.end(), line) != board->Lines.end();
  };
  // One line each of a doubled contract, a passed-out board and an East pass, in the form
  // FieldResultLines writes them.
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
  const BoardPlan a = PlanBoard(7, 40, 0), b = PlanBoard(7, 40, 0), c = PlanBoard(7, 41, 0);
  // The same seed and index give the same deal and the next index gives a different one, so each
  // board has its own stream.
  EXPECT_EQ(a.Deal, b.Deal);
  EXPECT_NE(a.Deal, c.Deal);
  EXPECT_EQ(a.Section, 2);
  EXPECT_EQ(a.Number, 8);
  const BoardPlan oneTwo = PlanBoard(7, 1, 5);  // board 1.2 keeps its dealer, vulnerability and
                                                // first seat on every attempt
  EXPECT_EQ(oneTwo.Dealer, South);
  EXPECT_EQ(oneTwo.Vulnerability, 2);
  EXPECT_EQ(oneTwo.FirstSeat, East);
}

}  // namespace
}  // namespace karvane::tournament
