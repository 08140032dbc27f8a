// Resources compiled into the program (and, for tests, files of a folder), looked up by name
// without regard to case, and the loader that turns a text resource into lines.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <iterator>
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

// The lines of text resources. The loader's rule: each CR appends the line being built without
// emptying it, each LF empties it, every other byte is added to it. So the lines ended between two
// LFs are all prefixes of one text (the bytes between the LFs, CRs left out); they are kept as
// lengths of that one text, which keeps a file of bare CRs linear in memory and time instead of
// holding every longer copy of the same line.
class ResourceLines {
 public:
  // Appends the lines of bytes under the rule; each call starts with an empty line, and a last
  // line without CR is not appended.
  void Append(ResourceBytes bytes);

  std::size_t size() const { return lines_.size(); }
  bool empty() const { return lines_.empty(); }
  std::string_view operator[](std::size_t i) const {
    return std::string_view(texts_[lines_[i].Text]).substr(0, lines_[i].Length);
  }
  // Bytes of line text held, at most the bytes appended.
  std::size_t StoredBytes() const;
  // Copies of the lines, for code that keeps strings of data it trusts.
  std::vector<std::string> Strings() const;

  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string_view;
    Iterator() = default;
    Iterator(const ResourceLines* lines, std::size_t i) : lines_(lines), i_(i) {}
    std::string_view operator*() const { return (*lines_)[i_]; }
    Iterator& operator++() {
      ++i_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++i_;
      return before;
    }
    bool operator==(const Iterator& other) const { return i_ == other.i_; }

   private:
    const ResourceLines* lines_ = nullptr;
    std::size_t i_ = 0;
  };
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, lines_.size()}; }

 private:
  struct Line {
    std::size_t Text;    // index into texts_
    std::size_t Length;  // the line is this many bytes from the text's start
  };
  std::vector<std::string> texts_;
  std::vector<Line> lines_;
};

// Appends the resource's lines to list under the rule above. Reports a missing or empty resource
// through sink and leaves list unchanged; returns whether anything was read.
bool LoadTextResource(const ResourceSource& source, std::string_view name, ResourceLines& list,
                      const MessageSink& sink);

}  // namespace karvane
