/*
 * Turns the board's call tokens into call codes, maps the options record's system number to a
 * system, and asks the bidding engine to read the calls with that one system for both sides. The
 * hint explanation first uses the engine's own decision for the hand: the rule of its chosen call,
 * then the rule of a listed alternative. Only when neither is the suggested call does it fall back
 * to the table reading of the auction with that call appended. The Game overloads take dealer,
 * vulnerability, calls and the dealt hand of the seat to call from the game.
 */
#include "bidding/call_explanations.h"

#include "bidding/engine/auction_rules.h"
#include "bidding/engine/bidding_engine.h"
#include "core/text_forms.h"

namespace karvane {

using bidding::BidSystem;
using bidding::CallMeaning;

// A linear scan over AllBidSystems; a number that no enumerator carries, such as 1 or 9, leaves
// the loop and reads as Danish Plus.
BidSystem BidSystemOf(std::uint8_t bidSystemNo) {
  for (const BidSystem system : bidding::AllBidSystems) {
    if (static_cast<std::uint8_t>(system) == bidSystemNo) return system;
  }
  return BidSystem::DanishPlus;
}

std::vector<TCallCode> CallCodes(const std::vector<std::string>& callsSoFar) {
  std::vector<TCallCode> calls;
  calls.reserve(callsSoFar.size());
  for (const std::string& token : callsSoFar) {
    // The call reader takes an empty text for a pass; an empty token is no call.
    const TCallCode call = token.empty() ? CallNone : TextToCall(token);
    // The first code above LastBid stops the loop, so every token after it is dropped too, even
    // one that is a call.
    if (call > LastBid) break;
    calls.push_back(call);
  }
  return calls;
}

std::vector<CallMeaning> ExplainAuction(const std::vector<TCallCode>& calls, TSeat dealer,
                                        TVulnerability vulnerability, std::uint8_t bidSystemNo) {
  // The same system goes to both the North-South and the East-West argument, so every seat is read
  // by one set of agreements.
  const BidSystem system = BidSystemOf(bidSystemNo);
  return bidding::ReadAuctionMeanings(dealer, vulnerability, calls, system, system);
}

std::vector<CallMeaning> ExplainAuction(const Game& game, std::uint8_t bidSystemNo) {
  return ExplainAuction(CallCodes(game.CallsSoFar), game.Dealer, game.Vulnerability, bidSystemNo);
}

CallMeaning ExplainHint(const std::array<RankMask, 4>& hand, TSeat dealer,
                        TVulnerability vulnerability, const std::vector<TCallCode>& calls,
                        TCallCode suggested, std::uint8_t bidSystemNo) {
  const BidSystem system = BidSystemOf(bidSystemNo);
  // The stored auctions were bid with the book style and one system for both sides.
  const bidding::BidDecision decision =
      bidding::ChooseCall(hand, dealer, vulnerability, calls, system);
  // The engine's own choice comes first because its meaning says which rule this hand met, not
  // only what the call shows in general.
  if (decision.Call == suggested) return decision.Meaning;
  for (const bidding::CallOption& option : decision.Alternatives) {
    if (option.Call == suggested) return option.Meaning;
  }
  // ReadAuctionMeanings gives one meaning per call, so back() is the meaning of the appended
  // suggestion.
  std::vector<TCallCode> withHint = calls;
  withHint.push_back(suggested);
  return bidding::ReadAuctionMeanings(dealer, vulnerability, withHint, system, system).back();
}

CallMeaning ExplainHint(const Game& game, TCallCode suggested, std::uint8_t bidSystemNo) {
  const std::vector<TCallCode> calls = CallCodes(game.CallsSoFar);
  // The seat to call follows from the calls that CallCodes kept, not from the raw token count:
  // dealer 1 with 3 calls gives seat (1 + 3) & 3 = 0.
  const TSeat seat = bidding::SeatOfCall(game.Dealer, static_cast<int>(calls.size()));
  return ExplainHint(game.DealHoldings[seat], game.Dealer, game.Vulnerability, calls, suggested,
                     bidSystemNo);
}

}  // namespace karvane
