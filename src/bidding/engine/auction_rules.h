// The rules of the auction itself, independent of any system: which calls are legal, when an
// auction is over, and the contract it reaches.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/types.h"

namespace karvane::bidding {

// An auction may hold at most this many calls; stored lines must fit in a fixed width.
inline constexpr int MaxAuctionCalls = 25;

TSeat SeatOfCall(TSeat dealer, int index);

// The last bid (CallPass when none), the seat that made it, and how it stands doubled.
struct AuctionState {
  TCallCode LastBid = CallPass;
  int LastBidIndex = -1;
  TDoubled Doubled = 0;
};
AuctionState ReadAuction(const std::vector<TCallCode>& calls);

// Whether the seat whose turn it is may make this call: a bid above the last one, a double of an
// opponent's undoubled bid, a redouble of the opponents' double of our bid, or a pass.
bool IsLegalCall(const std::vector<TCallCode>& calls, TCallCode call);

// Three passes after a bid, or four passes.
bool AuctionIsOver(const std::vector<TCallCode>& calls);

struct ContractResult {
  bool PassedOut = true;
  TCallCode Contract = CallPass;
  TDoubled Doubled = 0;
  TSeat Declarer = North;
};
// The contract of a finished (or unfinished) auction; the declarer is the first of the declaring
// side to name the strain.
ContractResult FinalContract(const std::vector<TCallCode>& calls, TSeat dealer);

// "1S,P,2H,P" form, as in the sequence files.
std::string AuctionToText(const std::vector<TCallCode>& calls);

}  // namespace karvane::bidding
