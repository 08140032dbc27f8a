/*
 * Checks the seat, suit, call and card arithmetic of core/types.h. Seats run clockwise North,
 * East, South, West. A card word holds 1 << rank with the suit number in its low bits, and a
 * RankMask has bit r set for rank r, from 2 to 14.
 */
#include <gtest/gtest.h>

#include "core/types.h"

namespace karvane {
namespace {

// Builds a mask from rank numbers: Bits({14, 13}) is 0x6000, the ace and king.
constexpr RankMask Bits(std::initializer_list<int> ranks) {
  RankMask m = 0;
  for (int r : ranks) m |= 1 << r;
  return m;
}

TEST(SeatArithmetic, Clockwise) {
  EXPECT_EQ(NextSeat(West), North);
  EXPECT_EQ(NextSeat(South), West);
  EXPECT_EQ(PartnerOf(East), West);
  EXPECT_EQ(SideOf(North), NorthSouth);
  EXPECT_EQ(SideOf(West), EastWest);
  EXPECT_EQ(NextSuit(Spades), Clubs);
  EXPECT_EQ(PrevSuit(Clubs), Spades);
  // Suit numbers stop below 4, so asking for the suit after 4 throws out_of_range.
  EXPECT_THROW(NextSuit(4), std::out_of_range);
}

TEST(CallArithmetic, LevelsAndStrains) {
  // Bid codes come in fives per level starting at 3, each level ending with no trump: 3 to 7 are
  // the one-level bids and 37 is the last seven-level bid. Pass, double and none have level 0.
  EXPECT_EQ(CallLevel(3), 1);
  EXPECT_EQ(CallLevel(37), 7);
  EXPECT_EQ(CallStrain(7), NoTrump);
  EXPECT_EQ(CallStrain(21), Spades);
  EXPECT_EQ(CallLevel(CallPass), 0);
  EXPECT_EQ(CallStrain(CallDouble), NoTrump);
  EXPECT_EQ(CallLevel(CallNone), 0);
  EXPECT_EQ(BidCode(4, Spades), 21);
}

TEST(CardWords, EncodeAndDecode) {
  // MakeCard(12, Diamonds) = (1 << 12) + 1 = 4097, so 4099 is the queen with suit 3, spades.
  EXPECT_EQ(MakeCard(2, Clubs), 4);
  EXPECT_EQ(MakeCard(12, Diamonds), 4097);
  EXPECT_EQ(MakeCard(14, Spades), 16387);
  EXPECT_EQ(CardSuit(4099), Spades);
  EXPECT_EQ(CardRank(4099), 12);
  // CardRank takes the lowest set rank bit, so a mask with ranks 5 and 9 gives 5.
  EXPECT_EQ(CardRank(Bits({5, 9})), 5);
}

TEST(RankMasks, BitHelpers) {
  const RankMask ak = Bits({14, 13});
  // An empty mask gives 1, not 0; NthHighestCardBit counts from 1 and gives 0 for n of 0 or past
  // the cards held.
  EXPECT_EQ(HighestCardBit(0), 1);
  EXPECT_EQ(HighestCardBit(ak), 1 << 14);
  EXPECT_EQ(NthHighestCardBit(2, ak), 8192);
  EXPECT_EQ(NthHighestCardBit(3, ak), 0);
  EXPECT_EQ(NthHighestCardBit(0, ak), 0);
  EXPECT_EQ(NthHighestCardBit(1, 0), 0);
  EXPECT_EQ(LowestRank(Bits({7, 11})), 7);
  EXPECT_THROW(LowestRank(0), std::out_of_range);
  EXPECT_EQ(LowestCardBit(Bits({7, 11})), 1 << 7);
  EXPECT_EQ(LowestCardBit(0), 0);
  EXPECT_EQ(CountCards(0x7ffc), 13);
}

TEST(Vulnerability, BySide) {
  // Index 0 leaves North-South not vulnerable, 1 makes them vulnerable but not East-West, and 2
  // and 3 make East-West vulnerable.
  EXPECT_FALSE(IsVulnerable(NorthSouth, 0));
  EXPECT_TRUE(IsVulnerable(NorthSouth, 1));
  EXPECT_FALSE(IsVulnerable(EastWest, 1));
  EXPECT_TRUE(IsVulnerable(EastWest, 2));
  EXPECT_TRUE(IsVulnerable(EastWest, 3));
}

TEST(BeatsWinningCard, TrumpsAndSuits) {
  const unsigned kingOfHearts = MakeCard(13, Hearts);
  // A higher card of the suit winning beats it; a lower one or another side suit does not.
  EXPECT_TRUE(BeatsWinningCard(MakeCard(14, Hearts), Hearts, kingOfHearts, Hearts, Spades));
  EXPECT_FALSE(BeatsWinningCard(MakeCard(5, Hearts), Hearts, kingOfHearts, Hearts, Spades));
  EXPECT_FALSE(BeatsWinningCard(MakeCard(14, Clubs), Clubs, kingOfHearts, Hearts, Spades));
  // Any trump beats a side-suit winner.
  EXPECT_TRUE(BeatsWinningCard(MakeCard(2, Spades), Spades, kingOfHearts, Hearts, Spades));
  // Once a trump is winning, a second trump must be higher.
  const unsigned nineOfSpades = MakeCard(9, Spades);
  EXPECT_FALSE(BeatsWinningCard(MakeCard(3, Spades), Spades, nineOfSpades, Spades, Spades));
  EXPECT_TRUE(BeatsWinningCard(MakeCard(10, Spades), Spades, nineOfSpades, Spades, Spades));
  // In no trump nothing but the suit of the winning card counts.
  EXPECT_FALSE(BeatsWinningCard(MakeCard(14, Spades), Spades, kingOfHearts, Hearts, NoTrump));
}

}  // namespace
}  // namespace karvane
