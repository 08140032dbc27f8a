// Comma text, as the field results and the score file hold it: the fields of a line join into a
// line that splits into the same fields, and a number read from a field writes back as itself.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "scoring/comma_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace karvane;
  for (const std::string& line : fuzz::Lines(fuzz::Text(data, size))) {
    const std::vector<std::string> fields = SplitCommaText(line);
    FUZZ_CHECK(fields.empty() == line.empty());
    FUZZ_CHECK(SplitCommaText(JoinCommaText(fields)) == fields);
    for (const std::string& field : fields) {
      int value = 0;
      if (!ReadInteger(field, value)) continue;
      int again = 0;
      FUZZ_CHECK(ReadInteger(std::to_string(value), again) && again == value);
      // Only digits with at most a sign: no blanks, no other characters around the number.
      FUZZ_CHECK(field.find_first_not_of("+-0123456789") == std::string::npos);
    }
  }
  return 0;
}
