// The session results table: the player's result on every board of one session that the score
// list holds, in board order, then the session's matchpoint total and percentage. A plain table of
// texts; the session results window and its printed page render it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "scoring/score_file.h"

namespace karvane {

inline constexpr int SessionResultColumns = 6;
// Columns: board number, contract (with its suit marker), declarer, tricks, score, matchpoints.
enum SessionResultColumn {
  SessionColBoard = 0,
  SessionColContract,
  SessionColDeclarer,
  SessionColTricks,
  SessionColScore,
  SessionColPoints
};
// English captions of the six headings; the window passes its translations.
inline constexpr std::array<std::string_view, SessionResultColumns> SessionResultCaptions = {
    "#", "Contract", "By", "Tricks", "Score", "MPs"};
inline constexpr std::string_view TotalsCaption = "Totals";

// What the results windows need to know besides the score list.
struct ResultsSettings {
  int Scale = 0;  // the options' matchpoint scale
  char DecimalSeparator = '.';
};

struct SessionResultRow {
  int Board = 0;
  // As the score list holds them.
  std::string Contract;
  std::string Declarer;
  std::string Tricks;
  std::string Score;
  std::string Matchpoints;
};

// Rows as the grid numbers them: row 0 the headings, rows 1..n the played boards, row n + 1 the
// totals; a session without a played board has one empty row after the totals (three in all).
class SessionResults {
 public:
  int Event = 0;
  int Session = 0;
  std::vector<SessionResultRow> Boards;
  double Sum = 0;
  double Percentage = 50;
  std::string SumText;         // "%6g" without its padding
  std::string PercentageText;  // "%6.2f" followed by "%"
  // Headings (each followed by a space) and the totals caption in the current language.
  std::array<std::string, SessionResultColumns> Headings;
  std::string Totals;

  int RowCount() const;
  int TotalsRow() const { return static_cast<int>(Boards.size()) + 1; }
  // The row whose matchpoints cell the printed page underlines; -1 when no board was played.
  int LastBoardRow() const { return Boards.empty() ? -1 : static_cast<int>(Boards.size()); }
  std::string Cell(int row, int column) const;
  // Columns 3, 4 and 5 are right-aligned; column 2 is centred on screen.
  static bool RightAligned(int column) { return column >= SessionColTricks; }
};

// captions: the six headings in the current language (without the trailing space); totals: the
// caption of the totals row. boardCount: the boards of the session in the board database.
SessionResults BuildSessionResults(const ScoreList& scores, int event, int session, int boardCount,
                                   const ResultsSettings& settings,
                                   const std::array<std::string, SessionResultColumns>& captions,
                                   const std::string& totals);

}  // namespace karvane
