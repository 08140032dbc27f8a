#include "core/resources.h"

#include <fstream>
#include <iterator>

#include "core/text_forms.h"

namespace karvane {

std::optional<ResourceBytes> FolderResources::Find(std::string_view name) const {
  const std::string key = UpperCase(name);
  if (auto it = cache_.find(key); it != cache_.end()) return ResourceBytes(it->second);
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    if (!SameText(entry.path().stem().string(), name)) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    if (!in) continue;
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    auto& stored = cache_[key] = std::move(bytes);
    return ResourceBytes(stored);
  }
  return std::nullopt;
}

void SplitResourceLines(ResourceBytes bytes, std::vector<std::string>& list) {
  std::string line;
  for (const unsigned char b : bytes) {
    if (b == 13) {
      list.push_back(line);
    } else if (b == 10) {
      line.clear();
    } else {
      line += static_cast<char>(b);
    }
  }
}

bool LoadTextResource(const ResourceSource& source, std::string_view name,
                      std::vector<std::string>& list, const MessageSink& sink) {
  const auto bytes = source.Find(name);
  if (!bytes) {
    if (sink) sink(std::string(ResourceNotFoundMessage));
    return false;
  }
  if (bytes->empty()) {
    if (sink) sink(std::string(ResourceEmptyMessage));
    return false;
  }
  SplitResourceLines(*bytes, list);
  return true;
}

}  // namespace karvane
