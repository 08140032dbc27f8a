#include "tournament/board_writer.h"

namespace karvane::tournament {

std::string VulnerabilityText(TVulnerability vulnerability) {
  switch (vulnerability) {
    case 1:
      return "NS";
    case 2:
      return "EW";
    case 3:
      return "BOTH";
    default:
      return "NONE";
  }
}

std::string BoardDatabaseText(const std::vector<BoardText>& boards) {
  std::string text;
  const auto line = [&text](const std::string& s) {
    text += s;
    text += "\r\n";
  };
  for (std::size_t i = 0; i < boards.size(); ++i) {
    const BoardText& board = boards[i];
    if (i > 0) line("");
    line("[" + board.Key + "]");
    for (const auto& result : board.ResultLines) line(result);
    line("Deal=" + board.DealText);
    line("Dealer=" + std::string(SeatLetters[board.Dealer]));
    line("Vulnerable=" + VulnerabilityText(board.Vulnerability));
  }
  line("");
  line("");
  return text;
}

}  // namespace karvane::tournament
