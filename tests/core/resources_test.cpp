#include "core/resources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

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

ResourceBytes Bytes(const std::string& text) {
  return ResourceBytes(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

std::vector<std::string> Load(const std::string& bytes) {
  ResourceLines lines;
  LoadTextResource(MemoryResources(bytes), "MEM", lines, nullptr);
  return lines.Strings();
}

// The line rule exactly as stated, one string per line.
std::vector<std::string> ByTheRule(const std::string& bytes) {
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
  ResourceLines lines;
  lines.Append(Bytes("kept\r\nunended"));  // the unended line does not carry into the next load
  LoadTextResource(MemoryResources("x\r\n"), "MEM", lines, nullptr);
  EXPECT_EQ(lines.Strings(), (std::vector<std::string>{"kept", "x"}));
}

TEST(ResourceLines, SameLinesAsTheRuleOnAnyMixOfLineEnds) {
  std::mt19937 random(21);
  for (int round = 0; round < 2000; ++round) {
    std::string first, second;
    for (std::string* text : {&first, &second}) {
      const int length = static_cast<int>(random() % 24);
      for (int i = 0; i < length; ++i) *text += "ab\r\n"[random() % 4];
    }
    ResourceLines lines;
    lines.Append(Bytes(first));
    lines.Append(Bytes(second));
    std::vector<std::string> expected = ByTheRule(first);
    const std::vector<std::string> then = ByTheRule(second);
    expected.insert(expected.end(), then.begin(), then.end());
    ASSERT_EQ(lines.Strings(), expected) << testing::PrintToString(first + "|" + second);
    ASSERT_EQ(lines.size(), expected.size());
  }
}

// 200 KB without a line feed: each CR ends a line one byte longer than the last. The lines hold
// five billion bytes between them, yet only the bytes of the resource are kept.
TEST(ResourceLines, BareCarriageReturnsKeepMemoryLinear) {
  std::string text;
  for (int i = 0; i < 100000; ++i) text += "a\r";
  ResourceLines lines;
  lines.Append(Bytes(text));
  ASSERT_EQ(lines.size(), 100000u);
  EXPECT_LE(lines.StoredBytes(), text.size());
  EXPECT_EQ(lines[0], "a");
  EXPECT_EQ(lines[500], std::string(501, 'a'));
  EXPECT_EQ(lines[99999].size(), 100000u);
}

TEST(LoadTextResource, ReportsMissingAndEmptyResources) {
  std::vector<std::string> messages;
  const MessageSink sink = [&](const std::string& m) { messages.push_back(m); };
  ResourceLines lines;
  lines.Append(Bytes("kept\r\n"));
  EXPECT_FALSE(LoadTextResource(MemoryResources("x\r\n"), "OTHER", lines, sink));
  EXPECT_FALSE(LoadTextResource(MemoryResources(""), "MEM", lines, sink));
  EXPECT_EQ(messages, (std::vector<std::string>{"Could not find the resource",
                                                "Nothing to load - size = 0"}));
  EXPECT_EQ(lines.Strings(), (std::vector<std::string>{"kept"}));
}

TEST(FolderResources, FindsFixturesByNameWithoutRegardToCase) {
  const FolderResources fixtures(KARVANE_FIXTURES);
  ResourceLines lines;
  std::vector<std::string> messages;
  const MessageSink sink = [&](const std::string& m) { messages.push_back(m); };
  EXPECT_TRUE(LoadTextResource(fixtures, "loadercases", lines, sink));
  EXPECT_EQ(lines.Strings(), (std::vector<std::string>{"first", "second", "bare", "barenext"}));
  EXPECT_FALSE(LoadTextResource(fixtures, "EmptyResource", lines, sink));
  EXPECT_FALSE(LoadTextResource(fixtures, "NoSuchResource", lines, sink));
  EXPECT_EQ(messages, (std::vector<std::string>{"Nothing to load - size = 0",
                                                "Could not find the resource"}));
}

}  // namespace
}  // namespace karvane
