// The auction of the current board run against its stored auctions: the computer's calls are the
// stored continuations, a call of the user is accepted only when a stored auction continues with
// it, and the contract, declarer and doubling follow from the calls made.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "core/resources.h"

namespace karvane {

inline constexpr std::string_view NoStoredBidMessage = "Sequence File doesn't contain this bid";
// Followed by the entry that cannot be read.
inline constexpr std::string_view BadLeadMessage = "Bad Lead ";

// What the window shows of the auction; every method may be left as it is (tests do).
class AuctionView {
 public:
  virtual ~AuctionView() = default;
  virtual void ClearBidReview() {}
  // A call was recorded for seat.
  virtual void AddBid(TSeat /*seat*/, TCallCode /*call*/) {}
  // The seat to call changed: redraw the bid box.
  virtual void AdjustBidPad() {}
  // A call was made, so the auction can be started over.
  virtual void EnableRebid() {}
};

// Empties the auction: no calls, no contract (pass, no trump, level 0, undoubled), lengths and
// points recounted, the dealer to call. Declarer keeps its value.
void ResetBids(Game& game, AuctionView* view = nullptr);
// The seat to call from the dealer and the calls made.
void InitEachBid(Game& game, AuctionView* view = nullptr);
// Records CallToMake: a bid sets the contract and its declarer (the player of the bidding side
// who first named the strain) and clears doubling; a double or redouble raises it.
void MakeBid(Game& game, AuctionView* view = nullptr);

// Sets CurrentSequence to the first stored auction whose first n calls are the first n calls
// made; returns whether one matched (when none does, CurrentSequence holds the last line).
bool FindSequence(Game& game, int n);
// CallToMake := the stored continuation of the auction; when there is none, the message is
// reported and the computer passes.
void ChooseComputerCall(Game& game, const MessageSink& sink);
// Whether a stored auction continues the calls made with this call; CurrentSequence is then it,
// and stays as it was when none does.
bool IsStoredContinuation(Game& game, TCallCode call);
// The call the first stored auction that agrees with the calls made goes on with, when there is
// one (CurrentSequence is then that auction).
std::optional<TCallCode> StoredContinuation(Game& game);
// How many calls from the start some stored auction agrees with: CallCount while the auction is on
// a stored line, less once it has left them.
int StoredPrefixLength(const Game& game);
// What makes a call illegal after the calls made, whoever is to call: a bid no higher than the
// last, a double of no bid, of partner's bid or of a doubled one, a redouble of anything but the
// opponents' double of the own side's bid. Any length of auction; an ended one takes no call.
enum class CallFault : std::uint8_t { None, BidTooLow, Double, Redouble, AuctionOver, NoCall };
CallFault CheckCall(const std::vector<TCallCode>& calls, TCallCode call);
// Three passes after at least one more call, or four passes.
bool AuctionIsOver(const Game& game);

// The user's call: recorded and answered by the computer's calls when stored, else refused with
// the auction unchanged (also once the auction is over). wait(seconds) is the pause before each
// computer call.
bool ProcessHumanCall(Game& game, TCallCode call, const MessageSink& sink,
                      const std::function<void(double)>& wait, AuctionView* view = nullptr);
// Computer calls until the user must call or the auction is over.
void BidToHuman(Game& game, const MessageSink& sink, const std::function<void(double)>& wait,
                AuctionView* view = nullptr);

// East-West's tricks stored with the followed auction ("EWTricks:"), when it has them.
std::optional<int> StoredEastWestTricks(const Game& game);

struct StoredLead {
  CardWord Card = 0;
  int Weight = 0;
};
// One lead entry: rank character, suit letter, a colon and a weight of one to three digits.
std::optional<StoredLead> ReadLeadEntry(std::string_view entry);
// The opening-lead entries of the followed auction, in stored order; an entry that cannot be read
// is reported ("Bad Lead " and the entry) and left out, so no wrong card is ever led from it.
std::vector<StoredLead> StoredLeads(const Game& game, const MessageSink& sink = {});

}  // namespace karvane
