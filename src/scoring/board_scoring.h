// Scoring a finished board in one step: the contract score, the field-result table, the
// matchpoints and their text, in the order the end of a board needs them.
#pragma once

#include <string>
#include <vector>

#include "core/game.h"
#include "core/resources.h"
#include "scoring/field_results.h"

namespace karvane {

// The user's result as the game state holds it at the end of the board, scored.
BoardResult ResultOfBoard(const Game& game);

struct ScoredBoard {
  BoardResult Result;  // Result.Score is BoardScore
  FieldResultTable Table;
  double Matchpoints = 0;       // BoardMatchpoints
  std::string MatchpointsText;  // BoardMatchpointsText
};

// sectionLines: the board's section of the board database; scale: the options' matchpoint scale;
// decimalSeparator: the user's. Bad result lines are reported through sink.
ScoredBoard ScoreBoard(const Game& game, const std::vector<std::string>& sectionLines, int scale,
                       char decimalSeparator, const MessageSink& sink);

}  // namespace karvane
