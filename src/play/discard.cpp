// Ruffing and discarding: the card of a seat void in the suit led.
#include "play/play_engine.h"

namespace karvane {

void PlayEngine::Discard() {
  for (TSuit s = 0; s < 4; ++s) {
    const TSuitData& sd = G.CurrentHand->Suits[s];
    if (sd.Length > 0) {
      Candidates[0] = static_cast<CardWord>(LowestCardBit(sd.Holding) | s);
      return;
    }
  }
}

void PlayEngine::RuffOrDiscard() { Discard(); }
int PlayEngine::ScoreByEstimate(TSuit) { return 0; }
int PlayEngine::ScoreByTops() { return 0; }

}  // namespace karvane
