// A board's play replayed card by card from the deal, each card checked on the way: held by the
// seat whose turn it is, following suit when it can. Tricks go to their winners as they end.
#pragma once

#include <string>
#include <vector>

#include "analysis/finished_board.h"
#include "core/hands.h"

namespace karvane {

class PlayReplay {
 public:
  PlayReplay(const DealArray& deal, TStrain trump, TSeat openingLeader)
      : remaining_(deal), trump_(trump), leader_(openingLeader), toPlay_(openingLeader) {}

  // Plays the card; returns why it cannot be played here ("" when it was played). number: its
  // place in the play from 1, for the message.
  std::string Play(const PlayedCard& card, int number);

  const DealArray& Remaining() const { return remaining_; }
  TSeat Leader() const { return leader_; }  // of the trick in progress
  TSeat ToPlay() const { return toPlay_; }
  const std::vector<CardWord>& Trick() const { return trick_; }  // cards of it played so far
  int DeclarerSideTricks(TSeat declarer) const { return tricks_[SideOf(declarer) - 1]; }

 private:
  DealArray remaining_;
  TStrain trump_;
  TSeat leader_;
  TSeat toPlay_;
  std::vector<CardWord> trick_;
  int tricks_[2] = {0, 0};  // North-South, East-West
};

// A card word of one rank 2..14 and a suit.
bool IsCardWord(CardWord w);

// Why the play is not a legal play of the deal in the board's contract, or "" when it is.
std::string PlayProblem(const FinishedBoard& board, const DealArray& deal);

}  // namespace karvane
