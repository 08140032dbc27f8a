// A finished board as the hand history keeps it and the analysis reads it: the deal, the auction,
// the contract, the play card by card and the result. The table fills one at the end of every
// board (FinishedBoardOf takes what the game state holds); the PBN reader fills one per game.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/solver.h"
#include "core/game.h"
#include "core/types.h"

namespace karvane {

struct PlayedCard {
  CardWord Card = 0;
  TSeat Seat = North;
  bool operator==(const PlayedCard&) const = default;
};

struct FinishedBoard {
  std::string Event;                   // the session, "Qualification A"
  std::string Date;                    // "2025.03.14" (PBN form; see PbnDate)
  std::string BoardKey;                // "1.5": section and board number
  std::array<std::string, 4> Players;  // by seat; South is the user
  std::string DealText;                // "N:KT5.AJ8543.KJ.K5 ..."
  TSeat Dealer = North;
  TVulnerability Vulnerability = 0;
  std::vector<TCallCode> Auction;     // from the dealer on
  TCallCode ContractCall = CallPass;  // CallPass: passed out
  TDoubled Doubled = 0;
  TSeat Declarer = North;
  // In the order played, the opening lead first. Empty for a passed-out board and for one whose
  // play was skipped; a board finished by the computer holds all 52 cards.
  std::vector<PlayedCard> Play;
  int DeclarerTricks = 0;  // tricks of the declaring side
  std::int32_t Score = 0;  // North-South
  double Matchpoints = 0;
  double MatchpointPercentage = 50;
  // The par of the deal when it is known (written to PBN as OptimumScore and ParContract).
  std::optional<ParResult> Par;

  bool PassedOut() const { return ContractCall == CallPass; }
  TStrain Strain() const { return CallStrain(ContractCall); }
  int Level() const { return CallLevel(ContractCall); }
  bool operator==(const FinishedBoard&) const = default;
};

// What the game state holds at the end of a board: deal, dealer, vulnerability, auction,
// contract, play and tricks, under the board's key. The caller adds the score, matchpoints,
// event, date and players.
FinishedBoard FinishedBoardOf(const Game& game, std::string boardKey);

struct AuctionResult {
  TCallCode ContractCall = CallPass;  // CallPass: passed out (or no bid yet)
  TDoubled Doubled = 0;
  TSeat Declarer = North;  // the first of the declaring side to name the strain
};

// The contract an auction reaches, the calls made from the dealer on.
AuctionResult AuctionContract(TSeat dealer, const std::vector<TCallCode>& calls);

// The seats' names as the history writes them: the user at South, the computer elsewhere.
std::array<std::string, 4> TablePlayers(const std::string& playerName);

// A day in the PBN form "YYYY.MM.DD", in local time.
std::string PbnDate(std::chrono::system_clock::time_point when);

}  // namespace karvane
