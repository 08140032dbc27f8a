// The built-in tournament: 351 boards in 12 sessions, each with its deal, dealer, vulnerability
// and the results of a field of 20 tables. Read once from the "KarvaneINI" text resource and kept
// in memory, read-only.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "boards/ini_file.h"
#include "core/resources.h"
#include "core/types.h"

namespace karvane {

inline constexpr int EventCount = 3;
inline constexpr int SessionsPerEvent = 4;
// The session total scans board numbers up to this; no session holds more.
inline constexpr int MaxBoardsPerSession = 37;
inline constexpr std::array<std::string_view, EventCount> EventNames = {"Qualification",
                                                                        "Semifinals", "Finals"};
inline constexpr std::array<std::string_view, SessionsPerEvent> SessionNames = {"A", "B", "C", "D"};
inline constexpr std::string_view BoardDatabaseResource = "KarvaneINI";
// A board whose data cannot be used; followed by the board's key, a line end and the bad line.
inline constexpr std::string_view BoardErrorMessage = "Error on hand ";

// "S.B" with S = event * 4 + session + 1: "1.1", "5.36", "12.24".
std::string BoardKey(int event, int session, int board);

struct BoardRecord {
  // The section's lines in file order: the field results, then Deal=, Dealer=, Vulnerable=.
  std::vector<std::string> Lines;
  std::string DealText;
  TSeat Dealer = North;
  TVulnerability Vulnerability = 0;
};

class BoardDatabase {
 public:
  // Reads the board database resource; a missing or empty one is reported through sink and
  // leaves the database empty (every board missing, every session of 0 boards). Boards read later
  // report their data problems through the same sink.
  void LoadBoardDatabase(const ResourceSource& source, const MessageSink& sink);

  int CountBoards(int event, int session) const;
  // Nothing when the board's section is missing or empty. A board whose deal is not a whole deal
  // (52 distinct cards, 13 a hand) is reported ("Error on hand " with its key and deal line) and
  // is unavailable too: it is never dealt with missing or invented cards.
  std::optional<BoardRecord> ReadBoard(int event, int session, int board) const;
  std::optional<BoardRecord> ReadBoard(std::string_view key) const;

 private:
  TIniFile ini_;
  MessageSink sink_;
};

}  // namespace karvane
