/*
 * Checks ContractScore, which turns a call, its doubling, the declarer, vulnerability and tricks
 * taken into a score seen from North-South. A table of chosen cases pins particular results.
 * LawsScore recomputes the scoring tables on its own, and one test compares the two for every
 * level, strain, doubling, vulnerability and trick count, with each of the four declarers. Calls
 * that are not bids must score nothing.
 */
#include "scoring/contract_score.h"

#include <gtest/gtest.h>

#include <ostream>

namespace karvane {
namespace {

struct ScoreCase {
  int level;
  TStrain strain;
  TDoubled doubled;
  TSeat declarer;
  bool vulnerable;
  int tricks;
  // The sign follows the declarer's side: 1S by East making 9 gives -140, because East-West scored
  // 140.
  int expected;  // North-South
  // Names each case in gtest output, such as "3NX by S nv 5 tricks"; the doubling count is
  // repeated as that many 'X' letters.
  friend void PrintTo(const ScoreCase& c, std::ostream* os) {
    *os << c.level << StrainLetters[c.strain] << std::string(c.doubled, 'X') << " by "
        << SeatLetters[c.declarer] << (c.vulnerable ? " vul" : " nv") << " " << c.tricks
        << " tricks";
  }
};

class ContractScoreTest : public testing::TestWithParam<ScoreCase> {};

TEST_P(ContractScoreTest, ScoresFromNorthSouth) {
  const ScoreCase& c = GetParam();
  EXPECT_EQ(
      ContractScore(BidCode(c.level, c.strain), c.doubled, c.declarer, c.vulnerable, c.tricks),
      c.expected);
}

// A traced case: 7NXX by South, vulnerable, 0 tricks is 13 down, 3800 from the vulnerable doubled
// table, times 2 for the redouble, so -7600; the same by East is +7600.
INSTANTIATE_TEST_SUITE_P(
    Contracts, ContractScoreTest,
    testing::Values(
        // Part scores and games, undoubled.
        ScoreCase{4, Hearts, 0, South, false, 10, 420},
        ScoreCase{3, NoTrump, 0, North, true, 9, 600},
        ScoreCase{1, NoTrump, 0, North, false, 7, 90}, ScoreCase{2, Clubs, 0, South, false, 9, 110},
        ScoreCase{3, NoTrump, 0, North, false, 10, 430},
        ScoreCase{5, Diamonds, 0, North, true, 11, 600},
        ScoreCase{4, Clubs, 0, South, false, 10, 130},
        ScoreCase{1, Spades, 0, East, false, 9, -140},
        // Doubled and redoubled, made.
        ScoreCase{2, Spades, 1, North, false, 8, 470},
        ScoreCase{1, NoTrump, 2, North, false, 7, 560},
        ScoreCase{1, Clubs, 1, South, false, 7, 140}, ScoreCase{1, Clubs, 1, South, true, 9, 540},
        ScoreCase{2, Hearts, 2, West, true, 9, -1240},
        ScoreCase{4, Spades, 1, South, true, 11, 990},
        // Slams.
        ScoreCase{6, Spades, 0, North, false, 12, 980},
        ScoreCase{6, NoTrump, 0, South, true, 13, 1470},
        ScoreCase{7, Clubs, 0, West, true, 13, -2140},
        ScoreCase{7, NoTrump, 2, North, true, 13, 2980},
        ScoreCase{6, Hearts, 1, North, false, 12, 1210},
        // Defeated.
        ScoreCase{3, Diamonds, 1, East, false, 7, 300},
        ScoreCase{4, Spades, 1, North, false, 9, -100},
        ScoreCase{4, Spades, 0, North, false, 7, -150}, ScoreCase{4, Spades, 0, West, true, 7, 300},
        ScoreCase{3, NoTrump, 1, South, false, 5, -800},
        ScoreCase{3, NoTrump, 1, South, false, 4, -1100},
        ScoreCase{3, NoTrump, 1, South, true, 5, -1100},
        ScoreCase{3, NoTrump, 2, South, true, 7, -1000},
        ScoreCase{7, NoTrump, 2, South, true, 0, -7600},
        ScoreCase{7, NoTrump, 2, East, true, 0, 7600},
        ScoreCase{7, NoTrump, 0, North, false, 0, -650},
        ScoreCase{7, Spades, 1, North, false, 0, -3500}));

// Even 7 tricks vulnerable must give 0 when the call is a pass, double, redouble or no call.
TEST(ContractScore, PassAndOtherNonBidsScoreNothing) {
  for (const TCallCode call : {CallPass, CallDouble, CallRedouble, CallNone}) {
    EXPECT_EQ(ContractScore(call, 0, North, true, 7), 0) << int(call);
  }
}

// The laws' tables, written out independently of the scoring procedure.
int LawsScore(int level, int strain, int doubled, bool vul, int tricks) {
  // Undertricks are counted against level + 6. Example: 3NX with 5 tricks needs 9, so 4 down,
  // nv[4] = 800, giving -800.
  const int need = level + 6;
  if (tricks < need) {
    const int down = need - tricks;
    if (doubled == 0) return -(vul ? 100 : 50) * down;
    static const int nv[] = {0,    100,  300,  500,  800,  1100, 1400,
                             1700, 2000, 2300, 2600, 2900, 3200, 3500};
    static const int v[] = {0,    200,  500,  800,  1100, 1400, 1700,
                            2000, 2300, 2600, 2900, 3200, 3500, 3800};
    // The doubled tables are cumulative by number down, and a redouble (doubled == 2) doubles the
    // entry.
    return -(vul ? v[down] : nv[down]) * doubled;
  }
  // NoTrump's first trick is worth 40; strains up to Diamonds score 20 a trick and the rest 30.
  const int first = strain == NoTrump ? 40 : (strain <= Diamonds ? 20 : 30);
  const int later = strain <= Diamonds ? 20 : 30;
  const int multiplier = doubled == 0 ? 1 : (doubled == 1 ? 2 : 4);
  const int contractPoints = (first + (level - 1) * later) * multiplier;
  int score = contractPoints;
  // A game bonus is added once contract points reach 100, and otherwise the part-score 50.
  // Example: 4H is 30 + 3 * 30 = 120, so 300 more not vulnerable gives 420.
  score += contractPoints >= 100 ? (vul ? 500 : 300) : 50;
  if (level == 6) score += vul ? 750 : 500;
  if (level == 7) score += vul ? 1500 : 1000;
  const int over = tricks - need;
  if (doubled == 0) {
    score += over * later;
  } else {
    // Doubled overtricks are 100 each (200 vulnerable), and twice that when redoubled, whatever
    // the strain.
    score += over * (vul ? 200 : 100) * doubled;
    score += doubled == 1 ? 50 : 100;  // the insult
  }
  return score;
}

// Runs 7 levels by 5 strains by 3 doublings by 2 vulnerabilities by 14 trick counts, 2940
// contracts in all. LawsScore is from the declarer's side, so North and South must match it and
// East and West must negate it.
TEST(ContractScore, AgreesWithTheLawsForEveryContractAndTrickCount) {
  for (int level = 1; level <= 7; ++level)
    for (int strain = 0; strain <= 4; ++strain)
      for (int doubled = 0; doubled <= 2; ++doubled)
        for (const bool vul : {false, true})
          for (int tricks = 0; tricks <= 13; ++tricks) {
            const int expected = LawsScore(level, strain, doubled, vul, tricks);
            const TCallCode call = BidCode(level, strain);
            const auto d = static_cast<TDoubled>(doubled);
            EXPECT_EQ(ContractScore(call, d, North, vul, tricks), expected)
                << level << StrainLetters[strain] << doubled << (vul ? " vul " : " nv ") << tricks;
            EXPECT_EQ(ContractScore(call, d, South, vul, tricks), expected);
            EXPECT_EQ(ContractScore(call, d, East, vul, tricks), -expected);
            EXPECT_EQ(ContractScore(call, d, West, vul, tricks), -expected);
          }
}

}  // namespace
}  // namespace karvane
