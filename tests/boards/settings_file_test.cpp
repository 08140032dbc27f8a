/*
 * Checks Settings, which keeps key=value lines in Settings.ini inside a given folder. Load reads
 * the file if there is one and skips lines it cannot read. Typed getters such as Bool, Int and
 * Place read the stored text and fall back to a given default. Setters change entries in memory,
 * and Save writes them back, keeping unknown keys in their place and going through the
 * neighbouring name Settings.ini.tmp. Any failure comes back as a non-empty message naming the
 * file.
 */
#include "boards/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace karvane {
namespace {

namespace fs = std::filesystem;

class SettingsFileTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/karvane-settings-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  // One test makes the folder read-only, so write access is restored first to let remove_all
  // delete its entries.
  void TearDown() override {
    ::chmod(folder_.c_str(), 0700);
    fs::remove_all(folder_);
  }
  fs::path File() const { return folder_ / "Settings.ini"; }
  std::string FileText() const {
    std::ifstream in(File(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void WriteFile(const std::string& text) const { std::ofstream(File(), std::ios::binary) << text; }

  fs::path folder_;
};

// A missing file is not an error: Load returns an empty message and every getter gives its
// default.
TEST_F(SettingsFileTest, MissingFileGivesEveryDefaultAndWritesNothing) {
  Settings settings(folder_);
  EXPECT_EQ(settings.Load(), "");
  EXPECT_EQ(settings.ComputerPlayMode(), ComputerPlay::Classic);
  EXPECT_EQ(settings.Bidding(), BiddingMode::Stored);
  EXPECT_FALSE(settings.LargeIndices());
  EXPECT_FALSE(settings.FourColourDeck());
  EXPECT_EQ(settings.Place("My club night"), std::nullopt);
  // Load alone never creates the file.
  EXPECT_FALSE(fs::exists(File()));
}

TEST_F(SettingsFileTest, EveryValueRoundTrips) {
  Settings settings(folder_);
  settings.SetComputerPlayMode(ComputerPlay::Expert);
  settings.SetBidding(BiddingMode::Free);
  settings.SetLargeIndices(true);
  settings.SetFourColourDeck(true);
  // A place name may hold spaces, '=' and UTF-8 bytes; the value is three numbers.
  settings.SetPlace("Club night = 3 \xE2\x99\xA0", {2, 3, 17});
  settings.SetPlace("plain", {0, 0, 1});
  // Texts that the file's own syntax uses must come back as they were.
  const std::string awkward = "  two\nlines \\ with = and # and a tab\t ";
  // SetString and SetInt return false for keys they refuse; these keys are plain, so both must
  // succeed.
  ASSERT_TRUE(settings.SetString("note", awkward));
  ASSERT_TRUE(settings.SetInt("count", -42));
  ASSERT_EQ(settings.Save(), "");

  Settings read(folder_);
  ASSERT_EQ(read.Load(), "");
  EXPECT_EQ(read.ComputerPlayMode(), ComputerPlay::Expert);
  EXPECT_EQ(read.Bidding(), BiddingMode::Free);
  EXPECT_TRUE(read.LargeIndices());
  EXPECT_TRUE(read.FourColourDeck());
  EXPECT_EQ(read.Place("Club night = 3 \xE2\x99\xA0"), (TournamentPlace{2, 3, 17}));
  EXPECT_EQ(read.Place("plain"), (TournamentPlace{0, 0, 1}));
  // Place names are compared with case, so "Plain" does not find "plain".
  EXPECT_EQ(read.Place("Plain"), std::nullopt);
  EXPECT_EQ(read.String("note", ""), awkward);
  EXPECT_EQ(read.Int("count", 0, -100, 100), -42);
  // The reread entries equal those written, so nothing was added, lost or reordered.
  EXPECT_EQ(read.Entries(), settings.Entries());

  // Switching back is written too, not left at the earlier choice.
  read.SetComputerPlayMode(ComputerPlay::Classic);
  read.SetBidding(BiddingMode::Stored);
  read.SetLargeIndices(false);
  ASSERT_EQ(read.Save(), "");
  Settings again(folder_);
  ASSERT_EQ(again.Load(), "");
  EXPECT_EQ(again.ComputerPlayMode(), ComputerPlay::Classic);
  EXPECT_EQ(again.Bidding(), BiddingMode::Stored);
  EXPECT_FALSE(again.LargeIndices());
  EXPECT_TRUE(again.FourColourDeck());
}

TEST_F(SettingsFileTest, UnknownKeysAreKeptInTheirPlaceAndWrittenBack) {
  // A comment, an unknown key before a known one, and a key with a dot and commas check that Save
  // keeps lines it does not understand.
  WriteFile(
      "# written by a later version\n"
      "future_feature=on\n"
      "computer_play=classic\n"
      "window.layout=wide,3\n");
  Settings settings(folder_);
  ASSERT_EQ(settings.Load(), "");
  settings.SetComputerPlayMode(ComputerPlay::Expert);
  settings.SetLargeIndices(true);
  ASSERT_EQ(settings.Save(), "");
  const std::string text = FileText();
  const auto future = text.find("future_feature=on\n");
  const auto play = text.find("computer_play=expert\n");
  const auto layout = text.find("window.layout=wide,3\n");
  const auto large = text.find("large_indices=true\n");
  ASSERT_NE(future, std::string::npos) << text;
  ASSERT_NE(layout, std::string::npos) << text;
  // The changed key stays at its old line between the unknown ones, and the new key large_indices
  // goes after all existing lines.
  EXPECT_LT(future, play);
  EXPECT_LT(play, layout);
  EXPECT_LT(layout, large);
  // The new value replaces the old line rather than being added next to it.
  EXPECT_EQ(text.find("computer_play=classic"), std::string::npos) << text;
}

TEST_F(SettingsFileTest, LinesThatCannotBeReadAreSkipped) {
  // Starts with a UTF-8 byte-order mark and mixes readable lines with broken ones, ending with a
  // line that has no line break.
  WriteFile(
      "\xEF\xBB\xBF"
      "large_indices = yes\r\n"
      "this line has no equals sign\n"
      "=a value without a key\n"
      "bad key=1\n"
      "; a comment = not a key\n"
      "\n"
      "   \t\n"
      "four_colour_deck=maybe\n"
      "computer_play=EXPERT\n"
      "bidding=stored\n"
      "bidding=free\n"
      "place.club=1,2\n"
      "place.other=0,0,0\n"
      "place.third=x,1,4\n"
      "place.fine= 2, 1 ,9 \n"
      "weight=99999999999999999999\n"
      "\x01\x02\xff=\xfe\n"
      "last=no newline at the end");
  Settings settings(folder_);
  ASSERT_EQ(settings.Load(), "");
  EXPECT_TRUE(settings.LargeIndices());     // spaces around, a byte-order mark and CR before
  // Bool reads yes-words, but "maybe" is none of them, so the fallback false is used.
  EXPECT_FALSE(settings.FourColourDeck());  // "maybe" is not a yes
  EXPECT_EQ(settings.ComputerPlayMode(), ComputerPlay::Expert);
  EXPECT_EQ(settings.Bidding(), BiddingMode::Free);  // the last of repeated keys
  // Place needs three numbers, a board of at least 1 and digits only; spaces around each number
  // are allowed, as "fine" shows.
  EXPECT_EQ(settings.Place("club"), std::nullopt);   // two numbers only
  EXPECT_EQ(settings.Place("other"), std::nullopt);  // board 0
  EXPECT_EQ(settings.Place("third"), std::nullopt);
  EXPECT_EQ(settings.Place("fine"), (TournamentPlace{2, 1, 9}));
  // The number overflows, so the fallback 7 is returned.
  EXPECT_EQ(settings.Int("weight", 7, 0, 100), 7);
  EXPECT_EQ(settings.String("last", ""), "no newline at the end");
  // The line with a space in its key is skipped at load, and an empty key has no value either.
  EXPECT_EQ(settings.Value("bad key"), std::nullopt);
  EXPECT_EQ(settings.Value(""), std::nullopt);
  // Only the readable lines are written back, and each key once.
  ASSERT_EQ(settings.Save(), "");
  const std::string text = FileText();
  EXPECT_EQ(text.find("no equals"), std::string::npos);
  // The repeated key is written once, with its last value, so "bidding=stored" is gone.
  EXPECT_EQ(text.find("bidding=stored"), std::string::npos);
  // A value that a getter cannot read is still kept as text and written back unchanged.
  EXPECT_NE(text.find("four_colour_deck=maybe\n"), std::string::npos);
}

TEST_F(SettingsFileTest, TypedGettersFallBackOnValuesTheyCannotRead) {
  struct Case {
    const char* value;
    bool asBool;  // Bool with fallback true
    int asInt;    // Int in [1, 10] with fallback 4
  };
  // Bool reads words such as true, Off and NO in any case, and 0 or 1, and gives the fallback true
  // for anything else. Int accepts a plus sign and surrounding spaces, but gives 4 for trailing
  // letters, an empty value, or a number outside 1 to 10 such as 11 or -1.
  const Case cases[] = {
      {"true", true, 4}, {"Off", false, 4}, {"0", false, 4}, {"1", true, 1},
      {"10", true, 10},  {"11", true, 4},   {"+7", true, 7}, {" 3 ", true, 3},
      {"3x", true, 4},   {"", true, 4},     {"-1", true, 4}, {"NO", false, 4},
  };
  for (const Case& c : cases) {
    Settings settings;
    ASSERT_TRUE(settings.SetString("key", c.value));
    EXPECT_EQ(settings.Bool("key", true), c.asBool) << '"' << c.value << '"';
    EXPECT_EQ(settings.Int("key", 4, 1, 10), c.asInt) << '"' << c.value << '"';
  }
  Settings settings;
  // Keys with a space, a line break or no characters at all are refused, and nothing is stored.
  EXPECT_FALSE(settings.SetString("two words", "x"));
  EXPECT_FALSE(settings.SetString("line\nbreak", "x"));
  EXPECT_FALSE(settings.SetString("", "x"));
  EXPECT_TRUE(settings.Entries().empty());
}

TEST_F(SettingsFileTest, FailedWriteLeavesThePreviousFileWhole) {
  const std::string before = "computer_play=expert\nkept=yes\n";
  // The write is made to fail in two ways: a folder without write permission, or a directory
  // already at the temporary name Settings.ini.tmp.
  enum class Block { ReadOnlyFolder, TemporaryNameTaken };
  for (const Block block : {Block::ReadOnlyFolder, Block::TemporaryNameTaken}) {
    SCOPED_TRACE(block == Block::ReadOnlyFolder ? "read-only folder" : "temporary name taken");
    WriteFile(before);
    Settings settings(folder_);
    ASSERT_EQ(settings.Load(), "");
    settings.SetComputerPlayMode(ComputerPlay::Classic);
    if (block == Block::ReadOnlyFolder) {
      ASSERT_EQ(::chmod(folder_.c_str(), 0500), 0);
      // The superuser writes anyway; the other case covers a write that fails for it.
      if (::access(folder_.c_str(), W_OK) == 0) {
        ::chmod(folder_.c_str(), 0700);
        continue;
      }
    } else {
      fs::create_directory(folder_ / "Settings.ini.tmp");
    }
    const std::string problem = settings.Save();
    // The message must name the settings file, and the earlier contents must remain whole.
    EXPECT_NE(problem.find("Settings.ini"), std::string::npos) << problem;
    ::chmod(folder_.c_str(), 0700);
    EXPECT_EQ(FileText(), before);
    // The blocking directory is removed so the next case starts from the same state.
    fs::remove_all(folder_ / "Settings.ini.tmp");
  }
}

TEST_F(SettingsFileTest, FileThatCannotBeReadIsReportedAndNeverOverwritten) {
  fs::create_directory(File());  // a folder where the file should be
  Settings settings(folder_);
  // A directory at the file's path cannot be read: Load reports it and keeps the defaults.
  EXPECT_NE(settings.Load(), "");
  EXPECT_EQ(settings.ComputerPlayMode(), ComputerPlay::Classic);
  settings.SetLargeIndices(true);
  // After the failed load, Save refuses to write, so whatever sits at that path is never replaced.
  EXPECT_NE(settings.Save(), "");
  EXPECT_TRUE(fs::is_directory(File()));
}

}  // namespace
}  // namespace karvane
