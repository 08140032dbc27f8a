#include "bidding/auction_engine.h"

#include <algorithm>
#include <charconv>

#include "bidding/engine/auction_rules.h"
#include "bidding/sequence_file.h"
#include "core/text_forms.h"

namespace karvane {

namespace {

// Only a call's own short text ("1N", "P", "X", "XX") is a stored call: calls are recorded in that
// text and later lines are matched against it, so a call read from another spelling ("1NT",
// "Pass") would be followed by no stored line, and the call reader's other readings ("0H", "D",
// an empty token) are not the calls the line meant. "Leads:" and "EWTricks:" are no calls either.
bool IsCallToken(std::string_view token) {
  const TCallCode call = TextToCall(token);
  return call <= LastBid && CallToShortText(call) == token;
}

// The count of leading positions at which the line's tokens equal the calls made, stopping at
// the first difference, at limit or at the end of either list.
std::size_t AgreeingCalls(const std::vector<std::string_view>& tokens,
                          const std::vector<std::string>& calls, std::size_t limit) {
  std::size_t j = 0;
  while (j < limit && j < tokens.size() && j < calls.size() && tokens[j] == calls[j]) ++j;
  return j;
}

void Follow(Game& game, const std::vector<std::string_view>& tokens) {
  game.CurrentSequence.assign(tokens.begin(), tokens.end());
}

// A whole decimal number of at most three digits, no sign.
bool ReadSmallNumber(std::string_view text, int& value) {
  if (text.empty() || text.size() > 3) return false;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && ptr == text.data() + text.size() && text[0] != '-' && text[0] != '+';
}

}  // namespace

void ResetBids(Game& game, AuctionView* view) {
  game.CallCount = 0;
  game.TricksDone = 0;
  game.CallsSoFar.clear();
  game.ContractCall = CallPass;
  game.Trump = NoTrump;
  game.ContractLevel = 0;
  game.Doubled = 0;
  for (auto& hand : game.Hands) hand.Evaluate();
  if (view) view->ClearBidReview();
  InitEachBid(game, view);
}

void InitEachBid(Game& game, AuctionView* view) {
  game.SeatToPlay = static_cast<TSeat>((game.Dealer + game.CallCount) % 4);
  game.UpdateTurn();
  if (view) view->AdjustBidPad();
}

void MakeBid(Game& game, AuctionView* view) {
  const TCallCode c = game.CallToMake;
  // Nothing that is not a call enters the auction: it would be stored as "??" and match no
  // stored auction again.
  if (c > LastBid) return;
  if (view) view->AddBid(game.SeatToPlay, c);
  game.CallsSoFar.push_back(CallToShortText(c));
  if (IsBid(c)) {
    game.ContractCall = c;
    game.Trump = CallStrain(c);
    game.ContractLevel = static_cast<std::uint8_t>(CallLevel(c));
    game.Doubled = 0;
    // The newest to the oldest call of the side that just bid: the last match is the first of
    // the side to name the strain.
    for (int b = game.CallCount; b >= 0; b -= 2) {
      const TCallCode earlier = TextToCall(game.CallsSoFar[b]);
      if (IsBid(earlier) && CallStrain(earlier) == game.Trump)
        game.Declarer = static_cast<TSeat>((b + game.Dealer) % 4);
    }
  } else if (c == CallDouble || c == CallRedouble) {
    // A redouble always follows a double, so it lands on 2.
    game.Doubled = static_cast<TDoubled>(game.Doubled < 2 ? game.Doubled + 1 : 2);
  }
  ++game.CallCount;
  InitEachBid(game, view);
  if (view) view->EnableRebid();
}

bool FindSequence(Game& game, int n) {
  if (game.BoardSequences.empty()) return false;
  std::vector<std::string_view> tokens;
  for (const auto& line : game.BoardSequences) {
    SplitSequenceLine(line, tokens);
    if (n >= 0 && AgreeingCalls(tokens, game.CallsSoFar, static_cast<std::size_t>(n)) ==
                      static_cast<std::size_t>(n)) {
      Follow(game, tokens);
      return true;
    }
  }
  Follow(game, tokens);
  return false;
}

std::optional<TCallCode> StoredContinuation(Game& game) {
  const auto at = static_cast<std::size_t>(game.CallCount);
  if (FindSequence(game, game.CallCount) && at < game.CurrentSequence.size() &&
      IsCallToken(game.CurrentSequence[at]))
    return TextToCall(game.CurrentSequence[at]);
  return std::nullopt;
}

int StoredPrefixLength(const Game& game) {
  std::size_t longest = 0;
  std::vector<std::string_view> tokens;
  for (const auto& line : game.BoardSequences) {
    SplitSequenceLine(line, tokens);
    longest = std::max(longest, AgreeingCalls(tokens, game.CallsSoFar, game.CallsSoFar.size()));
  }
  return static_cast<int>(longest);
}

void ChooseComputerCall(Game& game, const MessageSink& sink) {
  if (const auto call = StoredContinuation(game)) {
    game.CallToMake = *call;
    return;
  }
  // A stored auction that ends here, or none at all: the computer passes rather than record
  // something that is not a call.
  if (sink) sink(std::string(NoStoredBidMessage));
  game.CallToMake = CallPass;
}

bool IsStoredContinuation(Game& game, TCallCode call) {
  if (call > LastBid) return false;
  const auto at = static_cast<std::size_t>(game.CallCount);
  std::vector<std::string_view> tokens;
  for (const auto& line : game.BoardSequences) {
    SplitSequenceLine(line, tokens);
    if (AgreeingCalls(tokens, game.CallsSoFar, game.CallsSoFar.size()) == at &&
        at < tokens.size() && IsCallToken(tokens[at]) && TextToCall(tokens[at]) == call) {
      Follow(game, tokens);
      return true;
    }
  }
  // A refused call leaves the followed auction as it was.
  return false;
}

CallFault CheckCall(const std::vector<TCallCode>& calls, TCallCode call) {
  if (call > LastBid) return CallFault::NoCall;
  if (bidding::AuctionIsOver(calls)) return CallFault::AuctionOver;
  if (call == CallPass) return CallFault::None;
  const bidding::AuctionState state = bidding::ReadAuction(calls);
  if (IsBid(call)) return call > state.LastBid ? CallFault::None : CallFault::BidTooLow;
  // The last bid was the opponents' when an odd number of calls has come since.
  const bool opponentsBid =
      state.LastBidIndex >= 0 && (static_cast<int>(calls.size()) - state.LastBidIndex) % 2 == 1;
  const bool ownBid = state.LastBidIndex >= 0 && !opponentsBid;
  if (call == CallDouble)
    return opponentsBid && state.Doubled == 0 ? CallFault::None : CallFault::Double;
  return ownBid && state.Doubled == 1 ? CallFault::None : CallFault::Redouble;
}

bool AuctionIsOver(const Game& game) {
  const auto& calls = game.CallsSoFar;
  if (game.CallCount < 4 || calls.size() < 4) return false;
  for (std::size_t i = calls.size() - 3; i < calls.size(); ++i) {
    if (TextToCall(calls[i]) != CallPass) return false;
  }
  return true;
}

void BidToHuman(Game& game, const MessageSink& sink, const std::function<void(double)>& wait,
                AuctionView* view) {
  while (!AuctionIsOver(game) && !game.CurrentHand->Human) {
    ChooseComputerCall(game, sink);
    if (wait) wait(game.CallDelay);
    MakeBid(game, view);
  }
}

bool ProcessHumanCall(Game& game, TCallCode call, const MessageSink& sink,
                      const std::function<void(double)>& wait, AuctionView* view) {
  game.BidBuffer.clear();
  // After the last pass no call belongs to this auction, whatever the stored lines hold.
  if (AuctionIsOver(game) || !IsStoredContinuation(game, call)) return false;
  game.CallToMake = call;
  MakeBid(game, view);
  BidToHuman(game, sink, wait, view);
  return true;
}

std::optional<int> StoredEastWestTricks(const Game& game) {
  const auto& tokens = game.CurrentSequence;
  const auto at = static_cast<std::size_t>(game.CallCount);
  int tricks = 0;
  if (at + 1 < tokens.size() && tokens[at] == "EWTricks:" &&
      ReadSmallNumber(tokens[at + 1], tricks) && tricks <= 13)
    return tricks;
  return std::nullopt;
}

std::optional<StoredLead> ReadLeadEntry(std::string_view entry) {
  // Rank character, suit letter, colon, weight: "QD:100".
  if (entry.size() < 4 || entry[2] != ':') return std::nullopt;
  const TRank rank = RankFromChar(entry[0]);
  const TSuit suit = SuitFromLetter(entry[1]);
  StoredLead lead;
  if (rank == 0 || suit > Spades || !ReadSmallNumber(entry.substr(3), lead.Weight))
    return std::nullopt;
  lead.Card = MakeCard(rank, suit);
  return lead;
}

std::vector<StoredLead> StoredLeads(const Game& game, const MessageSink& sink) {
  std::vector<StoredLead> leads;
  const auto& tokens = game.CurrentSequence;
  std::size_t i = 0;
  while (i < tokens.size() && tokens[i] != "Leads:") ++i;
  for (++i; i < tokens.size(); ++i) {
    // Two commas in a row leave an empty token: no entry at all.
    if (tokens[i].empty()) continue;
    if (const auto lead = ReadLeadEntry(tokens[i])) {
      leads.push_back(*lead);
    } else if (sink) {
      sink(std::string(BadLeadMessage) + tokens[i]);
    }
  }
  return leads;
}

}  // namespace karvane
