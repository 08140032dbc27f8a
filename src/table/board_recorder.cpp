#include "table/board_recorder.h"

#include <algorithm>

#include "analysis/hand_history.h"

namespace karvane {

namespace {

// The end of a board asks only for the table and par and the cost of each card; the better cards
// are found when asked for, card by card.
AnalysisOptions EndOfBoardOptions() {
  AnalysisOptions options;
  options.FindBetterCards = false;
  return options;
}

FinishedBoard WithPar(FinishedBoard board, const std::optional<BoardAnalysis>& analysis) {
  if (analysis) board.Par = analysis->Par;
  return board;
}

}  // namespace

BoardRecorder::BoardRecorder(AnalysisRunner::AnalyseFunction analyse)
    : runner_(std::make_unique<AnalysisRunner>(std::move(analyse))) {}

BoardRecorder::~BoardRecorder() {
  // The worker goes first: no analysis may arrive at members already gone.
  runner_.reset();
}

void BoardRecorder::SetAnalysed(std::function<void()> analysed) {
  std::lock_guard lock(mutex_);
  analysed_ = std::move(analysed);
}

Problem BoardRecorder::RecordBoard(FinishedBoard board, std::filesystem::path history) {
  std::unique_lock lock(mutex_);
  Record record;
  record.Board = std::move(board);
  record.History = std::move(history);
  // A player whose name cannot name a file keeps no history, as he keeps no score file.
  record.Written = record.History.empty();
  pending_.push_back(record);
  const Problem problem = WriteUnwritten();
  // The analysis cannot report before the lock is let go, so its job number is in place first.
  const std::uint64_t job = runner_->Start(
      record.Board, [this](AnalysisOutcome outcome) { Arrived(std::move(outcome)); },
      EndOfBoardOptions());
  // The board just added is the last: WriteUnwritten only drops boards whose analysis is in.
  pending_.back().Job = job;
  latest_ = pending_.back();
  return problem;
}

Problem BoardRecorder::Flush() {
  std::lock_guard lock(mutex_);
  return WriteUnwritten();
}

Problem BoardRecorder::WriteUnwritten() {
  Problem problem;
  for (Record& record : pending_) {
    if (record.Written) continue;
    // In the order played: a board that cannot be written holds back the ones after it.
    problem = AppendGame(record.History, WithPar(record.Board, record.Analysis));
    if (problem) break;
    record.Written = true;
    if (latest_ && latest_->Job == record.Job) latest_->Written = true;
  }
  std::erase_if(pending_, [](const Record& r) { return r.Written && r.Done; });
  return problem;
}

void BoardRecorder::Arrived(AnalysisOutcome outcome) {
  std::unique_lock lock(mutex_);
  if (backlogJob_ != 0 && outcome.Job == backlogJob_) {
    const Backlog game = backlog_.front();
    backlog_.pop_front();
    lock.unlock();
    // Nothing to be done when it fails: the game stays as it was written.
    if (outcome.Analysis)
      CompleteGame(game.History, game.Board, WithPar(game.Board, outcome.Analysis));
    lock.lock();
    backlogJob_ = 0;
    StartNextBacklog();
  } else {
    const auto find = [this, &outcome] {
      return std::find_if(pending_.begin(), pending_.end(),
                          [&outcome](const Record& r) { return r.Job == outcome.Job; });
    };
    auto record = find();
    if (record == pending_.end()) return;
    record->Analysis = outcome.Analysis;
    record->Error = outcome.Analysis        ? std::string()
                    : outcome.Error.empty() ? std::string("The analysis gave no result")
                                            : outcome.Error;
    if (record->Written && record->Analysis && !record->History.empty()) {
      // The game is in the history already: its par is put in with the file replaced as one
      // step, so the game is there before and after, whatever happens meanwhile. Should that
      // fail, the game stays without par until the history is opened again.
      const Record written = *record;
      lock.unlock();
      CompleteGame(written.History, written.Board, WithPar(written.Board, written.Analysis));
      lock.lock();
      record = find();
      if (record == pending_.end()) return;
    }
    // (A board not yet written takes its par along when it is.)
    record->Done = true;
    if (latest_ && latest_->Job == outcome.Job) latest_ = *record;
    std::erase_if(pending_, [](const Record& r) { return r.Written && r.Done; });
  }
  const std::function<void()> analysed = analysed_;
  lock.unlock();
  idle_.notify_all();
  if (analysed) analysed();
}

void BoardRecorder::CompleteHistory(const std::filesystem::path& history) {
  if (history.empty()) return;
  std::vector<FinishedBoard> games = GamesWithoutPar(history);
  std::lock_guard lock(mutex_);
  for (FinishedBoard& board : games) backlog_.push_back({history, std::move(board)});
  StartNextBacklog();
}

void BoardRecorder::StartNextBacklog() {
  // One at a time, so that a board just played waits behind one of them at most.
  if (backlogJob_ != 0 || backlog_.empty()) return;
  backlogJob_ = runner_->Start(
      backlog_.front().Board, [this](AnalysisOutcome outcome) { Arrived(std::move(outcome)); },
      EndOfBoardOptions());
}

void BoardRecorder::Stop() {
  runner_->CancelAll();
  std::lock_guard lock(mutex_);
  backlog_.clear();
  backlogJob_ = 0;
  for (Record& record : pending_) {
    if (record.Done) continue;
    record.Done = true;
    record.Error = "The analysis was stopped";
  }
  if (latest_ && !latest_->Done) {
    latest_->Done = true;
    latest_->Error = "The analysis was stopped";
  }
  std::erase_if(pending_, [](const Record& r) { return r.Written && r.Done; });
  idle_.notify_all();
}

bool BoardRecorder::WaitForAnalyses(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return idle_.wait_for(lock, timeout, [this] {
    return backlogJob_ == 0 &&
           std::none_of(pending_.begin(), pending_.end(), [](const Record& r) { return !r.Done; });
  });
}

std::optional<BoardRecorder::Record> BoardRecorder::Latest() const {
  std::lock_guard lock(mutex_);
  return latest_;
}

std::size_t BoardRecorder::Unwritten() const {
  std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(
      std::count_if(pending_.begin(), pending_.end(), [](const Record& r) { return !r.Written; }));
}

}  // namespace karvane
