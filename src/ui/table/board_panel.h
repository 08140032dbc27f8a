// The board panel: a duplicate board with its number, the dealer and the vulnerability (the
// vulnerable sides' edges red, the dealer's edge outlined in white), and under it the bidding
// system and the session.
#pragma once

#include <QFrame>
#include <QWidget>

#include "table/card_table.h"

class QLabel;

namespace karvane {

class DuplicateBoard : public QWidget {
  Q_OBJECT

 public:
  explicit DuplicateBoard(QWidget* parent);
  void Render(const BoardPanelModel& model);
  void Retranslate() { update(); }
  const BoardPanelModel& Model() const { return model_; }
  // The colour of the board: picked out when the player has a result for it.
  QColor BoardColour() const;

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  BoardPanelModel model_;
};

class BoardPanel : public QFrame {
  Q_OBJECT

 public:
  explicit BoardPanel(QWidget* parent);
  void Render(const BoardPanelModel& model);
  void Retranslate();
  DuplicateBoard* Board() const { return board_; }
  QLabel* BidSysLabel() const { return bidSys_; }
  QLabel* SessionLab() const { return session_; }

 signals:
  void boardClicked();

 private:
  DuplicateBoard* board_;
  QLabel* bidSys_;
  QLabel* session_;
};

}  // namespace karvane
