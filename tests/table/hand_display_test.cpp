#include "table/hand_display.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/text_forms.h"

namespace karvane {
namespace {

constexpr const char* Deal =
    "N:985432.KJ3.A3.AQ AK.T4.QJT987.765 QJ.876.K62.KT942 T76.AQ952.54.J83";

class HandDisplay : public testing::Test {
 protected:
  void SetUp() override {
    game_.DealText = Deal;
    game_.LoadDeal();
    game_.GamePhase = PhasePlay;
    game_.Trump = NoTrump;
    game_.RestoreDeal();
    for (auto& hand : game_.Hands)
      for (auto& card : hand.Cards) card.Visible = true;
  }
  void ToPlay(TSeat seat, int trickPosition, TSuit suitLed = Clubs) {
    game_.SeatToPlay = seat;
    game_.CardsPlayed = static_cast<std::uint8_t>(trickPosition - 1);
    game_.UpdateTurn();
    game_.SuitLed = suitLed;
    game_.WinningSuit = suitLed;
  }
  std::string Selected() const { return CardToText(game_.SelectedCard); }
  Game game_;
};

TEST_F(HandDisplay, NorthRowIsCentredOrAlignedRight) {
  const THands& north = game_.Hands[North];
  const PixelRect area{100, 10, 500, 95};
  // 13 cards in 4 suits need 18 * 13 + 17 * 3 + 61 = 346 pixels.
  auto places = FaceUpPlaces(north, area, PixelRect{200, 150, 400, 300});
  ASSERT_EQ(places.size(), 13u);
  EXPECT_EQ(places.front().X, 200 + (400 - 346) / 2 + 17);
  EXPECT_EQ(places.back().X - places.front().X, 12 * 18 + 3 * 17);
  places = FaceUpPlaces(north, area, PixelRect{200, 150, 345, 300});
  EXPECT_EQ(places.front().X, 100 + 500 - 346 + 17);  // narrower table: right edge of the area
  EXPECT_EQ(places.front().Y, 10);
}

TEST_F(HandDisplay, LongEastSuitIsSqueezed) {
  THands& east = game_.Hands[East];
  // Give East eight hearts.
  east.Suits[Hearts].Holding = 0x7f80;  // seven to ace
  east.Suits[Spades].Holding = 0;
  east.Suits[Diamonds].Holding = (1 << 14) | (1 << 13);
  east.Suits[Clubs].Holding = (1 << 5) | (1 << 6) | (1 << 7);
  east.LayoutCards(PhasePlay, Spades);
  const PixelRect area{700, 100, 200, 300};
  const auto places = FaceUpPlaces(east, area, PixelRect{});
  std::vector<int> heartXs;
  for (const auto& p : places)
    if (east.Cards[p.Index - 1].Suit == Hearts) heartXs.push_back(p.X);
  ASSERT_EQ(heartXs.size(), 8u);
  for (std::size_t i = 1; i < heartXs.size(); ++i) EXPECT_EQ(heartXs[i] - heartXs[i - 1], 14);
  // One row per suit, 36 apart, starting at the area's top.
  EXPECT_EQ(places.front().Y, 100);
  EXPECT_EQ(places.back().Y, 100 + 2 * 36);
}

TEST_F(HandDisplay, FaceDownFans) {
  const PixelRect table{200, 150, 400, 300};
  EXPECT_EQ(FaceDownPlaces(game_.Hands[West], PixelRect{10, 100, 180, 300}, table).front().X, 107);
  const auto east = FaceDownPlaces(game_.Hands[East], PixelRect{700, 100, 180, 300}, table);
  EXPECT_EQ(east.front().X, 0);
  EXPECT_EQ(east[1].Y - east[0].Y, 9);
  const auto north = FaceDownPlaces(game_.Hands[North], PixelRect{100, 10, 500, 95}, table);
  EXPECT_EQ(north.front().Index, 13);
  EXPECT_EQ(north.front().X, 100 + (400 - 191) / 2);
  EXPECT_EQ(north[1].X - north[0].X, 10);
}

TEST_F(HandDisplay, HandRolesFromTheMasks) {
  game_.HumanSeats = 8;
  game_.FaceUpSeats = 10;
  SetHandRoles(game_);
  EXPECT_TRUE(game_.Hands[South].Human);
  EXPECT_FALSE(game_.Hands[North].Human);
  EXPECT_TRUE(game_.Hands[North].FaceUp);
  EXPECT_FALSE(game_.Hands[East].FaceUp);
  ClearHumanHands(game_);
  EXPECT_FALSE(game_.Hands[South].Human);
}

struct DummyCase {
  const char* name;
  TSeat declarer;
  std::uint32_t humanSeats, faceUpSeats;  // bit seat + 1
  bool northHuman, northFaceUp;
  std::vector<TSeat> redrawn;  // the hands DummyDown asks to show again
};

TEST_F(HandDisplay, DummyDown) {
  const DummyCase cases[] = {
      // South declares: North becomes the user's and face up.
      {"SouthDeclares", South, 8, 8, true, true, {North}},
      // South is dummy: the user plays North's cards, and sees them.
      {"SouthIsDummy", North, 8, 8, true, true, {North}},
      // East declares: West goes face up; South stays the user's only hand.
      {"EastDeclares", East, 8, 8, false, false, {West}},
      // North is already shown: nothing to redraw.
      {"DummyAlreadyFaceUp", South, 8, 10, true, true, {}},
      // The user also plays one of declarer's opponents face down (East, declarer's LHO, or
      // West, its RHO): declarer North is the user's but stays hidden.
      {"DeclarerHiddenBesideAHiddenUserLho", North, 8 | 4, 8, true, false, {}},
      {"DeclarerHiddenBesideAHiddenUserRho", North, 8 | 16, 8, true, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    game_.HumanSeats = c.humanSeats;
    game_.FaceUpSeats = c.faceUpSeats;
    SetHandRoles(game_);
    game_.Declarer = c.declarer;
    game_.Dummy = PartnerOf(c.declarer);
    EXPECT_EQ(DummyDown(game_), c.redrawn);
    EXPECT_EQ(game_.Hands[North].Human, c.northHuman);
    EXPECT_EQ(game_.Hands[North].FaceUp, c.northFaceUp);
    EXPECT_TRUE(game_.Hands[South].Human);
    EXPECT_TRUE(game_.Hands[South].FaceUp);
    EXPECT_TRUE(game_.Hands[game_.Dummy].FaceUp);
  }
}

TEST_F(HandDisplay, PlayableCardsFollowSuit) {
  const THands& south = game_.Hands[South];
  ToPlay(South, 2, Hearts);
  EXPECT_TRUE(OKtoPlay(game_, south, south.Cards[south.IndexOfCard(MakeCard(8, Hearts)) - 1]));
  EXPECT_FALSE(OKtoPlay(game_, south, south.Cards[south.IndexOfCard(MakeCard(12, Spades)) - 1]));
  ToPlay(South, 1);
  EXPECT_TRUE(OKtoPlay(game_, south, south.Cards[south.IndexOfCard(MakeCard(12, Spades)) - 1]));
  ToPlay(North, 1);
  EXPECT_FALSE(OKtoPlay(game_, south, south.Cards[0]));  // not South's turn
}

TEST_F(HandDisplay, OnTableNeedsARealOverlap) {
  const PixelRect table{100, 100, 240, 200};
  EXPECT_TRUE(OnTable({90, 90, 71, 95}, table));
  EXPECT_FALSE(OnTable({29, 90, 71, 95}, table));  // right edge touches the table's left edge
  EXPECT_FALSE(OnTable({340, 90, 71, 95}, table));
}

TEST_F(HandDisplay, ArrowKeysMoveAmongPlayableCards) {
  const THands& south =
      game_.Hands[South];  // no trump: spades QJ, hearts 876, clubs KT942, diamonds K62
  ToPlay(South, 1);
  DefaultSelection(game_, south);
  EXPECT_EQ(Selected(), "2C");                // lowest card of the first suit with cards
  game_.SelectedCard = south.Cards[12].Word;  // the last card of the row
  EXPECT_TRUE(MoveSelection(game_, south, KeyRight));
  EXPECT_EQ(game_.SelectedCard, south.Cards[0].Word);  // wraps to the first
  EXPECT_TRUE(MoveSelection(game_, south, KeyLeft));
  EXPECT_EQ(game_.SelectedCard, south.Cards[12].Word);
  game_.SelectedCard = south.Cards[0].Word;  // the queen of spades
  EXPECT_TRUE(MoveSelection(game_, south, KeyDown));
  EXPECT_EQ(Selected(), "8H");  // the highest card of the next suit
  EXPECT_TRUE(MoveSelection(game_, south, KeyUp));
  EXPECT_EQ(Selected(), "JS");                // the lowest card of the previous one
  game_.SelectedCard = MakeCard(14, Spades);  // not in the hand
  EXPECT_FALSE(MoveSelection(game_, south, KeyRight));
  EXPECT_EQ(Selected(), "2C");
}

TEST_F(HandDisplay, FollowingWithOneCardLeftInTheSuit) {
  THands& south = game_.Hands[South];
  south.Suits[Hearts].Holding = 1 << 8;  // one heart left
  south.Suits[Hearts].Length = 1;
  for (auto& card : south.Cards)
    if (card.Suit == Hearts && card.Rank != 8) card.Visible = false;
  ToPlay(South, 2, Hearts);
  game_.SelectedCard = MakeCard(8, Hearts);
  EXPECT_TRUE(MoveSelection(game_, south, KeyDown));
  EXPECT_EQ(Selected(), "8H");
  EXPECT_TRUE(MoveSelection(game_, south, KeyUp));
  EXPECT_EQ(Selected(), "8H");
  EXPECT_TRUE(MoveSelection(game_, south, KeyRight));
  EXPECT_EQ(Selected(), "8H");
  game_.SelectedCard = MakeCard(13, Clubs);  // a typed card of another suit is refused
  EXPECT_FALSE(CheckSelection(game_, south));
  EXPECT_EQ(Selected(), "8H");
  game_.SelectedCard = MakeCard(8, Hearts);
  EXPECT_TRUE(CheckSelection(game_, south));
}

TEST_F(HandDisplay, SelectionIsShownOnlyForAVisibleHandInNormalPlay) {
  ToPlay(East, 1);
  EXPECT_FALSE(ShowCurrentSelection(game_));
  game_.RevealAllHands = true;
  EXPECT_TRUE(ShowCurrentSelection(game_));
  EXPECT_TRUE(game_.Hands[East].ShowSelection);
  game_.PlayMode = 2;
  EXPECT_FALSE(ShowCurrentSelection(game_));
}

}  // namespace
}  // namespace karvane
