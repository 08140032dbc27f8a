#include <gtest/gtest.h>

#include <array>
#include <string>

#include "play/play_engine.h"
#include "play_test_support.h"

namespace karvane {
namespace {

using testing::Ranks;
using testing::SetHolding;

using Layout = testing::SuitLayout;

class SuitFixture {
 public:
  explicit SuitFixture(const Layout& layout, TSuit suit = Hearts) {
    testing::DealLayout(game, engine, layout, suit);
  }
  Game game;
  PlayEngine engine{game};
};

struct EstimateCase {
  const char* name;
  Layout layout;
  int tricks, tricks2, tricks3;
  int myEntries, pdEntries, lhoEntries, rhoEntries;
  int finesse, secondFinesse;
  bool allWin;
  int tricksOverPd;
};

class EstimateTest : public ::testing::TestWithParam<EstimateCase> {};

TEST_P(EstimateTest, FillsTheAnalysisFields) {
  const EstimateCase& c = GetParam();
  SuitFixture f(c.layout);
  f.engine.Estimate(Hearts);
  const TSuitView& v = *f.engine.CurrentView;
  ASSERT_EQ(&v, &f.engine.View(North, Hearts));
  EXPECT_EQ(v.Tricks, c.tricks);
  EXPECT_EQ(v.Tricks2, c.tricks2);
  EXPECT_EQ(v.Tricks3, c.tricks3);
  EXPECT_EQ(v.TrickSum, c.tricks + c.tricks2 + c.tricks3);
  EXPECT_EQ(v.MyEntries, c.myEntries);
  EXPECT_EQ(v.PdEntries, c.pdEntries);
  EXPECT_EQ(v.LhoEntries, c.lhoEntries);
  EXPECT_EQ(v.RhoEntries, c.rhoEntries);
  EXPECT_EQ(v.Finesse, c.finesse);
  EXPECT_EQ(v.SecondFinesse, c.secondFinesse);
  EXPECT_EQ(v.AllWin, c.allWin);
  EXPECT_EQ(v.TricksOverPd, c.tricksOverPd);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, EstimateTest,
    ::testing::Values(
        // Opponents void in the suit and without trumps: every card of the long hand wins.
        EstimateCase{
            "DrawnNoOpposition", {"AKQ", "32", "", "", Spades}, 3, 0, 0, 1, 0, 0, 0, 0, 0, true, 1},
        // AK opposite small against Q x x: two cashing tricks, then the queen stands.
        EstimateCase{"AceKingAgainstQueenThird",
                     {"AK", "54", "Q76", "98"},
                     2,
                     0,
                     0,
                     2,
                     0,
                     0,
                     0,
                     0,
                     0,
                     true,
                     0},
        // The same with RHO's third card: RHO can still reach LHO's queen in the suit.
        EstimateCase{"OpponentsCashTheRest",
                     {"AK", "54", "Q76", "982"},
                     2,
                     -1,
                     0,
                     2,
                     0,
                     0,
                     0,
                     0,
                     0,
                     true,
                     0},
        // LHO void holding a trump stops our cashing at once (honour rule 14 on the way).
        EstimateCase{"LhoRuffsAtOnce",
                     {"AK2", "43", "", "QJ9", Spades, {"", "", "5", ""}},
                     0,
                     0,
                     0,
                     0,
                     0,
                     0,
                     0,
                     -1,
                     0,
                     false,
                     -2},
        // They hold every top card: a plain loss of their longest length.
        EstimateCase{
            "WeHoldNothing", {"2", "", "AKQ", "J3"}, -3, 0, 0, 0, 0, 3, 0, 0, 0, false, -3}),
    [](const auto& info) { return std::string(info.param.name); });

// Each phase of the estimate: ruffed, drawn, lost outright, a lost finesse, establishing with and
// without a finesse, cashing by the opponents first.
INSTANTIATE_TEST_SUITE_P(
    Phases, EstimateTest,
    ::testing::Values(
        // We hold at most one low card: RHO's ace is the first entry, LHO's second-round
        // winners give the rest.
        EstimateCase{"TheyRunTheSuitFromBothSides",
                     {"", "2", "KQ4", "A3"},
                     -3,
                     0,
                     0,
                     0,
                     0,
                     2,
                     1,
                     0,
                     0,
                     false,
                     -4},
        // RHO is void with a trump and LHO's second card beats all of ours: two ruffing tricks.
        EstimateCase{"RhoRuffsTwice",
                     {"2", "3", "54", "", Spades, {"", "", "", "2"}},
                     -2,
                     0,
                     0,
                     0,
                     0,
                     0,
                     2,
                     0,
                     0,
                     false,
                     -3},
        // LHO ruffs once, since our king is above their second card; the layout itself is
        // honour rule 7.
        EstimateCase{"LhoRuffsOnce",
                     {"K2", "3", "", "A4", Spades, {"", "", "5", ""}},
                     -1,
                     0,
                     0,
                     0,
                     0,
                     1,
                     0,
                     -2,
                     0,
                     false,
                     -2},
        // Their trumps are gone: every card of our longer holding wins, with an entry each way.
        EstimateCase{"DrawnTrumpsGone",
                     {"AKQ2", "3", "4", "5", Spades, {"", "", "6", "7"}},
                     4,
                     0,
                     0,
                     1,
                     1,
                     0,
                     0,
                     0,
                     0,
                     true,
                     3},
        // They still hold trumps: only as many tricks as the trump holders can follow.
        EstimateCase{"DrawnTrumpsOut",
                     {"AKQ2", "3", "4", "5", Spades, {"", "", "6", "7"}, 1},
                     1,
                     0,
                     0,
                     0,
                     0,
                     0,
                     0,
                     0,
                     0,
                     false,
                     0},
        // Partner's queen under LHO's king (rule 9): the first round is lost, partner's queen
        // cashes, then LHO's seven.
        EstimateCase{"FinesseLosesToLho",
                     {"32", "Q54", "K76", "98"},
                     -1,
                     1,
                     -1,
                     0,
                     0,
                     0,
                     1,
                     1,
                     0,
                     false,
                     -4},
        // A Q T over LHO's king (rule 3): the queen wins the first round and the ace the
        // second; then LHO's king wins and RHO is left with the nine.
        EstimateCase{
            "FinesseTheQueen", {"432", "AQT", "K65", "987"}, 2, -1, 0, 0, 2, 0, 0, 1, 0, false, -1},
        // RHO's cards are below partner's ten, so the shorter hand plays the ten first, then
        // cashes; the last round is won in own hand.
        EstimateCase{"FinesseTheTenThenCash",
                     {"5432", "AQT", "K6", "98"},
                     4,
                     0,
                     0,
                     1,
                     4,
                     0,
                     0,
                     1,
                     0,
                     true,
                     1},
        // Their ace first (LHO, the higher holding, takes the count of -1 as the rule reads),
        // then our king, which is also an entry to own hand.
        EstimateCase{"TheyCashTheAceFirst",
                     {"K2", "43", "A5", "76"},
                     -1,
                     1,
                     0,
                     1,
                     0,
                     -1,
                     0,
                     -1,
                     0,
                     false,
                     -3}),
    [](const auto& info) { return std::string(info.param.name); });

struct HonourCase {
  const char* name;
  Layout layout;
  int finesse;
};

class HonourTestRules : public ::testing::TestWithParam<HonourCase> {};

TEST_P(HonourTestRules, FirstApplyingRuleGivesTheResult) {
  const HonourCase& c = GetParam();
  SuitFixture f(c.layout);
  f.engine.Estimate(Hearts);
  EXPECT_EQ(f.engine.CurrentView->Finesse, c.finesse);
}

// Named by the rule of the honour test that decides each layout.
INSTANTIATE_TEST_SUITE_P(
    Layouts, HonourTestRules,
    ::testing::Values(HonourCase{"R1Singleton", {"AQ2", "43", "K", ""}, 0},
                      HonourCase{"R2AllOurs", {"AKQ", "J2", "543", "76"}, 0},
                      HonourCase{"R3", {"432", "AQT", "K65", "987"}, 1},
                      HonourCase{"R4", {"32", "AQ4", "987", "K65"}, -1},
                      HonourCase{"R5", {"AQ4", "32", "K65", "987"}, -1},
                      HonourCase{"R6", {"Q32", "J54", "A65", "K87"}, -1},
                      HonourCase{"R7", {"K2", "983", "Q76", "A54"}, -2},
                      HonourCase{"R8", {"AQ4", "32", "987", "K65"}, -1},
                      HonourCase{"R9", {"32", "Q54", "K76", "98"}, 1},
                      HonourCase{"R11Wins", {"QJ4", "A32", "K65", "987"}, 1},
                      HonourCase{"R11Loses", {"QT4", "32", "K65", "987"}, -1},
                      // Partner's king under RHO's ace, LHO below it.
                      HonourCase{"R12Loses", {"432", "K65", "QJT", "A87"}, -1},
                      // Reached through the second branch of its either/or.
                      HonourCase{"R12Wins", {"JT9", "K87", "Q32", "A65"}, 1},
                      HonourCase{"R13", {"32", "AKT", "Q65", "98"}, 1},
                      HonourCase{"R14", {"AKT", "32", "98", "Q65"}, -1},
                      HonourCase{"R15TopsBehindLho", {"76", "AJ5", "KQ2", "843"}, 1},
                      HonourCase{"R15", {"J9", "A54", "K32", "Q8"}, 1},
                      HonourCase{"R16", {"Q54", "32", "AK6", "987"}, -1},
                      HonourCase{"R17", {"98", "KQ4", "765", "A32"}, 1},
                      HonourCase{
                          "R17LhoRuffs", {"654", "AK", "", "Q32", Spades, {"", "", "5", ""}}, 1},
                      // Without the ruff the same cards fall to rule 21.
                      HonourCase{"R17NeedsTheRuff", {"654", "AK", "", "Q32"}, 0},
                      // Rule 12's first conditions hold here but its either/or fails.
                      HonourCase{"R18", {"Q2", "K", "6", "A87"}, -1},
                      HonourCase{"R19LhoHoldsTheirThird", {"QT2", "98", "KJ5", "A43"}, -1},
                      HonourCase{"R19RhoHoldsTheirThird", {"QT2", "98", "K54", "AJ3"}, 0},
                      HonourCase{"R20", {"AK54", "J3", "Q76", "982"}, 1},
                      HonourCase{"R21", {"AK54", "T3", "Q76", "982"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CashCountTest, CashesFromTheTopUntilTheyHoldTheTopCard) {
  SuitFixture f({"AK", "54", "Q76", "98"});
  PlayEngine& e = f.engine;
  e.RefreshView(North, Hearts);
  e.WMine = Ranks("AK"), e.WMyLen = 2, e.WPards = Ranks("54"), e.WPdLen = 2;
  e.WLhos = Ranks("Q76"), e.WLhoLen = 3, e.WRhos = Ranks("98"), e.WRhoLen = 2;
  EXPECT_EQ(e.CashOurs(Hearts), 2);
  EXPECT_EQ(e.WLhos, Ranks("Q"));
  EXPECT_EQ(e.WLhoLen, 1);
  EXPECT_EQ(e.CashOurs(Hearts), 0);
  EXPECT_EQ(e.CashTheirs(Hearts), 1);
}

TEST(CashCountTest, StopsWhenLhoCanRuff) {
  SuitFixture f({"AK2", "43", "", "QJ9", Spades, {"", "", "5", ""}});
  PlayEngine& e = f.engine;
  e.RefreshView(North, Hearts);
  e.WMine = Ranks("AK2"), e.WMyLen = 3, e.WPards = Ranks("43"), e.WPdLen = 2;
  e.WLhos = 0, e.WLhoLen = 0, e.WRhos = Ranks("QJ9"), e.WRhoLen = 3;
  EXPECT_EQ(e.CashOurs(Hearts), 0);
}

TEST(EstimateCacheTest, RecomputedOnlyWhenHoldingsOrTrumpsChange) {
  SuitFixture f({"AK", "54", "Q76", "98"});
  PlayEngine& e = f.engine;
  e.Estimate(Hearts);
  TSuitView& v = e.View(North, Hearts);
  v.Tricks = 99;
  e.Estimate(Hearts);
  EXPECT_EQ(v.Tricks, 99);
  auto& rho = f.game.Hands[West].Suits[Hearts];
  rho.Holding |= Ranks("2");
  ++rho.Length;
  e.Estimate(Hearts);
  EXPECT_EQ(v.Tricks, 2);
}

TEST(SimulationHelpersTest, PlayLowestAndHighest) {
  RankMask m = Ranks("AT3");
  int len = 3;
  PlayEngine::PlayLowest(m, len);
  EXPECT_EQ(m, Ranks("AT"));
  PlayEngine::PlayHighest(m, len);
  EXPECT_EQ(m, Ranks("T"));
  EXPECT_EQ(len, 1);
  m = 0, len = 0;
  PlayEngine::PlayHighest(m, len);
  PlayEngine::PlayLowest(m, len);
  EXPECT_EQ(m, 0);
  EXPECT_EQ(len, 0);
}

}  // namespace
}  // namespace karvane
