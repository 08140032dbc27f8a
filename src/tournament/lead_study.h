// The stored leads of many lead problems at once: deals drawn for each problem (LeadDealer),
// every lead solved double dummy on each deal in libdds's batches, and the averages blended with
// the conventional appeal (ChooseStoredLeads).
#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

#include "simulation/lead_blend.h"
#include "simulation/lead_dealer.h"

namespace karvane::tournament {

// Progress of a phase of the generator: Done of Total units (boards, problems, deals).
struct PhaseProgress {
  std::string Phase;
  std::string Unit;
  long long Done = 0;
  long long Total = 0;
};
using ProgressReport = std::function<void(const PhaseProgress&)>;

struct LeadStudyOptions {
  // The deals of a problem are drawn from a stream of this seed and the problem's digest.
  std::uint64_t Seed = 0;
  // Rounds: every problem first gets FirstDeals deals; while the leads stored from the even- and
  // the odd-numbered deals overlap less than SettledOverlap, it gets MoreDeals more, up to
  // MaxDeals.
  int FirstDeals = 8;
  int MoreDeals = 8;
  int MaxDeals = 24;
  int SettledOverlap = 75;  // percent of the weight
  int Threads = 2;
  LeadBlend Blend;
  std::stop_token Stop;  // a stop request ends the study with SolveCancelled
};

struct LeadStudy {
  int Deals = 0;
  int Relaxation = 0;  // the widest step the problem's dealer needed (LeadDealer)
  std::vector<CardAverage> Averages;
  std::vector<WeightedLead> Leads;
};

std::vector<LeadStudy> StudyLeads(const std::vector<LeadProblem>& problems,
                                  const LeadStudyOptions& options,
                                  const ProgressReport& progress = {});

// The weight two sets of stored leads have in common, card by card (0..100).
int LeadOverlap(const std::vector<WeightedLead>& a, const std::vector<WeightedLead>& b);

}  // namespace karvane::tournament
