/*
 * Keeps the auction's bookkeeping that holds in every system: one pass of ReadAuction finds the
 * last bid, its index and its doubling. IsLegalCall and FinalContract both build on that pass, and
 * seats come from the dealer plus a call's index taken modulo four.
 */
#include "bidding/engine/auction_rules.h"

#include "core/text_forms.h"

namespace karvane::bidding {

// The & 3 wraps past the fourth seat: dealer 2 and index 5 give 7 & 3 = 3.
TSeat SeatOfCall(TSeat dealer, int index) { return static_cast<TSeat>((dealer + index) & 3); }

AuctionState ReadAuction(const std::vector<TCallCode>& calls) {
  AuctionState state;
  for (int i = 0; i < static_cast<int>(calls.size()); ++i) {
    const TCallCode c = calls[i];
    if (IsBid(c)) {
      state.LastBid = c;
      state.LastBidIndex = i;
      // A new bid cancels any earlier double or redouble, so Doubled always describes the latest
      // bid.
      state.Doubled = 0;
    } else if (c == CallDouble) {
      state.Doubled = 1;
    } else if (c == CallRedouble) {
      state.Doubled = 2;
    }
  }
  return state;
}

bool IsLegalCall(const std::vector<TCallCode>& calls, TCallCode call) {
  // An ended auction, or one already holding MaxAuctionCalls calls, takes no call at all, not even
  // a pass.
  if (AuctionIsOver(calls) || static_cast<int>(calls.size()) >= MaxAuctionCalls) return false;
  if (call == CallPass) return true;
  const AuctionState state = ReadAuction(calls);
  if (IsBid(call)) return call > state.LastBid;
  // With no bid yet, neither a double nor a redouble has anything to act on.
  if (state.LastBidIndex < 0) return false;
  // Parity of the distance to the last bid tells whose bid it was.
  const bool opponentsBid = (static_cast<int>(calls.size()) - state.LastBidIndex) % 2 == 1;
  if (call == CallDouble) return opponentsBid && state.Doubled == 0;
  if (call == CallRedouble) return !opponentsBid && state.Doubled == 1;
  return false;
}

bool AuctionIsOver(const std::vector<TCallCode>& calls) {
  const int n = static_cast<int>(calls.size());
  // Three opening passes are not yet an ending; the fourth pass or three passes after a bid is.
  if (n < 4) return false;
  return calls[n - 1] == CallPass && calls[n - 2] == CallPass && calls[n - 3] == CallPass;
}

ContractResult FinalContract(const std::vector<TCallCode>& calls, TSeat dealer) {
  ContractResult result;
  const AuctionState state = ReadAuction(calls);
  if (state.LastBidIndex < 0) return result;
  result.PassedOut = false;
  result.Contract = state.LastBid;
  result.Doubled = state.Doubled;
  const TStrain strain = CallStrain(state.LastBid);
  // Stepping back two calls at a time visits only the declaring side's calls. Because the loop
  // runs down to index 0, the last assignment is the earliest call of that side that named the
  // strain.
  for (int i = state.LastBidIndex; i >= 0; i -= 2) {
    if (IsBid(calls[i]) && CallStrain(calls[i]) == strain) result.Declarer = SeatOfCall(dealer, i);
  }
  return result;
}

std::string AuctionToText(const std::vector<TCallCode>& calls) {
  std::string text;
  for (const TCallCode c : calls) {
    if (!text.empty()) text += ',';
    text += CallToShortText(c);
  }
  return text;
}

}  // namespace karvane::bidding
