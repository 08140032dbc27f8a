// Runs board analyses off the user-interface thread: one worker thread takes the boards in the
// order given, one at a time, each from its own copy, so the table may deal the next board while
// an analysis runs.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "analysis/board_analysis.h"

namespace karvane {

struct AnalysisOutcome {
  std::uint64_t Job = 0;
  std::string BoardKey;                   // of the board analysed
  std::optional<BoardAnalysis> Analysis;  // nothing when it failed
  std::string Error;                      // why it failed
};

class AnalysisRunner {
 public:
  // Called on the worker thread when a job ends, unless it was cancelled. It may call Start and
  // Cancel; a window passes the outcome on to its own thread.
  using Callback = std::function<void(AnalysisOutcome)>;
  // What a job runs: AnalyseBoard unless another is given (tests).
  using AnalyseFunction = std::function<std::optional<BoardAnalysis>(
      const FinishedBoard&, const AnalysisOptions&, std::stop_token)>;

  explicit AnalysisRunner(AnalyseFunction analyse = {});
  // Cancels every job and waits for the worker (at most the end of one libdds call); no callback
  // runs after it. Not to be called from a callback.
  ~AnalysisRunner();
  AnalysisRunner(const AnalysisRunner&) = delete;
  AnalysisRunner& operator=(const AnalysisRunner&) = delete;

  // Queues a copy of the board and returns the job's number (from 1).
  std::uint64_t Start(FinishedBoard board, Callback done, AnalysisOptions options = {});
  // Drops the job if it waits, stops it if it runs. When Cancel returns, the job's callback is
  // not running and never will (unless Cancel is called from that callback itself).
  void Cancel(std::uint64_t job);
  void CancelAll();
  // No job waits or runs.
  bool Idle() const;

 private:
  struct Job {
    std::uint64_t Number = 0;
    FinishedBoard Board;
    AnalysisOptions Options;
    Callback Done;
  };

  void Work(std::stop_token shutdown);
  // Waits until no callback of a cancelled job is running.
  void WaitForDelivery();

  AnalyseFunction analyse_;
  mutable std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<Job> queue_;
  std::uint64_t nextJob_ = 1;
  std::uint64_t running_ = 0;  // 0: none
  std::stop_source runningStop_;
  // Held while a callback runs, so that Cancel can wait for it.
  std::mutex delivery_;
  std::jthread worker_;
};

}  // namespace karvane
