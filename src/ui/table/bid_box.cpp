/*
 * Builds, lays out and paints the bid box. BidButton is a self-painted button that never takes the
 * focus and emits clicked with its object name when a left press is released inside it. BidBox
 * makes 35 bid buttons plus Pass, double, redouble, Make Bid and Hint, turns their clicks into
 * bidClicked, makeBidClicked and hintClicked, and places them in Place with fixed pixel sizes.
 * Render applies a BidBoxModel (visible bids, enabled doubles, the highlighted call) and rebuilds
 * the bid captions only when the language changes. ShowHintReason fills a CallNote under the
 * buttons, and Place grows the box to fit it.
 */
#include "ui/table/bid_box.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "core/colours.h"
#include "core/suit_symbols.h"
#include "ui/common/app_look.h"
#include "ui/common/apply_colours.h"
#include "ui/common/call_meaning_text.h"
#include "ui/common/qt_colours.h"
#include "ui/common/suit_text.h"
#include "ui/table/call_note.h"

namespace karvane {

namespace {

// Cell and Row are a bid button's width and height, and Gap is the space between two buttons.
constexpr int Margin = 6, TitleHeight = 20, Cell = 33, Row = 25, Gap = 2;
// The box without the hint's reason.
constexpr int ButtonsHeight = Margin + TitleHeight + 5 * (Row + Gap) + 3 * (Row + 4) + Margin;
// The highlighted button's colours; the hint's reason uses the same pair.
const QColor HighlightBack(255, 255, 0), HighlightText(0, 0, 128);
// The background and text of a disabled double button; DarkGrey is also the caption colour of any
// disabled button.
const QColor Grey(192, 192, 192), DarkGrey(128, 128, 128);

}  // namespace

// NoFocus leaves the keyboard with the window around the box. The name is both what Button finds
// and what clicked carries.
BidButton::BidButton(const QString& name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  SetControlTag(this, NeverRecolouredTag);
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
}

// Repaints only on a real change, since Render sets captions and colours again on every call.
void BidButton::SetCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  update();
}

void BidButton::SetColours(const QColor& background, const QColor& text) {
  if (background == background_ && text == text_) return;
  background_ = background;
  text_ = text;
  update();
}

// Fills the background, draws the bevel one ring per step working inwards, then the caption. While
// pressed, the light and dark edges swap and the caption moves one pixel right and down.
void BidButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect r = rect();
  painter.fillRect(r, background_);
  // Raised with a bevel of 2 at rest, lowered with a bevel of 1 while pressed.
  const int bevel = pressed_ ? 1 : 2;
  const QColor light = pressed_ ? QColor(64, 64, 64) : QColor(255, 255, 255, 200);
  const QColor dark = pressed_ ? QColor(255, 255, 255, 200) : QColor(0, 0, 0, 140);
  for (int i = 0; i < bevel; ++i) {
    painter.setPen(light);
    painter.drawLine(r.left() + i, r.top() + i, r.right() - i, r.top() + i);
    painter.drawLine(r.left() + i, r.top() + i, r.left() + i, r.bottom() - i);
    painter.setPen(dark);
    painter.drawLine(r.left() + i, r.bottom() - i, r.right() - i, r.bottom() - i);
    painter.drawLine(r.right() - i, r.top() + i, r.right() - i, r.bottom() - i);
  }
  // A disabled button ignores its own text colour.
  painter.setPen(isEnabled() ? text_ : DarkGrey);
  painter.setFont(font());
  const QRect textRect = pressed_ ? r.translated(1, 1) : r;
  // TextShowMnemonic draws the letter after '&' underlined instead of showing the '&'.
  painter.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, caption_);
}

// Only the left button presses the button; the click itself comes on release.
void BidButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pressed_ = true;
  update();
}

void BidButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) return;
  pressed_ = false;
  update();
  // Releasing outside the button after a press gives no click, so dragging off cancels.
  if (rect().contains(event->position().toPoint())) emit clicked(objectName());
}

void BidButton::changeEvent(QEvent* event) {
  // Clearing pressed_ stops a button disabled while held from staying drawn lowered and from
  // clicking on a later release.
  if (event->type() == QEvent::EnabledChange) {
    pressed_ = false;
    update();
  }
  QWidget::changeEvent(event);
}

// style goes to the CallNote that shows the hint's reason.
BidBox::BidBox(std::function<SuitTextStyle()> style, QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("BidPad"));
  SetControlTag(this, NeverRecolouredTag);
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setLineWidth(2);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ToQColor(LightScheme[1]));
  setPalette(palette);
  setAutoFillBackground(true);
  // 6*2 + 7*33 + 6*2 = 255 pixels wide, and ButtonsHeight (254) high until a reason is shown.
  setFixedSize(Margin * 2 + 7 * Cell + 6 * Gap, ButtonsHeight);

  title_ = new QLabel(this);
  title_->setObjectName(QStringLiteral("BidPadTitle"));
  SetControlTag(title_, NeverRecolouredTag);
  title_->setAlignment(Qt::AlignCenter);
  title_->setFont(UiFont(9, true));
  title_->setStyleSheet(QStringLiteral("color: white;"));

  const QFont bidFont = UiFont(10, true);
  // Names join the strain letter and the level, e.g. "C1" or "N7", and BidButtonIndex gives the
  // button's slot in bids_. Each click is sent on as bidClicked with that name.
  for (int strain = 0; strain < 5; ++strain) {
    for (int level = 1; level <= 7; ++level) {
      const QString name = QString::fromLatin1(StrainLetters[static_cast<std::size_t>(strain)]) +
                           QString::number(level);
      auto* button = new BidButton(name, this);
      button->setFont(bidFont);
      connect(button, &BidButton::clicked, this,
              [this](const QString& n) { emit bidClicked(n.toStdString()); });
      bids_[static_cast<std::size_t>(BidButtonIndex(strain, level))] = button;
    }
  }
  const QFont font = UiFont(9, true);
  pass_ = new BidButton(QStringLiteral("PassBut"), this);
  double_ = new BidButton(QStringLiteral("XButDbl"), this);
  redouble_ = new BidButton(QStringLiteral("XButRedbl"), this);
  makeBid_ = new BidButton(QStringLiteral("ButMakeBid"), this);
  hint_ = new BidButton(QStringLiteral("ButHintBid"), this);
  for (BidButton* button : {pass_, double_, redouble_, makeBid_, hint_}) button->setFont(font);
  connect(pass_, &BidButton::clicked, this, [this] { emit bidClicked("Pa"); });
  connect(double_, &BidButton::clicked, this, [this] { emit bidClicked("XB"); });
  connect(redouble_, &BidButton::clicked, this, [this] { emit bidClicked("XB"); });
  connect(makeBid_, &BidButton::clicked, this, [this] { emit makeBidClicked(); });
  connect(hint_, &BidButton::clicked, this, [this] { emit hintClicked(); });
  const QColor darkGreen(15, 60, 30);
  // Make Bid and Hint keep these colours, because Render never recolours them.
  makeBid_->SetColours(darkGreen, Qt::white);
  hint_->SetColours(darkGreen, Qt::white);
  // The reason in the colours of the highlighted button it explains.
  reason_ = new CallNote(std::move(style), this);
  reason_->setObjectName(QStringLiteral("HintReason"));
  SetControlTag(reason_, NeverRecolouredTag);
  reason_->setFont(UiFont(9));
  reason_->setAutoFillBackground(true);
  QPalette reasonPalette = reason_->palette();
  reasonPalette.setColor(QPalette::Window, HighlightBack);
  reasonPalette.setColor(QPalette::WindowText, HighlightText);
  reason_->setPalette(reasonPalette);
  // Stays hidden until ShowHintReason gives it words; Place then sizes and shows it.
  reason_->hide();
  // Positions, then texts, then bid captions: language_ starts at -1, so Render with a default
  // model builds the captions for language 0.
  Place();
  Retranslate();
  Render({}, 0);
}

// From the top: title, five bid rows each Row+Gap apart, 2 extra pixels, Pass across the full
// width, then double/redouble and then Make Bid/Hint side by side, each pair Row+4 below the last.
// With full at 243, half is 120, so the left button is 120 wide and the right one 121 wide at x
// 128.
void BidBox::Place() {
  title_->setGeometry(Margin, Margin - 2, width() - 2 * Margin, TitleHeight);
  int y = Margin + TitleHeight;
  for (int strain = 0; strain < 5; ++strain) {
    for (int level = 1; level <= 7; ++level) {
      // Level 7 at the left, level 1 at the right.
      const int column = 7 - level;
      bids_[static_cast<std::size_t>(BidButtonIndex(strain, level))]->setGeometry(
          Margin + column * (Cell + Gap), y, Cell, Row);
    }
    y += Row + Gap;
  }
  y += 2;
  const int full = width() - 2 * Margin, half = (full - Gap) / 2;
  pass_->setGeometry(Margin, y, full, Row);
  y += Row + 4;
  double_->setGeometry(Margin, y, half, Row);
  redouble_->setGeometry(Margin + half + Gap, y, full - half - Gap, Row);
  y += Row + 4;
  makeBid_->setGeometry(Margin, y, half, Row);
  hint_->setGeometry(Margin + half + Gap, y, full - half - Gap, Row);
  // With the fixed sizes, the reason starts at y 252.
  y += Row + Margin;
  // heightForWidth lets the note wrap to the box width; an empty note gets height 0, which also
  // hides it.
  const int reasonHeight = reason_->IsEmpty() ? 0 : reason_->heightForWidth(full);
  reason_->setGeometry(Margin, y, full, reasonHeight);
  reason_->setVisible(reasonHeight > 0);
  // The box is y + the reason's height + Margin tall, and goes back to ButtonsHeight once the
  // reason is empty.
  setFixedHeight(reasonHeight > 0 ? y + reasonHeight + Margin : ButtonsHeight);
}

void BidBox::ShowHintReason(const std::string& call, const bidding::CallMeaning& reason) {
  // The same hint reported again causes neither new words nor a new layout.
  if (call == reasonCall_ && reason == reasonMeaning_) return;
  reasonCall_ = call;
  reasonMeaning_ = reason;
  SetReasonWords();
}

void BidBox::SetReasonWords() {
  // A reason whose Call is CallNone clears the note, and Place then shrinks the box.
  if (reasonMeaning_.Call == CallNone) {
    reason_->Clear();
  } else {
    reason_->SetNote(reasonCall_, MeaningWords(reasonMeaning_), reasonMeaning_.Alerted);
  }
  Place();
}

void BidBox::Retranslate() {
  title_->setText(tr("Bid Box"));
  pass_->SetCaption(tr("&Pass"));
  double_->SetCaption(tr("&X Dbl"));
  redouble_->SetCaption(tr("&XX ReDbl"));
  makeBid_->SetCaption(tr("&Make Bid"));
  hint_->SetCaption(tr("H&int"));
  makeBid_->setToolTip(tr("Highlight and make the suggested bid"));
  hint_->setToolTip(tr("The suggested bid gets highlighted"));
  // Builds the reason's words again in the language now in force.
  if (reason_) SetReasonWords();
}

// language chooses the strain symbols in the bid captions. Captions are rebuilt only when it
// differs from the previous Render, while colours and visibility are applied on every call.
void BidBox::Render(const BidBoxModel& model, int language) {
  // The highlighted call replaces a button's own colours with the highlight pair.
  const auto look = [&model](BidButton* button, TCallCode call, const QColor& back,
                             const QColor& text) {
    if (model.Highlighted == call) {
      button->SetColours(HighlightBack, HighlightText);
    } else {
      button->SetColours(back, text);
    }
  };
  for (int strain = 0; strain < 5; ++strain) {
    for (int level = 1; level <= 7; ++level) {
      const auto index = static_cast<std::size_t>(BidButtonIndex(strain, level));
      BidButton* button = bids_[index];
      if (language != language_) {
        button->SetCaption(QString::number(level) +
                           SuitSymbol(StrainLetters[static_cast<std::size_t>(strain)][0],
                                      SymbolFontCcWriter, language));
      }
      look(button, BidCode(level, strain), ToQColor(StrainBackColor(strain)),
           ToQColor(StrainTextColor(strain)));
      // BidVisible is indexed like bids_, by BidButtonIndex.
      button->setVisible(model.BidVisible[index]);
    }
  }
  language_ = language;
  // Pass is never disabled here: green unless it is the highlighted call.
  look(pass_, CallPass, QColor(0, 128, 0), Qt::white);
  // The enabled state picks the grey colours below, and BidButton::changeEvent clears any press
  // held when a button is disabled.
  double_->setEnabled(model.DblEnabled);
  redouble_->setEnabled(model.RedblEnabled);
  look(double_, CallDouble, model.DblEnabled ? QColor(200, 0, 0) : Grey,
       model.DblEnabled ? QColor(Qt::white) : DarkGrey);
  look(redouble_, CallRedouble, model.RedblEnabled ? QColor(0, 0, 200) : Grey,
       model.RedblEnabled ? QColor(Qt::white) : DarkGrey);
}

// Searches every named child, so it also finds the five action buttons and the bid buttons by
// object name.
BidButton* BidBox::Button(const QString& name) const { return findChild<BidButton*>(name); }

}  // namespace karvane
