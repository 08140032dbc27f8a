/*
 * Finds named resources as bytes in a folder and splits text bytes into lines. FolderResources
 * matches a file by its stem and caches the file's bytes under the upper-cased name.
 * LoadTextResource asks a source for a name, reports through the sink when nothing usable comes
 * back, and otherwise appends the bytes to a ResourceLines.
 */
#include "core/resources.h"

#include <fstream>
#include <iterator>

#include "core/text_forms.h"

namespace karvane {

std::optional<ResourceBytes> FolderResources::Find(std::string_view name) const {
  const std::string key = UpperCase(name);
  if (auto it = cache_.find(key); it != cache_.end()) return ResourceBytes(it->second);
  std::error_code ec;
  // The first matching regular file in directory order wins, whatever its extension, and an
  // unreadable one is passed over.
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

void ResourceLines::Append(ResourceBytes bytes) {
  std::string text;    // the bytes since the last LF, CRs left out
  bool ended = false;  // a CR has ended a line that is a prefix of text
  const auto keep = [&] {
    if (ended) {
      // Bytes after the last CR belong to no line.
      text.resize(lines_.back().Length);
      texts_.push_back(std::move(text));
    }
    text.clear();
    ended = false;
  };
  for (const unsigned char b : bytes) {
    // A CR ends a line, which is recorded as the index its text will take in texts_ together with
    // its length. For example, ab CR cd CR LF gives lines (0,2) and (0,4) over one stored text,
    // abcd.
    if (b == 13) {
      lines_.push_back({texts_.size(), text.size()});
      ended = true;
    } else if (b == 10) {
      // Bytes ended by an LF with no CR before it make no line.
      keep();
    } else {
      text += static_cast<char>(b);
    }
  }
  // Handles bytes that do not end with an LF.
  keep();
}

std::size_t ResourceLines::StoredBytes() const {
  std::size_t bytes = 0;
  for (const std::string& text : texts_) bytes += text.size();
  return bytes;
}

std::vector<std::string> ResourceLines::Strings() const {
  return std::vector<std::string>(begin(), end());
}

bool LoadTextResource(const ResourceSource& source, std::string_view name, ResourceLines& list,
                      const MessageSink& sink) {
  const auto bytes = source.Find(name);
  if (!bytes) {
    if (sink) sink(std::string(ResourceNotFoundMessage));
    return false;
  }
  if (bytes->empty()) {
    if (sink) sink(std::string(ResourceEmptyMessage));
    return false;
  }
  list.Append(*bytes);
  return true;
}

}  // namespace karvane
