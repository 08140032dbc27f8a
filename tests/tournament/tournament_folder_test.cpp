#include "tournament/tournament_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stop_token>

#include "tournament/data_check.h"
#include "tournament/tournament.h"

namespace karvane::tournament {
namespace {

namespace fs = std::filesystem;

// A tournament of one small session with a short lead study, fast enough for a test.
TournamentFiles SmallTournament(std::uint64_t seed, int threads, std::stop_token stop = {}) {
  LeadStudyOptions leads;
  leads.Seed = seed;
  leads.FirstDeals = 2;
  leads.MoreDeals = 2;
  leads.MaxDeals = 2;
  return MakeTournament(seed, threads, {}, &leads, OneSession(2), stop);
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class TournamentFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("karvane-folder-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

// The same seed makes the same bytes, whatever the number of threads; the files pass the checks
// of a tournament of one's own, and the session is not the built-in tournament's.
TEST_F(TournamentFolder, OneSeedOneTournamentWhateverTheThreads) {
  const TournamentFiles one = SmallTournament(42, 1);
  const TournamentFiles two = SmallTournament(42, 2);
  EXPECT_EQ(one.BoardDatabase, two.BoardDatabase);
  EXPECT_EQ(one.SequenceFiles, two.SequenceFiles);
  EXPECT_EQ(CheckBoardDatabase(one.BoardDatabase), std::vector<std::string>{});
  EXPECT_FALSE(CheckBoardDatabase(one.BoardDatabase, BuiltInRules()).empty());
  for (const auto& file : one.SequenceFiles)
    EXPECT_EQ(CheckSequenceFile(file, one.BoardDatabase), std::vector<std::string>{});
  EXPECT_NE(one.BoardDatabase.find("[1.2]"), std::string::npos);
  EXPECT_EQ(one.BoardDatabase.find("[1.3]"), std::string::npos);

  const fs::path folder = root_ / "Club night";
  ASSERT_EQ(WriteTournamentFolder(one, folder), "");
  const auto names = TournamentFileNames();
  ASSERT_EQ(names.size(), 7u);
  EXPECT_EQ(ReadFile(folder / names[0]), one.BoardDatabase);
  for (std::size_t i = 1; i < names.size(); ++i)
    EXPECT_EQ(ReadFile(folder / names[i]), one.SequenceFiles[i - 1]) << names[i];
  EXPECT_FALSE(fs::exists(PartialFolder(folder)));
}

// A stop request ends the making with SolveCancelled, and nothing is written.
TEST_F(TournamentFolder, ACancelledMakingThrowsAndWritesNothing) {
  std::stop_source stop;
  stop.request_stop();
  EXPECT_THROW(SmallTournament(42, 2, stop.get_token()), SolveCancelled);
  EXPECT_TRUE(fs::is_empty(root_));
}

// What a kill leaves is only the hidden partial folder, which the next write clears; an existing
// folder keeps its other files and gets the new tournament's.
TEST_F(TournamentFolder, APartialFolderIsNeverATournament) {
  TournamentFiles files;
  files.BoardDatabase = "boards";
  for (std::size_t i = 0; i < files.SequenceFiles.size(); ++i)
    files.SequenceFiles[i] = "auctions " + std::to_string(i);
  const fs::path folder = root_ / "Mine";
  const fs::path partial = PartialFolder(folder);
  EXPECT_EQ(partial.parent_path(), root_);
  EXPECT_EQ(partial.filename().string().front(), '.');
  // A killed write: the partial folder holds some files, the target does not exist.
  fs::create_directories(partial);
  std::ofstream(partial / "KarvaneINI.txt") << "half";
  EXPECT_FALSE(fs::exists(folder));
  ASSERT_EQ(WriteTournamentFolder(files, folder), "");
  EXPECT_EQ(ReadFile(folder / "KarvaneINI.txt"), "boards");
  EXPECT_FALSE(fs::exists(partial));

  std::ofstream(folder / "Other.png") << "picture";
  files.BoardDatabase = "new boards";
  ASSERT_EQ(WriteTournamentFolder(files, folder / ""), "");
  EXPECT_EQ(ReadFile(folder / "KarvaneINI.txt"), "new boards");
  EXPECT_EQ(ReadFile(folder / "Other.png"), "picture");
  EXPECT_FALSE(fs::exists(partial));

  // A file where the folder should be: refused, and the file stays.
  std::ofstream(root_ / "Plain") << "x";
  EXPECT_NE(WriteTournamentFolder(files, root_ / "Plain"), "");
  EXPECT_EQ(ReadFile(root_ / "Plain"), "x");
  EXPECT_FALSE(fs::exists(PartialFolder(root_ / "Plain")));
}

}  // namespace
}  // namespace karvane::tournament
