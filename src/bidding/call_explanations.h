// What the calls at the table show, read by the bidding engine in the chosen system: every call
// of the board's auction, and the reason for the hint. The stored auctions were bid by that
// engine with all four seats in one system, so the same reading explains the computer's calls
// and the user's own, on the main line and on every alternative line.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "bidding/engine/bid_system.h"
#include "bidding/engine/call_meaning.h"
#include "core/game.h"
#include "core/types.h"

namespace karvane {

// The system of the options record's BidSystemNo. A number without a system of its own (1, or
// one out of range) reads as Danish Plus, whose stored auctions stand in for it.
bidding::BidSystem BidSystemOf(std::uint8_t bidSystemNo);

// The calls of CallsSoFar ("1C".."7N", "P", "X", "XX"), up to the first token that is not a call.
std::vector<TCallCode> CallCodes(const std::vector<std::string>& callsSoFar);

// What each call shows, one meaning per call in order, as the table reads it: by the system's
// agreements, whatever the caller holds.
std::vector<bidding::CallMeaning> ExplainAuction(const std::vector<TCallCode>& calls, TSeat dealer,
                                                 TVulnerability vulnerability,
                                                 std::uint8_t bidSystemNo);
// The board's auction so far (CallsSoFar, Dealer, Vulnerability of the game).
std::vector<bidding::CallMeaning> ExplainAuction(const Game& game, std::uint8_t bidSystemNo);

// Why `suggested` is the call for `hand`, the hand of the seat to call after `calls`: the rule
// the hand meets when the engine makes that call itself (it may say more than the table reads,
// "takeout double, strong" rather than "takeout double"), else the rule of the engine's
// alternative with that call, else what the call shows to the table.
bidding::CallMeaning ExplainHint(const std::array<RankMask, 4>& hand, TSeat dealer,
                                 TVulnerability vulnerability, const std::vector<TCallCode>& calls,
                                 TCallCode suggested, std::uint8_t bidSystemNo);
// The same for the game's seat to call after CallsSoFar, from its dealt cards (DealHoldings).
bidding::CallMeaning ExplainHint(const Game& game, TCallCode suggested, std::uint8_t bidSystemNo);

}  // namespace karvane
