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
  void Reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }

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

// Opens the history and locks it. A history replaced by CompleteGame while this waited for the
// lock is a new file: the lock is taken again on that one.
bool OpenLocked(const fs::path& file, int flags, FileDescriptor& fd, Problem& problem) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    fd.Reset(::open(file.c_str(), flags | O_CLOEXEC, 0644));
    if (fd.Get() < 0) {
      problem = Failure(file, FileStep::Open);
      return false;
    }
    if (::flock(fd.Get(), LOCK_EX) != 0) {
      problem = Failure(file, FileStep::Lock);
      return false;
    }
    struct stat opened {
    }, named{};
    if (::fstat(fd.Get(), &opened) != 0) {
      problem = Failure(file, FileStep::ReadSize);
      return false;
    }
    if (::stat(file.c_str(), &named) == 0 && named.st_ino == opened.st_ino &&
        named.st_dev == opened.st_dev)
      return true;
  }
  errno = EAGAIN;
  problem = Failure(file, FileStep::Lock);
  return false;
}

// Whether a game may begin at pos: at the start of the text or after an empty line.
bool GameStartsAt(std::string_view text, std::size_t pos) {
  if (pos == 0) return true;
  if (pos < 2 || text[pos - 1] != '\n') return false;
  return text[pos - 2] == '\n' || (pos >= 3 && text[pos - 2] == '\r' && text[pos - 3] == '\n');
}

// Where the last copy of the game text starts in the file's text, npos when it is not there.
std::size_t LastGameAt(std::string_view text, std::string_view game) {
  std::size_t pos = text.rfind(game);
  while (pos != std::string_view::npos && !GameStartsAt(text, pos))
    pos = pos == 0 ? std::string_view::npos : text.rfind(game, pos - 1);
  return pos;
}

Problem ReadAll(const fs::path& file, int fd, std::string& bytes) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return Failure(file, FileStep::ReadSize);
  bytes.assign(static_cast<std::size_t>(info.st_size), '\0');
  if (!ReadAt(fd, 0, bytes)) return Failure(file, FileStep::ReadEnd);
  return {};
}

}  // namespace

fs::path HistoryPath(const fs::path& dataFolder, std::string_view playerName) {
  if (!PlayerNameProblem(playerName).empty()) return {};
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
  FileDescriptor fd(-1);
  if (Problem problem; !OpenLocked(file, O_RDWR | O_CREAT, fd, problem)) return problem;
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) return Failure(file, FileStep::ReadSize);
  off_t end = 0;
  if (!CompleteLength(fd.Get(), info.st_size, end)) return Failure(file, FileStep::ReadEnd);
  // A game cut short by a crash would run into the new one; only whole games stay.
  if (end < info.st_size && ::ftruncate(fd.Get(), end) != 0)
    return Failure(file, FileStep::RemoveCutShort);
  std::string text = end == 0 ? std::string(PbnFileHeader) : std::string();
  text += PbnGameText(board);
  const auto undo = [&](FileStep step) {
    // What was written of the game goes again, so the file ends with its last whole game.
    const Problem problem = Failure(file, step);
    if (::ftruncate(fd.Get(), end) == 0) ::fsync(fd.Get());
    if (!existed && end == 0) ::unlink(file.c_str());
    return problem;
  };
  if (!WriteAt(fd.Get(), end, text)) return undo(FileStep::Write);
  if (::fsync(fd.Get()) != 0) return undo(FileStep::Flush);
  if (!existed) {
    // The new file's name must reach the disk too.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0) ::fsync(dir.Get());
  }
  return {};
}

Problem CompleteGame(const fs::path& file, const FinishedBoard& written,
                     const FinishedBoard& completed) {
  std::lock_guard guard(AppendLock());
  FileDescriptor fd(-1);
  if (Problem problem; !OpenLocked(file, O_RDWR, fd, problem)) return problem;
  std::string bytes;
  if (Problem problem = ReadAll(file, fd.Get(), bytes)) return problem;
  const std::string old = PbnGameText(written);
  const std::size_t at = LastGameAt(bytes, old);
  if (at == std::string::npos) return {};
  bytes.replace(at, old.size(), PbnGameText(completed));
  // Replaced as one step while the old file stays locked; an append waiting for that lock then
  // finds a new file under the name and locks that one.
  return WriteFileAtomically(file, bytes);
}

std::vector<FinishedBoard> GamesWithoutPar(const fs::path& file) {
  std::vector<FinishedBoard> games;
  std::string bytes;
  {
    std::lock_guard guard(AppendLock());
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0 || !ReadAll(file, fd.Get(), bytes).empty()) return games;
  }
  for (PbnGame& game : ReadPbn(bytes, true).Games) {
    // Only what this program wrote is completed: the game must read back to its own text.
    if (game.Board.Par || !game.Problems.empty()) continue;
    if (LastGameAt(bytes, PbnGameText(game.Board)) == std::string::npos) continue;
    games.push_back(std::move(game.Board));
  }
  return games;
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
