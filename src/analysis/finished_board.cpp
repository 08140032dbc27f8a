/*
 * Builds finished-board records from the game state, works out the contract and declarer from an
 * auction, and gives the seat names and PBN date text that the history writes.
 */
#include "analysis/finished_board.h"

#include <cstdio>
#include <ctime>

#include "core/text_forms.h"

namespace karvane {

FinishedBoard FinishedBoardOf(const Game& game, std::string boardKey) {
  FinishedBoard board;
  board.BoardKey = std::move(boardKey);
  board.DealText = game.DealText;
  board.Dealer = game.Dealer;
  board.Vulnerability = game.Vulnerability;
  for (const std::string& call : game.CallsSoFar) board.Auction.push_back(TextToCall(call));
  // Anything that is not a bid becomes CallPass, so the board counts as passed out and keeps no
  // contract details and no play.
  board.ContractCall = IsBid(game.ContractCall) ? game.ContractCall : CallPass;
  if (!board.PassedOut()) {
    board.Doubled = game.Doubled;
    board.Declarer = game.Declarer;
    board.DeclarerTricks = game.DeclarerTricks;
    // At most 52 cards are copied from the play record.
    const int cards = game.CardsPlayed < 52 ? game.CardsPlayed : 52;
    for (int i = 0; i < cards; ++i)
      board.Play.push_back({game.PlayRecord[i].Card, game.PlayRecord[i].Seat});
  }
  return board;
}

AuctionResult AuctionContract(TSeat dealer, const std::vector<TCallCode>& calls) {
  AuctionResult result;
  int lastBid = -1;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const TCallCode call = calls[i];
    if (IsBid(call)) {
      lastBid = static_cast<int>(i);
      result.ContractCall = call;
      result.Doubled = 0;
    } else if (call == CallDouble || call == CallRedouble) {
      result.Doubled = call == CallDouble ? 1 : 2;
    }
  }
  if (lastBid < 0) return {};
  const TStrain strain = CallStrain(result.ContractCall);
  // Calls of the same side are every second call back from the last bid.
  for (int i = lastBid % 2; i <= lastBid; i += 2) {
    if (IsBid(calls[i]) && CallStrain(calls[i]) == strain) {
      result.Declarer = static_cast<TSeat>((dealer + i) & 3);
      break;
    }
  }
  return result;
}

std::array<std::string, 4> TablePlayers(const std::string& playerName) {
  return {"Computer", "Computer", playerName, "Computer"};
}

std::string PbnDate(std::chrono::system_clock::time_point when) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&t, &local);
  char text[48];
  // tm_year counts from 1900 and tm_mon from 0, hence the two offsets.
  std::snprintf(text, sizeof text, "%04d.%02d.%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday);
  return text;
}

}  // namespace karvane
