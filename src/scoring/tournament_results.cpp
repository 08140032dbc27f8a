/*
 * Builds the tournament results table, with one summary for each session of every event, and
 * serves it as grid cells and replay targets. BoardCountsOf reads each session's size from the
 * board database. BuildTournamentResults walks every board of every session through the score
 * list: it counts played boards, keeps matchpoints doubled as integers for the sum and for the
 * lowest and highest board, and adds each session into the totals. Cell halves those integers
 * again for display, and ReplayBoardAt turns a low or high cell into the event, session and board
 * to deal.
 */
#include "scoring/tournament_results.h"

#include "scoring/matchpoints.h"

namespace karvane {

SessionBoardCounts BoardCountsOf(const BoardDatabase& boards) {
  SessionBoardCounts counts{};
  for (int e = 0; e < EventCount; ++e) {
    for (int s = 0; s < SessionsPerEvent; ++s)
      counts[static_cast<std::size_t>(e * SessionsPerEvent + s)] = boards.CountBoards(e, s);
  }
  return counts;
}

// Every row but LastSessionRow is never underlined, whatever the column.
bool TournamentResults::Underlined(int row, int column) {
  return row == LastSessionRow && (column == TourColBoards || column == TourColPlayed ||
                                   column == TourColPoints || column == TourColPercentage);
}

std::string TournamentResults::Cell(int row, int column) const {
  if (column < 0 || column >= TournamentResultColumns || row < 0 || row >= RowCount) return {};
  if (row == 0) return Headings[static_cast<std::size_t>(column)];
  // Sums are stored doubled, so they are halved here: a doubled sum of 27 prints as 13.5.
  const auto points = [&](int sumDoubled) {
    return GeneralText(sumDoubled * 0.5, 6, Settings.DecimalSeparator);
  };
  const auto percentage = [&](int played, int sumDoubled) {
    return FixedText(MatchpointPercentage(Settings.Scale, played, sumDoubled * 0.5), 2,
                     Settings.DecimalSeparator);
  };
  if (row == TotalsRow) {
    switch (column) {
      case TourColSession:
        return Totals;
      case TourColBoards:
        return std::to_string(TotalBoards);
      case TourColPlayed:
        return std::to_string(TotalPlayed);
      case TourColPoints:
        return points(TotalSumDoubled);
      case TourColPercentage:
        return percentage(TotalPlayed, TotalSumDoubled);
      default:
        return {};
    }
  }
  // The earlier bounds check and the totals branch leave only session rows here, so index runs
  // from 0 to SessionCount - 1.
  const int index = row - 1;
  const SessionSummary& s = Sessions[static_cast<std::size_t>(index)];
  // With four sessions per event, row 6 is index 5, which names event 1 and its session 1.
  if (column == TourColSession) {
    return EventNames[static_cast<std::size_t>(index / SessionsPerEvent)] + " - " +
           std::string(SessionNames[static_cast<std::size_t>(index % SessionsPerEvent)]);
  }
  if (column == TourColBoards) return std::to_string(s.Boards);
  // A session without a played board shows only its name and size.
  if (s.Played == 0) return {};
  switch (column) {
    case TourColPlayed:
      return std::to_string(s.Played);
    case TourColLow:
      return std::to_string(s.LowBoard);
    case TourColHigh:
      return std::to_string(s.HighBoard);
    case TourColPoints:
      return points(s.SumDoubled);
    default:
      // Only TourColPercentage reaches this default.
      return percentage(s.Played, s.SumDoubled);
  }
}

std::optional<ReplayTarget> TournamentResults::ReplayBoardAt(int row, int column) const {
  // Only session rows can be replayed; the headings and totals rows give nothing.
  if (row < 1 || row > SessionCount) return std::nullopt;
  if (column != TourColLow && column != TourColHigh) return std::nullopt;
  const SessionSummary& s = Sessions[static_cast<std::size_t>(row - 1)];
  // An unplayed session has LowBoard and HighBoard still at 0, so there is no board to name.
  if (s.Played == 0) return std::nullopt;
  // The row splits into event and session the same way Cell names it.
  return ReplayTarget{(row - 1) / SessionsPerEvent, (row - 1) % SessionsPerEvent,
                      column == TourColLow ? s.LowBoard : s.HighBoard};
}

TournamentResults BuildTournamentResults(
    const ScoreList& scores, const SessionBoardCounts& counts, const ResultsSettings& settings,
    const std::array<std::string, TournamentResultColumns>& captions,
    const std::array<std::string, EventCount>& eventNames, const std::string& totals) {
  TournamentResults results;
  results.Settings = settings;
  for (std::size_t c = 0; c < captions.size(); ++c) results.Headings[c] = captions[c];
  results.EventNames = eventNames;
  results.Totals = totals;
  for (int index = 0; index < SessionCount; ++index) {
    const int event = index / SessionsPerEvent;
    const int session = index % SessionsPerEvent;
    SessionSummary& s = results.Sessions[static_cast<std::size_t>(index)];
    s.Boards = counts[static_cast<std::size_t>(index)];
    for (int board = 1; board <= s.Boards; ++board) {
      const auto entry = FindEntry(scores, BoardKey(event, session, board));
      if (!entry) continue;
      // The cast truncates the doubled value: 3.5 matchpoints become 7.
      const int v = static_cast<int>(entry->Matchpoints * 2);
      // Because the extremes start at 5000 and -5000, the first played board becomes both the low
      // and the high board whenever its doubled value lies between them.
      ++s.Played;
      // Ties keep the earlier board.
      if (v < s.LowestDoubled) {
        s.LowestDoubled = v;
        s.LowBoard = board;
      }
      if (v > s.HighestDoubled) {
        s.HighestDoubled = v;
        s.HighBoard = board;
      }
      s.SumDoubled += v;
    }
    // The totals count the boards of unplayed sessions too, but only played boards enter
    // TotalPlayed and the percentage.
    results.TotalBoards += s.Boards;
    results.TotalPlayed += s.Played;
    results.TotalSumDoubled += s.SumDoubled;
  }
  return results;
}

}  // namespace karvane
