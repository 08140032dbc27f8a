// The options record: any 72 bytes read into the record write back unchanged, and "Options.dat"
// of any length either loads as it is or is replaced by a valid record of the defaults.
#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "boards/options.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace karvane;
  std::array<std::uint8_t, OptionsRecordSize> bytes{};
  std::copy_n(data, std::min(size, bytes.size()), bytes.begin());
  TOptionsRecord record;
  record.FromBytes(bytes);
  FUZZ_CHECK(record.ToBytes() == bytes);
  FUZZ_CHECK(record.PlayerName().size() <= MaxOptionsNameLength);

  // The file as it stands on disk, of whatever length.
  Options options(fuzz::ScratchFolder());
  {
    std::ofstream out(options.File(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  FUZZ_CHECK(options.LoadOptions().empty());
  FUZZ_CHECK(options.Record.Magic == OptionsMagic);
  const auto loaded = options.Record.ToBytes();
  if (size >= OptionsRecordSize && record.Magic == OptionsMagic) {
    // A valid record is taken as it is (bytes after it mean nothing and stay).
    FUZZ_CHECK(loaded == bytes);
  } else {
    // Anything else is replaced by the defaults, written at once as one whole record.
    std::ifstream in(options.File(), std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    FUZZ_CHECK(file.size() == OptionsRecordSize);
    FUZZ_CHECK(std::equal(file.begin(), file.end(), loaded.begin(), [](char a, std::uint8_t b) {
      return static_cast<std::uint8_t>(a) == b;
    }));
    FUZZ_CHECK(options.Record.ThinkingTime == 4 && options.Record.PlayerName().empty());
  }
  return 0;
}
