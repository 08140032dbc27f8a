/*
 * Reads the board database resource once into an INI reader and turns a board's section into a
 * BoardRecord. LoadBoardDatabase must run first, since it also keeps the sink that later ReadBoard
 * calls use to report bad deals.
 */
#include "boards/board_database.h"

#include "core/hands.h"
#include "core/text_forms.h"

namespace karvane {

std::string BoardKey(int event, int session, int board) {
  // Event 1, session 0, board 36: 1 * 4 + 0 + 1 = 5, giving "5.36".
  return std::to_string(event * SessionsPerEvent + session + 1) + "." + std::to_string(board);
}

void BoardDatabase::LoadBoardDatabase(const ResourceSource& source, const MessageSink& sink) {
  ResourceLines lines;
  sink_ = sink;
  LoadTextResource(source, BoardDatabaseResource, lines, sink);
  ini_ = TIniFile(lines);
}

int BoardDatabase::CountBoards(int event, int session) const {
  int count = 0;
  while (ini_.SectionExists(BoardKey(event, session, count + 1))) ++count;
  return count;
}

std::optional<BoardRecord> BoardDatabase::ReadBoard(int event, int session, int board) const {
  return ReadBoard(BoardKey(event, session, board));
}

std::optional<BoardRecord> BoardDatabase::ReadBoard(std::string_view key) const {
  BoardRecord record;
  ini_.ReadSectionValues(key, record.Lines);
  if (record.Lines.empty()) return std::nullopt;
  record.Dealer = SeatFromLetter(ini_.ReadString(key, "Dealer", ""));
  record.DealText = ini_.ReadString(key, "Deal", "");
  record.Vulnerability = VulnerabilityFromText(ini_.ReadString(key, "Vulnerable", ""));
  DealArray deal;
  if (!ParseDeal(record.DealText, deal)) {
    if (sink_)
      sink_(std::string(BoardErrorMessage) + std::string(key) + "\nDeal=" + record.DealText);
    return std::nullopt;
  }
  return record;
}

}  // namespace karvane
