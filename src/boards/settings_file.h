// Preferences that go beyond the 72-byte options record, in one text file of key=value lines
// beside it ("Settings.ini" in the data folder). The file is read tolerantly: a missing file
// means every default, lines that cannot be read are skipped, and keys this version does not
// know are kept and written back, so a newer or older program sharing the folder loses nothing.
// Every save replaces the file as one step (temporary file, flush, rename).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace karvane {

inline constexpr std::string_view SettingsFileName = "Settings.ini";

// Who chooses the computer's cards and the user's play hints.
enum class ComputerPlay : std::uint8_t { Classic, Expert };
// Where the computer's calls come from and which of the user's calls are accepted.
enum class BiddingMode : std::uint8_t { Stored, Free };

// Where the user stands in one tournament of their own.
struct TournamentPlace {
  int Event = 0;
  int Session = 0;
  int Board = 1;
  friend bool operator==(const TournamentPlace&, const TournamentPlace&) = default;
};

class Settings {
 public:
  // The keys of this version's preferences.
  static constexpr std::string_view ComputerPlayKey = "computer_play";
  static constexpr std::string_view BiddingKey = "bidding";
  static constexpr std::string_view LargeIndicesKey = "large_indices";
  static constexpr std::string_view FourColourDeckKey = "four_colour_deck";
  static constexpr std::string_view PlacePrefix = "place.";

  // Values held but not yet read from any file: every getter gives its default.
  Settings() = default;
  explicit Settings(std::filesystem::path dataFolder)
      : file_(std::move(dataFolder) / SettingsFileName) {}

  // Reads the file. A missing file is no error (every value its default, nothing written).
  // Returns "" or a message when the file exists but cannot be read; the values then stay at
  // their defaults and Save leaves that file alone rather than overwrite what it could not see.
  std::string Load();
  // Writes every value held, known or not, in the order first read or set. Returns "" or a
  // message naming the file and the reason; on failure the previous file stays as it was.
  std::string Save() const;
  const std::filesystem::path& File() const { return file_; }

  // ---- Typed preferences ------------------------------------------------------------------
  ComputerPlay ComputerPlayMode() const;
  void SetComputerPlayMode(ComputerPlay mode);
  BiddingMode Bidding() const;
  void SetBidding(BiddingMode mode);
  // Card faces with indices about half as large again.
  bool LargeIndices() const;
  void SetLargeIndices(bool on);
  // Clubs green and diamonds orange on the cards and in suit symbols of text.
  bool FourColourDeck() const;
  void SetFourColourDeck(bool on);
  // The place in a tournament of the user's own, by any name (spaces and any characters allowed).
  std::optional<TournamentPlace> Place(std::string_view tournament) const;
  void SetPlace(std::string_view tournament, const TournamentPlace& place);

  // ---- Any key ------------------------------------------------------------------------------
  // Keys are ASCII letters, digits, '.', '_', '-' and '%'; a setter given any other key does
  // nothing and returns false. Values are any text; line breaks and backslashes are stored escaped.
  static bool IsValidKey(std::string_view key);
  std::optional<std::string> Value(std::string_view key) const;
  std::string String(std::string_view key, std::string_view fallback) const;
  // "true"/"false", "yes"/"no", "on"/"off", "1"/"0" in any case; anything else is the fallback.
  bool Bool(std::string_view key, bool fallback) const;
  // A whole number within [low, high]; anything else (or out of range) is the fallback.
  int Int(std::string_view key, int fallback, int low, int high) const;
  bool SetString(std::string_view key, std::string_view value);
  bool SetBool(std::string_view key, bool value);
  bool SetInt(std::string_view key, int value);
  bool Remove(std::string_view key);

  // The values held, in file order (for tests and diagnostics).
  const std::vector<std::pair<std::string, std::string>>& Entries() const { return entries_; }

  // The text of the file for these values, and the values read from such a text (the last of
  // repeated keys wins; blank lines, comments and lines without a valid key are skipped).
  std::string Text() const;
  void ReadText(std::string_view text);

 private:
  std::filesystem::path file_;
  std::vector<std::pair<std::string, std::string>> entries_;
  bool unreadable_ = false;
};

}  // namespace karvane
