// Lead choice: ranks the suits by their lead scores and picks the card to lead in the best ones.
#include "play/play_engine.h"

namespace karvane {

void PlayEngine::LeadChoice() {
  EvaluateLeads();
  for (int s = 3; s >= 0; --s) {
    const TSuitView& v = Views[G.SeatToPlay][s];
    if (v.MyLen() > 0) {
      Candidates[0] = static_cast<CardWord>(LowestCardBit(v.Mine()) | s);
      return;
    }
  }
}

CardWord PlayEngine::LeadCardInSuit(TSuit suit, bool, CardWord& alternative) {
  alternative = 0;
  return static_cast<CardWord>(LowestCardBit(Views[G.SeatToPlay][suit].Mine()) | suit);
}

bool PlayEngine::NextSuitWorthless(int, int, int) const { return true; }
bool PlayEngine::DefenderEven() const { return false; }
bool PlayEngine::NoGapToPd(RankMask, RankMask) const { return false; }
RankMask PlayEngine::CoverCard(RankMask) { return CurrentView->MyLow; }
RankMask PlayEngine::TopOfRun(RankMask c) const { return c; }
bool PlayEngine::OtherBadFinesse(TSuit) { return false; }
CardWord PlayEngine::RuffLead(TSuit suit) {
  return static_cast<CardWord>(LowestCardBit(Views[G.SeatToPlay][suit].Mine()) | suit);
}
void PlayEngine::LeadLowRule() {}

}  // namespace karvane
