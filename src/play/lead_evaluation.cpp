// Lead evaluation: surveys every suit before the seat on lead picks one, leaving the totals for
// the later decisions, and the small predicates the suit scores use.
#include "play/play_engine.h"

namespace karvane {

void PlayEngine::EvaluateLeads() {
  for (TSuit s = 0; s < 4; ++s) {
    TSuitView& v = Views[G.SeatToPlay][s];
    v.LeadScore = v.MyLen() > 0 ? 1 : -1000;
  }
}

int PlayEngine::FallbackScore(TSuit) { return 1; }
int PlayEngine::TricksNeededLess1() const { return TricksNeeded() - 1; }
bool PlayEngine::OppRuffAfter(int) const { return false; }
bool PlayEngine::TrumpControlOther() { return false; }
bool PlayEngine::BothOppsHold() const { return false; }
bool PlayEngine::DropSingleton() const { return false; }
bool PlayEngine::BlockingWinner() const { return false; }
bool PlayEngine::OutlastNoTrump() const { return false; }
bool PlayEngine::RuffInShort(TSuit) { return false; }
bool PlayEngine::PdRuffValue() const { return false; }
bool PlayEngine::MyRuffValue() const { return false; }
int PlayEngine::TrumpAdjust(int a) const { return a; }
bool PlayEngine::MyVoidOrFit(TSuit) const { return false; }
bool PlayEngine::OppRuffFirst() const { return false; }
bool PlayEngine::ShortTrumpRuff() { return false; }
bool PlayEngine::OppSingletonUnder() const { return false; }
bool PlayEngine::OppTrumpPartnerSingleton(TSuit) const { return false; }
bool PlayEngine::LhoOverruffsPd() const { return false; }
TSuit PlayEngine::OpeningLeadSuit() const { return CardSuit(G.PlayRecord[0].Card); }
int PlayEngine::DefenderMargin() const { return 0; }
bool PlayEngine::ReachOrBeat(TSeat, TSuit) { return false; }
bool PlayEngine::BothRuff() const { return false; }

}  // namespace karvane
