// What becomes of every scored board: it goes to the player's hand history at once, then its
// double-dummy analysis is asked for off the table's thread, and when the analysis comes in its
// par is put into the game already written. A board that cannot be written (a full or read-only
// disk) is kept here and written before the next one; a game whose analysis never came (the
// program was stopped first) is completed the next time that history is opened.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "analysis/analysis_runner.h"
#include "analysis/finished_board.h"
#include "core/problem.h"

namespace karvane {

class BoardRecorder {
 public:
  struct Record {
    std::uint64_t Job = 0;
    FinishedBoard Board;            // as scored, without par
    std::filesystem::path History;  // the player's history file when it was scored
    std::optional<BoardAnalysis> Analysis;
    std::string Error;     // why the analysis failed
    bool Done = false;     // the analysis came in or failed
    bool Written = false;  // the game is in the history
  };

  // analyse: how a board is analysed; the double-dummy analysis when empty.
  explicit BoardRecorder(AnalysisRunner::AnalyseFunction analyse = {});
  // Stops the analyses still under way; the games written stay without par until the history is
  // opened again.
  ~BoardRecorder();
  BoardRecorder(const BoardRecorder&) = delete;
  BoardRecorder& operator=(const BoardRecorder&) = delete;

  // Called on the analysis thread once an analysis has come in and its par is in the history;
  // the owner takes the news to its own thread. Set before the first board.
  void SetAnalysed(std::function<void()> analysed);

  // Writes the scored board to the history, after the boards kept from writes that failed, and
  // asks for its analysis. Returns "" when every board is in its history, else why not.
  Problem RecordBoard(FinishedBoard board, std::filesystem::path history);
  // Writes the boards kept from writes that failed. Returns "" when none is left.
  Problem Flush();
  // Asks for the analysis of every game of the history written without par, one after another
  // behind the boards played.
  void CompleteHistory(const std::filesystem::path& history);
  // Stops every analysis; nothing is delivered after it returns.
  void Stop();
  // Until no analysis is waiting or running (or the time is up); true when none is.
  bool WaitForAnalyses(std::chrono::milliseconds timeout);

  // The latest board recorded, as it stands now.
  std::optional<Record> Latest() const;
  // Boards scored but not yet in their history.
  std::size_t Unwritten() const;

 private:
  struct Backlog {
    std::filesystem::path History;
    FinishedBoard Board;
  };

  // With the lock held.
  Problem WriteUnwritten();
  void StartNextBacklog();
  // On the analysis thread.
  void Arrived(AnalysisOutcome outcome);

  mutable std::mutex mutex_;
  std::condition_variable idle_;
  std::function<void()> analysed_;
  // Boards not yet written or whose analysis has not come in, in the order played.
  std::deque<Record> pending_;
  std::optional<Record> latest_;
  // Games of an opened history still to be completed; the first is under way when its job is set.
  std::deque<Backlog> backlog_;
  std::uint64_t backlogJob_ = 0;
  // Last, so that it goes first: no analysis is delivered to a recorder half gone.
  std::unique_ptr<AnalysisRunner> runner_;
};

}  // namespace karvane
