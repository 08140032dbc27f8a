// The field's results on a board: how declarers' tricks stray from double dummy, and the result
// lines of the board database ("count,declarer,contract,tricks,score").
#pragma once

#include <string>
#include <vector>

#include "core/types.h"
#include "simulation/portable_random.h"

namespace karvane::tournament {

// Tricks a field declarer takes in a contract of this level whose double-dummy result is
// ddTricks. The mean gain over double dummy follows published field figures: about +0.37 tricks
// at the one level, +0.15 at two, +0.14 at three, none at four and five, -0.09 in slams.
int FieldTricks(int level, int ddTricks, PortableRandom& random);
double MeanTrickGain(int level);

struct TableResult {
  bool PassedOut = false;
  TSeat Declarer = North;
  TCallCode Contract = CallPass;
  TDoubled Doubled = 0;
  int Tricks = 0;
  int Score = 0;  // North-South score
  // Written as "Pass" with declarer East and tricks 0: a result some scorers record for a board
  // passed out after East's pass; it scores 0 like any passed-out board.
  bool WrittenAsEastPass = false;
};

// The contract field: level, strain letter, "X" or "XX"; "PASS" for a passed-out board.
std::string ContractField(const TableResult& result);
std::string ResultLine(int count, const TableResult& result);

// Identical results counted into one line each, in descending order of score (equal scores in
// the order of their text, so the output never depends on the order of the tables).
std::vector<std::string> FieldResultLines(const std::vector<TableResult>& tables);

}  // namespace karvane::tournament
