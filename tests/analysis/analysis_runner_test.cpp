/*
 * Checks that AnalysisRunner runs jobs off the calling thread in start order, reports an error for
 * a deal it cannot read, never reports cancelled or dropped jobs, and lets a callback start
 * another job. Each test waits on promises set in callbacks. WaitUntilIdle polls Idle instead.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <vector>

#include "analysis/analysis_runner.h"
#include "analysis_test_support.h"

namespace karvane {
namespace {

constexpr const char* FullDeal =
    "N:KT5.AJ8543.KJ.K5 Q6432.T62.7.T973 AJ9.Q9.QT963.862 87.K7.A8542.AQJ4";

FinishedBoard PassedOut(const std::string& key) {
  FinishedBoard board = test::Board(FullDeal, CallPass, North);
  board.BoardKey = key;
  return board;
}

// Polls every 5 ms for up to 60 seconds, then fails the test instead of hanging if the runner is
// still busy.
void WaitUntilIdle(const AnalysisRunner& runner) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!runner.Idle() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(runner.Idle());
}

TEST(AnalysisRunner, AnalysesOffTheCallingThreadInOrder) {
  AnalysisRunner runner;
  std::mutex mutex;
  std::vector<std::string> order;
  std::promise<AnalysisOutcome> last;
  const auto caller = std::this_thread::get_id();
  // Written by the worker and read by the test thread, so it is atomic.
  std::atomic<bool> onCaller = false;
  const std::uint64_t first = runner.Start(PassedOut("1.1"), [&](AnalysisOutcome outcome) {
    onCaller = onCaller || std::this_thread::get_id() == caller;
    std::lock_guard lock(mutex);
    order.push_back(outcome.BoardKey);
  });
  const std::uint64_t second = runner.Start(PassedOut("1.2"), [&](AnalysisOutcome outcome) {
    {
      std::lock_guard lock(mutex);
      order.push_back(outcome.BoardKey);
    }
    last.set_value(std::move(outcome));
  });
  EXPECT_LT(first, second);
  // Blocks until the second job reports. By then both keys must be in order, which shows that the
  // first job reported first.
  const AnalysisOutcome outcome = last.get_future().get();
  EXPECT_EQ(outcome.Job, second);
  EXPECT_EQ(outcome.Error, "");
  ASSERT_TRUE(outcome.Analysis.has_value());
  EXPECT_EQ(outcome.Analysis->Par, SolvePar(outcome.Analysis->Table, North, 0));
  EXPECT_EQ(order, (std::vector<std::string>{"1.1", "1.2"}));
  EXPECT_FALSE(onCaller);
  WaitUntilIdle(runner);
}

TEST(AnalysisRunner, ReportsABoardItCannotAnalyse) {
  AnalysisRunner runner;
  std::promise<AnalysisOutcome> done;
  // North holds two cards and the other hands none, so there is an error and no analysis.
  runner.Start(test::Board("N:AK... - - -", CallPass, North),
               [&](AnalysisOutcome outcome) { done.set_value(std::move(outcome)); });
  const AnalysisOutcome outcome = done.get_future().get();
  EXPECT_FALSE(outcome.Analysis.has_value());
  EXPECT_EQ(outcome.Error, "The deal is not a full deal of 52 cards");
}

// The table deals the next board while an analysis runs: a cancelled job, waiting or running,
// never reports, and the jobs after it still do.
TEST(AnalysisRunner, CancelledJobsNeverReport) {
  AnalysisRunner runner;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<int> reports = 0;
  std::vector<std::string> reported;
  std::mutex mutex;
  const auto record = [&](AnalysisOutcome outcome) {
    std::lock_guard lock(mutex);
    reported.push_back(outcome.BoardKey);
    ++reports;
  };
  // The first job's report holds the worker, so the second surely waits in the queue.
  runner.Start(PassedOut("1.1"), [&](AnalysisOutcome outcome) {
    // Holds the worker until release is set below, so the next two jobs are still queued when one
    // of them is cancelled.
    released.wait();
    record(std::move(outcome));
  });
  const std::uint64_t waiting = runner.Start(PassedOut("1.2"), record);
  runner.Start(PassedOut("1.3"), record);
  runner.Cancel(waiting);
  release.set_value();
  WaitUntilIdle(runner);
  // 1.2 was cancelled while it waited, so only 1.1 and 1.3 report, in start order.
  EXPECT_EQ(reported, (std::vector<std::string>{"1.1", "1.3"}));

  // Cancelled at once: it may be waiting or already running; either way it never reports.
  FinishedBoard played = test::Board(FullDeal, BidCode(4, Hearts), North);
  // A full play gives this job card-by-card work, unlike the passed-out boards.
  test::PlayOut(played,
                [](const PlayReplay&, const std::vector<CardWord>& legal) { return legal.back(); });
  const std::uint64_t running = runner.Start(played, record);
  runner.Cancel(running);
  // Read before waiting; the cancelled job must not raise it afterwards.
  const int before = reports;
  WaitUntilIdle(runner);
  EXPECT_EQ(reports, before);

  runner.Start(PassedOut("1.4"), record);
  runner.Start(PassedOut("1.5"), record);
  // Drops both jobs just started, so the count stays the same.
  runner.CancelAll();
  WaitUntilIdle(runner);
  EXPECT_EQ(reports, before);
}

TEST(AnalysisRunner, ACallbackMayStartTheNextJob) {
  AnalysisRunner runner;
  std::promise<std::string> second;
  // Starting a job from inside a callback must work; the second key arriving through the promise
  // shows it ran.
  runner.Start(PassedOut("2.1"), [&](AnalysisOutcome) {
    runner.Start(PassedOut("2.2"),
                 [&](AnalysisOutcome outcome) { second.set_value(outcome.BoardKey); });
  });
  EXPECT_EQ(second.get_future().get(), "2.2");
}

// Destroyed while the first job runs and four wait: the running one is stopped and the waiting
// ones dropped, so no job reports, then or later (the worker is gone with the runner).
TEST(AnalysisRunner, DestroyedWithJobsWaiting) {
  std::atomic<int> reports = 0;
  std::promise<void> running;
  {
    // The analysis function signals that it has started, then waits on a condition that only the
    // stop token ends, and returns no analysis.
    AnalysisRunner runner([&running](const FinishedBoard&, const AnalysisOptions&,
                                     std::stop_token stop) -> std::optional<BoardAnalysis> {
      running.set_value();
      std::mutex mutex;
      std::condition_variable_any never;
      std::unique_lock lock(mutex);
      never.wait(lock, stop, [] { return false; });
      return std::nullopt;
    });
    // One job runs and blocks while four wait in the queue.
    for (int i = 0; i < 5; ++i) runner.Start(PassedOut("3.1"), [&](AnalysisOutcome) { ++reports; });
    running.get_future().wait();
  }
  // The runner's destruction stopped the running job and dropped the others, so none reported.
  EXPECT_EQ(reports, 0);
}

}  // namespace
}  // namespace karvane
