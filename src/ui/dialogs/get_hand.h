// The choose-hand dialog: a numbered button for each board of the chosen session, the event and
// the session; the boards the player already has a result for are picked out. A click on a number
// closes it with that board; Cancel (or Escape) closes it with none.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

#include "table/card_table.h"

class QGroupBox;
class QPushButton;
class QLabel;
class QRadioButton;

namespace karvane {

class BidButton;

class TGetHand : public QDialog {
  Q_OBJECT

 public:
  using IsBoardPlayed = std::function<bool(int event, int session, int board)>;
  using BoardCount = std::function<int(int event, int session)>;
  // boards: how many boards a session holds (all 36 numbers when not given).
  TGetHand(IsBoardPlayed isPlayed, QWidget* parent, BoardCount boards = {});

  // Shows the dialog on the given event and session; the board chosen, or nothing when closed.
  std::optional<HandChoice> Choose(int event, int session);

  BidButton* NumberButton(int board) const { return numbers_[static_cast<std::size_t>(board - 1)]; }
  QRadioButton* EventButton(int event) const { return events_[static_cast<std::size_t>(event)]; }
  QRadioButton* SessionButton(int session) const {
    return sessions_[static_cast<std::size_t>(session)];
  }
  int SelectedEvent() const;
  int SelectedSession() const;
  QPushButton* CancelButton() const { return cancel_; }
  // Shows the numbers of the selected event and session's boards, coloured by whether played.
  void SessionRGClick();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Retranslate();
  IsBoardPlayed isPlayed_;
  BoardCount boards_;
  QPushButton* cancel_;
  std::array<BidButton*, 36> numbers_{};
  std::array<QRadioButton*, 3> events_{};
  std::array<QRadioButton*, 4> sessions_{};
  QGroupBox* eventBox_;
  QGroupBox* sessionBox_;
  QLabel* handLabel_;
};

}  // namespace karvane
