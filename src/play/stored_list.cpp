// Sorted store of search records.
#include "play/stored_list.h"

namespace karvane {

void TStoredList::Clear() { Records.clear(); }

// Reserving the whole capacity up front keeps inserts from reallocating until the limit is passed.
void TStoredList::SetCapacity(std::size_t capacity) {
  CapacityLimit = capacity;
  Records.reserve(capacity);
}

std::string_view TStoredList::KeyAt(std::size_t index) const { return Records[index]->Key.View(); }

// Lower-bound binary search: lo ends at the first key not below the search key, which is where a
// missing key would be inserted. Found comes from the last probe that moved left, and that probe
// is at lo.
TStoredList::FindResult TStoredList::Find(std::string_view key) const {
  FindResult r;
  if (key.size() > SearchKey::Capacity) key = key.substr(0, SearchKey::Capacity);
  std::ptrdiff_t lo = 0, hi = static_cast<std::ptrdiff_t>(Records.size()) - 1;
  while (hi >= lo) {
    const std::ptrdiff_t mid = (lo + hi) / 2;
    const std::string_view k = Records[static_cast<std::size_t>(mid)]->Key.View();
    if (k < key) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
      r.Found = k == key;
    }
  }
  r.Index = static_cast<std::size_t>(lo);
  return r;
}

void TStoredList::Insert(std::size_t index, std::unique_ptr<SearchRecord> record) {
  Records.insert(Records.begin() + static_cast<std::ptrdiff_t>(index), std::move(record));
}

std::unique_ptr<SearchRecord> TStoredList::Remove(std::size_t index) {
  auto record = std::move(Records[index]);
  Records.erase(Records.begin() + static_cast<std::ptrdiff_t>(index));
  return record;
}

}  // namespace karvane
