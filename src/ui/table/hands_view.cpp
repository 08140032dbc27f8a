/*
 * Shows the four hands of the shared Game on the table through 52 card controls, thirteen per
 * seat, created once in the constructor and parented to the given widget. Each pass copies suit,
 * rank and played state from the hand's slots into the controls, then lays face-up hands out as
 * controls and paints face-down hands as a fan of backs into the seat's area label. Render and
 * RenderHand only read the game, while ShowFaceUp and ShowFaceDown also write the slots' Visible
 * and ShowBack flags. A HandArea repaints the backs itself at the screen's scale over the label's
 * picture, and a card chosen by the user leaves through the cardChosen signal.
 */
#include "ui/table/hands_view.h"

#include <QPainter>
#include <cmath>

#include "table/hand_display.h"
#include "ui/common/card_deck.h"
#include "ui/common/qt_colours.h"

namespace karvane {

// Stores the backs and schedules a repaint; an empty list of places makes paintEvent fall back to
// the label's own pixmap.
void HandArea::SetBacks(const CardDeck* deck, int design, std::vector<QPoint> places,
                        QColor table) {
  deck_ = deck;
  design_ = design;
  places_ = std::move(places);
  table_ = table;
  update();
}

void HandArea::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!deck_ || places_.empty()) {
    painter.drawPixmap(0, 0, pixmap());
    return;
  }
  painter.fillRect(rect(), table_);
  // The square root of the determinant's magnitude gives the linear scale under uniform scaling:
  // at 2x the determinant is 4 and the scale 2, so the back is fetched at device size and drawn
  // smoothly into the logical Width by Height rectangle.
  const double scale = std::sqrt(std::abs(painter.deviceTransform().determinant()));
  const QImage back =
      deck_->ScreenPicture(CardDeck::BackRow, design_, false, scale > 0 ? scale : 1.0);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const QPoint& at : places_)
    painter.drawImage(QRectF(at, QSizeF(CardDeck::Width, CardDeck::Height)), back);
}

// The controls' cardChosen is forwarded with a direct connection, so the signal leaves within the
// emitting call.
HandsView::HandsView(CardDeck& deck, Game& game, QWidget* parent, QWidget* tablePanel,
                     const std::array<QLabel*, 4>& areas)
    : QObject(parent), deck_(deck), game_(game), tablePanel_(tablePanel), areas_(areas) {
  const QRect table = tablePanel_->geometry();
  tableOrigin_ = table.topLeft();
  for (TSeat seat = 0; seat < 4; ++seat) {
    // The hands learn the table panel's top-left corner, from which their table places are
    // measured.
    game_.Hands[seat].SetTablePosition(table.x(), table.y());
    for (int k = 0; k < 13; ++k) {
      auto* card = new TMyCard(deck_, game_, seat, parent);
      card->SetCornerColor(ToQColor(game_.TableColor));
      card->SetTableRect(table);
      connect(card, &TMyCard::cardChosen, this, &HandsView::cardChosen, Qt::DirectConnection);
      // A card let go off the table goes back to its place in the hand.
      connect(card, &TMyCard::cardReturned, this, [this](TSeat s) { RenderHand(s); });
      cards_[seat][k] = card;
    }
  }
}

PixelRect HandsView::Rect(const QWidget* widget) const {
  const QRect r = widget->geometry();
  return {r.x(), r.y(), r.width(), r.height()};
}

void HandsView::SyncCards(TSeat seat) {
  const THands& hand = game_.Hands[seat];
  for (int k = 0; k < 13; ++k) {
    const CardSlot& slot = hand.Cards[k];
    TMyCard* card = cards_[seat][k];
    // Each batch of setters on a card sits between SetHoldPaint(true) and SetHoldPaint(false), in
    // this method and the others below.
    card->SetHoldPaint(true);
    card->SetSuit(slot.Suit);
    card->SetRank(slot.Word == 0 ? 2 : slot.Rank);
    card->SetPlayed(slot.Played);
    card->SetHoldPaint(false);
  }
}

void HandsView::SetTableOrigin(const QPoint& origin) {
  tableOrigin_ = origin;
  for (TSeat seat = 0; seat < 4; ++seat) {
    game_.Hands[seat].SetTablePosition(origin.x(), origin.y());
    // The cards' table rectangle is taken again from the panel's current geometry, not from
    // origin.
    for (auto* card : cards_[seat]) card->SetTableRect(tablePanel_->geometry());
  }
}

QPoint HandsView::TablePlace(TSeat seat) const {
  return tableOrigin_ + QPoint(PlayedCardOffsets[seat].Left, PlayedCardOffsets[seat].Top);
}

void HandsView::Render() {
  for (TSeat seat = 0; seat < 4; ++seat) RenderHand(seat);
  // Cards on the table lie over everything near them.
  for (TSeat seat = 0; seat < 4; ++seat) {
    // CardOnTable is 1-based, with 0 for no card; any value outside 1..13 raises nothing.
    const int k = game_.Hands[seat].CardOnTable;
    if (k >= 1 && k <= 13) cards_[seat][k - 1]->raise();
  }
}

void HandsView::RenderHand(TSeat seat) {
  const THands& hand = game_.Hands[seat];
  SyncCards(seat);
  QLabel* area = areas_[seat];
  const QColor table = ToQColor(game_.TableColor);
  // Marks the controls that got a face-up place; the last loop hides every other control except
  // the card on the table.
  std::array<bool, 13> placed{};
  const bool faceUp = hand.FaceUp || game_.RevealAllHands;
  if (faceUp) {
    for (const CardPlace& place : FaceUpPlaces(hand, Rect(area), Rect(tablePanel_), spread_)) {
      const auto index = static_cast<std::size_t>(place.Index - 1);
      TMyCard* card = cards_[seat][index];
      const CardSlot& slot = hand.Cards[index];
      card->SetHoldPaint(true);
      card->move(place.X, place.Y);
      card->SetCornerColor(table);
      // The selection of the hand to play shows once the table asks for it (a hint, an arrow key).
      card->SetHilite(slot.Hilite || (hand.ShowSelection && slot.Word == game_.SelectedCard &&
                                      game_.SeatToPlay == seat));
      card->SetShowBack(false);
      card->setAttribute(Qt::WA_TransparentForMouseEvents, false);
      card->setEnabled(slot.Enabled);
      card->raise();
      card->show();
      card->SetHoldPaint(false);
      placed[index] = true;
    }
    QPixmap blank(area->size());
    blank.fill(table);
    area->setPixmap(blank);
    SetAreaBacks(seat, false);
  } else {
    for (TMyCard* card : cards_[seat]) {
      card->SetBackColor(game_.CardBackColor);
      card->SetBackDesign(game_.CardBackDesign);
    }
    area->setPixmap(QPixmap::fromImage(FaceDownPicture(seat)));
    SetAreaBacks(seat, true);
  }
  for (int k = 1; k <= 13; ++k) {
    TMyCard* card = cards_[seat][static_cast<std::size_t>(k - 1)];
    // Handled after the layout, so the card on the table overrides any face-up place and is shown
    // for face-down hands too.
    if (k == hand.CardOnTable) {
      card->SetHoldPaint(true);
      card->SetShowBack(false);
      card->SetHilite(false);
      // The card lies on the panel, so its corners take the panel's window colour, not the game's
      // table colour.
      card->SetCornerColor(tablePanel_->palette().color(QPalette::Window));
      card->move(TablePlace(seat));
      // A click on a card lying on the table is a click on the table.
      card->setAttribute(Qt::WA_TransparentForMouseEvents, true);
      card->setEnabled(false);
      card->show();
      card->raise();
      card->SetHoldPaint(false);
    } else if (!placed[static_cast<std::size_t>(k - 1)]) {
      card->hide();
    }
  }
}

void HandsView::ShowHand(TSeat seat, bool refresh) {
  if (game_.Hands[seat].FaceUp || game_.RevealAllHands) {
    ShowFaceUp(seat);
  } else {
    ShowFaceDown(seat, refresh);
  }
}

// Unlike RenderHand, this marks the slots visible and face up, leaves enabling alone, and does not
// hide controls without a place.
void HandsView::ShowFaceUp(TSeat seat) {
  THands& hand = game_.Hands[seat];
  SyncCards(seat);
  QLabel* area = areas_[seat];
  // An empty picture clears any backs painted there.
  QPixmap blank(area->size());
  blank.fill(ToQColor(game_.TableColor));
  const QColor table = ToQColor(game_.TableColor);
  for (const CardPlace& place : FaceUpPlaces(hand, Rect(area), Rect(tablePanel_), spread_)) {
    TMyCard* card = cards_[seat][place.Index - 1];
    CardSlot& slot = hand.Cards[place.Index - 1];
    card->SetHoldPaint(true);
    card->move(place.X, place.Y);
    card->SetCornerColor(table);
    card->SetHilite(hand.ShowSelection && slot.Word == game_.SelectedCard &&
                    game_.SeatToPlay == seat);
    card->SetShowBack(false);
    card->raise();
    card->show();
    slot.Visible = true;
    slot.ShowBack = false;
    card->SetHoldPaint(false);
  }
  area->setPixmap(blank);
  SetAreaBacks(seat, false);
}

// Builds an area-sized picture in the table colour and draws one back at each face-down place, in
// the order FaceDownPlaces gives.
QImage HandsView::FaceDownPicture(TSeat seat) const {
  const THands& hand = game_.Hands[seat];
  const QLabel* area = areas_[seat];
  const QColor table = ToQColor(game_.TableColor);
  QImage back = deck_.Picture(CardDeck::BackRow, game_.CardBackDesign);
  CardDeck::RoundCorners(back, table);
  // The back's colour is sampled inside the card after its corners are rounded to the table
  // colour.
  const QRgb b = back.pixel(10, 10);
  QImage picture(area->size(), QImage::Format_RGB32);
  picture.fill(table);
  QPainter painter(&picture);
  bool first = true;
  const bool eastWest = (seat & 1) != 0;
  for (const CardPlace& place : FaceDownPlaces(hand, Rect(area), Rect(tablePanel_))) {
    painter.drawImage(place.X, place.Y, back);
    // After the first back is drawn, the image is changed for all later ones. For East or West the
    // three top pixels of each top corner take the back colour and the bottom corners the table
    // colour, then (0,0), (0,1), (r,0) and (r,1) turn black. For North or South the left corners
    // take the back colour and the right ones the table colour.
    if (first) {
      // Later backs lie over an earlier one: their overlapping corners show that card, not the
      // table.
      first = false;
      // r and bottom are the indices of the card's last column and last row.
      const int r = CardDeck::Width - 1, bottom = CardDeck::Height - 1;
      const auto set = [&back](int x, int y, QRgb c) { back.setPixel(x, y, c); };
      const QRgb t = table.rgb(), black = qRgb(0, 0, 0);
      const std::array<std::pair<int, int>, 3> tl{{{0, 0}, {1, 0}, {0, 1}}},
          tr{{{r, 0}, {r - 1, 0}, {r, 1}}}, bl{{{0, bottom}, {1, bottom}, {0, bottom - 1}}},
          br{{{r, bottom}, {r - 1, bottom}, {r, bottom - 1}}};
      if (eastWest) {
        for (auto [x, y] : tl) set(x, y, b);
        for (auto [x, y] : tr) set(x, y, b);
        for (auto [x, y] : bl) set(x, y, t);
        for (auto [x, y] : br) set(x, y, t);
        for (auto [x, y] : {std::pair{0, 0}, {0, 1}, {r, 0}, {r, 1}}) set(x, y, black);
      } else {
        for (auto [x, y] : tl) set(x, y, b);
        for (auto [x, y] : bl) set(x, y, b);
        for (auto [x, y] : tr) set(x, y, t);
        for (auto [x, y] : br) set(x, y, t);
        for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {0, bottom}, {1, bottom}}) set(x, y, black);
      }
    }
  }
  painter.end();
  return picture;
}

void HandsView::ShowFaceDown(TSeat seat, bool refresh) {
  THands& hand = game_.Hands[seat];
  SyncCards(seat);
  QLabel* area = areas_[seat];
  const QColor table = ToQColor(game_.TableColor);
  for (const CardPlace& place : FaceDownPlaces(hand, Rect(area), Rect(tablePanel_))) {
    TMyCard* card = cards_[seat][place.Index - 1];
    card->SetShowBack(true);
    card->hide();
    hand.Cards[place.Index - 1].Visible = false;
    card->SetCornerColor(table);
    card->SetBackColor(game_.CardBackColor);
    card->SetBackDesign(game_.CardBackDesign);
  }
  const QImage picture = FaceDownPicture(seat);
  // Every control is hidden, the card on the table included; the hand is drawn only by the area's
  // picture and backs.
  for (auto* card : cards_[seat]) card->hide();
  area->setPixmap(QPixmap::fromImage(picture));
  SetAreaBacks(seat, true);
  // With refresh the area is painted at once rather than when the event loop next runs.
  if (refresh) area->repaint();
}

void HandsView::SetAreaBacks(TSeat seat, bool faceDown) {
  // An area that is a plain label gets no scaled backs and shows only its pixmap.
  auto* area = dynamic_cast<HandArea*>(areas_[seat]);
  if (!area) return;
  std::vector<QPoint> places;
  if (faceDown) {
    // The same places as FaceDownPicture, so the scaled backs cover the backs in the picture
    // exactly.
    for (const CardPlace& place :
         FaceDownPlaces(game_.Hands[seat], Rect(areas_[seat]), Rect(tablePanel_)))
      places.emplace_back(place.X, place.Y);
  }
  area->SetBacks(&deck_, game_.CardBackDesign, std::move(places), ToQColor(game_.TableColor));
}

void HandsView::ShowAllHands() {
  for (TSeat seat = 0; seat < 4; ++seat) ShowHand(seat, true);
}

void HandsView::PlayCardToTable(TSeat seat) {
  THands& hand = game_.Hands[seat];
  if (hand.CardOnTable == 0) return;
  TMyCard* card = cards_[seat][hand.CardOnTable - 1];
  // ShowHand runs first because its face-down path hides every control, this one included; the
  // card is then shown at the hand's TableLeft and TableTop, not at TablePlace.
  ShowHand(seat, true);
  card->SetHoldPaint(true);
  card->SetShowBack(false);
  card->SetHilite(false);
  card->SetPlayed(true);
  card->SetCornerColor(tablePanel_->palette().color(QPalette::Window));
  card->move(hand.TableLeft, hand.TableTop);
  card->show();
  card->raise();
  card->SetHoldPaint(false);
  card->setEnabled(false);
}

void HandsView::EnableCards(TSeat seat, bool enable) {
  const THands& hand = game_.Hands[seat];
  for (int k = 1; k <= 13; ++k) {
    TMyCard* card = cards_[seat][k - 1];
    // A card is enabled only when it is visible and is not the one on the table; enable false
    // disables all thirteen.
    card->setEnabled(enable && card->isVisible() && k != hand.CardOnTable);
  }
}

void HandsView::ApplyCardLook() {
  for (auto& seatCards : cards_) {
    for (auto* card : seatCards) {
      card->SetBackColor(game_.CardBackColor);
      card->SetBackDesign(game_.CardBackDesign);
    }
  }
  // The deck is recoloured after the controls take the new back colour and design.
  deck_.SetBrightRed(game_.BrightRed);
  deck_.RecolourBack(game_.CardBackColor, game_.CardBackDesign);
}

}  // namespace karvane
