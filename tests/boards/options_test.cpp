/*
 * Checks Options, which keeps a 72-byte TOptionsRecord in Options.dat inside a given folder, and
 * the record's own helpers. Each fixture test gets a fresh folder and reads or plants raw bytes,
 * so expectations are byte offsets: 0 ThinkingTime, 1 BackDesignIndex, 4 BackTint, 8 BidSystemNo,
 * 9 LanguageIndex, 11 name length with the name from 12, 38 to 40 event, session and scoring
 * scale, 44 LastSavedBoard, 48 to 63 the scheme colours, 64 BrightFaceColours, 68 the magic 70342.
 * A short file or one with another magic is reset to defaults and written back. Failures come back
 * as a non-empty message.
 */
#include "boards/options.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "core/game.h"

namespace karvane {
namespace {

namespace fs = std::filesystem;

class OptionsFile : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the six X characters in place, so the pattern must be a writable array; a
    // null result means no folder was made and the test stops.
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
  // Reads a little-endian 32-bit word; the top byte is widened to unsigned before the shift by 24
  // so a byte of 128 or more does not land in the sign bit of an int. Bytes C6 12 01 00 give 198 +
  // 18·256 + 65536 = 70342.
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
  // Writes a word lowest byte first, the same order At32 reads.
  auto put = [&](std::size_t offset, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) expected[offset + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  // Offset 4 is the BackTint word, and offsets 48 to 60 hold the four scheme colours in order.
  put(4, 0x02804000);
  put(48, 0x00C0C0C0);
  put(52, 0x00808000);
  put(56, 0x00F0CAA6);
  put(60, 0x00800000);
  put(68, 70342);
  EXPECT_EQ(b, expected);
  // Reading the magic back through At32 checks that both helpers agree on byte order.
  EXPECT_EQ(At32(b, 68), 70342);
}

TEST_F(OptionsFile, RoundTripsEveryField) {
  Options options(folder_);
  options.LoadOptions();
  // The fields are set through the live record, so SaveOptions writes exactly these values.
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
  r.SchemeColors = ClassicDarkScheme;
  // BrightFaceColours shows up as byte 64.
  r.BrightFaceColours = 0;
  ASSERT_EQ(options.SaveOptions(), "");
  const auto b = FileBytes();
  ASSERT_EQ(b.size(), 72u);
  const struct {
    std::size_t offset;
    std::uint8_t value;
  } bytes[] = {{0, 9}, {1, 3}, {8, 5}, {9, 7}, {11, 4}, {38, 2}, {39, 3}, {40, 1}, {64, 0}};
  for (const auto& c : bytes) EXPECT_EQ(b[c.offset], c.value) << "offset " << c.offset;
  EXPECT_EQ(std::string(b.begin() + 12, b.begin() + 16), "Anne");
  const struct {
    std::size_t offset;
    std::int32_t value;
  } words[] = {{4, -1},          {44, 0x01020304}, {48, 0x02A4A4A4}, {52, 0x02808040},
               {56, 0x02C0C0C0}, {60, 0x02804000}, {68, 70342}};
  // BackTint -1 is stored as four 0xFF bytes at offset 4.
  for (const auto& c : words) EXPECT_EQ(At32(b, c.offset), c.value) << "offset " << c.offset;

  Options again(folder_);
  EXPECT_EQ(again.LoadOptions(), "");
  // A second Options reading the same folder must rebuild an identical record, byte for byte.
  EXPECT_EQ(again.Record.ToBytes(), r.ToBytes());
  EXPECT_EQ(again.Record.PlayerName(), "Anne");
}

TEST_F(OptionsFile, ForeignRecordIsResetButKeepsTheBytesDefaultsDoNotSet) {
  std::vector<std::uint8_t> bytes(72);
  // Every byte holds its offset plus 100, so each later check shows whether the reset wrote that
  // offset or left it; offsets 68 to 71 hold 168 to 171, not the magic.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i + 100);
  WriteFile(bytes);  // its magic (offset 68) is not 70342
  Options options(folder_);
  EXPECT_EQ(options.LoadOptions(), "");
  const auto b = FileBytes();
  ASSERT_EQ(b.size(), 72u);
  EXPECT_EQ(b[0], 4);
  // The defaults overwrite only their own fields: ThinkingTime becomes 4, while the bid system,
  // the unused offsets and the old name characters keep their planted values.
  EXPECT_EQ(b[8], 108);  // the bidding system stays
  EXPECT_EQ(b[2], 102);  // reserved bytes stay
  EXPECT_EQ(b[10], 110);
  EXPECT_EQ(b[41], 141);
  EXPECT_EQ(b[65], 165);
  EXPECT_EQ(b[11], 0);    // the name is emptied ...
  EXPECT_EQ(b[12], 112);  // ... but its old characters are kept
  // The magic found on disk shows that the reset record was saved.
  EXPECT_EQ(At32(b, 68), 70342);
  EXPECT_EQ(options.Record.PlayerName(), "");
}

TEST_F(OptionsFile, ShortFileIsReplacedByTheDefaults) {
  // Forty bytes is shorter than a record, so the whole default record is written in its place.
  WriteFile(std::vector<std::uint8_t>(40, 7));
  Options options(folder_);
  EXPECT_EQ(options.LoadOptions(), "");
  EXPECT_EQ(FileBytes().size(), 72u);
  EXPECT_EQ(options.Record.ThinkingTime, 4);
  EXPECT_EQ(options.Record.Magic, 70342);
}

// SetPlayerName keeps at most 26 bytes and never ends inside a UTF-8 character: 25 'a' plus the
// two-byte C3 B8 would need 27 bytes, so only the 25 'a' are kept, while 24 'a' plus C3 B8 fill
// exactly 26 and the trailing "b" is dropped.
TEST(OptionsRecord, LongNamesAreCutWithoutSplittingACharacter) {
  const struct {
    std::string given;
    std::string stored;
  } cases[] = {
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
      {std::string(26, 'a'), std::string(26, 'a')},
      {"", ""},
      // "\xC3\xB8" (o with stroke) would straddle the 26th byte: it is left out whole.
      {std::string(25, 'a') + "\xC3\xB8" + "b", std::string(25, 'a')},
      {std::string(24, 'a') + "\xC3\xB8" + "b", std::string(24, 'a') + "\xC3\xB8"},
      // A three-byte character starting at byte 25.
      {std::string(24, 'a') + "\xE2\x82\xAC", std::string(24, 'a')},
  };
  for (const auto& c : cases) {
    TOptionsRecord r;
    r.SetPlayerName(c.given);
    EXPECT_EQ(r.PlayerName(), c.stored) << c.given;
    // Byte 11 holds the stored length, which must match the cut name.
    EXPECT_EQ(r.ToBytes()[11], c.stored.size()) << c.given;
  }
}

// The cut itself is in the table above; here what a later, shorter name and a damaged length
// byte leave.
TEST(OptionsRecord, ShorterNameKeepsTheOldTailAndADamagedLengthStaysInside) {
  TOptionsRecord r;
  r.SetPlayerName("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");
  // A shorter name keeps the tail characters of the longer one in the record.
  r.SetPlayerName("Bo");
  auto bytes = r.ToBytes();
  EXPECT_EQ(bytes[11], 2);
  // Offset 14 is the third name byte; "Bo" overwrote only the first two, so the 'C' of the longer
  // name is still there.
  EXPECT_EQ(bytes[14], 'C');
  // A length byte past 26 is limited to 26 when the record is read back.
  bytes[11] = 200;
  r.FromBytes(bytes);
  EXPECT_EQ(r.PlayerName().size(), 26u);
}

TEST_F(OptionsFile, FailedSaveIsReportedWithTheFileName) {
  // The folder "missing" does not exist, so writing the file fails; English() gives the message,
  // which must name the file.
  Options options(folder_ / "missing");
  const std::string error = options.ResetOptions().English();
  EXPECT_NE(error.find("Options.dat"), std::string::npos) << error;
  // Loading there cannot write the defaults either: reported, and the record holds them anyway.
  Options nowhere(folder_ / "missing");
  const std::string loadError = nowhere.LoadOptions().English();
  EXPECT_NE(loadError.find("Options.dat"), std::string::npos) << loadError;
  // Even when its save fails, LoadOptions leaves the defaults in the record.
  EXPECT_EQ(nowhere.Record.ThinkingTime, 4);
  EXPECT_EQ(nowhere.Record.Magic, 70342);
  // Neither call creates the missing folder.
  EXPECT_FALSE(fs::exists(folder_ / "missing"));

  // A directory at the file's path makes reading and writing fail; the load reports it, the
  // directory stays, and FileExists counts only a file.
  fs::create_directory(folder_ / "Options.dat");  // a folder where the file should be
  Options blocked(folder_);
  EXPECT_NE(blocked.LoadOptions(), "");
  EXPECT_TRUE(fs::is_directory(folder_ / "Options.dat"));
  EXPECT_FALSE(blocked.FileExists());
}

TEST_F(OptionsFile, ValidRecordIsTakenAsItStandsAndLeftAlone) {
  std::vector<std::uint8_t> bytes(72);
  // Bytes 200 down to 133 differ at each offset, so any rewritten field would show.
  for (std::size_t i = 0; i < 68; ++i) bytes[i] = static_cast<std::uint8_t>(200 - i);
  bytes[11] = 5;  // a name of five characters, with other bytes after it
  // 70342 as little-endian bytes, the magic that marks the record as valid.
  const std::uint8_t magic[] = {0xC6, 0x12, 0x01, 0x00};
  std::copy(std::begin(magic), std::end(magic), bytes.begin() + 68);
  WriteFile(bytes);
  const auto before = fs::last_write_time(folder_ / "Options.dat");

  Options options(folder_);
  EXPECT_EQ(options.LoadOptions(), "");
  const auto record = options.Record.ToBytes();
  EXPECT_EQ(std::vector<std::uint8_t>(record.begin(), record.end()), bytes);
  EXPECT_EQ(options.Record.PlayerName().size(), 5u);
  EXPECT_EQ(FileBytes(), bytes);
  // An unchanged modification time shows that loading a valid record writes nothing.
  EXPECT_EQ(fs::last_write_time(folder_ / "Options.dat"), before);
}

TEST_F(OptionsFile, SaveReplacesTheFileInsteadOfRewritingItInPlace) {
  Options options(folder_);
  ASSERT_EQ(options.LoadOptions(), "");
  const auto first = FileBytes();
  // A second name for the old file: an in-place rewrite would change what it shows.
  fs::create_hard_link(folder_ / "Options.dat", folder_ / "before");
  options.Record.ThinkingTime = 10;
  ASSERT_EQ(options.SaveOptions(), "");
  EXPECT_EQ(FileBytes()[0], 10);
  std::ifstream old(folder_ / "before", std::ios::binary);
  EXPECT_EQ(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(old),
                                      std::istreambuf_iterator<char>()),
            first);
  fs::remove(folder_ / "before");
  // Nothing but the record is left in the folder.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder_))
    names.push_back(entry.path().filename().string());
  // The save leaves no temporary file behind.
  EXPECT_EQ(names, std::vector<std::string>{"Options.dat"});
}

TEST(OptionsRecord, WorkingCopiesAndDefaultColours) {
  TOptionsRecord r;
  r.BackTint = 0x00123456;
  r.BackDesignIndex = 2;
  r.BrightFaceColours = 0;
  r.SchemeColors = DarkScheme;
  Game game;
  // ApplyWorkingCopies copies BackTint, BackDesignIndex, BrightFaceColours and the first scheme
  // colour into the game's working fields.
  ApplyWorkingCopies(r, game);
  EXPECT_EQ(game.CardBackColor, 0x00123456);
  EXPECT_EQ(game.CardBackDesign, 2);
  EXPECT_FALSE(game.BrightRed);
  EXPECT_EQ(game.TableColor, DarkScheme[0]);
  // DefaultColours sets the record's scheme to LightScheme and refreshes the game's table colour
  // from it.
  DefaultColours(r, game);
  EXPECT_EQ(r.SchemeColors, LightScheme);
  EXPECT_EQ(game.TableColor, LightScheme[0]);
}

}  // namespace
}  // namespace karvane
