// Suit estimates: the remaining branches of the honour-position rules, the second-round test and
// second hand against the lead, worked out by hand.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "play/play_engine.h"
#include "play_test_support.h"

namespace karvane {
namespace {

using testing::SetHolding;

using testing::DealLayout;
using testing::SuitLayout;

struct LayoutEngine {
  explicit LayoutEngine(const SuitLayout& layout) { DealLayout(game, engine, layout); }
  const TSuitView& Estimated() {
    engine.Estimate(Hearts);
    return *engine.CurrentView;
  }
  Game game;
  PlayEngine engine{game};
};

struct RuleCase {
  const char* name;
  SuitLayout layout;
  int expected;
};

class HonourRuleBranches : public ::testing::TestWithParam<RuleCase> {};

TEST_P(HonourRuleBranches, GiveTheFinesse) {
  LayoutEngine f(GetParam().layout);
  EXPECT_EQ(f.Estimated().Finesse, GetParam().expected);
}

// The outcomes within the rules that have several. Rule 10 has no layout of its own: rule 7
// already holds for every layout that meets rule 10.
INSTANTIATE_TEST_SUITE_P(
    Layouts, HonourRuleBranches,
    ::testing::Values(RuleCase{"R11PartnerHoldsOurSecond", {"T", "74", "A2", "9"}, 1},
                      RuleCase{"R11TheirSecondBelowPartner", {"KJ", "4", "A2", "6"}, 0},
                      RuleCase{"R11RhoSingleton", {"97", "3", "J8", "2"}, 0},
                      RuleCase{"R11NothingBelowTheirSecond", {"J", "87", "Q9", "32"}, -1},
                      RuleCase{"R12OwnSingletonOnTop", {"Q", "94", "7", "T5"}, 0},
                      RuleCase{"R12TheirSecondOverAll", {"T", "Q97", "6", "AK4"}, 0},
                      RuleCase{"R12Loses", {"J", "Q2", "8", "A3"}, -1},
                      RuleCase{"R12OurSecondHigher", {"A5", "T6", "4", "K9"}, 0},
                      RuleCase{"R21Loses", {"A873", "JT", "64", "K"}, -1},
                      RuleCase{"R21PartnerOverRho", {"J", "653", "A", "T2"}, 1},
                      RuleCase{"R21RhoSecondTooHigh", {"9", "532", "J", "64"}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

class SecondRoundRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(SecondRoundRules, GiveTheSecondFinesse) {
  LayoutEngine f(GetParam().layout);
  EXPECT_EQ(f.Estimated().SecondFinesse, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, SecondRoundRules,
    ::testing::Values(
        // LHO's queen doubleton over own J T, partner's ace above it: the second round wins.
        RuleCase{"LhoUnderPartner", {"JT", "A2", "Q7", "8"}, 1},
        // The same, except that partner's second card touches own top card.
        RuleCase{"PartnersSecondTouchesMyTop", {"JT", "AQ", "K7", "8"}, 0},
        RuleCase{"RhoOverPartner", {"Q", "93", "J", "T2"}, -1},
        RuleCase{"RhoOverOwnSecond", {"3", "A5", "J6", "9"}, 0},
        RuleCase{"NothingAgainst", {"87", "KJ", "Q", "42"}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The same suit estimated at the lead and at the second card of a trick (West leading its only
// club): from the second seat the opponents are taken to play high on our winners.
struct MidTrickCase {
  const char* name;
  SuitLayout layout;
  std::array<int, 5> atLead;  // Tricks, Tricks2, Tricks3, MyEntries, PdEntries
  std::array<int, 5> secondHand;
};

class EstimateMidTrick : public ::testing::TestWithParam<MidTrickCase> {};

std::array<int, 5> Figures(const TSuitView& v) {
  return {v.Tricks, v.Tricks2, v.Tricks3, v.MyEntries, v.PdEntries};
}

TEST_P(EstimateMidTrick, SecondHandAgainstTheLead) {
  const MidTrickCase& c = GetParam();
  LayoutEngine f(c.layout);
  EXPECT_EQ(Figures(f.Estimated()), c.atLead);

  Game& g = f.game;
  g.Declarer = South;
  SetHolding(g, West, Clubs, "2");
  f.engine.SetUpPlay();
  ASSERT_EQ(g.SeatToPlay, West);
  f.engine.PlayCard(MakeCard(2, Clubs));
  ASSERT_EQ(g.SeatToPlay, North);
  EXPECT_EQ(Figures(f.Estimated()), c.secondHand);
}

INSTANTIATE_TEST_SUITE_P(Layouts, EstimateMidTrick,
                         ::testing::Values(
                             // RHO plays high under own ace and king; own hand's last card then
                             // counts as lost to LHO's queen before the suit comes back to us.
                             MidTrickCase{"OwnWinnersLoseTheLastRound",
                                          {"AK2", "3", "Q54", "76"},
                                          {2, 0, 0, 2, 0},
                                          {2, -1, 1, 2, 0}},
                             // LHO plays the queen and then the three under partner's ace-king, so
                             // own two remaining cards run.
                             MidTrickCase{"PartnersWinnersDrawLhosQueen",
                                          {"7654", "AK", "Q32", "98"},
                                          {2, 0, 0, 0, 2},
                                          {4, 0, 0, 2, 4}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The estimate cache is keyed on the cards still in play, which are the same set at the start of
// every board: a new board's play must not find the last board's figures.
TEST(EstimateCacheAcrossBoards, NewBoardDropsTheLastBoardsEstimates) {
  LayoutEngine f({"AK", "54", "Q76", "98"});
  ASSERT_EQ(f.Estimated().Tricks, 2);
  DealLayout(f.game, f.engine, {"Q76", "98", "AK", "54"});
  const TSuitView& v = f.Estimated();

  LayoutEngine fresh({"Q76", "98", "AK", "54"});
  const TSuitView& w = fresh.Estimated();
  EXPECT_LT(v.Tricks, 0);
  EXPECT_EQ(v.Tricks, w.Tricks);
  EXPECT_EQ(v.Tricks2, w.Tricks2);
  EXPECT_EQ(v.Tricks3, w.Tricks3);
  EXPECT_EQ(v.LhoEntries, w.LhoEntries);
  EXPECT_EQ(v.Finesse, w.Finesse);
}

}  // namespace
}  // namespace karvane
