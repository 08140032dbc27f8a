// What the fuzz targets share: a resource held in memory, a property check that stops the run
// with the failed condition, a scratch folder, and the input split into lines.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/resources.h"

// A property that must hold for every input; a failure aborts, so libFuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                               \
  do {                                                                                      \
    if (!(condition)) {                                                                     \
      std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                         \
    }                                                                                       \
  } while (false)

namespace karvane::fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// One resource of the given name holding the input's bytes.
class MemoryResource : public ResourceSource {
 public:
  MemoryResource(std::string_view name, std::string_view bytes) : name_(name), bytes_(bytes) {}
  std::optional<ResourceBytes> Find(std::string_view name) const override {
    if (!SameText(name, name_)) return std::nullopt;
    return ResourceBytes(reinterpret_cast<const unsigned char*>(bytes_.data()), bytes_.size());
  }

 private:
  static bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
      if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
  }
  std::string_view name_;
  std::string_view bytes_;
};

// A folder of its own for this process, made once, on a memory file system when there is one
// (the targets write files on every run and flush them).
inline const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path folder = [] {
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : "/tmp";
    std::filesystem::path made =
        base / ("karvane-fuzz-" + std::to_string(static_cast<long>(::getpid())));
    std::filesystem::create_directories(made);
    return made;
  }();
  static const bool removedAtExit = [] {
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(ScratchFolder(), ec);
    });
    return true;
  }();
  (void)removedAtExit;
  return folder;
}

// The input's lines, split at CR, LF or CR LF.
inline std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace karvane::fuzz
