// The field-result table of a finished board: the stored results of the board's field with the
// user's own result merged in, one row per distinct result, highest North-South score first.
// A plain model: the main window's grid and the printed report render it, and the matchpoints
// are read from it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/colours.h"
#include "core/resources.h"
#include "core/types.h"

namespace karvane {

// The user's result on the board, from the game state at the end of the board.
struct BoardResult {
  TCallCode ContractCall = CallPass;  // CallPass: the board was passed out
  TDoubled Doubled = 0;
  TSeat Declarer = North;
  int DeclarerTricks = 0;
  std::int32_t Score = 0;  // BoardScore, North-South

  bool PassedOut() const { return ContractCall == CallPass; }
};

struct FieldResultRow {
  int Count = 0;
  // As stored: "N", "E", "S", "W" or "-"; contract like "3DX" or "PASS"; tricks "0".."13" or "-".
  std::string Declarer;
  std::string Contract;
  std::string Tricks;
  std::int32_t Score = 0;
  // 20000 - Score: five digits for every possible score, so its text sorts as the score.
  std::string Key;
};

struct FieldResultTable {
  std::vector<FieldResultRow> Rows;
  // Index in Rows of the user's result; the report and the grid emphasise it.
  int UserRow = -1;
  // Whether the user's result was counted into an equal field result rather than given a row.
  bool Merged = false;
};

inline constexpr int FieldResultColumns = 5;
inline constexpr TColor FieldRowColour = Rgb(255, 255, 190);  // light yellow
inline constexpr TColor UserRowColour = Rgb(255, 155, 190);   // pink
// English captions of columns 1..4; column 0 is always "No". The UI passes its translations.
inline constexpr std::array<std::string_view, 4> FieldResultCaptions = {"By", "Contract", "Tricks",
                                                                        "Score"};
inline constexpr std::string_view FieldLineErrorMessage = "Error on hand ";

// The user's row as it is compared with the field: key, declarer letter, contract without the
// suit marker ("3DX") and tricks; a passed-out board is "-", "PASS", "-".
FieldResultRow UserEntry(const BoardResult& user);

// Builds the table from the board's section lines (the result lines followed by the three key
// lines Deal=, Dealer=, Vulnerable=). A result line that cannot be scored (fewer than five
// fields, a count or score that is not a number, a count outside 1..20 tables, a score no contract
// can give) is reported once through sink with "Error on hand " and its number, and left out; a
// line with more than five fields is reported and used with its first five.
FieldResultTable BuildFieldResultTable(const std::vector<std::string>& sectionLines,
                                       const BoardResult& user, const MessageSink& sink);

// The headings of the five columns, each followed by a space. captions: columns 1..4 in the
// current language.
std::array<std::string, FieldResultColumns> FieldResultHeadings(
    const std::array<std::string, 4>& captions);

// The text of a cell as the grid shows it. seatNames: North, East, South, West in the current
// language; the declarer column shows the first letter of the name.
std::string FieldResultCell(const FieldResultRow& row, int column,
                            const std::array<std::string, 4>& seatNames);

TColor FieldResultRowColour(const FieldResultTable& table, int row);

// The user's matchpoints against the field in the table on the given scale (0..3).
double GetMPScore(const FieldResultTable& table, std::int32_t boardScore, int scale);

}  // namespace karvane
