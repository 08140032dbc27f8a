// The PBN reader on any bytes: it never fails, every board it reads holds values in range, a game
// read without problems writes and reads back to the same board, a file read as a hand history
// keeps a prefix of the games of the same file read whole, and a history cut anywhere keeps its
// complete games.
#include <cstdint>
#include <string>

#include "analysis/pbn.h"
#include "analysis/play_replay.h"
#include "fuzz_support.h"

namespace karvane {
namespace {

// What the writer makes of a tag value: a control character would break the tag's line.
std::string Written(std::string text) {
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  }
  return text;
}

FinishedBoard AsWritten(FinishedBoard board) {
  board.Event = Written(board.Event);
  board.Date = Written(board.Date);
  board.BoardKey = Written(board.BoardKey);
  for (std::string& player : board.Players) player = Written(player);
  board.DealText = Written(board.DealText);
  return board;
}

void CheckRanges(const FinishedBoard& board) {
  FUZZ_CHECK(board.Dealer < 4 && board.Declarer < 4);
  FUZZ_CHECK(board.Vulnerability < 4);
  FUZZ_CHECK(board.Doubled <= 2);
  FUZZ_CHECK(board.ContractCall == CallPass || IsBid(board.ContractCall));
  FUZZ_CHECK(board.DeclarerTricks >= 0 && board.DeclarerTricks <= 13);
  FUZZ_CHECK(board.Play.size() <= 52);
  FUZZ_CHECK(board.Play.empty() || !board.PassedOut());
  for (const PlayedCard& card : board.Play) FUZZ_CHECK(IsCardWord(card.Card) && card.Seat < 4);
  for (const TCallCode call : board.Auction)
    FUZZ_CHECK(call == CallPass || call == CallDouble || call == CallRedouble || IsBid(call));
  if (board.Par) {
    for (const ParContract& contract : board.Par->Contracts) {
      FUZZ_CHECK(IsBid(contract.Call) && contract.Doubled <= 2 && contract.Seats < 16);
      FUZZ_CHECK(contract.Overtricks >= 0 && contract.Overtricks <= 13);
      FUZZ_CHECK(contract.Undertricks >= 0 && contract.Undertricks <= 13);
    }
  }
}

}  // namespace
}  // namespace karvane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace karvane;
  const std::string_view text = fuzz::Text(data, size);
  const PbnContents whole = ReadPbn(text, false);
  const PbnContents history = ReadPbn(text, true);

  // Read as a history, the file keeps the games of the whole reading, the last one left out when
  // it did not end.
  FUZZ_CHECK(history.Games.size() <= whole.Games.size());
  FUZZ_CHECK(whole.Games.size() - history.Games.size() <= 1);
  for (std::size_t i = 0; i < history.Games.size(); ++i) {
    FUZZ_CHECK(history.Games[i].Tags == whole.Games[i].Tags);
    FUZZ_CHECK(history.Games[i].Board == whole.Games[i].Board);
  }
  if (whole.Games.size() > history.Games.size()) FUZZ_CHECK(history.IncompleteTail);

  std::string file(PbnFileHeader);
  std::vector<FinishedBoard> complete;
  for (const PbnGame& game : whole.Games) {
    CheckRanges(game.Board);
    if (!game.Problems.empty()) continue;
    // Written and read back: the same board, and the same text when written again.
    const std::string written = PbnGameText(game.Board);
    const PbnContents again = ReadPbn(written, true);
    FUZZ_CHECK(again.Games.size() == 1 && !again.IncompleteTail);
    FUZZ_CHECK(again.Games[0].Problems.empty());
    FUZZ_CHECK(again.Games[0].Board == AsWritten(game.Board));
    FUZZ_CHECK(PbnGameText(again.Games[0].Board) == written);
    complete.push_back(again.Games[0].Board);
    file += written;
  }

  // The games appended one after another, the file cut at a place the input picks: what reads
  // back are the games before the cut, each whole.
  const std::size_t cut = size == 0 ? file.size() : (data[0] * 257u + size) % (file.size() + 1);
  const PbnContents kept = ReadPbn(std::string_view(file).substr(0, cut), true);
  FUZZ_CHECK(kept.Games.size() <= complete.size());
  for (std::size_t i = 0; i < kept.Games.size(); ++i) {
    FUZZ_CHECK(kept.Games[i].Problems.empty());
    FUZZ_CHECK(kept.Games[i].Board == complete[i]);
  }
  if (cut == file.size()) FUZZ_CHECK(kept.Games.size() == complete.size() && !kept.IncompleteTail);
  return 0;
}
