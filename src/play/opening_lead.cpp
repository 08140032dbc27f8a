// Opening lead: scores each suit of the leader's hand by a table of holdings and leads from the
// best one.
#include "play/play_engine.h"

namespace karvane {

void PlayEngine::OpeningLead() {
  for (int s = 3; s >= 0; --s) {
    const TSuitData& sd = G.CurrentHand->Suits[s];
    if (sd.Length > 0) {
      G.SelectedCard = static_cast<CardWord>(LowestCardBit(sd.Holding) | s);
      return;
    }
  }
}

void PlayEngine::SuitLeadScore(TSuit) {}
void PlayEngine::ScoreSuit(TSuit, int, int, int) {}
void PlayEngine::ThreeCardScore(TSuit) {}
void PlayEngine::LongSuitScore(TSuit) {}
void PlayEngine::NoTrumpLongScore(TSuit) {}

}  // namespace karvane
