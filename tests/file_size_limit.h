// A disk that fills up, for tests: while a FileSizeLimit lives, no file of this process may grow
// past the given size. A write across the limit is cut short and the next one fails (EFBIG), as
// writes fail on a full disk, and the limit holds for root too.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace karvane::test {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    // Past the limit the process is sent SIGXFSZ; ignored, the write fails instead.
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    active_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  bool Active() const { return active_; }

 private:
  rlimit old_{};
  void (*previous_)(int) = SIG_DFL;
  bool active_ = false;
};

}  // namespace karvane::test
