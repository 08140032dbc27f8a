/*
 * Fills and lays out the bid review panel. Render copies the auction rows into a
 * QStandardItemModel whose cells hold the call text and a call number, and SetMeaningWords adds
 * each call's tooltip words and alert flag from the meanings; ReviewCellDelegate paints the cells.
 * Explained decides which cell the explanation line shows: pointed_ if it holds a call, else
 * latest_, the newest call found by FindLatest. Mouse moves over the viewport, focus changes on
 * the grid (both caught in eventFilter) and key moves while the grid has the focus all go through
 * Point. Point updates the line and repaints the grid.
 */
#include "ui/table/bid_review.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTableView>

#include "ui/common/app_look.h"
#include "ui/common/apply_colours.h"
#include "ui/common/call_meaning_text.h"
#include "ui/table/call_note.h"
#include "ui/table/score_grids.h"

namespace karvane {

namespace {

// The height of the seat-name strip above the grid.
constexpr int HeaderHeight = 20;
// The left inset of a cell's text; the alert mark's position is measured from it too.
constexpr int CellOffset = 6;
// Left to right: West, North, East, South; the column of a seat is (seat + 1) mod 4.
constexpr std::array<TSeat, 4> ColumnSeats = {West, North, East, South};
// Object names indexed by seat number; ColumnSeats decides which column each panel sits over.
constexpr std::array<const char*, 4> PanelNames = {"BPNorth", "BPEast", "BPSouth", "BPWest"};
const QColor ReviewGrey(192, 192, 192);
// The background of the cell the explanation line is about.
const QColor ExplainedBack(255, 255, 210);
// The background of the explanation line.
const QColor LineBack(224, 224, 224);

// Gives -1 for a cell with no call number, including an empty cell or an invalid index, so callers
// test "< 0".
int CallNumber(const QModelIndex& index) {
  const QVariant n = index.data(BidReviewPanel::CallNumberRole);
  return n.isValid() ? n.toInt() : -1;
}

// The review's cells: the call with its suit symbol, the alert mark after a conventional call,
// the explained call on a light background and the keyboard's cell framed while the grid has the
// focus.
class ReviewCellDelegate : public MarkupCellDelegate {
 public:
  // Every cell's text is placed left aligned at CellOffset. explained names the cell to tint and
  // is asked at paint time, so a repaint is enough to move the tint.
  ReviewCellDelegate(std::function<SuitTextStyle()> style, std::function<QModelIndex()> explained,
                     QTableView* grid)
      : MarkupCellDelegate(
            [](const QModelIndex&) {
              return CellPlacement{CellPlacement::Left, CellOffset};
            },
            style, grid),
        style_(std::move(style)),
        explained_(std::move(explained)),
        grid_(grid) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem cell(option);
    // Tints a copy of the option, leaving the view's own option as it was.
    if (index == explained_()) cell.palette.setColor(QPalette::Base, ExplainedBack);
    MarkupCellDelegate::paint(painter, cell, index);
    // The mark starts 2 pixels after the end of the call text, measured with the same markup width
    // the text is drawn with, and is centred vertically in the cell. Example: a cell at x 100 with
    // text 30 wide puts the mark at 100 + 6 + 30 + 2 = 138.
    if (index.data(BidReviewPanel::AlertedRole).toBool()) {
      const QFont font = option.font;
      const int h = QFontMetrics(font).height();
      const std::string text = index.data(Qt::DisplayRole).toString().toStdString();
      const int x = option.rect.left() + CellOffset + SuitTextWidth(font, text, style_()) + 2;
      painter->save();
      painter->setFont(font);
      PaintAlertMark(*painter, QRect(x, option.rect.top() + (option.rect.height() - h) / 2,
                                     AlertMarkWidth(h), h));
      painter->restore();
    }
    // The keyboard cell is framed only while the grid has the focus, so losing the focus must
    // repaint the viewport.
    if (grid_->hasFocus() && index == grid_->currentIndex()) {
      painter->save();
      painter->setPen(QColor(0, 0, 128));
      painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
      painter->restore();
    }
  }

 private:
  std::function<SuitTextStyle()> style_;
  std::function<QModelIndex()> explained_;
  QTableView* grid_;
};

}  // namespace

BidReviewPanel::BidReviewPanel(std::function<SuitTextStyle()> style, QWidget* parent)
    : QFrame(parent) {
  setObjectName(QStringLiteral("BidReviewPanel"));
  SetControlTag(this, NeverRecolouredTag);
  setFrameShape(QFrame::Box);
  setLineWidth(1);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ReviewGrey);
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
  // Four columns, West to South; Render sets the number of rows.
  model_ = new QStandardItemModel(0, 4, this);
  grid_ = new QTableView(this);
  grid_->setObjectName(QStringLiteral("BidReview"));
  grid_->setModel(model_);
  grid_->setFont(UiFont(10));
  grid_->setItemDelegate(new ReviewCellDelegate(
      style, [this] { return Explained(); }, grid_));
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(QFontMetrics(grid_->font()).height() + 4);
  grid_->setShowGrid(false);
  grid_->setFrameShape(QFrame::NoFrame);
  // Nothing is drawn as selected; the current index alone marks the keyboard cell.
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  // A click or Tab gives the grid the focus, and the arrow keys then walk its calls; Tab leaves.
  grid_->setFocusPolicy(Qt::StrongFocus);
  grid_->setTabKeyNavigation(false);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Without mouse tracking, MouseMove would arrive only while a button is held, and hovering would
  // not explain calls.
  grid_->setMouseTracking(true);
  QPalette gridPalette = grid_->palette();
  gridPalette.setColor(QPalette::Base, ReviewGrey);
  grid_->setPalette(gridPalette);
  // Focus events go to the view and mouse events to its viewport, so both need the filter.
  grid_->installEventFilter(this);
  grid_->viewport()->installEventFilter(this);
  // Key moves reach Point only while the grid has the focus, so a current-index change without the
  // focus leaves the line as it is.
  connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            if (grid_->hasFocus()) Point(current);
          });

  explanation_ = new CallNote(std::move(style), this);
  explanation_->setObjectName(QStringLiteral("CallExplanation"));
  SetControlTag(explanation_, NeverRecolouredTag);
  explanation_->setFont(UiFont(9));
  explanation_->setAutoFillBackground(true);
  QPalette linePalette = explanation_->palette();
  linePalette.setColor(QPalette::Window, LineBack);
  linePalette.setColor(QPalette::WindowText, Qt::black);
  explanation_->setPalette(linePalette);
}

// Claims only the navigation keys, and only while the grid is focused and visible; any other key
// goes on to the table.
bool BidReviewPanel::TakesKey(int qtKey) const {
  if (!grid_->hasFocus() || !grid_->isVisible()) return false;
  switch (qtKey) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;
    default:
      return false;
  }
}

bool BidReviewPanel::eventFilter(QObject* watched, QEvent* event) {
  // A move over an empty cell or outside the cells points at something without a call, so
  // Explained falls back to the latest call.
  if (watched == grid_->viewport()) {
    if (event->type() == QEvent::MouseMove) {
      hovering_ = true;
      const auto* move = static_cast<QMouseEvent*>(event);
      Point(grid_->indexAt(move->position().toPoint()));
    } else if (event->type() == QEvent::Leave) {
      hovering_ = false;
      // Leaving gives the line back to the keyboard cell, or to the latest call when the grid
      // lacks the focus.
      Point(grid_->hasFocus() ? grid_->currentIndex() : QModelIndex());
    }
  } else if (watched == grid_) {
    if (event->type() == QEvent::FocusIn) {
      // The keys start from the latest call.
      if (CallNumber(grid_->currentIndex()) < 0) {
        const QModelIndex latest = Explained();
        if (latest.isValid()) grid_->setCurrentIndex(latest);
      }
      // While the mouse is over the grid, the hovered cell keeps the line.
      if (!hovering_) Point(grid_->currentIndex());
    } else if (event->type() == QEvent::FocusOut) {
      if (!hovering_) Point({});
      // Clears the focus frame the delegate drew.
      grid_->viewport()->update();
    }
  }
  // No event is consumed here; the grid still handles all of them.
  return QFrame::eventFilter(watched, event);
}

// The persistent index is compared as a plain index, so repeats such as moves within one cell do
// nothing more.
void BidReviewPanel::Point(const QModelIndex& index) {
  if (QModelIndex(pointed_) == index) return;
  pointed_ = index;
  ShowExplanation();
}

// A pointed cell without a call, whether empty or invalid, does not count.
QModelIndex BidReviewPanel::Explained() const {
  return CallNumber(pointed_) >= 0 ? QModelIndex(pointed_) : QModelIndex(latest_);
}

// Rows are walked from the bottom, and the walk stops after the first row that holds any call.
// Example: if the last row is empty and the row above holds calls 8 and 9 in columns 0 and 1,
// latest_ is that row's column 1.
void BidReviewPanel::FindLatest() {
  // The cell of the highest call number, in the last row that holds a call.
  latest_ = QModelIndex();
  int highest = -1;
  for (int r = model_->rowCount() - 1; r >= 0 && highest < 0; --r) {
    for (int c = 0; c < 4; ++c) {
      const QModelIndex index = model_->index(r, c);
      if (CallNumber(index) > highest) {
        highest = CallNumber(index);
        latest_ = index;
      }
    }
  }
}

void BidReviewPanel::ShowExplanation() {
  // explanation_ is created last in the constructor; until then there is no line to fill.
  if (!explanation_) return;
  const QModelIndex index = Explained();
  if (index.isValid()) {
    // The line takes the call text, its tooltip words and its alert flag straight from the cell's
    // data.
    explanation_->SetNote(index.data(Qt::DisplayRole).toString().toStdString(),
                          index.data(Qt::ToolTipRole).toString(), index.data(AlertedRole).toBool());
  } else {
    explanation_->Clear();
  }
  // The repaint moves the delegate's tint to the newly explained cell.
  grid_->viewport()->update();
}

void BidReviewPanel::SetMeaningWords() {
  for (int r = 0; r < model_->rowCount(); ++r) {
    for (int c = 0; c < 4; ++c) {
      QStandardItem* item = model_->item(r, c);
      if (!item) continue;
      const int n = CallNumber(item->index());
      // A call number outside meanings gets no tooltip and no alert mark.
      const bool known = n >= 0 && n < static_cast<int>(meanings_.size());
      item->setData(
          known ? QVariant(MeaningWords(meanings_[static_cast<std::size_t>(n)])) : QVariant(),
          Qt::ToolTipRole);
      item->setData(known && meanings_[static_cast<std::size_t>(n)].Alerted, AlertedRole);
    }
  }
  ShowExplanation();
}

void BidReviewPanel::Retranslate() { SetMeaningWords(); }

// The four columns share the inner width, and the last takes what the division leaves. Example:
// width 203 gives inner 201, three columns of 50 and a last of 51. The header, grid and line are
// laid out in the same pass.
void BidReviewPanel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  const int inner = width() - 2;
  const int column = inner / 4;
  auto* top = findChild<QFrame*>(QStringLiteral("BidTopPan"));
  top->setGeometry(1, 1, inner, HeaderHeight);
  for (int c = 0; c < 4; ++c) {
    const int w = c == 3 ? inner - 3 * column : column;
    // Panels are placed by column through ColumnSeats, so on screen the seats run West, North,
    // East, South.
    seatPanels_[ColumnSeats[static_cast<std::size_t>(c)]]->setGeometry(c * column, 0, w,
                                                                       HeaderHeight);
  }
  // The explanation line takes two lines of its text at the bottom.
  const int lineHeight = 2 * QFontMetrics(explanation_->font()).height() + 6;
  explanation_->setGeometry(1, height() - 1 - lineHeight, inner, lineHeight);
  grid_->setGeometry(1, 1 + HeaderHeight, inner, height() - 2 - HeaderHeight - lineHeight);
  for (int c = 0; c < 4; ++c) grid_->setColumnWidth(c, c == 3 ? inner - 3 * column : column);
}

void BidReviewPanel::Render(const std::vector<BidReviewRow>& rows,
                            const std::vector<bidding::CallMeaning>& meanings,
                            const std::array<bool, 4>& toCall, const TableTexts& texts) {
  // The seat panels are set on every call; a seat whose toCall is true gets yellow text, any other
  // black.
  for (TSeat seat = 0; seat < 4; ++seat) {
    QLabel* panel = seatPanels_[seat];
    panel->setText(QString::fromStdString(texts.SeatName(seat)));
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor(0, 128, 128));
    palette.setColor(QPalette::WindowText, toCall[seat] ? QColor(255, 255, 0) : QColor(Qt::black));
    panel->setPalette(palette);
  }
  // changed records any difference in row count, cell text or call number, and decides below both
  // the rebuilt words and the scrolling.
  bool changed = model_->rowCount() != static_cast<int>(rows.size());
  model_->setRowCount(static_cast<int>(rows.size()));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (int c = 0; c < 4; ++c) {
      const QString text = QString::fromStdString(rows[r].Text[static_cast<std::size_t>(c)]);
      const int n = rows[r].Call[static_cast<std::size_t>(c)];
      QStandardItem* item = model_->item(static_cast<int>(r), c);
      if (!item) {
        item = new QStandardItem(text);
        model_->setItem(static_cast<int>(r), c, item);
        changed = true;
      } else if (item->text() != text) {
        item->setText(text);
        changed = true;
      }
      // The call number stays with the cell as item data, so tooltips, the alert mark and the line
      // read it from the cell.
      if (CallNumber(item->index()) != n) {
        item->setData(n, CallNumberRole);
        changed = true;
      }
    }
  }
  // The words are made only when the auction or its reading changed, not at every rendering.
  if (changed || meanings != meanings_) {
    meanings_ = meanings;
    FindLatest();
    SetMeaningWords();
  }
  // Scrolls only when the grid itself changed, so the newest call shows; a change of meanings
  // alone leaves the scroll position as it is.
  if (changed) grid_->scrollToBottom();
}

// An empty string for a cell outside the model or never filled.
QString BidReviewPanel::Cell(int row, int column) const {
  const QStandardItem* item = model_->item(row, column);
  return item ? item->text() : QString();
}

int BidReviewPanel::Rows() const { return model_->rowCount(); }

}  // namespace karvane
