/*
 * Builds one session's results table from the score list and serves it cell by cell to a grid.
 * BuildSessionResults looks up every board of the session by its key and keeps only the boards
 * that have an entry. It sums their matchpoints and formats the total and the percentage. Cell
 * then maps grid rows to the headings, the kept boards and the totals row, which sits just after
 * the last kept board.
 */
#include "scoring/session_results.h"

#include "boards/board_database.h"
#include "scoring/matchpoints.h"

namespace karvane {

// With five boards kept this gives seven rows (headings, five boards, totals); with none, max(2,
// 3) gives three.
int SessionResults::RowCount() const {
  // The grid keeps one empty row below the totals of an empty session.
  return std::max(static_cast<int>(Boards.size()) + 2, 3);
}

std::string SessionResults::Cell(int row, int column) const {
  // Out-of-range columns and negative rows give an empty text instead of indexing past the arrays.
  if (column < 0 || column >= SessionResultColumns || row < 0) return {};
  if (row == 0) return Headings[static_cast<std::size_t>(column)];
  if (row == TotalsRow()) {
    switch (column) {
      case SessionColBoard:
        return Totals;
      case SessionColScore:
        return PercentageText;
      case SessionColPoints:
        return SumText;
      default:
        return {};
    }
  }
  // Only the padding row of an empty session gets here: with no boards the totals are row 1, so
  // row 2 is empty.
  if (row > static_cast<int>(Boards.size())) return {};
  // Grid row 1 is Boards[0]; rows follow the kept boards, so a row number need not equal its board
  // number.
  const SessionResultRow& r = Boards[static_cast<std::size_t>(row - 1)];
  switch (column) {
    case SessionColBoard:
      return std::to_string(r.Board);
    case SessionColContract:
      return r.Contract;
    case SessionColDeclarer:
      return r.Declarer;
    case SessionColTricks:
      return r.Tricks;
    case SessionColScore:
      return r.Score;
    default:
      // SessionColPoints falls through to this default.
      return r.Matchpoints;
  }
}

SessionResults BuildSessionResults(const ScoreList& scores, int event, int session, int boardCount,
                                   const ResultsSettings& settings,
                                   const std::array<std::string, SessionResultColumns>& captions,
                                   const std::string& totals) {
  SessionResults results;
  results.Event = event;
  results.Session = session;
  for (std::size_t c = 0; c < captions.size(); ++c) results.Headings[c] = captions[c] + " ";
  results.Totals = totals;
  for (int board = 1; board <= boardCount; ++board) {
    const auto entry = FindEntry(scores, BoardKey(event, session, board));
    // A board without an entry in the score list is unplayed and gets no row, adds nothing to Sum
    // and does not count toward the percentage.
    if (!entry) continue;
    results.Sum += entry->Matchpoints;
    // The declarer is the last character of the line's first field ("1.1=W").
    results.Boards.push_back({board, entry->Contract,
                              entry->Declarer.empty()
                                  ? std::string()
                                  : entry->Declarer.substr(entry->Declarer.size() - 1),
                              entry->Tricks, std::to_string(entry->Score), entry->MatchpointsText});
  }
  // The percentage is taken over the boards played, not over boardCount.
  results.Percentage =
      MatchpointPercentage(settings.Scale, static_cast<int>(results.Boards.size()), results.Sum);
  results.SumText = GeneralText(results.Sum, 6, settings.DecimalSeparator);
  results.PercentageText = FixedText(results.Percentage, 2, settings.DecimalSeparator) + "%";
  return results;
}

}  // namespace karvane
