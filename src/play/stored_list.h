// The look-ahead search's memory of positions it has met: one record per searched position, kept
// in a vector sorted by key so a position is found by binary search.
#pragma once

#include <array>
#include <cstdint>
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
  void Assign(std::string_view text);
  std::string_view View() const { return {Text.data(), Length}; }
  std::size_t Size() const { return Length; }
  // Byte by byte; a proper prefix sorts first.
  friend bool operator<(const SearchKey& a, const SearchKey& b) { return a.View() < b.View(); }
  friend bool operator==(const SearchKey& a, const SearchKey& b) { return a.View() == b.View(); }

 private:
  std::array<char, Capacity> Text{};
  std::uint8_t Length = 0;
};

struct SearchRecord {
  std::array<CardWord, 5> Cand{};
  std::uint32_t Best = 0;
  std::int8_t Depth = 0;
  std::int8_t BestScore = 14;  // 14: no line finished yet
  std::uint8_t Count = 0;
  std::int8_t Tried = -1;
  bool DefenderMoves = false;
  SearchKey Key;
};

class TStoredList {
 public:
  void Clear();
  void SetCapacity(std::size_t capacity);
  std::size_t Capacity() const { return CapacityLimit; }
  std::size_t Count() const { return Records.size(); }
  std::string_view KeyAt(std::size_t index) const;
  SearchRecord* At(std::size_t index) const { return Records[index].get(); }
  struct FindResult {
    bool Found = false;
    std::size_t Index = 0;  // the record's index when found, else where it would go
  };
  FindResult Find(std::string_view key) const;
  void Insert(std::size_t index, std::unique_ptr<SearchRecord> record);
  // Takes the record out of the list without freeing it; the caller owns it from then on.
  std::unique_ptr<SearchRecord> Remove(std::size_t index);

 private:
  std::vector<std::unique_ptr<SearchRecord>> Records;
  std::size_t CapacityLimit = 40000;
};

}  // namespace karvane
