// The board database as a text resource: the loader, the INI reader and every board read from
// it. A board that reads at all holds a whole deal, a seat and a vulnerability, and its field
// results build a sound table.
#include <cstdint>
#include <string>

#include "boards/board_database.h"
#include "core/hands.h"
#include "field_table_checks.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace karvane;
  const fuzz::MemoryResource source(BoardDatabaseResource, fuzz::Text(data, size));
  std::vector<std::string> messages;
  BoardDatabase database;
  database.LoadBoardDatabase(source, [&](const std::string& m) { messages.push_back(m); });

  for (int event = 0; event < EventCount; ++event) {
    for (int session = 0; session < SessionsPerEvent; ++session) {
      const int boards = database.CountBoards(event, session);
      FUZZ_CHECK(boards >= 0);
      // One past the count: a missing board reads as missing.
      for (int board = 1; board <= boards + 1 && board <= MaxBoardsPerSession; ++board) {
        const auto record = database.ReadBoard(event, session, board);
        if (board > boards) FUZZ_CHECK(!record);
        if (!record) continue;
        FUZZ_CHECK(!record->Lines.empty());
        for (const std::string& line : record->Lines) {
          FUZZ_CHECK(line.size() <= TIniFile::MaxLineLength);
          FUZZ_CHECK(line.find_first_not_of(" \t") != std::string::npos);
        }
        DealArray deal;
        FUZZ_CHECK(ParseDeal(record->DealText, deal));
        FUZZ_CHECK(record->Dealer <= West);
        FUZZ_CHECK(record->Vulnerability <= 3);

        const BoardResult passedOut{CallPass, 0, North, 0, 0};
        fuzz::CheckFieldTable(BuildFieldResultTable(record->Lines, passedOut, nullptr), passedOut);
      }
    }
  }
  for (const std::string& m : messages) {
    FUZZ_CHECK(m == ResourceNotFoundMessage || m == ResourceEmptyMessage ||
               m.starts_with(BoardErrorMessage));
  }
  return 0;
}
