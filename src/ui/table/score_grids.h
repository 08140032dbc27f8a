// The grids of the table: the field's results of a finished board (an item model over the
// table's screen model), the score pad, and the cell painter they share with the bid review,
// which draws "~" + strain letter as a suit symbol.
#pragma once

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "table/card_table.h"
#include "ui/common/suit_text.h"

namespace karvane {

// Where a cell's text lies across the cell.
struct CellPlacement {
  enum Kind { Left, Centre, RightEdgeFromLeft, RightEdgeFromRight };
  Kind Where = Left;
  int Offset = 1;  // pixels from the edge the kind names
};

// Paints cells with suit markup in the cell's font, colours and placement.
class MarkupCellDelegate : public QStyledItemDelegate {
 public:
  using PlacementOf = std::function<CellPlacement(const QModelIndex&)>;
  using StyleOf = std::function<SuitTextStyle()>;
  MarkupCellDelegate(PlacementOf placement, StyleOf style, QObject* parent);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  PlacementOf placement_;
  StyleOf style_;
};

// The field-result table: one row per result, the headings as the horizontal header, the user's
// row in pink and the others light yellow.
class FieldResultItemModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;
  void SetResults(const ResultGridModel& results);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  int UserRow() const { return userRow_; }

 private:
  std::array<std::string, FieldResultColumns> headings_;
  std::vector<std::array<std::string, FieldResultColumns>> cells_;
  std::vector<bool> userRows_;
  int userRow_ = -1;
};

// The grid that shows the field's results; sizes itself to its columns and up to maxHeight.
class ResultGridView : public QTableView {
  Q_OBJECT

 public:
  ResultGridView(MarkupCellDelegate::StyleOf style, QWidget* parent);
  void SetResults(const ResultGridModel& results, int maxHeight);
  FieldResultItemModel* Model() const { return model_; }

 private:
  FieldResultItemModel* model_;
};

// The score pad: two columns of seven rows over the table; the first row shows only when it has
// a text.
class ScorePadView : public QTableView {
  Q_OBJECT

 public:
  ScorePadView(MarkupCellDelegate::StyleOf style, QWidget* parent);
  void SetTexts(const std::array<std::array<std::string, 2>, 7>& texts);
  QString Text(int row, int column) const;
  // Sizes the columns to the pad's width.
  void FitColumns();
  // The height that shows every row.
  int ContentHeight() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  class Model;
  Model* model_;
};

}  // namespace karvane
