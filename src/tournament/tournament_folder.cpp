/*
 * Puts a made tournament on disk by way of a hidden folder beside the target. TournamentFileNames
 * fixes the file order, PartialFolder names the staging folder, and WriteTournamentFolder writes
 * every file there before it moves the folder, or each file, into place.
 */
#include "tournament/tournament_folder.h"

#include <fstream>
#include <system_error>

#include "bidding/engine/bid_system.h"

namespace karvane::tournament {

namespace fs = std::filesystem;

namespace {

// Any earlier file is truncated; the result is the stream's state after the flush, so a failed
// write or flush returns false.
bool WriteFile(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
  return static_cast<bool>(out.flush());
}

}  // namespace

std::vector<std::string> TournamentFileNames() {
  std::vector<std::string> names = {"KarvaneINI.txt"};
  for (const auto system : bidding::AllBidSystems)
    names.push_back(std::string(bidding::SystemFor(system).ResourceName) + ".txt");
  return names;
}

// A trailing separator leaves an empty filename, so the name is then taken from the parent path:
// both "out/tour" and "out/tour/" give "out/.tour.partial".
fs::path PartialFolder(const fs::path& folder) {
  const fs::path clean = folder.lexically_normal();
  const fs::path name = clean.has_filename() ? clean.filename() : clean.parent_path().filename();
  const fs::path parent =
      clean.has_filename() ? clean.parent_path() : clean.parent_path().parent_path();
  return parent / ("." + name.string() + ".partial");
}

std::string WriteTournamentFolder(const TournamentFiles& files, const fs::path& folder) {
  std::error_code ec;
  const fs::path partial = PartialFolder(folder);
  // A partial folder left by a kill is never a tournament: it goes first.
  fs::remove_all(partial, ec);
  // With the leftover removed just above, false from create_directories means the folder could not
  // be made.
  if (!fs::create_directories(partial, ec) || ec)
    return "cannot make the folder " + partial.string() + ": " + ec.message();
  const auto fail = [&](const std::string& what) {
    std::error_code ignored;
    fs::remove_all(partial, ignored);
    return what;
  };
  const std::vector<std::string> names = TournamentFileNames();
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string& bytes = i == 0 ? files.BoardDatabase : files.SequenceFiles[i - 1];
    if (!WriteFile(partial / names[i], bytes)) return fail("cannot write " + names[i]);
  }
  if (!fs::exists(folder, ec)) {
    // The parent is made first so that the rename works for a target whose parent folders are new;
    // the rename then sets ec afresh, so only its own error is reported.
    if (folder.has_parent_path()) fs::create_directories(folder.parent_path(), ec);
    fs::rename(partial, folder, ec);
    if (ec) return fail("cannot rename the folder into " + folder.string() + ": " + ec.message());
    return "";
  }
  if (!fs::is_directory(folder, ec)) return fail(folder.string() + " is not a folder");
  for (const std::string& name : names) {
    fs::rename(partial / name, folder / name, ec);
    if (ec) return fail("cannot replace " + (folder / name).string() + ": " + ec.message());
  }
  fs::remove_all(partial, ec);
  return "";
}

}  // namespace karvane::tournament
