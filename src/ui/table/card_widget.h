// A card on the screen: TCard paints one picture of the shared deck and can be dragged, telling
// a click from a drag by time; TMyCard belongs to a seat and, when released as a click or dropped
// on the table, reports the chosen card at once (the table plays it before the release returns).
#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <functional>

#include "core/colours.h"
#include "core/types.h"

namespace karvane {

class CardDeck;
class Game;

class TCard : public QWidget {
  Q_OBJECT

 public:
  TCard(CardDeck& deck, QWidget* parent);

  // Each setter stores a changed value only and repaints where the card's look depends on it.
  void SetBackDesign(int design);
  void SetCornerColor(const QColor& colour);
  void SetBackColor(TColor colour) { backColor_ = colour; }
  void SetHilite(bool on);
  void SetClicked(bool on);
  void SetPlayed(bool on) { played_ = on; }
  void SetShowBack(bool on);
  // While held, the card is not painted; releasing it paints once.
  void SetHoldPaint(bool on);
  void SetSuit(int suit);
  void SetRank(int rank);
  void SetTurnable(bool on) { turnable_ = on; }

  int BackDesign() const { return backDesign_; }
  QColor CornerColor() const { return cornerColor_; }
  TColor BackColor() const { return backColor_; }
  bool Hilite() const { return hilite_; }
  bool Clicked() const { return clicked_; }
  bool Played() const { return played_; }
  bool ShowBack() const { return showBack_; }
  bool HoldPaint() const { return holdPaint_; }
  int Suit() const { return suit_; }
  int Rank() const { return rank_; }
  bool IsDragging() const { return dragX_ >= 0; }
  // Paints made so far (tests check that unchanged values do not repaint).
  int PaintCount() const { return paintCount_; }
  // The picture the card shows now, corners rounded.
  QImage Picture() const;

  // Half the double-click time: a shorter press is a click.
  static int ClickMilliseconds();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void Changed(bool repaint);
  void CancelDrag() { dragX_ = -1; }

 private:
  CardDeck& deck_;
  int backDesign_ = 0;
  QColor cornerColor_{192, 192, 192};
  TColor backColor_ = 0;
  bool hilite_ = false;
  bool clicked_ = false;
  bool played_ = false;
  bool showBack_ = false;
  bool holdPaint_ = false;
  int suit_ = 0;
  int rank_ = 2;
  bool turnable_ = false;
  int dragX_ = -1;
  int dragY_ = 0;
  QElapsedTimer downTime_;
  int paintCount_ = 0;
};

class TMyCard : public TCard {
  Q_OBJECT

 public:
  TMyCard(CardDeck& deck, Game& game, TSeat seat, QWidget* parent);

  TSeat Seat() const { return seat_; }
  // The rectangle of the table panel in the parent's coordinates; set by the window.
  void SetTableRect(const QRect& rect) { tableRect_ = rect; }
  bool OKtoPlay() const;
  bool OnTable() const;

 signals:
  // The card was clicked or dropped on the table; the table plays SelectedCard. Connect directly:
  // the release handler returns only after it has been handled.
  void cardChosen(CardWord card);
  // Dragged and let go off the table: the hand is laid out again, which puts the card back.
  void cardReturned(TSeat seat);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Game& game_;
  TSeat seat_;
  QRect tableRect_;
};

}  // namespace karvane
