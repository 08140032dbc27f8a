#include "scoring/comma_text.h"

#include <charconv>

namespace karvane {

std::vector<std::string> SplitCommaText(std::string_view line) {
  std::vector<std::string> fields;
  if (line.empty()) return fields;
  std::string field;
  std::size_t i = 0;
  while (true) {
    field.clear();
    if (i < line.size() && line[i] == '"') {
      ++i;
      while (i < line.size()) {
        if (line[i] == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field += line[i++];
      }
    }
    // Unquoted text, or whatever follows a closing quote, runs to the next comma.
    while (i < line.size() && line[i] != ',') field += line[i++];
    fields.push_back(field);
    if (i >= line.size()) break;
    ++i;  // the comma; a comma at the very end leaves one empty field after it
  }
  return fields;
}

std::string JoinCommaText(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t k = 0; k < fields.size(); ++k) {
    if (k > 0) line += ',';
    const std::string& f = fields[k];
    // A line of one empty field is quoted: an empty line would have no field at all.
    const bool onlyEmpty = fields.size() == 1 && f.empty();
    if (!onlyEmpty && f.find_first_of(",\" ") == std::string::npos) {
      line += f;
      continue;
    }
    line += '"';
    for (const char c : f) {
      if (c == '"') line += '"';
      line += c;
    }
    line += '"';
  }
  return line;
}

bool ReadInteger(std::string_view text, int& value) {
  if (text.empty()) return false;
  std::size_t start = 0;
  // from_chars takes a minus sign but not a plus sign.
  if (text[0] == '+') start = 1;
  if (start < text.size() && text[start] == '-' && start == 1) return false;
  const char* first = text.data() + start;
  const char* last = text.data() + text.size();
  const auto [end, ec] = std::from_chars(first, last, value);
  return ec == std::errc() && end == last && first != last;
}

}  // namespace karvane
