/*
 * Shows the bidding so far in a widget: a row of four seat labels over a read-only table of calls,
 * four to a row. The constructor builds the labels, and a table backed by a QStandardItemModel.
 * resizeEvent lays them out in four equal columns. Render refills the labels and the model from
 * rows of text, and scrolls to the newest row only when something changed. Cell and Rows read back
 * what the model holds.
 */
#include "ui/bid_review.h"

#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>

#include "ui/app_look.h"
#include "ui/apply_colours.h"
#include "ui/score_grids.h"

namespace karvane {

namespace {

// Height in pixels of the seat labels across the top; the grid starts just below it.
constexpr int HeaderHeight = 20;
// Left to right: West, North, East, South; the column of a seat is (seat + 1) mod 4.
constexpr std::array<TSeat, 4> ColumnSeats = {West, North, East, South};
// Object names of the seat labels, indexed by seat number, as the constructor's loop uses them.
constexpr std::array<const char*, 4> PanelNames = {"BPNorth", "BPEast", "BPSouth", "BPWest"};

}  // namespace

BidReviewPanel::BidReviewPanel(std::function<SuitTextStyle()> style, QWidget* parent)
    : QFrame(parent) {
  setObjectName(QStringLiteral("BidReviewPanel"));
  // ApplyColours skips frames tagged 99, and this tag is outside its 0..3 range for labels. That
  // keeps this frame and its seat labels at the colours set here and in Render.
  SetControlTag(this, NeverRecolouredTag);
  setFrameShape(QFrame::Box);
  setLineWidth(1);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(192, 192, 192));
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);

  auto* top = new QFrame(this);
  top->setObjectName(QStringLiteral("BidTopPan"));
  for (TSeat seat = 0; seat < 4; ++seat) {
    auto* panel = new QLabel(top);
    panel->setObjectName(QString::fromLatin1(PanelNames[seat]));
    panel->setAlignment(Qt::AlignCenter);
    panel->setFont(UiFont(9, true));
    panel->setAutoFillBackground(true);
    SetControlTag(panel, NeverRecolouredTag);
    seatPanels_[seat] = panel;
  }
  // Starts with no rows and four columns; Render sets the row count.
  model_ = new QStandardItemModel(0, 4, this);
  grid_ = new QTableView(this);
  grid_->setObjectName(QStringLiteral("BidReview"));
  grid_->setModel(model_);
  grid_->setFont(UiFont(10));
  // Every cell gets the same placement, Left with 6. The style function is handed on to the
  // delegate.
  grid_->setItemDelegate(new MarkupCellDelegate(
      [](const QModelIndex&) {
        return CellPlacement{CellPlacement::Left, 6};
      },
      std::move(style), grid_));
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  // Each row is the font's height plus 4 pixels.
  grid_->verticalHeader()->setDefaultSectionSize(QFontMetrics(grid_->font()).height() + 4);
  grid_->setShowGrid(false);
  grid_->setFrameShape(QFrame::NoFrame);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->setFocusPolicy(Qt::NoFocus);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette gridPalette = grid_->palette();
  gridPalette.setColor(QPalette::Base, QColor(192, 192, 192));
  grid_->setPalette(gridPalette);
}

void BidReviewPanel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  // The box frame is one pixel wide on each side, hence the 2 taken off and the children placed at
  // 1, 1.
  const int inner = width() - 2;
  const int column = inner / 4;
  // The header frame is looked up by its object name on each resize, since only the labels and the
  // grid are kept in members.
  auto* top = findChild<QFrame*>(QStringLiteral("BidTopPan"));
  top->setGeometry(1, 1, inner, HeaderHeight);
  for (int c = 0; c < 4; ++c) {
    // The last column takes what the division leaves. At width 203, inner is 201, giving three
    // columns of 50 and a last one of 51. Column c holds the label of seat ColumnSeats[c].
    const int w = c == 3 ? inner - 3 * column : column;
    seatPanels_[ColumnSeats[static_cast<std::size_t>(c)]]->setGeometry(c * column, 0, w,
                                                                       HeaderHeight);
  }
  grid_->setGeometry(1, 1 + HeaderHeight, inner, height() - 2 - HeaderHeight);
  // The grid's columns use the same widths, so each call sits under its seat's label.
  for (int c = 0; c < 4; ++c) grid_->setColumnWidth(c, c == 3 ? inner - 3 * column : column);
}

void BidReviewPanel::Render(const std::vector<BidReviewRow>& rows,
                            const std::array<bool, 4>& toCall, const TableTexts& texts) {
  for (TSeat seat = 0; seat < 4; ++seat) {
    QLabel* panel = seatPanels_[seat];
    panel->setText(QString::fromStdString(texts.SeatName(seat)));
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor(0, 128, 128));
    // The seat whose turn it is shows yellow text on teal; the others show black.
    palette.setColor(QPalette::WindowText, toCall[seat] ? QColor(255, 255, 0) : QColor(Qt::black));
    panel->setPalette(palette);
  }
  // A change in row count counts as a change on its own, for example when rows are removed and the
  // texts that remain are the same.
  bool changed = model_->rowCount() != static_cast<int>(rows.size());
  model_->setRowCount(static_cast<int>(rows.size()));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (int c = 0; c < 4; ++c) {
      const QString text = QString::fromStdString(rows[r].Text[static_cast<std::size_t>(c)]);
      QStandardItem* item = model_->item(static_cast<int>(r), c);
      // Rows added by setRowCount have no items yet, so each new cell is created here.
      if (!item) {
        model_->setItem(static_cast<int>(r), c, new QStandardItem(text));
        changed = true;
      } else if (item->text() != text) {
        item->setText(text);
        changed = true;
      }
    }
  }
  // Scrolls only when something changed, so rendering the same bidding again leaves the user's
  // scroll position alone.
  if (changed) grid_->scrollToBottom();
}

QString BidReviewPanel::Cell(int row, int column) const {
  const QStandardItem* item = model_->item(row, column);
  // Returns an empty string wherever the model has no item, such as past the last row.
  return item ? item->text() : QString();
}

int BidReviewPanel::Rows() const { return model_->rowCount(); }

}  // namespace karvane
