// Crossing between hands through the other suits: whether an opponent can put partner on lead,
// and whether own hand's winner is stranded; each predicate leaves CurrentView where it belongs.
#include <gtest/gtest.h>

#include "play/play_engine.h"
#include "play_test_support.h"

namespace karvane {
namespace {

using testing::SetHolding;

// North to lead as a defender (declarer West), no trumps; hearts is the suit judged.
class ReachTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Declarer = West;
    game.Trump = NoTrump;
    game.ContractLevel = 3;
  }
  void Start() {
    engine.SetUpPlay();
    engine.RefreshView(North, Hearts);
  }
  Game game;
  PlayEngine engine{game};
};

TEST_F(ReachTest, OpponentReachesPartnerWithAHigherCardAndALowCardOpposite) {
  SetHolding(game, North, Hearts, "A2");
  SetHolding(game, East, Hearts, "K3");
  // Spades: RHO's ace over our king, and LHO holds two to lead towards it.
  SetHolding(game, North, Spades, "K");
  SetHolding(game, West, Spades, "A");
  SetHolding(game, East, Spades, "32");
  Start();
  EXPECT_TRUE(engine.LhoReachesRho(Hearts));
  EXPECT_EQ(engine.CurrentView, &engine.View(North, Hearts));
  EXPECT_FALSE(engine.RhoReachesLho(Hearts));  // LHO holds nothing above our spade king
  EXPECT_EQ(engine.CurrentView, &engine.View(North, Hearts));

  // Diamonds: LHO's ace, RHO with two to lead towards it.
  SetHolding(game, East, Diamonds, "A");
  SetHolding(game, West, Diamonds, "54");
  Start();
  EXPECT_TRUE(engine.RhoReachesLho(Hearts));
}

TEST_F(ReachTest, OneCardIsNoWayAcross) {
  SetHolding(game, North, Hearts, "A2");
  SetHolding(game, North, Spades, "K");
  SetHolding(game, West, Spades, "A");
  SetHolding(game, East, Spades, "3");
  Start();
  EXPECT_FALSE(engine.LhoReachesRho(Hearts));
}

TEST_F(ReachTest, TheSuitItselfIsNotCounted) {
  // The only way across is in hearts, the suit being judged.
  SetHolding(game, North, Hearts, "K");
  SetHolding(game, West, Hearts, "A");
  SetHolding(game, East, Hearts, "32");
  Start();
  EXPECT_FALSE(engine.LhoReachesRho(Hearts));
  EXPECT_TRUE(engine.LhoReachesRho(Spades));
}

TEST_F(ReachTest, WinnerStrandedWithoutAnEntry) {
  // North's spade ace stands, but partner has no spade and no way to give North the lead.
  SetHolding(game, North, Hearts, "2");
  SetHolding(game, South, Hearts, "A3");
  SetHolding(game, North, Spades, "A");
  SetHolding(game, East, Spades, "K");
  Start();
  EXPECT_TRUE(engine.StrandedWinner(North, Hearts));
  EXPECT_EQ(engine.CurrentView, &engine.View(North, Hearts));

  // A club that partner can lead to North's club ace is an entry: nothing is stranded.
  SetHolding(game, North, Clubs, "A");
  SetHolding(game, South, Clubs, "4");
  Start();
  EXPECT_TRUE(engine.OtherEntry(North, Hearts));
  EXPECT_FALSE(engine.StrandedWinner(North, Hearts));
}

}  // namespace
}  // namespace karvane
