// Playing forward and taking back, as the look-ahead search does: at every trick boundary of a
// random legal play the whole play state, every view and the estimates of the seat on lead must
// be exactly what they were when play first passed that boundary, whether the take-back starts
// from a completed trick or from the middle of one.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "play/play_engine.h"
#include "play_test_support.h"

namespace karvane {
namespace {

using Snapshot = std::vector<std::int64_t>;

// Everything a decision may read at a trick boundary.
Snapshot TakeSnapshot(Game& g, PlayEngine& e) {
  Snapshot state{g.CardsPlayed, g.TricksDone,  g.DeclarerTricks,
                 g.SeatToPlay,  g.TrickLeader, g.TrickPosition};
  for (char c : e.CardsLeft) state.push_back(c);
  for (const THands& hand : g.Hands)
    for (const TSuitData& sd : hand.Suits) state.insert(state.end(), {sd.Holding, sd.Length});
  for (TSeat seat = 0; seat < 4; ++seat)
    for (TSuit suit = 0; suit < 4; ++suit) {
      e.RefreshView(seat, suit);
      const TSuitView& v = *e.CurrentView;
      state.insert(
          state.end(),
          {v.Mine(),      v.Pards(),   v.Lhos(),     v.Rhos(),     v.MyLen(),      v.PdLen(),
           v.LhoLen(),    v.RhoLen(),  v.MyLow,      v.MySecond,   v.PdSecond,     v.OurSecond,
           v.TheirSecond, v.LhoSecond, v.RhoSecond,  v.OurLongest, v.TheirLongest, v.TrumpKey,
           v.ICanRuff,    v.PdCanRuff, v.LhoCanRuff, v.RhoCanRuff, v.OppCanRuff});
    }
  // The estimate cache is keyed on the suit's own cards only, while the estimate also looks at
  // the other suits; so the figures are computed afresh here, from what the take-back restored.
  for (TSuit suit = 0; suit < 4; ++suit) {
    e.View(g.SeatToPlay, suit).EstimateKey = -1;
    e.Estimate(suit);
    const TSuitView& v = *e.CurrentView;
    state.insert(state.end(), {v.Tricks, v.Tricks2, v.Tricks3, v.MyEntries, v.PdEntries,
                               v.LhoEntries, v.RhoEntries, v.Finesse, v.SecondFinesse});
  }
  return state;
}

TEST(TakeBackInvariant, EveryTrickBoundaryComesBackUnchanged) {
  std::mt19937 random(20261211);
  for (int round = 0; round < 30; ++round) {
    Game g;
    PlayEngine e(g);
    testing::ThrowOnFailure(e);
    testing::DealRandomly(g, random);
    g.Declarer = static_cast<TSeat>(random() & 3);
    g.Trump = static_cast<TStrain>(random() % 5);
    g.ContractLevel = 4;
    e.SetUpPlay();
    e.TheirTrumpLen = static_cast<int>(random() % 3);

    // Forward: a snapshot at each trick boundary; now and then a partial trick is played and
    // taken back again before going on, which must also return to the boundary.
    std::vector<Snapshot> boundaries{TakeSnapshot(g, e)};
    while (g.CardsPlayed < 52) {
      if (random() % 4 == 0) {
        const int partial = 1 + static_cast<int>(random() % 3);
        for (int i = 0; i < partial; ++i) e.PlayCard(testing::RandomLegalCard(g, random));
        e.TakeBackTrick(false);
        ASSERT_EQ(TakeSnapshot(g, e), boundaries.back())
            << "round " << round << " partial trick at card " << int{g.CardsPlayed};
      }
      for (int i = 0; i < 4; ++i) e.PlayCard(testing::RandomLegalCard(g, random));
      boundaries.push_back(TakeSnapshot(g, e));
    }
    ASSERT_EQ(g.TricksDone, 13);

    // Back: one completed trick at a time.
    for (int k = 12; k >= 0; --k) {
      e.TakeBackTrick(false);
      ASSERT_EQ(TakeSnapshot(g, e), boundaries[k]) << "round " << round << " back to trick " << k;
    }
  }
}

}  // namespace
}  // namespace karvane
