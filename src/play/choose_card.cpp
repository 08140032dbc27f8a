// The heuristic card choice: hands the decision to the rule set for the trick position.
#include "play/play_engine.h"

namespace karvane {

void PlayEngine::ChooseCard() {
  Candidates.fill(0);
  if (G.TrickPosition == 1) {
    if (!CandidateOverride || !CandidateOverride(*this)) LeadChoice();
    if (G.CardsPlayed == 0) {
      // The opening lead comes from its own rules and is never searched. Those rules answer in
      // the selected card, which belongs to the table: it is put back as it was.
      const CardWord selected = G.SelectedCard;
      OpeningLead();
      Candidates[0] = G.SelectedCard;
      Candidates[1] = 0;
      G.SelectedCard = selected;
    }
    return;
  }
  SureTricks = 0;
  RefreshView(G.SeatToPlay, G.SuitLed);
  const TSuitView& v = *CurrentView;
  if (v.MyLen() > 0) {
    if (!CandidateOverride || !CandidateOverride(*this)) FollowSuit();
    return;
  }
  const TSeat partner = PartnerOf(G.SeatToPlay);
  switch (G.TrickPosition) {
    case 2:
      PdWinning = (G.WinningCard | v.Lhos()) < v.Pards();
      break;
    case 3:
      PdWinning = G.WinningSeat == partner && v.Lhos() < G.WinningCard;
      break;
    default:
      PdWinning = G.WinningSeat == partner;
      break;
  }
  if (CandidateOverride && CandidateOverride(*this)) return;
  if (v.ICanRuff)
    RuffOrDiscard();
  else
    Discard();
}

CardWord PlayEngine::ForcedCard() const {
  const THands& hand = *G.CurrentHand;
  if (G.CardsPlayed >= 48) {
    for (TSuit s = 0; s < 4; ++s) {
      if (hand.Suits[s].Length > 0) return static_cast<CardWord>(hand.Suits[s].Holding | s);
    }
    return 0;
  }
  if (G.TrickPosition == 1) return 0;
  const TSuitData& led = hand.Suits[G.SuitLed];
  if (led.Length == 1) return static_cast<CardWord>(led.Holding | G.SuitLed);
  return 0;
}

}  // namespace karvane
