// The user's preferences and place in the tournament, kept between runs as one 72-byte
// little-endian record in "Options.dat". The record is read and written byte by byte in that
// layout; bytes that carry no meaning (reserved ones, the name's unused characters) are kept as
// they were read.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/problem.h"
#include <string_view>

#include "core/colours.h"

namespace karvane {

class Game;

inline constexpr std::string_view OptionsFileName = "Options.dat";
inline constexpr std::size_t OptionsRecordSize = 72;
inline constexpr std::int32_t OptionsMagic = 70342;
inline constexpr std::size_t MaxOptionsNameLength = 26;
inline constexpr TColor DefaultBackTint = 0x02804000;

struct BiddingSystem {
  std::string_view Caption;   // menu caption with its accelerator mark
  std::string_view Resource;  // the auction database it selects
  bool Available;             // the program carries this database
};
inline constexpr std::array<BiddingSystem, 7> BiddingSystems = {{
    {"Danish &Plus", "DanishSeq", true},
    {"&German Standard", "GermanSeq", false},
    {"Std &Norwegian", "NorwegianSeq", true},
    {"Std &American", "StdAmSeq", true},
    {"&Swedish MS", "ModernStandard", true},
    {"Acol &Plus", "AcolPlusSeq", true},
    {"Std &English", "StdEngSeq", true},
}};

inline constexpr std::array<std::string_view, 8> LanguageNames = {
    "English (U.S.)", "Danish",  "Norwegian", "French",
    "German",         "Swedish", "Italian",   "English (U.K.)"};

class TOptionsRecord {
 public:
  TOptionsRecord() = default;

  // The record's bytes in file order.
  std::array<std::uint8_t, OptionsRecordSize> ToBytes() const;
  void FromBytes(const std::array<std::uint8_t, OptionsRecordSize>& bytes);

  std::string PlayerName() const;
  // Keeps the first 26 bytes (fewer when that would split a UTF-8 character); the stored
  // characters after the new length stay as they were.
  void SetPlayerName(std::string_view name);

  std::uint8_t ThinkingTime = 0;
  std::uint8_t BackDesignIndex = 0;
  TColor BackTint = 0;
  std::uint8_t BidSystemNo = 0;
  std::uint8_t LanguageIndex = 0;
  std::uint8_t EventIndex = 0;
  std::uint8_t SessionIndex = 0;
  std::uint8_t ScoringScale = 0;
  std::int32_t LastSavedBoard = 0;
  ColourScheme SchemeColors{};
  std::uint8_t BrightFaceColours = 0;
  std::int32_t Magic = 0;

 private:
  // Length byte then 26 characters, exactly as stored.
  std::array<std::uint8_t, 27> name_{};
  std::array<std::uint8_t, 2> reserved2_{};
  std::uint8_t reserved10_ = 0;
  std::array<std::uint8_t, 3> reserved41_{};
  std::array<std::uint8_t, 3> reserved65_{};
};

// The options of a run and the file they live in.
class Options {
 public:
  explicit Options(std::filesystem::path dataFolder)
      : file_(std::move(dataFolder) / OptionsFileName) {}

  // Reads the file; a missing, short or foreign one (wrong magic) is replaced by the defaults,
  // which are written at once. Returns "" or the message of a failed write of those defaults.
  Problem LoadOptions();
  // Writes the record through a temporary file and a rename, so a crash never leaves a truncated
  // file. Returns "" or a message naming the file and the reason.
  Problem SaveOptions() const;
  // The defaults (the bidding system, reserved bytes and name tail stay as they are), saved.
  Problem ResetOptions();
  bool FileExists() const;

  const std::filesystem::path& File() const { return file_; }
  TOptionsRecord Record;

 private:
  std::filesystem::path file_;
};

// The light scheme into the record and the game's table colour.
void DefaultColours(TOptionsRecord& record, Game& game);
// The values painting reads: table colour, back design and tint, bright faces.
void ApplyWorkingCopies(const TOptionsRecord& record, Game& game);

}  // namespace karvane
