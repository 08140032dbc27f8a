// The main window's side of the table: rendering its screen model into the controls, and the
// events the table reports through the view interface.
#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <exception>
#include <thread>

#include "ui/common/pictures.h"
#include "ui/common/problem_text.h"
#include "ui/common/qt_colours.h"
#include "ui/dialogs/get_hand.h"
#include "ui/results/analysis_window.h"
#include "ui/table/bid_box.h"
#include "ui/table/bid_review.h"
#include "ui/table/board_panel.h"
#include "ui/table/desk_top.h"
#include "ui/table/hands_view.h"
#include "ui/table/refusal_texts.h"
#include "ui/table/scene_view.h"
#include "ui/table/score_grids.h"

namespace karvane {

namespace {

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// The pad's lines with the board's analysis: the par on the first line and the contract's
// double-dummy tricks beside its result, "Par ..." while the analysis runs.
std::array<std::array<std::string, 2>, 7> ScorePadTexts(const TableScreen& screen) {
  auto pad = screen.ScorePad;
  if (!screen.ScorePadVisible) return pad;
  const std::string indent = "   ";
  const ScorePadAnalysis& analysis = screen.PadAnalysis;
  if (analysis.Par) {
    pad[0][0] = indent + TAnalysisWindow::ParLine(*analysis.Par).toStdString();
    if (analysis.ContractTricks)
      pad[2][1] = TAnalysisWindow::DoubleDummyShort(*analysis.ContractTricks).toStdString();
  } else if (analysis.Waiting) {
    pad[0][0] = indent + TAnalysisWindow::ParPending().toStdString();
  }
  return pad;
}

}  // namespace

// ---- Rendering --------------------------------------------------------------------------------

void TDeskTop::Render() {
  if (!table_) return;
  ++renders_;
  const TableScreen& screen = table_->Screen();
  const QColor tableColour = TableColour();
  setWindowTitle(Utf8(screen.Title.empty() ? std::string("Karvane") : screen.Title));

  RenderMenus(screen);
  RenderStepPanels(screen);

  board_->setVisible(screen.Board.Visible);
  board_->Render(screen.Board);

  playPanel_->Render(screen.ContractVisible, screen.ContractLine, screen.NorthSouthTricks,
                     screen.EastWestTricks, tableColour);
  playPanel_->setVisible(screen.PlayPanelVisible);
  tricksRow_->Render(screen.TricksRow, trickPictures_, tableColour,
                     options_.Record.BackTint >= 0 ? ToQColor(options_.Record.BackTint)
                                                   : QColor(trickPictures_.Upright.pixel(10, 10)));
  hcp_->setText(Utf8(screen.HCPText));
  hcp_->setVisible(screen.HCPVisible);

  bidBox_->Render(screen.BidBox, table_->GameState().Language);
  bidBox_->ShowHintReason(table_->CallDisplayText(screen.BidBox.HintReason.Call),
                          screen.BidBox.HintReason);
  bidBox_->setVisible(screen.BidBox.Visible);
  // Besides the beep: why the last call or card was not taken.
  refusal_->setText(RefusalText(screen.Refusal));
  refusal_->setVisible(screen.Refusal != TableRefusal::None);
  bidReview_->Render(screen.BidReview, screen.CallMeanings, screen.SeatPanelToCall,
                     table_->Texts());

  scorePad_->SetTexts(ScorePadTexts(screen));
  // A line added or taken away changes the pad's height.
  if (scorePad_->height() != scorePad_->ContentHeight()) LayoutScene();
  scorePad_->setVisible(screen.ScorePadVisible);
  if (screen.Results.Visible) {
    resultGrid_->SetResults(screen.Results, resultGrid_->property("maxHeight").toInt());
    LayoutScene();
  }
  resultGrid_->setVisible(screen.Results.Visible);

  hands_->Render();
  // Over the cards on the table: the bid review when it is open, and the score pad.
  bidReview_->setVisible(screen.BidReviewVisible);
  closeBidReview_->setVisible(screen.CloseBidReviewVisible);
  if (screen.BidReviewVisible) bidReview_->raise();
  if (screen.CloseBidReviewVisible) closeBidReview_->raise();
  if (screen.ScorePadVisible) scorePad_->raise();
  bidBox_->raise();
  resultGrid_->raise();
  if (refusal_->isVisible()) {
    PlaceRefusalLine();
    refusal_->raise();
  }
  ApplyFocus(screen.Focus);
}

void TDeskTop::RenderMenus(const TableScreen& screen) {
  Action("PriorHand1")->setEnabled(screen.PriorHandEnabled);
  Action("RebidHand")->setEnabled(screen.RebidEnabled);
  Action("PrintHandMenu")->setEnabled(screen.PrintHandEnabled);
  Action("ReplayHand")->setEnabled(screen.ReplayEnabled);
  Action("ShowHands")->setEnabled(screen.ShowHandsEnabled);
  Action("HideHands")->setEnabled(screen.HideHandsEnabled);
  Action("ReviewBidding")->setEnabled(screen.ReviewBiddingEnabled);
  const bool scored = table_->GameState().GamePhase == PhaseScored;
  Action("AnalyseHand")->setEnabled(scored);
  Action("SaveHandPbn")->setEnabled(scored);
  for (std::size_t i = 0; i < languageItems_.size(); ++i) {
    // The flags take the place of the check marks: the language in force is in bold.
    const bool checked = static_cast<int>(i) == screen.CheckedLanguage;
    languageItems_[i]->setChecked(checked);
    QFont font = languageItems_[i]->font();
    font.setBold(checked);
    languageItems_[i]->setFont(font);
  }
  for (std::size_t i = 0; i < systemItems_.size(); ++i)
    systemItems_[i]->setChecked(static_cast<int>(i) == screen.CheckedBiddingSystem);
  // The Language menu shows the question mark while the first run's prompt is up, else the flag
  // of the language in force.
  const int icon = screen.LanguagePrompt ? -1 : screen.CheckedLanguage;
  if (icon != languageIcon_) {
    languageIcon_ = icon;
    languageMenu_->setIcon(icon < 0 ? QIcon(QPixmap::fromImage(ResourcePicture("QuestionMark")))
                                    : LanguageFlag(icon));
  }
  pointer_->setVisible(screen.LanguagePrompt);
  if (screen.LanguagePrompt) PlacePointer();
}

void TDeskTop::RenderStepPanels(const TableScreen& screen) {
  endofBidding_->setVisible(screen.Step == StepPanel::EndofBidding);
  playPad_->setVisible(screen.Step == StepPanel::ThePlayPad);
  endofScoring_->setVisible(screen.Step == StepPanel::EndofScoring);
  Button("EOBStart")->setEnabled(screen.StartPlayEnabled);
  Button("SkipBtn")->setEnabled(screen.SkipPlayEnabled);
  Button("ButReplayHand")->setEnabled(screen.ReplayEnabled);
  Button("RebidHand2")->setEnabled(screen.RebidEnabled);
  Button("ButClearTable")->setEnabled(screen.ClearTableEnabled);
  Button("TPPFast")->setEnabled(screen.FinishPlayEnabled);
  Button("ButHint")->setVisible(screen.HintVisible);
  Button("ButHint")->setEnabled(screen.HintEnabled);
  Button("ButPlayHint")->setVisible(!screen.HintVisible);
  Button("TPPBackup")->setEnabled(screen.TakeBackEnabled);
}

void TDeskTop::ApplyFocus(FocusTarget target) {
  QWidget* wanted = scene_;
  if (!view_->hasFocus() && isActiveWindow()) view_->setFocus(Qt::OtherFocusReason);
  switch (target) {
    case FocusTarget::EOSNewHand:
      wanted = Button("EOSNewHand");
      break;
    case FocusTarget::EOBStart:
      wanted = Button("EOBStart");
      break;
    // The bid box's buttons never hold the focus; the keys reach the table from anywhere.
    case FocusTarget::PassBut:
    case FocusTarget::Window:
      wanted = scene_;
      break;
  }
  if (!wanted->isVisible() || !wanted->isEnabled()) wanted = scene_;
  QWidget* current = scene_->focusWidget();
  // Only a new target moves the focus, so that moving it with Tab is not undone by every event.
  if (focusApplied_ && target == lastFocus_ && current && current->isVisible()) return;
  lastFocus_ = target;
  focusApplied_ = true;
  wanted->setFocus(Qt::OtherFocusReason);
}

// ---- TableView --------------------------------------------------------------------------------

void TDeskTop::ShowMessage(const std::string& text) {
  if (MessageHook) {
    MessageHook(text);
    return;
  }
  Render();
  QMessageBox::information(this, QStringLiteral("Karvane"), Utf8(text));
}

void TDeskTop::ShowProblem(const Problem& problem) {
  ShowMessage(ProblemText(problem).toStdString());
}

void TDeskTop::BeepInfo() {
  ++beeps_;
  QApplication::beep();
}

void TDeskTop::BeepWarning() {
  ++beeps_;
  QApplication::beep();
}

void TDeskTop::Pause(double seconds) {
  Repaint();
  if (seconds <= 0) return;
  // The screen keeps painting while the pause lasts; input waits until it is over.
  QEventLoop loop;
  QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void TDeskTop::Busy(bool on) {
  if (on) {
    if (busy_++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (busy_ > 0) {
    if (--busy_ == 0) QApplication::restoreOverrideCursor();
  }
}

bool TDeskTop::RunJob(const std::function<void(std::stop_token)>& work) {
  if (closeAfterJob_ || job_) return false;
  Busy(true);
  Repaint();
  std::stop_source stop;
  std::exception_ptr failure;
  QEventLoop loop;
  job_ = &stop;
  // The loop paints and holds input (it reaches the window once the job is over); a close of the
  // window meanwhile asks the job to stop.
  std::thread worker([&] {
    try {
      work(stop.get_token());
    } catch (...) {
      failure = std::current_exception();
    }
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  worker.join();
  job_ = nullptr;
  Busy(false);
  if (failure) std::rethrow_exception(failure);
  if (!closeAfterJob_) return true;
  // The close was put off until the job stopped: finish it now, outside the table's operation.
  QTimer::singleShot(0, this, &QWidget::close);
  return false;
}

void TDeskTop::SplashWait(double seconds) {
  if (!splash_ || seconds <= 0) return;
  Render();
  // The table behind the splash paints meanwhile; input waits.
  QEventLoop loop;
  QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void TDeskTop::Repaint() {
  Render();
  // The scene's own updates wait for the event loop; painting the view draws it as it is now.
  if (isVisible()) view_->viewport()->repaint();
}

bool TDeskTop::AskPreferences() { return PreferencesDialog ? PreferencesDialog() : false; }

void TDeskTop::CardLookChanged() {
  hands_->ApplyCardLook();
  trickPictures_ =
      PrepareTrickImages(deck_, table_->GameState().CardBackDesign, table_->GameState().TableColor);
  ApplySchemeColours(true);
  Render();
}

std::optional<HandChoice> TDeskTop::ChooseHand(int event, int session) {
  Render();
  return getHand_->Choose(event, session);
}

void TDeskTop::BoardScored() {
  if (Scored) Scored();
}

void TDeskTop::Fatal(const std::string& text) {
  ShowMessage(text);
  // The play state cannot be trusted any more: nothing more is passed to the table.
  fatal_ = true;
  QCoreApplication::exit(3);
}

}  // namespace karvane
