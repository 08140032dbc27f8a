// Writing a made tournament into its folder so that a kill or a cancel never leaves half of it:
// everything goes into a hidden folder beside the target first, which then becomes the target.
#pragma once

#include <filesystem>
#include <string>

#include "tournament/tournament.h"

namespace karvane::tournament {

// The file names of a tournament folder: the board database, then the six auction databases in
// the order of AllBidSystems.
std::vector<std::string> TournamentFileNames();

// The hidden folder a tournament is written into before it takes its name.
std::filesystem::path PartialFolder(const std::filesystem::path& folder);

// Writes the files into folder. A folder that does not exist yet appears whole, by one rename; in
// an existing folder (the shipped resources) each file is replaced by a rename of its own and
// the folder's other files stay. Returns "" or what went wrong; on failure the partial folder
// is removed and the target is as it was, unless the failure came between two file renames.
std::string WriteTournamentFolder(const TournamentFiles& files,
                                  const std::filesystem::path& folder);

}  // namespace karvane::tournament
