// The look-ahead search: tries the heuristic's candidates at the real position by playing each
// out to the end of the deal, and remembers searched positions.
#include "play/play_engine.h"

namespace karvane {

void PlayEngine::ResetSearch() {
  StoredRecords.Clear();
  StoredRecords.SetCapacity(40000);
  TrickCounter = 0;
  SearchMode = 4;
}

void PlayEngine::StartTrickSearch() {
  // Placeholder until the search lands.
  G.TableCardsPlayed = G.CardsPlayed;
}

void PlayEngine::TrickCompleted() {
  ++TrickCounter;
  ++LifetimeTricks;
  if ((TrickCounter & 1023) == 0) {
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - SearchStart;
    if (spent.count() > TimeLimit) SearchMode = 0;
  }
}

SearchKey PlayEngine::MakeKey() const { return SearchKey{}; }

void PlayEngine::RewindTo(int n) {
  while (G.CardsPlayed > n) TakeBackTrick(false);
  while (G.CardsPlayed < n) {
    const PlayRecordEntry e = G.PlayRecord[G.CardsPlayed];
    G.SeatToPlay = e.Seat;
    G.UpdateTurn();
    PlayCard(e.Card);
  }
}

CardWord PlayEngine::EvaluateRecord(SearchRecord& record, int& score) {
  score = record.BestScore;
  return static_cast<CardWord>(record.Best);
}

CardWord PlayEngine::GetCard(int& score) {
  score = 14;
  if (const CardWord c = ForcedCard()) return c;
  ChooseCard();
  return Candidates[0];
}

}  // namespace karvane
