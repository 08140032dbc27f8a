// The score file and its lines: a file of any bytes opens, writes back and opens again to the
// same list; the lines that read as entries hold a key, a score and finite matchpoints; the
// session totals count only boards 1..37 of their session.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

#include "fuzz_support.h"
#include "scoring/score_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace karvane;
  const std::string_view text = fuzz::Text(data, size);
  const std::string player = "Fuzz";
  {
    std::ofstream out(fuzz::ScratchFolder() / (player + std::string(ScoreFileExtension)),
                      std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  ScoreFile scores(fuzz::ScratchFolder(), {});
  FUZZ_CHECK(scores.OpenScoreFile(player).empty());
  const std::vector<std::string> opened = scores.List().Lines();
  for (const std::string& line : opened) {
    FUZZ_CHECK(!line.empty());
    FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos);
    if (const auto entry = ParseScoreLine(line)) {
      FUZZ_CHECK(std::isfinite(entry->Matchpoints));
      FUZZ_CHECK(!entry->Key.empty() && entry->Key.find('.') != std::string::npos);
    }
  }
  for (int event = 0; event < 3; ++event) {
    for (int session = 0; session < 4; ++session) {
      const SessionTotals totals = scores.SessionTotal(event, session);
      FUZZ_CHECK(totals.Boards >= 0 && totals.Boards <= MaxBoardsPerSession);
      FUZZ_CHECK(std::isfinite(totals.Matchpoints));
    }
  }

  // Open, close, open: the same list, and the file written the second time is the first one's.
  FUZZ_CHECK(scores.CloseScoreFile().empty());
  std::ifstream first(scores.FilePath(), std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(first)),
                            std::istreambuf_iterator<char>());
  ScoreFile again(fuzz::ScratchFolder(), {});
  FUZZ_CHECK(again.OpenScoreFile(player).empty());
  FUZZ_CHECK(again.List().Lines() == opened);
  FUZZ_CHECK(again.CloseScoreFile().empty());
  std::ifstream second(again.FilePath(), std::ios::binary);
  const std::string rewritten((std::istreambuf_iterator<char>(second)),
                              std::istreambuf_iterator<char>());
  FUZZ_CHECK(rewritten == written);

  // A board entered into that list stays readable and replaces the board's earlier entries.
  int lastSaved = 0;
  const BoardResult result{BidCode(4, 3), 1, North, 9, -100};
  FUZZ_CHECK(again.SaveScr(0, 0, 5, result, 12.5, "12.5", lastSaved).empty());
  FUZZ_CHECK(lastSaved == 5);
  const auto entry = again.FindEntry("1.5");
  FUZZ_CHECK(entry && entry->Score == -100 && entry->Matchpoints == 12.5);
  int named = 0;
  for (const std::string& line : again.List().Lines()) named += line.rfind("1.5=", 0) == 0;
  FUZZ_CHECK(named == 1);
  return 0;
}
