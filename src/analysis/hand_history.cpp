#include "analysis/hand_history.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>

#include "core/environment.h"
#include "scoring/score_file.h"

namespace fs = std::filesystem;

namespace karvane {

namespace {

// Appends from several threads of this program take turns; flock keeps out a second program.
std::mutex& AppendLock() {
  static std::mutex lock;
  return lock;
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

bool ReadAt(int fd, off_t offset, std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        ::pread(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool WriteAt(int fd, off_t offset, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Where the last complete part of the file ends: after the empty line that closes the header or
// the last game. Everything after it is a game cut short. Reads backwards in blocks.
bool CompleteLength(int fd, off_t size, off_t& complete) {
  constexpr off_t Block = 1 << 16;
  off_t end = size;
  std::string tail;
  while (end > 0) {
    const off_t start = end > Block ? end - Block : 0;
    std::string block(static_cast<std::size_t>(end - start), '\0');
    if (!ReadAt(fd, start, block)) return false;
    tail = block + tail.substr(0, 2);  // a line end may straddle the blocks
    for (std::size_t i = tail.size(); i >= 2; --i) {
      // "\n\n" or "\n\r\n" ending at i: an empty line.
      if (tail[i - 1] != '\n') continue;
      if (tail[i - 2] == '\n' || (i >= 3 && tail[i - 2] == '\r' && tail[i - 3] == '\n')) {
        complete = start + static_cast<off_t>(i);
        return true;
      }
    }
    end = start;
  }
  complete = 0;
  return true;
}

Problem Failure(const fs::path& file, FileStep step) {
  return FileNotWritten(file.string(), step, errno);
}

}  // namespace

fs::path HistoryPath(const fs::path& dataFolder, std::string_view playerName) {
  if (PlayerNameProblem(playerName)) return {};
  return dataFolder / (std::string(playerName) + std::string(HistoryExtension));
}

Problem AppendGame(const fs::path& file, const FinishedBoard& board) {
  if (file.empty()) {
    Problem problem;
    problem.Id = ProblemId::HistoryNameNotAFile;
    return problem;
  }
  std::lock_guard guard(AppendLock());
  std::error_code ec;
  const bool existed = fs::exists(file, ec);
  FileDescriptor fd(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
  if (fd.Get() < 0) return Failure(file, FileStep::Open);
  if (::flock(fd.Get(), LOCK_EX) != 0) return Failure(file, FileStep::Lock);
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) return Failure(file, FileStep::ReadSize);
  off_t end = 0;
  if (!CompleteLength(fd.Get(), info.st_size, end)) return Failure(file, FileStep::ReadEnd);
  // A game cut short by a crash would run into the new one; only whole games stay.
  if (end < info.st_size && ::ftruncate(fd.Get(), end) != 0)
    return Failure(file, FileStep::RemoveCutShort);
  std::string text = end == 0 ? std::string(PbnFileHeader) : std::string();
  text += PbnGameText(board);
  if (!WriteAt(fd.Get(), end, text)) return Failure(file, FileStep::Write);
  if (::fsync(fd.Get()) != 0) return Failure(file, FileStep::Flush);
  if (!existed) {
    // The new file's name must reach the disk too.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0) ::fsync(dir.Get());
  }
  return {};
}

HistoryContents ReadHistory(const fs::path& file) {
  HistoryContents contents;
  std::error_code ec;
  if (!fs::exists(file, ec)) return contents;
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  if (!in || !(bytes << in.rdbuf())) {
    if (fs::file_size(file, ec) != 0 || ec) contents.Error = FileNotRead(file.string(), 0);
    return contents;
  }
  contents.Pbn = ReadPbn(bytes.str(), true);
  return contents;
}

Problem SaveGame(const fs::path& file, const FinishedBoard& board) {
  return WriteFileAtomically(file, std::string(PbnFileHeader) + PbnGameText(board));
}

}  // namespace karvane
