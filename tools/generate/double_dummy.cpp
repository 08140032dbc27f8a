/*
 * Wraps libdds: deals in our suit order are converted to its spades-first order, every solver call
 * runs under one shared lock, and its answers are converted back. SolveDoubleDummyTable fills the
 * full trick table. SolvePosition and SolveOpeningLeads fill a single position with FillDeal and
 * expand the answer with CardsOf, and SolveOpeningLeadsBatch does the same for many deals in
 * chunks. Error codes from libdds become exceptions through Check.
 */
#include "generate/double_dummy.h"

#include <dds/dll.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace karvane::generate {

namespace {

// libdds numbers suits spades 0 .. clubs 3 and strains the same with no trump 4.
int DdsSuit(int suit) { return 3 - suit; }
// No trump is 4 in both codings, and the suits reverse, so our clubs 0 becomes libdds 3.
int DdsStrain(int strain) { return strain == NoTrump ? 4 : 3 - strain; }
int OurSuit(int ddsSuit) { return 3 - ddsSuit; }

// Any libdds code other than success becomes a std::runtime_error that names the call and gives
// libdds's message.
void Check(int code, const char* what) {
  if (code != RETURN_NO_FAULT) {
    char text[80];
    ErrorMessage(code, text);
    throw std::runtime_error(std::string(what) + ": " + text);
  }
}

// libdds shares its solver state between a table solve and single solves of the same thread
// number, so calls from our threads take turns; the table solve still uses libdds's own threads.
std::mutex& SolverLock() {
  // A function-local static, built on first use, so every caller shares one mutex.
  static std::mutex lock;
  return lock;
}

}  // namespace

void InitDoubleDummy(int threads) { SetMaxThreads(threads); }

int DdsVulnerability(int vulnerability) {
  // Ours both (3) becomes 1, N-S (1) becomes 2 and E-W (2) becomes 3; any other value, 0 included,
  // gives 0.
  switch (vulnerability) {
    case 1:
      return 2;
    case 2:
      return 3;
    case 3:
      return 1;
    default:
      return 0;
  }
}

DoubleDummyTable SolveDoubleDummyTable(const DealArray& deal) {
  ddTableDeal table{};
  for (int seat = 0; seat < 4; ++seat) {
    for (int suit = 0; suit < 4; ++suit)
      table.cards[seat][DdsSuit(suit)] = static_cast<unsigned>(deal[seat][suit]);
  }
  ddTableResults results{};
  {
    std::lock_guard guard(SolverLock());
    Check(CalcDDtable(table, &results), "CalcDDtable");
  }
  DoubleDummyTable out;
  for (int strain = 0; strain < 5; ++strain) {
    for (int seat = 0; seat < 4; ++seat)
      out.Tricks[strain][seat] = results.resTable[DdsStrain(strain)][seat];
  }
  return out;
}

namespace {

void FillDeal(deal& dl, const DealArray& remaining, TStrain strain, TSeat leader,
              const std::vector<CardWord>& trickCards) {
  dl = deal{};
  dl.trump = DdsStrain(strain);
  dl.first = leader;
  // Only the first three trick cards are passed; the other current-trick slots stay zero from the
  // reset.
  for (std::size_t i = 0; i < 3; ++i) {
    if (i < trickCards.size()) {
      dl.currentTrickSuit[i] = DdsSuit(CardSuit(trickCards[i]));
      dl.currentTrickRank[i] = CardRank(trickCards[i]);
    }
  }
  for (int seat = 0; seat < 4; ++seat) {
    for (int suit = 0; suit < 4; ++suit)
      dl.remainCards[seat][DdsSuit(suit)] = static_cast<unsigned>(remaining[seat][suit]);
  }
}

std::vector<CardTricks> CardsOf(const futureTricks& result) {
  std::vector<CardTricks> out;
  for (int i = 0; i < result.cards; ++i) {
    const int suit = OurSuit(result.suit[i]);
    // libdds lists one card per group of equal cards and flags the others in equals as rank bits 2
    // to 14. Each flagged card is added with the same score, so every playable card appears.
    out.push_back({MakeCard(result.rank[i], suit), result.score[i]});
    // Cards equal to this one in the suit score the same.
    for (int rank = 2; rank <= 14; ++rank) {
      if (result.equals[i] & (1 << rank)) out.push_back({MakeCard(rank, suit), result.score[i]});
    }
  }
  return out;
}

}  // namespace

std::vector<CardTricks> SolvePosition(const DealArray& remaining, TStrain strain, TSeat leader,
                                      const std::vector<CardWord>& trickCards,
                                      int /*threadIndex*/) {
  deal dl;
  FillDeal(dl, remaining, strain, leader, trickCards);
  futureTricks result{};
  // target -1, solutions 3: every card with its score; mode 1 always searches.
  {
    std::lock_guard guard(SolverLock());
    // Always solver thread 0, whatever threadIndex says; the lock keeps two of our threads from
    // using it at once.
    Check(SolveBoard(dl, -1, 3, 1, &result, 0), "SolveBoard");
  }
  return CardsOf(result);
}

std::vector<std::vector<CardTricks>> SolveOpeningLeadsBatch(
    const std::vector<LeadDeal>& deals, const std::function<void(std::size_t)>& progress) {
  std::vector<std::vector<CardTricks>> out;
  out.reserve(deals.size());
  // The batch structures hold MAXNOOFBOARDS deals each: too large for the stack.
  auto batch = std::make_unique<boards>();
  auto solved = std::make_unique<solvedBoards>();
  for (std::size_t first = 0; first < deals.size(); first += MAXNOOFBOARDS) {
    const std::size_t n = std::min<std::size_t>(MAXNOOFBOARDS, deals.size() - first);
    batch->noOfBoards = static_cast<int>(n);
    for (std::size_t i = 0; i < n; ++i) {
      const LeadDeal& d = deals[first + i];
      FillDeal(batch->deals[i], d.Deal, d.Strain, d.Leader, {});
      batch->target[i] = -1;
      batch->solutions[i] = 3;
      batch->mode[i] = 1;
    }
    {
      std::lock_guard guard(SolverLock());
      // A chunk size of 1 gives each deal its own work item on libdds's threads.
      Check(SolveAllChunksBin(batch.get(), solved.get(), 1), "SolveAllChunksBin");
    }
    for (std::size_t i = 0; i < n; ++i) out.push_back(CardsOf(solved->solvedBoard[i]));
    // progress receives the number of deals solved so far, so after the second full chunk it gets
    // 2 × MAXNOOFBOARDS.
    if (progress) progress(first + n);
  }
  return out;
}

std::vector<CardTricks> SolveOpeningLeads(const DealArray& deal, TStrain strain, TSeat leader,
                                          int threadIndex) {
  // An opening lead is a position with no card yet played to the trick.
  return SolvePosition(deal, strain, leader, {}, threadIndex);
}

}  // namespace karvane::generate
