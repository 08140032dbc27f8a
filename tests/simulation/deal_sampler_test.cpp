#include "simulation/deal_sampler.h"

#include <gtest/gtest.h>

#include "bidding/engine/hand_facts.h"
#include "core/text_forms.h"

namespace karvane {
namespace {

using bidding::HoldingFromText;

// "AKQ2.K73.82.J654": spades first.
std::array<RankMask, 4> Hand(std::string_view text) { return HoldingFromText(text); }

int Count(const std::array<RankMask, 4>& hand) {
  int n = 0;
  for (RankMask m : hand) n += CountCards(m);
  return n;
}

// 4S by South after five tricks; West led, North is dummy. The deal was
//   North 9.J82.AT876.QJ73   East J85.QT9.KQ942.T9
//   South AQT7632.AK75.-.86  West K4.643.J53.AK542
// East decides, seeing its own cards and dummy's. South has shown out of diamonds.
SampleLimits MidPlay() {
  SampleLimits limits;
  limits.Known[East] = Hand("J8.QT.KQ94.-");
  limits.Known[North] = Hand("-.J8.AT87.QJ");
  limits.Held = {8, 8, 8, 8};
  limits.Played[West] = Hand("-.3.3.AK4");
  limits.Played[North] = Hand("9.2.6.73");
  limits.Played[East] = Hand("5.9.2.T9");
  limits.Played[South] = Hand("32.5.-.86");
  limits.ShownOut[East] = 1u << Clubs;
  limits.ShownOut[South] = 1u << Diamonds;
  return limits;
}

void ExpectHardLimits(const SampleLimits& limits, const DealArray& deal, const std::string& what) {
  for (TSeat seat = 0; seat < 4; ++seat) {
    EXPECT_EQ(Count(deal[seat]), limits.Held[seat]) << what << ' ' << SeatNames[seat];
    for (TSuit suit = 0; suit < 4; ++suit) {
      EXPECT_EQ(deal[seat][suit] & limits.Known[seat][suit], limits.Known[seat][suit])
          << what << ": a seen card moved";
      if (limits.ShownOut[seat] & (1u << suit)) {
        EXPECT_EQ(deal[seat][suit], 0) << what << ": " << SeatNames[seat] << " showed out";
      }
      for (TSeat other = 0; other < 4; ++other)
        EXPECT_EQ(deal[seat][suit] & limits.Played[other][suit], 0) << what << ": a played card";
    }
  }
  // With the played cards, every card exactly once.
  DealArray whole = deal;
  for (TSeat seat = 0; seat < 4; ++seat)
    for (TSuit suit = 0; suit < 4; ++suit) {
      for (TSeat other = 0; other < 4; ++other) {
        if (other != seat) {
          EXPECT_EQ(deal[seat][suit] & deal[other][suit], 0) << what;
        }
      }
      whole[seat][suit] |= limits.Played[seat][suit];
    }
  RankMask all[4] = {0, 0, 0, 0};
  for (TSeat seat = 0; seat < 4; ++seat)
    for (TSuit suit = 0; suit < 4; ++suit) all[suit] |= whole[seat][suit];
  for (TSuit suit = 0; suit < 4; ++suit) EXPECT_EQ(all[suit], 0x7ffc) << what;
}

TEST(DealSampler, HardLimitsHoldWhetherOrNotTheRangesAreWidened) {
  struct Case {
    const char* what;
    void (*Soften)(SampleLimits&);
    bool widened;
  };
  const Case cases[] = {
      {"no ranges", [](SampleLimits&) {}, false},
      {"ranges that fit",
       [](SampleLimits& l) {
         l.Shown[South].MinLength[Spades] = 5;
         l.Shown[South].MinHcp = 10;
       },
       false},
      {"more spades for South than there are",
       [](SampleLimits& l) { l.Shown[South].MinLength[Spades] = 12; }, true},
      {"diamonds for South, who showed out of them",
       [](SampleLimits& l) { l.Shown[South].MinLength[Diamonds] = 3; }, true},
      {"more points than are hidden",
       [](SampleLimits& l) {
         l.Shown[West].MinHcp = 24;
         l.Shown[South].MinHcp = 24;
       },
       true},
      {"a key-card answer no layout meets",
       [](SampleLimits& l) {
         l.Answers[West] = {Spades, 1u << 5, -1, 0};
       },
       true},
  };
  for (const auto& c : cases) {
    SampleLimits limits = MidPlay();
    c.Soften(limits);
    DealSampler sampler(limits, 11);
    ASSERT_TRUE(sampler.Possible()) << c.what;
    for (int i = 0; i < 200; ++i) ExpectHardLimits(limits, sampler.Next(), c.what);
    EXPECT_EQ(sampler.Relaxation() > 0 || !sampler.AnswersHeld(), c.widened) << c.what;
  }
}

TEST(DealSampler, LayoutsFitTheRangesAsReadWhileTheyCanHold) {
  SampleLimits limits = MidPlay();
  // South opened 1S: 5+ spades, 12..21; West is known to be short in spades.
  limits.Shown[South].MinLength[Spades] = 5;
  limits.Shown[South].MinHcp = 12;
  limits.Shown[South].MaxHcp = 21;
  limits.Shown[West].MaxLength[Spades] = 2;
  limits.Answers[South] = {Spades, 1u << 2 | 1u << 5, -1, 0};
  DealSampler sampler(limits, 3);
  for (int i = 0; i < 300; ++i) {
    const DealArray deal = sampler.Next();
    for (TSeat seat : {South, West}) {
      std::array<RankMask, 4> whole{};
      for (TSuit s = 0; s < 4; ++s) whole[s] = deal[seat][s] | limits.Played[seat][s];
      ASSERT_TRUE(FitsShownRanges(whole, limits.Shown[seat])) << SeatNames[seat];
      ASSERT_TRUE(FitsHonourAnswers(whole, limits.Answers[seat])) << SeatNames[seat];
    }
  }
  EXPECT_EQ(sampler.Relaxation(), 0);
}

TEST(DealSampler, SameSeedSameLayouts) {
  SampleLimits limits = MidPlay();
  limits.Shown[South].MinLength[Spades] = 5;
  DealSampler a(limits, 99), b(limits, 99), c(limits, 100);
  bool differs = false;
  for (int i = 0; i < 50; ++i) {
    const DealArray x = a.Next();
    EXPECT_EQ(x, b.Next());
    differs |= x != c.Next();
  }
  EXPECT_TRUE(differs);
}

// Under the hard limits alone each layout is equally likely: with six hidden cards, two of them
// kings, between two seats of three cards each, the kings split 1-1 in 2 * 6 / 20 = 60 % of the
// layouts.
TEST(DealSampler, EveryLayoutEquallyLikely) {
  SampleLimits limits;
  // North and South seen whole; West and East hold 3 cards each: the two kings of spades and
  // hearts and the four low diamonds are the hidden six.
  limits.Held = {3, 3, 3, 3};
  limits.Known[North] = Hand("A.A.A.-");
  limits.Known[South] = Hand("Q.Q.Q.-");
  // Everything else is played (whose cards they were does not matter here).
  RankMask playedSpades = 0x7ffc & ~(1 << 14 | 1 << 13 | 1 << 12);
  RankMask playedHearts = playedSpades;
  RankMask playedDiamonds = 0x7ffc & ~(1 << 14 | 1 << 12 | 1 << 5 | 1 << 4 | 1 << 3 | 1 << 2);
  limits.Played[North] = {0x7ffc, playedDiamonds, playedHearts, playedSpades};
  DealSampler sampler(limits, 5);
  ASSERT_TRUE(sampler.Possible());
  int split = 0;
  const int draws = 6000;
  for (int i = 0; i < draws; ++i) {
    const DealArray d = sampler.Next();
    const bool westSpade = d[West][Spades] != 0, westHeart = d[West][Hearts] != 0;
    split += westSpade != westHeart ? 1 : 0;
  }
  EXPECT_NEAR(static_cast<double>(split) / draws, 0.6, 0.03);
}

TEST(DealSampler, RefusesHardLimitsThatCannotHold) {
  struct Case {
    const char* what;
    void (*Break)(SampleLimits&);
  };
  const Case cases[] = {
      {"a card seen in two hands", [](SampleLimits& l) { l.Known[South][Hearts] |= 1 << 12; }},
      {"a seen card also played", [](SampleLimits& l) { l.Played[East][Spades] |= 1 << 11; }},
      {"counts that do not add up", [](SampleLimits& l) { l.Held[West] = 9; }},
      {"a seen card in a suit shown out of",
       [](SampleLimits& l) { l.ShownOut[East] |= 1u << Hearts; }},
      {"voids that leave a seat too few cards",
       [](SampleLimits& l) { l.ShownOut[West] = 0xf & ~(1u << Clubs); }},
  };
  for (const auto& c : cases) {
    SampleLimits limits = MidPlay();
    ASSERT_TRUE(DealSampler(limits, 1).Possible());
    c.Break(limits);
    DealSampler sampler(limits, 1);
    EXPECT_FALSE(sampler.Possible()) << c.what;
  }
}

TEST(ReadHonourAnswers, KeyCardsQueenAndKings) {
  using bidding::CallMeaning;
  using bidding::Phrase;
  // North deals: 1S P 3S P 4N P 5S P 5N P 6D P 6S: South answers two with the queen, then one
  // king.
  std::vector<CallMeaning> meanings(13);
  meanings[6].Label = Phrase::TwoKeyCardsWithQueen;
  meanings[10].Label = Phrase::OneKing;
  const auto answers = ReadHonourAnswers(North, meanings, Spades);
  EXPECT_EQ(answers[South].TrumpSuit, Spades);
  EXPECT_EQ(answers[South].KeyCards, 1u << 2 | 1u << 5);
  EXPECT_EQ(answers[South].TrumpQueen, 1);
  EXPECT_EQ(answers[South].Kings, 1u << 1);
  EXPECT_EQ(answers[North], HonourAnswers{});
  // In no trump the key cards have no suit to count in.
  EXPECT_EQ(ReadHonourAnswers(North, meanings, NoTrump)[South].KeyCards, 0u);

  const HonourAnswers two{Spades, 1u << 2 | 1u << 5, 1, 1u << 1};
  EXPECT_TRUE(FitsHonourAnswers(Hand("KQ765.A32.K32.32"), two));   // SK + HA, SQ, DK
  EXPECT_FALSE(FitsHonourAnswers(Hand("KJ765.A32.K32.32"), two));  // no queen
  EXPECT_FALSE(FitsHonourAnswers(Hand("KQ765.A32.Q32.32"), two));  // no side king
  EXPECT_FALSE(FitsHonourAnswers(Hand("KQ765.A32.K32.A2"), two));  // three key cards
}

}  // namespace
}  // namespace karvane
