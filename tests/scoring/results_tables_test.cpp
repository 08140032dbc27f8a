/*
 * Checks the two result tables built from a sorted score list: the per-session table of played
 * boards with its totals row, and the tournament table of twelve sessions with counts, low and
 * high boards, matchpoint sums and percentages. Helpers turn plain score lines and caption arrays
 * into the builders' inputs, and cells are read back as text row by row. The keys in the lines
 * read as section.board, with section = event * 4 + session + 1, so event 1, session 1 is section
 * 6.
 */
#include <gtest/gtest.h>

#include <optional>

#include "scoring/session_results.h"
#include "scoring/tournament_results.h"

namespace karvane {
namespace {

// MarkSorted comes before Assign so the lines end up sorted with duplicates, equal without regard
// to case, dropped, as in a loaded score file.
ScoreList ListOf(const std::vector<std::string>& lines) {
  ScoreList list;
  list.MarkSorted();
  list.Assign(lines);
  return list;
}

std::array<std::string, SessionResultColumns> SessionCaptions() {
  std::array<std::string, SessionResultColumns> captions;
  for (std::size_t c = 0; c < captions.size(); ++c) captions[c] = SessionResultCaptions[c];
  return captions;
}

// Scale defaults to 1 and the separator to a full stop; the last argument labels the totals row.
SessionResults Session(const std::vector<std::string>& lines, int event, int session, int boards,
                       int scale = 1, char separator = '.') {
  return BuildSessionResults(ListOf(lines), event, session, boards, {scale, separator},
                             SessionCaptions(), "Totals");
}

std::vector<std::string> RowOf(const SessionResults& r, int row) {
  std::vector<std::string> cells;
  for (int c = 0; c < SessionResultColumns; ++c) cells.push_back(r.Cell(row, c));
  return cells;
}

using Cells = std::vector<std::string>;

// The only line is in section 2, not the section 1 asked for, so no board is listed and the
// percentage of no boards is 50.
TEST(SessionResults, AnEmptySessionHasHeadingsTotalsAndOneEmptyRow) {
  const SessionResults r = Session({"2.1=S,4~H,10,420,12"}, 0, 0, 24);
  EXPECT_EQ(r.RowCount(), 3);
  EXPECT_EQ(RowOf(r, 0), (Cells{"# ", "Contract ", "By ", "Tricks ", "Score ", "MPs "}));
  EXPECT_EQ(r.TotalsRow(), 1);
  EXPECT_EQ(RowOf(r, 1), (Cells{"Totals", "", "", "", "50.00%", "0"}));
  EXPECT_EQ(RowOf(r, 2), (Cells{"", "", "", "", "", ""}));
  EXPECT_EQ(r.LastBoardRow(), -1);
}

TEST(SessionResults, ListsOnlyThePlayedBoardsOfTheSessionInBoardOrder) {
  // Boards 5 and 2 of Semifinals B (section 6); other sessions, a board beyond the session's
  // size and a damaged line stay out.
  const SessionResults r = Session({"6.5=W,3~DX,9,-470,\"15.5\"", "6.2=S,4~H,10,420,12",
                                    "2.2=N,1~N,7,90,3", "6.25=N,2~S,8,110,20", "6.3=garbage"},
                                   1, 1, 24);
  // Headings, two boards and totals; board 2 comes before board 5 although its line came second.
  EXPECT_EQ(r.RowCount(), 4);
  EXPECT_EQ(RowOf(r, 1), (Cells{"2", "4~H", "S", "10", "420", "12"}));
  EXPECT_EQ(RowOf(r, 2), (Cells{"5", "3~DX", "W", "9", "-470", "15.5"}));
  // On scale "1, 1/2, 0": 12 + 15.5 = 27.5 of a top of 40.
  EXPECT_EQ(RowOf(r, 3), (Cells{"Totals", "", "", "", "68.75%", "27.5"}));
  // LastBoardRow is the row just above the totals.
  EXPECT_EQ(r.LastBoardRow(), 2);
}

TEST(SessionResults, SumAndPercentageFollowScaleAndDecimalSeparator) {
  struct Case {
    int scale;
    char separator;
    std::vector<std::string> lines;
    const char* sum;
    const char* percentage;
  };
  // Scale 0: -3 + 20 = 17 on two boards gives 50 + 17 / 40 * 50 = 71.25; scale 3: -2.5 on one
  // board gives 50 - 2.5 / 10 * 50 = 37.5; scale 2: 120 of a top of 3 * 40 is 100. The separator
  // reaches the percentage too.
  const Case cases[] = {
      {1, ',', {"1.1=S,4~H,10,420,12", "1.2=W,3~DX,9,-470,\"15,5\""}, "27,5", "68,75%"},
      {0, '.', {"1.1=S,4~H,10,420,-3", "1.2=S,4~H,10,420,20"}, "17", "71.25%"},
      {3, '.', {"1.1=S,4~H,10,420,\"-2.5\""}, "-2.5", "37.50%"},
      {2,
       '.',
       {"1.1=S,4~H,10,420,40", "1.2=S,4~H,10,420,40", "1.3=S,4~H,10,420,40"},
       "120",
       "100.00%"},
  };
  for (const Case& c : cases) {
    const SessionResults r = Session(c.lines, 0, 0, 24, c.scale, c.separator);
    EXPECT_EQ(r.Cell(r.TotalsRow(), SessionColPoints), c.sum) << c.sum;
    EXPECT_EQ(r.Cell(r.TotalsRow(), SessionColScore), c.percentage) << c.sum;
  }
}

// Declarer and tricks come through as the dashes stored in the line.
TEST(SessionResults, APassedOutBoardShowsPassWithoutDeclarerOrTricks) {
  const SessionResults r = Session({"1.4=-,Pass,-,0,10"}, 0, 0, 24);
  EXPECT_EQ(RowOf(r, 1), (Cells{"4", "Pass", "-", "-", "0", "10"}));
}

// The shipped tournament's session sizes: 351 boards in all.
constexpr SessionBoardCounts Sizes = {24, 36, 24, 36, 28, 32, 28, 32, 24, 36, 27, 24};

// Twelve session sizes and three event names give session rows named event - A to D.
TournamentResults Tournament(const std::vector<std::string>& lines, int scale = 1,
                             char separator = '.') {
  std::array<std::string, TournamentResultColumns> captions;
  for (std::size_t c = 0; c < captions.size(); ++c) captions[c] = TournamentResultCaptions[c];
  return BuildTournamentResults(ListOf(lines), Sizes, {scale, separator}, captions,
                                {"Qualification", "Semifinals", "Finals"}, "Totals");
}

Cells TourRow(const TournamentResults& r, int row) {
  Cells cells;
  for (int c = 0; c < TournamentResultColumns; ++c) cells.push_back(r.Cell(row, c));
  return cells;
}

// Rows 1 to 12 are the sessions in event order, A to D within each, and row 13 the totals; with
// nothing played the total percentage is 50.00, shown without a % sign in this table.
TEST(TournamentResults, WithoutResultsOnlyNamesAndSizesShow) {
  const TournamentResults r = Tournament({});
  EXPECT_EQ(TourRow(r, 0), (Cells{"Session", "Total Hands", "Hands Played", "Low Hand", "High Hand",
                                  "MPs", "Pct"}));
  EXPECT_EQ(TourRow(r, 1), (Cells{"Qualification - A", "24", "", "", "", "", ""}));
  EXPECT_EQ(TourRow(r, 7), (Cells{"Semifinals - C", "28", "", "", "", "", ""}));
  EXPECT_EQ(TourRow(r, 12), (Cells{"Finals - D", "24", "", "", "", "", ""}));
  EXPECT_EQ(TourRow(r, 13), (Cells{"Totals", "351", "0", "", "", "0", "50.00"}));
}

// Percentages count played boards only, as on scale 1: 16.5 / 40 = 41.25, -7.5 / 20 = -37.50, and
// the totals 29 over five boards give 29 / 100 = 29.00.
TEST(TournamentResults, SessionRowsCountLowHighTotalAndPercentage) {
  const TournamentResults r = Tournament({
      // Qualification B: board 3 worth 12.5, board 7 worth 4.
      "2.3=S,4~H,10,420,\"12.5\"",
      "2.7=N,3~N,8,-50,4",
      // Semifinals A: equal matchpoints; the earlier board is both low and high.
      "5.9=S,2~S,8,110,10",
      "5.4=S,2~S,8,110,10",
      // Finals D: one board; a negative value is doubled and halved exactly.
      "12.24=E,4~S,10,-420,\"-7.5\"",
  });
  EXPECT_EQ(TourRow(r, 2), (Cells{"Qualification - B", "36", "2", "7", "3", "16.5", "41.25"}));
  EXPECT_EQ(TourRow(r, 5), (Cells{"Semifinals - A", "28", "2", "4", "4", "20", "50.00"}));
  EXPECT_EQ(TourRow(r, 12), (Cells{"Finals - D", "24", "1", "24", "24", "-7.5", "-37.50"}));
  EXPECT_EQ(TourRow(r, 13), (Cells{"Totals", "351", "5", "", "", "29", "29.00"}));
}

TEST(TournamentResults, ReplayCellsAreTheLowAndHighHandsOfPlayedSessions) {
  // Semifinals C (section 7): board 7 low, board 2 high.
  const TournamentResults r = Tournament({"7.7=S,1~N,6,-50,1", "7.2=S,1~N,8,120,19"});
  struct Case {
    int row;
    int column;
    std::optional<ReplayTarget> target;
  };
  // Only the low and high cells of a session row with played boards give a target, read as event,
  // session, board; row 14 lies past the table.
  const Case cases[] = {
      {7, TourColLow, ReplayTarget{1, 2, 7}},
      {7, TourColHigh, ReplayTarget{1, 2, 2}},
      {7, TourColSession, std::nullopt},
      {7, TourColBoards, std::nullopt},
      {7, TourColPlayed, std::nullopt},
      {7, TourColPoints, std::nullopt},
      {7, TourColPercentage, std::nullopt},
      {6, TourColLow, std::nullopt},   // Semifinals B: nothing played, the cell is empty
      {0, TourColLow, std::nullopt},   // headings
      {13, TourColLow, std::nullopt},  // totals
      {14, TourColLow, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(r.ReplayBoardAt(c.row, c.column), c.target) << c.row << "," << c.column;
}

// Only row 12, the last session row, is underlined, and there only in columns 1, 2, 5 and 6, the
// ones the totals row adds up.
TEST(TournamentResults, TheLastSessionRowUnderlinesItsSummedColumns) {
  for (int row = 0; row < TournamentResults::RowCount; ++row) {
    for (int column = 0; column < TournamentResultColumns; ++column) {
      const bool summed = column == 1 || column == 2 || column == 5 || column == 6;
      EXPECT_EQ(TournamentResults::Underlined(row, column), row == 12 && summed)
          << row << "," << column;
    }
  }
}

}  // namespace
}  // namespace karvane
