/*
 * Shows cards as widgets and handles dragging them. TCard keeps the card's look in fields whose
 * setters call Changed, which counts a paint and schedules one unless painting is held. paintEvent
 * asks the shared CardDeck for a picture scaled to the device, while Picture builds a highlighted
 * copy with rounded corners. Press, move and release drag the card; the release decides by elapsed
 * time whether the gesture was a click. TMyCard refuses to drag cards its seat may not play. On
 * release it either stores the card in the game's SelectedCard and emits cardChosen, or emits
 * cardReturned.
 */
#include "ui/table/card_widget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <QStyleHints>

#include "core/game.h"
#include "table/hand_display.h"
#include "ui/common/card_deck.h"

namespace karvane {

// The card paints every pixel, so it is marked opaque and Qt does not clear the background first.
// The card starts hidden at the origin.
TCard::TCard(CardDeck& deck, QWidget* parent) : QWidget(parent), deck_(deck) {
  setFixedSize(CardDeck::Width, CardDeck::Height);
  setAttribute(Qt::WA_OpaquePaintEvent);
  hide();
  move(0, 0);
}

int TCard::ClickMilliseconds() {
  // For example, a 400 ms double-click interval gives 200 ms.
  return QGuiApplication::styleHints()->mouseDoubleClickInterval() / 2;
}

void TCard::Changed(bool repaint) {
  // While painting is held nothing is painted or counted. SetHoldPaint(false) then calls
  // Changed(true), which paints once.
  if (repaint && !holdPaint_) {
    ++paintCount_;
    update();
  }
}

void TCard::SetBackDesign(int design) {
  if (design == backDesign_) return;
  backDesign_ = design;
  // The back design changes the look only while the back is showing.
  Changed(showBack_);
}
void TCard::SetCornerColor(const QColor& colour) {
  if (colour == cornerColor_) return;
  cornerColor_ = colour;
  Changed(true);
}
void TCard::SetHilite(bool on) {
  if (on == hilite_) return;
  hilite_ = on;
  Changed(!showBack_);
}
void TCard::SetClicked(bool on) {
  if (on == clicked_) return;
  clicked_ = on;
  Changed(true);
}
void TCard::SetShowBack(bool on) {
  if (on == showBack_) return;
  showBack_ = on;
  Changed(true);
}
void TCard::SetHoldPaint(bool on) {
  if (on == holdPaint_) return;
  holdPaint_ = on;
  Changed(true);
}
void TCard::SetSuit(int suit) {
  if (suit == suit_) return;
  suit_ = suit;
  Changed(!showBack_);
}
void TCard::SetRank(int rank) {
  if (rank == rank_) return;
  rank_ = rank;
  Changed(!showBack_);
}

QImage TCard::Picture() const {
  QImage copy =
      showBack_ ? deck_.Picture(CardDeck::BackRow, backDesign_) : deck_.Picture(suit_, rank_);
  if (!showBack_ && hilite_) {
    // Highlighting turns the face's white to light blue; backs never show it.
    const QRgb white = qRgb(255, 255, 255), lightBlue = qRgb(170, 195, 230);
    for (int y = 0; y < copy.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(copy.scanLine(y));
      for (int x = 0; x < copy.width(); ++x) {
        // Alpha is forced to opaque before comparing, so white pixels match by colour whatever
        // their alpha is.
        if ((line[x] | 0xff000000u) == white) line[x] = lightBlue;
      }
    }
  }
  CardDeck::RoundCorners(copy, cornerColor_);
  return copy;
}

void TCard::paintEvent(QPaintEvent*) {
  if (holdPaint_) return;
  QPainter painter(this);
  // Drawn for the pixels it covers: the scene's zoom and the screen's pixel ratio together.
  const QTransform device = painter.deviceTransform();
  // The square root of the transform's area factor gives the linear scale: a zoom of 1.5 on a
  // pixel ratio of 2 gives a determinant of 9 and a scale of 3.
  const double scale = std::sqrt(std::abs(device.determinant()));
  const int row = showBack_ ? CardDeck::BackRow : suit_;
  const int column = showBack_ ? backDesign_ : rank_;
  // A degenerate transform with a scale of 0 falls back to 1.
  const QImage picture = deck_.ScreenPicture(row, column, hilite_, scale > 0 ? scale : 1.0);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRectF(0, 0, width(), height()), picture);
}

void TCard::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    // The right button turns a turnable card over and starts no drag.
    if (turnable_) SetShowBack(!showBack_);
    return;
  }
  const QPoint at = event->position().toPoint();
  dragX_ = at.x();
  dragY_ = at.y();
  downTime_.start();
  // The click flag is cleared here and decided on release.
  clicked_ = false;
}

void TCard::mouseMoveEvent(QMouseEvent* event) {
  // dragX_ is -1 when no drag is under way, which ignores moves after a release or after
  // CancelDrag.
  if (dragX_ < 0) return;
  const QPoint at = event->position().toPoint();
  // The card moves by the pointer's offset from the grab point, so that point stays under the
  // cursor; raise keeps the card above its neighbours.
  move(pos() + QPoint(at.x() - dragX_, at.y() - dragY_));
  raise();
}

void TCard::mouseReleaseEvent(QMouseEvent*) {
  dragX_ = -1;
  // Any press shorter than ClickMilliseconds counts as a click, even one that moved the card a
  // little.
  clicked_ = downTime_.isValid() && downTime_.elapsed() < ClickMilliseconds();
}

TMyCard::TMyCard(CardDeck& deck, Game& game, TSeat seat, QWidget* parent)
    : TCard(deck, parent), game_(game), seat_(seat) {}

bool TMyCard::OKtoPlay() const {
  CardSlot slot;
  slot.Visible = isVisible();
  slot.Suit = static_cast<TSuit>(Suit());
  // Only the card's suit and visibility are passed in; the rank plays no part in the check.
  return karvane::OKtoPlay(game_, game_.Hands[seat_], slot);
}

bool TMyCard::OnTable() const {
  const QRect r = geometry();
  // The QRects are passed on as plain x, y, width and height values.
  return karvane::OnTable(
      {r.x(), r.y(), r.width(), r.height()},
      {tableRect_.x(), tableRect_.y(), tableRect_.width(), tableRect_.height()});
}

void TMyCard::mousePressEvent(QMouseEvent* event) {
  TCard::mousePressEvent(event);
  // A card that may not be played cannot be dragged.
  if (!OKtoPlay()) CancelDrag();
}

void TMyCard::mouseMoveEvent(QMouseEvent* event) {
  if (IsDragging()) TCard::mouseMoveEvent(event);
}

void TMyCard::mouseReleaseEvent(QMouseEvent* event) {
  TCard::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton || !OKtoPlay()) return;
  // A quick click or a drop on the table chooses the card, and the signal is handled before this
  // handler returns.
  if (Clicked() || OnTable()) {
    game_.SelectedCard = MakeCard(Rank(), Suit());
    emit cardChosen(game_.SelectedCard);
  } else {
    emit cardReturned(seat_);
  }
}

}  // namespace karvane
