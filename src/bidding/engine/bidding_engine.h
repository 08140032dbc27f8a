// The bidding engine: for one seat, from its own hand and the auction so far, the call a good
// club player would make in the chosen system, with the other calls worth considering and a short
// reason for each. A seat never sees another hand; what the others hold is read from their calls.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "bidding/engine/bid_system.h"
#include "core/hands.h"
#include "core/types.h"

namespace karvane::bidding {

struct CallOption {
  TCallCode Call = CallPass;
  std::string Reason;  // "15-17, balanced"; "takeout double, short in clubs, 12+"
};

struct BidDecision {
  TCallCode Call = CallPass;
  std::string Explanation;
  // Other sensible calls with this hand, best first; never holds Call itself.
  std::vector<CallOption> Alternatives;
};

// The call of the seat whose turn it is after `auction` (dealt by `dealer`). Its side plays
// `system`; the opponents' calls are read in `opponentsSystem`. Always a legal call; a pass once
// the auction is over or full.
BidDecision ChooseCall(const std::array<RankMask, 4>& hand, TSeat dealer,
                       TVulnerability vulnerability, const std::vector<TCallCode>& auction,
                       BidSystem system, const BiddingStyle& style, BidSystem opponentsSystem);
inline BidDecision ChooseCall(const std::array<RankMask, 4>& hand, TSeat dealer,
                              TVulnerability vulnerability, const std::vector<TCallCode>& auction,
                              BidSystem system, const BiddingStyle& style = {}) {
  return ChooseCall(hand, dealer, vulnerability, auction, system, style, system);
}

// What the last call of `auction` shows, as the engine reads it ("5+ hearts, 10+, forcing").
std::string ExplainLastCall(TSeat dealer, TVulnerability vulnerability,
                            const std::vector<TCallCode>& auction, BidSystem northSouth,
                            BidSystem eastWest);

// Every seat bids with the engine until the auction is over. systems[0] is North-South's,
// systems[1] East-West's; styles are per seat.
std::vector<TCallCode> BidDeal(const DealArray& deal, TSeat dealer, TVulnerability vulnerability,
                               const std::array<BidSystem, 2>& systems,
                               const std::array<BiddingStyle, 4>& styles = {});

}  // namespace karvane::bidding
