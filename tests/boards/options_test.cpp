#include "boards/options.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "core/game.h"

namespace karvane {
namespace {

namespace fs = std::filesystem;

class OptionsFile : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/karvane-options-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::vector<std::uint8_t> FileBytes() const {
    std::ifstream in(folder_ / "Options.dat", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void WriteFile(const std::vector<std::uint8_t>& bytes) const {
    std::ofstream(folder_ / "Options.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  static std::int32_t At32(const std::vector<std::uint8_t>& b, std::size_t offset) {
    return static_cast<std::int32_t>(b[offset] | b[offset + 1] << 8 | b[offset + 2] << 16 |
                                     static_cast<std::uint32_t>(b[offset + 3]) << 24);
  }

  fs::path folder_;
};

TEST_F(OptionsFile, FirstStartWritesTheDefaultsByteForByte) {
  Options options(folder_);
  EXPECT_EQ(options.LoadOptions(), "");
  const auto b = FileBytes();
  ASSERT_EQ(b.size(), 72u);
  std::vector<std::uint8_t> expected(72, 0);
  expected[0] = 4;
  expected[1] = 13;
  expected[64] = 1;
  auto put = [&](std::size_t offset, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) expected[offset + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  put(4, 0x02804000);
  put(48, 0x00C0C0C0);
  put(52, 0x00808000);
  put(56, 0x00F0CAA6);
  put(60, 0x00800000);
  put(68, 70342);
  EXPECT_EQ(b, expected);
  EXPECT_EQ(At32(b, 68), 70342);
}

TEST_F(OptionsFile, RoundTripsEveryField) {
  Options options(folder_);
  options.LoadOptions();
  TOptionsRecord& r = options.Record;
  r.ThinkingTime = 9;
  r.BackDesignIndex = 3;
  r.BackTint = -1;
  r.BidSystemNo = 5;
  r.LanguageIndex = 7;
  r.SetPlayerName("Anne");
  r.EventIndex = 2;
  r.SessionIndex = 3;
  r.ScoringScale = 1;
  r.LastSavedBoard = 0x01020304;
  r.SchemeColors = DarkScheme;
  r.BrightFaceColours = 0;
  ASSERT_EQ(options.SaveOptions(), "");
  const auto b = FileBytes();
  EXPECT_EQ(b[8], 5);
  EXPECT_EQ(b[11], 4);
  EXPECT_EQ(std::string(b.begin() + 12, b.begin() + 16), "Anne");
  EXPECT_EQ(At32(b, 4), -1);
  EXPECT_EQ(At32(b, 44), 0x01020304);
  EXPECT_EQ(At32(b, 48), 0x02A4A4A4);

  Options again(folder_);
  EXPECT_EQ(again.LoadOptions(), "");
  EXPECT_EQ(again.Record.ToBytes(), r.ToBytes());
  EXPECT_EQ(again.Record.PlayerName(), "Anne");
}

TEST_F(OptionsFile, ForeignRecordIsResetButKeepsTheBytesDefaultsDoNotSet) {
  std::vector<std::uint8_t> bytes(72);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i + 100);
  WriteFile(bytes);  // its magic (offset 68) is not 70342
  Options options(folder_);
  EXPECT_EQ(options.LoadOptions(), "");
  const auto b = FileBytes();
  ASSERT_EQ(b.size(), 72u);
  EXPECT_EQ(b[0], 4);
  EXPECT_EQ(b[8], 108);  // the bidding system stays
  EXPECT_EQ(b[2], 102);  // reserved bytes stay
  EXPECT_EQ(b[10], 110);
  EXPECT_EQ(b[41], 141);
  EXPECT_EQ(b[65], 165);
  EXPECT_EQ(b[11], 0);    // the name is emptied ...
  EXPECT_EQ(b[12], 112);  // ... but its old characters are kept
  EXPECT_EQ(At32(b, 68), 70342);
  EXPECT_EQ(options.Record.PlayerName(), "");
}

TEST_F(OptionsFile, ShortFileIsReplacedByTheDefaults) {
  WriteFile(std::vector<std::uint8_t>(40, 7));
  Options options(folder_);
  EXPECT_EQ(options.LoadOptions(), "");
  EXPECT_EQ(FileBytes().size(), 72u);
  EXPECT_EQ(options.Record.ThinkingTime, 4);
  EXPECT_EQ(options.Record.Magic, 70342);
}

TEST(OptionsRecord, NameIsCutAt26AndADamagedLengthStaysInside) {
  TOptionsRecord r;
  r.SetPlayerName("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");
  EXPECT_EQ(r.PlayerName(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  auto bytes = r.ToBytes();
  EXPECT_EQ(bytes[11], 26);
  // A shorter name keeps the tail characters of the longer one in the record.
  r.SetPlayerName("Bo");
  bytes = r.ToBytes();
  EXPECT_EQ(bytes[11], 2);
  EXPECT_EQ(bytes[14], 'C');
  bytes[11] = 200;
  r.FromBytes(bytes);
  EXPECT_EQ(r.PlayerName().size(), 26u);
}

TEST_F(OptionsFile, FailedSaveIsReportedWithTheFileName) {
  Options options(folder_ / "missing");
  const std::string error = options.ResetOptions();
  EXPECT_NE(error.find("Options.dat"), std::string::npos) << error;
  fs::create_directory(folder_ / "Options.dat");  // a folder where the file should be
  Options blocked(folder_);
  EXPECT_NE(blocked.LoadOptions(), "");
}

TEST(OptionsRecord, WorkingCopiesAndDefaultColours) {
  TOptionsRecord r;
  r.BackTint = 0x00123456;
  r.BackDesignIndex = 2;
  r.BrightFaceColours = 0;
  r.SchemeColors = DarkScheme;
  Game game;
  ApplyWorkingCopies(r, game);
  EXPECT_EQ(game.CardBackColor, 0x00123456);
  EXPECT_EQ(game.CardBackDesign, 2);
  EXPECT_FALSE(game.BrightRed);
  EXPECT_EQ(game.TableColor, DarkScheme[0]);
  DefaultColours(r, game);
  EXPECT_EQ(r.SchemeColors, LightScheme);
  EXPECT_EQ(game.TableColor, LightScheme[0]);
}

}  // namespace
}  // namespace karvane
