/*
 * Groups lines under upper-cased section names while building, then answers each lookup by
 * upper-casing the asked name the same way, so section names match in any case.
 */
#include "boards/ini_file.h"

#include "core/text_forms.h"

namespace karvane {

namespace {

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

template <typename Lines>
void TIniFile::Build(const Lines& lines) {
  std::vector<std::string>* current = nullptr;
  for (const auto& raw : lines) {
    std::string_view line(raw);
    if (line.size() > MaxLineLength) line = line.substr(0, MaxLineLength);
    if (IsBlank(line)) continue;
    const auto start = line.find_first_not_of(" \t");
    // A line that starts with "[" but has no "]" is not a header and is kept as an ordinary line
    // of the current section.
    if (line[start] == '[') {
      const auto close = line.find(']', start);
      if (close != std::string_view::npos) {
        // operator[] reopens a section already seen, so a repeated header (in any case) appends to
        // the same list rather than replacing it.
        current = &sections_[UpperCase(line.substr(start + 1, close - start - 1))];
        continue;
      }
    }
    // Lines before the first section header belong to no section.
    if (current != nullptr) current->emplace_back(line);
  }
}

TIniFile::TIniFile(const std::vector<std::string>& lines) { Build(lines); }

TIniFile::TIniFile(const ResourceLines& lines) { Build(lines); }

const std::vector<std::string>* TIniFile::Find(std::string_view section) const {
  const auto it = sections_.find(UpperCase(section));
  return it == sections_.end() ? nullptr : &it->second;
}

void TIniFile::ReadSectionValues(std::string_view section, std::vector<std::string>& list) const {
  if (const auto* lines = Find(section)) list.insert(list.end(), lines->begin(), lines->end());
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue) const {
  if (const auto* lines = Find(section)) {
    for (const auto& line : *lines) {
      const auto eq = line.find('=');
      if (eq == std::string::npos) continue;
      // Only the first "=" splits the line, so a value may itself contain "=" signs.
      if (SameText(std::string_view(line).substr(0, eq), key)) return line.substr(eq + 1);
    }
  }
  return std::string(defaultValue);
}

bool TIniFile::SectionExists(std::string_view section) const { return Find(section) != nullptr; }

}  // namespace karvane
