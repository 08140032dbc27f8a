// Field-result lines: the input's lines are a board's result lines (the three key lines follow),
// and the user's result is the first line's when it reads as one, so that it joins an equal line.
// Whatever the lines, the table is sound: every row a count of 1..21 and a real score, the user
// on one row, matchpoints finite and within the field.
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/text_forms.h"
#include "field_table_checks.h"
#include "fuzz_support.h"
#include "scoring/comma_text.h"

namespace karvane {
namespace {

BoardResult UserFrom(const std::vector<std::string>& lines) {
  BoardResult user{CallPass, 0, North, 0, 0};
  if (lines.empty()) return user;
  const std::vector<std::string> fields = SplitCommaText(lines[0]);
  int tricks = 0, score = 0;
  if (fields.size() < 5 || fields[2].empty() || !ReadInteger(fields[3], tricks) ||
      !ReadInteger(fields[4], score))
    return user;
  std::string contract = fields[2];
  TDoubled doubled = 0;
  while (doubled < 2 && contract.size() > 2 && contract.back() == 'X') {
    contract.pop_back();
    ++doubled;
  }
  user.ContractCall = TextToCall(contract);
  if (!IsBid(user.ContractCall)) user.ContractCall = CallPass;
  user.Doubled = user.ContractCall == CallPass ? 0 : doubled;
  user.Declarer = SeatFromLetter(fields[1]);
  user.DeclarerTricks = std::clamp(tricks, 0, 13);
  // The user's score is always one a contract can give.
  user.Score = user.ContractCall == CallPass ? 0 : std::clamp(score, -7600, 7600);
  return user;
}

}  // namespace
}  // namespace karvane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace karvane;
  std::vector<std::string> lines = fuzz::Lines(fuzz::Text(data, size));
  const BoardResult user = UserFrom(lines);
  for (const char* key : {"Deal=", "Dealer=N", "Vulnerable=NONE"}) lines.push_back(key);
  int reported = 0;
  const FieldResultTable table = BuildFieldResultTable(lines, user, [&](const std::string& m) {
    FUZZ_CHECK(m.starts_with(FieldLineErrorMessage));
    ++reported;
  });
  FUZZ_CHECK(reported <= static_cast<int>(lines.size()) - 3);
  fuzz::CheckFieldTable(table, user);
  return 0;
}
