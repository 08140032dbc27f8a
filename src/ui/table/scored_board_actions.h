// What the window adds to a scored board: its analysis as it comes in (score pad and analysis
// window), "Analyse This Hand" and "Save Hand as PBN...". The board is recorded by the table;
// this only shows what the table's recorder holds.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

#include "table/board_recorder.h"
#include "ui/results/analysis_window.h"

namespace karvane {

class TDeskTop;

class ScoredBoardActions : public QObject {
  Q_OBJECT

 public:
  // Lives as long as the desk, as its child.
  explicit ScoredBoardActions(TDeskTop& desk);

  // The record of the board the table shows scored; nothing otherwise.
  std::optional<BoardRecorder::Record> Current() const;
  void AnalyseHand();
  void SaveHandAsPbn();

  TAnalysisWindow* Window() const { return window_; }
  // Where "Save Hand as PBN..." writes, given the name it suggests; an empty name cancels. A file
  // dialog unless set (tests).
  std::function<QString(const QString& suggested)> ChooseSaveFile;

 signals:
  // An analysis came in and the window shows it.
  void analysed();

 private:
  // The table shows an analysis that came in.
  void Arrived();
  QString DefaultSaveFile(const BoardRecorder::Record& record) const;

  TDeskTop& desk_;
  QPointer<TAnalysisWindow> window_;
};

}  // namespace karvane
