#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <random>
#include <string>
#include <string_view>

#include "play/play_engine.h"
#include "play_test_support.h"

namespace karvane {
namespace {

using testing::SetHolding;

constexpr int SuitCount = 4;

// "KS", "TH": a rank character and a suit letter.
CardWord Card(std::string_view text) {
  static constexpr std::string_view letters = "CDHS";
  return static_cast<CardWord>(RankBitFromChar(text[0]) | letters.find(text[1]));
}

// West leads against South. The hand is written "spades.hearts.diamonds.clubs"; the other
// hands stay empty, because the opening lead looks at the leader's cards alone.
void DealLeader(Game& game, PlayEngine& engine, std::string_view hand, TStrain trump, int level,
                int calls) {
  game.Declarer = South;
  game.Trump = trump;
  game.ContractLevel = static_cast<std::uint8_t>(level);
  game.CallCount = calls;
  for (int i = 0; i < SuitCount; ++i) {
    const auto dot = hand.find('.');
    SetHolding(game, West, static_cast<TSuit>(Spades - i), hand.substr(0, dot));
    hand = dot == std::string_view::npos ? std::string_view{} : hand.substr(dot + 1);
  }
  engine.SetUpPlay();
}

// ---- One suit: score and card from the rows ------------------------------------------------

struct SuitCase {
  const char* hand;
  TStrain trump;
  int level;
  int mixTenths;
  TSuit suit;
  int score;
  char rank;
};

void PrintTo(const SuitCase& c, std::ostream* os) {
  *os << c.hand << " strain " << int{c.trump} << " level " << c.level << " mix 0." << c.mixTenths
      << " suit " << int{c.suit};
}

class SuitLeadScoreTest : public ::testing::TestWithParam<SuitCase> {};

TEST_P(SuitLeadScoreTest, ScoresTheSuitAndPicksItsCard) {
  const SuitCase& c = GetParam();
  Game game;
  PlayEngine engine(game);
  DealLeader(game, engine, c.hand, c.trump, c.level, 20);
  ASSERT_EQ(game.SeatToPlay, West);
  engine.OpeningMix = c.mixTenths / 10.0;
  engine.SuitLeadScore(c.suit);
  EXPECT_EQ(engine.OpenScore, c.score);
  EXPECT_EQ(engine.OpenRank, RankBitFromChar(c.rank));
}

// Each expectation: the row's rank, hi and lo, the blend round((hi - lo) * mix + lo), then the
// adjustments (trump suit, tenace, jack on top, +3, no-trump length terms).
INSTANTIATE_TEST_SUITE_P(
    ThreeCards, SuitLeadScoreTest,
    ::testing::Values(
        // K-Q-J and K-Q-10: touching, king, hi = lo = 13; +3.
        SuitCase{"KQJ.8765.432.965", NoTrump, 3, 3, Spades, 16, 'K'},
        SuitCase{"8765.KQT.432.965", Spades, 4, 2, Hearts, 16, 'K'},
        // K-Q-5: king on top, the 5, hi 10 lo 5. 0.3: 6.5 rounds to 6 (even), 0.1: 5.5 to 6.
        SuitCase{"8765.KQ5.432.965", NoTrump, 3, 3, Hearts, 9, '5'},
        SuitCase{"8765.KQ5.432.965", Spades, 2, 1, Hearts, 9, '5'},
        SuitCase{"8765.KQ5.432.965", Spades, 2, 0, Hearts, 8, '5'},
        // Ace and small: ace, 4/1 -> 1.6 -> 2; +3.
        SuitCase{"A84.765.T932.J52", NoTrump, 3, 2, Spades, 5, 'A'},
        // Ace-king: king, 15/12 -> 12.3 -> 12; no tenace test with the king second; +3.
        SuitCase{"AK4.765.T932.J52", Hearts, 4, 1, Spades, 15, 'K'},
        // Ace-jack in no trump: the jack, 3/1 -> 1.6 -> 2; +3.
        SuitCase{"AJ4.765.T932.852", NoTrump, 3, 3, Spades, 5, 'J'},
        // Ace-queen in no trump: the queen, 4/1 -> 1.9 -> 2; tenace -9; +3.
        SuitCase{"AQ4.765.T932.852", NoTrump, 3, 3, Spades, -4, 'Q'},
        // Ace-queen in a trump contract: the ace, 10/1 -> 3.7 -> 4; tenace -9; +3.
        SuitCase{"AQ4.765.T932.852", Hearts, 4, 3, Spades, -2, 'A'},
        // Q-J-9 touching: the queen, 12; +3.  J-T-8: 11; jack on top -3; +3.
        SuitCase{"QJ9.765.T432.852", NoTrump, 3, 2, Spades, 15, 'Q'},
        SuitCase{"JT8.765.9432.652", NoTrump, 3, 2, Spades, 11, 'J'},
        // Ten on top: lowest, 3/5 -> 4.8 -> 5; +3.
        SuitCase{"T74.865.9532.632", NoTrump, 3, 1, Spades, 8, '4'},
        // Jack on top: lowest, 1/0 -> 0; jack -3; +3.
        SuitCase{"J84.765.T932.652", NoTrump, 3, 0, Spades, 0, '4'},
        // Queen on top: lowest, 6/6; +3.
        SuitCase{"Q74.865.T932.652", Hearts, 4, 3, Spades, 9, '4'},
        // Nine on top: the nine, 2/8 -> 6.2 -> 6; +3.
        SuitCase{"962.875.T543.J43", Hearts, 4, 3, Spades, 9, '9'}));

INSTANTIATE_TEST_SUITE_P(
    ShortSuits, SuitLeadScoreTest,
    ::testing::Values(
        // Singleton king in no trump: lo 1, hi 5. 0.3: 2.2 -> 2; 0.0: 1; +3.
        SuitCase{"K.8765.5432.9652", NoTrump, 3, 3, Spades, 5, 'K'},
        SuitCase{"K.8765.5432.9652", NoTrump, 3, 0, Spades, 4, 'K'},
        // Small singleton with trumps to ruff: lo 9, hi 13 -> 10.2 -> 10; +3.
        SuitCase{"7.8765.5432.9652", Hearts, 4, 3, Spades, 13, '7'},
        // The same without a trump: lo falls to 1, hi 5 -> 2.2 -> 2; +3.
        SuitCase{"7..98765432.AKQJ", Hearts, 4, 3, Spades, 5, '7'},
        // Singleton ace: lo 4, hi 8 -> 4.8 -> 5; +3.
        SuitCase{"A.8765.5432.9652", Hearts, 4, 2, Spades, 8, 'A'},
        // Singleton queen: lo 14 - 12 = 2, hi 6 -> 3.2 -> 3; +3.
        SuitCase{"Q.8765.5432.9652", Hearts, 4, 3, Spades, 6, 'Q'},
        // Doubleton ace: lo 3, hi 7 -> 3.4 -> 3; +3.
        SuitCase{"A5.876.5432.9652", Hearts, 4, 1, Spades, 6, 'A'},
        // Doubleton king: lo 0, hi 4 -> 1.2 -> 1; tenace -9; +3.
        SuitCase{"K5.876.5432.9652", Hearts, 4, 3, Spades, -5, 'K'},
        // Doubleton queen in no trump: lo max(1, 2 - 6) = 1, hi 5; +3.
        SuitCase{"Q5.876.5432.9652", NoTrump, 3, 0, Spades, 4, 'Q'},
        // 9-7 with trumps: lo 5, hi 9 -> 5.8 -> 6; two ranks apart counts as a tenace -9; +3.
        SuitCase{"97.8765.5432.652", Hearts, 4, 2, Spades, 0, '9'}));

INSTANTIATE_TEST_SUITE_P(TrumpSuit, SuitLeadScoreTest,
                         ::testing::Values(
                             // Headed by the king or the queen: -10, +3, whatever the row.
                             SuitCase{"K85.8765.5432.96", Spades, 4, 1, Spades, -7, '5'},
                             SuitCase{"Q964.876.5432.96", Spades, 4, 3, Spades, -7, '4'},
                             // J-6-3: jack on top 1/0 -> 0; 3 - length = 0; jack -3; +3.
                             SuitCase{"J63.8765.5432.96", Spades, 4, 3, Spades, 0, '3'},
                             // Doubleton ace, second card 10 or lower: max(3, lo + 3 = 6); +3.
                             SuitCase{"A4.8765.5432.965", Spades, 4, 1, Spades, 9, 'A'},
                             // Ace-ten still counts as a second card of 10 or lower.
                             SuitCase{"AT.8765.5432.965", Spades, 4, 1, Spades, 9, 'A'},
                             // Doubleton ace-jack: 1; +3.
                             SuitCase{"AJ.8765.5432.965", Spades, 4, 1, Spades, 4, 'A'},
                             // Singleton: lo 9 -> 9, raised to lo + 3 = 12; +3.
                             SuitCase{"5.8765.5432.9652", Spades, 4, 0, Spades, 15, '5'},
                             // Five small: 5/5; 3 - 5 = -2; +3.
                             SuitCase{"86432.876.543.96", Spades, 4, 2, Spades, 6, '8'},
                             // Ten on top: fourth highest, b 0, 4/8 -> 6.8 -> 7; 3 - 4 = -1; +3.
                             SuitCase{"T754.876.543.962", Spades, 4, 3, Spades, 9, '4'}));

INSTANTIATE_TEST_SUITE_P(
    LongSuitsWithTrumps, SuitLeadScoreTest,
    ::testing::Values(
        // Queen-headed four cards: fourth highest, b 2, hi 7 lo 3 -> 3.8 -> 4; +3.
        SuitCase{"Q853.876.5432.96", Hearts, 4, 2, Spades, 7, '3'},
        // Ace without king: 7/1 -> 2.8 -> 3; +3.  Ace-queen: 3/0 -> 0.9 -> 1; tenace -9; +3.
        SuitCase{"A764.876.5432.96", Hearts, 4, 3, Spades, 6, 'A'},
        SuitCase{"AQ54.876.5432.96", Hearts, 4, 3, Spades, -5, 'A'},
        // Ace-king low down: 8/7 -> 7.1 -> 7; +3.  With the queen: 25/18; +3.
        SuitCase{"AK653.876.532.96", Hearts, 2, 1, Spades, 10, 'K'},
        SuitCase{"AKQ3.876.5432.96", Hearts, 2, 0, Spades, 21, 'K'},
        // Ace-king above the three level: 25/18 -> 20.1 -> 20; +3.
        SuitCase{"AK65.876.5432.96", Hearts, 4, 3, Spades, 23, 'K'},
        // Touching honours: top card, 17/13 -> 13.8 -> 14; +3; +12.
        SuitCase{"KQT4.876.5432.96", Hearts, 4, 2, Spades, 29, 'K'},
        SuitCase{"QJ95.876.5432.96", Hearts, 4, 1, Spades, 27, 'Q'},
        // Q-10-9: the ten, 15/1 -> 2.4 -> 2; tenace -9; +3.
        SuitCase{"QT94.876.5432.96", Hearts, 4, 1, Spades, -4, 'T'},
        // K-J-10: the jack, 15/1 -> 5.2 -> 5; tenace -9; +3.
        SuitCase{"KJT3.876.5432.96", Hearts, 4, 3, Spades, -1, 'J'},
        // King-queen: 13/2; +3.
        SuitCase{"KQ74.876.5432.96", Hearts, 4, 0, Spades, 5, 'K'},
        // Jack on top, five cards: b 4 + 1, 6/6; jack -3; +3.
        SuitCase{"J8642.876.532.96", Hearts, 4, 0, Spades, 6, '4'},
        // King on top: b 3, 7/5 -> 5.4 -> 5; tenace -9; +3.
        SuitCase{"K973.876.5432.96", Hearts, 4, 2, Spades, -1, '3'},
        // Ten on top in a side suit: the ten, b 1, 3/9 -> 8.4 -> 8; tenace -9; +3.
        SuitCase{"T863.975.5432.96", Hearts, 4, 1, Spades, 2, 'T'},
        // Top two cards two ranks apart: b is the honour points + 1 = 3, hi 8 lo 4 -> 4.8 -> 5;
        // tenace -9; +3.
        SuitCase{"QT753.876.532.96", Hearts, 4, 2, Spades, -1, '5'},
        // Nine on top: 5/5; +3.
        SuitCase{"9653.874.5432.T6", Hearts, 4, 3, Spades, 8, '9'}));

INSTANTIATE_TEST_SUITE_P(
    LongSuitsInNoTrump, SuitLeadScoreTest,
    ::testing::Values(
        // A-J-10: the jack, 10/5; 0.1: 5.5 -> 6; 0.3: 6.5 -> 6 (even); +3.
        SuitCase{"AJT4.876.5432.96", NoTrump, 3, 1, Spades, 9, 'J'},
        SuitCase{"AJT4.876.5432.96", NoTrump, 3, 3, Spades, 9, 'J'},
        // A-10-9 five cards: the ten, 12/7; 0.3: 8.5 -> 8; +3; + 2 * 5 + round(3 * 1.5) = 4.
        SuitCase{"AT953.876.532.96", NoTrump, 3, 3, Spades, 25, 'T'},
        SuitCase{"AT953.876.532.96", NoTrump, 3, 1, Spades, 25, 'T'},
        // A-Q-J: the ace, 10/8 -> 8.4 -> 8; tenace -9; +3.
        SuitCase{"AQJ5.876.5432.96", NoTrump, 3, 2, Spades, 2, 'A'},
        // K-Q-J five cards: the king, 20/25 -> 24.5 -> 24; +3; + 10 + round(3 * 3) = 9.
        SuitCase{"KQJ65.876.532.96", NoTrump, 3, 1, Spades, 46, 'K'},
        // Fourth highest: c = 14 + 2 - 3 = 13, 13/17 -> 16.2 -> 16; +3.
        SuitCase{"Q963.876.5432.96", NoTrump, 3, 2, Spades, 19, '3'},
        // Ace-queen costs 3 more: c = 16 + 6 - 3 - 3 = 16, 16/20; tenace -9; +3; + 10 + 6.
        SuitCase{"AQ742.876.532.96", NoTrump, 3, 0, Spades, 30, '4'},
        // King-jack: c = 14 + 4 - 3 - 3 = 12, 12/16 -> 15.6 -> 16; tenace -9; +3.
        SuitCase{"KJ86.975.5432.T6", NoTrump, 3, 1, Spades, 10, '6'},
        // A-K-J-10: the ten (fourth), c = 21, 21/25; +3; + 10 + round(3 * 3.5 = 10.5) = 10.
        SuitCase{"AKJT4.876.532.96", NoTrump, 3, 0, Spades, 48, 'T'},
        // Leader above (3 * level + 26) div 2 points: +1. Level 1: 15 points scores it, 14 not.
        SuitCase{"Q963.AK2.A54.Q52", NoTrump, 1, 2, Spades, 20, '3'},
        SuitCase{"Q963.AK2.A54.J52", NoTrump, 1, 2, Spades, 19, '3'}));

INSTANTIATE_TEST_SUITE_P(
    GrandSlam, SuitLeadScoreTest,
    ::testing::Values(
        // Every ace-headed suit scores 50 and leads the ace, whatever its length or strain.
        SuitCase{"A.8765.5432.9652", Hearts, 7, 3, Spades, 50, 'A'},
        SuitCase{"A5.876.5432.9652", NoTrump, 7, 0, Spades, 50, 'A'},
        SuitCase{"A543.876.5432.96", Spades, 7, 1, Spades, 50, 'A'},
        SuitCase{"AKQJ5.876.532.96", NoTrump, 7, 2, Spades, 50, 'A'},
        // A king-headed suit is scored by its row.
        SuitCase{"KQJ.A765.A32.A65", NoTrump, 7, 3, Spades, 16, 'K'}));

// ---- The blend factor -------------------------------------------------------------------------

struct MixCase {
  int hcp;
  int calls;
  int level;
  int tenths;
};

TEST(OpeningMixTest, FallsByATenthForEveryFourPoints) {
  for (const MixCase& c : {
           // A contract above the three level after at most 11 calls adds a tenth.
           MixCase{0, 11, 4, 3},
           MixCase{3, 11, 4, 3},
           MixCase{4, 11, 4, 2},
           MixCase{7, 11, 4, 2},
           MixCase{8, 11, 7, 1},
           MixCase{11, 11, 7, 1},
           MixCase{12, 11, 4, 0},
           MixCase{20, 11, 4, 0},
           // Without it: too many calls, or too low a contract.
           MixCase{0, 12, 4, 2},
           MixCase{3, 12, 4, 2},
           MixCase{4, 12, 4, 1},
           MixCase{7, 12, 4, 1},
           MixCase{8, 12, 4, 0},
           MixCase{3, 5, 3, 2},
           MixCase{4, 5, 3, 1},
           MixCase{8, 5, 3, 0},
       }) {
    Game game;
    PlayEngine engine(game);
    DealLeader(game, engine, "8765.432.5432.96", NoTrump, c.level, c.calls);
    game.Hands[West].HCP = c.hcp;
    engine.OpeningLead();
    EXPECT_DOUBLE_EQ(engine.OpeningMix, c.tenths / 10.0)
        << c.hcp << " points, " << c.calls << " calls, level " << c.level;
  }
}

// ---- The lead of the whole hand -----------------------------------------------------------------

struct LeadCase {
  const char* name;
  const char* hand;
  TStrain trump;
  int level;
  int calls;
  const char* card;
};

class OpeningLeadTest : public ::testing::TestWithParam<LeadCase> {};

TEST_P(OpeningLeadTest, LeadsTheCardOfTheBestSuit) {
  const LeadCase& c = GetParam();
  Game game;
  PlayEngine engine(game);
  DealLeader(game, engine, c.hand, c.trump, c.level, c.calls);
  engine.OpeningLead();
  EXPECT_EQ(game.SelectedCard, Card(c.card)) << c.hand;
}

INSTANTIATE_TEST_SUITE_P(
    Hands, OpeningLeadTest,
    ::testing::Values(
        // 7NT, 18 points: clubs, diamonds and hearts all score 50, spades K-Q-J 16; the last
        // of the equal suits gives the ace.
        LeadCase{"GrandSlamAceOfHighestAceSuit", "KQJ.A7.A654.A32", NoTrump, 7, 14, "AH"},
        // 13 points, mix 0.0: spades A-J-10-x-x-x score 32 (jack), K-x -5 twice, Q-10-x 0.
        LeadCase{"BelowSlamRowCard", "AJT432.K5.K5.QT4", NoTrump, 5, 8, "JS"},
        LeadCase{"SlamCashesAceWithoutKing", "AJT432.K5.K5.QT4", NoTrump, 6, 8, "AS"},
        // 6H: spades A-K-x-x 22 leads the king, and keeps it: the king is held.
        LeadCase{"SlamKeepsKingFromAceKing", "AK65.Q32.8743.52", Hearts, 6, 8, "KS"},
        // 4S, mix 0.1: the three J-9-x suits score -9 each, trumps K-x-x-x or Q-x-x-x -7.
        LeadCase{"TrumpKingWhenAllElseWorse", "K854.J93.J92.J96", Spades, 4, 20, "4S"},
        LeadCase{"TrumpQueenWhenAllElseWorse", "Q854.J93.J92.J96", Spades, 4, 20, "4S"},
        // Clubs J-8-6 (no tenace) score 0 and beat the trumps' -7.
        LeadCase{"SideSuitBeatsTrumpKing", "K854.J93.J92.J86", Spades, 4, 20, "6C"},
        // 3NT, mix 0.0: K-Q-J in clubs and in spades both 16; the later suit wins.
        LeadCase{"TieGoesToLaterSuit", "KQJ.J93.T842.KQJ", NoTrump, 3, 10, "KS"},
        // 5C with a void in trumps, 3 points and few calls: mix 0.3. Diamonds -1, hearts
        // 10-8-6-4 score 1, spades K-8-5 blend 6.5 -> 6 and score 0 (rounding up would tie at
        // 1 and lead the 5 of spades).
        LeadCase{"BlendRoundsHalfToEven", "K85.T864.975432.", Clubs, 5, 8, "TH"},
        // 3NT, 11 points: hearts A-K-10-x score 25 (the 4); spades A-10-9-x-x score
        // 10 + 10 + round(4.5) = 24 (rounding up would tie at 25 and lead the ten of spades).
        LeadCase{"HonourCountRoundsHalfToEven", "AT953.AKT4.43.32", NoTrump, 3, 10, "4H"}),
    [](const ::testing::TestParamInfo<LeadCase>& info) { return std::string(info.param.name); });

// The leader always leads one of its own cards, whatever the hand and contract.
TEST(OpeningLeadInvariantTest, LeadsACardTheLeaderHolds) {
  std::mt19937 random(20261211);
  for (int deal = 0; deal < 500; ++deal) {
    Game game;
    PlayEngine engine(game);
    testing::DealRandomly(game, random);
    game.Declarer = static_cast<TSeat>(deal % 4);
    game.Trump = static_cast<TStrain>(random() % 5);
    game.ContractLevel = static_cast<std::uint8_t>(1 + random() % 7);
    game.CallCount = static_cast<int>(4 + random() % 20);
    engine.SetUpPlay();
    const TSeat leader = game.SeatToPlay;
    engine.OpeningLead();
    const CardWord lead = game.SelectedCard;
    const RankMask held = game.Hands[leader].Suits[CardSuit(lead)].Holding;
    ASSERT_NE(lead & ~3u, 0u) << "deal " << deal;
    EXPECT_EQ(CountCards(static_cast<RankMask>(lead & ~3u)), 1) << "deal " << deal;
    EXPECT_NE(held & (lead & ~3u), 0u) << "deal " << deal;
  }
}

}  // namespace
}  // namespace karvane
