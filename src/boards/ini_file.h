// A read-only INI reader over lines held in memory: the board database and the auction databases
// are read through it. Blank lines are dropped and lines are cut at 255 characters, as the stored
// files expect; section and key names compare without regard to case.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/resources.h"

namespace karvane {

class TIniFile {
 public:
  TIniFile() = default;
  explicit TIniFile(const std::vector<std::string>& lines);
  explicit TIniFile(const ResourceLines& lines);

  // Appends every stored line of the section (lines without "=" included) in file order;
  // does nothing when the section is missing.
  void ReadSectionValues(std::string_view section, std::vector<std::string>& list) const;
  // The text after "key=" on the section's first line with that key, else the default.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue) const;
  bool SectionExists(std::string_view section) const;
  std::size_t SectionCount() const { return sections_.size(); }

  static constexpr std::size_t MaxLineLength = 255;

 private:
  const std::vector<std::string>* Find(std::string_view section) const;
  template <typename Lines>
  void Build(const Lines& lines);

  std::unordered_map<std::string, std::vector<std::string>> sections_;
};

}  // namespace karvane
