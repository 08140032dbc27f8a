// The player's hand history: every finished board appended as a PBN game to "<player name>.pbn"
// beside the score file. An append never harms the games before it: each game goes to the end of
// the file in one write and is flushed to disk, an empty line ending it; a game that a crash cut
// short is ignored by the reader and removed by the next append.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/problem.h"
#include "analysis/pbn.h"

namespace karvane {

inline constexpr std::string_view HistoryExtension = ".pbn";

// The history file of a player in the data folder; an empty path for a name that cannot name a
// file there (PlayerNameProblem), on which AppendGame reports the name's problem.
std::filesystem::path HistoryPath(const std::filesystem::path& dataFolder,
                                  std::string_view playerName);

// Appends the board as one game, creating the file with the PBN header when it does not exist.
// Returns "" on success, else a message naming the file and the reason.
Problem AppendGame(const std::filesystem::path& file, const FinishedBoard& board);

struct HistoryContents {
  PbnContents Pbn;    // the complete games; IncompleteTail when a game was cut short
  Problem Error;  // why the file could not be read; a missing file is no error
};

HistoryContents ReadHistory(const std::filesystem::path& file);

// Writes the board as the only game of a file ("Save Hand as PBN"), replacing the file as one
// step. Returns "" on success, else a message naming the file and the reason.
Problem SaveGame(const std::filesystem::path& file, const FinishedBoard& board);

}  // namespace karvane
