/*
 * Tests the play engine's state handling: setting up play, playing cards and deciding tricks,
 * taking plays back, replaying, reporting illegal cards, deciding whose turn is the computer's,
 * and deriving each seat's view of a suit. Most tests use the PlayStateTest fixture, which holds a
 * Game and a PlayEngine bound to it. The tests set the declarer, trump and holdings first, then
 * call SetUpPlay, and only then call PlayCard, TakeBackTrick or RefreshView. Trick results are
 * checked against TrickWinner, which works out the winner on its own. Random deals use fixed
 * seeds, so every run plays the same cards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "play/play_engine.h"
#include "play_test_support.h"

namespace karvane {
namespace {

using testing::PlayFailure;
using testing::Ranks;
using testing::SetHolding;

// The deal starts with North and lists each hand's suits separated by dots. Later tests rely on
// North holding six spades and on South holding the Q-J of spades.
constexpr const char* ExampleDeal =
    "N:985432.KJ3.A3.AQ AK.T4.QJT987.765 QJ.876.K62.KT942 T76.AQ952.54.J83";

// A legal card for the seat to play: a card of the suit led when it has one, else any card.
// Winner of four cards led by leader, worked out independently of the engine.
TSeat TrickWinner(const std::array<CardWord, 4>& cards, TSeat leader, TStrain trump) {
  // Holds the index of the winning card so far, starting with the lead.
  int best = 0;
  for (int i = 1; i < 4; ++i) {
    const TSuit s = CardSuit(cards[i]), bs = CardSuit(cards[best]);
    // A card takes the lead only by beating the best card in its own suit, or by being a trump
    // over a non-trump. A discard in another suit never wins, and a lower trump cannot overruff.
    const bool higher = s == bs && CardRank(cards[i]) > CardRank(cards[best]);
    const bool ruff = s == trump && bs != trump;
    if (higher || ruff) best = i;
  }
  // The index counts seats clockwise from the leader, and & 3 wraps it to four seats. For example,
  // if West leads and best is 2, the winner is East.
  return static_cast<TSeat>((leader + best) & 3);
}

class PlayStateTest : public ::testing::Test {
 protected:
  // The contract fields are written before SetUpPlay, because the tests then check the leader and
  // dummy that SetUpPlay derives from them.
  void StartDeal(const char* deal, TSeat declarer, TStrain trump, int level = 4) {
    game.DealText = deal;
    game.LoadDeal();
    game.Declarer = declarer;
    game.Trump = trump;
    game.ContractLevel = static_cast<std::uint8_t>(level);
    engine.SetUpPlay();
  }

  Game game;
  PlayEngine engine{game};
  // Receives the failure text from the throwing handler; CardNotHeldIsALogicError checks it.
  std::string message;
  // Installs the throwing failure handler before each test, so an engine failure raises
  // PlayFailure.
  void SetUp() override { testing::ThrowOnFailure(engine, &message); }
};

// With South declaring, West is on lead and North is dummy. CardsLeft holds one '1' for each of
// the 52 cards still unplayed.
TEST_F(PlayStateTest, SetUpStartsWithDeclarersLeftOnLead) {
  StartDeal(ExampleDeal, South, Hearts);
  EXPECT_EQ(game.SeatToPlay, West);
  EXPECT_EQ(game.CurrentHand, &game.Hands[West]);
  EXPECT_EQ(game.Dummy, North);
  EXPECT_EQ(game.TrickPosition, 1);
  EXPECT_EQ(game.CardsPlayed, 0);
  EXPECT_EQ(engine.CardsLeft, std::string(52, '1'));
  EXPECT_EQ(game.Hands[North].Suits[Spades].StartLength, 6);
  EXPECT_EQ(engine.TrickCounter, 0);
  EXPECT_EQ(engine.SearchMode, 4);
  EXPECT_TRUE(engine.DefenderToMove());
}

TEST_F(PlayStateTest, WholeDealPlayedToTheEnd) {
  std::mt19937 random(7);
  for (TStrain trump : {Clubs, Spades, NoTrump}) {
    StartDeal(ExampleDeal, East, trump);
    int expectedDeclarerTricks = 0;
    TSeat leader = game.SeatToPlay;
    std::array<TSeat, 13> winners{};
    for (int trick = 0; trick < 13; ++trick) {
      std::array<CardWord, 4> cards{};
      for (int i = 0; i < 4; ++i) {
        // Play passes clockwise from the trick's leader.
        ASSERT_EQ(game.SeatToPlay, (leader + i) & 3);
        cards[i] = testing::RandomLegalCard(game, random);
        engine.PlayCard(cards[i]);
      }
      leader = TrickWinner(cards, leader, trump);
      // The parity test treats the leader as declarer's side when the leader's seat number matches
      // the declarer's in the low bit, which is how the engine's own DeclarerTricks count is
      // checked here.
      if (((leader ^ game.Declarer) & 1) == 0) ++expectedDeclarerTricks;
      EXPECT_EQ(game.TrickLeader, leader);
      EXPECT_EQ(game.SeatToPlay, leader);
      winners[trick] = leader;
    }
    EXPECT_EQ(game.CardsPlayed, 52);
    EXPECT_EQ(game.TricksDone, 13);
    EXPECT_EQ(game.TrickPosition, 1);
    EXPECT_EQ(game.DeclarerTricks, expectedDeclarerTricks);
    // The winner of trick k leads trick k + 1; entry 52 holds the winner of the last trick.
    for (int trick = 0; trick < 13; ++trick)
      EXPECT_EQ(game.PlayRecord[4 * trick + 4].Seat, winners[trick]) << trick;
    EXPECT_EQ(engine.CardsLeft, std::string(52, '0'));
    EXPECT_EQ(engine.TrickCounter, 13);
    for (const auto& hand : game.Hands)
      for (const auto& sd : hand.Suits) EXPECT_EQ(sd.Length, 0);
  }
}

// Lists one trick in seat order, plus the seat expected to win it.
struct TrickCase {
  const char* name;
  TStrain trump;
  std::array<const char*, 4> cards;  // West leads, then North, East, South
  TSeat winner;
};

// Combines the fixture's handler setup with gtest parameters.
class TrickWinnerTest : public PlayStateTest, public ::testing::WithParamInterface<TrickCase> {};

TEST_P(TrickWinnerTest, WinnerOfOneTrick) {
  const TrickCase& c = GetParam();
  game.Declarer = South;
  game.Trump = c.trump;
  std::array<CardWord, 4> words{};
  for (int i = 0; i < 4; ++i) {
    // West plays first, so seat i is West moved i seats clockwise.
    const TSeat seat = static_cast<TSeat>((West + i) & 3);
    const TSuit suit = static_cast<TSuit>(std::string_view("CDHS").find(c.cards[i][1]));
    // Each seat holds only its one card, so the card listed is always that seat's only legal play.
    SetHolding(game, seat, suit, std::string_view(c.cards[i], 1));
    // The rank comes from the single-rank mask of the card's first character.
    words[i] =
        MakeCard(CardRank(static_cast<unsigned>(Ranks(std::string_view(c.cards[i], 1)))), suit);
  }
  engine.SetUpPlay();
  for (CardWord w : words) engine.PlayCard(w);
  EXPECT_EQ(game.SeatToPlay, c.winner);
  // The trick counts for declarer only when South or North wins it.
  EXPECT_EQ(game.DeclarerTricks, ((c.winner ^ South) & 1) == 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Tricks, TrickWinnerTest,
    ::testing::Values(
        TrickCase{"TrumpBeatsHigherCardOfSuitLed", Hearts, {"2S", "AS", "2H", "KS"}, East},
        TrickCase{"HigherTrumpOverruffs", Hearts, {"2S", "3H", "4H", "AS"}, East},
        TrickCase{"DiscardNeverWins", Spades, {"5C", "AD", "3C", "KH"}, West},
        TrickCase{"NoTrumpOnlySuitLedWins", NoTrump, {"2D", "AS", "3D", "AH"}, East},
        TrickCase{"HighestOfSuitLed", NoTrump, {"TC", "JC", "2C", "QC"}, South},
        TrickCase{"LeadOfTrumpsHighestTrump", Clubs, {"5C", "AD", "9C", "8C"}, East}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayStateTest, TakeBackInMidTrickAndAfterACompleteTrick) {
  StartDeal(ExampleDeal, South, NoTrump);
  // West leads the ace of hearts and wins the first trick for the defence; then a diamond.
  for (const char* card : {"AH", "3H", "TH", "6H"})
    engine.PlayCard(MakeCard(CardRank(static_cast<unsigned>(Ranks({card, 1}))),
                             static_cast<TSuit>(std::string_view("CDHS").find(card[1]))));
  ASSERT_EQ(game.SeatToPlay, West);
  ASSERT_EQ(game.DeclarerTricks, 0);
  // Copies the hands after the first complete trick, to compare with them after the partial trick
  // is taken back.
  const auto afterTrick = game.Hands;
  engine.PlayCard(MakeCard(5, Diamonds));
  engine.PlayCard(MakeCard(14, Diamonds));
  // With two cards of the second trick played, a take-back removes only that partial trick,
  // leaving four cards played.
  engine.TakeBackTrick(false);
  EXPECT_EQ(game.CardsPlayed, 4);
  EXPECT_EQ(game.SeatToPlay, West);
  EXPECT_EQ(game.TrickPosition, 1);
  for (TSeat s = 0; s < 4; ++s)
    for (TSuit t = 0; t < 4; ++t) {
      EXPECT_EQ(game.Hands[s].Suits[t].Holding, afterTrick[s].Suits[t].Holding);
      EXPECT_EQ(game.Hands[s].Suits[t].Length, afterTrick[s].Suits[t].Length);
    }

  // North's jack of diamonds is below South's king, so declarer wins the second trick.
  for (const char* card : {"5D", "3D", "7D", "KD"})
    engine.PlayCard(MakeCard(CardRank(static_cast<unsigned>(Ranks({card, 1}))),
                             static_cast<TSuit>(std::string_view("CDHS").find(card[1]))));
  ASSERT_EQ(game.DeclarerTricks, 1);
  ASSERT_EQ(game.SeatToPlay, South);
  // Taking back a complete trick also removes the trick from the declarer's count.
  engine.TakeBackTrick(false);
  EXPECT_EQ(game.DeclarerTricks, 0);
  EXPECT_EQ(game.CardsPlayed, 4);
  EXPECT_EQ(game.SeatToPlay, West);
  EXPECT_EQ(game.TricksDone, 1);
  EXPECT_EQ(engine.CardsLeft[Diamonds * 13 + 3], '1');
  // A second take-back removes the first trick and returns the position to the start of play.
  engine.TakeBackTrick(false);
  EXPECT_EQ(game.CardsPlayed, 0);
  EXPECT_EQ(game.SeatToPlay, West);
  EXPECT_EQ(engine.CardsLeft, std::string(52, '1'));
}

TEST_F(PlayStateTest, TakeBackRestoresCardPicturesWhenAsked) {
  StartDeal(ExampleDeal, South, NoTrump);
  game.Hands[West].FaceUp = false;
  for (auto& hand : game.Hands) hand.LayoutCards(PhasePlay, NoTrump);
  const CardWord lead = MakeCard(14, Hearts);
  const int k = game.Hands[West].IndexOfCard(lead);
  // IndexOfCard must find the lead in West's laid-out cards before the card picture can be marked.
  ASSERT_GT(k, 0);
  game.Hands[West].Card(k).Played = true;
  engine.PlayCard(lead);
  // Passing true also restores the card pictures. Because West's hand is face down, the restored
  // card shows its back.
  engine.TakeBackTrick(true);
  EXPECT_FALSE(game.Hands[West].Card(k).Played);
  EXPECT_TRUE(game.Hands[West].Card(k).Visible);
  EXPECT_TRUE(game.Hands[West].Card(k).ShowBack);
}

TEST_F(PlayStateTest, ReplayFirstRebuildsThePlay) {
  StartDeal(ExampleDeal, North, Diamonds);
  std::mt19937 random(3);
  for (int i = 0; i < 30; ++i) engine.PlayCard(testing::RandomLegalCard(game, random));
  const int tricks = game.DeclarerTricks;
  const TSeat toPlay = game.SeatToPlay;
  const std::string left = engine.CardsLeft;
  // Both the hands and CardsLeft go back to the deal, so ReplayFirst(30) rebuilds the thirty
  // recorded plays from the start.
  game.RestoreDeal();
  engine.CardsLeft.assign(52, '1');
  engine.ReplayFirst(30);
  EXPECT_EQ(game.DeclarerTricks, tricks);
  EXPECT_EQ(game.SeatToPlay, toPlay);
  EXPECT_EQ(engine.CardsLeft, left);
}

TEST_F(PlayStateTest, CardNotHeldIsALogicError) {
  StartDeal(ExampleDeal, South, NoTrump);
  game.BoardNumber = 7;
  const auto before = game.Hands[West].Suits[Spades];
  // An illegal play raises the failure, leaves the holding as it was and counts no card as played.
  EXPECT_THROW(engine.PlayCard(MakeCard(14, Spades)), PlayFailure);  // West has no spade ace
  EXPECT_EQ(message, "Logic Error! Play 0 round 0 Hand Number 7");
  EXPECT_EQ(game.Hands[West].Suits[Spades].Holding, before.Holding);
  EXPECT_EQ(game.CardsPlayed, 0);
}

// With North declaring, East leads. Whether it is the computer's turn depends on the leader's
// Human flag, and once all 52 table cards are played it is never the computer's turn.
TEST_F(PlayStateTest, ComputerTurnFollowsTheHumanFlag) {
  StartDeal(ExampleDeal, North, NoTrump);
  game.Hands[East].Human = false;
  EXPECT_TRUE(engine.IsComputerTurn());
  game.Hands[East].Human = true;
  EXPECT_FALSE(engine.IsComputerTurn());
  game.Hands[East].Human = false;
  game.TableCardsPlayed = 52;
  EXPECT_FALSE(engine.IsComputerTurn());
}

TEST_F(PlayStateTest, RefreshViewDerivesAndCaches) {
  StartDeal(ExampleDeal, South, Hearts);
  engine.RefreshView(North, Spades);
  TSuitView& v = *engine.CurrentView;
  ASSERT_EQ(&v, &engine.View(North, Spades));
  EXPECT_EQ(v.Ours, Ranks("985432QJ"));
  EXPECT_EQ(v.Theirs, Ranks("AKT76"));
  EXPECT_EQ(v.OurLongest, 6);
  EXPECT_EQ(v.TheirLongest, 3);
  EXPECT_EQ(v.MyLow, Ranks("2"));
  EXPECT_EQ(v.MySecond, Ranks("8"));
  EXPECT_EQ(v.PdSecond, Ranks("J"));
  EXPECT_EQ(v.OurSecond, Ranks("J"));
  EXPECT_EQ(v.TheirSecond, Ranks("K"));
  EXPECT_EQ(v.LhoSecond, Ranks("K"));
  EXPECT_EQ(v.MyTrumpLen(), 3);
  EXPECT_FALSE(v.ICanRuff);

  // An unchanged suit keeps its derived values; a played card brings them up to date.
  v.MyLow = 0;
  engine.RefreshView(North, Spades);
  EXPECT_EQ(v.MyLow, 0);
  // The play removes West's ten of spades from Theirs, so the view is derived again.
  engine.PlayCard(MakeCard(10, Spades));  // West leads the ten
  engine.RefreshView(North, Spades);
  EXPECT_EQ(v.MyLow, Ranks("2"));
  EXPECT_EQ(v.Theirs, Ranks("AK76"));
}

// Only North holds a card, so North's clubs are empty. The view's HoldingKey is 0, and refreshing
// it leaves the other derived values as they were.
TEST_F(PlayStateTest, RefreshOfAnEmptySuitLeavesDerivedValues) {
  game.Declarer = South;
  game.Trump = NoTrump;
  SetHolding(game, North, Spades, "A");
  engine.SetUpPlay();
  TSuitView& v = engine.View(North, Clubs);
  v.MyLow = 123;
  engine.RefreshView(North, Clubs);
  EXPECT_EQ(v.MyLow, 123);
  EXPECT_EQ(v.HoldingKey, 0);
}

TEST_F(PlayStateTest, SingleTrumpLhoDoesNotRuffClubsMidTrick) {
  // Spades trumps; West leads, North views the suit with East (its LHO) void.
  struct Case {
    TSuit led;
    const char* eastTrumps;
    bool lhoCanRuff;
  };
  // With clubs led, one trump in East's hand does not count as a ruff, but two trumps do. With
  // diamonds led, one trump is enough.
  for (const Case& c :
       {Case{Clubs, "5", false}, Case{Clubs, "54", true}, Case{Diamonds, "5", true}}) {
    Game g;
    PlayEngine e(g);
    g.Declarer = South;
    g.Trump = Spades;
    SetHolding(g, West, c.led, "K2");
    SetHolding(g, North, c.led, "A3");
    SetHolding(g, South, c.led, "Q4");
    SetHolding(g, East, Spades, c.eastTrumps);
    e.SetUpPlay();
    // West leads the 2, so North's view is taken in the middle of the trick with East still to
    // play.
    e.PlayCard(MakeCard(2, c.led));
    e.RefreshView(North, c.led);
    EXPECT_EQ(e.CurrentView->LhoCanRuff, c.lhoCanRuff) << int(c.led) << c.eastTrumps;
    EXPECT_EQ(e.CurrentView->OppCanRuff, c.lhoCanRuff);
  }
}

TEST_F(PlayStateTest, NoTrumpViewsReadNoTrumps) {
  StartDeal(ExampleDeal, South, NoTrump);
  game.Hands[North].Suits[Clubs].Holding = 0;  // a void would let a trump hand ruff
  game.Hands[North].Suits[Clubs].Length = 0;
  engine.RefreshView(North, Clubs);
  const TSuitView& v = *engine.CurrentView;
  // In no trump, a void in North's clubs must give no seat trump length, trump cards or any ruff.
  EXPECT_EQ(v.MyTrumpLen() + v.PdTrumpLen() + v.LhoTrumpLen() + v.RhoTrumpLen(), 0);
  EXPECT_EQ(v.MyTrumps() | v.PdTrumps() | v.LhoTrumps() | v.RhoTrumps(), 0);
  EXPECT_FALSE(v.ICanRuff || v.PdCanRuff || v.LhoCanRuff || v.RhoCanRuff || v.OppCanRuff);
}

// Play random legal cards of random deals forward, then take every trick back: every holding,
// length, CardsLeft and view is where it started.
TEST_F(PlayStateTest, ForwardAndBackRestoresEverything) {
  std::mt19937 random(2024);
  for (int round = 0; round < 40; ++round) {
    Game g;
    PlayEngine e(g);
    testing::ThrowOnFailure(e);
    testing::DealRandomly(g, random);
    g.Declarer = static_cast<TSeat>(random() & 3);
    g.Trump = static_cast<TStrain>(random() % 5);
    g.ContractLevel = 3;
    e.SetUpPlay();
    // Refreshes every seat's view of every suit and collects its derived fields, so that views
    // changed by play and take-back are compared too.
    auto snapshot = [&] {
      std::vector<std::int64_t> state;
      for (TSeat s = 0; s < 4; ++s)
        for (TSuit t = 0; t < 4; ++t) {
          e.RefreshView(s, t);
          const TSuitView& v = *e.CurrentView;
          state.insert(state.end(), {v.Mine(), v.MyLen(), v.Ours, v.Theirs, v.HoldingKey, v.MyLow,
                                     v.OurSecond, v.TheirSecond, v.TrumpKey, v.OppCanRuff,
                                     v.ICanRuff, v.OurLongest, v.TheirLongest});
        }
      return state;
    };
    const auto start = snapshot();
    // Plays between 1 and 52 cards, so some rounds stop in the middle of a trick.
    const int cards = 1 + static_cast<int>(random() % 52);
    for (int i = 0; i < cards; ++i) e.PlayCard(testing::RandomLegalCard(g, random));
    while (g.CardsPlayed > 0) e.TakeBackTrick(false);
    EXPECT_EQ(snapshot(), start) << "round " << round;
    EXPECT_EQ(e.CardsLeft, std::string(52, '1'));
    EXPECT_EQ(g.DeclarerTricks, 0);
    // After everything is taken back, the seat after declarer is on lead again.
    EXPECT_EQ(g.SeatToPlay, NextSeat(g.Declarer));
  }
}

}  // namespace
}  // namespace karvane
