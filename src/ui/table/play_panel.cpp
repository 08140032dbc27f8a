#include "ui/table/play_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <tuple>

#include "ui/common/app_look.h"
#include "ui/common/card_deck.h"
#include "ui/common/qt_colours.h"

namespace karvane {

SuitTextLine::SuitTextLine(std::function<SuitTextStyle()> style, QWidget* parent)
    : QWidget(parent), style_(std::move(style)) {
  setFont(UiFont(10, true));
  setMinimumHeight(QFontMetrics(font()).height() + 2);
}

void SuitTextLine::SetText(const std::string& text) {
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
  painter.fillRect(rect(), background_.isValid() ? background_ : palette().color(QPalette::Window));
  painter.setFont(font());
  painter.setPen(Qt::black);
  DrawSuitTextKeepFont(painter, 1, (height() - QFontMetrics(font()).height()) / 2, text_, style_());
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
    label->setMinimumWidth(QFontMetrics(label->font()).horizontalAdvance(QStringLiteral("13")) + 4);
  }
  grid->addWidget(contractLabel_, 0, 0);
  grid->addWidget(contract_, 0, 1, 1, 2);
  grid->addWidget(nsLabel_, 1, 0);
  grid->addWidget(nsTricks_, 1, 2);
  grid->addWidget(ewLabel_, 2, 0);
  grid->addWidget(ewTricks_, 2, 2);
  grid->setColumnStretch(1, 1);
  contract_->setMinimumWidth(110);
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
  const QImage back = deck.Picture(CardDeck::BackRow, std::clamp(backDesign, 0, 14))
                          .convertToFormat(QImage::Format_RGB32);
  pictures.Sideways = QImage(back.height(), back.width(), QImage::Format_RGB32);
  for (int y = 0; y < back.height(); ++y)
    for (int x = 0; x < back.width(); ++x) pictures.Sideways.setPixel(y, x, back.pixel(x, y));
  pictures.Upright = back;
  const QRgb table = ToQColor(tableColour).rgb();
  PaintCorners(pictures.Upright, table, table, back.pixel(0, 0));
  return pictures;
}

TricksRow::TricksRow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TricksWL"));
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
  if (pictures_.Upright.isNull()) return;
  const QRgb original = pictures_.Sideways.pixel(0, 0);
  for (std::size_t k = 0; k < row_.size() && k < 13; ++k) {
    const int x = Step * static_cast<int>(k);
    if (row_[k]) {
      QImage sideways = pictures_.Sideways;
      // A sideways card after the first overlaps the card before it: its left corners show
      // that card's back, not the table.
      PaintCorners(sideways, (k == 0 ? table_ : tint_).rgb(), table_.rgb(), original);
      painter.drawImage(x, 15, sideways);
    } else {
      painter.drawImage(x, 1, pictures_.Upright);
    }
  }
}

}  // namespace karvane
