#include "scoring/field_results.h"

#include <algorithm>

#include "core/text_forms.h"
#include "scoring/comma_text.h"
#include "scoring/matchpoints.h"

namespace karvane {

namespace {

// No contract scores beyond this either way (seven no trump redoubled, vulnerable, all down).
constexpr int LargestScore = 7600;
constexpr int KeyBase = 20000;
// Deal=, Dealer=, Vulnerable= close every section.
constexpr std::size_t KeyLinesPerSection = 3;

std::string KeyOf(std::int32_t score) { return std::to_string(KeyBase - score); }

bool SameResult(const FieldResultRow& a, const FieldResultRow& b) {
  return a.Key == b.Key && a.Declarer == b.Declarer && a.Contract == b.Contract &&
         a.Tricks == b.Tricks;
}

// Text comparison without regard to case, as the rows are ordered.
bool TextBefore(const std::string& a, const std::string& b) { return UpperCase(a) < UpperCase(b); }

}  // namespace

FieldResultRow UserEntry(const BoardResult& user) {
  FieldResultRow row;
  row.Count = 1;
  row.Score = user.Score;
  row.Key = KeyOf(user.Score);
  if (user.PassedOut()) {
    row.Declarer = "-";
    row.Contract = "PASS";
    row.Tricks = "-";
    return row;
  }
  row.Declarer = SeatLetters[user.Declarer & 3];
  std::string contract = ContractToText(user.ContractCall, user.Doubled).substr(0, 5);
  if (const auto tilde = contract.find('~'); tilde != std::string::npos) contract.erase(tilde, 1);
  row.Contract = contract;
  row.Tricks = std::to_string(user.DeclarerTricks);
  return row;
}

FieldResultTable BuildFieldResultTable(const std::vector<std::string>& sectionLines,
                                       const BoardResult& user, const MessageSink& sink) {
  const FieldResultRow userEntry = UserEntry(user);
  const std::size_t fieldLines =
      sectionLines.size() > KeyLinesPerSection ? sectionLines.size() - KeyLinesPerSection : 0;

  struct WorkRow {
    std::string SortText;
    FieldResultRow Row;
    bool IsUser = false;
  };
  std::vector<WorkRow> work;
  bool merged = false;

  for (std::size_t n = 0; n < fieldLines; ++n) {
    std::vector<std::string> fields = SplitCommaText(sectionLines[n]);
    FieldResultRow row;
    bool usable = fields.size() >= 5;
    if (usable) {
      row.Declarer = fields[1];
      row.Contract = fields[2];
      row.Tricks = fields[3];
      // A count or score that is not a number cannot be compared; neither can a score that no
      // contract gives, whose key would not sort as a score, nor a count larger than the field,
      // which would also overflow when the user's result joins it.
      usable = ReadInteger(fields[0], row.Count) && row.Count > 0 && row.Count <= FieldTables &&
               ReadInteger(fields[4], row.Score) && row.Score >= -LargestScore &&
               row.Score <= LargestScore;
    }
    if (fields.size() != 5 || !usable) {
      if (sink)
        sink(std::string(FieldLineErrorMessage) + std::to_string(n + 1) + "\n" +
             JoinCommaText(fields));
    }
    if (!usable) continue;
    row.Key = KeyOf(row.Score);
    WorkRow entry;
    // The user's result joins the first equal field result only, so the counts always add up to
    // one more than the field.
    if (!merged && SameResult(row, userEntry)) {
      ++row.Count;
      merged = true;
      entry.IsUser = true;
    }
    entry.Row = std::move(row);
    work.push_back(std::move(entry));
  }
  if (!merged) work.push_back({{}, userEntry, true});

  for (WorkRow& w : work) {
    w.SortText = w.Row.Key + "," + std::to_string(w.Row.Count) + "," + w.Row.Declarer + "," +
                 w.Row.Contract + "," + w.Row.Tricks;
  }
  std::stable_sort(work.begin(), work.end(), [](const WorkRow& a, const WorkRow& b) {
    return TextBefore(a.SortText, b.SortText);
  });

  FieldResultTable table;
  table.Merged = merged;
  for (WorkRow& w : work) {
    if (w.IsUser) table.UserRow = static_cast<int>(table.Rows.size());
    table.Rows.push_back(std::move(w.Row));
  }
  return table;
}

std::array<std::string, FieldResultColumns> FieldResultHeadings(
    const std::array<std::string, 4>& captions) {
  return {"No ", captions[0] + " ", captions[1] + " ", captions[2] + " ", captions[3] + " "};
}

std::string FieldResultCell(const FieldResultRow& row, int column,
                            const std::array<std::string, 4>& seatNames) {
  switch (column) {
    case 0:
      return std::to_string(row.Count);
    case 1: {
      for (std::size_t s = 0; s < 4; ++s) {
        if (row.Declarer == SeatLetters[s]) return FirstLetter(seatNames[s]);
      }
      return "-";
    }
    case 2: {
      std::string contract = row.Contract;
      if (contract.size() >= 2 && std::string_view("CDHNS").find(contract[1]) != std::string::npos)
        contract.insert(1, "~");
      return contract;
    }
    case 3:
      return row.Tricks;
    case 4:
      return std::to_string(row.Score) + "  ";
    default:
      return {};
  }
}

TColor FieldResultRowColour(const FieldResultTable& table, int row) {
  return row == table.UserRow ? UserRowColour : FieldRowColour;
}

double GetMPScore(const FieldResultTable& table, std::int32_t boardScore, int scale) {
  const MatchpointScale& weights = ScaleOf(scale);
  double sum = 0;
  for (const FieldResultRow& row : table.Rows) {
    const double weight = boardScore > row.Score    ? weights.Win
                          : boardScore == row.Score ? weights.Tie
                                                    : weights.Loss;
    sum += row.Count * weight;
  }
  // The user's own row ties with itself once; that comparison is not against the field.
  if (table.UserRow >= 0) sum -= weights.Tie;
  return sum;
}

}  // namespace karvane
