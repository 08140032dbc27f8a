// The bid review over the table: the seat panels West, North, East, South over a grid of the
// calls made so far, four to a row; the seat to call is picked out in yellow.
#pragma once

#include <QFrame>
#include <array>
#include <vector>

#include "table/card_table.h"
#include "ui/suit_text.h"

class QLabel;
class QStandardItemModel;
class QTableView;

namespace karvane {

class BidReviewPanel : public QFrame {
  Q_OBJECT

 public:
  explicit BidReviewPanel(std::function<SuitTextStyle()> style, QWidget* parent);
  void Render(const std::vector<BidReviewRow>& rows, const std::array<bool, 4>& toCall,
              const TableTexts& texts);
  // The text of a cell (row from 0, column 0 West .. 3 South).
  QString Cell(int row, int column) const;
  int Rows() const;
  QLabel* SeatPanel(TSeat seat) const { return seatPanels_[seat]; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::array<QLabel*, 4> seatPanels_{};  // by seat
  QTableView* grid_;
  QStandardItemModel* model_;
};

}  // namespace karvane
