// What happens to every board once it is scored: it is analysed off the user-interface thread,
// its par and double-dummy tricks appear on the score pad, and it is appended to the player's
// hand history - with the par once the analysis is in, without it when the analysis fails or the
// program closes first - each board once, in the order played. Also "Analyse This Hand" and
// "Save Hand as PBN..." on the scored board.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "analysis/analysis_runner.h"
#include "analysis/finished_board.h"
#include "ui/results/analysis_window.h"

namespace karvane {

class TDeskTop;

class BoardRecorder : public QObject {
  Q_OBJECT

 public:
  struct Record {
    std::uint64_t Job = 0;
    FinishedBoard Board;
    std::filesystem::path History;  // the player's history file when it was scored
    std::optional<BoardAnalysis> Analysis;
    std::string Error;  // why the analysis failed
    bool Done = false;  // the analysis came in or failed
  };

  // Lives as long as the desk, as its child.
  explicit BoardRecorder(TDeskTop& desk);
  // Appends the boards still waiting for their analysis, without par.
  ~BoardRecorder() override;

  // The table has scored a board.
  void BoardScored();
  // The latest scored board while the table shows it scored; nothing otherwise.
  const Record* Current() const;
  // The par on the pad's first line and the contract's double-dummy tricks beside its result.
  void AddToScorePad(std::array<std::array<std::string, 2>, 7>& pad) const;
  void AnalyseHand();
  void SaveHandAsPbn();
  // Stops the analyses and appends every board still waiting, without par. report: failures go
  // to the user (the desk is whole), else to the log.
  void Flush(bool report);

  // No board waits to be appended.
  bool Idle() const { return waiting_.empty(); }
  TAnalysisWindow* Window() const { return window_; }
  // Where "Save Hand as PBN..." writes, given the name it suggests; an empty name cancels. A file
  // dialog unless set (tests).
  std::function<QString(const QString& suggested)> ChooseSaveFile;

 signals:
  // The analysis of the job came in (or failed).
  void analysed(std::uint64_t job);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Arrived(const AnalysisOutcome& outcome);
  // Appends the boards at the front of the queue whose analysis is over.
  void AppendReady(bool report);
  void Report(const QString& text, bool report);
  QString DefaultSaveFile() const;

  TDeskTop& desk_;
  std::unique_ptr<AnalysisRunner> runner_;
  // Scored and not yet appended, in the order played.
  std::deque<Record> waiting_;
  std::optional<Record> latest_;
  QPointer<TAnalysisWindow> window_;
  // Set while the recorder goes with the desk: nothing of the desk may be touched then.
  bool deskGone_ = false;
};

}  // namespace karvane
