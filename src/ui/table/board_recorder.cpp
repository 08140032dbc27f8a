/*
 * Records each scored board, has it analysed on a worker, and appends it to the player's hand
 * history in the order played. BoardScored builds a Record from the table, starts an analysis job,
 * queues the record in waiting_ and keeps a separate copy in latest_. The worker's callback posts
 * Arrived to this object's thread. Arrived settles both copies, appends the finished front of the
 * queue, and refreshes the analysis window and the desk. Flush cancels every job, lets
 * already-posted outcomes land, then appends what is left without par. The desk's close event and
 * the destructor both call Flush. The score pad, the analysis window and the PBN save act only
 * through Current, which requires the table to still show that scored board.
 */
#include "ui/table/board_recorder.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QStandardPaths>
#include <chrono>

#include "analysis/hand_history.h"
#include "boards/board_database.h"
#include "scoring/matchpoints.h"
#include "ui/results/analysis_window.h"
#include "ui/table/desk_top.h"

namespace karvane {

BoardRecorder::BoardRecorder(TDeskTop& desk)
    : QObject(&desk), desk_(desk), runner_(std::make_unique<AnalysisRunner>()) {
  setObjectName(QStringLiteral("BoardRecorder"));
  // The boards still waiting are appended when the window closes, while it can still report.
  desk.installEventFilter(this);
}

BoardRecorder::~BoardRecorder() {
  // The desk is half gone by now (its table included): only what the records hold is used.
  deskGone_ = true;
  // deskGone_ is set first so that an Arrived delivered during Flush leaves the desk alone; report
  // is false, so failures go to the log.
  Flush(false);
}

bool BoardRecorder::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &desk_ && event->type() == QEvent::Close) Flush(true);
  // Returning false lets the close event still reach the desk after the queue has been flushed.
  return false;
}

// ---- The end of a board -----------------------------------------------------------------------

void BoardRecorder::BoardScored() {
  CardTable& table = desk_.Table();
  const Game& game = table.GameState();
  const ScoredBoard& scored = table.ScoredResult();
  Record record;
  record.Board =
      FinishedBoardOf(game, BoardKey(table.EventIndex(), table.SessionIndex(), game.BoardNumber));
  FinishedBoard& board = record.Board;
  board.Event = table.SessionString();
  board.Date = PbnDate(std::chrono::system_clock::now());
  const std::string player = table.OptionsFile().Record.PlayerName();
  board.Players = TablePlayers(player);
  board.Score = scored.Result.Score;
  board.Matchpoints = scored.Matchpoints;
  board.MatchpointPercentage =
      MatchpointPercentage(table.OptionsFile().Record.ScoringScale, 1, scored.Matchpoints);
  // The history path is fixed now, so the later append uses it even if the player's name changes
  // before the analysis comes in.
  record.History = HistoryPath(table.Env().DataFolder, player);

  // The end-of-board analysis leaves the better cards to the analysis window, which asks for
  // them card by card.
  AnalysisOptions options;
  options.FindBetterCards = false;
  // The returned job id is how Arrived finds this record again among the waiting ones and in
  // latest_.
  record.Job = runner_->Start(
      board,
      [this](AnalysisOutcome outcome) {
        // On the worker: the outcome goes to this object's thread.
        QMetaObject::invokeMethod(
            this, [this, outcome] { Arrived(outcome); }, Qt::QueuedConnection);
      },
      options);
  // The queue and latest_ hold separate copies, and Arrived settles each one on its own.
  waiting_.push_back(record);
  latest_ = record;
  if (window_ && window_->isVisible()) window_->SetBoard(board);
}

void BoardRecorder::Arrived(const AnalysisOutcome& outcome) {
  const auto settle = [&outcome](Record& record) {
    record.Analysis = outcome.Analysis;
    // The error stays empty when there is an analysis; when the outcome carries neither an
    // analysis nor an error, a fixed message stands in.
    record.Error = outcome.Analysis        ? std::string()
                   : outcome.Error.empty() ? std::string("The analysis gave no result")
                                           : outcome.Error;
    record.Done = true;
  };
  for (Record& record : waiting_) {
    if (record.Job == outcome.Job) settle(record);
  }
  // The queue is drained even while the desk is going; failures are shown to the user only while
  // the desk is whole.
  AppendReady(!deskGone_);
  if (deskGone_) return;
  // latest_ is settled only if it still belongs to this job; a newer scored board ignores the
  // outcome of an older one.
  if (latest_ && latest_->Job == outcome.Job) {
    settle(*latest_);
    // The window is updated only while it shows exactly this board.
    if (window_ && window_->Board() == latest_->Board) {
      if (latest_->Analysis) {
        window_->SetAnalysis(*latest_->Analysis);
      } else {
        window_->SetFailure(latest_->Error);
      }
    }
    desk_.Render();
  }
  emit analysed(outcome.Job);
}

void BoardRecorder::AppendReady(bool report) {
  // Appending stops at the first record still running, so the played order is kept. For example,
  // with boards 3 (done), 4 (running) and 5 (done) queued, only 3 is appended, and 5 waits for 4.
  while (!waiting_.empty() && waiting_.front().Done) {
    Record record = std::move(waiting_.front());
    waiting_.pop_front();
    // Par is added only when an analysis exists; otherwise the board goes into the history without
    // it.
    if (record.Analysis) record.Board.Par = record.Analysis->Par;
    if (const std::string problem = AppendGame(record.History, record.Board); !problem.empty())
      Report(tr("The board was not added to the hand history.") + QLatin1Char('\n') +
                 QString::fromStdString(problem),
             report);
  }
}

void BoardRecorder::Flush(bool report) {
  if (runner_) runner_->CancelAll();
  // Analyses that came in before the runner stopped still bring their par.
  QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
  // Every remaining record is forced to done, so AppendReady empties the whole queue and those
  // boards are appended without par.
  for (Record& record : waiting_) record.Done = true;
  AppendReady(report);
}

void BoardRecorder::Report(const QString& text, bool report) {
  if (report) {
    desk_.ShowMessage(text.toStdString());
  } else {
    qWarning("%s", qPrintable(text));
  }
}

// ---- The scored board on the table ------------------------------------------------------------

const BoardRecorder::Record* BoardRecorder::Current() const {
  if (!latest_) return nullptr;
  CardTable& table = desk_.Table();
  const Game& game = table.GameState();
  // The record counts only while the table is in the scored phase with the same deal and the same
  // board key.
  if (game.GamePhase != PhaseScored || game.DealText != latest_->Board.DealText ||
      BoardKey(table.EventIndex(), table.SessionIndex(), game.BoardNumber) !=
          latest_->Board.BoardKey)
    return nullptr;
  return &*latest_;
}

void BoardRecorder::AddToScorePad(std::array<std::array<std::string, 2>, 7>& pad) const {
  const Record* record = Current();
  if (!record) return;
  const std::string indent = "   ";
  if (record->Analysis) {
    pad[0][0] = indent + TAnalysisWindow::ParLine(record->Analysis->Par).toStdString();
    if (record->Analysis->ContractTricks)
      pad[2][1] =
          TAnalysisWindow::DoubleDummyShort(*record->Analysis->ContractTricks).toStdString();
  } else if (!record->Done) {
    // A placeholder is shown while the analysis runs; after a failure the line is left as the
    // table filled it.
    pad[0][0] = indent + tr("Par ...", "while the analysis runs").toStdString();
  }
}

void BoardRecorder::AnalyseHand() {
  const Record* record = Current();
  if (!record) return;
  if (!window_) {
    // The window is created on first use as the desk's child; window_ is a QPointer, so it becomes
    // null if the window is destroyed.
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

QString BoardRecorder::DefaultSaveFile() const {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty()) folder = QDir::homePath();
  // This dereferences latest_, so it is called only after Current has returned a record. It
  // suggests, for example, "Board <key>.pbn" in the documents folder, or in the home folder when
  // there is none.
  return QDir(folder).filePath(tr("Board %1").arg(QString::fromStdString(latest_->Board.BoardKey)) +
                               QStringLiteral(".pbn"));
}

void BoardRecorder::SaveHandAsPbn() {
  const Record* record = Current();
  if (!record) return;
  const QString suggested = DefaultSaveFile();
  QString file;
  // When the hook is set it replaces the dialog; an empty answer cancels the save.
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
  // The record may have changed while the dialog was open (an analysis came in).
  record = Current();
  if (!record) return;
  FinishedBoard board = record->Board;
  // Par is added to a copy of the board; the stored record is left unchanged.
  if (record->Analysis) board.Par = record->Analysis->Par;
  if (const std::string problem = SaveGame(file.toStdString(), board); !problem.empty())
    Report(tr("The hand could not be saved.") + QLatin1Char('\n') + QString::fromStdString(problem),
           true);
}

}  // namespace karvane
