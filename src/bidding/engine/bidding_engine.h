// The bidding engine: for one seat, from its own hand and the auction so far, the call a good
// club player would make in the chosen system, with the other calls worth considering and what
// each shows. A seat never sees another hand; what the others hold is read from their calls.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "bidding/engine/bid_system.h"
#include "bidding/engine/call_meaning.h"
#include "core/hands.h"
#include "core/types.h"

namespace karvane::bidding {

struct CallOption {
  TCallCode Call = CallPass;
  CallMeaning Meaning;  // of the rule this hand comes closest to meeting
};

struct BidDecision {
  TCallCode Call = CallPass;
  // Why: the rule whose requirement the hand meets ("balanced, 15-17"; "takeout double, short in
  // clubs, 12+"). It may be narrower than what the table reads from the call.
  CallMeaning Meaning;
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

// What each call of `auction` shows to the table, as the engine reads it: the first rule of the
// caller's system that offers the call, or a natural reading when none does. One meaning per call.
std::vector<CallMeaning> ReadAuctionMeanings(TSeat dealer, TVulnerability vulnerability,
                                             const std::vector<TCallCode>& auction,
                                             BidSystem northSouth, BidSystem eastWest);

// The English text of what the last call of `auction` shows ("5+ hearts, 10+, forcing").
std::string ExplainLastCall(TSeat dealer, TVulnerability vulnerability,
                            const std::vector<TCallCode>& auction, BidSystem northSouth,
                            BidSystem eastWest);

// Every seat bids with the engine until the auction is over. systems[0] is North-South's,
// systems[1] East-West's; styles are per seat.
std::vector<TCallCode> BidDeal(const DealArray& deal, TSeat dealer, TVulnerability vulnerability,
                               const std::array<BidSystem, 2>& systems,
                               const std::array<BiddingStyle, 4>& styles = {});

}  // namespace karvane::bidding
