// The player's result history: one line per finished board, kept in memory as the score list and
// on disk as the player's score file "<name>.scr" in the data folder, lines ending in CR LF.
//
//   1.1=W,3~DX,9,-470,"5.5"
//
// The board key, "=", declarer letter, contract (suit marker kept, "Pass" for a passed-out
// board), tricks, North-South score and matchpoints, quoted when not a whole number so that a
// decimal comma cannot split the field.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "boards/board_database.h"
#include "core/problem.h"
#include "core/resources.h"
#include "scoring/field_results.h"

namespace karvane {

// Lines of text; once marked sorted it stays sorted without regard to case, inserts go to their
// place and a line equal to one already held is dropped. A line's name is its text before "=".
class ScoreList {
 public:
  void MarkSorted();
  bool IsSorted() const { return sorted_; }
  void Clear() { lines_.clear(); }
  void Add(std::string line);
  // Replaces the contents (sorted and deduplicated when the list is sorted).
  void Assign(const std::vector<std::string>& lines);
  // The first line with this name, compared without regard to case; -1 when none.
  int IndexOfName(std::string_view name) const;
  // Removes every line with this name.
  void DeleteName(std::string_view name);
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
  bool sorted_ = false;
};

struct ScoreEntry {
  std::string Key;  // "1.1"
  std::string Declarer;
  std::string Contract;
  std::string Tricks;
  std::int32_t Score = 0;
  double Matchpoints = 0;
  std::string MatchpointsText;  // as written: "5.5", "-2,5", "12"
};

// The entry a score-file line holds, or nothing for a damaged line. The matchpoints may be written
// with a decimal point or a decimal comma.
std::optional<ScoreEntry> ParseScoreLine(std::string_view line);

// The first readable entry of the board in the list; nothing when none.
std::optional<ScoreEntry> FindEntry(const ScoreList& list, std::string_view key);

// The line for a finished board. matchpointsText is the matchpoints as the user reads them.
std::string ScoreLine(std::string_view key, const BoardResult& result, double matchpoints,
                      std::string_view matchpointsText);

// Why this player name cannot name a score file, or "" when it can. The name becomes a file name
// in the data folder, so nothing that could lead out of it or that a file system refuses passes.
Problem PlayerNameProblem(std::string_view name);

inline constexpr std::string_view ScoreFileExtension = ".scr";
inline constexpr std::size_t MaxPlayerNameLength = 26;  // what the options record holds

struct SessionTotals {
  double Matchpoints = 0;
  int Boards = 0;
};

// The score list of the player whose file was opened last, and that file. Every operation that
// touches the disk returns "" on success, else a message naming the file and the reason; nothing
// here throws for a file problem.
class ScoreFile {
 public:
  // sink: where damaged lines found on opening are reported (once per opening).
  ScoreFile(std::filesystem::path dataFolder, ProblemSink sink);

  // Replaces the list with the player's file, or empties it when the file does not exist or the
  // name is empty. After a failed read the file is never written, so a history that could not be
  // read is not replaced by a shorter one.
  Problem OpenScoreFile(const std::string& playerName);
  // Writes the list to the player's file; with an empty name nothing is written.
  Problem CloseScoreFile() const;
  // Enters the finished board's result, replacing an earlier result of the same board, sets
  // lastSavedBoard, and writes the file at once so that a crash loses no scored board.
  Problem SaveScr(int event, int session, int board, const BoardResult& result,
                  double matchpoints, std::string_view matchpointsText, int& lastSavedBoard);

  SessionTotals SessionTotal(int event, int session) const;
  bool IsBoardPlayed(int event, int session, int board) const;
  // The first readable entry of the board.
  std::optional<ScoreEntry> FindEntry(std::string_view key) const;

  const ScoreList& List() const { return list_; }
  const std::string& PlayerName() const { return playerName_; }
  std::filesystem::path FilePath() const;

 private:
  Problem Write() const;

  std::filesystem::path dataFolder_;
  ProblemSink sink_;
  ScoreList list_;
  std::string playerName_;
  // Why the file must not be written (bad name, unreadable file); "" when it may be.
  Problem writeBlocked_;
};

}  // namespace karvane
