/*
 * Tests the checkers for the board database and the auction file. ValidBoards builds a tournament
 * that passes every check. Each fault case spoils one thing in a fresh copy, and Mentions looks
 * for the expected phrase among the problems returned. The auction file is built from those same
 * boards, so its leads match the deals, and CheckSequenceFile gets the board database text along
 * with it.
 */
#include "tournament/data_check.h"

#include <gtest/gtest.h>

#include "core/hands.h"
#include "core/text_forms.h"
#include "scoring/contract_score.h"
#include "tournament/board_writer.h"
#include "tournament/deal_generator.h"
#include "tournament/tournament.h"

namespace karvane::tournament {
namespace {

// A valid tournament: every board 20 tables in 3NT by North with nine tricks.
std::vector<BoardText> ValidBoards() {
  // A fixed seed makes the same deals on every run. The draws below happen in a fixed order, so
  // reordering them changes every later board.
  PortableRandom random(8);
  std::vector<BoardText> boards;
  // Sections run 1 to 12, and SessionSizes is indexed from 0. Keys read "section.board", for
  // example "3.7".
  for (int section = 1; section <= 12; ++section) {
    for (int board = 1; board <= SessionSizes[section - 1]; ++board) {
      BoardText b;
      b.Key = std::to_string(section) + "." + std::to_string(board);
      b.Dealer = static_cast<TSeat>(random.Below(4));
      b.Vulnerability = static_cast<TVulnerability>(random.Below(4));
      b.DealText = DealToText(RandomDeal(random), static_cast<TSeat>(random.Below(4)));
      // Only North-South's vulnerability counts, because North declares 3NT and makes exactly nine
      // tricks.
      const int score = ContractScore(BidCode(3, NoTrump), 0, North,
                                      IsVulnerable(NorthSouth, b.Vulnerability), 9);
      // The first field counts tables: 19 in 3NT plus 1 passed out gives the 20 the built-in rules
      // want. The lines are in descending score order, since the 3NT score comes before 0.
      b.ResultLines = {"19,N,3N,9," + std::to_string(score), "1,-,PASS,-,0"};
      boards.push_back(b);
    }
  }
  return boards;
}

// This is a plain substring test. An empty text matches any non-empty list, and the "no boards"
// case relies on that.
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
  const Fault faults[] = {
      {"count", [](auto& b) { b[3].ResultLines[0][1] = '8'; }, "not 20"},
      {"score", [](auto& b) { b[0].ResultLines[0] = "19,N,3N,9,401"; }, "score should be"},
      {"order", [](auto& b) { std::swap(b[2].ResultLines[0], b[2].ResultLines[1]); }, "descending"},
      {"missing board", [](auto& b) { b.erase(b.begin() + 40); }, "out of order"},
      {"deal", [](auto& b) { b[5].DealText[10] = b[5].DealText[11]; }, "complete"},
      {"passed out", [](auto& b) { b[6].ResultLines[1] = "1,-,PASS,0,0"; }, "passed-out"},
      {"fields", [](auto& b) { b[7].ResultLines[1] = "1,-,PASS,-"; }, "five fields"},
  };
  // Every fault starts from fresh boards and is checked under BuiltInRules, so the 20-table rule
  // applies.
  for (const auto& fault : faults) {
    auto boards = ValidBoards();
    fault.spoil(boards);
    EXPECT_TRUE(
        Mentions(CheckBoardDatabase(BoardDatabaseText(boards), BuiltInRules()), fault.expected))
        << fault.name;
  }
  std::string text = BoardDatabaseText(ValidBoards());
  // This removes the CR of the first CR LF, leaving a bare LF.
  text.erase(text.find("\r\n"), 1);
  EXPECT_TRUE(Mentions(CheckBoardDatabase(text), "CR LF"));
  // An extra CR LF at the end produces two empty lines.
  EXPECT_TRUE(Mentions(CheckBoardDatabase(BoardDatabaseText(ValidBoards()) + "\r\n"), "two empty"));
}

// A tournament of the user's own: any sessions of up to 36 boards, numbered without gaps, and a
// field of any size on each board, unless the built-in tournament's rules are asked for.
TEST(CheckBoardDatabase, OtherSessionsAndFieldSizes) {
  auto boards = ValidBoards();
  // Only the first two sessions are kept.
  boards.resize(SessionSizes[0] + SessionSizes[1]);
  // Session 2 becomes session 5; board 1.3 has a club's field of 13 tables, 1.4 of 31.
  for (std::size_t i = SessionSizes[0]; i < boards.size(); ++i)
    boards[i].Key = "5." + boards[i].Key.substr(2);
  // "12" plus the passed-out table makes 13. On the next line, "30" plus 1 makes 31.
  boards[2].ResultLines[0].replace(0, 2, "12");
  boards[3].ResultLines[0].replace(0, 2, "30");
  EXPECT_EQ(CheckBoardDatabase(BoardDatabaseText(boards)), std::vector<std::string>{});
  // The same file fails once the built-in rules are asked for.
  EXPECT_TRUE(Mentions(CheckBoardDatabase(BoardDatabaseText(boards), BuiltInRules()), "not 20"));

  struct Fault {
    const char* name;
    void (*spoil)(std::vector<BoardText>&);
    const char* expected;
  };
  const Fault faults[] = {
      {"gap", [](auto& b) { b.erase(b.begin() + 5); }, "out of order"},
      {"session back", [](auto& b) { b.back().Key = "1.40"; }, "out of order"},
      {"not from 1", [](auto& b) { b.erase(b.begin()); }, "out of order"},
      {"too large a field", [](auto& b) { b[1].ResultLines[0].replace(0, 2, "99"); }, "1 to 99"},
      {"no boards", [](auto& b) { b.clear(); }, ""},
  };
  for (const auto& fault : faults) {
    // Each case spoils its own copy, so the faults never pile up.
    auto spoilt = boards;
    fault.spoil(spoilt);
    const auto problems = CheckBoardDatabase(BoardDatabaseText(spoilt));
    EXPECT_FALSE(problems.empty()) << fault.name;
    EXPECT_TRUE(Mentions(problems, fault.expected)) << fault.name;
  }
}

// The stored "1,E,Pass,0,0" form is accepted as a passed-out result.
TEST(CheckBoardDatabase, AcceptsThePassedOutResultWrittenWithEast) {
  auto boards = ValidBoards();
  // This writes East, "Pass" and 0 in place of "-", "PASS" and "-".
  boards[0].ResultLines[1] = "1,E,Pass,0,0";
  EXPECT_EQ(CheckBoardDatabase(BoardDatabaseText(boards)), std::vector<std::string>{});
}

// An auction database that fits ValidBoards: one line a board, the dealer opening 1NT passed
// out, with the opening leader's highest card of the highest suit held as the one lead.
struct SequenceSet {
  // All five vectors run in parallel, with one entry per board in board order.
  std::vector<std::string> Keys;
  std::vector<std::vector<std::string>> Sections;
  std::vector<TSeat> Dealers;
  std::vector<std::string> Leads;       // the lead held by the opening leader
  std::vector<std::string> OtherCards;  // a card the opening leader does not hold

  std::string Text() const { return SequenceFileText(Keys, Sections); }
  // Returns the index of the first board whose dealer is the given seat.
  std::size_t FirstDealtBy(TSeat dealer) const {
    std::size_t i = 0;
    while (Dealers[i] != dealer) ++i;
    return i;
  }
  // A line of board i: the auction, EWTricks where East or West declare, the lead entries.
  std::string Line(std::size_t i, const std::string& auction, const std::string& leads) const {
    // The dealer opens 1NT and plays it, so an East or West dealer means East-West declare.
    const bool eastWest = SideOf(Dealers[i]) == EastWest;
    return auction + (eastWest ? " EWTricks: 7" : "") + " Leads: " + leads;
  }
};

SequenceSet ValidSequences(const std::vector<BoardText>& boards) {
  SequenceSet set;
  for (const BoardText& b : boards) {
    DealArray deal{};
    ParseDeal(b.DealText, deal);
    // The seat after the dealer leads against the dealer's 1NT.
    const auto& leader = deal[NextSeat(b.Dealer)];
    TSuit suit = Spades;
    while (leader[suit] == 0) --suit;
    const RankMask other = HighestCardBit(0x7ffc & ~leader[Spades]);  // 0x7ffc: the 2 to the ace
    set.Keys.push_back(b.Key);
    set.Dealers.push_back(b.Dealer);
    set.Leads.push_back(CardToText(HighestCardBit(leader[suit]) | suit));
    set.OtherCards.push_back(CardToText(other | Spades));
    // Keys.size() - 1 is the index of the board just added. Its single lead carries the full
    // weight of 100.
    set.Sections.push_back({set.Line(set.Keys.size() - 1, "1N,P,P,P", set.Leads.back() + ":100")});
  }
  return set;
}

TEST(CheckSequenceFile, AcceptsAValidFile) {
  const auto boards = ValidBoards();
  const std::string boardText = BoardDatabaseText(boards);
  SequenceSet set = ValidSequences(boards);
  EXPECT_EQ(CheckSequenceFile(set.Text(), boardText), std::vector<std::string>{});
  // Lines may part at South's call: South deals and opens 1NT or 2NT.
  const std::size_t i = set.FirstDealtBy(South);
  // The second line differs from the first at South's own opening call, which is allowed.
  set.Sections[i].push_back(set.Line(i, "2N,P,P,P", set.Leads[i] + ":100"));
  EXPECT_EQ(CheckSequenceFile(set.Text(), boardText), std::vector<std::string>{});
}

TEST(CheckSequenceFile, FindsEachKindOfFault) {
  struct Fault {
    const char* name;
    void (*spoil)(SequenceSet&);
    const char* expected;
  };
  const Fault faults[] = {
      {"missing section",
       [](SequenceSet& s) {
         // Keys and Sections are erased together so the two stay aligned.
         s.Keys.erase(s.Keys.begin() + 40);
         s.Sections.erase(s.Sections.begin() + 40);
       },
       "out of order"},
      {"no line", [](SequenceSet& s) { s.Sections[3].clear(); }, "0 lines"},
      {"eleven lines",
       [](SequenceSet& s) {
         // Ten copies make 11 lines; the repeated auction is not what this case checks.
         for (int i = 0; i < 10; ++i) s.Sections[3].push_back(s.Sections[3][0]);
       },
       "11 lines"},
      {"long line", [](SequenceSet& s) { s.Sections[4][0] += std::string(81, ' '); },
       "longer than 80"},
      {"illegal call",
       [](SequenceSet& s) { s.Sections[5][0] = s.Line(5, "1N,1C,P,P,P", s.Leads[5] + ":100"); },
       "illegal call 1C"},
      {"unfinished",
       [](SequenceSet& s) { s.Sections[6][0] = s.Line(6, "1N,P,P", s.Leads[6] + ":100"); },
       "not finished"},
      {"EWTricks on a North-South contract",
       [](SequenceSet& s) {
         const std::size_t i = s.FirstDealtBy(North);
         // This line is written by hand to force EWTricks onto a North-dealt board.
         s.Sections[i][0] = "1N,P,P,P EWTricks: 7 Leads: " + s.Leads[i] + ":100";
       },
       "East-West do not declare"},
      {"EWTricks missing",
       [](SequenceSet& s) {
         const std::size_t i = s.FirstDealtBy(East);
         s.Sections[i][0] = "1N,P,P,P Leads: " + s.Leads[i] + ":100";
       },
       "EWTricks: missing"},
      {"no leads",
       [](SequenceSet& s) {
         // The line is cut off just before " Leads:".
         s.Sections[7][0] = s.Sections[7][0].substr(0, s.Sections[7][0].find(" Leads:"));
       },
       "Leads: missing"},
      {"weights",
       [](SequenceSet& s) { s.Sections[8][0] = s.Line(8, "1N,P,P,P", s.Leads[8] + ":60"); },
       "add to 60"},
      {"five leads",
       [](SequenceSet& s) {
         const std::string e = s.Leads[9] + ":20";
         // Five entries of 20 still add up to 100, so only the entry count is at fault.
         s.Sections[9][0] = s.Line(9, "1N,P,P,P", e + " " + e + " " + e + " " + e + " " + e);
       },
       "1 to 4 lead entries"},
      {"lead not held",
       [](SequenceSet& s) {
         // This is a spade that the leader does not hold.
         s.Sections[10][0] = s.Line(10, "1N,P,P,P", s.OtherCards[10] + ":100");
       },
       "not held by the opening leader"},
      {"leads on a passed-out line",
       [](SequenceSet& s) { s.Sections[11][0] = "P,P,P,P Leads: " + s.Leads[11] + ":100"; },
       "passed-out line"},
      {"repeated auction", [](SequenceSet& s) { s.Sections[12].push_back(s.Sections[12][0]); },
       "repeats an auction"},
      {"parting at another seat's call",
       [](SequenceSet& s) {
         // North deals; East doubles on the second line.
         const std::size_t i = s.FirstDealtBy(North);
         // The lines differ at the second call, which is East's, not South's.
         s.Sections[i].push_back(s.Line(i, "1N,X,P,P,P", s.Leads[i] + ":100"));
       },
       "not South's"},
      {"text after the end",
       [](SequenceSet& s) {
         // The extra section, 13.1, lies past the last board of the database.
         s.Keys.push_back("13.1");
         s.Sections.push_back({"P,P,P,P Leads:"});
       },
       "text after the last board"},
  };
  // The board text is built once, while the auction set is rebuilt for each fault.
  const auto boards = ValidBoards();
  const std::string boardText = BoardDatabaseText(boards);
  for (const auto& fault : faults) {
    SequenceSet set = ValidSequences(boards);
    fault.spoil(set);
    const auto problems = CheckSequenceFile(set.Text(), boardText);
    EXPECT_TRUE(Mentions(problems, fault.expected))
        << fault.name << ": " << (problems.empty() ? "no problem found" : problems[0]);
  }
}

}  // namespace
}  // namespace karvane::tournament
