// Validation of a tournament's data files against every rule the program and its readers rely
// on. Each check returns the problems found, one readable line each; none means valid.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace karvane::generate {

// Boards per session of the tournament, sessions 1 to 12.
inline constexpr std::array<int, 12> SessionSizes = {33, 30, 24, 30, 36, 30,
                                                     24, 27, 33, 33, 27, 24};

// The board database's bytes: CR LF lines, sections 1.1 .. 12.24 in order, result lines then
// Deal=, Dealer=, Vulnerable=, an empty line between sections and two at the end; complete
// 69-character deals; five-field result lines whose counts add to 20, in descending order of
// score, each score the contract's duplicate score.
std::vector<std::string> CheckBoardDatabase(const std::string& bytes);

}  // namespace karvane::generate
