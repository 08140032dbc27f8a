// The session results window: the player's results on the boards of one session, with the
// session's matchpoint total and percentage; two radio groups choose the event and session, and
// the table can be printed (or saved as PDF). It also owns the words the tournament results
// window shares with it (event names and column headings).
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "scoring/score_file.h"
#include "scoring/session_results.h"
#include "scoring/tournament_results.h"
#include "ui/results/report_pages.h"
#include "ui/results/results_models.h"

class QButtonGroup;
class QFrame;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTableView;

namespace karvane {

class TResultsForm : public QDialog {
  Q_OBJECT

 public:
  // scores: the player's score list, read while the window is open; counts: the boards of each
  // session; event, session: the session shown first (the table's current one).
  TResultsForm(const ScoreList& scores, const SessionBoardCounts& counts,
               const ResultsSettings& settings, const SuitTextStyle& style, int event, int session,
               QWidget* parent = nullptr);

  // Shows another session, as choosing it in the radio groups does.
  void SelectSession(int event, int session);
  int Event() const { return event_; }
  int Session() const { return session_; }
  const SessionResults& Results() const { return model_->Results(); }

  QTableView* Table() const { return res_; }
  SessionResultsModel* Model() const { return model_; }
  QRadioButton* EventButton(int event) const {
    return eventButtons_[static_cast<std::size_t>(event)];
  }
  QRadioButton* SessionButton(int session) const {
    return sessionButtons_[static_cast<std::size_t>(session)];
  }
  QPushButton* PrintButton() const { return printBtn_; }
  QPushButton* OkButton() const { return okBtn_; }

  // The printed page of the session shown.
  void PaintPage(QPainter& painter, const PageFrame& frame) const;

  // Words the tournament results window takes from this window, in the current language.
  static QString EventName(int event);
  static QString SessionCaption();
  static QString TotalsText();
  static std::array<std::string, TournamentResultColumns> TournamentHeadings();

 public slots:
  // Prints the table, or saves it as PDF.
  void PrintBtnClick();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void EventRGClick();
  void RetranslateUi();
  void FitToContents();

  const ScoreList& scores_;
  SessionBoardCounts counts_;
  ResultsSettings settings_;
  OwnedSuitStyle style_;
  int event_ = 0;
  int session_ = 0;

  QFrame* panel6_;
  QTableView* res_;
  SessionResultsModel* model_;
  QGroupBox* eventRG_;
  QGroupBox* sesRG_;
  QButtonGroup* eventGroup_;
  QButtonGroup* sessionGroup_;
  std::array<QRadioButton*, EventCount> eventButtons_{};
  std::array<QRadioButton*, SessionsPerEvent> sessionButtons_{};
  QPushButton* printBtn_;
  QPushButton* okBtn_;
};

}  // namespace karvane
