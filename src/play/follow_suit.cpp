// Following suit: the second, third and fourth hand's card in the suit led, chosen by thresholds.
#include "play/play_engine.h"

namespace karvane {

void PlayEngine::FollowSuit() {
  RefreshView(G.SeatToPlay, G.SuitLed);
  Candidates[0] = static_cast<CardWord>(CurrentView->MyLow | G.SuitLed);
}

void PlayEngine::SecondHand() {}
void PlayEngine::ThirdHand() {}
void PlayEngine::FourthHand() {}
void PlayEngine::LowCoverRule() {}
void PlayEngine::DuckRule() {}
void PlayEngine::OverLhoRule() {}
CardWord PlayEngine::AdjustCard(CardWord c) { return c; }
bool PlayEngine::Equivalent(CardWord, CardWord) const { return false; }
void PlayEngine::MergeCandidates() {}
void PlayEngine::DoubletonSignal() {}
bool PlayEngine::PdDrawsThem() const { return false; }
RankMask PlayEngine::NextBelow(RankMask, RankMask) { return 0; }
bool PlayEngine::NothingBetween(RankMask, RankMask, RankMask) { return false; }
bool PlayEngine::SolidSecond() const { return false; }
bool PlayEngine::PdVoidNoTrumps() const { return false; }
bool PlayEngine::CanRuffSomething(TSeat) const { return false; }
bool PlayEngine::RhoSecondCounts() const { return false; }
bool PlayEngine::IDrawThem() const { return false; }
int PlayEngine::PositiveTricks() { return 0; }

}  // namespace karvane
