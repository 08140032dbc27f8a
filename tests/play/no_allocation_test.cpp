// The look-ahead search plays, refreshes, estimates and takes back millions of times per
// decision, so none of these may touch the heap. The test binary's operator new counts the
// allocations made while a CountAllocations scope is open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

#include "play/play_engine.h"
#include "play_test_support.h"

namespace {

thread_local bool counting = false;
thread_local long allocations = 0;

struct CountAllocations {
  CountAllocations() {
    allocations = 0;
    counting = true;
  }
  ~CountAllocations() { counting = false; }
};

}  // namespace

void* operator new(std::size_t size) {
  if (counting) ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace karvane {
namespace {

constexpr const char* Deal =
    "N:985432.KJ3.A3.AQ AK.T4.QJT987.765 QJ.876.K62.KT942 T76.AQ952.54.J83";

TEST(NoAllocation, PlayRefreshEstimateAndTakeBack) {
  for (TStrain trump : {NoTrump, Spades, Clubs}) {
    Game g;
    PlayEngine e(g);
    testing::ThrowOnFailure(e);
    g.DealText = Deal;
    g.LoadDeal();
    g.Declarer = South;
    g.Trump = trump;
    g.ContractLevel = 4;
    e.SetUpPlay();

    // Choose a legal play of the whole deal first, outside the counted part.
    std::mt19937 random(11);
    std::vector<CardWord> play;
    while (g.CardsPlayed < 52) {
      std::vector<CardWord> legal;
      const THands& hand = *g.CurrentHand;
      const bool follow = g.TrickPosition != 1 && hand.Suits[g.SuitLed].Length > 0;
      for (TSuit s = 0; s < 4; ++s)
        for (int r = 2; r <= 14; ++r)
          if ((!follow || s == g.SuitLed) && hand.Suits[s].HasRank(r))
            legal.push_back(MakeCard(r, s));
      play.push_back(legal[random() % legal.size()]);
      e.PlayCard(play.back());
    }
    while (g.CardsPlayed > 0) e.TakeBackTrick(false);

    {
      CountAllocations scope;
      for (CardWord card : play) {
        for (TSuit s = 0; s < 4; ++s) e.Estimate(s);
        for (TSeat seat = 0; seat < 4; ++seat)
          for (TSuit s = 0; s < 4; ++s) e.RefreshView(seat, s);
        e.PlayCard(card);
      }
      while (g.CardsPlayed > 0) e.TakeBackTrick(false);
    }
    EXPECT_EQ(allocations, 0) << "trump " << int{trump};
    EXPECT_EQ(g.DeclarerTricks, 0);
  }
}

// The rule sets run at every simulated card of a search, so they may not allocate either; a whole
// decision may allocate only the one record it keeps for its position (the record list's room is
// reserved when the search is reset).
TEST(NoAllocation, CardChoiceAndSearch) {
  for (TStrain trump : {NoTrump, Hearts, Diamonds}) {
    for (int skill : {1, 4, 10}) {
      Game g;
      PlayEngine e(g);
      testing::ThrowOnFailure(e);
      g.DealText = Deal;
      g.LoadDeal();
      g.Declarer = West;
      g.Trump = trump;
      g.ContractLevel = 3;
      e.SetUpPlay(skill);
      long choiceAllocations = 0, mostPerDecision = 0;
      while (g.CardsPlayed < 52) {
        e.StartTrickSearch();
        {
          CountAllocations scope;
          e.ChooseCard();
          choiceAllocations += allocations;
        }
        int score = 0;
        CardWord card = 0;
        {
          CountAllocations scope;
          card = e.GetCard(score);
          mostPerDecision = std::max(mostPerDecision, allocations);
        }
        e.PlayCard(card);
      }
      EXPECT_EQ(choiceAllocations, 0) << "trump " << int{trump} << " skill " << skill;
      EXPECT_LE(mostPerDecision, 1) << "trump " << int{trump} << " skill " << skill;
    }
  }
}

}  // namespace
}  // namespace karvane
