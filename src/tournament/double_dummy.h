// Double-dummy results for the generator, through the program's one solver service (seats
// N E S W, suits clubs..spades, strain 4 no trump). Tournament making runs at Background
// priority, so a table waiting for a card goes first.
#pragma once

#include <functional>
#include <stop_token>
#include <vector>

#include "analysis/solver.h"
#include "core/hands.h"

namespace karvane::tournament {

using DoubleDummyTable = TrickTable;
using CardTricks = CardValue;

// The number of libdds threads for the batch solves; call once before the first solve.
void InitDoubleDummy(int threads);

DoubleDummyTable SolveDoubleDummyTable(const DealArray& deal);

// Every card the leader may lead to the first trick, with the tricks its side then takes.
std::vector<CardTricks> SolveOpeningLeads(const DealArray& deal, TStrain strain, TSeat leader);

// One opening-lead problem for the batch solver: the deal, the strain and the seat on lead.
struct LeadDeal {
  DealArray Deal{};
  TStrain Strain = NoTrump;
  TSeat Leader = West;
};

// Every opening lead on each deal, as SolveOpeningLeads, in one batch on libdds's threads;
// progress(done) is called as the deals are solved.
std::vector<std::vector<CardTricks>> SolveOpeningLeadsBatch(
    const std::vector<LeadDeal>& deals, const std::function<void(std::size_t)>& progress = {},
    std::stop_token stop = {});

// Tricks for the side to play in a position part-way through a trick: trickCards are the cards
// already played to the current trick (0..3), led by leader; remaining is what each seat holds.
// Returns, for every card the seat to play may play, the tricks its side takes from here.
std::vector<CardTricks> SolvePosition(const DealArray& remaining, TStrain strain, TSeat leader,
                                      const std::vector<CardWord>& trickCards);

}  // namespace karvane::tournament
