/*
 * Draws the panels shown during play: a line of suit-marked text, a compact auction with a tooltip
 * per call, a frame with the contract and each side's trick count, and a row of card backs for the
 * finished tricks. SuitTextLine and CompactAuction keep their text and background colour, and ask
 * the style callback for the suit style at each paint, so a new style shows at the next repaint.
 * PlayPanel lays labels around a SuitTextLine, and Render pushes the contract line, table colour
 * and trick counts into them. PrepareTrickImages builds the upright and sideways backs once;
 * TricksRow then paints them Step pixels apart, recolouring each sideways copy's corners.
 */
#include "ui/table/play_panel.h"

#include <QGridLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <array>
#include <tuple>

#include "ui/common/app_look.h"
#include "ui/common/call_meaning_text.h"
#include "ui/common/card_deck.h"
#include "ui/common/qt_colours.h"

namespace karvane {

SuitTextLine::SuitTextLine(std::function<SuitTextStyle()> style, QWidget* parent)
    : QWidget(parent), style_(std::move(style)) {
  setFont(UiFont(10, true));
  // One font line plus 2 pixels, so the text is never clipped top or bottom.
  setMinimumHeight(QFontMetrics(font()).height() + 2);
}

void SuitTextLine::SetText(const std::string& text) {
  // Setting the same text again does not repaint.
  if (text == text_) return;
  text_ = text;
  update();
}

void SuitTextLine::SetBackground(const QColor& colour) {
  if (colour == background_) return;
  background_ = colour;
  update();
}

void SuitTextLine::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // An invalid colour means none was set, and the window's palette colour fills instead.
  painter.fillRect(rect(), background_.isValid() ? background_ : palette().color(QPalette::Window));
  painter.setFont(font());
  painter.setPen(Qt::black);
  // Centres the line vertically: a height of 20 with a font height of 16 gives y = 2; x = 1 leaves
  // a pixel of margin.
  DrawSuitTextKeepFont(painter, 1, (height() - QFontMetrics(font()).height()) / 2, text_, style_());
}

CompactAuction::CompactAuction(std::function<SuitTextStyle()> style, QWidget* parent)
    : QWidget(parent), style_(std::move(style)) {
  setObjectName(QStringLiteral("CompactAuction"));
  setFont(UiFont(9, true));
  setMouseTracking(true);
}

void CompactAuction::SetAuction(const std::vector<BidReviewRow>& rows,
                                const std::vector<bidding::CallMeaning>& meanings) {
  // Only trailing rows whose four texts are all empty are dropped: with three rows and an empty
  // last one, two are kept; an empty row in the middle stays.
  rows_ = rows;
  // Rows with nothing in them (the review's spare line) take no room.
  while (!rows_.empty() && std::all_of(rows_.back().Text.begin(), rows_.back().Text.end(),
                                       [](const std::string& t) { return t.empty(); }))
    rows_.pop_back();
  meanings_ = meanings;
  // sizeHint depends on the number of rows, so the layout is told to ask again.
  updateGeometry();
  update();
}

void CompactAuction::SetBackground(const QColor& colour) {
  if (colour == background_) return;
  background_ = colour;
  update();
}

int CompactAuction::RowHeight() const { return QFontMetrics(font()).height() + 1; }

int CompactAuction::ColumnWidth() const {
  // Wide enough for "ReDbl" plus 8 pixels.
  return QFontMetrics(font()).horizontalAdvance(QStringLiteral("ReDbl")) + 8;
}

int CompactAuction::VisibleRows() const {
  // With a height of 100 and rows of 17, room is 100 / 17 - 1 = 4. The clamp keeps a short widget
  // at 0 rows and a tall one from showing rows that do not exist.
  const int room = height() / RowHeight() - 1;  // under the seat letters
  return std::clamp(room, 0, static_cast<int>(rows_.size()));
}

// The latest rows stay in view: with 6 rows and 4 visible, drawing starts at row 2.
int CompactAuction::FirstRow() const { return static_cast<int>(rows_.size()) - VisibleRows(); }

QSize CompactAuction::sizeHint() const {
  // The "+ 1" row is the seat letters' line.
  return {4 * ColumnWidth() + 4, (static_cast<int>(rows_.size()) + 1) * RowHeight() + 2};
}

std::string CompactAuction::CellText(int row, int column) const {
  const int r = FirstRow() + row;
  // Out-of-range cells give an empty string.
  if (r < 0 || r >= static_cast<int>(rows_.size()) || column < 0 || column > 3) return {};
  return rows_[static_cast<std::size_t>(r)].Text[static_cast<std::size_t>(column)];
}

QString CompactAuction::ExplanationAt(const QPoint& point) const {
  // Integer division truncates toward zero, so x = 1 would give column 0; the x < 2 check on the
  // next line keeps the left margin out.
  const int column = (point.x() - 2) / ColumnWidth();
  const int row = point.y() / RowHeight() - 1;
  if (point.x() < 2 || column > 3 || row < 0 || row >= VisibleRows()) return {};
  // Call holds an index into meanings_; a negative or too-large index gives no explanation.
  const int n = rows_[static_cast<std::size_t>(FirstRow() + row)].Call[static_cast<std::size_t>(column)];
  if (n < 0 || n >= static_cast<int>(meanings_.size())) return {};
  return MeaningWords(meanings_[static_cast<std::size_t>(n)]);
}

void CompactAuction::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), background_.isValid() ? background_ : palette().color(QPalette::Window));
  const int rowHeight = RowHeight(), columnWidth = ColumnWidth();
  // On a dark table (lightness under 0.45) the text turns light grey.
  const QColor text = background_.isValid() && background_.lightnessF() < 0.45
                          ? QColor(236, 236, 236)
                          : QColor(Qt::black);
  // West, North, East, South, as the bid review has them.
  static constexpr std::array<const char*, 4> Letters = {
      QT_TRANSLATE_NOOP("karvane::CompactAuction", "W"),
      QT_TRANSLATE_NOOP("karvane::CompactAuction", "N"),
      QT_TRANSLATE_NOOP("karvane::CompactAuction", "E"),
      QT_TRANSLATE_NOOP("karvane::CompactAuction", "S")};
  QFont header = font();
  header.setUnderline(true);
  painter.setFont(header);
  painter.setPen(text);
  for (int c = 0; c < 4; ++c)
    painter.drawText(QRect(2 + c * columnWidth, 0, columnWidth, rowHeight), Qt::AlignLeft,
                     tr(Letters[static_cast<std::size_t>(c)]));
  painter.setFont(font());
  const int first = FirstRow(), shown = VisibleRows();
  for (int r = 0; r < shown; ++r) {
    const BidReviewRow& row = rows_[static_cast<std::size_t>(first + r)];
    for (int c = 0; c < 4; ++c) {
      painter.setPen(text);
      // y starts one row down, below the seat letters.
      DrawSuitTextKeepFont(painter, 2 + c * columnWidth, (r + 1) * rowHeight,
                           row.Text[static_cast<std::size_t>(c)], style_());
    }
  }
}

bool CompactAuction::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString explanation = ExplanationAt(help->pos());
    if (explanation.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(help->globalPos(), explanation, this);
    // Returning true takes the tooltip event; an empty explanation hides any tooltip still shown.
    return true;
  }
  return QWidget::event(event);
}

PlayPanel::PlayPanel(std::function<SuitTextStyle()> style, QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("PlayPanel"));
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setLineWidth(1);
  setAutoFillBackground(true);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(6, 4, 6, 4);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(2);
  contractLabel_ = new QLabel(this);
  contractLabel_->setObjectName(QStringLiteral("LabelContract"));
  // The style callback moves into the contract line; the panel keeps no copy.
  contract_ = new SuitTextLine(std::move(style), this);
  contract_->setObjectName(QStringLiteral("ContractImg"));
  nsLabel_ = new QLabel(this);
  nsLabel_->setObjectName(QStringLiteral("PlayPanelNS"));
  ewLabel_ = new QLabel(this);
  ewLabel_->setObjectName(QStringLiteral("PlayPanelEW"));
  nsTricks_ = new QLabel(this);
  nsTricks_->setObjectName(QStringLiteral("PlayPanelNSTrks"));
  ewTricks_ = new QLabel(this);
  ewTricks_->setObjectName(QStringLiteral("PlayPanelEWTrks"));
  for (QLabel* label : {contractLabel_, nsLabel_, ewLabel_}) label->setFont(UiFont(9));
  for (QLabel* label : {nsTricks_, ewTricks_}) {
    label->setFont(UiFont(10, true));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Minimum width fits "13" plus 4 pixels, so the column keeps its width when a count reaches
    // two digits.
    label->setMinimumWidth(QFontMetrics(label->font()).horizontalAdvance(QStringLiteral("13")) + 4);
  }
  grid->addWidget(contractLabel_, 0, 0);
  // The contract spans columns 1 and 2; column 1 stretches, so the counts in column 2 sit at the
  // right edge.
  grid->addWidget(contract_, 0, 1, 1, 2);
  grid->addWidget(nsLabel_, 1, 0);
  grid->addWidget(nsTricks_, 1, 2);
  grid->addWidget(ewLabel_, 2, 0);
  grid->addWidget(ewTricks_, 2, 2);
  grid->setColumnStretch(1, 1);
  contract_->setMinimumWidth(110);
  // Sets the label words; it is public, so it can be called again after a language change.
  Retranslate();
}

void PlayPanel::Retranslate() {
  contractLabel_->setText(tr("Contract"));
  nsLabel_->setText(tr("N-S tricks"));
  ewLabel_->setText(tr("E-W tricks"));
}

void PlayPanel::Render(bool contractVisible, const std::string& contractLine, int northSouthTricks,
                       int eastWestTricks, const QColor& tableColour) {
  contract_->SetText(contractLine);
  // The line's setters skip a repaint when nothing changed.
  contract_->SetBackground(tableColour);
  contract_->setVisible(contractVisible);
  nsTricks_->setText(QString::number(northSouthTricks));
  ewTricks_->setText(QString::number(eastWestTricks));
}

QString PlayPanel::NorthSouthTricks() const { return nsTricks_->text(); }
QString PlayPanel::EastWestTricks() const { return ewTricks_->text(); }

namespace {

// Repaints the pixels of each 2 x 2 corner block that still have the colour of the picture's
// top-left pixel; left and right corners may take different colours.
void PaintCorners(QImage& picture, QRgb left, QRgb right, QRgb original) {
  // Expects a picture of at least 2 x 2 pixels.
  const int w = picture.width(), h = picture.height();
  for (const auto& [x0, y0, colour] :
       {std::tuple{0, 0, left}, {0, h - 2, left}, {w - 2, 0, right}, {w - 2, h - 2, right}}) {
    for (int y = y0; y < y0 + 2; ++y)
      for (int x = x0; x < x0 + 2; ++x)
        if (picture.pixel(x, y) == original) picture.setPixel(x, y, colour);
  }
}

}  // namespace

TrickPictures PrepareTrickImages(const CardDeck& deck, int backDesign, TColor tableColour) {
  TrickPictures pictures;
  // The design is clamped to 0..14; RGB32 makes pixel and setPixel work with plain RGB values.
  const QImage back = deck.Picture(CardDeck::BackRow, std::clamp(backDesign, 0, 14))
                          .convertToFormat(QImage::Format_RGB32);
  pictures.Sideways = QImage(back.height(), back.width(), QImage::Format_RGB32);
  // Transposes the back: pixel (x, y) goes to (y, x), and width and height swap.
  for (int y = 0; y < back.height(); ++y)
    for (int x = 0; x < back.width(); ++x) pictures.Sideways.setPixel(y, x, back.pixel(x, y));
  pictures.Upright = back;
  const QRgb table = ToQColor(tableColour).rgb();
  // Only the upright picture gets its corners here; sideways corners are painted per card at paint
  // time.
  PaintCorners(pictures.Upright, table, table, back.pixel(0, 0));
  return pictures;
}

TricksRow::TricksRow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TricksWL"));
  // Leaves room for 13 cards: the last starts 12 steps in.
  setFixedSize(Step * 12 + CardDeck::Height + 1, CardDeck::Height + 2);
}

void TricksRow::Render(const std::vector<bool>& eastWestWon, const TrickPictures& pictures,
                       const QColor& tableColour, const QColor& backTint) {
  row_ = eastWestWon;
  pictures_ = pictures;
  table_ = tableColour;
  tint_ = backTint;
  update();
}

void TricksRow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.fillRect(rect(), table_.isValid() ? table_ : palette().color(QPalette::Window));
  // Nothing is drawn before Render has supplied pictures.
  if (pictures_.Upright.isNull()) return;
  // The transpose maps (0, 0) to itself, so this is the back's own top-left colour.
  const QRgb original = pictures_.Sideways.pixel(0, 0);
  // At most 13 cards are drawn, however many entries arrive.
  for (std::size_t k = 0; k < row_.size() && k < 13; ++k) {
    const int x = Step * static_cast<int>(k);
    if (row_[k]) {
      // Paints a copy, so the stored picture keeps the unpainted corners for the next card.
      QImage sideways = pictures_.Sideways;
      // A sideways card after the first overlaps the card before it: its left corners show
      // that card's back, not the table.
      PaintCorners(sideways, (k == 0 ? table_ : tint_).rgb(), table_.rgb(), original);
      // Sideways cards are drawn at y = 15, upright ones at y = 1.
      painter.drawImage(x, 15, sideways);
    } else {
      painter.drawImage(x, 1, pictures_.Upright);
    }
  }
}

}  // namespace karvane
