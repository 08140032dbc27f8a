// Suit scores for a lead: the decision lists that weigh each suit for the seat on lead.
#include "play/play_engine.h"

namespace karvane {

int PlayEngine::DeclarerSuitScore(TSuit) { return 1; }
int PlayEngine::DefenderSuitScore(TSuit) { return 1; }
int PlayEngine::TrumpSuitScore() { return 1; }
int PlayEngine::LosingSuitScore(TSuit) { return 1; }
int PlayEngine::GeneralScore(TSuit) { return 1; }
int PlayEngine::DefenderTrumpScore(TSuit) { return 1; }
int PlayEngine::DefenderSideScore(TSuit) { return 1; }

}  // namespace karvane
