// The suit scores a seat on lead gives each of its suits. Every position is seen from North, who is
// on lead: a defender when West declares, on declarer's side when South declares. The scored suit
// is hearts. The estimate figures of hearts (Tricks, Tricks2, Tricks3, TrickSum, Finesse,
// SecondFinesse, AllWin, PdTops) are given per case instead of being simulated, so each case names
// exactly the figures its rule reads; the holdings give everything derived from the cards. (In
// play TrickSum need not be the sum of the three: a ruff or the lead evaluation's second pass
// changes Tricks after it.) The lead-evaluation totals start as a fresh evaluation leaves them
// (trump lengths from the deal, TricksToGo from the contract) and each case sets the ones its rule
// reads. Expected scores are worked out by hand from the decision lists.
//
// The lead evaluation's predicates (entries, drops, ruffing values, trump control) are computed
// from the cards; where one decides a case, the case's comment says how the cards decide it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "play/play_engine.h"
#include "play_test_support.h"

namespace karvane {
namespace {

using testing::SetHolding;

// One suit from North: own, partner (South), LHO (East), RHO (West).
struct Holdings {
  const char* mine = "";
  const char* pards = "";
  const char* lhos = "";
  const char* rhos = "";
};

struct Position {
  TStrain trump = NoTrump;
  bool defending = false;
  Holdings hearts{};
  Holdings trumps{};  // spades when spades are trumps; unused otherwise
  Holdings clubs{};
};

struct Figures {
  int tricks = 0, tricks2 = 0, tricks3 = 0, trickSum = 0, finesse = 0, secondFinesse = 0;
  bool allWin = false, pdTops = false;
};

struct ScoreCase {
  const char* name;
  Position position;
  Figures figures;
  std::function<void(PlayEngine&)> totals;
  int expected;
  int penaltyMark = 0;
  bool boost = false;
};

std::string CaseName(const ::testing::TestParamInfo<ScoreCase>& info) { return info.param.name; }

class ScoreFixture {
 public:
  // Deals the position, makes North the seat on lead, estimates every suit as the first pass of a
  // lead evaluation does and then puts the case's figures and totals in place.
  explicit ScoreFixture(const ScoreCase& c) {
    const Position& p = c.position;
    game.Trump = p.trump;
    game.ContractLevel = 3;
    game.Declarer = p.defending ? West : South;
    Deal(Hearts, p.hearts);
    Deal(Clubs, p.clubs);
    if (p.trump == Spades) Deal(Spades, p.trumps);
    engine.SetUpPlay();
    game.SeatToPlay = North;
    game.TrickLeader = North;
    game.UpdateTurn();
    if (p.trump != NoTrump) {
      const TSuitView& t = engine.View(North, static_cast<TSuit>(p.trump));
      engine.OurTrumpLen = Max(t.MyLen(), t.PdLen());
      engine.TheirTrumpLen = Max(t.LhoLen(), t.RhoLen());
    }
    engine.TricksToGo = engine.TricksNeeded();
    for (TSuit s = 0; s < 4; ++s) engine.Estimate(s);

    TSuitView& v = engine.View(North, Hearts);
    const Figures& f = c.figures;
    v.Tricks = f.tricks;
    v.Tricks2 = f.tricks2;
    v.Tricks3 = f.tricks3;
    v.TrickSum = f.trickSum;
    v.Finesse = f.finesse;
    v.SecondFinesse = f.secondFinesse;
    v.AllWin = f.allWin;
    v.PdTops = f.pdTops;
    engine.PenaltyMark = 0;
    engine.BoostFlag = false;
    if (c.totals) c.totals(engine);
  }

  void Deal(TSuit suit, const Holdings& h) {
    SetHolding(game, North, suit, h.mine);
    SetHolding(game, South, suit, h.pards);
    SetHolding(game, East, suit, h.lhos);
    SetHolding(game, West, suit, h.rhos);
  }

  Game game;
  PlayEngine engine{game};
};

// Runs one list on a case and checks the score, the marks it leaves and that the scored view is
// the current one afterwards (the lead evaluation goes on reading it).
void CheckScore(const ScoreCase& c, int (PlayEngine::*score)(TSuit)) {
  ScoreFixture f(c);
  EXPECT_EQ((f.engine.*score)(Hearts), c.expected);
  EXPECT_EQ(f.engine.PenaltyMark, c.penaltyMark);
  EXPECT_EQ(f.engine.BoostFlag, c.boost);
  EXPECT_EQ(f.engine.CurrentView, &f.engine.View(North, Hearts));
}

// ---- GeneralScore ------------------------------------------------------------------------------

class GeneralScoreTest : public ::testing::TestWithParam<ScoreCase> {};
TEST_P(GeneralScoreTest, FirstMatchingRuleDecides) {
  CheckScore(GetParam(), &PlayEngine::GeneralScore);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, GeneralScoreTest,
    ::testing::Values(
        // All winners, LHO and RHO singletons: c = 900, a = c + 200 stands (their longest is 1);
        // no-trump length bonus 15 x 3.
        ScoreCase{"AllWinnersAgainstSingletons",
                  {.hearts = {"AKQ", "32", "4", "5"}},
                  {.tricks = 3, .trickSum = 3, .allWin = true},
                  nullptr,
                  1145},
        // The same against doubletons with an entry elsewhere: a = c = 900 (no blocking winner,
        // partner has two cards); +45, and +60 for own length beyond theirs with an entry.
        ScoreCase{"AllWinnersWithEntry",
                  {.hearts = {"AKQ", "32", "54", "76"}},
                  {.tricks = 3, .trickSum = 3, .allWin = true},
                  [](PlayEngine& e) { e.MyEntriesTotal = 1; },
                  1005},
        // Trump contract, defender: c = 240, a = 440; at seven partner's side needs one trick,
        // and this suit has one: +400.
        ScoreCase{"DefenderNeedsOneTrick",
                  {.trump = Spades,
                   .defending = true,
                   .hearts = {"AK", "32", "54", "76"},
                   .trumps = {"2", "3", "54", "76"}},
                  {.tricks = 2, .trickSum = 2, .allWin = true},
                  [](PlayEngine& e) { e.G.ContractLevel = 7; },
                  840},
        // Partner's A-Q over LHO's king with the finesse on: 10 x Tricks2 + 240, then + 15 x 2
        // + 70 for the favourable finesse in no trump.
        ScoreCase{"PartnerTopsWithFinesse",
                  {.hearts = {"76", "AQ3", "K54", "J2"}},
                  {.tricks = 2, .trickSum = 2, .finesse = 1, .pdTops = true},
                  nullptr,
                  340},
        // Own ace, no entries, their cards all below it: the last rule, OurSecond (the five)
        // below TheirSecond (the queen) gives 100.
        ScoreCase{"NoEntryLastRule",
                  {.hearts = {"A32", "54", "KQ", "J6"}},
                  {.tricks = 1, .tricks2 = -1},
                  nullptr,
                  100},
        // Finesse -2 in the short-trick block: 10; -20 for the bad finesse, +60 for length.
        ScoreCase{"SpecialFinesse",
                  {.hearts = {"K32", "54", "A6", "Q7"}},
                  {.tricks2 = 1, .trickSum = 1, .finesse = -2},
                  [](PlayEngine& e) { e.MyEntriesTotal = 1; },
                  50},
        // Finesse -1 in the same block: 50, marked unfavourable and 10 off (TrickSum 0).
        ScoreCase{"BadFinesseMarksPenalty",
                  {.hearts = {"K32", "54", "A6", "Q7"}},
                  {.finesse = -1},
                  [](PlayEngine& e) { e.MyEntriesTotal = 1; },
                  40,
                  100},
        // One winner, then they run four: no entry elsewhere, so 20 x Tricks.
        ScoreCase{"NoTrumpLosingRun",
                  {.hearts = {"A32", "54", "KQJ9", "T876"}},
                  {.tricks = 1, .tricks2 = -3, .trickSum = -2},
                  nullptr,
                  20},
        // Partner ruffs a losing suit, with more trumps than theirs: 100.
        ScoreCase{
            "PartnerRuffsOverThem",
            {.trump = Spades, .hearts = {"32", "", "AK", "Q4"}, .trumps = {"5", "AKQ", "2", "3"}},
            {.tricks = -2, .trickSum = -2},
            nullptr,
            100},
        // A defender's partner ruffs with fewer trumps than they hold: 250.
        ScoreCase{"DefenderPartnerRuffs",
                  {.trump = Spades,
                   .defending = true,
                   .hearts = {"32", "", "AK", "Q4"},
                   .trumps = {"5", "43", "AKQ", "2"}},
                  {.tricks = -2, .trickSum = -2},
                  nullptr,
                  250},
        // One winner, one loser, own hand the longer, the club ace an entry back: 325; +60 for
        // own length beyond theirs with an entry.
        ScoreCase{"WinnerThenLoserLongHand",
                  {.hearts = {"A432", "65", "KQ7", "J98"}, .clubs = {"A", "2", "3", "4"}},
                  {.tricks = 1, .tricks2 = -1},
                  [](PlayEngine& e) { e.MyEntriesTotal = 1; },
                  385},
        // The same with partner the longer hand: 125.
        ScoreCase{"WinnerThenLoserPartnerLonger",
                  {.hearts = {"A32", "6543", "KQ7", "J98"}, .clubs = {"A", "2", "3", "4"}},
                  {.tricks = 1, .tricks2 = -1},
                  [](PlayEngine& e) { e.MyEntriesTotal = 1; },
                  125},
        // Partner's ace, then their king, own hand the longer but with no entries: 125.
        ScoreCase{"WinnerThenLoserNoEntries",
                  {.hearts = {"Q432", "A5", "K76", "J98"}},
                  {.tricks = 1, .tricks2 = -1, .pdTops = true},
                  nullptr,
                  125},
        // Without the club entry the short-trick block is passed by: 40 x 0 + 50 x -1 + 200, +60.
        ScoreCase{"WinnerThenLoserNoEntry",
                  {.hearts = {"A432", "65", "KQ7", "J98"}},
                  {.tricks = 1, .tricks2 = -1},
                  [](PlayEngine& e) { e.MyEntriesTotal = 1; },
                  210},
        // LHO's singleton king drops under the ace with the queen next: Tricks + 230, +30.
        ScoreCase{"DropSingletonKing",
                  {.hearts = {"AQ2", "543", "K", "J76"}},
                  {.tricks = 2, .trickSum = 2},
                  nullptr,
                  262},
        // The same with partner void and no entries: 100 x 0 + 325, +30.
        ScoreCase{"DropSingletonKingPartnerVoid",
                  {.hearts = {"AQ32", "", "K", "J76"}},
                  {.tricks = 2, .trickSum = 2},
                  nullptr,
                  355},
        // A singleton ace blocks partner's K-Q-x-x, with an entry elsewhere: c + 100, +60.
        ScoreCase{"BlockingSingletonAce",
                  {.hearts = {"A", "KQ32", "765", "J98"}},
                  {.tricks = 4, .trickSum = 4, .allWin = true, .pdTops = true},
                  [](PlayEngine& e) { e.MyEntriesTotal = 1; },
                  1060},
        // Partner void with trumps, and shorter than the opponents' shortest holding in the last
        // suit the evaluation saw: a ruff in the short hand, 480.
        ScoreCase{"RuffInShortHand",
                  {.trump = Spades,
                   .hearts = {"432", "", "KQ5", "AJ6"},
                   .trumps = {"AK", "Q3", "54", "76"}},
                  {},
                  [](PlayEngine& e) { e.OppShortLast = 3; },
                  480},
        // Without the shortness of the last suit the ruff in the short hand does not count and
        // partner's plain ruff with as many trumps as own hand gives 250.
        ScoreCase{"PartnerRuffsNotShortHand",
                  {.trump = Spades,
                   .hearts = {"432", "", "KQ5", "AJ6"},
                   .trumps = {"AK", "Q3", "54", "76"}},
                  {},
                  nullptr,
                  250},
        // LHO ruffs below partner, who ruffs too, with own trumps as long: 20 + 350.
        ScoreCase{
            "LhoRuffsBelowPartner",
            {.trump = Spades, .hearts = {"K32", "", "", "AQJ4"}, .trumps = {"AK", "QJ", "3", "54"}},
            {},
            nullptr,
            370},
        // The same when LHO's trump is the one trick they expect in trumps: LHO's ruff is a threat,
        // which makes partner's ruff a ruff in the short hand, 480.
        ScoreCase{
            "LhoRuffThreatMakesShortRuff",
            {.trump = Spades, .hearts = {"K32", "", "", "AQJ4"}, .trumps = {"AK", "QJ", "3", "54"}},
            {},
            [](PlayEngine& e) { e.TheirTrumpTricks = 1; },
            480}),
    CaseName);

// ---- LosingSuitScore ---------------------------------------------------------------------------

class LosingSuitScoreTest : public ::testing::TestWithParam<ScoreCase> {};
TEST_P(LosingSuitScoreTest, FirstMatchingRuleDecides) {
  CheckScore(GetParam(), &PlayEngine::LosingSuitScore);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, LosingSuitScoreTest,
    ::testing::Values(
        // Partner's king under LHO's ace: 163; sure tricks elsewhere keep it whole.
        ScoreCase{"KingUnderAce",
                  {.hearts = {"Q32", "K54", "A76", "J98"}},
                  {.tricks = -1, .trickSum = -1},
                  [](PlayEngine& e) { e.SureTricks = 2; },
                  163},
        // With RHO below own jack and LHO's queen above it: 113.
        ScoreCase{"KingUnderAceJackBetween",
                  {.hearts = {"J32", "K54", "AQ7", "T98"}},
                  {.tricks = -1, .trickSum = -1},
                  [](PlayEngine& e) { e.SureTricks = 2; },
                  113},
        // The same 163 halved in no trump when nothing can be cashed (TrickSum < 0, no sure
        // tricks, declarer's side).
        ScoreCase{"HalvedWithoutCashing",
                  {.hearts = {"Q32", "K54", "A76", "J98"}},
                  {.tricks = -1, .trickSum = -1},
                  nullptr,
                  81},
        // K-Q-J-T after their ace sets up three tricks and a club entry reaches them:
        // 90 x 3 + 20 x -1.
        ScoreCase{"LongSuitWithEntry",
                  {.hearts = {"KQJT", "32", "A54", "76"}, .clubs = {"A", "2", "3", "4"}},
                  {.tricks = -1, .tricks2 = 3, .trickSum = 2},
                  nullptr,
                  250},
        // Without the entry: own queen between RHO's six and LHO's ace, 35 x 3.
        ScoreCase{"LongSuitWithoutEntry",
                  {.hearts = {"KQJT", "32", "A54", "76"}},
                  {.tricks = -1, .tricks2 = 3, .trickSum = 2},
                  nullptr,
                  105},
        // Neither hand can get in: own king over RHO's queen and LHO's jack, partner below LHO's
        // jack; TheirSecond (queen) is not below MySecond (three): 20.
        ScoreCase{"NoEntryEitherHand",
                  {.hearts = {"K32", "76", "AJ8", "Q54"}},
                  {.tricks = -1, .tricks2 = 1},
                  nullptr,
                  20},
        // The same with the defenders' trump score's flag set: +300.
        ScoreCase{"BoostFlagAdds",
                  {.hearts = {"K32", "76", "AJ8", "Q54"}},
                  {.tricks = -1, .tricks2 = 1},
                  [](PlayEngine& e) { e.BoostFlag = true; },
                  320,
                  0,
                  true},
        // Own queen between LHO's jack and RHO's A-K with a bad finesse: 100 x -1 + 100 x -1
        // + 80 = -120; in a trump contract with the longer trumps the floor is 5.
        ScoreCase{"TrumpFloor",
                  {.trump = Spades,
                   .hearts = {"Q32", "54", "J6", "AK7"},
                   .trumps = {"AKQJ", "T9", "32", "54"}},
                  {.tricks = -2, .tricks2 = 1, .trickSum = -1, .finesse = -1},
                  nullptr,
                  5},
        // Partner's K-Q-J-T-9 after their ace, partner reached by the club ace while own hand has
        // no way in: 400.
        ScoreCase{"PartnerLongSuitWithEntry",
                  {.hearts = {"32", "KQJT9", "A54", "76"}, .clubs = {"2", "A", "3", "4"}},
                  {.tricks = -1, .tricks2 = 4, .trickSum = 3},
                  nullptr,
                  400},
        // Without the club entry: 30 x -1 + 20 x 4 + 130.
        ScoreCase{"PartnerLongSuitNoEntry",
                  {.hearts = {"32", "KQJT9", "A54", "76"}},
                  {.tricks = -1, .tricks2 = 4, .trickSum = 3},
                  nullptr,
                  180}),
    CaseName);

// The same -120 in no trump is halved to -60 and falls back to the fallback score: own queen and
// RHO's ace both above the ten with the queen's mask under twice the ace's, 50, halved for the
// bad finesse.
TEST(LosingSuitScore, FallsBackBelowOne) {
  ScoreFixture f(ScoreCase{"Fallback",
                           {.hearts = {"Q32", "54", "J6", "AK7"}},
                           {.tricks = -2, .tricks2 = 1, .trickSum = -1, .finesse = -1},
                           nullptr,
                           0});
  EXPECT_EQ(f.engine.LosingSuitScore(Hearts), 25);
}

// ---- DefenderSideScore -------------------------------------------------------------------------

class DefenderSideScoreTest : public ::testing::TestWithParam<ScoreCase> {};
TEST_P(DefenderSideScoreTest, FirstMatchingRuleDecides) {
  CheckScore(GetParam(), &PlayEngine::DefenderSideScore);
}

constexpr Holdings kSpadesEach{"2", "3", "AKQ", "J54"};

INSTANTIATE_TEST_SUITE_P(
    Positions, DefenderSideScoreTest,
    ::testing::Values(
        // Both opponents void with trumps, partner not void: 10.
        ScoreCase{"BothOpponentsRuff",
                  {.trump = Spades,
                   .defending = true,
                   .hearts = {"AK", "32", "", ""},
                   .trumps = {"2", "3", "4", "5"}},
                  {.pdTops = true},
                  nullptr,
                  10},
        // Partner void with a trump, nobody else ruffs, three cards here: 400.
        ScoreCase{"PartnerRuffs",
                  {.trump = Spades,
                   .defending = true,
                   .hearts = {"K32", "", "A54", "Q76"},
                   .trumps = kSpadesEach},
                  {},
                  nullptr,
                  400},
        // Partner's single trump is the ace: 50, and +300 with the tricks to go in sight.
        ScoreCase{"PartnerRuffsWithSingleAce",
                  {.trump = Spades,
                   .defending = true,
                   .hearts = {"K32", "", "A54", "Q76"},
                   .trumps = {"2", "A", "K43", "QJ5"}},
                  {},
                  [](PlayEngine& e) { e.SureTricks = 5; },
                  350},
        // LHO ruffs, we hold the tops, they hold as many trumps: both hold trumps and LHO's
        // void is below partner: 100.
        ScoreCase{"LhoRuffsOurWinners",
                  {.trump = Spades,
                   .defending = true,
                   .hearts = {"AK2", "Q3", "", "J54"},
                   .trumps = {"2", "3", "AK", "QJ"}},
                  {.pdTops = true},
                  nullptr,
                  100},
        // The same with RHO's K-Q above partner's cards and own second card: 70.
        ScoreCase{"LhoRuffsTheirSecondHigh",
                  {.trump = Spades,
                   .defending = true,
                   .hearts = {"A32", "54", "", "KQ6"},
                   .trumps = {"2", "3", "AK", "QJ"}},
                  {},
                  nullptr,
                  70},
        // LHO holds the top and RHO can never lead to it: 10.
        ScoreCase{"LhoTopStranded",
                  {.trump = Spades,
                   .defending = true,
                   .hearts = {"Q32", "54", "AK6", ""},
                   .trumps = {"2", "3", "AK", ""},
                   .clubs = {"A", "4", "3", "2"}},
                  {},
                  nullptr,
                  10},
        // Nobody ruffs and own A-K-Q outlast them: 400.
        ScoreCase{"OwnWinners",
                  {.trump = Spades,
                   .defending = true,
                   .hearts = {"AKQ", "32", "54", "76"},
                   .trumps = kSpadesEach},
                  {.tricks = 3, .trickSum = 3, .allWin = true},
                  nullptr,
                  400},
        // Own tops with partner's singleton and partner's lower trump: 420.
        ScoreCase{"PartnerSingletonRuffsLater",
                  {.trump = Spades,
                   .defending = true,
                   .hearts = {"AKQ", "3", "54", "76"},
                   .trumps = kSpadesEach},
                  {.tricks = 3, .trickSum = 3, .allWin = true},
                  nullptr,
                  420},
        // Partner's winners, partner reachable: (400 + 300 for the sure tricks) doubled.
        ScoreCase{"PartnerWinnersReachable",
                  {.trump = Spades,
                   .defending = true,
                   .hearts = {"32", "AKQ", "54", "76"},
                   .trumps = kSpadesEach},
                  {.tricks = 3, .trickSum = 3, .allWin = true, .pdTops = true},
                  [](PlayEngine& e) {
                    e.SureTricks = 5;
                    e.ReachPd = true;
                  },
                  1400},
        // LHO ruffs, RHO holds the tops and is reached through LHO's low spade to RHO's ace, so
        // no rule fires: 100 x Finesse + 150 = 50, then min(60, half) for the bad finesse.
        ScoreCase{"BadFinesseHalved",
                  {.trump = Spades,
                   .defending = true,
                   .hearts = {"Q2", "43", "", "AK5"},
                   .trumps = {"3", "4", "2", "A"}},
                  {.tricks = -2, .trickSum = -2, .finesse = -1},
                  nullptr,
                  25},
        // LHO, shorter in trumps, ruffs with the bare ace over every trump of ours and RHO's: 400.
        ScoreCase{"LhoRuffsWithBareAce",
                  {.trump = Spades,
                   .defending = true,
                   .hearts = {"K32", "Q54", "", "AJ76"},
                   .trumps = {"2", "3", "A", "KQ4"}},
                  {},
                  nullptr,
                  400},
        // LHO ruffs but the opponents' trumps are as long: not LHO's ruff first; RHO's ace is
        // reached through the spades, so the last rule gives 100 x 0 + 150.
        ScoreCase{"LhoRuffsEqualTrumps",
                  {.trump = Spades,
                   .defending = true,
                   .hearts = {"K32", "Q54", "", "AJ76"},
                   .trumps = {"2", "3", "A5", "KQ"}},
                  {},
                  nullptr,
                  150},
        // They run hearts from LHO's A-K-Q, RHO (reached by the club ace) has one heart, and
        // their side, LHO the shorter, holds fewer trumps than ours: 275.
        ScoreCase{"TheyRunIntoOurTrumps",
                  {.trump = Spades,
                   .defending = true,
                   .hearts = {"32", "54", "AKQ", "J"},
                   .trumps = {"AKQ", "JT9", "2", "43"},
                   .clubs = {"3", "4", "2", "A"}},
                  {.tricks = -3, .trickSum = -3},
                  nullptr,
                  275}),
    CaseName);

// ---- DefenderTrumpScore ------------------------------------------------------------------------

class DefenderTrumpScoreTest : public ::testing::TestWithParam<ScoreCase> {};
TEST_P(DefenderTrumpScoreTest, FirstMatchingRuleDecides) {
  CheckScore(GetParam(), &PlayEngine::DefenderTrumpScore);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, DefenderTrumpScoreTest,
    ::testing::Values(
        // Favourable trump finesse with the length: 200.
        ScoreCase{"TrumpFinesse",
                  {.trump = Hearts, .defending = true, .hearts = {"A32", "Q4", "K65", "J7"}},
                  {.finesse = 1},
                  nullptr,
                  200},
        // The same with a club where LHO, shorter in trumps, is down to a singleton below our
        // cards: + 150 x 1 + 200.
        ScoreCase{"LhoShortInTrumpsAndClubs",
                  {.trump = Hearts,
                   .defending = true,
                   .hearts = {"A32", "Q4", "J7", "K65"},
                   .clubs = {"A2", "3", "4", "K65"}},
                  {.finesse = 1},
                  nullptr,
                  550},
        // An opponent can ruff somewhere and we hold the top trumps: 500, flag for the
        // losing-suit score.
        ScoreCase{"RuffRiskTopTrumps",
                  {.trump = Hearts, .defending = true, .hearts = {"AK2", "Q3", "54", "76"}},
                  {.pdTops = true},
                  [](PlayEngine& e) { e.OppRuffRisk = true; },
                  500,
                  0,
                  true},
        // Bad trump finesse: -100.
        ScoreCase{"BadTrumpFinesse",
                  {.trump = Hearts, .defending = true, .hearts = {"Q32", "54", "AK6", "J87"}},
                  {.finesse = -1},
                  nullptr,
                  -100},
        // Partner holds trumps, our tops and second cards are higher, nine trumps out: 100.
        ScoreCase{"OurTopTrumps",
                  {.trump = Hearts, .defending = true, .hearts = {"AK2", "QJ", "43", "65"}},
                  {.pdTops = true},
                  nullptr,
                  100},
        // Partner void in trumps, both opponents with two: 300, then 50 for own queen over their
        // second card (the five); doubled as both opponents hold trumps.
        ScoreCase{"PartnerVoidInTrumps",
                  {.trump = Hearts, .defending = true, .hearts = {"AQ2", "", "K3", "54"}},
                  {},
                  nullptr,
                  100},
        // The same with LHO's singleton king over RHO's trumps: 300 stands, doubled.
        ScoreCase{"SingletonOverRho",
                  {.trump = Hearts, .defending = true, .hearts = {"AQ2", "", "K", "543"}},
                  {},
                  nullptr,
                  600}),
    CaseName);

// ---- DefenderSuitScore -------------------------------------------------------------------------

class DefenderSuitScoreTest : public ::testing::TestWithParam<ScoreCase> {};
TEST_P(DefenderSuitScoreTest, FirstMatchingRuleDecides) {
  CheckScore(GetParam(), &PlayEngine::DefenderSuitScore);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, DefenderSuitScoreTest,
    ::testing::Values(
        // The side score is 0 (nothing to win, nobody ruffs), so the general score decides: a
        // losing suit, partner short with trumps: 50 x 0 + 120.
        ScoreCase{"SideScoreZeroGoesGeneral",
                  {.trump = Spades,
                   .defending = true,
                   .hearts = {"K32", "54", "A76", "QJ8"},
                   .trumps = {"2", "98", "AK", "QJT"}},
                  {.tricks = -1, .trickSum = -1},
                  nullptr,
                  120},
        // Trumps that only our side holds, partner with some: 1.
        ScoreCase{"OnlyWeHoldTrumps",
                  {.trump = Hearts, .defending = true, .hearts = {"AK", "Q", "", ""}},
                  {.tricks = 2, .trickSum = 2, .allWin = true, .pdTops = true},
                  nullptr,
                  1}),
    CaseName);

// Partner led hearts (declarer is North's LHO); North won the first trick and returns the suit:
// the general score (all winners against a singleton: 900 + 200 + 15 x 2) plus 10.
TEST(DefenderSuitScore, PartnersOpeningLeadSuit) {
  Game game;
  PlayEngine engine{game};
  testing::ThrowOnFailure(engine);
  game.Trump = NoTrump;
  game.ContractLevel = 3;
  game.Declarer = East;
  SetHolding(game, North, Hearts, "AKQ");
  SetHolding(game, South, Hearts, "52");
  SetHolding(game, East, Hearts, "74");
  SetHolding(game, West, Hearts, "63");
  engine.SetUpPlay();
  ASSERT_EQ(game.SeatToPlay, South);
  for (CardWord card :
       {MakeCard(2, Hearts), MakeCard(3, Hearts), MakeCard(14, Hearts), MakeCard(4, Hearts)})
    engine.PlayCard(card);
  ASSERT_EQ(game.SeatToPlay, North);
  engine.TricksToGo = engine.TricksNeeded();
  for (TSuit s = 0; s < 4; ++s) engine.Estimate(s);
  TSuitView& v = engine.View(North, Hearts);
  v.Tricks = 2;
  v.Tricks2 = v.Tricks3 = 0;
  v.TrickSum = 2;
  v.Finesse = v.SecondFinesse = 0;
  v.AllWin = true;
  EXPECT_EQ(engine.GeneralScore(Hearts), 1130);
  EXPECT_EQ(engine.DefenderSuitScore(Hearts), 1140);
}

// ---- TrumpSuitScore ----------------------------------------------------------------------------

class TrumpSuitScoreTest : public ::testing::TestWithParam<ScoreCase> {};
TEST_P(TrumpSuitScoreTest, FirstMatchingRuleDecides) {
  const ScoreCase& c = GetParam();
  ScoreFixture f(c);
  EXPECT_EQ(f.engine.TrumpSuitScore(), c.expected);
  EXPECT_EQ(f.engine.PenaltyMark, c.penaltyMark);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, TrumpSuitScoreTest,
    ::testing::Values(
        // Their trumps are the bare ace and king: 300, +100 while they still win tricks.
        ScoreCase{"BareTopTrumpsOut",
                  {.trump = Hearts, .hearts = {"Q32", "J4", "A", "K"}},
                  {.tricks = -2, .trickSum = -2},
                  nullptr,
                  400},
        // All our trumps win and the slam is in sight: 405, raised to max(555, 450); the last
        // length edge (0) sends it to the plain return.
        ScoreCase{"AllWinnersSlam",
                  {.trump = Hearts, .hearts = {"AKQ2", "J3", "54", "76"}},
                  {.tricks = 4, .trickSum = 4, .allWin = true, .pdTops = true},
                  [](PlayEngine& e) { e.SureTricks = 12; },
                  555},
        // The same after an evaluation that left a positive length edge: +100 at the end.
        ScoreCase{"AllWinnersSlamLastEdgePositive",
                  {.trump = Hearts, .hearts = {"AKQ2", "J3", "54", "76"}},
                  {.tricks = 4, .trickSum = 4, .allWin = true, .pdTops = true},
                  [](PlayEngine& e) {
                    e.SureTricks = 12;
                    e.LengthEdge = 2;
                  },
                  655},
        // Longer trumps, own second card below RHO's K-J: 20 x 2 + 260, +150 for the finesse,
        // +100 and floor 450 as our tricks cover their length.
        ScoreCase{"LongerTrumpsFinesse",
                  {.trump = Hearts, .hearts = {"AQ32", "54", "", "KJ"}},
                  {.tricks = 2, .trickSum = 2, .finesse = 1},
                  nullptr,
                  550},
        // Shorter trumps, both opponents hold some: 100, cut to 50 by the bad finesse.
        ScoreCase{"ShorterTrumpsBadFinesse",
                  {.trump = Hearts, .hearts = {"Q2", "3", "AK54", "J6"}},
                  {.tricks = -2, .trickSum = -2, .finesse = -1},
                  nullptr,
                  50},
        // They hold no trumps: 2, raised to max(152, 450).
        ScoreCase{"NoTrumpsOut",
                  {.trump = Hearts, .hearts = {"AK2", "Q3", "", ""}},
                  {.tricks = 3, .trickSum = 3, .allWin = true, .pdTops = true},
                  nullptr,
                  450},
        // The same when partner is reachable only through trumps: 500, then max(650, 450).
        ScoreCase{"NoTrumpsOutReachPartner",
                  {.trump = Hearts, .hearts = {"AK2", "Q3", "", ""}},
                  {.tricks = 3, .trickSum = 3, .allWin = true, .pdTops = true},
                  [](PlayEngine& e) { e.ReachPd = true; },
                  650},
        // Shorter trumps: 100, +100 while they win tricks. Clubs run from own A-K-Q opposite a
        // singleton before either opponent, each with two trumps or more, can ruff, so we
        // control trumps elsewhere: 50.
        ScoreCase{"ShorterTrumpsControlElsewhere",
                  {.trump = Hearts,
                   .hearts = {"Q2", "3", "AK54", "J6"},
                   .clubs = {"AKQ", "2", "43", "65"}},
                  {.tricks = -2, .trickSum = -2},
                  nullptr,
                  50},
        // Without the clubs: 200.
        ScoreCase{"ShorterTrumps",
                  {.trump = Hearts, .hearts = {"Q2", "3", "AK54", "J6"}},
                  {.tricks = -2, .trickSum = -2},
                  nullptr,
                  200}),
    CaseName);

// In no trump there is no trump suit to score.
TEST(TrumpSuitScore, NothingInNoTrump) {
  ScoreFixture f(
      ScoreCase{"NoTrump", {.hearts = {"AK2", "Q3", "54", "76"}}, {.pdTops = true}, nullptr, 0});
  EXPECT_EQ(f.engine.TrumpSuitScore(), 0);
}

// ---- DeclarerSuitScore -------------------------------------------------------------------------

class DeclarerSuitScoreTest : public ::testing::TestWithParam<ScoreCase> {};
TEST_P(DeclarerSuitScoreTest, FirstMatchingRuleDecides) {
  CheckScore(GetParam(), &PlayEngine::DeclarerSuitScore);
}

// Spades trumps, own A-K-x-x-x opposite a singleton, partner's single trump below theirs.
constexpr Position kShortTrumpRuff{
    .trump = Spades, .hearts = {"AK432", "5", "QJ6", "T97"}, .trumps = {"AKQJ", "2", "T98", "76"}};

INSTANTIATE_TEST_SUITE_P(
    Positions, DeclarerSuitScoreTest,
    ::testing::Values(
        // No rule of the side-suit cases fires (no trump, a loser, no finesse): the empty score is
        // taken up at the end, 180 x 1 + 165.
        ScoreCase{"NoTrumpLoserScoredLast",
                  {.hearts = {"KQJ", "32", "A54", "76"}},
                  {.tricks = -1, .tricks2 = 2, .trickSum = 1},
                  nullptr,
                  345},
        // The same with their shorter length (+100) while they have tricks enough to beat the
        // contract: 445 div 10.
        ScoreCase{"NoTrumpLoserTheyHaveTheirTricks",
                  {.hearts = {"KQJ", "32", "A5", "76"}},
                  {.tricks = -1, .tricks2 = 2, .trickSum = 1},
                  [](PlayEngine& e) { e.TheirSureTricks = 5; },
                  44},
        // A losing suit with no second phase: the general score (losing-suit 163) + 7 x -1.
        ScoreCase{"NoTrumpLoserGeneral",
                  {.hearts = {"Q32", "K54", "A76", "J98"}},
                  {.tricks = -1, .tricks2 = -1, .trickSum = -2},
                  [](PlayEngine& e) { e.SureTricks = 2; },
                  156},
        // Partner's short trumps can be over-ruffed and the finesse is wrong: 540 at once,
        // past the Tricks2 and bad-finesse cuts that would follow.
        ScoreCase{"ShortTrumpOverruffedDirect",
                  kShortTrumpRuff,
                  {.tricks = 2, .tricks2 = -1, .trickSum = 1, .finesse = -1},
                  [](PlayEngine& e) {
                    e.MyEntriesTotal = 1;
                    e.FinesseShort = true;
                  },
                  540},
        // The same without a finesse: 600, then 25 x -1.
        ScoreCase{"ShortTrumpOverruffed",
                  kShortTrumpRuff,
                  {.tricks = 2, .tricks2 = -1, .trickSum = 1},
                  nullptr,
                  575},
        // Three winners opposite partner's singleton, their shortest three: 450 in no trump.
        ScoreCase{"WinnersOutlastPartner",
                  {.hearts = {"AKQ2", "3", "J54", "T76"}},
                  {.tricks = 3, .trickSum = 3},
                  [](PlayEngine& e) { e.OppShortLast = 3; },
                  450},
        // Partner void and no way across: 500.
        ScoreCase{"WinnersPartnerVoid",
                  {.hearts = {"AKQ2", "", "J54", "T76"}},
                  {.tricks = 3, .trickSum = 3},
                  [](PlayEngine& e) { e.OppShortLast = 3; },
                  500},
        // Partner void holding tricks elsewhere early in the play: 100 x (4 - 3) + 400.
        ScoreCase{"PartnerVoidTricksEarly",
                  {.hearts = {"AKQ2", "3", "J54", "T76"}},
                  {.tricks = 3, .trickSum = 3},
                  [](PlayEngine& e) {
                    e.OppShortLast = 3;
                    e.PdVoidTricks = 2;
                  },
                  500},
        // Plain winners: 200 x 0 + 275, then 25 x -1.
        ScoreCase{"PlainWinners",
                  {.hearts = {"AK2", "43", "Q65", "J87"}},
                  {.tricks = 2, .tricks2 = -1, .trickSum = 1},
                  nullptr,
                  250},
        // The same with more sure tricks about than remain: +200.
        ScoreCase{"PlainWinnersAllTricksCounted",
                  {.hearts = {"AK2", "43", "Q65", "J87"}},
                  {.tricks = 2, .tricks2 = -1, .trickSum = 1},
                  [](PlayEngine& e) {
                    e.SureTricks = 8;
                    e.TheirSureTricks = 6;
                  },
                  450},
        // A bad finesse: 75, and with an entry and fewer tricks in all than first: min(100, 37).
        ScoreCase{"PlainWinnersBadFinesse",
                  {.hearts = {"AK2", "43", "Q65", "J87"}},
                  {.tricks = 2, .tricks2 = -1, .trickSum = 1, .finesse = -1},
                  [](PlayEngine& e) { e.MyEntriesTotal = 1; },
                  37},
        // A good finesse with partner holding the top: 380.
        ScoreCase{"FinessePartnerTop",
                  {.hearts = {"Q32", "AJ4", "K76", "T8"}},
                  {.tricks = -1, .tricks2 = 2, .trickSum = 1, .finesse = 1, .pdTops = true},
                  nullptr,
                  380},
        // A good finesse with their cards over partner's, no trump control: 200, +100 for the
        // finesse in the short hand.
        ScoreCase{"FinesseTheirTop",
                  {.hearts = {"A32", "Q54", "K76", "J8"}},
                  {.tricks = -1, .tricks2 = 2, .trickSum = 1, .finesse = 1},
                  [](PlayEngine& e) { e.FinesseShort = true; },
                  300},
        // Slam in sight, nothing to cash here: 3.
        ScoreCase{"SlamInSightLoser",
                  {.hearts = {"Q32", "54", "AK", "J6"}},
                  {.tricks = -1, .trickSum = -1},
                  [](PlayEngine& e) { e.SureTricks = 12; },
                  3},
        // Slam in sight with a singleton winner: Tricks + 350 stands.
        ScoreCase{"SlamInSightSingletonWinner",
                  {.hearts = {"A", "54", "KQ", "J6"}},
                  {},
                  [](PlayEngine& e) { e.SureTricks = 12; },
                  350},
        // The trump suit is scored by the trump list (550, as in the trump tests) and then
        // gets the short-hand finesse bonus: +100.
        ScoreCase{"TrumpSuitThroughTrumpScore",
                  {.trump = Hearts, .hearts = {"AQ32", "54", "", "KJ"}},
                  {.tricks = 2, .trickSum = 2, .finesse = 1},
                  [](PlayEngine& e) { e.FinesseShort = true; },
                  650},
        // LHO ruffs, but keeps no trump over ours: fewer trumps than ours, 1.
        ScoreCase{
            "LhoRuffsHarmlessly",
            {.trump = Spades, .hearts = {"A2", "3", "", "KQ4"}, .trumps = {"AKQ", "J", "5", "6"}},
            {.tricks = -1, .trickSum = -1},
            nullptr,
            1},
        // LHO's single trump is what they expect to win in trumps: a ruff threat, no entries,
        // 450.
        ScoreCase{
            "LhoRuffThreat",
            {.trump = Spades, .hearts = {"A2", "3", "", "KQ4"}, .trumps = {"AKQ", "J", "5", "6"}},
            {.tricks = -1, .trickSum = -1},
            [](PlayEngine& e) { e.TheirTrumpTricks = 1; },
            450},
        // Partner's doubleton is shorter than their shortest in the last suit and partner's
        // trumps are the shorter: a ruff in the short hand, 500.
        ScoreCase{"WinnersRuffInShortHand",
                  {.trump = Spades,
                   .hearts = {"AK32", "54", "QJ", "T9876"},
                   .trumps = {"AKQ", "J2", "43", "65"}},
                  {.tricks = 2, .trickSum = 2},
                  [](PlayEngine& e) { e.OppShortLast = 3; },
                  500},
        // Without that shortness: 200 x 0 + 275 (nobody holds a single heart, so no halving).
        ScoreCase{"WinnersNoRuffInShortHand",
                  {.trump = Spades,
                   .hearts = {"AK32", "54", "QJ", "T9876"},
                   .trumps = {"AKQ", "J2", "43", "65"}},
                  {.tricks = 2, .trickSum = 2},
                  nullptr,
                  275},
        // LHO holds a single heart and we hold the longer trumps with no trump control elsewhere:
        // 275 halved.
        ScoreCase{"WinnersOpponentSingletonHalved",
                  {.trump = Spades,
                   .hearts = {"AK2", "543", "Q", "JT9876"},
                   .trumps = {"AKQ", "J2", "43", "65"}},
                  {.tricks = 2, .trickSum = 2},
                  nullptr,
                  137},
        // The same with own A-K-Q of clubs opposite partner's void: clubs can be cashed before a
        // ruff, so trumps are controlled elsewhere and 275 stands.
        ScoreCase{"WinnersOpponentSingletonControlElsewhere",
                  {.trump = Spades,
                   .hearts = {"AK2", "543", "Q", "JT9876"},
                   .trumps = {"AKQ", "J2", "43", "65"},
                   .clubs = {"AKQ", "", "43", "65"}},
                  {.tricks = 2, .trickSum = 2},
                  nullptr,
                  275},
        // Partner's singleton with two trumps, own trumps on top: TrumpAdjust(200) = 200 + 150
        // (partner's trumps the shorter) + 10.
        ScoreCase{"PartnerRuffValue",
                  {.trump = Spades,
                   .hearts = {"5432", "6", "AKQ", "JT987"},
                   .trumps = {"AKQ", "32", "54", "76"}},
                  {.tricks = -1, .trickSum = -1},
                  [](PlayEngine& e) { e.MyTrumpTop = true; },
                  360},
        // Without a top trump in either hand, partner's ruff (their trumps as long as partner's)
        // does not count: the general score of a losing suit (partner below the ten: 100),
        // + 7 x 0.
        ScoreCase{"PartnerRuffWithoutTopTrumps",
                  {.trump = Spades,
                   .hearts = {"5432", "6", "AKQ", "JT987"},
                   .trumps = {"AKQ", "32", "54", "76"}},
                  {.tricks = -1, .trickSum = -1},
                  nullptr,
                  100},
        // Slam in sight, no trumps out, partner void in hearts with the shorter trumps: 300.
        ScoreCase{
            "SlamInSightPartnerRuffs",
            {.trump = Spades, .hearts = {"432", "", "K65", "QJ7"}, .trumps = {"AKQ", "2", "", ""}},
            {.tricks = -1, .trickSum = -1},
            [](PlayEngine& e) { e.SureTricks = 12; },
            300},
        // The same with partner's trumps the longer and partner's trumps at least their length
        // here, which is below ours: 250.
        ScoreCase{
            "SlamInSightLongerTrumpsOpposite",
            {.trump = Spades, .hearts = {"5432", "", "K6", "Q7"}, .trumps = {"AK", "QJ2", "", ""}},
            {.tricks = -1, .trickSum = -1},
            [](PlayEngine& e) { e.SureTricks = 12; },
            250}),
    CaseName);

// The finesse is set aside only while trump control is tested.
TEST(DeclarerSuitScore, KeepsTheSuitsFinesse) {
  ScoreFixture f(ScoreCase{
      "FinesseTheirTop",
      {.trump = Spades, .hearts = {"A32", "Q54", "K76", "J8"}, .trumps = {"AK", "QJ", "32", "54"}},
      {.tricks = -1, .tricks2 = 2, .trickSum = 1, .finesse = 1},
      nullptr,
      0});
  f.engine.DeclarerSuitScore(Hearts);
  EXPECT_EQ(f.engine.View(North, Hearts).Finesse, 1);
}

}  // namespace
}  // namespace karvane
