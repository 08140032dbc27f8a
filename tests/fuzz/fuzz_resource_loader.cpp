// The text loader: the lines it keeps are the lines of its rule (each CR appends the line being
// built, each LF empties it), held in no more bytes than the resource; the INI reader built on
// them keeps lines of at most 255 characters in their sections.
#include <algorithm>
#include <cstdint>
#include <string>

#include "boards/ini_file.h"
#include "fuzz_support.h"

namespace {

// The rule exactly as stated; its lines can hold the square of the input's bytes, so it is only
// asked about short inputs.
std::vector<std::string> ByTheRule(std::string_view bytes) {
  std::vector<std::string> list;
  std::string line;
  for (const char b : bytes) {
    if (b == '\r') {
      list.push_back(line);
    } else if (b == '\n') {
      line.clear();
    } else {
      line += b;
    }
  }
  return list;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace karvane;
  const std::string_view text = fuzz::Text(data, size);
  ResourceLines lines;
  std::vector<std::string> messages;
  const bool read = LoadTextResource(fuzz::MemoryResource("Any", text), "ANY", lines,
                                     [&](const std::string& m) { messages.push_back(m); });
  FUZZ_CHECK(read == (size > 0));
  FUZZ_CHECK(messages.size() == (read ? 0u : 1u));
  FUZZ_CHECK(lines.StoredBytes() <= size);
  FUZZ_CHECK(lines.size() == static_cast<std::size_t>(std::count(text.begin(), text.end(), '\r')));
  if (size <= 4096) FUZZ_CHECK(lines.Strings() == ByTheRule(text));

  const TIniFile ini(lines);
  int headers = 0;
  for (const std::string_view line : lines) {
    if (headers == 64) break;
    const auto open = line.find('[');
    const auto close = line.find(']');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) continue;
    ++headers;
    std::vector<std::string> section;
    ini.ReadSectionValues(line.substr(open + 1, close - open - 1), section);
    for (const std::string& kept : section) {
      FUZZ_CHECK(kept.size() <= TIniFile::MaxLineLength);
      FUZZ_CHECK(kept.find_first_not_of(" \t") != std::string::npos);
    }
  }
  return 0;
}
