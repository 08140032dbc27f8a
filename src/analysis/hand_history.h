// The player's hand history: every finished board appended as a PBN game to "<player name>.pbn"
// beside the score file. An append never harms the games before it: each game goes to the end of
// the file in one write and is flushed to disk, an empty line ending it; a game that a crash cut
// short is ignored by the reader and removed by the next append.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/pbn.h"
#include "core/problem.h"

namespace karvane {

inline constexpr std::string_view HistoryExtension = ".pbn";

// The history file of a player in the data folder; an empty path for a name that cannot name a
// file there (PlayerNameProblem), on which AppendGame reports the name's problem.
std::filesystem::path HistoryPath(const std::filesystem::path& dataFolder,
                                  std::string_view playerName);

// Appends the board as one game, creating the file with the PBN header when it does not exist.
// Returns no problem on success, else what failed and where; a failed append leaves
// the file as it was (a game cut short by a crash before it removed).
Problem AppendGame(const std::filesystem::path& file, const FinishedBoard& board);

// Replaces the last game of the file written as `written` by `completed` (the same board with its
// par), the file replaced as one step: a crash or a full disk leaves the old game or the new one,
// never neither. Returns no problem on success and when the game is not in the file.
Problem CompleteGame(const std::filesystem::path& file, const FinishedBoard& written,
                     const FinishedBoard& completed);

// The games of the file that this program wrote without par (their analysis never came).
std::vector<FinishedBoard> GamesWithoutPar(const std::filesystem::path& file);

struct HistoryContents {
  PbnContents Pbn;  // the complete games; IncompleteTail when a game was cut short
  Problem Error;    // why the file could not be read; a missing file is no error
};

HistoryContents ReadHistory(const std::filesystem::path& file);

// Writes the board as the only game of a file ("Save Hand as PBN"), replacing the file as one
// step. Returns no problem on success, else what failed and where.
Problem SaveGame(const std::filesystem::path& file, const FinishedBoard& board);

}  // namespace karvane
