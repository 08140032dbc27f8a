/*
 * Converts the options record to and from its 72-byte file layout one field at a time at fixed
 * offsets, and loads, resets and saves it through the Options file. LoadOptions turns every read
 * problem into ResetOptions, which saves the defaults at once. DefaultColours and
 * ApplyWorkingCopies copy record values into the Game, and both take the table colour from the
 * first scheme entry.
 */
#include "boards/options.h"

#include <algorithm>
#include <fstream>

#include "core/environment.h"
#include "core/game.h"

namespace karvane {

namespace {

void Put32(std::uint8_t* p, std::int32_t value) {
  const auto u = static_cast<std::uint32_t>(value);
  // Least significant byte first: 258 is stored as 02 01 00 00.
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(u >> (8 * i));
}

std::int32_t Get32(const std::uint8_t* p) {
  std::uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(p[i]) << (8 * i);
  // The unsigned bits are cast back, so a value with the top bit set comes back negative exactly
  // as Put32 wrote it.
  return static_cast<std::int32_t>(u);
}

}  // namespace

std::array<std::uint8_t, OptionsRecordSize> TOptionsRecord::ToBytes() const {
  std::array<std::uint8_t, OptionsRecordSize> b{};
  b[0] = ThinkingTime;
  b[1] = BackDesignIndex;
  // Reserved bytes go back as they were read, so a load followed by a save changes nothing the
  // record does not model.
  std::copy(reserved2_.begin(), reserved2_.end(), b.begin() + 2);
  Put32(&b[4], BackTint);
  b[8] = BidSystemNo;
  b[9] = LanguageIndex;
  b[10] = reserved10_;
  // Bytes 11 to 37 hold the length byte followed by 26 characters.
  std::copy(name_.begin(), name_.end(), b.begin() + 11);
  b[38] = EventIndex;
  b[39] = SessionIndex;
  b[40] = ScoringScale;
  std::copy(reserved41_.begin(), reserved41_.end(), b.begin() + 41);
  Put32(&b[44], LastSavedBoard);
  for (int i = 0; i < 4; ++i) Put32(&b[48 + 4 * i], SchemeColors[i]);
  b[64] = BrightFaceColours;
  std::copy(reserved65_.begin(), reserved65_.end(), b.begin() + 65);
  Put32(&b[68], Magic);
  return b;
}

void TOptionsRecord::FromBytes(const std::array<std::uint8_t, OptionsRecordSize>& b) {
  ThinkingTime = b[0];
  BackDesignIndex = b[1];
  std::copy(b.begin() + 2, b.begin() + 4, reserved2_.begin());
  BackTint = Get32(&b[4]);
  BidSystemNo = b[8];
  LanguageIndex = b[9];
  reserved10_ = b[10];
  std::copy(b.begin() + 11, b.begin() + 38, name_.begin());
  EventIndex = b[38];
  SessionIndex = b[39];
  ScoringScale = b[40];
  std::copy(b.begin() + 41, b.begin() + 44, reserved41_.begin());
  LastSavedBoard = Get32(&b[44]);
  for (int i = 0; i < 4; ++i) SchemeColors[i] = Get32(&b[48 + 4 * i]);
  BrightFaceColours = b[64];
  std::copy(b.begin() + 65, b.begin() + 68, reserved65_.begin());
  Magic = Get32(&b[68]);
}

std::string TOptionsRecord::PlayerName() const {
  // A damaged length byte must not read past the 26 characters the record holds.
  const std::size_t length = std::min<std::size_t>(name_[0], MaxOptionsNameLength);
  return std::string(name_.begin() + 1, name_.begin() + 1 + length);
}

void TOptionsRecord::SetPlayerName(std::string_view name) {
  std::size_t length = std::min(name.size(), MaxOptionsNameLength);
  // Names come from the UI as UTF-8: a cut inside a character would leave a broken byte sequence
  // in the record and in the score file's name, so the cut moves back to the character's start.
  if (length < name.size()) {
    while (length > 0 && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) --length;
  }
  name_[0] = static_cast<std::uint8_t>(length);
  std::copy(name.begin(), name.begin() + length, name_.begin() + 1);
}

Problem Options::SaveOptions() const {
  const auto bytes = Record.ToBytes();
  return WriteFileAtomically(file_, std::string(bytes.begin(), bytes.end()));
}

Problem Options::ResetOptions() {
  TOptionsRecord& r = Record;
  r.ThinkingTime = 4;
  r.BackDesignIndex = 13;
  r.SetPlayerName("");
  r.EventIndex = 0;
  r.SessionIndex = 0;
  r.ScoringScale = 0;
  r.LastSavedBoard = 0;
  r.LanguageIndex = 0;
  r.BrightFaceColours = 1;
  r.BackTint = DefaultBackTint;
  r.Magic = OptionsMagic;
  r.SchemeColors = LightScheme;
  return SaveOptions();
}

bool Options::FileExists() const {
  std::error_code ec;
  return std::filesystem::is_regular_file(file_, ec);
}

Problem Options::LoadOptions() {
  std::array<std::uint8_t, OptionsRecordSize> bytes{};
  std::ifstream in(file_, std::ios::binary);
  if (!in) return ResetOptions();
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A file shorter than 72 bytes counts as damaged. For a longer file, only the first 72 bytes are
  // read.
  if (in.gcount() != static_cast<std::streamsize>(bytes.size())) return ResetOptions();
  Record.FromBytes(bytes);
  // Record has already been filled from the file here, so any field ResetOptions does not set
  // keeps the bytes just read.
  if (Record.Magic != OptionsMagic) return ResetOptions();
  return {};
}

void DefaultColours(TOptionsRecord& record, Game& game) {
  record.SchemeColors = LightScheme;
  game.TableColor = LightScheme[0];
}

void ApplyWorkingCopies(const TOptionsRecord& record, Game& game) {
  game.CardBackColor = record.BackTint;
  game.CardBackDesign = record.BackDesignIndex;
  game.BrightRed = record.BrightFaceColours != 0;
  game.TableColor = record.SchemeColors[0];
}

}  // namespace karvane
