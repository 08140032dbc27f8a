/*
 * Checks three pieces of board output: how FieldResultLines folds a field's table results into
 * counted lines ordered by score, how FieldTricks spreads the field's trick count around a
 * double-dummy figure, and the exact text BoardDatabaseText writes for each board.
 */
#include "tournament/field_results.h"

#include <gtest/gtest.h>

#include "tournament/board_writer.h"

namespace karvane::tournament {
namespace {

// Builds a played table result; the doubled argument is cast straight to TDoubled, and the
// expected text below shows 1 written as X and 2 as XX.
TableResult Played(TSeat declarer, int level, int strain, int doubled, int tricks, int score) {
  TableResult r;
  r.Declarer = declarer;
  r.Contract = BidCode(level, strain);
  r.Doubled = static_cast<TDoubled>(doubled);
  r.Tricks = tricks;
  r.Score = score;
  return r;
}

TEST(FieldResultLines, CountsIdenticalResultsAndSortsByScore) {
  TableResult passed;
  passed.PassedOut = true;
  TableResult eastPass = passed;
  eastPass.WrittenAsEastPass = true;
  const std::vector<TableResult> tables = {
      Played(East, 3, Diamonds, 1, 7, 300),
      Played(North, 4, Spades, 0, 10, 420),
      passed,
      Played(North, 4, Spades, 0, 10, 420),
      Played(South, 4, Spades, 0, 10, 420),
      Played(West, 2, NoTrump, 2, 9, -1160),
      eastPass,
  };
  // The two 4S lines by North fold into one line counted 2, while the same contract by South stays
  // apart. A passed-out board and one written as an East pass give two distinct zero lines. Higher
  // scores come first, down to -1160.
  const std::vector<std::string> expected = {"2,N,4S,10,420", "1,S,4S,10,420", "1,E,3DX,7,300",
                                             "1,-,PASS,-,0",  "1,E,Pass,0,0",  "1,W,2NXX,9,-1160"};
  EXPECT_EQ(FieldResultLines(tables), expected);
}

// The field's mean gain over double dummy follows the published figures per contract level.
TEST(FieldTricks, MeanGainFollowsThePublishedFigures) {
  struct Level {
    int level;
    double gain;
  };
  constexpr Level published[] = {{1, 0.37}, {2, 0.15},  {3, 0.14}, {4, 0.0},
                                 {5, 0.0},  {6, -0.09}, {7, -0.09}};
  PortableRandom random(3);
  for (const Level& p : published) {
    double total = 0;
    constexpr int n = 200000;
    // Each draw minus the double-dummy count of 8 is the trick gain; its mean over 200000 draws is
    // compared with the figure for the level.
    for (int i = 0; i < n; ++i) total += FieldTricks(p.level, 8, random) - 8;
    // Close enough to tell neighbouring figures (0.15 from 0.14) apart.
    EXPECT_NEAR(total / n, p.gain, 0.005) << "level " << p.level;
  }
  // At the edges the count stays within 0..13: 13 double-dummy tricks at level 7 never rise above
  // 13, and 0 at level 1 never drop below 0.
  for (int i = 0; i < 1000; ++i) {
    EXPECT_LE(FieldTricks(7, 13, random), 13);
    EXPECT_GE(FieldTricks(1, 0, random), 0);
  }
}

TEST(BoardDatabaseText, ExactLayout) {
  const std::vector<BoardText> boards = {
      {"1.1", {"20,N,3N,9,400"}, "N:deal", South, 2},
      {"1.2", {"20,-,PASS,-,0"}, "E:deal", West, 0},
  };
  // Each board is its bracketed key, its result lines, then Deal, Dealer and Vulnerable, then a
  // blank line, all ending in CRLF; one more CRLF ends the text. Vulnerability 2 is written EW and
  // 0 is written NONE.
  EXPECT_EQ(BoardDatabaseText(boards),
            "[1.1]\r\n20,N,3N,9,400\r\nDeal=N:deal\r\nDealer=S\r\nVulnerable=EW\r\n\r\n"
            "[1.2]\r\n20,-,PASS,-,0\r\nDeal=E:deal\r\nDealer=W\r\nVulnerable=NONE\r\n\r\n\r\n");
}

}  // namespace
}  // namespace karvane::tournament
