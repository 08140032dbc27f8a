// Player names: a name the program accepts names one file directly inside the data folder, and
// the options record keeps it whole.
#include <cstdint>
#include <filesystem>
#include <string>

#include "boards/options.h"
#include "fuzz_support.h"
#include "scoring/score_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace karvane;
  namespace fs = std::filesystem;
  const std::string name(fuzz::Text(data, size));

  TOptionsRecord record;
  record.SetPlayerName(name);
  const std::string kept = record.PlayerName();
  FUZZ_CHECK(kept.size() <= MaxOptionsNameLength);
  FUZZ_CHECK(name.starts_with(kept));

  if (!PlayerNameProblem(name).empty()) return 0;
  FUZZ_CHECK(kept == name);

  // A folder that does not exist: the score file is looked for and not found, nothing is written.
  const fs::path folder = fuzz::ScratchFolder() / "no-such-folder";
  ScoreFile scores(folder, {});
  FUZZ_CHECK(scores.OpenScoreFile(name).empty());
  const fs::path file = scores.FilePath();
  const fs::path relative = file.lexically_relative(folder);
  FUZZ_CHECK(file.parent_path() == folder);
  FUZZ_CHECK(file.lexically_normal().parent_path() == folder.lexically_normal());
  FUZZ_CHECK(std::distance(relative.begin(), relative.end()) == 1);
  FUZZ_CHECK(relative != "." && relative != "..");
  FUZZ_CHECK(relative.string() == name + std::string(ScoreFileExtension));
  return 0;
}
