// The choose-hand dialog: 36 numbered buttons, the event and the session; the boards the
// player already has a result for are picked out. A click on a number closes it with that board.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

#include "table/card_table.h"

class QGroupBox;
class QLabel;
class QRadioButton;

namespace karvane {

class BidButton;

class TGetHand : public QDialog {
  Q_OBJECT

 public:
  using IsBoardPlayed = std::function<bool(int event, int session, int board)>;
  TGetHand(IsBoardPlayed isPlayed, QWidget* parent);

  // Shows the dialog on the given event and session; the board chosen, or nothing when closed.
  std::optional<HandChoice> Choose(int event, int session);

  BidButton* NumberButton(int board) const { return numbers_[static_cast<std::size_t>(board - 1)]; }
  QRadioButton* EventButton(int event) const { return events_[static_cast<std::size_t>(event)]; }
  QRadioButton* SessionButton(int session) const {
    return sessions_[static_cast<std::size_t>(session)];
  }
  int SelectedEvent() const;
  int SelectedSession() const;
  // Colours the numbers for the selected event and session.
  void SessionRGClick();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Retranslate();
  IsBoardPlayed isPlayed_;
  std::array<BidButton*, 36> numbers_{};
  std::array<QRadioButton*, 3> events_{};
  std::array<QRadioButton*, 4> sessions_{};
  QGroupBox* eventBox_;
  QGroupBox* sessionBox_;
  QLabel* handLabel_;
};

}  // namespace karvane
