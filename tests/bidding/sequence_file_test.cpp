/*
 * Checks the sequence-file reader: how SplitSequenceLine tokenises a line, in both its string and
 * view-buffer forms; how OpenSeqFile picks a system file, falls back to Danish Plus and reports
 * through the message sink; how ReadBoard looks up a board's lines by key; and what
 * RemoveScratchFiles deletes.
 */
#include "bidding/sequence_file.h"

#include <gtest/gtest.h>

#include <fstream>

namespace karvane {
namespace {

struct SplitCase {
  const char* Line;
  std::vector<std::string> Tokens;
};

// The cases fix these rules. Commas, spaces, tabs and control characters all separate tokens. A
// comma with only blanks before it at the start adds no token, but two adjacent commas give an
// empty one. Quotes group text, commas included, and an unclosed quote runs to the end of the
// line.
TEST(SplitSequenceLine, FollowsTheSeparatorRules) {
  const SplitCase cases[] = {
      {"1S,2D,P,P,2S,P,3S,P,P,P Leads: QD:100",
       {"1S", "2D", "P", "P", "2S", "P", "3S", "P", "P", "P", "Leads:", "QD:100"}},
      {"P,1H  EWTricks: 10  Leads: AS:75 QC:25",
       {"P", "1H", "EWTricks:", "10", "Leads:", "AS:75", "QC:25"}},
      {"P,P,P,P Leads: ", {"P", "P", "P", "P", "Leads:"}},
      {"  ,  1C , P", {"1C", "P"}},
      {"1C,,P", {"1C", "", "P"}},
      {"1C,\t2C\x01"
       "3C",
       {"1C", "2C", "3C"}},
      {"\"a b,c\",X", {"a b,c", "X"}},
      {"\"open ended", {"open ended"}},
      {"", {}},
      {"   ", {}},
  };
  // The view form reuses a buffer that still holds the previous line's tokens.
  std::vector<std::string_view> views = {"stale", "tokens"};
  // Both overloads are checked against each case, and the same views buffer is reused throughout,
  // so the view form must clear whatever the previous case left.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Line);
    EXPECT_EQ(SplitSequenceLine(c.Line), c.Tokens);
    SplitSequenceLine(c.Line, views);
    EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), c.Tokens);
  }
}

class OpenSeqFileTest : public ::testing::Test {
 protected:
  std::vector<std::string> messages_;
  // messages_ is declared before sink_, so it exists when the lambda that captures this is built.
  MessageSink sink_ = [this](const std::string& m) { messages_.push_back(m); };
  FolderResources fixtures_{KARVANE_FIXTURES};
  SequenceFile file_;
};

// When the chosen system's file exists, nothing is reported and system keeps its value.
TEST_F(OpenSeqFileTest, ReadsTheChosenSystemAndItsBoards) {
  std::uint8_t system = 0;
  file_.OpenSeqFile(fixtures_, system, sink_);
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(system, 0);

  // ReadBoard replaces the vector's contents rather than appending: "left over" is gone, and an
  // unknown key such as "9.9" leaves it empty.
  std::vector<std::string> lines = {"left over"};
  file_.ReadBoard("1.2", lines);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(SplitSequenceLine(lines[0])[0], "P");
  file_.ReadBoard("2.1", lines);
  EXPECT_EQ(lines.size(), 2u);
  file_.ReadBoard("9.9", lines);
  EXPECT_TRUE(lines.empty());
}

// The fixture folder has no file for 3 or 200. OpenSeqFile then sends a not-found message followed
// by the caption argument, sets system to 0, and reads the Danish Plus boards instead.
TEST_F(OpenSeqFileTest, MissingSystemFallsBackToDanishPlus) {
  for (std::uint8_t chosen : {std::uint8_t{3}, std::uint8_t{200}}) {
    SCOPED_TRACE(static_cast<int>(chosen));
    messages_.clear();
    std::uint8_t system = chosen;
    file_.OpenSeqFile(fixtures_, system, sink_, "Dansk Plus");
    ASSERT_EQ(messages_.size(), 2u);
    EXPECT_NE(messages_[0].find(ResourceNotFoundMessage), std::string::npos);
    EXPECT_EQ(messages_[1], "Dansk Plus");
    EXPECT_EQ(system, 0);
    std::vector<std::string> lines;
    file_.ReadBoard("1.1", lines);
    EXPECT_EQ(lines.size(), 4u);
  }
}

// With no caption argument, the last message is "Danish Plus being used".
TEST_F(OpenSeqFileTest, DefaultFallbackMessageIsTheEnglishCaption) {
  std::uint8_t system = 4;
  file_.OpenSeqFile(fixtures_, system, sink_);
  ASSERT_FALSE(messages_.empty());
  EXPECT_EQ(messages_.back(), "Danish Plus being used");
}

// After a successful open, reopening against an empty folder ends on DanishPlusBeingUsed with
// system 0 and no boards at all, so the earlier file's boards are dropped.
TEST_F(OpenSeqFileTest, WithoutAnyFileNoBoardIsAvailable) {
  std::uint8_t system = 0;
  file_.OpenSeqFile(fixtures_, system, sink_);
  const auto empty = std::filesystem::temp_directory_path() / "karvane_no_sequences";
  std::filesystem::create_directories(empty);
  system = 5;
  // The file read before is replaced, not kept.
  file_.OpenSeqFile(FolderResources(empty), system, sink_);
  ASSERT_EQ(messages_.size(), 3u);
  EXPECT_EQ(messages_.back(), DanishPlusBeingUsed);
  EXPECT_EQ(system, 0);
  std::vector<std::string> lines = {"left over"};
  file_.ReadBoard("1.1", lines);
  EXPECT_TRUE(lines.empty());
  std::filesystem::remove_all(empty);
}

// Only files named temp and temp.ini are deleted; another .ini file stays. The second call must
// not throw when nothing is left to remove.
TEST(RemoveScratchFiles, RemovesLeftOversOnly) {
  const auto folder = std::filesystem::temp_directory_path() / "karvane_scratch_test";
  std::filesystem::create_directories(folder);
  for (const char* name : {"temp", "temp.ini", "keep.ini"}) std::ofstream(folder / name) << "x";
  RemoveScratchFiles(folder);
  EXPECT_FALSE(std::filesystem::exists(folder / "temp"));
  EXPECT_FALSE(std::filesystem::exists(folder / "temp.ini"));
  EXPECT_TRUE(std::filesystem::exists(folder / "keep.ini"));
  RemoveScratchFiles(folder);  // nothing left to remove is not an error
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace karvane
