// What every field-result table must be, whatever lines it was built from.
#pragma once

#include <cmath>

#include "fuzz_support.h"
#include "scoring/field_results.h"
#include "scoring/matchpoints.h"

namespace karvane::fuzz {

inline void CheckFieldTable(const FieldResultTable& table, const BoardResult& user) {
  FUZZ_CHECK(table.UserRow >= 0 && table.UserRow < static_cast<int>(table.Rows.size()));
  const FieldResultRow& own = table.Rows[table.UserRow];
  FUZZ_CHECK(own.Score == user.Score);
  FUZZ_CHECK(own.Count >= 1);
  long long tables = 0;
  for (std::size_t i = 0; i < table.Rows.size(); ++i) {
    const FieldResultRow& row = table.Rows[i];
    // A field of 20 tables, plus the user on their own row.
    FUZZ_CHECK(row.Count >= 1 && row.Count <= FieldTables + 1);
    FUZZ_CHECK(row.Score >= -7600 && row.Score <= 7600);
    FUZZ_CHECK(row.Key == std::to_string(20000 - row.Score));
    if (i > 0) FUZZ_CHECK(table.Rows[i - 1].Score >= row.Score);  // highest first
    tables += row.Count;
    for (int column = 0; column < FieldResultColumns; ++column)
      FieldResultCell(row, column, {"North", "East", "South", "West"});
  }
  for (int scale = 0; scale < 4; ++scale) {
    const double mp = GetMPScore(table, user.Score, scale);
    FUZZ_CHECK(std::isfinite(mp));
    FUZZ_CHECK(std::fabs(mp) <= 2.0 * static_cast<double>(tables));
  }
}

}  // namespace karvane::fuzz
