// The board database text: one section per board, result lines then Deal, Dealer and Vulnerable,
// CR LF line ends, an empty line between sections and two at the end.
#pragma once

#include <string>
#include <vector>

#include "core/types.h"

namespace karvane::tournament {

struct BoardText {
  std::string Key;  // "1.1"
  std::vector<std::string> ResultLines;
  std::string DealText;
  TSeat Dealer = North;
  TVulnerability Vulnerability = 0;
};

std::string VulnerabilityText(TVulnerability vulnerability);  // "NONE", "NS", "EW", "BOTH"
std::string BoardDatabaseText(const std::vector<BoardText>& boards);

}  // namespace karvane::tournament
