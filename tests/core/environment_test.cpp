#include "core/environment.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace karvane {
namespace {

namespace fs = std::filesystem;

class TempFolder : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/karvane-env-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root_, ec);
  }
  static void Touch(const fs::path& p) { std::ofstream(p) << "x"; }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path root_;
};

TEST_F(TempFolder, TestModeFollowsTheStartFolderNotTheProgramFolder) {
  const fs::path start = root_ / "start", program = root_ / "program";
  fs::create_directories(start);
  fs::create_directories(program);
  Touch(program / "RFR.CDA");
  EXPECT_FALSE(StartUpEnvironment(start, program / "karvane", root_ / "user").TestMode);
  Touch(start / "RFR.CDA");
  fs::remove(program / "RFR.CDA");
  const Environment env = StartUpEnvironment(start, program / "karvane", root_ / "user");
  EXPECT_TRUE(env.TestMode);
  EXPECT_EQ(env.ProgramFolder, program);
  EXPECT_EQ(env.DataFolder, program);
}

TEST_F(TempFolder, DataFolderFallsBackWhenTheProgramFolderIsMissing) {
  // A folder that does not exist cannot be written, whoever runs the test.
  const Environment env =
      StartUpEnvironment(root_, root_ / "no-such-folder" / "karvane", root_ / "user" / "karvane");
  EXPECT_EQ(env.DataFolder, root_ / "user" / "karvane");
  EXPECT_TRUE(fs::is_directory(env.DataFolder));
}

TEST_F(TempFolder, DataFolderFallsBackWhenTheProgramFolderIsReadOnly) {
  // An installed program: its folder exists but cannot be written.
  fs::path program = root_ / "bin";
  fs::create_directories(program);
  fs::permissions(program, fs::perms::owner_read | fs::perms::owner_exec);
  if (::access(program.c_str(), W_OK) == 0) {
    // Root may write whatever the permissions say; a file system that refuses writes still says
    // no to root. The kernel's settings folder is one wherever the tests run in a container.
    program = "/proc/sys";
    if (!fs::is_directory(program) || ::access(program.c_str(), W_OK) == 0)
      GTEST_SKIP() << "this user may write to read-only folders, and no read-only file system";
  }
  const Environment env = StartUpEnvironment(root_, program / "karvane", root_ / "user");
  EXPECT_EQ(env.ProgramFolder, program);
  EXPECT_EQ(env.DataFolder, root_ / "user");
  EXPECT_TRUE(fs::is_directory(env.DataFolder));
}

// Sets or clears environment variables for one test and puts them back afterwards.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  ~ScopedVariable() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DefaultUserDataFolder, XdgDataHomeThenTheHomeFolder) {
  const struct {
    std::optional<std::string> xdg, home;
    fs::path expected;
  } cases[] = {
      {"/data/anne", "/home/anne", "/data/anne/karvane"},
      {std::nullopt, "/home/anne", "/home/anne/.local/share/karvane"},
      {"", "/home/anne", "/home/anne/.local/share/karvane"},  // an empty value counts as unset
      {std::nullopt, std::nullopt, fs::temp_directory_path() / "karvane"},
  };
  for (const auto& c : cases) {
    const ScopedVariable xdg("XDG_DATA_HOME", c.xdg);
    const ScopedVariable home("HOME", c.home);
    EXPECT_EQ(DefaultUserDataFolder(), c.expected)
        << "XDG_DATA_HOME " << c.xdg.value_or("(unset)") << ", HOME " << c.home.value_or("(unset)");
  }
}

TEST_F(TempFolder, AnInstalledCopyKeepsItsFilesInTheUserFolder) {
  // An installation under the user's own prefix: the program's folder could be written.
  const fs::path prefix = root_ / "prefix", bin = prefix / "bin";
  fs::create_directories(bin);
  fs::create_directories(prefix / "share" / "applications");
  EXPECT_EQ(StartUpEnvironment(root_, bin / "karvane", root_ / "user").DataFolder, bin);
  Touch(prefix / "share" / "applications" / "karvane.desktop");
  const Environment env = StartUpEnvironment(root_, bin / "karvane", root_ / "user");
  EXPECT_EQ(env.ProgramFolder, bin);
  EXPECT_EQ(env.DataFolder, root_ / "user");
  EXPECT_TRUE(fs::is_directory(env.DataFolder));
  // A build folder that merely has such a neighbour is not an installation.
  const fs::path build = prefix / "build";
  fs::create_directories(build);
  EXPECT_EQ(StartUpEnvironment(root_, build / "karvane", root_ / "user").DataFolder, build);
}

TEST_F(TempFolder, AtomicWriteReplacesTheWholeFile) {
  const fs::path file = root_ / "Options.dat";
  std::ofstream(file) << "an older and longer content";
  EXPECT_EQ(WriteFileAtomically(file, std::string("new\0bytes", 9)), "");
  EXPECT_EQ(Read(file), std::string("new\0bytes", 9));
  EXPECT_FALSE(fs::exists(root_ / "Options.dat.tmp"));
}

TEST_F(TempFolder, AtomicWriteReportsTheFileAndReason) {
  const fs::path file = root_ / "missing-folder" / "Options.dat";
  const std::string error = WriteFileAtomically(file, "x").English();
  EXPECT_NE(error.find(file.string()), std::string::npos) << error;
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
  // A folder where the file should be cannot be replaced by a file.
  fs::create_directories(root_ / "Options.dat");
  EXPECT_NE(WriteFileAtomically(root_ / "Options.dat", "x"), "");
  EXPECT_TRUE(fs::is_directory(root_ / "Options.dat"));
}

}  // namespace
}  // namespace karvane
