// Games in PBN 2.1 (Portable Bridge Notation): the writer of one finished board in export form and
// a reader for what it writes and for the common tags of other programs' files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/finished_board.h"

namespace karvane {

// The lines that open a PBN file we write, ending in the empty line that closes them.
inline constexpr std::string_view PbnFileHeader = "% PBN 2.1\r\n% EXPORT\r\n\r\n";
inline constexpr std::string_view PbnSite = "Karvane";

// One game: the tags of the mandatory set in their order (Event .. Result), the Auction and
// Play sections, then Score, ScoreMP, ScorePercentage (North-South's), OptimumScore and
// ParContract when the par is known, and BoardKey (the board's "1.5" key; Board holds only the
// number). Lines end in CR LF and an empty line ends the game.
std::string PbnGameText(const FinishedBoard& board);

// Tag names and texts of the sections, as PBN writes them.
std::string PbnCallText(TCallCode call);                        // "Pass", "X", "XX", "1C" .. "7NT"
std::string PbnCardText(CardWord card);                         // "SA", "HT", "C2"
std::string PbnContractText(TCallCode call, TDoubled doubled);  // "4SX", "3NTXX", "Pass"
std::string PbnVulnerableText(TVulnerability vulnerability);    // "None", "NS", "EW", "All"
std::string PbnParContractText(const ParResult& par);           // "NS 4S", "EW 5DX-2; N 3NT+1"
std::string PbnSideNumber(double value);                        // "NS 420", "NS 13.5"

struct PbnTag {
  std::string Name;
  std::string Value;  // unescaped
  bool operator==(const PbnTag&) const = default;
};

struct PbnGame {
  std::vector<PbnTag> Tags;  // every tag of the game in order
  FinishedBoard Board;       // what its tags and sections say
  // Tags and sections that could not be read; the board keeps its defaults for them.
  std::vector<std::string> Problems;

  // The value of the tag, or nothing when the game has no such tag.
  const std::string* Tag(std::string_view name) const;
};

struct PbnContents {
  std::vector<PbnGame> Games;
  // Text after the last ended game was left out (a game cut short).
  bool IncompleteTail = false;
};

// Reads the games of a PBN text. A game ends at an empty line; with lastGameMustEnd false the end
// of the text also ends the last game (other programs' files), with it true a last game without
// its empty line is left out as cut short (the hand history, whose writer ends every game so).
PbnContents ReadPbn(std::string_view text, bool lastGameMustEnd = false);

}  // namespace karvane
