// The card of a seat void in the suit led: whether it ruffs, with which trump, which suit it
// throws from, and which choice it leaves to the search as the alternative. Positions are reached
// by playing the cards of the trick, so the winning card and the trick position are real.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/text_forms.h"
#include "play/play_engine.h"
#include "play_test_support.h"

namespace karvane {
namespace {

using testing::SetHolding;

// "QH" -> the queen of hearts.
CardWord CardOf(std::string_view text) {
  const TSuit suit = static_cast<TSuit>(std::string_view("CDHS").find(text[1]));
  return static_cast<CardWord>(RankBitFromChar(text[0]) | suit);
}

TSeat SeatOf(char letter) { return static_cast<TSeat>(std::string_view("NESW").find(letter)); }

// Plays "2C KC ..." for the seats in turn.
void PlayCards(PlayEngine& e, std::string_view cards) {
  while (!cards.empty()) {
    const auto end = cards.find(' ');
    e.PlayCard(CardOf(cards.substr(0, end)));
    if (end == std::string_view::npos) break;
    cards.remove_prefix(end + 1);
  }
}

bool Holds(const Game& g, TSeat seat, CardWord card) {
  return (g.Hands[seat].Suits[CardSuit(card)].Holding & (card & ~3)) != 0;
}

// Candidates 0 and 1 as text, "-" for no alternative.
std::string Chosen(const PlayEngine& e) {
  return CardToText(e.Candidates[0]) + " " +
         (e.Candidates[1] == 0 ? std::string("-") : CardToText(e.Candidates[1]));
}

// ---- Whole deals: the trick is played out from the opening lead --------------------------

// East is void in clubs; the trumps (spades) of East and North differ between the deals.
// A: East Q73 under North's AK54.
constexpr const char* EastLowTrumps =
    "N:AK54.976.874.KQ4 Q73.KJ84.AT9652. T982.532.3.AT763 J6.AQT.KQJ.J9852";
// B: East AK3 over North's Q754.
constexpr const char* EastTopTrumps =
    "N:Q754.976.874.KQ4 AK3.KJ84.AT9652. T982.532.3.AT763 J6.AQT.KQJ.J9852";
// C: North and East both void in clubs.
constexpr const char* TwoVoids =
    "N:AK54.976.KQJ874. Q73.KJ84.AT9652. T982.532..AT7632 J6.AQT.3.KQJ9854";
// D: every hand holds one suit only.
constexpr const char* OneSuitEach =
    "N:.AKQJT98765432.. AKQJT98765432... ...AKQJT98765432 ..AKQJT98765432.";

class DealtTrick : public ::testing::Test {
 protected:
  // Opening lead by the seat after declarer; the contract is four of the given strain.
  void Start(const char* deal, TSeat declarer, TStrain trump, int skill = 4) {
    testing::ThrowOnFailure(e);
    g.DealText = deal;
    g.LoadDeal();
    int cards = 0;
    for (const THands& hand : g.Hands) {
      int length = 0;
      for (const TSuitData& sd : hand.Suits) length += sd.Length;
      ASSERT_EQ(length, 13) << deal;
      cards += length;
    }
    ASSERT_EQ(cards, 52);
    g.Declarer = declarer;
    g.Trump = trump;
    g.ContractLevel = 4;
    e.SetUpPlay(skill);
  }
  // The seat to play chooses; returns Candidates 0 and 1 as text.
  std::string Choose() {
    e.ChooseCard();
    return Chosen(e);
  }
  Game g;
  PlayEngine e{g};
};

TEST_F(DealtTrick, OneSuitHandThrowsItsLowestCard) {
  struct Case {
    TStrain trump;
    int skill;
  };
  // North holds nothing but hearts when West leads a diamond: without trumps, with hearts as
  // trumps (a forced ruff) and with spades as trumps, at either side of the skill threshold.
  for (const Case c : {Case{NoTrump, 4}, Case{Spades, 4}, Case{Hearts, 4}, Case{Hearts, 6}}) {
    Start(OneSuitEach, South, c.trump, c.skill);
    PlayCards(e, "2D");
    EXPECT_EQ(Choose(), "2H -") << int(c.trump) << " skill " << c.skill;
  }
}

TEST_F(DealtTrick, TrickRuffedAboveOwnTrumpsIsDiscardedOn) {
  // South leads a club, West wins with the king, North ruffs with the king of spades: East's
  // Q73 cannot beat it. East throws the four of hearts (hearts score 40 against 18 for the
  // diamonds, whose two is the alternative).
  Start(TwoVoids, East, Spades);
  PlayCards(e, "2C KC KS");
  EXPECT_EQ(Choose(), "4H 2D");
  EXPECT_EQ(e.BestDiscard, 40);
  EXPECT_EQ(PlayEngine::StoredDiscardScore(e.Candidates[4]), 40);
  EXPECT_FALSE(e.RuffNow);
}

TEST_F(DealtTrick, OverruffsAsCheaplyAsPossible) {
  // North ruffs with the four: East overruffs with the seven, keeping the queen.
  Start(TwoVoids, East, Spades);
  PlayCards(e, "2C KC 4S");
  EXPECT_EQ(Choose(), "7S -");
  EXPECT_TRUE(e.RuffNow);
}

TEST_F(DealtTrick, FourthHandDiscardsOnPartnersTrick) {
  // South leads the three of clubs, West's jack holds, North follows low.
  // With Q73 East cannot beat every outstanding trump: a plain discard. Diamonds and hearts
  // both score 40; diamonds are examined first and keep the lead.
  Start(EastLowTrumps, East, Spades);
  PlayCards(e, "3C JC 4C");
  EXPECT_EQ(Choose(), "2D 4H");
  EXPECT_FALSE(e.RuffNow);

  // With AK3 over every outstanding trump the ruff is kept as the alternative.
  Start(EastTopTrumps, East, Spades);
  PlayCards(e, "3C JC 4C");
  EXPECT_EQ(Choose(), "2D 3S");
  EXPECT_FALSE(e.RuffNow);
}

TEST_F(DealtTrick, ThirdHandRuffOffersTheDiscardFromSkillFive) {
  // West leads a club, North wins with the king; East ruffs low. From skill 5 the best discard
  // (the six of diamonds, from AT9652 as a defender's high card) stands behind the ruff.
  struct Case {
    int skill;
    const char* expected;
  };
  for (const Case c : {Case{4, "3S -"}, Case{5, "3S 6D"}, Case{10, "3S 6D"}}) {
    Start(EastLowTrumps, South, Spades, c.skill);
    PlayCards(e, "2C KC");
    EXPECT_EQ(Choose(), c.expected) << "skill " << c.skill;
    EXPECT_TRUE(e.RuffNow);
  }
}

TEST_F(DealtTrick, SecondHandRuffsOverTheOverruff) {
  // West leads the king of clubs; South's ace would win but East can ruff, so North ruffs with
  // the king, above East's queen, and offers its best discard (the four of diamonds) behind it.
  for (int skill : {4, 6}) {
    Start(TwoVoids, South, Spades, skill);
    PlayCards(e, "KC");
    EXPECT_EQ(Choose(), "KS 4D") << "skill " << skill;
    EXPECT_EQ(e.BestDiscard, 16);
    EXPECT_EQ(e.SecondDiscard, 8);
  }
}

TEST_F(DealtTrick, NoRuffWhenLhoHoldsNothingButTrumps) {
  // East (North's LHO) threw its only club on the first trick and holds twelve trumps. South
  // leads the ace of diamonds; East can overruff North's lone two of spades, so ruffing would
  // be offered behind the discard, but with nothing but trumps left East must ruff anyway:
  // North only discards. Hearts (40) are far ahead of the trump (-1): no alternative.
  Start("N:2.AKQJT9876543.. AKQJT9876543...2 ..AKQJT98.AKQJT9 .2.765432.876543", South, Spades);
  PlayCards(e, "3C 3H 2C AC AD 2D");
  ASSERT_EQ(g.SeatToPlay, North);
  EXPECT_EQ(Choose(), "4H -");
  EXPECT_FALSE(e.RuffNow);
  EXPECT_EQ(e.BestDiscard, 40);
}

// ---- Scores of single suits ---------------------------------------------------------------

// One suit from North's point of view: own, partner's (South), LHO's (East), RHO's (West).
struct Holdings {
  const char* mine = "";
  const char* pards = "";
  const char* lhos = "";
  const char* rhos = "";
};

// What the lead evaluation last left behind.
struct Totals {
  int ourTrumpLen = 0;
  int theirTrumpLen = 0;
  int pdEntries = 0;
  int lhoEntries = 0;
  int rhoEntries = 0;
};

struct ScoreCase {
  const char* name;
  Holdings hearts;
  int expected;
  TStrain trump = NoTrump;
  Holdings spades{};
  Holdings clubs{};
  // Cards played before North, first the leader's: "W:AD" is West leading the ace of diamonds.
  const char* trick = "W:AD";
  Totals totals{};
  // Whether North's suits were estimated before (otherwise the estimate fields are empty, as
  // at a seat's first decision of a board).
  bool estimated = false;
  bool pdWinning = false;
};

// A board on which North, void in the suit led, is to play; declarer is East. The hands hold
// only the cards given.
struct Board {
  Game g;
  PlayEngine e{g};

  explicit Board(const ScoreCase& c) {
    testing::ThrowOnFailure(e);
    g.Declarer = East;
    g.Trump = c.trump;
    g.ContractLevel = 4;
    auto put = [this](TSuit suit, const Holdings& h) {
      SetHolding(g, North, suit, h.mine);
      SetHolding(g, South, suit, h.pards);
      SetHolding(g, East, suit, h.lhos);
      SetHolding(g, West, suit, h.rhos);
    };
    put(Hearts, c.hearts);
    put(Spades, c.spades);
    put(Clubs, c.clubs);
    put(Diamonds, {});
    std::vector<std::pair<TSeat, CardWord>> trick;
    for (std::string_view t = c.trick; !t.empty();) {
      const auto end = t.find(' ');
      const std::string_view item = t.substr(0, end);
      trick.emplace_back(SeatOf(item[0]), CardOf(item.substr(2)));
      t.remove_prefix(end == std::string_view::npos ? t.size() : end + 1);
    }
    for (auto [seat, card] : trick) {
      TSuitData& sd = g.Hands[seat].Suits[CardSuit(card)];
      sd.Holding |= card & ~3;
      sd.DealtHolding = sd.Holding;
      g.Hands[seat].Evaluate();
    }
    e.SetUpPlay();
    // The trick starts with the seat named first.
    g.SeatToPlay = trick.front().first;
    g.UpdateTurn();
    for (auto [seat, card] : trick) e.PlayCard(card);
    e.OurTrumpLen = c.totals.ourTrumpLen;
    e.TheirTrumpLen = c.totals.theirTrumpLen;
    e.PdEntriesTotal = c.totals.pdEntries;
    e.LhoEntriesTotal = c.totals.lhoEntries;
    e.RhoEntriesTotal = c.totals.rhoEntries;
    if (c.estimated)
      for (TSuit s = 0; s < 4; ++s) e.Estimate(s);
    e.PdWinning = c.pdWinning;
  }
};

constexpr TStrain S = Spades;
constexpr Holdings EveryoneOneTrump{"2", "3", "4", "5"};
constexpr Holdings TheyHoldTrumps{"", "3", "4", "5"};

// Hearts are examined last (after the trump suit, clubs and diamonds), so DiscardScore is
// theirs. Every score is worked out from the rules by hand.
// clang-format off
const ScoreCase SideSuitCases[] = {
    // A: a singleton winner partner cannot overtake; a second one scores 1 or 3.
    {"singleton winner", {"A", "2", "K3", "Q4"}, 2},
    {"second singleton winner, RHO winning with a card there", {"A", "3", "K4", "Q5"}, 1,
     NoTrump, {}, {"A", "2", "K", "Q"}},
    {"second singleton winner, RHO winning and void there", {"A", "3", "KQ4", ""}, 3,
     NoTrump, {}, {"A", "2", "K", "Q"}},
    {"second singleton winner, partner winning", {"A", "3", "KQ4", ""}, 1,
     NoTrump, {}, {"A", "2", "K", "Q"}, "S:AD W:2D"},
    {"second singleton winner, LHO winning and void there", {"A", "3", "", "KQ4"}, 3,
     NoTrump, {}, {"A", "2", "K", "Q"}, "E:AD S:2D W:3D"},

    // B: a doubleton whose top beats their second card but not their first.
    {"doubleton under their top, partner above it", {"Q4", "A32", "K65", "J7"}, 30},
    {"same with trumps, finesse through LHO works", {"J4", "AQ3", "K65", "T7"}, 12,
     S, EveryoneOneTrump},
    {"same with trumps, finesse fails", {"Q4", "A32", "K65", "J7"}, 75, S, EveryoneOneTrump},
    {"doubleton, one opponent holds the suit", {"Q4", "32", "K", ""}, 50},
    {"doubleton, partner above RHO and LHO's second", {"Q4", "J32", "K65", "T7"}, 9},
    {"doubleton, nothing else, no trump", {"Q4", "32", "K65", "J7"}, 5},
    {"doubleton, we hold trumps and so do I", {"Q4", "32", "K65", "J7"}, 20,
     S, EveryoneOneTrump, {}, "W:AD", {.ourTrumpLen = 1}},
    {"doubleton, partner void, no trumps of mine", {"Q4", "", "K65", "J7"}, 10,
     S, TheyHoldTrumps, {}, "W:AD", {.ourTrumpLen = 1}},
    {"doubleton, partner holds it, no trumps of mine", {"Q4", "32", "K65", "J7"}, 2,
     S, TheyHoldTrumps, {}, "W:AD", {.ourTrumpLen = 1}},
    {"doubleton, our side seen without trumps", {"Q4", "32", "K65", "J7"}, 5,
     S, EveryoneOneTrump},

    // C: a guarded honour (their third card as last estimated).
    {"guarded king", {"K43", "2", "AQ5", "J76"}, 8, NoTrump, {}, {}, "W:AD", {}, true},
    {"guarded king, partner shorter with trumps", {"K43", "2", "AQ5", "J76"}, 20,
     S, TheyHoldTrumps, {}, "W:AD", {}, true},

    // Own hand longer than both opponents, who hold the top card.
    {"long, their seconds above ours, LHO's top below mine", {"K432", "5", "Q", "AJ"}, 40},
    {"long, their seconds above ours", {"Q432", "5", "K", "AJ"}, 80},
    {"long, their second below my lowest", {"QJT9", "5", "A2", "3"}, 10},
    {"long, otherwise", {"QJ92", "5", "A3", "4"}, 16},

    // Own hand longer than both opponents, our side holds the top card: ScoreByEstimate.
    {"all winners, defender, they hold trumps", {"AKQ2", "3", "J54", "T6"}, 20,
     NoTrump, {}, {}, "W:AD", {.theirTrumpLen = 2}},
    {"all winners, entry, partner shorter", {"AKQ2", "3", "J54", "T6"}, 4},
    {"all winners, no entry", {"AKQ2", "", "J54", "T63"}, 25},
    {"all winners, entry, partner as long", {"AKQ", "432", "J5", "T6"}, 30},
    {"tops as many as their length, a ruff stops the rest", {"AK432", "5", "QJ", "T9"}, 5,
     S, TheyHoldTrumps},
    {"tops beyond their length, they keep more trumps", {"AKQ32", "4", "J5", "T6"}, 40,
     S, TheyHoldTrumps},
    {"tops beyond their length, we keep more trumps", {"AKQ32", "4", "J5", "T6"}, 15,
     S, {"AKQ", "2", "3", "4"}},
    {"their last trump led under partner's winner", {"AKQ32", "4", "J5", "T6"}, 15,
     S, {"", "", "3", "5"}, {}, "W:4S", {}, false, true},
    {"their trump led, partner not winning", {"AKQ32", "4", "J5", "T6"}, 40,
     S, {"", "", "3", "5"}, {}, "W:4S"},
    {"partner's trump lead, LHO still to play a trump", {"AKQ32", "4", "J5", "T6"}, 40,
     S, {"", "", "3", ""}, {}, "S:AS W:4S"},
    {"one top, partner has entries", {"AJ432", "5", "KQ", "T9"}, 14,
     NoTrump, {}, {}, "W:AD", {.pdEntries = 2}},
    {"one top, few entries", {"AJ432", "5", "KQ", "T9"}, 30},
    {"stranded winners", {"AK2", "", "", ""}, 60,
     S, {"", "", "3", ""}, {}, "W:AD", {.theirTrumpLen = 1}},
    {"winners they can ruff, as many trumps as theirs", {"AK2", "", "", ""}, 15,
     S, {"2", "", "3", ""}, {}, "W:AD", {.theirTrumpLen = 1}},

    // Own doubleton on top.
    {"top doubleton, more trumps than theirs", {"AK", "32", "QJ4", "T5"}, 35,
     S, {"AKQ", "2", "3", "4"}},
    {"top doubleton, finesse position against us", {"AJ", "32", "K54", "T6"}, 15,
     S, {"AKQ", "2", "3", "4"}},
    {"top doubleton over LHO, LHO has entries", {"AK", "32", "Q4", "J65"}, 7,
     NoTrump, {}, {}, "W:AD", {.lhoEntries = 1}},
    {"top doubleton over LHO, no entries", {"AK", "32", "Q4", "J65"}, 35},
    {"top doubleton, RHO void", {"AK", "32", "QJ54", ""}, 10},

    // A small singleton with trumps, partner long.
    {"small singleton, partner above RHO", {"4", "K32", "A65", "QJ"}, 20, S, EveryoneOneTrump},
    {"small singleton, partner below", {"4", "J32", "A65", "KQ"}, 85, S, EveryoneOneTrump},

    // Top cards, own hand with trumps.
    {"tops, exactly my length", {"AKQ", "2", "J54", "T76"}, 5, S, EveryoneOneTrump},
    {"tops, beyond my length", {"AKQ", "J9832", "T54", "76"}, 60, S, EveryoneOneTrump},

    // Partner shorter, our tops cover our longer hand.
    {"tops above all of theirs, no trump", {"AKQ", "2", "J54", "T76"}, 3},
    {"tops, trump contract, no trumps of mine", {"AKQ", "2", "J54", "T76"}, 5,
     S, TheyHoldTrumps},

    // A singleton that wins a trick as last estimated; unestimated it counts as a loser.
    {"singleton ace, estimated", {"A", "KQ2", "J43", "T95"}, 5,
     NoTrump, {}, {}, "W:AD", {}, true},
    {"singleton ace, not estimated", {"A", "KQ2", "J43", "T95"}, 6},

    // The rest: 20 minus the lowest rank, then the trump-contract adjustments.
    {"low singleton, no trump", {"9", "T", "K", "Q"}, 11},
    {"low singleton below theirs, trumps", {"9", "T", "K", "Q"}, 90, S, EveryoneOneTrump},
    {"one loser, fewer trumps than partner", {"AK2", "543", "QJ7", "T98"}, 90,
     S, {"2", "34", "5", "6"}},
    {"one loser, more trumps than partner", {"AK2", "543", "QJ7", "T98"}, 70,
     S, {"23", "4", "5", "6"}},
    {"high lowest card keeps the score", {"KQJT", "9876", "A543", "2"}, 10,
     S, EveryoneOneTrump},

    // ScoreByTops.
    {"tops: my second card beats theirs", {"AK32", "9876", "QJT4", "5"}, 12,
     S, EveryoneOneTrump},
    {"tops: unblock under partner", {"T2", "9876", "AQJ", "K543"}, 27, S, EveryoneOneTrump},
    {"tops: high-card count, they hold trumps", {"J2", "Q876", "AK5", "T943"}, 22,
     S, EveryoneOneTrump},
    {"tops: partner above theirs, they hold no trumps", {"932", "A876", "KJ", "QT54"}, 15,
     S, {"2", "3", "", ""}, {}, "W:AD", {}, true},
    {"tops: three small, they hold trumps", {"932", "A876", "KJ", "QT54"}, 27,
     S, EveryoneOneTrump, {}, "W:AD", {}, true},
    {"tops: their suit, they hold no trumps", {"J2", "Q876", "AK5", "T943"}, 30,
     S, {"2", "3", "", ""}},
};
// clang-format on

TEST(SuitScore, SideSuitRules) {
  for (const ScoreCase& c : SideSuitCases) {
    SCOPED_TRACE(c.name);
    Board b(c);
    ASSERT_EQ(b.g.SeatToPlay, North);
    b.e.Discard();
    EXPECT_EQ(b.e.DiscardSuit, Hearts);
    EXPECT_EQ(b.e.DiscardScore, c.expected);
  }
}

// ---- Ruff or discard on partial hands ----------------------------------------------------

struct RuffCase {
  const char* name;
  Holdings hearts;
  Holdings spades;
  const char* trick;
  const char* expected;  // Candidates 0 and 1
  int skill = 4;
  int theirTrumpLen = 0;
};

// North is void in diamonds and holds spades (trumps) and hearts, whose score decides whether
// the discard matters: the small singleton scores 85, the three top cards 5.
// clang-format off
const RuffCase RuffCases[] = {
    {"third hand, LHO can overruff: ruff above LHO's trumps, discard behind",
     {"4", "J32", "A65", "KQ"}, {"AK", "2", "Q3", "4"}, "S:2D W:AD", "KS 4H"},
    {"same, one trump more than theirs: discard first, ruff behind",
     {"4", "J32", "A65", "KQ"}, {"AK", "2", "Q3", "4"}, "S:2D W:AD", "4H KS", 4, 1},
    {"same, nothing worth discarding: ruff alone",
     {"AKQ", "2", "J54", "T76"}, {"AK", "2", "Q3", "4"}, "S:2D W:AD", "KS -"},
    {"partner winning, LHO overruffs my top: discard, ruff above LHO's low trump behind",
     {"4", "J32", "A65", "KQ"}, {"J2", "5", "Q3", "4"}, "S:AD W:2D", "4H JS"},
    {"second hand, both partner and LHO can ruff and LHO is longer: no ruff",
     {"4", "J32", "A65", "KQ"}, {"J", "5", "Q3", "4"}, "W:AD", "4H -"},
    {"fourth hand, opponent winning, nobody else has trumps: ruff low alone",
     {"4", "J32", "A65", "KQ"}, {"32", "A", "", ""}, "E:AD S:2D W:3D", "2S -"},
};
// clang-format on

TEST(RuffOrDiscard, PartialHands) {
  for (const RuffCase& c : RuffCases) {
    SCOPED_TRACE(c.name);
    ScoreCase setup{c.name, c.hearts, 0, Spades, c.spades, {}, c.trick};
    setup.totals.theirTrumpLen = c.theirTrumpLen;
    Board b(setup);
    ASSERT_EQ(b.g.SeatToPlay, North);
    b.e.SkillLevel = c.skill;
    b.e.ChooseCard();
    EXPECT_EQ(Chosen(b.e), c.expected);
  }
}

// ---- The alternative discard and the stored score ------------------------------------------

TEST(Discard, AlternativeOnlyWhenScoresAreClose) {
  // Hearts (a small singleton opposite partner's length) score 85. Clubs AKQ score 5: too far
  // behind to be offered. Clubs Q432 under their ace score 80: the club the hand would throw
  // from them (the four, a defender's high card) stays as the alternative.
  struct Case {
    Holdings clubs;
    const char* expected;
  };
  for (const Case& c :
       {Case{{"AKQ", "2", "J54", "T76"}, "4H -"}, Case{{"Q432", "5", "K", "AJ"}, "4H 4C"}}) {
    Board b({"", {"4", "J32", "A65", "KQ"}, 0, Spades, EveryoneOneTrump, c.clubs});
    b.e.Discard();
    EXPECT_EQ(Chosen(b.e), c.expected) << c.clubs.mine;
    EXPECT_EQ(b.e.BestDiscard, 85);
    EXPECT_EQ(PlayEngine::StoredDiscardScore(b.e.Candidates[4]), 85);
  }
}

TEST(Discard, ScoreBelowZeroReadsBack) {
  // North holds nothing but three trumps here (the other ten cards are not dealt): the trump
  // suit scores -1, which Candidates 4 keeps as its 16-bit pattern.
  Board b({"", {}, 0, Spades, {"AK2", "3", "4", "5"}});
  b.e.Discard();
  EXPECT_EQ(b.e.Candidates[0], CardOf("2S"));
  EXPECT_EQ(b.e.BestDiscard, -1);
  EXPECT_EQ(b.e.Candidates[4], 0xFFFF);
  EXPECT_EQ(PlayEngine::StoredDiscardScore(b.e.Candidates[4]), -1);
}

// ---- ScoreByTops on its own: the branches the side-suit rules never reach ---------------------

// Each case states what the discard scoring has found before it asks ScoreByTops: TopCount (our
// cards from the ace down before their first card, or minus theirs), the rank of the lowest own
// card and the score so far, 20 less that rank.
TEST(ScoreByTops, Branches) {
  struct Case {
    const char* name;
    Holdings hearts;
    int topCount, lowRank, scoreSoFar;
    int expected;
    int pdEntries = 0;
    Holdings spades = EveryoneOneTrump;
  };
  // clang-format off
  const Case cases[] = {
      {"small singleton, partner tops and no entries", {"5", "A432", "KQ", "J6"}, 1, 5, 15, 38},
      {"small singleton, partner tops and entries", {"5", "A432", "KQ", "J6"}, 1, 5, 15, 10, 1},
      {"small singleton, their tops: score unchanged", {"5", "Q432", "AK", "J6"}, -2, 5, 15, 15, 1},
      {"partner can ruff", {"J2", "", "AK5", "Q43"}, -3, 2, 18, 10, 0, {"2", "3", "", ""}},
      {"our tops, longer than theirs", {"AK", "", "Q", "J"}, 2, 13, 7, 20},
      {"our tops, low lowest card", {"A9", "", "87", ""}, 2, 9, 11, 68},
      {"our tops, honours only", {"AK", "", "QJ3", "T"}, 2, 13, 7, 12},
      {"singleton top, partner has entries", {"A", "", "K", "Q"}, 1, 14, 6, 2, 2},
      {"singleton top, partner has none", {"A", "", "K", "Q"}, 1, 14, 6, 10},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board b({c.name, c.hearts, 0, Spades, c.spades});
    PlayEngine& e = b.e;
    e.PdEntriesTotal = c.pdEntries;
    e.RefreshView(North, Hearts);
    e.CurrentView->TopCount = c.topCount;
    e.LowRank = c.lowRank;
    e.DiscardScore = c.scoreSoFar;
    EXPECT_EQ(e.ScoreByTops(), c.expected);
  }
}

// ---- Random positions -------------------------------------------------------------------------

std::vector<std::int32_t> Snapshot(const Game& g) {
  std::vector<std::int32_t> state{g.CardsPlayed, g.SeatToPlay, g.TrickPosition, g.WinningCard,
                                  g.WinningSeat, g.TricksDone, g.DeclarerTricks};
  for (const THands& hand : g.Hands)
    for (const TSuitData& sd : hand.Suits) state.insert(state.end(), {sd.Holding, sd.Length});
  return state;
}

TEST(DiscardInvariant, RandomVoidPositions) {
  std::mt19937 random(20261211);
  int positions = 0, ruffs = 0, discards = 0, alternatives = 0;
  for (int deal = 0; positions < 400; ++deal) {
    Game g;
    PlayEngine e(g);
    testing::ThrowOnFailure(e);
    testing::DealRandomly(g, random);
    g.Declarer = static_cast<TSeat>(random() % 4);
    g.Trump = static_cast<TStrain>(random() % 5);
    g.ContractLevel = static_cast<std::uint8_t>(1 + random() % 7);
    e.SetUpPlay(static_cast<int>(1 + random() % 10));
    while (g.CardsPlayed < 52) {
      const THands& hand = *g.CurrentHand;
      if (g.TrickPosition != 1 && hand.Suits[g.SuitLed].Length == 0) {
        // Whatever the lead evaluation last left behind.
        e.PdEntriesTotal = static_cast<int>(random() % 4);
        e.LhoEntriesTotal = static_cast<int>(random() % 3);
        e.RhoEntriesTotal = static_cast<int>(random() % 3);
        e.OurTrumpLen = static_cast<int>(random() % 6);
        e.TheirTrumpLen = static_cast<int>(random() % 6);
        const auto before = Snapshot(g);
        e.ChooseCard();
        const TSeat seat = g.SeatToPlay;
        SCOPED_TRACE("deal " + std::to_string(deal) + " card " + std::to_string(g.CardsPlayed));
        EXPECT_EQ(Snapshot(g), before);
        const CardWord first = e.Candidates[0], second = e.Candidates[1];
        EXPECT_TRUE(first != 0 && Holds(g, seat, first)) << CardToText(first);
        if (second != 0) {
          EXPECT_TRUE(Holds(g, seat, second)) << CardToText(second);
          EXPECT_NE(first, second);
          ++alternatives;
        }
        EXPECT_EQ(e.Candidates[2], 0);
        EXPECT_EQ(e.Candidates[3], 0);
        // Nobody follows suit here, so a trump is always a ruff.
        const bool ruff = g.Trump != NoTrump && CardSuit(first) == g.Trump;
        if (g.Trump == NoTrump || hand.Suits[g.Trump].Length == 0) {
          EXPECT_FALSE(ruff);
        }
        ++(ruff ? ruffs : discards);
        ++positions;
      }
      e.PlayCard(testing::RandomLegalCard(g, random));
    }
  }
  // The positions met both choices, with and without an alternative.
  EXPECT_GT(ruffs, 20);
  EXPECT_GT(discards, 20);
  EXPECT_GT(alternatives, 20);
}

}  // namespace
}  // namespace karvane
