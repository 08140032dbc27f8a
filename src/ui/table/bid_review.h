// The bid review over the table: the seat panels West, North, East, South over a grid of the
// calls made so far, four to a row; the seat to call is picked out in yellow. Conventional calls
// carry the alert mark. The line under the grid says what a call shows: the call the mouse points
// at, or the cell chosen with the arrow keys while the grid has the focus, else the latest call;
// every call's words are also its tooltip.
#pragma once

#include <QFrame>
#include <QPersistentModelIndex>
#include <array>
#include <vector>

#include "bidding/engine/call_meaning.h"
#include "table/card_table.h"
#include "ui/common/suit_text.h"

class QLabel;
class QStandardItemModel;
class QTableView;

namespace karvane {

class CallNote;

class BidReviewPanel : public QFrame {
  Q_OBJECT

 public:
  // The data of the grid's cells beyond their text.
  enum Role { AlertedRole = Qt::UserRole + 1, CallNumberRole };

  explicit BidReviewPanel(std::function<SuitTextStyle()> style, QWidget* parent);
  // meanings: what each call shows, by call number (the Call of the rows' cells).
  void Render(const std::vector<BidReviewRow>& rows,
              const std::vector<bidding::CallMeaning>& meanings, const std::array<bool, 4>& toCall,
              const TableTexts& texts);
  // The words of the meanings again, in the language now in force.
  void Retranslate();
  // The text of a cell (row from 0, column 0 West .. 3 South).
  QString Cell(int row, int column) const;
  int Rows() const;
  QLabel* SeatPanel(TSeat seat) const { return seatPanels_[seat]; }
  QTableView* Grid() const { return grid_; }
  // The line that explains a call.
  CallNote* Explanation() const { return explanation_; }
  // Whether the grid has the focus and takes this key itself (the arrows and the keys that move
  // through it), so that the table does not see it.
  bool TakesKey(int qtKey) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The cell the line explains: the one pointed at or chosen, else the latest call.
  QModelIndex Explained() const;
  void FindLatest();
  void Point(const QModelIndex& index);
  void ShowExplanation();
  void SetMeaningWords();

  std::array<QLabel*, 4> seatPanels_{};  // by seat
  QTableView* grid_;
  QStandardItemModel* model_;
  CallNote* explanation_ = nullptr;
  std::vector<bidding::CallMeaning> meanings_;
  // The cell last pointed at with the mouse or chosen with the keys; none when neither.
  QPersistentModelIndex pointed_;
  QPersistentModelIndex latest_;
  bool hovering_ = false;
};

}  // namespace karvane
