/*
 * Checks deal parsing and the per-hand data built from it. ParseDeal reads a seat letter, a colon
 * and four hands in clockwise order, each as spades, hearts, diamonds and clubs parted by dots,
 * and fills a DealArray of RankMasks. Game::LoadDeal parses DealText and counts lengths and
 * points, and RestoreDeal lays each hand's cards out in display order for the phase and trump. The
 * other tests cover TSuitData's point and rank helpers, THands' seat relations, table places and
 * suit order, and Game::PlayRecordText.
 */
#include "core/hands.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "core/text_forms.h"

namespace karvane {
namespace {

// Two characters for the seat and colon, four hands of 13 ranks and 3 dots, and 3 spaces make 69
// characters, the length a whole deal needs.
constexpr const char* ExampleDeal =
    "N:985432.KJ3.A3.AQ AK.T4.QJT987.765 QJ.876.K62.KT942 T76.AQ952.54.J83";

RankMask Holding(std::string_view ranks) {
  RankMask m = 0;
  // Each rank character sets its bit, so "AK" gives bits 14 and 13.
  for (char c : ranks) m |= 1 << RankFromChar(c);
  return m;
}

TEST(ParseDeal, ExampleDeal) {
  DealArray d{};
  ParseDeal(ExampleDeal, d);
  EXPECT_EQ(d[North][Spades], Holding("985432"));
  EXPECT_EQ(d[North][Hearts], Holding("KJ3"));
  EXPECT_EQ(d[North][Diamonds], Holding("A3"));
  EXPECT_EQ(d[North][Clubs], Holding("AQ"));
  EXPECT_EQ(d[East][Diamonds], Holding("QJT987"));
  EXPECT_EQ(d[South][Clubs], Holding("KT942"));
  EXPECT_EQ(d[West][Spades], Holding("T76"));
  EXPECT_EQ(d[West][Hearts], Holding("AQ952"));
  EXPECT_EQ(d[West][Diamonds], Holding("54"));
  EXPECT_EQ(d[West][Clubs], Holding("J83"));
}

TEST(ParseDeal, FirstSeatIsTheNamedOneAndEveryHoldingIsRewritten) {
  DealArray d;
  // 0x7ffc sets bits 2 to 14, a full suit, so any holding that is not rewritten would show.
  for (auto& seat : d) seat.fill(0x7ffc);  // stale cards from an earlier board
  // The first hand goes to West and the rest follow clockwise: North, East, South.
  ParseDeal("W:985432.KJ3.A3.AQ AK.T4.QJT987.765 QJ.876.K62.KT942 T76.AQ952.54.J83", d);
  EXPECT_EQ(d[West][Spades], Holding("985432"));
  EXPECT_EQ(d[North][Spades], Holding("AK"));
  EXPECT_EQ(d[East][Hearts], Holding("876"));
  EXPECT_EQ(d[South][Clubs], Holding("J83"));
}

TEST(ParseDeal, VoidsStayEmpty) {
  DealArray d;
  for (auto& seat : d) seat.fill(0x7ffc);
  // Each hand holds one whole suit, and the empty places between dots are voids that must come out
  // as 0.
  ParseDeal("N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432", d);
  EXPECT_EQ(d[North][Spades], 0x7ffc);
  EXPECT_EQ(d[North][Hearts], 0);
  EXPECT_EQ(d[North][Clubs], 0);
  EXPECT_EQ(d[East][Spades], 0);
  EXPECT_EQ(d[West][Clubs], 0x7ffc);
  EXPECT_EQ(d[West][Diamonds], 0);
}

bool IsEmpty(const DealArray& d) {
  for (const auto& hand : d)
    for (const RankMask m : hand)
      if (m != 0) return false;
  return true;
}

// Damaged deal texts: none may become cards. Each is refused and leaves every holding empty, even
// where the parser would once have added rank bits into a card of rank 15 or 32, or carried a
// repeated two into the three.
TEST(ParseDeal, RefusesWhatIsNotAWholeDeal) {
  const struct {
    const char* text;
    const char* why;
  } cases[] = {
      {"N:.AA", "short, and a repeated ace"},
      {"N:.22", "short, and a repeated two"},
      {"N:.AAAA", "short, and four aces of one suit"},
      {"", "empty"},
      {"N:985432.KJJ.A3.AQ AK.T4.QJT987.765 QJ.876.K62.KT942 T76.AQ952.54.J83", "a rank twice"},
      {"N:985432.KJ3.A3.AQ AK.T4.QJT987.765 QJ.876.K62.KT942 T76.AQ952.54.J82", "2C twice"},
      {"N:985432.KJ3.A3.AQ7 AK.T4.QJT987.65 QJ.876.K62.KT942 T76.AQ952.54.J83", "14 and 12"},
      {"N 985432.KJ3.A3.AQ AK.T4.QJT987.765 QJ.876.K62.KT942 T76.AQ952.54.J83", "no colon"},
      {"X:985432.KJ3.A3.AQ AK.T4.QJT987.765 QJ.876.K62.KT942 T76.AQ952.54.J83", "no seat"},
      {"N:985432.KJ3.A3.AQ AK.14.QJT987.765 QJ.876.K62.KT942 T76.AQ952.54.J83", "not a rank"},
      {"N:985432.KJ3.A3.AQ.AK.T4.QJT987.765 QJ.876.K62.KT942 T76.AQ952.54.J83", "five suits"},
      {"N:985432.KJ3.A3.AQ AK.T4.QJT987.765 QJ:876.K62.KT942 T76.AQ952.54.J83", "a second colon"},
      {"N:985432.KJ3.A3.AQ AK.T4.QJT987.765 QJ.876.K62.KT942 T76.AQ952.54.J8", "68 characters"},
  };
  for (const auto& c : cases) {
    DealArray d;
    // Full suits in every place make it visible whether a refusal cleared the array.
    for (auto& seat : d) seat.fill(0x7ffc);
    EXPECT_FALSE(ParseDeal(c.text, d)) << c.why;
    // A refused text leaves nothing half parsed: every holding is 0.
    EXPECT_TRUE(IsEmpty(d)) << c.why;
  }
}

TEST(ParseDeal, AcceptsWholeDealsWrittenAnyWay) {
  for (const char* text :
       {ExampleDeal,
        // lower-case seat, ranks in any order, characters after the 69th
        "n:234589.3JK.3A.QA AK.T4.QJT987.765 QJ.876.K62.KT942 T76.AQ952.54.J83",
        "N:985432.KJ3.A3.AQ AK.T4.QJT987.765 QJ.876.K62.KT942 T76.AQ952.54.J83 x"}) {
    // The accepted texts differ in form but must give the same holdings.
    DealArray d{};
    EXPECT_TRUE(ParseDeal(text, d)) << text;
    EXPECT_EQ(d[North][Spades], Holding("985432")) << text;
    EXPECT_EQ(d[West][Clubs], Holding("J83")) << text;
  }
}

TEST(Game, LoadDealOfADamagedDealLeavesEveryHandEmpty) {
  Game game;
  game.DealText = ExampleDeal;
  // A good deal is loaded first so the hands hold cards, and the checks below show that the failed
  // load cleared them.
  ASSERT_TRUE(game.LoadDeal());
  game.DealText = "N:.AA";
  EXPECT_FALSE(game.LoadDeal());
  // RestoreDeal lays out the now empty hands, leaving points, holdings and the first card word at
  // 0.
  game.RestoreDeal();
  for (const auto& hand : game.Hands) {
    EXPECT_EQ(hand.HCP, 0);
    for (const auto& sd : hand.Suits) EXPECT_EQ(sd.DealtHolding, 0);
    EXPECT_EQ(hand.Cards[0].Word, 0);  // nothing laid out
  }
}

TEST(Game, LoadDealCountsLengthsAndPoints) {
  Game game;
  game.DealText = ExampleDeal;
  EXPECT_TRUE(game.LoadDeal());
  // With A 4, K 3, Q 2 and J 1, North's KJ3, A3 and AQ give 4 + 4 + 6 = 14, and the four hands
  // share the deck's 40.
  EXPECT_EQ(game.Hands[North].HCP, 14);
  EXPECT_EQ(game.Hands[North].Suits[Spades].Length, 6);
  EXPECT_EQ(game.Hands[North].Suits[Spades].DealtHolding, Holding("985432"));
  int total = 0;
  for (const auto& hand : game.Hands) total += hand.HCP;
  EXPECT_EQ(total, 40);
}

TSuitData Suit(std::string_view ranks) {
  TSuitData sd(Spades);
  sd.Holding = Holding(ranks);
  // HonourPoints and the rank helpers read Holding, and Length is set to match it.
  sd.Length = sd.CountCards();
  return sd;
}

TEST(SuitData, PointsAndRanks) {
  EXPECT_EQ(Suit("T98").HonourPoints(), 0);
  // AKQJ gives 4 + 3 + 2 + 1 = 10.
  EXPECT_EQ(Suit("AKQJ").HonourPoints(), 10);
  EXPECT_EQ(Suit("Q2").HonourPoints(), 2);
  EXPECT_DOUBLE_EQ(Suit("AT").HonourCount(), 1.5);
  // For K5, n = 2 gives 5, the second card; past the last card the result is 2, and n = 0 gives
  // 14.
  EXPECT_EQ(Suit("K5").NthHighestRank(3), 2);
  EXPECT_EQ(Suit("K5").NthHighestRank(0), 14);
  EXPECT_EQ(Suit("K5").NthHighestRank(2), 5);
  EXPECT_EQ(Suit("K5").LowestRank(), 5);
  EXPECT_EQ(Suit("K5").LowestCardBit(), 1 << 5);
  // An empty suit gives 0 rather than a bit.
  EXPECT_EQ(Suit("").LowestCardBit(), 0);
}

TEST(SuitData, HasTenace) {
  // Touching honours such as AK and KQ do not count, nor do a bare K or a void.
  for (const char* yes : {"K5", "KJ4", "AQ", "QT3", "J9"})
    EXPECT_TRUE(Suit(yes).HasTenace()) << yes;
  for (const char* no : {"AK", "KQ", "AJ", "J8", "K", ""}) EXPECT_FALSE(Suit(no).HasTenace()) << no;
}

TEST(Hands, SeatRelations) {
  const THands west(West);
  // West's left-hand opponent is North, the next seat clockwise, and the right-hand one is South.
  EXPECT_EQ(west.LHO, North);
  EXPECT_EQ(west.RHO, South);
  EXPECT_EQ(west.Partner, East);
  EXPECT_EQ(west.Side, EastWest);
  EXPECT_EQ(west.SeatName, "West");
}

// Each seat's played card lies at its own offset from the table panel's top-left corner.
TEST(Hands, PlayedCardPlaceOnTheTable) {
  const struct {
    TSeat seat;
    int left, top;
  } cases[] = {{North, 300 + 84, 200 + 5},
               {East, 300 + 160, 200 + 50},
               {South, 300 + 84, 200 + 103},
               {West, 300 + 8, 200 + 50}};
  // North and South share one column and East and West share one row, each offset from the panel
  // corner passed to SetTablePosition.
  for (const auto& c : cases) {
    THands hand(c.seat);
    hand.SetTablePosition(300, 200);
    EXPECT_EQ(hand.TableLeft, c.left) << int(c.seat);
    EXPECT_EQ(hand.TableTop, c.top) << int(c.seat);
  }
}

TEST(Hands, DisplaySuitRows) {
  const THands south(South), west(West);
  // Builds the four suit letters of a hand's row from left to right.
  auto row = [](const THands& h, int phase, TStrain trump) {
    std::string s;
    for (int i = 0; i < 4; ++i) s += StrainLetters[h.DisplaySuit(i, phase, trump)];
    return s;
  };
  EXPECT_EQ(row(south, PhaseAuction, Hearts), "SHCD");  // the auction always shows spades first
  // In play the trump suit comes first and the colours then alternate; with no trump the row is
  // the auction's SHCD.
  EXPECT_EQ(row(south, PhasePlay, Clubs), "CHSD");
  EXPECT_EQ(row(south, PhasePlay, Diamonds), "DSHC");
  EXPECT_EQ(row(south, PhasePlay, Hearts), "HSDC");
  EXPECT_EQ(row(south, PhasePlay, NoTrump), "SHCD");
  // West's row is the reverse of the order South shows with hearts as trump.
  EXPECT_EQ(row(west, PhasePlay, Hearts), "CDSH");  // West reads its row backwards
}

TEST(Hands, LayoutCardsInDisplayOrder) {
  Game game;
  game.DealText = ExampleDeal;
  game.LoadDeal();
  game.GamePhase = PhasePlay;
  game.Trump = Hearts;
  game.RestoreDeal();
  const THands& north = game.Hands[North];
  std::string order;
  for (const auto& card : north.Cards) order += CardToText(card.Word) + " ";
  // With hearts as trump, North's cards run hearts, spades, diamonds, clubs, highest first in each
  // suit, matching the HSDC row.
  EXPECT_EQ(order, "KH JH 3H 9S 8S 5S 4S 3S 2S AD 3D AC QC ");
  // The ace of clubs is the last of 13 cards, at index 12.
  EXPECT_EQ(north.IndexOfCard(MakeCard(14, Clubs)), 12);
  EXPECT_EQ(north.IndexOfCard(MakeCard(14, Hearts)), 0);
  // North's cards are laid out face down.
  EXPECT_TRUE(north.Cards[0].ShowBack);  // North is face down until shown
}

TEST(Hands, FirstSuitWithCards) {
  THands hand(South);
  hand.Suits[Clubs].Holding = Holding("5");
  hand.Suits[Hearts].Holding = Holding("A");
  // Only clubs and hearts hold cards, so every answer is one of those two suits.
  EXPECT_EQ(hand.FirstSuitWithCards(0, Hearts), Clubs);  // before the first card: lowest suit
  EXPECT_EQ(hand.FirstSuitWithCards(3, Hearts), Hearts);
  EXPECT_EQ(hand.FirstSuitWithCards(3, Spades), Clubs);
}

TEST(Game, PlayRecordTextReadsFromDeclarersLeft) {
  Game game;
  // South declares, so West and East defend, and West leads to every trick below.
  game.Declarer = South;
  // Trick 1: West leads QH, North 2H, East 5H, South wins with KH.
  const CardWord cards[4] = {MakeCard(12, Hearts), MakeCard(2, Hearts), MakeCard(5, Hearts),
                             MakeCard(13, Hearts)};
  const TSeat seats[4] = {West, North, East, South};
  for (int trick = 0; trick < 13; ++trick) {
    for (int i = 0; i < 4; ++i) game.PlayRecord[4 * trick + i] = {cards[i], seats[i]};
  }
  // Every trick is led again by West, so trick winners come from entry 4(t+1): West (a defender)
  // except for the last one, whose winner is entry 52.
  game.PlayRecord[52] = {0, South};
  const std::string text = game.PlayRecordText();
  // The first trick, won by defender West as entry 4 shows, has a minus after its lead; the last,
  // won by declarer South, ends with a plus.
  EXPECT_EQ(text.substr(0, 12), "QH- 2H 5H KH");
  EXPECT_EQ(text.substr(text.size() - 12), "QH 2H 5H KH+");
}

}  // namespace
}  // namespace karvane
