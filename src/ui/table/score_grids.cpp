/*
 * Shows two read-only tables: the field's results for a board and the score pad. Both are drawn by
 * MarkupCellDelegate, which paints suit markup and asks a placement callback where each cell's
 * text goes. FieldResultItemModel copies the headings and cells from a ResultGridModel and colours
 * the user's row apart from the rest; ResultGridView then sizes itself to its content, capped at a
 * given height in whole rows. ScorePadView keeps a fixed 7 x 2 table of texts in a private model,
 * hides the top row while it is empty, and splits the column widths again on each resize.
 */
#include "ui/table/score_grids.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>

#include "ui/common/app_look.h"
#include "ui/common/qt_colours.h"

namespace karvane {

namespace {

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

MarkupCellDelegate::MarkupCellDelegate(PlacementOf placement, StyleOf style, QObject* parent)
    : QStyledItemDelegate(parent), placement_(std::move(placement)), style_(std::move(style)) {}

void MarkupCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
  // Saved and restored, so the font, pen and clip do not carry over to the next cell.
  painter->save();
  const QVariant background = index.data(Qt::BackgroundRole);
  painter->fillRect(option.rect, background.isValid() ? background.value<QColor>()
                                                      : option.palette.color(QPalette::Base));
  const QVariant fontData = index.data(Qt::FontRole);
  const QFont font = fontData.isValid() ? fontData.value<QFont>() : option.font;
  painter->setFont(font);
  const QVariant foreground = index.data(Qt::ForegroundRole);
  painter->setPen(foreground.isValid() ? foreground.value<QColor>() : QColor(Qt::black));
  const std::string text = index.data(Qt::DisplayRole).toString().toStdString();
  // The style is fetched once and used both to measure and to draw, so the two agree.
  const SuitTextStyle style = style_();
  const int width = SuitTextWidth(font, text, style);
  const CellPlacement place = placement_(index);
  const QRect cell = option.rect;
  int x = cell.left() + place.Offset;
  switch (place.Where) {
    case CellPlacement::Left:
      break;
    case CellPlacement::Centre:
      // Centre ignores Offset: in a 60-pixel cell, 20-pixel text starts 20 pixels in.
      x = cell.left() + (cell.width() - width) / 2;
      break;
    case CellPlacement::RightEdgeFromLeft:
      // Offset marks where the text ends, counted from the left: an offset of 30 and a width of 22
      // start the text at left + 8, so numbers of different widths line up at their right end.
      x = cell.left() + place.Offset - width;
      break;
    case CellPlacement::RightEdgeFromRight:
      // right() is the last pixel, so + 1 is the edge: in a cell from 0 to 99, an offset of 10 and
      // a width of 30 give x = 60.
      x = cell.right() + 1 - place.Offset - width;
      break;
  }
  const int y = cell.top() + (cell.height() - QFontMetrics(font).height()) / 2;
  // The clip keeps text that is too long from spilling into neighbouring cells.
  painter->setClipRect(cell);
  DrawSuitTextKeepFont(*painter, x, y, text, style);
  painter->restore();
}

QSize MarkupCellDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
  const QVariant fontData = index.data(Qt::FontRole);
  const QFont font = fontData.isValid() ? fontData.value<QFont>() : option.font;
  const std::string text = index.data(Qt::DisplayRole).toString().toStdString();
  const int width = SuitTextWidth(font, text, style_());
  const CellPlacement place = placement_(index);
  int needed = width + 2 * place.Offset + 4;
  // Here the text ends at Offset, so Offset or the width, whichever is larger, sets the room: 30
  // and 22 need 34.
  if (place.Where == CellPlacement::RightEdgeFromLeft) needed = std::max(place.Offset, width) + 4;
  return {needed, QFontMetrics(font).height() + 2};
}

// ---- Field results -----------------------------------------------------------------------------

void FieldResultItemModel::SetResults(const ResultGridModel& results) {
  // A reset, because the number of rows can change.
  beginResetModel();
  headings_ = results.Headings;
  cells_ = results.Cells;
  // If no row index equals userRow_, every row takes the field colour.
  userRow_ = results.Table.UserRow;
  endResetModel();
}

int FieldResultItemModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(cells_.size());
}

int FieldResultItemModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : FieldResultColumns;
}

QVariant FieldResultItemModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= FieldResultColumns)
    return {};
  switch (role) {
    case Qt::DisplayRole:
      return Utf8(
          cells_[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())]);
    case Qt::BackgroundRole:
      return ToQColor(index.row() == userRow_ ? UserRowColour : FieldRowColour);
    default:
      return {};
  }
}

QVariant FieldResultItemModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= FieldResultColumns) return {};
  if (role == Qt::DisplayRole) return Utf8(headings_[static_cast<std::size_t>(section)]);
  if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
  return {};
}

ResultGridView::ResultGridView(MarkupCellDelegate::StyleOf style, QWidget* parent)
    : QTableView(parent), model_(new FieldResultItemModel(this)) {
  setObjectName(QStringLiteral("ResultGrid"));
  setModel(model_);
  setFont(UiFont(9));
  const QFontMetrics metrics(font());
  const int tricksEdge = metrics.horizontalAdvance(QStringLiteral("400")) + 6;
  // The right edges are measured from the widest texts expected, "400" and "-1200", plus padding.
  const int scoreEdge = metrics.horizontalAdvance(QStringLiteral("-1200")) + 5 + 4;
  setItemDelegate(new MarkupCellDelegate(
      [tricksEdge, scoreEdge](const QModelIndex& index) -> CellPlacement {
        switch (index.column()) {
          case 0:
          case 1:
            // Columns 0 and 1 are centred, 2 starts 5 pixels in, 3 and any later ones end at a
            // fixed edge.
            return {CellPlacement::Centre, 4};
          case 2:
            return {CellPlacement::Left, 5};
          case 3:
            return {CellPlacement::RightEdgeFromLeft, tricksEdge};
          default:
            return {CellPlacement::RightEdgeFromLeft, scoreEdge};
        }
      },
      std::move(style), this));
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(metrics.height() + 3);
  horizontalHeader()->setFont(UiFont(7, true));
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setStyleSheet(QStringLiteral(
      "QHeaderView::section { background: rgb(192,192,192); color: black; border: 0px;"
      " border-right: 1px solid gray; border-bottom: 1px solid gray; padding: 1px 2px; }"));
  setSelectionMode(NoSelection);
  setFocusPolicy(Qt::NoFocus);
  setEditTriggers(NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setShowGrid(true);
  setGridStyle(Qt::SolidLine);
  setCornerButtonEnabled(false);
}

void ResultGridView::SetResults(const ResultGridModel& results, int maxHeight) {
  model_->SetResults(results);
  // Column widths come from the delegate's sizeHint.
  resizeColumnsToContents();
  int width = 0;
  for (int c = 0; c < FieldResultColumns; ++c) width += columnWidth(c);
  const int rows = model_->rowCount();
  const int header = horizontalHeader()->sizeHint().height();
  const int frame = 2 * frameWidth();
  int height = header + rows * verticalHeader()->defaultSectionSize() + frame;
  if (height > maxHeight) {
    // Whole rows only; the rest scrolls.
    const int row = verticalHeader()->defaultSectionSize();
    // With a header of 20, a frame of 2 and rows of 16, ten rows need 182; under a cap of 100 it
    // keeps (100 - 22) / 16 = 4 rows, for 86. At least one row is kept, however small the cap.
    height = header + frame + std::max(1, (maxHeight - header - frame) / row) * row;
    // The scroll bar then shows, so its width is added.
    width += verticalScrollBar()->sizeHint().width();
  }
  // The frame is added to the width here, and was already counted in the height.
  resize(width + frame, height);
}

// ---- Score pad ---------------------------------------------------------------------------------

class ScorePadView::Model : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 7; }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : 2;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    // Only display text; the cells carry no colours, so the delegate falls back to the palette.
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    return Utf8(
        texts[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())]);
  }
  void Set(const std::array<std::array<std::string, 2>, 7>& values) {
    // Setting equal texts sends no signal; any change marks the whole table changed.
    if (values == texts) return;
    texts = values;
    emit dataChanged(index(0, 0), index(6, 1));
  }
  std::array<std::array<std::string, 2>, 7> texts;
};

ScorePadView::ScorePadView(MarkupCellDelegate::StyleOf style, QWidget* parent)
    : QTableView(parent), model_(new Model(this)) {
  setObjectName(QStringLiteral("ScorePad"));
  setModel(model_);
  setFont(UiFont(10));
  setItemDelegate(new MarkupCellDelegate(
      [](const QModelIndex& index) -> CellPlacement {
        // Column 1 ends 10 pixels in from its right edge; column 0 starts 1 pixel in.
        if (index.column() == 1) return {CellPlacement::RightEdgeFromRight, 10};
        return {CellPlacement::Left, 1};
      },
      std::move(style), this));
  verticalHeader()->hide();
  horizontalHeader()->hide();
  const int row = QFontMetrics(font()).height() + 4;
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(row);
  // Row 0 shows only when it has a text (the board's par).
  setRowHidden(0, true);
  setShowGrid(false);
  setSelectionMode(NoSelection);
  setFocusPolicy(Qt::NoFocus);
  setEditTriggers(NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette palette = this->palette();
  // White is the base colour the delegate paints under each cell.
  palette.setColor(QPalette::Base, Qt::white);
  setPalette(palette);
}

void ScorePadView::SetTexts(const std::array<std::array<std::string, 2>, 7>& texts) {
  model_->Set(texts);
  // Row 0 shows when either of its texts is non-empty.
  setRowHidden(0, texts[0][0].empty() && texts[0][1].empty());
}

int ScorePadView::ContentHeight() const {
  const int rows = isRowHidden(0) ? 6 : 7;
  // The rows shown times the row height, plus both frames and 8 pixels.
  return rows * verticalHeader()->defaultSectionSize() + 2 * frameWidth() + 8;
}

QString ScorePadView::Text(int row, int column) const {
  // Reads the model directly, so a hidden row 0 still returns its text.
  return model_->data(model_->index(row, column), Qt::DisplayRole).toString();
}

void ScorePadView::FitColumns() {
  // Column 1 fits "-7600  " plus 14 pixels; column 0 takes the rest of the viewport, at least 10.
  const int second = QFontMetrics(font()).horizontalAdvance(QStringLiteral("-7600  ")) + 14;
  setColumnWidth(1, second);
  setColumnWidth(0, std::max(10, viewport()->width() - second));
}

void ScorePadView::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  // The base class resizes the viewport first, so the columns are fitted to its new width.
  FitColumns();
}

}  // namespace karvane
