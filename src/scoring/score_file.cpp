/*
 * Keeps the player's per-board results as a ScoreList mirrored in the player's score file.
 * OpenScoreFile resets the list, the name and the write block, then loads the file; it reports
 * damaged lines once but keeps them. SaveScr sorts the list and replaces the board's line under
 * its BoardKey. It then rewrites the whole file through Write, which refuses while writeBlocked_
 * holds a bad name or a failed read. FindEntry, SessionTotal and IsBoardPlayed see only lines that
 * ParseScoreLine accepts, so a damaged line counts as no result.
 */
#include "scoring/score_file.h"

#include "boards/board_database.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/environment.h"
#include "core/text_forms.h"
#include "scoring/comma_text.h"

namespace karvane {

namespace fs = std::filesystem;

namespace {

std::string NameOf(std::string_view line) {
  const auto eq = line.find('=');
  return eq == std::string_view::npos ? std::string() : std::string(line.substr(0, eq));
}

bool TextBefore(const std::string& a, const std::string& b) { return UpperCase(a) < UpperCase(b); }

bool IsDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A decimal comma becomes a point, so "-2,5" reads as -2.5. The fixed form takes no exponent, the
// whole text must be read, and a leading plus or a value that is not finite is refused.
bool ReadNumber(std::string text, double& value) {
  std::replace(text.begin(), text.end(), ',', '.');
  if (text.empty() || text[0] == '+') return false;
  const char* last = text.data() + text.size();
  const auto [end, ec] = std::from_chars(text.data(), last, value, std::chars_format::fixed);
  return ec == std::errc() && end == last && std::isfinite(value);
}

// Splits at CR, LF or CR LF; blank lines carry nothing and are dropped.
std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (const char c : text) {
    if (c == '\r' || c == '\n') {
      if (!line.empty()) lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// "" when the file was read (or does not exist: text stays empty), else the reason.
Problem ReadWholeFile(const fs::path& file, std::string& text, bool& exists) {
  text.clear();
  std::error_code ec;
  exists = fs::exists(file, ec);
  if (ec) return FileNotRead(file.string(), ec.value());
  if (!exists) return {};
  // errno is cleared so that the reason after fopen is fopen's own, and it is saved before fclose
  // so that closing cannot change it.
  errno = 0;
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (f == nullptr) return FileNotRead(file.string(), errno);
  char buffer[8192];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
  const bool failed = std::ferror(f) != 0;
  const int error = errno;
  std::fclose(f);
  if (failed) return FileNotRead(file.string(), error);
  return {};
}

}  // namespace

void ScoreList::MarkSorted() {
  // The sort happens once; lines already held are ordered but not deduplicated, only later adds
  // are.
  if (sorted_) return;
  sorted_ = true;
  std::stable_sort(lines_.begin(), lines_.end(), TextBefore);
}

void ScoreList::Add(std::string line) {
  if (!sorted_) {
    lines_.push_back(std::move(line));
    return;
  }
  // The binary search relies on the case-blind order kept since MarkSorted; an unsorted list takes
  // every line, duplicates included.
  const auto at = std::lower_bound(lines_.begin(), lines_.end(), line, TextBefore);
  if (at != lines_.end() && SameText(*at, line)) return;
  lines_.insert(at, std::move(line));
}

void ScoreList::Assign(const std::vector<std::string>& lines) {
  lines_.clear();
  // Adding one line at a time keeps the order and drops duplicates when the list is sorted; the
  // sorted flag survives Clear and Assign.
  for (const std::string& line : lines) Add(line);
}

int ScoreList::IndexOfName(std::string_view name) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const auto eq = lines_[i].find('=');
    if (eq != std::string::npos && SameText(std::string_view(lines_[i]).substr(0, eq), name))
      return static_cast<int>(i);
  }
  return -1;
}

void ScoreList::DeleteName(std::string_view name) {
  std::erase_if(lines_, [&](const std::string& line) {
    const auto eq = line.find('=');
    return eq != std::string::npos && SameText(std::string_view(line).substr(0, eq), name);
  });
}

std::optional<ScoreEntry> ParseScoreLine(std::string_view line) {
  const std::vector<std::string> fields = SplitCommaText(line);
  if (fields.size() != 5) return std::nullopt;
  const auto eq = fields[0].find('=');
  if (eq == std::string::npos) return std::nullopt;
  ScoreEntry entry;
  entry.Key = fields[0].substr(0, eq);
  const auto dot = entry.Key.find('.');
  // The key must be digits, a point, then digits, with both parts non-empty: "1.1" passes, but
  // "1." and "1.1.1" do not.
  if (dot == std::string::npos || !IsDigits(std::string_view(entry.Key).substr(0, dot)) ||
      !IsDigits(std::string_view(entry.Key).substr(dot + 1)))
    return std::nullopt;
  entry.Declarer = fields[0].substr(eq + 1);
  entry.Contract = fields[1];
  entry.Tricks = fields[2];
  if (!ReadInteger(fields[3], entry.Score)) return std::nullopt;
  if (!ReadNumber(fields[4], entry.Matchpoints)) return std::nullopt;
  entry.MatchpointsText = fields[4];
  return entry;
}

std::string ScoreLine(std::string_view key, const BoardResult& result, double matchpoints,
                      std::string_view matchpointsText) {
  std::string line(key);
  line += '=';
  if (result.PassedOut()) {
    // As the field results write a passed-out board: no declarer, no tricks.
    line += "-," + ContractToText(CallPass, 0) + ",-,";
  } else {
    line += std::string(SeatLetters[result.Declarer & 3]) + "," +
            ContractToText(result.ContractCall, result.Doubled).substr(0, 5) + "," +
            std::to_string(result.DeclarerTricks) + ",";
  }
  line += std::to_string(result.Score) + ",";
  // Whether to quote depends on the value, not the text: 5.5 written with a comma is quoted as
  // "5,5", while 12 is written bare.
  if (matchpoints != std::trunc(matchpoints)) {
    line += '"';
    line += matchpointsText;
    line += '"';
  } else {
    line += matchpointsText;
  }
  return line;
}

Problem PlayerNameProblem(std::string_view name) {
  const auto problem = [](ProblemId id, std::string text = {}) {
    Problem p;
    p.Id = id;
    p.Text = std::move(text);
    return p;
  };
  // The checks run in this order, so a name that is both too long and holds a colon is reported as
  // too long.
  if (name.empty()) return problem(ProblemId::PlayerNameEmpty);
  if (name.size() > MaxPlayerNameLength) {
    Problem p = problem(ProblemId::PlayerNameTooLong);
    p.Number = static_cast<int>(MaxPlayerNameLength);
    return p;
  }
  for (const char c : name) {
    const auto u = static_cast<unsigned char>(c);
    // Bytes below space and DEL are refused; bytes from 128 up pass.
    if (u < 0x20 || u == 0x7f) return problem(ProblemId::PlayerNameControlCharacter);
    if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
      return problem(ProblemId::PlayerNameFileCharacter, std::string(1, c));
  }
  if (name.find("..") != std::string_view::npos) return problem(ProblemId::PlayerNameLeavesFolder);
  if (name.front() == '.') return problem(ProblemId::PlayerNameHidden);
  // Device names that some systems reserve whatever extension follows.
  const std::string upper = UpperCase(name);
  static constexpr std::string_view Reserved[] = {"CON", "PRN", "AUX", "NUL"};
  // The whole upper-cased name is compared, so "nul" and "com3" are reserved; COM and LPT take a
  // single digit from 1 to 9.
  bool reserved = std::find(std::begin(Reserved), std::end(Reserved), upper) != std::end(Reserved);
  if (upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) &&
      upper[3] >= '1' && upper[3] <= '9')
    reserved = true;
  if (reserved) return problem(ProblemId::PlayerNameReserved, std::string(name));
  return {};
}

ScoreFile::ScoreFile(fs::path dataFolder, ProblemSink sink)
    : dataFolder_(std::move(dataFolder)), sink_(std::move(sink)) {}

fs::path ScoreFile::FilePath() const {
  // The player name becomes the file's stem, with ".scr" appended, directly inside the data
  // folder.
  return dataFolder_ / (playerName_ + std::string(ScoreFileExtension));
}

Problem ScoreFile::OpenScoreFile(const std::string& playerName) {
  // Name, list and block are reset before any check, so a failed open leaves no earlier player's
  // lines or block behind.
  playerName_ = playerName;
  list_.Clear();
  writeBlocked_ = {};
  // An empty name leaves an empty list, which Write never saves.
  if (playerName.empty()) return {};
  if (Problem problem = PlayerNameProblem(playerName)) {
    writeBlocked_ = problem;
    return problem;
  }
  std::string text;
  bool exists = false;
  if (Problem error = ReadWholeFile(FilePath(), text, exists)) {
    writeBlocked_ = error;
    return error;
  }
  const std::vector<std::string> lines = TextLines(text);
  // Damaged lines stay in the list and are written back by the next Write; they are only reported.
  list_.Assign(lines);

  std::vector<std::string> damaged;
  for (const std::string& line : lines) {
    if (!ParseScoreLine(line)) damaged.push_back(line);
  }
  if (!damaged.empty() && sink_) {
    Problem message;
    message.Id = ProblemId::ScoreLinesDamaged;
    message.File = FilePath().string();
    message.Number = static_cast<int>(damaged.size());
    for (const std::string& line : damaged) message.Text += "\n" + line;
    sink_(message);
  }
  return {};
}

Problem ScoreFile::Write() const {
  if (playerName_.empty()) return {};
  if (writeBlocked_) {
    Problem problem;
    problem.Id = ProblemId::ScoreFileNotWritten;
    problem.File = FilePath().string();
    problem.Cause = std::make_shared<const Problem>(writeBlocked_);
    return problem;
  }
  std::string text;
  // Every line ends in CR LF, the last included, and the file is replaced as a whole through
  // WriteFileAtomically.
  for (const std::string& line : list_.Lines()) text += line + "\r\n";
  return WriteFileAtomically(FilePath(), text);
}

Problem ScoreFile::CloseScoreFile() const { return Write(); }

Problem ScoreFile::SaveScr(int event, int session, int board, const BoardResult& result,
                           double matchpoints, std::string_view matchpointsText,
                           int& lastSavedBoard) {
  // Sorting first lets Add put the line in its place and drop an identical one; the list stays
  // sorted from here on.
  list_.MarkSorted();
  const std::string key = BoardKey(event, session, board);
  const std::string line = ScoreLine(key, result, matchpoints, matchpointsText);
  // A replayed board replaces its earlier result.
  list_.DeleteName(key);
  // lastSavedBoard is set before the write, so it names the board even when writing fails.
  lastSavedBoard = board;
  list_.Add(line);
  return Write();
}

std::optional<ScoreEntry> FindEntry(const ScoreList& list, std::string_view key) {
  for (const std::string& line : list.Lines()) {
    // A damaged line with this name is skipped, and the search goes on to a later line with the
    // same name.
    if (!SameText(NameOf(line), key)) continue;
    if (auto entry = ParseScoreLine(line)) return entry;
  }
  return std::nullopt;
}

std::optional<ScoreEntry> ScoreFile::FindEntry(std::string_view key) const {
  return karvane::FindEntry(list_, key);
}

SessionTotals ScoreFile::SessionTotal(int event, int session) const {
  SessionTotals totals;
  // For each board up to MaxBoardsPerSession, the whole list is scanned; only readable entries add
  // to the matchpoints and the board count.
  for (int board = 1; board <= MaxBoardsPerSession; ++board) {
    if (const auto entry = FindEntry(BoardKey(event, session, board))) {
      totals.Matchpoints += entry->Matchpoints;
      ++totals.Boards;
    }
  }
  return totals;
}

bool ScoreFile::IsBoardPlayed(int event, int session, int board) const {
  // A board whose only line is damaged counts as not played.
  return FindEntry(BoardKey(event, session, board)).has_value();
}

}  // namespace karvane
