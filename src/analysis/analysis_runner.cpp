/*
 * Runs board analyses on the single worker thread started by the constructor. Start queues a job
 * under mutex_ and wakes the worker; Work takes jobs in queue order, marks one as running with a
 * fresh stop source, runs the analyse function outside the lock and hands the outcome to the job's
 * callback while holding delivery_. Cancel and CancelAll remove waiting jobs, signal the running
 * one to stop, and then take delivery_ so that they return only once no callback of that job is
 * running. The destructor cancels everything before stopping and joining the worker.
 */
#include "analysis/analysis_runner.h"

#include <exception>

namespace karvane {

AnalysisRunner::AnalysisRunner(AnalyseFunction analyse) : analyse_(std::move(analyse)) {
  if (!analyse_) {
    // An empty analyse function is replaced by AnalyseBoard, so a job always has something to run.
    analyse_ = [](const FinishedBoard& board, const AnalysisOptions& options,
                  std::stop_token stop) { return AnalyseBoard(board, options, stop); };
  }
  worker_ = std::jthread([this](std::stop_token shutdown) { Work(shutdown); });
}

AnalysisRunner::~AnalysisRunner() {
  CancelAll();
  worker_.request_stop();
  wake_.notify_all();
  worker_.join();
}

std::uint64_t AnalysisRunner::Start(FinishedBoard board, Callback done, AnalysisOptions options) {
  std::uint64_t number;
  {
    std::lock_guard lock(mutex_);
    number = nextJob_++;
    queue_.push_back({number, std::move(board), options, std::move(done)});
  }
  wake_.notify_all();
  return number;
}

void AnalysisRunner::Cancel(std::uint64_t job) {
  {
    std::lock_guard lock(mutex_);
    std::erase_if(queue_, [job](const Job& j) { return j.Number == job; });
    // A job that is neither queued nor running needs no waiting, so Cancel returns at once.
    if (running_ != job) return;
    runningStop_.request_stop();
  }
  WaitForDelivery();
}

void AnalysisRunner::CancelAll() {
  {
    std::lock_guard lock(mutex_);
    queue_.clear();
    if (running_ == 0) return;
    runningStop_.request_stop();
  }
  WaitForDelivery();
}

bool AnalysisRunner::Idle() const {
  std::lock_guard lock(mutex_);
  return queue_.empty() && running_ == 0;
}

void AnalysisRunner::WaitForDelivery() {
  // From the callback itself the delivery lock is already held by this thread.
  if (std::this_thread::get_id() == worker_.get_id()) return;
  std::lock_guard wait(delivery_);
}

void AnalysisRunner::Work(std::stop_token shutdown) {
  while (true) {
    Job job;
    std::stop_token stop;
    {
      std::unique_lock lock(mutex_);
      // The wait returns false only when shutdown is requested while the queue is empty; the
      // destructor's CancelAll clears the queue first, so the loop ends.
      if (!wake_.wait(lock, shutdown, [this] { return !queue_.empty(); })) return;
      job = std::move(queue_.front());
      queue_.pop_front();
      running_ = job.Number;
      // Each job gets a new stop source, so a stop requested for an earlier job does not stop this
      // one.
      runningStop_ = std::stop_source();
      stop = runningStop_.get_token();
    }
    AnalysisOutcome outcome;
    outcome.Job = job.Number;
    outcome.BoardKey = job.Board.BoardKey;
    try {
      outcome.Analysis = analyse_(job.Board, job.Options, stop);
    } catch (const std::exception& error) {
      outcome.Error = error.what();
    }
    {
      std::lock_guard deliver(delivery_);
      // The stop check happens under delivery_: a Cancel issued before this point suppresses the
      // callback, and one issued during the callback waits on delivery_ until the callback is
      // done.
      if (!stop.stop_requested() && job.Done) job.Done(std::move(outcome));
    }
    std::lock_guard lock(mutex_);
    // running_ is cleared only after delivery, so Idle stays false while the callback runs.
    running_ = 0;
  }
}

}  // namespace karvane
