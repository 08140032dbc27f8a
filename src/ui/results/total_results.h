// The tournament results window: one row per session with its boards, the boards played, the
// worst and best board, the matchpoint total and percentage, and the totals. The table can be
// printed (or saved as PDF), and a worst or best board chosen in it can be replayed: the window
// then closes with ReplayResult and names the board, which the main window deals.
#pragma once

#include <QDialog>
#include <optional>

#include "scoring/score_file.h"
#include "scoring/tournament_results.h"
#include "ui/results/report_pages.h"
#include "ui/results/results_models.h"

class QFrame;
class QPushButton;
class QTableView;

namespace karvane {

class TTotalResults : public QDialog {
  Q_OBJECT

 public:
  // The result exec() returns when the window closed through "Replay Hand".
  static constexpr int ReplayResult = 4;

  // scores: the player's score list, read while the window is open; counts: the boards of each
  // session.
  TTotalResults(const ScoreList& scores, const SessionBoardCounts& counts,
                const ResultsSettings& settings, const SuitTextStyle& style,
                QWidget* parent = nullptr);

  // The board chosen for replay once the window closed with ReplayResult; nothing otherwise.
  std::optional<ReplayTarget> Replay() const { return replay_; }
  // The board the selected cell names, if it can be replayed.
  std::optional<ReplayTarget> SelectedBoard() const;

  const TournamentResults& Results() const { return model_->Results(); }
  QTableView* Table() const { return res_; }
  TournamentResultsModel* Model() const { return model_; }
  QPushButton* PrintButton() const { return printBtn_; }
  QPushButton* ReplayButton() const { return replayBtn_; }
  QPushButton* OkButton() const { return okBtn_; }

  // The printed page of the table.
  void PaintPage(QPainter& painter, const PageFrame& frame) const;

 signals:
  // Emitted as the window closes through "Replay Hand".
  void replayRequested(int event, int session, int board);

 public slots:
  void PrintBtnClick();
  void ReplayBtnClick();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void ResSelectCell();
  void RetranslateUi();
  void FitToContents();

  const ScoreList& scores_;
  SessionBoardCounts counts_;
  ResultsSettings settings_;
  OwnedSuitStyle style_;
  std::optional<ReplayTarget> replay_;

  QFrame* panel6_;
  QTableView* res_;
  TournamentResultsModel* model_;
  QPushButton* printBtn_;
  QPushButton* replayBtn_;
  QPushButton* okBtn_;
};

}  // namespace karvane
