// Validation of a tournament's data files against every rule the program and its readers rely
// on. Each check returns the problems found, one readable line each; none means valid.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace karvane::tournament {

// Boards per session of the tournament, sessions 1 to 12.
inline constexpr std::array<int, 12> SessionSizes = {33, 30, 24, 30, 36, 30,
                                                     24, 27, 33, 33, 27, 24};

// The largest field a board may have (a club's results may come from more than 20 tables).
inline constexpr int MaxFieldTables = 99;

// What a board database must hold beyond the rules every one keeps.
struct BoardDatabaseRules {
  // The boards of each session; without them any sessions of up to 36 boards will do.
  std::optional<std::array<int, 12>> Sessions;
  // The tables of every board's field; 0: each board's field may have its own size.
  int FieldTables = 0;
};

// The built-in tournament: SessionSizes, and a field of 20 tables on every board.
BoardDatabaseRules BuiltInRules();

// The board database's bytes: CR LF lines, sections "s.n" in order (sessions 1..12 ascending, each
// numbered from 1 without gaps, at most 36 boards), result lines then Deal=, Dealer=,
// Vulnerable=, an empty line between sections and two at the end; complete 69-character deals;
// five-field result lines whose counts add to the board's field size, in descending order of
// score, each score the contract's duplicate score.
std::vector<std::string> CheckBoardDatabase(const std::string& bytes,
                                            const BoardDatabaseRules& rules = {});

// An auction database against the board database it belongs to: the same sections in order; at
// most 10 lines of at most 80 characters each; every line a legal, complete auction for the
// board's dealer that the others follow as a tree branching only at South's calls; "EWTricks:"
// on exactly the lines East or West declare; 1 to 4 lead entries held by the opening leader whose
// weights add to 100 (none on a passed-out line).
std::vector<std::string> CheckSequenceFile(const std::string& bytes,
                                           const std::string& boardDatabase);

}  // namespace karvane::tournament
