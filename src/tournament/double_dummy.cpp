/*
 * Thin wrappers that pass the tournament's double-dummy work to the shared solver: whole trick
 * tables, single positions, and batches of opening-lead problems solved at background priority.
 */
#include "tournament/double_dummy.h"

namespace karvane::tournament {

void InitDoubleDummy(int threads) { SetSolverThreads(threads); }

DoubleDummyTable SolveDoubleDummyTable(const DealArray& deal) { return SolveTrickTable(deal); }

std::vector<CardTricks> SolvePosition(const DealArray& remaining, TStrain strain, TSeat leader,
                                      const std::vector<CardWord>& trickCards) {
  return karvane::SolvePosition(remaining, strain, leader, trickCards);
}

std::vector<CardTricks> SolveOpeningLeads(const DealArray& deal, TStrain strain, TSeat leader) {
  // An empty list of trick cards means no card has been played yet, so the result covers every
  // possible opening lead.
  return karvane::SolvePosition(deal, strain, leader, {});
}

std::vector<std::vector<CardTricks>> SolveOpeningLeadsBatch(
    const std::vector<LeadDeal>& deals, const std::function<void(std::size_t)>& progress,
    std::stop_token stop) {
  std::vector<SolvePositionRequest> positions;
  positions.reserve(deals.size());
  for (const LeadDeal& d : deals) positions.push_back({d.Deal, d.Strain, d.Leader, {}});
  SolveBatchOptions options;
  options.Progress = progress;
  options.Stop = std::move(stop);
  auto solved = SolvePositions(positions, SolvePriority::Background, options);
  std::vector<std::vector<CardTricks>> out;
  out.reserve(solved.size());
  for (auto& result : solved) {
    // A single failed deal aborts the whole batch with SolverError, so callers never get a partial
    // list.
    if (!result.Ok()) throw SolverError(result.Error);
    out.push_back(std::move(result.Cards));
  }
  return out;
}

}  // namespace karvane::tournament
