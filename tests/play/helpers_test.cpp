/*
 * Checks PlayEngine's small helpers on heart layouts seen from North. Each test fills a Game's
 * holdings, calls SetUpPlay, then RefreshView so that CurrentView points at North's hearts, and
 * checks the helper's result or the engine fields it writes. Deal makes West declarer at the three
 * level, so North defends. Tests that move the declarer or change lengths do so after Deal and
 * before the call under test.
 */
#include <gtest/gtest.h>

#include <array>

#include "play/play_engine.h"
#include "play_test_support.h"

namespace karvane {
namespace {

using testing::Ranks;
using testing::SetHolding;

// North's view of hearts; declarer West unless told, so North is a defender on lead.
class HelperTest : public ::testing::Test {
 protected:
  // Holdings go in before SetUpPlay, and RefreshView comes last so the helpers read North's hearts
  // through CurrentView.
  void Deal(const char* mine, const char* pards, const char* lhos, const char* rhos,
            TStrain trump = NoTrump) {
    game.Declarer = West;
    game.Trump = trump;
    game.ContractLevel = 3;
    SetHolding(game, North, Hearts, mine);
    SetHolding(game, South, Hearts, pards);
    SetHolding(game, East, Hearts, lhos);
    SetHolding(game, West, Hearts, rhos);
    engine.SetUpPlay();
    engine.RefreshView(North, Hearts);
  }
  Game game;
  // Members are built in declaration order, so game exists before engine is constructed from it.
  PlayEngine engine{game};
};

TEST_F(HelperTest, CheapestAtLeast) {
  Deal("K94", "2", "A", "3");
  struct Case {
    const char* threshold;
    const char* expected;
  };
  // From K94, threshold 2 gives the 4 and T gives the K. Threshold A, above every card held, also
  // gives the 4. The two-rank threshold 95 gives the 9.
  for (const Case& c : {Case{"2", "4"}, Case{"A", "4"}, Case{"T", "K"}, Case{"95", "9"}})
    EXPECT_EQ(engine.CheapestAtLeast(Ranks(c.threshold)), Ranks(c.expected)) << c.threshold;
}

TEST_F(HelperTest, TopOfSequenceAndLhoBelowMyTop) {
  Deal("KQJ4", "2", "T3", "5");
  // The J inside K-Q-J climbs to the K; the 4 has no card touching it and stays.
  EXPECT_EQ(engine.TopOfSequence(Ranks("J")), Ranks("K"));
  EXPECT_EQ(engine.TopOfSequence(Ranks("4")), Ranks("4"));
  // LHO is East with T3; the expected card is the ten, East's highest below North's king.
  EXPECT_EQ(engine.LhoBelowMyTop(), Ranks("T"));
  struct Case {
    const char* mine;
    const char* lhos;
    const char* expected;
  };
  for (const Case& c :
       {Case{"K94", "QT2", "Q"}, Case{"K94", "", "2"}, Case{"2", "3", "2"}, Case{"A", "2", "2"}}) {
    // Each case builds its own Game and engine, leaving trump and level at their defaults.
    Game g;
    PlayEngine e(g);
    g.Declarer = West;
    SetHolding(g, North, Hearts, c.mine);
    SetHolding(g, East, Hearts, c.lhos);
    e.SetUpPlay();
    e.RefreshView(North, Hearts);
    EXPECT_EQ(e.LhoBelowMyTop(), Ranks(c.expected)) << c.mine << " " << c.lhos;
  }
}

TEST_F(HelperTest, CountTopsForEitherSide) {
  Deal("AK", "J2", "Q76", "98");
  engine.CountTops();
  // North's A-K give +2 here; below, East's A-K-Q over North give -3, so the sign shows which side
  // holds the tops.
  EXPECT_EQ(engine.CurrentView->TopCount, 2);
  Game g;
  PlayEngine e(g);
  g.Declarer = West;
  SetHolding(g, North, Hearts, "J2");
  SetHolding(g, East, Hearts, "AKQ");
  SetHolding(g, West, Hearts, "T");
  e.SetUpPlay();
  e.RefreshView(North, Hearts);
  e.CountTops();
  EXPECT_EQ(e.CurrentView->TopCount, -3);
}

TEST_F(HelperTest, AdjacentRanks) {
  EXPECT_TRUE(PlayEngine::Adjacent(Ranks("Q"), Ranks("K")));
  EXPECT_TRUE(PlayEngine::Adjacent(Ranks("K"), Ranks("Q")));
  EXPECT_FALSE(PlayEngine::Adjacent(Ranks("Q"), Ranks("A")));
}

TEST_F(HelperTest, HighCardPlayForADefender) {
  Deal("KQ32", "54", "A76", "JT98");
  CardWord card = 0;
  EXPECT_TRUE(engine.HighCardPlay(Hearts, card));
  EXPECT_EQ(card, MakeCard(3, Hearts));
  EXPECT_TRUE(engine.HighPlay);
}

TEST_F(HelperTest, HighCardPlayRefusedForDeclarerTrumpsAndAfterTwoCards) {
  CardWord card = 0;
  Deal("KQ32", "54", "A76", "JT98");
  // Declarer moves to South after SetUpPlay, so North is now on declarer's side. The refusal still
  // leaves hearts as the card's suit.
  game.Declarer = South;
  EXPECT_FALSE(engine.HighCardPlay(Hearts, card));
  EXPECT_EQ(CardSuit(card), Hearts);

  Deal("KQ32", "54", "A76", "JT98", Hearts);
  EXPECT_FALSE(engine.HighCardPlay(Hearts, card));

  Deal("KQ32", "54", "A76", "JT98");
  // A StartLength of 6 makes North's original holding longer than the four cards dealt.
  game.Hands[North].Suits[Hearts].StartLength = 6;
  EXPECT_FALSE(engine.HighCardPlay(Hearts, card));
  EXPECT_FALSE(engine.HighPlay);
}

TEST_F(HelperTest, EntriesBetweenPartners) {
  game.Declarer = West;
  game.Trump = NoTrump;
  SetHolding(game, North, Hearts, "2");
  SetHolding(game, South, Hearts, "A3");
  SetHolding(game, North, Spades, "A4");
  SetHolding(game, South, Spades, "2");
  SetHolding(game, East, Spades, "K");
  engine.SetUpPlay();
  EXPECT_FALSE(engine.EntryFromPartner(North, Clubs));  // partner has no clubs
  EXPECT_FALSE(engine.EntryFromPartner(North, Hearts));
  EXPECT_TRUE(engine.EntryFromPartner(North, Spades));
  // AnyEntry leaves CurrentView on the view it was asked about; OtherEntry for spades below moves
  // it there.
  EXPECT_TRUE(engine.AnyEntry(North, Hearts));
  EXPECT_EQ(engine.CurrentView, &engine.View(North, Hearts));
  EXPECT_TRUE(engine.OtherEntry(North, Hearts));
  EXPECT_FALSE(engine.OtherEntry(North, Spades));
  EXPECT_EQ(engine.CurrentView, &engine.View(North, Spades));
  EXPECT_FALSE(engine.StrandedWinner(North, Hearts));
}

TEST_F(HelperTest, CountsForTheSideToPlay) {
  Deal("AK", "J2", "Q76", "98");
  // 2 + 2 + 3 + 2 = 9 hearts. The shorter opponent is West with two. Q7698 is both opponents'
  // cards together.
  EXPECT_EQ(engine.SuitCount(), 9);
  EXPECT_EQ(engine.OppShortest(), 2);
  EXPECT_EQ(engine.OtherLongHonours(), Ranks("Q7698"));
  EXPECT_EQ(engine.TricksNeeded(), 5);  // defenders against three: 8 - 3
  game.Declarer = South;                // North is now dummy, on declarer's side
  // As declarer's side at the three level, 6 + 3 = 9 tricks are needed.
  EXPECT_EQ(engine.TricksNeeded(), 9);
  EXPECT_EQ(engine.SideTricks(), 0);
}

TEST_F(HelperTest, PartnerRuffsASideSuit) {
  game.Declarer = West;
  game.Trump = Spades;
  SetHolding(game, North, Hearts, "A2");
  SetHolding(game, South, Spades, "32");
  SetHolding(game, South, Diamonds, "5");
  SetHolding(game, North, Diamonds, "6");
  engine.SetUpPlay();
  engine.RefreshView(North, Hearts);
  EXPECT_TRUE(engine.PdCanRuffSide());
  EXPECT_TRUE(engine.CurrentView->PdCanRuff);
  engine.RefreshView(North, Diamonds);
  EXPECT_TRUE(engine.PdCanRuffSide());  // judged over all side suits, not only the viewed one
  // Replacing South's spades with an empty TSuitData leaves partner with no trump to ruff with.
  game.Hands[South].Suits[Spades] = TSuitData(Spades);
  EXPECT_FALSE(engine.PdCanRuffSide());
}

TEST_F(HelperTest, OpponentsKeepingTrumps) {
  game.Declarer = West;
  game.Trump = Spades;
  SetHolding(game, North, Hearts, "A2");
  SetHolding(game, West, Spades, "K");
  SetHolding(game, North, Spades, "Q2");
  engine.SetUpPlay();
  engine.RefreshView(North, Hearts);
  // No evaluation pass runs here, so the trump totals the predicates read are set by hand.
  engine.OurTrumpLen = 2;
  engine.TheirTrumpTricks = 1;
  EXPECT_TRUE(engine.CurrentView->RhoCanRuff);
  EXPECT_TRUE(engine.RhoKeepsTrump());   // our queen is below the king
  EXPECT_FALSE(engine.LhoKeepsTrump());  // LHO holds no trump
  EXPECT_TRUE(engine.OppRuffThreat());
  engine.OurTrumpLen = 0;
  // With no trumps of ours the threat is no longer reported, although RHO can still ruff.
  EXPECT_FALSE(engine.OppRuffThreat());
}

}  // namespace
}  // namespace karvane
