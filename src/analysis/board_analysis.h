// The double-dummy analysis of a finished board: the deal's trick table and par, and the play
// card by card with every card that cost its side a trick and what would have kept it.
#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "analysis/finished_board.h"
#include "analysis/solver.h"

namespace karvane {

struct CardAnalysis {
  CardWord Card = 0;
  TSeat Seat = North;
  // Declarer's side's double-dummy tricks of the whole board, tricks already won included,
  // before and after this card.
  int TricksBefore = 0;
  int TricksAfter = 0;
  // Tricks this card cost its own side (0 when it kept the value).
  int Cost = 0;
  // For a costly card when asked for: the cards that would have kept the value, highest suit
  // and rank first.
  std::vector<CardWord> Better;
  bool operator==(const CardAnalysis&) const = default;
};

struct BoardAnalysis {
  TrickTable Table;
  ParResult Par;
  // The double-dummy tricks of the contract played; nothing for a passed-out board.
  std::optional<int> ContractTricks;
  // One entry per card played; empty when there was no play.
  std::vector<CardAnalysis> Play;
  // Why the play could not be analysed (a card not held, not following suit, played out of
  // turn); the table and par are still given. Empty when it was analysed or there was none.
  std::string PlayProblem;

  // Tricks the cards of this side cost it.
  int TricksLost(TSide side) const;
};

struct AnalysisOptions {
  // Find the cards that would have kept the value for every costly card (one solve each).
  bool FindBetterCards = true;
};

// Analyses the board. Nothing when stop was requested before it finished (checked between the
// solver's calls). Throws SolverError when the deal is not a full deal or libdds refuses it.
std::optional<BoardAnalysis> AnalyseBoard(const FinishedBoard& board,
                                          const AnalysisOptions& options = {},
                                          std::stop_token stop = {});

struct PlayAnalysis {
  std::vector<CardAnalysis> Cards;
  std::string Problem;  // as BoardAnalysis::PlayProblem
};

// The play part of AnalyseBoard alone. The board's deal may also be an ending, every hand
// holding the same number of cards, with the play from there. Nothing when stopped.
std::optional<PlayAnalysis> AnalyseCardPlay(const FinishedBoard& board,
                                            const AnalysisOptions& options = {},
                                            std::stop_token stop = {});

// The cards that would have kept the value at card index (0-based) of the board's play: the
// position before it, solved. Empty when the play up to that card is not legal.
std::vector<CardWord> BetterCards(const FinishedBoard& board, int index);

// The par for display: "4~S N +620", "4~S+1 NS +650", "5~DX-2 EW +300" (suit markup, the
// score North-South's, over- and undertricks after the contract); "Pass 0" when the
// board is passed out. Contracts that share the score are joined with ", ".
std::string ParDisplayText(const ParResult& par);

}  // namespace karvane
