// Double-dummy results through libdds, in our encodings (seats N E S W, suits clubs..spades,
// strain 4 no trump).
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/hands.h"

namespace karvane::generate {

// Tricks that each seat takes as declarer in each strain: Tricks[strain][seat].
struct DoubleDummyTable {
  std::array<std::array<int, 4>, 5> Tricks{};
};

// Prepares libdds for calls from several threads; call once before the first solve.
void InitDoubleDummy(int threads);

DoubleDummyTable SolveDoubleDummyTable(const DealArray& deal);

struct CardTricks {
  CardWord Card;
  int Tricks;  // tricks of the side on lead, with best play from here
};

// Every card the leader may lead to the first trick, with the tricks its side then takes.
// threadIndex must differ between threads that solve at the same time.
std::vector<CardTricks> SolveOpeningLeads(const DealArray& deal, TStrain strain, TSeat leader,
                                          int threadIndex);

// One opening-lead problem for the batch solver: the deal, the strain and the seat on lead.
struct LeadDeal {
  DealArray Deal{};
  TStrain Strain = NoTrump;
  TSeat Leader = West;
};

// Every opening lead on each deal, as SolveOpeningLeads, through libdds's batch call on the threads
// InitDoubleDummy set; progress(done) is called after each batch.
std::vector<std::vector<CardTricks>> SolveOpeningLeadsBatch(
    const std::vector<LeadDeal>& deals, const std::function<void(std::size_t)>& progress = {});

// Tricks for the side to play in a position part-way through a trick: trickCards are the cards
// already played to the current trick (0..3), led by leader; remaining is what each seat holds.
// Returns, for every card the seat to play may play, the tricks its side takes from here.
std::vector<CardTricks> SolvePosition(const DealArray& remaining, TStrain strain, TSeat leader,
                                      const std::vector<CardWord>& trickCards, int threadIndex);

// Our vulnerability code (0 none, 1 N-S, 2 E-W, 3 both) in libdds's coding.
int DdsVulnerability(int vulnerability);

}  // namespace karvane::generate
