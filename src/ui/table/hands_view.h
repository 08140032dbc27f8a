// The four hands on the table: thirteen card controls per seat shown face up in rows, or a fan
// of backs painted into the hand's area picture, and played cards moved onto the table panel.
#pragma once

#include <QLabel>
#include <QObject>
#include <array>
#include <vector>

#include "core/game.h"
#include "table/hand_display.h"
#include "ui/table/card_widget.h"

namespace karvane {

class CardDeck;

// The place of a hand. A face-down hand's fan of backs is kept as a picture in the cell pixels
// (the label's pixmap) and painted from the deck's design at the size the screen shows it.
class HandArea : public QLabel {
 public:
  using QLabel::QLabel;
  // The backs of a face-down hand at their places in the area, in painting order; none clears.
  void SetBacks(const CardDeck* deck, int design, std::vector<QPoint> places, QColor table);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const CardDeck* deck_ = nullptr;
  int design_ = 0;
  std::vector<QPoint> places_;
  QColor table_;
};

class HandsView : public QObject {
  Q_OBJECT

 public:
  // areas: the picture controls where each seat's hand is shown (North, East, South, West).
  HandsView(CardDeck& deck, Game& game, QWidget* parent, QWidget* tablePanel,
            const std::array<QLabel*, 4>& areas);

  TMyCard* Card(TSeat seat, int k) const { return cards_[seat][k - 1]; }  // k = 1..13

  // Shows everything as the game's hands say, changing nothing in the game: face-up hands as
  // card controls in their places (highlight and enabling from the hands' slots), face-down
  // hands as fans of backs, each hand's card on the table at its seat's place, played cards
  // hidden.
  void Render();
  void RenderHand(TSeat seat);
  // The point that the seats' places on the table are measured from (the table's corner unless
  // the cards lie centred on a larger table).
  void SetTableOrigin(const QPoint& origin);
  QPoint TablePlace(TSeat seat) const;

  void ShowHand(TSeat seat, bool refresh);
  void ShowFaceUp(TSeat seat);
  void ShowFaceDown(TSeat seat, bool refresh);
  void ShowAllHands();
  void PlayCardToTable(TSeat seat);
  void EnableCards(TSeat seat, bool enable);
  void ApplyCardLook();
  // How far apart face-up cards lie (wider for large indices).
  void SetSpread(const HandSpread& spread) { spread_ = spread; }
  const HandSpread& Spread() const { return spread_; }

 signals:
  void cardChosen(CardWord card);

 private:
  // The controls take the slots' cards (after LayoutCards).
  void SyncCards(TSeat seat);
  PixelRect Rect(const QWidget* widget) const;
  // The area of a face-down hand paints its backs at the screen's size; a face-up one none.
  void SetAreaBacks(TSeat seat, bool faceDown);
  // The fan of backs of a face-down hand, as its area shows it.
  QImage FaceDownPicture(TSeat seat) const;

  CardDeck& deck_;
  Game& game_;
  QWidget* tablePanel_;
  std::array<QLabel*, 4> areas_;
  std::array<std::array<TMyCard*, 13>, 4> cards_{};
  QPoint tableOrigin_;
  HandSpread spread_;
};

}  // namespace karvane
