#include "bidding/auction_engine.h"

#include <charconv>

#include "bidding/sequence_file.h"
#include "core/text_forms.h"

namespace karvane {

namespace {

// Tokens that are not calls read as no call, which never equals a call.
bool IsCallToken(const std::string& token) {
  const TCallCode code = TextToCall(token);
  return code <= LastBid && !token.empty() && token != "Leads:" && token != "EWTricks:";
}

bool ReadInt(std::string_view text, int& value) {
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && ptr == text.data() + text.size() && !text.empty();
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
  for (const auto& line : game.BoardSequences) {
    game.CurrentSequence = SplitSequenceLine(line);
    const auto& tokens = game.CurrentSequence;
    int j = 0;
    while (j < n && j < static_cast<int>(tokens.size()) &&
           j < static_cast<int>(game.CallsSoFar.size()) && tokens[j] == game.CallsSoFar[j])
      ++j;
    if (j == n) return true;
  }
  return false;
}

void ChooseComputerCall(Game& game, const MessageSink& sink) {
  if (FindSequence(game, game.CallCount) &&
      game.CallCount < static_cast<int>(game.CurrentSequence.size()) &&
      IsCallToken(game.CurrentSequence[game.CallCount])) {
    game.CallToMake = TextToCall(game.CurrentSequence[game.CallCount]);
    return;
  }
  // A stored auction that ends here, or none at all: the computer passes rather than record
  // something that is not a call.
  if (sink) sink(std::string(NoStoredBidMessage));
  game.CallToMake = CallPass;
}

bool IsStoredContinuation(Game& game, TCallCode call) {
  for (const auto& line : game.BoardSequences) {
    game.CurrentSequence = SplitSequenceLine(line);
    const auto& tokens = game.CurrentSequence;
    int j = 0;
    while (j < static_cast<int>(tokens.size()) && j < static_cast<int>(game.CallsSoFar.size()) &&
           tokens[j] == game.CallsSoFar[j])
      ++j;
    if (j == game.CallCount && j < static_cast<int>(tokens.size()) && IsCallToken(tokens[j]) &&
        TextToCall(tokens[j]) == call)
      return true;
  }
  return false;
}

bool AuctionIsOver(const Game& game) {
  if (game.CallCount < 4) return false;
  const auto& calls = game.CallsSoFar;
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
  if (!IsStoredContinuation(game, call)) return false;
  game.CallToMake = call;
  MakeBid(game, view);
  BidToHuman(game, sink, wait, view);
  return true;
}

std::optional<int> StoredEastWestTricks(const Game& game) {
  const auto& tokens = game.CurrentSequence;
  const std::size_t at = static_cast<std::size_t>(game.CallCount);
  int tricks = 0;
  if (at + 1 < tokens.size() && tokens[at] == "EWTricks:" && ReadInt(tokens[at + 1], tricks))
    return tricks;
  return std::nullopt;
}

std::vector<StoredLead> StoredLeads(const Game& game) {
  std::vector<StoredLead> leads;
  const auto& tokens = game.CurrentSequence;
  std::size_t i = 0;
  while (i < tokens.size() && tokens[i] != "Leads:") ++i;
  for (++i; i < tokens.size(); ++i) {
    const std::string& entry = tokens[i];
    const auto colon = entry.find(':');
    StoredLead lead;
    lead.Card = TextToCard(entry);
    if (colon == std::string::npos || lead.Card == 0 ||
        !ReadInt(std::string_view(entry).substr(colon + 1), lead.Weight))
      continue;
    leads.push_back(lead);
  }
  return leads;
}

}  // namespace karvane
