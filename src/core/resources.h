// Resources compiled into the program (and, for tests, files of a folder), looked up by name
// without regard to case, and the loader that turns a text resource into lines.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace karvane {

// Where a data problem is reported; the window shows it in a message box, tests record it.
using MessageSink = std::function<void(const std::string& message)>;

using ResourceBytes = std::span<const unsigned char>;

class ResourceSource {
 public:
  virtual ~ResourceSource() = default;
  virtual std::optional<ResourceBytes> Find(std::string_view name) const = 0;
};

struct EmbeddedResource {
  const char* Name;
  const unsigned char* Begin;
  const unsigned char* End;
};

// Defined by the generated table of the karvane_resources library.
std::span<const EmbeddedResource> EmbeddedResourceTable();

// The resources compiled into the program; defined with the generated table, so only programs
// that link karvane_resources may use it.
class EmbeddedResources : public ResourceSource {
 public:
  std::optional<ResourceBytes> Find(std::string_view name) const override;
};

// Files of a folder, named by their base name without extension (fixtures for tests, or a
// tournament written by the generator).
class FolderResources : public ResourceSource {
 public:
  explicit FolderResources(std::filesystem::path folder) : folder_(std::move(folder)) {}
  std::optional<ResourceBytes> Find(std::string_view name) const override;

 private:
  std::filesystem::path folder_;
  mutable std::map<std::string, std::vector<unsigned char>> cache_;
};

inline constexpr std::string_view ResourceNotFoundMessage = "Could not find the resource";
inline constexpr std::string_view ResourceEmptyMessage = "Nothing to load - size = 0";

// Appends the resource's lines to list: each CR ends a line (and appends it), each LF empties the
// line being built. A last line without CR is not appended. Reports a missing or empty resource
// through sink and leaves list unchanged; returns whether anything was read.
bool LoadTextResource(const ResourceSource& source, std::string_view name,
                      std::vector<std::string>& list, const MessageSink& sink);

// The same line rule on bytes already in hand.
void SplitResourceLines(ResourceBytes bytes, std::vector<std::string>& list);

}  // namespace karvane
