/*
 * Links the table's scored board to an analysis window and a PBN save. The constructor chains
 * Arrived onto the desk's AnalysisShown callback, so each analysis the table shows reaches the
 * window if that window holds the same board, and analysed is emitted. AnalyseHand and
 * SaveHandAsPbn read the table's record through Current and do nothing when there is none.
 */
#include "ui/table/scored_board_actions.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

#include "analysis/hand_history.h"
#include "ui/common/problem_text.h"
#include "ui/table/desk_top.h"

namespace karvane {

ScoredBoardActions::ScoredBoardActions(TDeskTop& desk) : QObject(&desk), desk_(desk) {
  setObjectName(QStringLiteral("ScoredBoardActions"));
  // The earlier callback is captured by value and runs first, so whatever was set before this
  // object keeps working.
  desk.AnalysisShown = [this, before = desk.AnalysisShown] {
    if (before) before();
    Arrived();
  };
}

void ScoredBoardActions::Arrived() {
  const std::optional<BoardRecorder::Record> record = Current();
  // A window that was never opened or has been deleted is null through QPointer; a record for
  // another board leaves the window as it is.
  if (record && record->Done && window_ && window_->Board() == record->Board) {
    if (record->Analysis) {
      window_->SetAnalysis(*record->Analysis);
    } else {
      window_->SetFailure(record->Error);
    }
  }
  // Emitted whether or not a window was updated.
  emit analysed();
}

std::optional<BoardRecorder::Record> ScoredBoardActions::Current() const {
  return desk_.Table().ScoredRecord();
}

void ScoredBoardActions::AnalyseHand() {
  const std::optional<BoardRecorder::Record> record = Current();
  if (!record) return;
  if (!window_) {
    // Made on first use with the desk as parent and the Qt::Window flag, so it is a separate
    // top-level window that later calls reuse.
    window_ = new TAnalysisWindow([this] { return desk_.TextStyle(); }, &desk_);
    window_->setWindowFlag(Qt::Window);
  }
  window_->SetBoard(record->Board);
  if (record->Analysis) {
    window_->SetAnalysis(*record->Analysis);
  } else if (record->Done) {
    window_->SetFailure(record->Error);
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
}

QString ScoredBoardActions::DefaultSaveFile(const BoardRecorder::Record& record) const {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // For board key "3.7" this gives "Board 3.7.pbn" in Documents, or in the home folder if there is
  // no Documents location.
  if (folder.isEmpty()) folder = QDir::homePath();
  return QDir(folder).filePath(tr("Board %1").arg(QString::fromStdString(record.Board.BoardKey)) +
                               QStringLiteral(".pbn"));
}

void ScoredBoardActions::SaveHandAsPbn() {
  std::optional<BoardRecorder::Record> record = Current();
  if (!record) return;
  const QString suggested = DefaultSaveFile(*record);
  QString file;
  if (ChooseSaveFile) {
    file = ChooseSaveFile(suggested);
  } else {
    QFileDialog dialog(&desk_, tr("Save Hand as PBN"), suggested, tr("PBN files (*.pbn)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pbn"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
      file = dialog.selectedFiles().front();
  }
  if (file.isEmpty()) return;
  // The analysis may have come in while the dialog was open.
  record = Current();
  if (!record) return;
  FinishedBoard board = record->Board;
  // The par is taken from the analysis only when one has arrived.
  if (record->Analysis) board.Par = record->Analysis->Par;
  if (const Problem problem = SaveGame(file.toStdString(), board))
    desk_.ShowMessage(
        (tr("The hand could not be saved.") + QLatin1Char('\n') + ProblemText(problem))
            .toStdString());
}

}  // namespace karvane
