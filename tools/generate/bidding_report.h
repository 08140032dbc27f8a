// Measures the bidding engine on seeded random deals against the double-dummy par score, system
// by system, next to a naive baseline, so that rule changes can be judged by their figures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bidding/engine/bid_system.h"
#include "core/hands.h"
#include "generate/bidding_judgement.h"
#include "tournament/double_dummy.h"

namespace karvane::generate {

// The generator's reports work on what the tournament library makes.
using namespace karvane::tournament;

// The North-South par score with the dealer's side bidding first.
int ParScore(const DoubleDummyTable& table, TSeat dealer, TVulnerability vulnerability);

// IMPs for a score difference (sign kept).
int ImpsForDifference(int points);

// Open one of the longest suit with 12+, raise partner's suit with three cards and 6+, else pass.
std::vector<TCallCode> NaiveAuction(const DealArray& deal, TSeat dealer);

struct BiddingFigures {
  std::string Name;
  int Deals = 0;
  double LegalShare = 0;       // auctions legal and finished
  double MeanImpsLost = 0;     // mean |IMPs| between the contract's double-dummy score and par
  double MissedGameShare = 0;  // of deals where a side has 26+ with a major fit or both balanced
  double DownThreeShare = 0;   // of undoubled contracts
  double PassedOutShare = 0;
  double MeanLength = 0;  // calls per auction
};

struct BiddingReport {
  std::vector<BiddingFigures> Systems;  // in AllBidSystems order
  BiddingFigures Naive;
  std::vector<JudgementTally> Judgement;  // in AllBidSystems order
  double DifferentContractShare = 0;      // mean over pairs of systems
};

BiddingReport RunBiddingReport(std::uint64_t seed, int deals);
std::string FormatBiddingReport(const BiddingReport& report);

}  // namespace karvane::generate
