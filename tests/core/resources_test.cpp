#include "core/resources.h"

#include <gtest/gtest.h>

#include <cstring>

namespace karvane {
namespace {

class MemoryResources : public ResourceSource {
 public:
  explicit MemoryResources(std::string bytes) : bytes_(std::move(bytes)) {}
  std::optional<ResourceBytes> Find(std::string_view name) const override {
    if (name != "MEM") return std::nullopt;
    return ResourceBytes(reinterpret_cast<const unsigned char*>(bytes_.data()), bytes_.size());
  }

 private:
  std::string bytes_;
};

std::vector<std::string> Load(const std::string& bytes) {
  std::vector<std::string> lines;
  LoadTextResource(MemoryResources(bytes), "MEM", lines, nullptr);
  return lines;
}

TEST(LoadTextResource, LineEndRules) {
  using L = std::vector<std::string>;
  EXPECT_EQ(Load("a\r\nb\r\n"), (L{"a", "b"}));
  EXPECT_EQ(Load("a\r\nb"), (L{"a"}));  // a last line without CR is lost
  EXPECT_EQ(Load("a\r\n\r\nb\r\n"), (L{"a", "", "b"}));
  // A bare CR appends the line but does not empty it: its bytes stay in front of the next line.
  EXPECT_EQ(Load("ab\rcd\r\n"), (L{"ab", "abcd"}));
  // A bare LF empties the line without appending it.
  EXPECT_EQ(Load("ab\ncd\r\n"), (L{"cd"}));
  EXPECT_EQ(Load("\xb0\xe9\r\n"), (L{"\xb0\xe9"}));  // bytes pass through unchanged
}

TEST(LoadTextResource, AppendsAfterExistingLines) {
  std::vector<std::string> lines{"kept"};
  LoadTextResource(MemoryResources("x\r\n"), "MEM", lines, nullptr);
  EXPECT_EQ(lines, (std::vector<std::string>{"kept", "x"}));
}

TEST(LoadTextResource, ReportsMissingAndEmptyResources) {
  std::vector<std::string> messages;
  const MessageSink sink = [&](const std::string& m) { messages.push_back(m); };
  std::vector<std::string> lines{"kept"};
  EXPECT_FALSE(LoadTextResource(MemoryResources("x\r\n"), "OTHER", lines, sink));
  EXPECT_FALSE(LoadTextResource(MemoryResources(""), "MEM", lines, sink));
  EXPECT_EQ(messages, (std::vector<std::string>{"Could not find the resource",
                                                "Nothing to load - size = 0"}));
  EXPECT_EQ(lines, (std::vector<std::string>{"kept"}));
}

TEST(FolderResources, FindsFixturesByNameWithoutRegardToCase) {
  const FolderResources fixtures(KARVANE_FIXTURES);
  std::vector<std::string> lines;
  std::vector<std::string> messages;
  const MessageSink sink = [&](const std::string& m) { messages.push_back(m); };
  EXPECT_TRUE(LoadTextResource(fixtures, "loadercases", lines, sink));
  EXPECT_EQ(lines, (std::vector<std::string>{"first", "second", "bare", "barenext"}));
  EXPECT_FALSE(LoadTextResource(fixtures, "EmptyResource", lines, sink));
  EXPECT_FALSE(LoadTextResource(fixtures, "NoSuchResource", lines, sink));
  EXPECT_EQ(messages, (std::vector<std::string>{"Nothing to load - size = 0",
                                                "Could not find the resource"}));
}

}  // namespace
}  // namespace karvane
