/*
 * Works out at start-up where the program lives, whether test mode is on and which folder holds
 * its files. It can also replace a file's contents through a temporary file and a rename.
 * StartUpEnvironment weighs IsInstalledProgramFolder and IsWritableFolder to choose between the
 * program's own folder and the per-user folder that DefaultUserDataFolder supplies.
 */
#include "core/environment.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace karvane {

namespace fs = std::filesystem;

// Making a file inside a folder needs both write and search permission. A missing path or a plain
// file gives false without throwing.
bool IsWritableFolder(const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return false;
  return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

bool IsInstalledProgramFolder(const fs::path& programFolder) {
  // For /usr/local/bin this checks /usr/local/share/applications/karvane.desktop. A folder not
  // named exactly bin never counts as installed.
  if (programFolder.filename() != "bin") return false;
  std::error_code ec;
  return fs::is_regular_file(
      programFolder.parent_path() / "share" / "applications" / DesktopEntryName, ec);
}

Environment StartUpEnvironment(const fs::path& startFolder, const fs::path& programFile,
                               const fs::path& userDataFolder) {
  Environment env;
  std::error_code ec;
  env.TestMode = fs::exists(startFolder / TestModeMarker, ec);
  env.ProgramFolder = programFile.parent_path();
  if (!IsInstalledProgramFolder(env.ProgramFolder) && IsWritableFolder(env.ProgramFolder)) {
    env.DataFolder = env.ProgramFolder;
  } else {
    // A failure to create the folder is not reported, and DataFolder names it anyway.
    fs::create_directories(userDataFolder, ec);
    env.DataFolder = userDataFolder;
  }
  return env;
}

fs::path CurrentProgramFile() {
  std::error_code ec;
  auto p = fs::read_symlink("/proc/self/exe", ec);
  // Without a readable /proc/self/exe, the working folder joined with the program's name is used
  // instead.
  if (ec) return fs::current_path(ec) / "karvane";
  return p;
}

fs::path DefaultUserDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "karvane";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".local" / "share" / "karvane";
  std::error_code ec;
  // On error temp_directory_path gives an empty path, so the result is the relative path karvane.
  return fs::temp_directory_path(ec) / "karvane";
}

std::string WriteFileAtomically(const fs::path& file, const std::string& bytes) {
  // The temporary file sits beside the target so that the rename stays on one file system and
  // replaces the target in one step.
  const fs::path temp = file.string() + ".tmp";
  const auto fail = [&](const char* step) {
    std::string message =
        "Could not write \"" + file.string() + "\": " + step + ": " + std::strerror(errno);
    return message;
  };
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("cannot create the temporary file");
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      // The message is built before close and unlink run, because either may change errno.
      const std::string message = fail("write failed");
      ::close(fd);
      ::unlink(temp.c_str());
      return message;
    }
    done += static_cast<std::size_t>(n);
  }
  // Flushing before the rename puts the bytes on disk before the name points at them.
  if (::fsync(fd) != 0) {
    const std::string message = fail("flush failed");
    ::close(fd);
    ::unlink(temp.c_str());
    return message;
  }
  if (::close(fd) != 0) {
    const std::string message = fail("close failed");
    ::unlink(temp.c_str());
    return message;
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    const std::string message = fail("rename failed");
    ::unlink(temp.c_str());
    return message;
  }
  // The rename itself lives in the folder: flush it too, so a power cut cannot bring back the
  // old file. A folder that cannot be opened or flushed still holds the new file.
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

}  // namespace karvane
