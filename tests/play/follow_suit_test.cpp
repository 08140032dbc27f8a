// Following suit: North's card when hearts are led and North holds some. Every position is built
// by playing the trick's cards through PlayCard, so the winning card, the suit led and the trick
// position are the real ones. Thresholds and candidates are worked out by hand from the rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "play/play_engine.h"
#include "play_test_support.h"

namespace karvane {
namespace {

using testing::Ranks;
using testing::SetHolding;
using testing::ThrowOnFailure;

constexpr std::int32_t Low = 4;  // the threshold "lowest card"

RankMask R(std::string_view ranks) { return Ranks(ranks); }

CardWord C(std::string_view text) {
  static constexpr std::string_view suits = "CDHS";
  return static_cast<CardWord>(Ranks(text.substr(0, 1)) | static_cast<int>(suits.find(text[1])));
}

// Holdings of one seat as "spades.hearts.diamonds.clubs"; an empty field is a void.
void SetHand(Game& game, TSeat seat, std::string_view text) {
  static constexpr std::array<TSuit, 4> order{Spades, Hearts, Diamonds, Clubs};
  for (TSuit suit : order) {
    const auto dot = text.find('.');
    SetHolding(game, seat, suit, text.substr(0, dot));
    text = dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);
  }
}

struct Position {
  TSeat declarer;
  TStrain trump;
  std::array<const char*, 4> hands;  // North, East, South, West
  TSeat leader;                      // leads the first card of `cards`
  const char* cards;                 // played in turn, e.g. "2H QH 3H JH 4H"
};

class FollowSuitTest : public ::testing::Test {
 protected:
  void SetUp() override { ThrowOnFailure(engine); }

  // Deals, starts play, puts `leader` on lead and plays the cards; North is then to play.
  void Reach(const Position& p) {
    game.Declarer = p.declarer;
    game.Trump = p.trump;
    game.ContractLevel = 3;
    for (TSeat seat = 0; seat < 4; ++seat) SetHand(game, seat, p.hands[seat]);
    engine.SetUpPlay();
    game.SeatToPlay = p.leader;
    game.UpdateTurn();
    std::string_view rest = p.cards;
    while (!rest.empty()) {
      engine.PlayCard(C(rest.substr(0, 2)));
      rest = rest.size() > 3 ? rest.substr(3) : std::string_view{};
    }
    ASSERT_EQ(game.SeatToPlay, North);
    ASSERT_EQ(game.SuitLed, Hearts);
  }

  std::array<CardWord, 3> Choose() {
    engine.ChooseCard();
    return {engine.Candidates[0], engine.Candidates[1], engine.Candidates[2]};
  }

  TSuitView& NorthHearts() { return engine.View(North, Hearts); }

  Game game;
  PlayEngine engine{game};
};

using Cands = std::array<CardWord, 3>;

// ---- A table of positions, each firing a different rule -----------------------------------------

struct RuleCase {
  const char* name;
  Position position;
  std::int32_t target;  // Low and 0 where no threshold rule runs (as a fresh engine has them)
  std::int32_t alt;
  Cands candidates;
  int lastTricks = 0;       // Tricks of North's heart view as the last estimate left it
  bool lastAllWin = false;  // AllWin of that view, likewise
  std::optional<bool> highPlay = std::nullopt;
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class FollowSuitRules : public FollowSuitTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(FollowSuitRules, ThresholdsAndCandidates) {
  const RuleCase& c = GetParam();
  Reach(c.position);
  NorthHearts().Tricks = c.lastTricks;
  NorthHearts().AllWin = c.lastAllWin;
  const Cands got = Choose();
  EXPECT_EQ(engine.Target, c.target);
  EXPECT_EQ(engine.Alt, c.alt);
  EXPECT_EQ(got, c.candidates);
  if (c.highPlay) {
    EXPECT_EQ(engine.HighPlay, *c.highPlay);
  }
}

std::vector<RuleCase> RuleCases() {
  return {
      {"SingletonIsPlayedAtOnce",
       {West, NoTrump, {".7..AK", ".QJ..", ".K2..", ".A85.."}, West, "5H"},
       Low,
       0,
       {C("7H"), 0, 0}},
      // Second hand.
      // RHO leads low from A-Q; partner cannot beat LHO's cards and RHO has no way to partner.
      {"KingBehindTheAceGoesLowWithTheKingAsTheAlternative",
       {West, NoTrump, {".K5..", ".84..", ".762..", ".AQ3.."}, West, "3H"},
       Low,
       R("84") | C("3H"),
       {C("5H"), C("KH"), 0}},
      // Second hand wants the king and offers the ten. The queen and jack went in the first
      // trick, so the two cards are equal: a defender keeps the ten, declarer's side the king.
      {"EqualCandidatesMergeToTheLowerForADefender",
       {East, NoTrump, {".KT3..", ".J87..", ".A92..", ".Q654.."}, South, "2H QH 3H JH 4H"},
       R("J"),
       Low,
       {C("TH"), 0, 0}},
      {"EqualCandidatesMergeToTheHigherForDeclarersSide",
       {South, NoTrump, {".KT3..", ".J87..", ".A92..", ".Q654.."}, South, "2H QH 3H JH 4H"},
       R("J"),
       Low,
       {C("KH"), 0, 0}},
      // With the queen and jack still out the two cards stay apart. Partner's A-9 is above
      // LHO's second card: the target is one rank above own ten, the low card the alternative.
      {"CandidatesWithACardBetweenStayApart",
       {East, NoTrump, {".KT..", ".J87..", ".A9..", ".Q654.."}, West, "4H"},
       R("J"),
       Low,
       {C("KH"), C("TH"), 0}},
      {"PartnersSingletonQueenWinsKingOfferedWithoutAnEntry",
       {West, NoTrump, {".K74..", ".J5..", ".Q..", ".T83.."}, West, "3H"},
       Low,
       R("J5") | C("3H"),
       {C("7H"), C("KH"), 0}},
      {"PartnersSingletonQueenWinsOwnClubAceIsTheEntry",
       {West, NoTrump, {".K74..A", ".J5..", ".Q..2", ".T83.."}, West, "3H"},
       Low,
       0,
       {C("7H"), 0, 0}},
      {"BothOwnCardsWinAndTheAceLeadsFromAceKing",
       {West, NoTrump, {".AK..", ".Q5..", ".94..", ".J73.."}, West, "3H"},
       R("Q5") | C("3H"),
       -1,
       {C("AH"), 0, 0}},
      {"LhoCanRuffSoNoAlternative",
       {West, Spades, {".K5..", "7...", ".94..", ".Q83.."}, West, "3H"},
       Low,
       0,
       {C("5H"), 0, 0}},
      {"PartnerTakesTheTrickWithTheKingAndAThirdCardOffered",
       {West, NoTrump, {".K85..", ".J7..", ".AQ3..", ".T92.."}, West, "2H"},
       Low,
       R("J7") | C("2H"),
       {C("5H"), C("KH"), C("8H")}},
      {"RhoHasAnEntrySoTheKingGoesUp",
       {West, NoTrump, {".K5..", ".84..2", ".762..", ".AQ3..A"}, West, "3H"},
       R("84") | C("3H"),
       Low,
       {C("KH"), C("5H"), 0}},
      {"OwnSecondCardOverLhoWinsCheaply",
       {West, NoTrump, {".AQ4..", ".J3..", ".62..", ".K75.."}, West, "5H"},
       R("J3") | C("5H"),
       Low,
       {C("QH"), C("4H"), 0}},
      // The third card of their holding is the queen, read from the hands, not from an estimate
      // that never ran.
      {"DoubletonUnderTheirThreeHonoursBeatsTheLead",
       {West, NoTrump, {".T9..", ".AJ4..", ".87653..", ".KQ2.."}, West, "2H"},
       C("2H"),
       0,
       {C("TH"), 0, 0}},
      {"CoverTheQueenWhenItPromotesTheSeven",
       {West, NoTrump, {".K73..", ".A65..", ".T982..", ".QJ4.."}, West, "QH"},
       C("QH"),
       Low,
       {C("KH"), C("7H"), 0}},
      {"DuckTheQueenWhenCoveringPromotesNothing",
       {West, NoTrump, {".K32..", ".AT9..", ".8765..", ".QJ4.."}, West, "QH"},
       Low,
       C("QH"),
       {C("3H"), C("KH"), 0}},
      {"LowCoverBeatsTheLedSix",
       {West, NoTrump, {".973..", ".A5..", ".J82..", ".K64.."}, West, "6H"},
       C("6H"),
       0,
       {C("7H"), 0, 0}},
      // LHO can ruff and partner's cards are below the led nine: cover at once, low offered.
      {"LhoCanRuffSoCoverTheLedNine",
       {West, Spades, {".K5..", "7...", ".43..", ".Q98.."}, West, "9H"},
       C("9H"),
       Low,
       {C("KH"), C("5H"), 0}},
      {"DuckWithTheKingOverLhosQueenAsTheAlternative",
       {West, NoTrump, {".K94..", ".AQ..", ".532..", ".JT87.."}, West, "8H"},
       Low,
       R("Q") | C("8H"),
       {C("4H"), C("KH"), 0}},
      // Third hand.
      {"LowUnderPartnersWinningKing",
       {South, NoTrump, {".A73..", ".T9..", ".KQJ4..", ".852.."}, South, "KH 2H"},
       Low,
       0,
       {C("3H"), 0, 0}},
      // Partner's ace wins and the suit is all winners: unblock with the queen; without the
      // estimate's AllWin the low card.
      {"UnblocksUnderPartnersWinnersWhenTheSuitIsAllWinners",
       {South, Spades, {".Q6..", ".J9..", ".AK542..", ".87.."}, South, "AH 7H"},
       Low,
       0,
       {C("QH"), 0, 0},
       0,
       true},
      {"NoUnblockUnlessAllWinners",
       {South, Spades, {".Q6..", ".J9..", ".AK542..", ".87.."}, South, "AH 7H"},
       Low,
       0,
       {C("6H"), 0, 0}},
      {"LhoSingletonAceTakesOwnSecondCard",
       {West, NoTrump, {".QJ43..", ".A..", ".K52..", ".76.."}, South, "2H 6H"},
       R("J"),
       0,
       {C("JH"), 0, 0}},
      {"DoubletonUnblocksWithTheSecondCardAsTheAlternative",
       {West, NoTrump, {".KT..", ".85..", ".A932..", ".J64.."}, South, "2H 4H"},
       R("J"),
       R("T"),
       {C("KH"), C("TH"), 0}},
      {"RhoWinsWithTheTenLowWithTheKingOverLhosQueenAsTheAlternative",
       {West, NoTrump, {".K42..", ".AQ5..", ".962..", ".T3.."}, South, "2H TH"},
       Low,
       R("Q") | C("TH"),
       {C("2H"), C("KH"), 0}},
      // Partner has run out of the suit but holds trumps: win now over RHO's ten and LHO.
      {"PartnerVoidWithTrumpsSoWinNow",
       {West, Spades, {"A4.KQ5..", "K.J3..", "3.2..", "Q.T9.."}, South, "2H TH"},
       R("J3") | C("TH"),
       0,
       {C("QH"), 0, 0}},
      // The same cards in no trump: beat the ten, raised to own second card as LHO holds two.
      {"NoTrumpBeatRhosTenWithTheSecondCard",
       {West, NoTrump, {"A4.KQ5..", "K.J3..", "3.2..", "Q.T9.."}, South, "2H TH"},
       R("Q"),
       0,
       {C("QH"), 0, 0}},
      {"OverLhoPlaysTheTenToDrawTheJack",
       {West, NoTrump, {".QT4..", ".AJ93..", ".853..", ".72.."}, South, "8H 2H"},
       R("T"),
       0,
       {C("TH"), 0, 0}},
      // Fourth hand.
      {"BeatsTheWinningCardAsCheaplyAsPossible",
       {North, Spades, {".KJ5..", ".Q3..", ".864..", ".T7.."}, East, "3H 4H TH"},
       C("TH"),
       0,
       {C("JH"), 0, 0}},
      {"NothingBeatsTheTenSoTheLowestCard",
       {North, Spades, {".952..", ".Q3..", ".864..", ".T7.."}, East, "3H 4H TH"},
       Low,
       0,
       {C("2H"), 0, 0}},
      // LHO's seven wins; the eight beats it, and from 9-8 the defender plays the nine.
      {"DefenderDoubletonOfTouchingCardsSignalsWithTheHigher",
       {West, Spades, {".98..", ".7..", ".2..", ".3.."}, East, "7H 2H 3H"},
       C("7H"),
       0,
       {C("9H"), 0, 0},
       0,
       false,
       true},
      // T-8 does not touch: the eight.
      {"DefenderDoubletonNotTouchingPlaysTheLower",
       {West, Spades, {".T8..", ".7..", ".2..", ".3.."}, East, "7H 2H 3H"},
       C("7H"),
       0,
       {C("8H"), 0, 0},
       0,
       false,
       false},
      {"HoldUpOfferedEarlyInNoTrump",
       {North, NoTrump, {".A73..", ".KQ5..", ".42..", ".986.."}, East, "KH 2H 6H"},
       C("KH"),
       Low,
       {C("AH"), C("3H"), 0}},
      {"NoHoldUpOnceTheSuitWasEstimatedAtThreeTricks",
       {North, NoTrump, {".A73..", ".KQ5..", ".42..", ".986.."}, East, "KH 2H 6H"},
       C("KH"),
       0,
       {C("AH"), 0, 0},
       3},
      // Partner wins and holds no trumps; own ace of trumps is above the opponents' trumps.
      {"PartnerWinsOwnTopTrumpSoTheKingIsOffered",
       {North, Spades, {"A.K52..", "2.Q3..", ".J76..", "3.84.."}, East, "3H JH 4H"},
       Low,
       C("JH"),
       {C("2H"), C("KH"), 0}},
      // The same with East holding the top trump: nothing fires, low only.
      {"PartnerWinsOpponentsHoldTheTopTrumpSoLowOnly",
       {North, Spades, {"Q.K52..", "A.Q3..", ".J76..", "3.84.."}, East, "3H JH 4H"},
       Low,
       Low,
       {C("2H"), 0, 0}},
      // Partner's jack was a singleton and partner holds one trump to own two: take over.
      {"PartnerWillRuffTheNextRoundSoTakeOver",
       {North, Spades, {"K2.K52..", "A.Q3..", "4.J..", "3.84.."}, East, "3H JH 4H"},
       C("JH"),
       Low,
       {C("KH"), C("2H"), 0}},
      {"OvertakePartnersNineToUnblock",
       {North, NoTrump, {".T5..", ".J72..", ".AK98..", ".Q63.."}, East, "2H 9H 3H"},
       C("9H"),
       Low,
       {C("TH"), C("5H"), 0}},
  };
}

INSTANTIATE_TEST_SUITE_P(Positions, FollowSuitRules, ::testing::ValuesIn(RuleCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Helpers ------------------------------------------------------------------------------------

TEST(FollowSuitHelpers, NextBelowAndNothingBetween) {
  EXPECT_EQ(PlayEngine::NextBelow(R("AJ74"), C("QH")), R("J"));
  EXPECT_EQ(PlayEngine::NextBelow(R("AJ74"), R("J")), R("7"));
  EXPECT_EQ(PlayEngine::NextBelow(R("AJ74"), R("4")), 0);
  EXPECT_EQ(PlayEngine::NextBelow(R("AJ74"), 0), 0);

  EXPECT_TRUE(PlayEngine::NothingBetween(R("K2"), R("Q5"), R("AJ")));   // tops touch
  EXPECT_TRUE(PlayEngine::NothingBetween(R("A3"), R("J"), R("T98")));   // gap holds no card of c
  EXPECT_FALSE(PlayEngine::NothingBetween(R("A3"), R("J"), R("Q98")));  // the queen lies between
  EXPECT_FALSE(PlayEngine::NothingBetween(R("J"), R("A3"), R("K")));    // either order
}

TEST_F(FollowSuitTest, RuffingAndDrawingPredicates) {
  // Spades trumps. North is void in clubs; East (after North) holds clubs.
  Reach({West, Spades, {"K2.QJ7.A.", "Q.84.2.3", "A3.96.K.", "4.T5.Q.2"}, West, "5H"});
  EXPECT_TRUE(engine.CanRuffSomething(North));
  // South is void in clubs too, and West, after South, holds the club two.
  EXPECT_TRUE(engine.CanRuffSomething(South));
  // East holds all suits: nothing to ruff.
  EXPECT_FALSE(engine.CanRuffSomething(East));
  engine.RefreshView(North, Hearts);
  EXPECT_FALSE(engine.PdVoidNoTrumps());
  // QJ7 over LHO's 84 and RHO's ten: North draws them.
  EXPECT_TRUE(engine.IDrawThem());
}

TEST_F(FollowSuitTest, CanRuffSomethingNeedsTheNextHandToFollowOrAHigherTrump) {
  // North void in clubs with the spade two; East also void in clubs with a higher trump.
  Reach({West, Spades, {"2.QJ7.A.", "Q.84.2.", "A3.96.K.3", "4.T5.Q.2"}, West, "5H"});
  EXPECT_FALSE(engine.CanRuffSomething(North));
  // In no trump nobody ruffs.
  Reach({West, NoTrump, {"2.QJ7.A.", "Q.84.2.", "A3.96.K.3", "4.T5.Q.2"}, West, "5H"});
  EXPECT_FALSE(engine.CanRuffSomething(North));
}

TEST_F(FollowSuitTest, PositiveTricksPutsTheViewBack) {
  Reach({West, NoTrump, {"AK.32.A.", "Q.AK.2.", "32.54.K.", "4.QJ6.Q."}, West, "6H"});
  engine.RefreshView(North, Hearts);
  // Spades: A K against Q and 4, two tricks; diamonds: the ace; hearts (theirs) and clubs
  // (nobody's) nothing.
  EXPECT_EQ(engine.PositiveTricks(), 3);
  EXPECT_EQ(engine.CurrentView, &engine.View(North, Hearts));
}

// ---- Random positions -------------------------------------------------------------------------

// Deals at random, plays random legal cards until a seat must follow suit with a choice, and
// checks that FollowSuit offers only that seat's cards of the suit led, once each, and leaves the
// hands as they were.
TEST(FollowSuitRandom, CandidatesAreHeldCardsOfTheSuitLedAndTheHandsStayUnchanged) {
  int checked = 0;
  for (unsigned seed = 1; seed <= 300; ++seed) {
    std::mt19937 rng(seed);
    Game game;
    PlayEngine engine(game);
    ThrowOnFailure(engine);
    testing::DealRandomly(game, rng);
    game.Declarer = static_cast<TSeat>(rng() % 4);
    game.Trump = static_cast<TStrain>(rng() % 5);
    game.ContractLevel = static_cast<std::uint8_t>(1 + rng() % 7);
    engine.SetUpPlay();
    engine.PdEntriesTotal = static_cast<int>(rng() % 3);

    int skip = static_cast<int>(rng() % 10);
    bool found = false;
    while (game.CardsPlayed < 52 && !found) {
      const THands& hand = *game.CurrentHand;
      const TSuitData& led = hand.Suits[game.SuitLed];
      if (game.TrickPosition > 1 && led.Length >= 2 && skip-- == 0) {
        found = true;
        break;
      }
      // Sometimes leave an estimate behind, as earlier decisions would.
      if (rng() % 3 == 0) engine.Estimate(static_cast<TSuit>(rng() % 4));
      engine.PlayCard(testing::RandomLegalCard(game, rng));
    }
    if (!found) continue;

    std::array<std::array<RankMask, 4>, 4> holdings{};
    std::array<std::array<int, 4>, 4> lengths{};
    for (TSeat seat = 0; seat < 4; ++seat) {
      for (TSuit s = 0; s < 4; ++s) {
        holdings[seat][s] = game.Hands[seat].Suits[s].Holding;
        lengths[seat][s] = game.Hands[seat].Suits[s].Length;
      }
    }
    const TSeat seat = game.SeatToPlay;
    const int played = game.CardsPlayed;
    engine.ChooseCard();
    ++checked;

    const RankMask mine = holdings[seat][game.SuitLed];
    ASSERT_NE(engine.Candidates[0], 0) << "seed " << seed;
    for (int i = 0; i < 4; ++i) {
      const CardWord c = engine.Candidates[i];
      if (c == 0) continue;
      EXPECT_EQ(CardSuit(c), game.SuitLed) << "seed " << seed << " candidate " << i;
      const RankMask bit = c & ~3;
      EXPECT_EQ(CountCards(bit), 1) << "seed " << seed << " candidate " << i;
      EXPECT_EQ(mine & bit, bit) << "seed " << seed << " candidate " << i;
      for (int j = 0; j < i; ++j)
        EXPECT_NE(engine.Candidates[j], c) << "seed " << seed << " candidates " << j << "," << i;
    }
    EXPECT_EQ(game.SeatToPlay, seat);
    EXPECT_EQ(game.CardsPlayed, played);
    for (TSeat s2 = 0; s2 < 4; ++s2) {
      for (TSuit s = 0; s < 4; ++s) {
        EXPECT_EQ(game.Hands[s2].Suits[s].Holding, holdings[s2][s]) << "seed " << seed;
        EXPECT_EQ(game.Hands[s2].Suits[s].Length, lengths[s2][s]) << "seed " << seed;
      }
    }
  }
  EXPECT_GT(checked, 250);
}

}  // namespace
}  // namespace karvane
