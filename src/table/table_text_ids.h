// Texts the table composes into what it shows (board panel, contract line, score pad, results
// grid, messages). The window fills them in the interface language; the defaults are English.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace karvane {

enum class TableText : std::uint8_t {
  Vul0,  // "None"
  Vul1,  // "N-S"
  Vul2,  // "E-W"
  Vul3,  // "Both"
  By,
  YourScore,
  HCP,
  NewPlayerMessage,
  Pass,
  Dbl,
  Redbl,
  Tricks,
  Score,
  Done,
  PassedOut,
  AfterLead,
  Karvane,
  North,
  East,
  South,
  West,
  MatchPoints,
  SessionMatchPoints,
  SessionPercent,
  No,
  Contract,
  Qualification,
  Semifinals,
  Finals,
  SessionA,
  SessionB,
  SessionC,
  SessionD,
  DanishPlusBeingUsed,
  GuideMissing,
  DeclarerHeading,
  ResultNotSaved,
  Count
};

inline constexpr std::size_t TableTextCount = static_cast<std::size_t>(TableText::Count);

// The English texts, in the order of TableText.
inline constexpr std::array<std::string_view, TableTextCount> EnglishTableTexts = {
    "None",
    "N-S",
    "E-W",
    "Both",
    "By",
    "Your score on this hand",
    "HCP",
    "Go to the \"Preferences\" screen and type in a New Player Name",
    "Pass",
    "Dbl",
    "ReDbl",
    "Tricks",
    "Score",
    "Switching to the first hand in Karvane",
    "Passed out",
    "After lead of the",
    "Karvane",
    "North",
    "East",
    "South",
    "West",
    "Match Points",
    "MPs in this Session",
    "Pct this Session",
    "No",
    "Contract",
    "Qualification",
    "Semifinals",
    "Finals",
    "A",
    "B",
    "C",
    "D",
    "Danish Plus being used",
    "The Karvane .HLP system is not availalbe.",
    "By",
    "This board's result is not saved yet. It is kept, and saved with the next board or when "
    "Karvane closes.",
};

// UTF-8 texts by id; a new table holds the English ones.
class TableTexts {
 public:
  TableTexts();
  const std::string& operator[](TableText id) const { return texts_[static_cast<std::size_t>(id)]; }
  void Set(TableText id, std::string text) {
    texts_[static_cast<std::size_t>(id)] = std::move(text);
  }
  const std::string& SeatName(int seat) const {
    return (*this)[static_cast<TableText>(static_cast<int>(TableText::North) + (seat & 3))];
  }
  // The bidding systems' names by system number, as the board panel shows them; "" leaves the
  // English caption.
  void SetSystemName(std::size_t system, std::string name) {
    if (system < systems_.size()) systems_[system] = std::move(name);
  }
  std::string_view SystemName(std::size_t system) const {
    return system < systems_.size() ? std::string_view(systems_[system]) : std::string_view();
  }

 private:
  std::array<std::string, TableTextCount> texts_;
  std::array<std::string, 8> systems_;
};

}  // namespace karvane
