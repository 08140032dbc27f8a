/*
 * Two table models show a results table, session or tournament, to Qt views. Row 0 of the results
 * is served as the horizontal header, and view row r reads results row r+1. Both models answer
 * their roles through CommonData: display text with suit symbols, raw markup under MarkupRole,
 * alignment, a bold font for the totals row, and the grid colours. SuitTextDelegate reads those
 * roles back to paint each cell with suit symbols and to measure it, and FitColumns relies on that
 * measure. ResultsGridFont and FitColumns are shared by both results windows.
 */
#include "ui/results/results_models.h"

#include <QBrush>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QTableView>

namespace karvane {

namespace {

// Text colour of a selected cell, which only the tournament table allows.
const QColor Navy(0, 0, 128);

QString Latin1(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The roles both models answer alike; nothing for the others.
QVariant CommonData(const std::string& cell, int role, bool bold, Qt::Alignment alignment,
                    const SuitTextStyle& style) {
  // DisplayRole turns the markup into text for the suit font and language, while MarkupRole hands
  // the delegate the raw markup it paints from.
  switch (role) {
    case Qt::DisplayRole:
      return MarkupToText(cell, style.SuitFontName, style.Language);
    case MarkupRole:
      return Latin1(cell);
    case Qt::TextAlignmentRole:
      // AlignVCenter is always added, so only the horizontal alignment varies between columns.
      return QVariant::fromValue(static_cast<int>(alignment | Qt::AlignVCenter));
    case Qt::FontRole:
      return ResultsGridFont(bold);
    case Qt::BackgroundRole:
      return QBrush(ResultsGridColour);
    case Qt::ForegroundRole:
      return QBrush(Qt::black);
    default:
      return {};
  }
}

// Both views hide their vertical header, so only horizontal headings are answered.
QVariant Heading(const std::string& text, Qt::Orientation orientation, int role) {
  if (orientation != Qt::Horizontal) return {};
  if (role == Qt::DisplayRole) return Latin1(text);
  if (role == Qt::FontRole) return ResultsGridFont(true);
  if (role == Qt::TextAlignmentRole)
    return QVariant::fromValue(static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter));
  return {};
}

}  // namespace

// Sized in pixels rather than points so that the text fits the 17-pixel rows.
QFont ResultsGridFont(bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(15);
  font.setBold(bold);
  return font;
}

// resizeColumnsToContents asks the delegate's sizeHint and the header for widths, then each column
// gets 8 more pixels: a measured 60 becomes 68.
void FitColumns(QTableView* view) {
  view->resizeColumnsToContents();
  QHeaderView* header = view->horizontalHeader();
  for (int c = 0; c < header->count(); ++c) header->resizeSection(c, header->sectionSize(c) + 8);
}

SessionResultsModel::SessionResultsModel(QObject* parent) : QAbstractTableModel(parent) {}

// The reset makes views refetch every row, column and heading. The style is copied into an
// OwnedSuitStyle, which keeps its own copy of the font name.
void SessionResultsModel::SetResults(SessionResults results, const SuitTextStyle& style) {
  beginResetModel();
  results_ = std::move(results);
  style_ = OwnedSuitStyle(style);
  endResetModel();
}

// A table of 14 results rows, headings included, shows as 13 view rows.
int SessionResultsModel::rowCount(const QModelIndex& parent) const {
  // Row 0 of the table is the header.
  return parent.isValid() ? 0 : results_.RowCount() - 1;
}

int SessionResultsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : SessionResultColumns;
}

QVariant SessionResultsModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  // The +1 skips results row 0, which is served by headerData.
  const int row = index.row() + 1;
  const int column = index.column();
  // Columns that RightAligned reports are right-aligned, the declarer column is centred, and all
  // others are left-aligned.
  const Qt::Alignment alignment = SessionResults::RightAligned(column) ? Qt::AlignRight
                                  : column == SessionColDeclarer       ? Qt::AlignHCenter
                                                                       : Qt::AlignLeft;
  // Only the totals row gets the bold font.
  return CommonData(results_.Cell(row, column), role, row == results_.TotalsRow(), alignment,
                    style_.Style());
}

QVariant SessionResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Sections outside the column range get no heading.
  if (section < 0 || section >= SessionResultColumns) return {};
  return Heading(results_.Cell(0, section), orientation, role);
}

TournamentResultsModel::TournamentResultsModel(QObject* parent) : QAbstractTableModel(parent) {}

void TournamentResultsModel::SetResults(TournamentResults results, const SuitTextStyle& style) {
  beginResetModel();
  results_ = std::move(results);
  style_ = OwnedSuitStyle(style);
  endResetModel();
}

int TournamentResultsModel::rowCount(const QModelIndex& parent) const {
  // The tournament table has a fixed number of rows, less the headings row.
  return parent.isValid() ? 0 : TournamentResults::RowCount - 1;
}

int TournamentResultsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : TournamentResultColumns;
}

QVariant TournamentResultsModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const int row = index.row() + 1;
  const int column = index.column();
  // Unlike the session table, the tournament table has no centred column.
  return CommonData(results_.Cell(row, column), role, row == TournamentResults::TotalsRow,
                    TournamentResults::RightAligned(column) ? Qt::AlignRight : Qt::AlignLeft,
                    style_.Style());
}

QVariant TournamentResultsModel::headerData(int section, Qt::Orientation orientation,
                                            int role) const {
  if (section < 0 || section >= TournamentResultColumns) return {};
  return Heading(results_.Cell(0, section), orientation, role);
}

// The delegate keeps its own copy of the style, so it does not depend on the caller's style object
// after construction.
SuitTextDelegate::SuitTextDelegate(const SuitTextStyle& style, QObject* parent)
    : QStyledItemDelegate(parent), style_(style) {}

namespace {

// Text starts 4 pixels in from the left, and right-aligned text ends 7 pixels before the right
// edge.
constexpr int LeftPadding = 4;
constexpr int RightPadding = 7;

// Prefers the model's font, which makes the totals row bold, over the view's font.
QFont CellFont(const QStyleOptionViewItem& option, const QModelIndex& index) {
  const QVariant font = index.data(Qt::FontRole);
  return font.isValid() ? font.value<QFont>() : option.font;
}

// Turns the MarkupRole string back into the Latin-1 std::string that the suit text functions take.
std::string CellMarkup(const QModelIndex& index) {
  return index.data(MarkupRole).toString().toLatin1().toStdString();
}

}  // namespace

// save and restore keep the font and pen set here from leaking into the view's other painting. A
// selected cell overrides the model's colours.
void SuitTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  painter->save();
  const bool selected = option.state.testFlag(QStyle::State_Selected);
  const QVariant background = index.data(Qt::BackgroundRole);
  QColor back =
      background.isValid() ? background.value<QBrush>().color() : option.palette.base().color();
  QColor text = Qt::black;
  if (const QVariant fore = index.data(Qt::ForegroundRole); fore.isValid())
    text = fore.value<QBrush>().color();
  if (selected) {
    back = ResultsSelectedColour;
    text = Navy;
  }
  painter->fillRect(option.rect, back);
  const QFont font = CellFont(option, index);
  painter->setFont(font);
  painter->setPen(text);
  const std::string markup = CellMarkup(index);
  const SuitTextStyle style = style_.Style();
  const int width = SuitTextWidth(*painter, markup, style);
  const auto alignment = static_cast<Qt::Alignment>(index.data(Qt::TextAlignmentRole).toInt());
  const QRect& r = option.rect;
  int x = r.left() + LeftPadding;
  // r.right() is the last pixel inside the cell, hence the +1. For a cell from x 0 to 79 with text
  // 40 wide, right alignment gives x = 80 - 7 - 40 = 33, and centring gives x = (80 - 40) / 2 =
  // 20.
  if (alignment & Qt::AlignRight)
    x = r.right() + 1 - RightPadding - width;
  else if (alignment & Qt::AlignHCenter)
    x = r.left() + (r.width() - width) / 2;
  // Centres the font's line height vertically in the cell.
  const int y = r.top() + (r.height() - QFontMetrics(font, painter->device()).height()) / 2;
  DrawSuitTextKeepFont(*painter, x, y, markup, style);
  painter->restore();
}

// No painter exists when a size is asked for, so the text is measured on a 1×1 scratch image. A
// text 50 pixels wide gives 63, and FitColumns then makes the column 71. The height of 17 matches
// the fixed row height.
QSize SuitTextDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
  QImage scratch(1, 1, QImage::Format_RGB32);
  QPainter painter(&scratch);
  painter.setFont(CellFont(option, index));
  const int width = SuitTextWidth(painter, CellMarkup(index), style_.Style());
  return {width + LeftPadding + RightPadding + 2, 17};
}

}  // namespace karvane
