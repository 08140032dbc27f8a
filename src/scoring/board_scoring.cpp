/*
 * Scores a finished board. ResultOfBoard copies the contract, doubling, declarer and tricks from
 * the game and adds their North-South score. ScoreBoard then builds the field table from the
 * section lines and that result, and matchpoints the score against that table.
 */
#include "scoring/board_scoring.h"

#include "scoring/contract_score.h"
#include "scoring/matchpoints.h"

namespace karvane {

BoardResult ResultOfBoard(const Game& game) {
  BoardResult result;
  result.ContractCall = game.ContractCall;
  result.Doubled = game.Doubled;
  result.Declarer = game.Declarer;
  result.DeclarerTricks = game.DeclarerTricks;
  result.Score = ContractScore(game.ContractCall, game.Doubled, game.Declarer,
                               game.IsVulnerable(SideOf(game.Declarer)), game.DeclarerTricks);
  return result;
}

ScoredBoard ScoreBoard(const Game& game, const std::vector<std::string>& sectionLines, int scale,
                       char decimalSeparator, const MessageSink& sink) {
  ScoredBoard board;
  board.Result = ResultOfBoard(game);
  board.Table = BuildFieldResultTable(sectionLines, board.Result, sink);
  board.Matchpoints = GetMPScore(board.Table, board.Result.Score, scale);
  board.MatchpointsText = MatchpointsText(board.Matchpoints, decimalSeparator);
  return board;
}

}  // namespace karvane
