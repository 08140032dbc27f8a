// Validation of a tournament's data files against every rule the program and its readers rely
// on. Each check returns the problems found, one readable line each; none means valid.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace karvane::tournament {

// Boards per session of the tournament, sessions 1 to 12.
inline constexpr std::array<int, 12> SessionSizes = {33, 30, 24, 30, 36, 30,
                                                     24, 27, 33, 33, 27, 24};

// The board database's bytes: CR LF lines, sections 1.1 .. 12.24 in order, result lines then
// Deal=, Dealer=, Vulnerable=, an empty line between sections and two at the end; complete
// 69-character deals; five-field result lines whose counts add to 20, in descending order of
// score, each score the contract's duplicate score.
std::vector<std::string> CheckBoardDatabase(const std::string& bytes);

// An auction database against the board database it belongs to: the same sections in order; at
// most 10 lines of at most 80 characters each; every line a legal, complete auction for the
// board's dealer that the others follow as a tree branching only at South's calls; "EWTricks:"
// on exactly the lines East or West declare; 1 to 4 lead entries held by the opening leader whose
// weights add to 100 (none on a passed-out line).
std::vector<std::string> CheckSequenceFile(const std::string& bytes,
                                           const std::string& boardDatabase);

}  // namespace karvane::tournament
