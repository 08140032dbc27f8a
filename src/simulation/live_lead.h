// The opening lead of an auction that has no stored leads, worked out as the stored leads were:
// deals drawn to fit the leader's hand and what the auction showed, every card the leader holds
// solved double dummy on each, and the averages blended with the conventional appeal. The
// leader's problem holds nothing it cannot see, so two layouts it cannot tell apart give the
// same leads.
#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <vector>

#include "simulation/lead_blend.h"
#include "simulation/lead_dealer.h"

namespace karvane {

// The defenders' tricks after each card the leader may lead, for each of a round's deals (every
// card of the leader's hand, equal cards included), in the order of the deals.
using LeadSolve = std::function<std::vector<std::vector<CardAverage>>(
    const std::vector<DealArray>& deals, TStrain strain, TSeat leader)>;

// The rounds of deals, as for the stored leads: FirstDeals deals, then MoreDeals more while the
// leads of the even- and the odd-numbered deals share less than SettledOverlap percent of their
// weight, up to MaxDeals.
struct LiveLeadOptions {
  int FirstDeals = 8;
  int MoreDeals = 8;
  int MaxDeals = 24;
  int SettledOverlap = 75;
  LeadBlend Blend;
};

// Up to four leads with weights adding to 100, every card held by the leader. The deals come
// from a stream of seed and the problem's digest, so the same problem always gives the same leads.
// A stop request ends the work after the round's deals are drawn, with no leads.
std::vector<WeightedLead> LiveLeads(const LeadProblem& problem, std::uint64_t seed,
                                    const LeadSolve& solve, const LiveLeadOptions& options = {},
                                    std::stop_token stop = {});

// The weight two sets of leads have in common, card by card (0..100).
int SharedLeadWeight(const std::vector<WeightedLead>& a, const std::vector<WeightedLead>& b);

}  // namespace karvane
