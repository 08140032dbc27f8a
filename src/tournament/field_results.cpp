/*
 * Models how far field declarers stray from double dummy and writes the board database's result
 * lines. FieldTricks supplies TableResult.Tricks. ResultLine gives each table's text, and
 * FieldResultLines merges identical texts into counted lines ordered by score.
 */
#include "tournament/field_results.h"

#include <algorithm>
#include <map>

namespace karvane::tournament {

double MeanTrickGain(int level) {
  switch (level) {
    case 1:
      return 0.37;
    case 2:
      return 0.15;
    case 3:
      return 0.14;
    case 4:
    case 5:
      return 0.0;
    default:
      return -0.09;
  }
}

int FieldTricks(int level, int ddTricks, PortableRandom& random) {
  // One trick either way is common, two is rare; the two one-trick chances differ by the mean.
  const double mean = MeanTrickGain(level);
  constexpr double twoEitherWay = 0.02;
  // Level 1 example: mean 0.37 gives spread max(0.30, 0.43) = 0.43, upOne 0.40 and downOne 0.03.
  // So u below 0.02 gives -2, below 0.04 gives +2, below 0.44 gives +1, below 0.47 gives -1, and
  // anything else 0. The expected delta is 0.40 - 0.03 = 0.37, because the two-trick cases cancel.
  const double spread = std::max(0.30, std::abs(mean) + 0.06);
  const double upOne = (spread + mean) / 2;
  const double downOne = (spread - mean) / 2;
  const double u = random.Unit();
  int delta = 0;
  if (u < twoEitherWay) {
    delta = -2;
  } else if (u < 2 * twoEitherWay) {
    delta = 2;
  } else if (u < 2 * twoEitherWay + upOne) {
    delta = 1;
  } else if (u < 2 * twoEitherWay + upOne + downOne) {
    delta = -1;
  }
  // The clamp keeps the result within 0..13 when a delta would push it past either end.
  return std::clamp(ddTricks + delta, 0, 13);
}

std::string ContractField(const TableResult& result) {
  if (result.PassedOut) return result.WrittenAsEastPass ? "Pass" : "PASS";
  std::string text(1, static_cast<char>('0' + CallLevel(result.Contract)));
  text += StrainLetters[CallStrain(result.Contract)];
  if (result.Doubled == 1) text += "X";
  if (result.Doubled == 2) text += "XX";
  return text;
}

std::string ResultLine(int count, const TableResult& result) {
  std::string line = std::to_string(count) + ",";
  // A passed-out board not recorded as East's pass has "-" as declarer and as tricks, and a score
  // of 0.
  if (result.PassedOut && !result.WrittenAsEastPass) {
    line += "-,PASS,-,0";
    return line;
  }
  line += result.PassedOut ? "E" : std::string(SeatLetters[result.Declarer]);
  line += "," + ContractField(result) + ",";
  line += std::to_string(result.PassedOut ? 0 : result.Tricks);
  line += "," + std::to_string(result.PassedOut ? 0 : result.Score);
  return line;
}

std::vector<std::string> FieldResultLines(const std::vector<TableResult>& tables) {
  // Key: the line without its count, with the score kept for ordering.
  struct ScoreFirst {
    bool operator()(const std::pair<int, std::string>& a,
                    const std::pair<int, std::string>& b) const {
      return a.first != b.first ? a.first > b.first : a.second < b.second;
    }
  };
  std::map<std::pair<int, std::string>, int, ScoreFirst> counts;
  for (const auto& table : tables) {
    // substr(2) removes the "1," prefix, which is always two characters because the count is 1.
    const std::string line = ResultLine(1, table).substr(2);
    ++counts[{table.PassedOut ? 0 : table.Score, line}];
  }
  std::vector<std::string> lines;
  for (const auto& [key, count] : counts) lines.push_back(std::to_string(count) + "," + key.second);
  return lines;
}

}  // namespace karvane::tournament
