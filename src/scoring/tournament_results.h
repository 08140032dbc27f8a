// The tournament results table: one row per session (three events of four sessions) with its
// boards, the boards played, the worst and best board, the matchpoint total and percentage, and a
// totals row. A worst or best board can be chosen for replay. A plain table of texts; the
// tournament results window and its printed page render it.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "boards/board_database.h"
#include "scoring/score_file.h"
#include "scoring/session_results.h"

namespace karvane {

inline constexpr int TournamentResultColumns = 7;
inline constexpr int SessionCount = EventCount * SessionsPerEvent;
// Columns: session name, boards, boards played, low hand, high hand, matchpoints, percentage.
enum TournamentResultColumn {
  TourColSession = 0,
  TourColBoards,
  TourColPlayed,
  TourColLow,
  TourColHigh,
  TourColPoints,
  TourColPercentage
};
// English captions of the seven headings; the window passes its translations.
inline constexpr std::array<std::string_view, TournamentResultColumns> TournamentResultCaptions = {
    "Session", "Total Hands", "Hands Played", "Low Hand", "High Hand", "MPs", "Pct"};

// Boards per session, index event * 4 + session.
using SessionBoardCounts = std::array<int, SessionCount>;
SessionBoardCounts BoardCountsOf(const BoardDatabase& boards);

struct SessionSummary {
  int Boards = 0;
  int Played = 0;
  int LowBoard = 0;  // 0 while nothing was played
  int HighBoard = 0;
  // Matchpoints doubled and truncated: every matchpoint value is a multiple of one half.
  int LowestDoubled = 5000;
  int HighestDoubled = -5000;
  int SumDoubled = 0;
};

// A board to deal again.
struct ReplayTarget {
  int Event = 0;
  int Session = 0;
  int Board = 1;
  bool operator==(const ReplayTarget&) const = default;
};

// Rows as the grid numbers them: row 0 the headings, rows 1..12 the sessions (event by event),
// row 13 the totals.
class TournamentResults {
 public:
  static constexpr int TotalsRow = SessionCount + 1;
  static constexpr int RowCount = SessionCount + 2;
  // The last session row, whose summed columns the printed page underlines.
  static constexpr int LastSessionRow = SessionCount;

  std::array<SessionSummary, SessionCount> Sessions{};
  int TotalBoards = 0;
  int TotalPlayed = 0;
  int TotalSumDoubled = 0;
  std::array<std::string, TournamentResultColumns> Headings;
  std::array<std::string, EventCount> EventNames;
  std::string Totals;
  ResultsSettings Settings;

  std::string Cell(int row, int column) const;
  // Columns 1..6 are right-aligned.
  static bool RightAligned(int column) { return column >= TourColBoards; }
  // Underlined on the printed page: columns 1, 2, 5 and 6 of the last session row.
  static bool Underlined(int row, int column);
  // The board a low or high hand cell names; nothing for any other cell or an empty one.
  std::optional<ReplayTarget> ReplayBoardAt(int row, int column) const;
};

// captions: the seven headings in the current language; eventNames: the three events in the
// current language; totals: the caption of the totals row.
TournamentResults BuildTournamentResults(
    const ScoreList& scores, const SessionBoardCounts& counts, const ResultsSettings& settings,
    const std::array<std::string, TournamentResultColumns>& captions,
    const std::array<std::string, EventCount>& eventNames, const std::string& totals);

}  // namespace karvane
