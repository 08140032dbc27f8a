// The state of the board in progress, shared by the table, the auction engine, the play engine
// and scoring. One Game per running table; it is neither copied nor moved, because the play
// engine keeps pointers into its hands.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/colours.h"
#include "core/hands.h"
#include "core/types.h"

namespace karvane {

struct PlayRecordEntry {
  CardWord Card = 0;
  TSeat Seat = 0;
};

enum GamePhases : std::uint8_t {
  PhaseAuction = 0,
  PhaseAuctionOver = 1,
  PhasePlay = 2,
  PhaseScored = 3,
  PhaseTestCard = 6,
  PhaseBeforeFirstBoard = 9,
};

class Game {
 public:
  Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Keeps CurrentHand and TrickPosition in step after SeatToPlay or CardsPlayed change.
  void UpdateTurn() {
    CurrentHand = &Hands[SeatToPlay];
    TrickPosition = static_cast<std::uint8_t>((CardsPlayed & 3) + 1);
  }
  // 0 when the seat to play is on declarer's side, 1 for a defender.
  int IsDefenderToPlay() const { return (SeatToPlay + Declarer) & 1; }
  bool IsVulnerable(TSide side) const { return karvane::IsVulnerable(side, Vulnerability); }
  bool BeatsWinningCard(unsigned w, TSuit suit) const {
    return karvane::BeatsWinningCard(w, suit, static_cast<unsigned>(WinningCard), WinningSuit,
                                     Trump);
  }

  // Parses DealText into DealHoldings and gives every hand its holdings as dealt. Returns whether
  // DealText is a whole deal; when it is not, every hand is empty.
  bool LoadDeal();
  // Every hand back to its dealt cards, laid out and counted.
  void RestoreDeal();
  bool NorthHasCards() const;
  // The play of a finished board, trick by trick from declarer's left ("QH 2H 5H KH+ ...").
  std::string PlayRecordText() const;

  // Auction and contract.
  TSeat SeatToPlay = North;
  TSeat Dealer = North;
  TCallCode CallToMake = CallPass;
  int CallCount = 0;
  std::vector<std::string> CallsSoFar;
  std::string BidBuffer;
  TCallCode ContractCall = CallPass;
  std::uint8_t ContractLevel = 0;
  TStrain Trump = NoTrump;
  TDoubled Doubled = 0;
  TSeat Declarer = North;
  TSeat Dummy = South;
  std::uint8_t GamePhase = PhaseBeforeFirstBoard;

  // Trick state and play.
  std::uint8_t TrickPosition = 1;
  TSeat TrickLeader = North;
  TSuit SuitLed = Clubs;
  std::int32_t WinningCard = 0;
  TSuit WinningSuit = Clubs;
  TSeat WinningSeat = North;
  std::uint8_t CardsPlayed = 0;
  std::uint8_t TableCardsPlayed = 0;
  std::int32_t TricksDone = 0;
  std::int32_t DeclarerTricks = 0;
  std::array<PlayRecordEntry, 53> PlayRecord{};
  CardWord SelectedCard = 0;
  std::uint8_t PlayMode = 0;
  bool RevealAllHands = false;
  bool AutoFinish = false;
  bool TrickComplete = false;

  // Display settings in force (working copies of the options).
  std::uint32_t HumanSeats = 0;
  std::uint32_t FaceUpSeats = 0;
  std::uint8_t Language = 0;
  std::string SuitFontName = "SYMBOL";
  TColor TableColor = LightScheme[0];
  std::uint8_t CardBackDesign = 13;
  TColor CardBackColor = 0x02804000;
  bool BrightRed = true;

  // The board.
  std::string DealText;
  DealArray DealHoldings{};
  TVulnerability Vulnerability = 0;
  int BoardNumber = 0;
  std::vector<std::string> BoardSequences;
  std::vector<std::string> CurrentSequence;
  double CallDelay = 0.8;

  std::array<THands, 4> Hands;
  THands* CurrentHand;
};

}  // namespace karvane
