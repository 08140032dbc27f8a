#include <gtest/gtest.h>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "core/game.h"
#include "ui/common/card_deck.h"
#include "ui/table/card_widget.h"
#include "ui/table/hands_view.h"
#include "ui/test_app.h"

namespace karvane {
namespace {

class CardControls : public testing::Test {
 protected:
  void SetUp() override {
    TestApp();
    window_ = std::make_unique<QWidget>();
    window_->resize(900, 700);
    game_.DealText = "N:985432.KJ3.A3.AQ AK.T4.QJT987.765 QJ.876.K62.KT942 T76.AQ952.54.J83";
    game_.LoadDeal();
    game_.GamePhase = PhasePlay;
    game_.RestoreDeal();
    table_ = new QWidget(window_.get());
    table_->setGeometry(300, 200, 240, 200);
    for (int seat = 0; seat < 4; ++seat) areas_[seat] = new QLabel(window_.get());
    areas_[North]->setGeometry(200, 10, 500, 95);
    areas_[South]->setGeometry(200, 560, 500, 95);
    areas_[East]->setGeometry(600, 150, 250, 350);
    areas_[West]->setGeometry(20, 150, 250, 350);
    view_ = std::make_unique<HandsView>(deck_, game_, window_.get(), table_, areas_);
    game_.Hands[South].FaceUp = true;
    window_->show();
    view_->ShowAllHands();
  }
  TMyCard* SouthCard(CardWord w) { return view_->Card(South, game_.Hands[South].IndexOfCard(w)); }
  void SouthToPlay(int trickPosition, TSuit suitLed) {
    game_.SeatToPlay = South;
    game_.CardsPlayed = static_cast<std::uint8_t>(trickPosition - 1);
    game_.UpdateTurn();
    game_.SuitLed = suitLed;
  }

  std::unique_ptr<QWidget> window_;
  CardDeck deck_;
  Game game_;
  QWidget* table_;
  std::array<QLabel*, 4> areas_{};
  std::unique_ptr<HandsView> view_;

  void TearDown() override {
    view_.reset();
    window_.reset();
  }
};

TEST_F(CardControls, ShortPressPlaysTheCard) {
  SouthToPlay(1, Clubs);
  QSignalSpy chosen(view_.get(), &HandsView::cardChosen);
  TMyCard* card = SouthCard(MakeCard(13, Clubs));
  ASSERT_TRUE(card->isVisible());
  QTest::mouseClick(card, Qt::LeftButton);
  ASSERT_EQ(chosen.count(), 1);
  EXPECT_EQ(game_.SelectedCard, MakeCard(13, Clubs));
}

TEST_F(CardControls, LongPressReleasedOffTheTableSnapsBack) {
  SouthToPlay(1, Clubs);
  QSignalSpy chosen(view_.get(), &HandsView::cardChosen);
  TMyCard* card = SouthCard(MakeCard(13, Clubs));
  const QPoint home = card->pos();
  QTest::mousePress(card, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseMove(card, QPoint(40, 10));
  QTest::qWait(TCard::ClickMilliseconds() + 50);
  QTest::mouseRelease(card, Qt::LeftButton, {}, QPoint(40, 10));
  EXPECT_EQ(chosen.count(), 0);
  EXPECT_EQ(card->pos(), home);
}

TEST_F(CardControls, DroppedOnTheTableIsPlayed) {
  SouthToPlay(1, Clubs);
  QSignalSpy chosen(view_.get(), &HandsView::cardChosen);
  TMyCard* card = SouthCard(MakeCard(2, Clubs));
  QTest::mousePress(card, Qt::LeftButton, {}, QPoint(10, 10));
  card->move(table_->x() + 20, table_->y() + 20);  // as a drag across the window would leave it
  QTest::qWait(TCard::ClickMilliseconds() + 50);
  QTest::mouseRelease(card, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(chosen.count(), 1);
}

TEST_F(CardControls, CardOfTheWrongSuitCannotBeDragged) {
  SouthToPlay(2, Hearts);
  TMyCard* card = SouthCard(MakeCard(13, Clubs));
  const QPoint home = card->pos();
  QTest::mousePress(card, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_FALSE(card->IsDragging());
  QTest::mouseMove(card, QPoint(50, 50));
  QTest::mouseRelease(card, Qt::LeftButton, {}, QPoint(50, 50));
  EXPECT_EQ(card->pos(), home);
}

TEST_F(CardControls, HighlightTurnsFacesLightBlueButNotBacks) {
  TCard card(deck_, window_.get());
  card.SetSuit(Spades);
  card.SetRank(5);
  card.SetHilite(true);
  EXPECT_EQ(card.Picture().pixel(35, 3), qRgb(170, 195, 230));
  card.SetShowBack(true);
  EXPECT_EQ(card.Picture(), [&] {
    QImage back = deck_.Picture(CardDeck::BackRow, 0);
    CardDeck::RoundCorners(back, card.CornerColor());
    return back;
  }());
}

TEST_F(CardControls, UnchangedValuesDoNotRepaint) {
  TCard card(deck_, window_.get());
  const int before = card.PaintCount();
  card.SetRank(2);
  card.SetSuit(0);
  card.SetShowBack(false);
  EXPECT_EQ(card.PaintCount(), before);
  card.SetRank(9);
  EXPECT_EQ(card.PaintCount(), before + 1);
  card.SetHoldPaint(true);
  card.SetRank(10);
  card.SetSuit(2);
  EXPECT_EQ(card.PaintCount(), before + 1);  // held
  card.SetHoldPaint(false);
  EXPECT_EQ(card.PaintCount(), before + 2);  // one paint on release
}

TEST_F(CardControls, RecolourBackReplacesOnlyTheBackground) {
  const int design = 13;
  const QImage before = deck_.Picture(CardDeck::BackRow, design);
  const QRgb background = before.pixel(10, 10);
  deck_.RecolourBack(-1, design);
  EXPECT_EQ(deck_.Picture(CardDeck::BackRow, design), before);
  deck_.RecolourBack(Rgb(qRed(background), qGreen(background), qBlue(background)), design);
  EXPECT_EQ(deck_.Picture(CardDeck::BackRow, design), before);
  deck_.RecolourBack(0x02804000, design);  // red 0, green 64, blue 128
  const QImage after = deck_.Picture(CardDeck::BackRow, design);
  EXPECT_EQ(after.pixel(10, 10), qRgb(0, 64, 128));
  for (int y = 0; y < 95; ++y) {
    for (int x = 0; x < 71; ++x) {
      const bool inside = x >= 1 && x <= 69 && y <= 93;
      const QRgb expected =
          (inside && before.pixel(x, y) == background) ? qRgb(0, 64, 128) : before.pixel(x, y);
      ASSERT_EQ(after.pixel(x, y), expected) << x << "," << y;
    }
  }
}

TEST_F(CardControls, BrightAndDarkFacesSwapExactColours) {
  ASSERT_TRUE(deck_.IsBrightRed());
  const QImage bright = deck_.Picture(1, 12);  // queen of diamonds: red and yellow
  deck_.SetBrightRed(false);
  EXPECT_EQ(deck_.Picture(1, 0).pixel(4, 9), qRgb(128, 0, 0));
  const QImage dark = deck_.Picture(1, 12);
  int swapped = 0;
  for (int y = 0; y < 95; ++y) {
    for (int x = 0; x < 71; ++x) {
      const QRgb b = bright.pixel(x, y), d = dark.pixel(x, y);
      if (b == qRgb(255, 0, 0)) {
        EXPECT_EQ(d, qRgb(128, 0, 0));
        ++swapped;
      } else if (b == qRgb(255, 255, 0)) {
        EXPECT_EQ(d, qRgb(128, 128, 0));
      } else {
        EXPECT_EQ(d, b);
      }
    }
  }
  EXPECT_GT(swapped, 0);
  deck_.SetBrightRed(false);  // again: nothing changes
  EXPECT_EQ(deck_.Picture(1, 12), dark);
  deck_.SetBrightRed(true);
  EXPECT_EQ(deck_.Picture(1, 12), bright);
}

TEST_F(CardControls, FaceDownWestFanStartsAt107) {
  game_.Hands[West].FaceUp = false;
  view_->ShowFaceDown(West, true);
  const QImage picture = areas_[West]->pixmap().toImage();
  const QRgb table = QColor(192, 192, 192).rgb();
  EXPECT_EQ(picture.pixel(106, 40), table);
  EXPECT_NE(picture.pixel(110, 40), table);
  for (int k = 1; k <= 13; ++k) EXPECT_FALSE(view_->Card(West, k)->isVisible());
}

// A played card goes to its seat's place on the table panel (84, 103 from the panel's corner for
// South; 8, 50 for West), face up even from a face-down hand, marked played and disabled; the
// hand closes up without it.
TEST_F(CardControls, PlayedCardGoesToItsSeatsPlaceOnTheTable) {
  const QColor panel = table_->palette().color(QPalette::Window);
  struct Case {
    TSeat seat;
    CardWord card;
    QPoint place;
  };
  game_.Hands[West].FaceUp = false;
  view_->ShowAllHands();
  for (const Case& c : {Case{South, MakeCard(13, Clubs), {300 + 84, 200 + 103}},
                        Case{West, MakeCard(14, Hearts), {300 + 8, 200 + 50}}}) {
    SCOPED_TRACE(SeatNames[c.seat]);
    THands& hand = game_.Hands[c.seat];
    // As the table does: the card is played (out of the holding), then put on the table.
    TSuitData& suit = hand.Suits[CardSuit(c.card)];
    suit.Holding &= static_cast<RankMask>(~(c.card & ~3u));
    --suit.Length;
    hand.CardOnTable = hand.IndexOfCard(c.card);
    ASSERT_GT(hand.CardOnTable, 0);
    TMyCard* card = view_->Card(c.seat, hand.CardOnTable);
    card->SetHilite(true);
    view_->PlayCardToTable(c.seat);
    EXPECT_EQ(card->pos(), c.place);
    EXPECT_TRUE(card->isVisible());
    EXPECT_FALSE(card->ShowBack());
    EXPECT_FALSE(card->Hilite());
    EXPECT_TRUE(card->Played());
    EXPECT_FALSE(card->isEnabled());
    EXPECT_EQ(card->CornerColor(), panel);
  }
  // South's other twelve cards in four suits need 18 x 12 + 17 x 3 + 61 = 328 pixels, more than
  // the panel's 240: the row ends at the area's right edge (700), the first card 17 further in.
  int left = 10000, right = 0, shown = 0;
  for (int k = 1; k <= 13; ++k) {
    if (k == game_.Hands[South].CardOnTable) continue;
    const TMyCard* card = view_->Card(South, k);
    if (!card->isVisible()) continue;
    ++shown;
    left = std::min(left, card->x());
    right = std::max(right, card->x());
  }
  EXPECT_EQ(shown, 12);
  EXPECT_EQ(left, 700 - 328 + 17);
  EXPECT_EQ(right, left + 11 * 18 + 3 * 17);
  // West's other cards stay face down: painted backs, no controls shown.
  for (int k = 1; k <= 13; ++k) {
    if (k == game_.Hands[West].CardOnTable) continue;
    EXPECT_FALSE(view_->Card(West, k)->isVisible()) << k;
  }
}

// Only the cards the user can see in the hand accept clicks: not the one lying on the table, not
// those of a face-down hand, none when the hand is switched off.
TEST_F(CardControls, EnableCardsOnlyForVisibleCardsInTheHand) {
  SouthToPlay(1, Clubs);
  game_.Hands[West].FaceUp = false;
  view_->ShowAllHands();
  THands& south = game_.Hands[South];
  south.CardOnTable = south.IndexOfCard(MakeCard(2, Clubs));
  view_->PlayCardToTable(South);
  view_->EnableCards(South, true);
  view_->EnableCards(West, true);
  for (int k = 1; k <= 13; ++k) {
    EXPECT_EQ(view_->Card(South, k)->isEnabled(), k != south.CardOnTable) << k;
    EXPECT_FALSE(view_->Card(West, k)->isEnabled()) << k;
  }
  QSignalSpy chosen(view_.get(), &HandsView::cardChosen);
  QTest::mouseClick(view_->Card(South, south.CardOnTable), Qt::LeftButton);
  EXPECT_EQ(chosen.count(), 0);
  view_->EnableCards(South, false);
  for (int k = 1; k <= 13; ++k) EXPECT_FALSE(view_->Card(South, k)->isEnabled()) << k;
  QTest::mouseClick(SouthCard(MakeCard(13, Clubs)), Qt::LeftButton);
  EXPECT_EQ(chosen.count(), 0);
  view_->EnableCards(South, true);
  QTest::mouseClick(SouthCard(MakeCard(13, Clubs)), Qt::LeftButton);
  EXPECT_EQ(chosen.count(), 1);
}

// The user's card look reaches every control and the shared deck pictures.
TEST_F(CardControls, ApplyCardLookSetsEveryCardAndTheDeck) {
  game_.CardBackColor = Rgb(0, 64, 128);
  game_.CardBackDesign = 13;
  game_.BrightRed = false;
  view_->ApplyCardLook();
  for (TSeat seat = 0; seat < 4; ++seat) {
    for (int k = 1; k <= 13; ++k) {
      EXPECT_EQ(view_->Card(seat, k)->BackColor(), Rgb(0, 64, 128)) << int(seat) << " " << k;
      EXPECT_EQ(view_->Card(seat, k)->BackDesign(), 13) << int(seat) << " " << k;
    }
  }
  EXPECT_EQ(deck_.Picture(CardDeck::BackRow, 13).pixel(10, 10), qRgb(0, 64, 128));
  EXPECT_FALSE(deck_.IsBrightRed());
  game_.BrightRed = true;
  view_->ApplyCardLook();
  EXPECT_TRUE(deck_.IsBrightRed());
}

// Dummy turning face up: the painted backs give way to the card controls, one row per suit for
// West from the area's top-left corner (20, 150), rows 36 apart.
TEST_F(CardControls, FaceDownHandTurnedFaceUpShowsItsCards) {
  game_.Hands[West].FaceUp = false;
  view_->ShowHand(West, true);
  for (int k = 1; k <= 13; ++k) ASSERT_FALSE(view_->Card(West, k)->isVisible());
  game_.Hands[West].FaceUp = true;
  view_->ShowHand(West, true);
  int top = 10000, bottom = 0, left = 10000;
  for (int k = 1; k <= 13; ++k) {
    const TMyCard* card = view_->Card(West, k);
    EXPECT_TRUE(card->isVisible()) << k;
    EXPECT_FALSE(card->ShowBack()) << k;
    top = std::min(top, card->y());
    bottom = std::max(bottom, card->y());
    left = std::min(left, card->x());
  }
  EXPECT_EQ(left, 20);
  EXPECT_EQ(top, 150);
  EXPECT_EQ(bottom, 150 + 3 * 36);
  // The backs painted before are cleared.
  const QImage area = areas_[West]->pixmap().toImage();
  const QRgb table = QColor(192, 192, 192).rgb();
  for (int y = 0; y < area.height(); y += 7)
    for (int x = 0; x < area.width(); x += 7) ASSERT_EQ(area.pixel(x, y), table) << x << "," << y;

  // Revealing all hands shows a face-down hand face up without making it so.
  game_.Hands[East].FaceUp = false;
  game_.RevealAllHands = true;
  view_->ShowHand(East, true);
  EXPECT_FALSE(game_.Hands[East].FaceUp);
  for (int k = 1; k <= 13; ++k) {
    EXPECT_TRUE(view_->Card(East, k)->isVisible()) << k;
    EXPECT_FALSE(view_->Card(East, k)->ShowBack()) << k;
  }
}

// A right click turns a turnable card over and back, and starts no drag; other cards ignore it.
TEST_F(CardControls, RightClickTurnsOnlyATurnableCard) {
  TCard card(deck_, window_.get());
  card.show();
  QTest::mousePress(&card, Qt::RightButton);
  QTest::mouseRelease(&card, Qt::RightButton);
  EXPECT_FALSE(card.ShowBack());
  card.SetTurnable(true);
  const int paints = card.PaintCount();
  QTest::mousePress(&card, Qt::RightButton);
  EXPECT_TRUE(card.ShowBack());
  EXPECT_FALSE(card.IsDragging());
  EXPECT_EQ(card.PaintCount(), paints + 1);
  QTest::mouseRelease(&card, Qt::RightButton);
  QTest::mousePress(&card, Qt::RightButton);
  EXPECT_FALSE(card.ShowBack());
  // No button is left held for the tests after this one.
  QTest::mouseRelease(&card, Qt::RightButton);
}

}  // namespace
}  // namespace karvane
