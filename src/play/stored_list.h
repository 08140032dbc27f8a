// The look-ahead search's memory of positions it has met: one record per searched position, kept
// in a vector sorted by key so a position is found by binary search.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace karvane {

// A position key of at most 60 characters, stored inline so making one never allocates.
class SearchKey {
 public:
  static constexpr std::size_t Capacity = 60;
  SearchKey() = default;
  explicit SearchKey(std::string_view text) { Assign(text); }
  // Longer text is cut to the capacity.
  void Assign(std::string_view text) {
    Length = 0;
    Append(text);
  }
  void Append(char c) {
    if (Length < Capacity) Text[Length++] = c;
  }
  // One block copy: the search makes a key for every simulated card.
  void Append(std::string_view text) {
    const std::size_t n = std::min(text.size(), Capacity - Length);
    if (n == 0) return;
    std::memcpy(Text.data() + Length, text.data(), n);
    Length = static_cast<std::uint8_t>(Length + n);
  }
  std::string_view View() const { return {Text.data(), Length}; }
  std::size_t Size() const { return Length; }
  // Byte by byte; a proper prefix sorts first.
  friend bool operator<(const SearchKey& a, const SearchKey& b) { return a.View() < b.View(); }
  friend bool operator==(const SearchKey& a, const SearchKey& b) { return a.View() == b.View(); }

 private:
  std::array<char, Capacity> Text{};
  std::uint8_t Length = 0;
};

// What the search knows about one position at the table: the candidates it was given and the best
// of those played out so far.
struct SearchRecord {
  std::array<CardWord, 5> Cand{};
  std::uint32_t Best = 0;
  std::int8_t Depth = 0;       // cards played at the position
  std::int8_t BestScore = 14;  // defenders' tricks from Depth to the end in the best line; 14: none
  std::uint8_t Count = 0;      // leading non-zero candidates among the first four
  std::int8_t Tried = -1;      // last candidate fully examined; -1: none
  bool DefenderMoves = false;
  SearchKey Key;
};

// Records sorted by key in ascending byte order. The list owns its records.
class TStoredList {
 public:
  // Frees every record and empties the list.
  void Clear();
  // The count at which the search is told the list is full; the list itself goes on growing.
  void SetCapacity(std::size_t capacity);
  std::size_t Capacity() const { return CapacityLimit; }
  std::size_t Count() const { return Records.size(); }
  bool Full() const { return Records.size() >= CapacityLimit; }
  std::string_view KeyAt(std::size_t index) const;
  SearchRecord* At(std::size_t index) const { return Records[index].get(); }
  struct FindResult {
    bool Found = false;
    std::size_t Index = 0;  // the record's index when found, else where it would go
    friend bool operator==(const FindResult&, const FindResult&) = default;
  };
  // A key longer than a record key is cut to that length first.
  FindResult Find(std::string_view key) const;
  // Index must be where Find placed the record's key, which keeps the list sorted.
  void Insert(std::size_t index, std::unique_ptr<SearchRecord> record);
  // Takes the record out of the list; the caller owns it from then on.
  std::unique_ptr<SearchRecord> Remove(std::size_t index);

 private:
  std::vector<std::unique_ptr<SearchRecord>> Records;
  std::size_t CapacityLimit = 40000;
};

}  // namespace karvane
