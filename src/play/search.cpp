// The look-ahead search: tries the heuristic's candidates at the real position by playing each
// out to the end of the deal, and remembers searched positions.
#include <new>

#include "play/play_engine.h"

namespace karvane {

namespace {

constexpr int NoScore = 14;
constexpr std::string_view SuitLetters = "CDHS";

// The trick state that taking back a whole trick leaves as the last simulated trick had it. A
// decision puts it back, so the table finds the state exactly as it was before the decision.
struct TrickStateGuard {
  explicit TrickStateGuard(PlayEngine& e)
      : E(e),
        SuitLed(e.G.SuitLed),
        WinningCard(e.G.WinningCard),
        WinningSuit(e.G.WinningSuit),
        WinningSeat(e.G.WinningSeat),
        View(e.CurrentView) {}
  ~TrickStateGuard() {
    E.G.SuitLed = SuitLed;
    E.G.WinningCard = WinningCard;
    E.G.WinningSuit = WinningSuit;
    E.G.WinningSeat = WinningSeat;
    E.CurrentView = View;
  }
  TrickStateGuard(const TrickStateGuard&) = delete;
  TrickStateGuard& operator=(const TrickStateGuard&) = delete;

  PlayEngine& E;
  TSuit SuitLed;
  std::int32_t WinningCard;
  TSuit WinningSuit;
  TSeat WinningSeat;
  TSuitView* View;
};

}  // namespace

void PlayEngine::ResetSearch() {
  StoredRecords.Clear();
  CurrentRecord = nullptr;
  StoredRecords.SetCapacity(40000);
  TrickCounter = 0;
  SearchMode = 4;
}

void PlayEngine::StartTrickSearch() {
  G.TableCardsPlayed = G.CardsPlayed;
  if (G.TrickPosition != 1) return;
  if (SkillLevel > 4) TrickCounter = 0;
  SearchMode = SkillLevel * 5000 < TrickCounter ? 2 : 3;
}

void PlayEngine::TrickCompleted() {
  ++TrickCounter;
  ++LifetimeTricks;
  if ((TrickCounter & 1023) == 0) {
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - SearchStart;
    if (spent.count() > TimeLimit) SearchMode = 0;
  }
}

SearchKey PlayEngine::MakeKey() const {
  SearchKey key;
  if (G.TrickPosition == 1) {
    key.Append(SeatLetters[G.SeatToPlay]);
  } else {
    const auto winning = static_cast<unsigned>(G.WinningCard);
    key.Append(RankChars[CardRank(winning)]);
    key.Append(SuitLetters[CardSuit(winning)]);
    key.Append(SuitLetters[G.SuitLed]);
  }
  key.Append(CardsLeft);
  return key;
}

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
  // Each root candidate gets its own time and the full candidate range for its deeper searches.
  const auto startCandidate = [this] {
    if (G.CardsPlayed == G.TableCardsPlayed) {
      SearchStart = std::chrono::steady_clock::now();
      SearchMode = 4;
    }
  };
  startCandidate();
  const int depth = record.Depth;
  int i = record.Tried + 1;
  int base = G.TricksDone - G.DeclarerTricks;  // defenders' tricks before the position
  while (i <= SearchMode && i < record.Count) {
    int b = 0;  // defenders' tricks since the position in this line
    for (;;) {
      if (G.TableCardsPlayed == G.CardsPlayed) RecordsMade = 0;
      CardWord card;
      int sub = NoScore;
      if (G.CardsPlayed == depth) {
        card = record.Cand[static_cast<std::size_t>(i)];
        base = G.TricksDone - G.DeclarerTricks;
      } else {
        card = GetCard(sub);
      }
      const int before = G.TricksDone - G.DeclarerTricks - base;
      PlayCard(card);
      bool finished;
      if (sub < NoScore) {
        // A stored record answered for the rest of the deal.
        b = before + sub;
        finished = true;
      } else {
        b = G.TricksDone - G.DeclarerTricks - base;
        // Stop once this line can no longer beat the best one.
        finished = record.BestScore != NoScore &&
                   (record.DefenderMoves ? b + 13 - G.TricksDone <= record.BestScore
                                         : b >= record.BestScore);
      }
      if (finished || G.CardsPlayed == 52) break;
    }
    // Ties keep the earlier candidate.
    if (record.BestScore == NoScore || (record.DefenderMoves && b > record.BestScore) ||
        (!record.DefenderMoves && b < record.BestScore)) {
      record.BestScore = static_cast<std::int8_t>(b);
      record.Best = record.Cand[static_cast<std::size_t>(i)];
    }
    if (SearchMode == 4) record.Tried = static_cast<std::int8_t>(i);
    if (depth == TraceAt) {
      TraceLosers = base + b;
      if (Trace && !Trace(TraceView{G.PlayRecord, TraceLosers, SearchMode, TrickCounter})) i = 4;
    }
    RewindTo(depth);
    ++i;
    startCandidate();
  }
  if (LifetimeTricks > SkillLevel * 70000)
    SearchMode = 0;
  else if (RecordsMade > SkillLevel * 3)
    SearchMode = Min(SearchMode, 1);
  score = record.BestScore;
  return static_cast<CardWord>(record.Best);
}

CardWord PlayEngine::GetCard(int& score) {
  score = NoScore;
  if (const CardWord c = ForcedCard()) return c;
  const TrickStateGuard guard(*this);
  PositionKey = MakeKey();
  ++Lookups;
  const bool atTable = G.CardsPlayed == G.TableCardsPlayed;
  if (G.GamePhase == PhaseTestCard && atTable) {
    // The test of the computer's card always searches the position afresh.
    if (const auto old = StoredRecords.Find(PositionKey.View()); old.Found) {
      if (CurrentRecord == StoredRecords.At(old.Index)) CurrentRecord = nullptr;
      StoredRecords.Remove(old.Index);
    }
  }
  const TStoredList::FindResult found = StoredRecords.Find(PositionKey.View());
  if (found.Found) {
    SearchRecord& record = *StoredRecords.At(found.Index);
    CurrentRecord = &record;
    ++Hits;
    if (record.Cand[1] != 0 && SearchMode != 0 && record.Tried < record.Count - 1)
      return EvaluateRecord(record, score);
    if (record.Tried >= 0) score = record.BestScore;
    return static_cast<CardWord>(record.Best);
  }
  ChooseCard();
  // Only the position at the table is searched; deeper in a line the first choice is played.
  if (G.CardsPlayed > G.TableCardsPlayed) return Candidates[0];
  // A record is kept only when there is something to search, so it is made only then.
  if (Candidates[1] == 0 || SearchMode == 0) return Candidates[0];
  SearchRecord* record = nullptr;
  try {
    auto made = RecordAllocator ? RecordAllocator() : std::make_unique<SearchRecord>();
    if (!made) throw std::bad_alloc();
    record = made.get();
    record->Key = PositionKey;
    record->Cand = Candidates;
    record->Tried = -1;
    std::uint8_t count = 0;
    while (count < 4 && Candidates[count] != 0) ++count;
    record->Count = count;
    record->Depth = static_cast<std::int8_t>(G.CardsPlayed);
    record->Best = Candidates[0];
    record->DefenderMoves = DefenderToMove();
    record->BestScore = NoScore;
    StoredRecords.Insert(found.Index, std::move(made));
  } catch (const std::bad_alloc&) {
    if (Messages) Messages("Out of Memory");
    return Candidates[0];
  }
  CurrentRecord = record;
  if (StoredRecords.Full()) SearchMode = 0;
  ++RecordsMade;
  return EvaluateRecord(*record, score);
}

}  // namespace karvane
