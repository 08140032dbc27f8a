/*
 * Paints the card pictures of a deck sheet at fixed pixel positions. DrawDeck tiles one row per
 * suit (0..3), with a face for each rank from 0 up to Columns-1, and then adds a row of backs from
 * DrawBack. DrawFace chooses the picture by rank: 0 writes "Void", 1 shows one mid-size symbol,
 * 2..10 shows pips from PipLayout, 11..13 shows a court figure and 14 shows the ace. Every face
 * also gets its corner index twice, the second copy turned 180 degrees. Colours, cell sizes and
 * symbol shapes come from deck_art.h.
 */
#include <QFont>
#include <QPainter>

#include "deck_art.h"

namespace deck {

namespace {

// Corner text indexed by rank. Entry 0 is empty because a void shows only a symbol, and any rank
// passed in must stay within 0..14.
const char* const RankTexts[15] = {"",  "x", "2",  "3", "4", "5", "6", "7",
                                   "8", "9", "10", "J", "Q", "K", "A"};

// Court-card colours: flat, so that the picture keeps to the palette.
const QColor Skin(250, 214, 178);
// Robe colour for suits 0 and 3, and cap colour for suits 1 and 2.
const QColor Royal(20, 50, 170);
const QColor Hair(110, 60, 20);

// With rotated set, the painter turns 180 degrees about (x, y) itself, so an upside-down pip keeps
// the same position.
void FillSymbol(QPainter& p, int suit, double x, double y, double h, bool rotated = false) {
  p.save();
  if (rotated) {
    p.translate(x, y);
    p.rotate(180);
    p.translate(-x, -y);
  }
  // Red and yellow stay exact colours (the program swaps them pixel by pixel), so red symbols
  // are drawn without smoothing; black ones are smoothed.
  p.setRenderHint(QPainter::Antialiasing, suit == 0 || suit == 3);
  p.fillPath(SuitSymbol(suit, x, y, h), SuitColour(suit));
  p.restore();
}

void DrawIndex(QPainter& p, int suit, int rank) {
  const QColor colour = SuitColour(suit);
  QFont font("DejaVu Sans Condensed");
  // "10" has two digits, so it gets a smaller font and a text box that starts at x 0 instead of 1.
  font.setPixelSize(rank == 10 ? 10 : 12);
  font.setBold(true);
  font.setStyleStrategy(QFont::NoAntialias);
  p.setFont(font);
  p.setPen(colour);
  for (int turn = 0; turn < 2; ++turn) {
    p.save();
    // Turn 1 maps a point (x, y) to (CellWidth-1-x, CellHeight-1-y), which repeats the index
    // upside down in the opposite corner.
    if (turn == 1) {
      p.translate(CellWidth - 1, CellHeight - 1);
      p.rotate(180);
    }
    // Ranks from 1 up show their text with a small symbol below it. A void shows only a larger
    // symbol higher up.
    if (rank >= 1) {
      const QRectF box(rank == 10 ? 0 : 1, 2, 12, 13);
      p.drawText(box, Qt::AlignHCenter | Qt::AlignTop, RankTexts[rank]);
      FillSymbol(p, suit, 6.5, 21, 8);
    } else {
      FillSymbol(p, suit, 5.5, 9, 11);
    }
    p.restore();
  }
}

// Pip centres for 2..10 in a 0..1 square of the pip field; the lower half is drawn upside down.
struct Pip {
  double x, y;
};

// Ranks outside 2..10 get an empty layout, so DrawPips draws nothing for them.
QVector<Pip> PipLayout(int rank) {
  const double l = 0.0, c = 0.5, r = 1.0;
  switch (rank) {
    case 2:
      return {{c, 0}, {c, 1}};
    case 3:
      return {{c, 0}, {c, 0.5}, {c, 1}};
    case 4:
      return {{l, 0}, {r, 0}, {l, 1}, {r, 1}};
    case 5:
      return {{l, 0}, {r, 0}, {c, 0.5}, {l, 1}, {r, 1}};
    case 6:
      return {{l, 0}, {r, 0}, {l, 0.5}, {r, 0.5}, {l, 1}, {r, 1}};
    case 7:
      return {{l, 0}, {r, 0}, {c, 0.25}, {l, 0.5}, {r, 0.5}, {l, 1}, {r, 1}};
    case 8:
      return {{l, 0}, {r, 0}, {c, 0.25}, {l, 0.5}, {r, 0.5}, {c, 0.75}, {l, 1}, {r, 1}};
    case 9:
      return {{l, 0},       {r, 0},       {l, 1.0 / 3}, {r, 1.0 / 3}, {c, 0.5},
              {l, 2.0 / 3}, {r, 2.0 / 3}, {l, 1},       {r, 1}};
    case 10:
      return {{l, 0},       {r, 0},       {c, 1.0 / 6}, {l, 1.0 / 3}, {r, 1.0 / 3},
              {l, 2.0 / 3}, {r, 2.0 / 3}, {c, 5.0 / 6}, {l, 1},       {r, 1}};
    default:
      return {};
  }
}

void DrawPips(QPainter& p, int suit, int rank) {
  // The unit square maps to x 22..49 and y 16..79. For example, the pip {c, 0.5} lands at (35.5,
  // 47.5).
  const double left = 22, right = 49, top = 16, bottom = 79;
  for (const Pip& pip : PipLayout(rank)) {
    const double x = left + pip.x * (right - left);
    const double y = top + pip.y * (bottom - top);
    // Only pips below the middle are turned. A pip on the middle row at 0.5 stays upright.
    FillSymbol(p, suit, x, y, 12, pip.y > 0.5);
  }
}

void DrawAce(QPainter& p, int suit) {
  // Suit 3 gets a large pip, an outline ellipse around it and a small white symbol of the same
  // suit drawn inside the large one.
  if (suit == 3) {
    // The ace of spades carries a large ornamented pip.
    FillSymbol(p, suit, 35.5, 46, 36);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(35.5, 46), 22, 26);
    p.fillPath(SuitSymbol(3, 35.5, 42, 10), White);
  } else {
    FillSymbol(p, suit, 35.5, 47, 26);
  }
}

// Half of a court figure, drawn in the top half of the frame; the bottom half is its mirror.
void DrawCourtHalf(QPainter& p, int suit, int rank) {
  // Smoothing is off, so the figure uses only the exact palette colours.
  p.setRenderHint(QPainter::Antialiasing, false);
  const QColor suitColour = SuitColour(suit);
  const QColor robe = (suit == 1 || suit == 2) ? BrightRed : Royal;
  // Shoulders and robe.
  QPainterPath body;
  body.moveTo(16, 47);
  body.lineTo(20, 33);
  body.quadTo(35.5, 27, 51, 33);
  body.lineTo(55, 47);
  body.closeSubpath();
  p.fillPath(body, robe);
  // A yellow sash with black trim.
  QPainterPath sash;
  sash.moveTo(24, 31);
  sash.lineTo(30, 30);
  sash.lineTo(44, 47);
  sash.lineTo(37, 47);
  sash.closeSubpath();
  p.fillPath(sash, BrightYellow);
  p.setPen(Black);
  p.drawPath(sash);
  // Head and hair.
  p.setBrush(Hair);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QRectF(27, 14, 17, 16));
  p.setBrush(Skin);
  p.drawEllipse(QRectF(29, 17, 13, 14));
  p.setPen(Black);
  p.drawPoint(33, 22);
  p.drawPoint(38, 22);
  p.drawLine(34, 27, 37, 27);
  // Headgear: crown, tiara or cap.
  if (rank == 13) {
    QPolygonF crown;
    crown << QPointF(27, 17) << QPointF(27, 8) << QPointF(31, 13) << QPointF(35.5, 6)
          << QPointF(40, 13) << QPointF(44, 8) << QPointF(44, 17);
    p.setBrush(BrightYellow);
    p.drawPolygon(crown);
    p.setBrush(BrightRed);
    p.setPen(Qt::NoPen);
    p.drawRect(34, 12, 3, 3);
  } else if (rank == 12) {
    QPolygonF tiara;
    tiara << QPointF(28, 17) << QPointF(31, 11) << QPointF(35.5, 14) << QPointF(40, 11)
          << QPointF(43, 17);
    p.setBrush(BrightYellow);
    p.drawPolygon(tiara);
    // Flower held at the shoulder.
    p.setBrush(BrightRed);
    p.drawEllipse(QRectF(47, 30, 6, 6));
    p.setBrush(BrightYellow);
    p.setPen(Qt::NoPen);
    p.drawRect(49, 32, 2, 2);
  } else {
    QPolygonF cap;
    cap << QPointF(26, 19) << QPointF(29, 11) << QPointF(43, 11) << QPointF(46, 19);
    // The cap takes whichever of red and royal blue the robe does not use.
    p.setBrush(robe == Royal ? BrightRed : Royal);
    p.drawPolygon(cap);
    p.setPen(QPen(BrightYellow, 2));
    p.drawLine(43, 12, 49, 6);  // feather
  }
  // The suit emblem on the chest.
  p.setRenderHint(QPainter::Antialiasing, suitColour == Black);
  // An 8-high symbol under a 6-high one leaves a rim. Suits 1 and 2 get a white rim around red,
  // and black suits get a black rim around white.
  p.fillPath(SuitSymbol(suit, 24, 41, 8), suit == 1 || suit == 2 ? White : Black);
  p.fillPath(SuitSymbol(suit, 24, 41, 6), suitColour == Black ? White : BrightRed);
}

void DrawCourt(QPainter& p, int suit, int rank) {
  const QRect frame(15, 6, 41, 82);
  // The half is painted into its own image of 48 rows, and only rows 0..46 are copied.
  QImage half(CellWidth, 48, QImage::Format_RGB32);
  half.fill(White);
  {
    // The inner painter ends at the closing brace, so the half image is complete before it is
    // copied.
    QPainter hp(&half);
    DrawCourtHalf(hp, suit, rank);
  }
  p.save();
  // The clip keeps both halves off the frame's top and left edge. The frame itself is drawn last,
  // over them.
  p.setClipRect(frame.adjusted(1, 1, 0, 0));
  p.drawImage(0, 0, half, 0, 0, CellWidth, 47);
  // After this translate and turn, a point (x, y) of the half lands at (CellWidth-x,
  // CellHeight-1-y). The mirrored copy therefore fills the bottom rows up to CellHeight-47.
  p.translate(CellWidth, CellHeight - 1);
  p.rotate(180);
  p.drawImage(0, 0, half, 0, 0, CellWidth, 47);
  p.restore();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(Black);
  p.setBrush(Qt::NoBrush);
  p.drawRect(frame);
  // A dividing line between the halves at row 47, two pixels in from each side of the frame.
  p.drawLine(frame.left() + 2, 47, frame.right() - 2, 47);
}

}  // namespace

QImage DrawFace(int suit, int rank) {
  QImage img(CellWidth, CellHeight, QImage::Format_RGB32);
  img.fill(White);
  QPainter p(&img);
  // Text is left unsmoothed so that coloured index text keeps exact palette pixels.
  p.setRenderHint(QPainter::TextAntialiasing, false);
  // A thin grey edge; the corner pixels are rounded off against the table when painted.
  p.setPen(QColor(96, 96, 96));
  p.drawRect(0, 0, CellWidth - 1, CellHeight - 1);
  DrawIndex(p, suit, rank);
  if (rank == 0) {
    QFont font("DejaVu Sans");
    font.setPixelSize(15);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    p.setFont(font);
    p.setPen(SuitColour(suit));
    p.drawText(QRect(0, 36, CellWidth, 22), Qt::AlignCenter, "Void");
  } else if (rank == 1) {
    FillSymbol(p, suit, 35.5, 47, 18);
  } else if (rank <= 10) {
    DrawPips(p, suit, rank);
  } else if (rank <= 13) {
    DrawCourt(p, suit, rank);
  } else {
    DrawAce(p, suit);
  }
  return img;
}

QImage DrawDeck() {
  // The sheet needs at least 5 Rows: four suit rows plus the row of backs at 4*CellHeight.
  QImage deck(CellWidth * Columns, CellHeight * Rows, QImage::Format_RGB32);
  deck.fill(White);
  QPainter p(&deck);
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 0; rank < Columns; ++rank)
      p.drawImage(rank * CellWidth, suit * CellHeight, DrawFace(suit, rank));
  }
  for (int design = 0; design < Columns; ++design)
    p.drawImage(design * CellWidth, 4 * CellHeight, DrawBack(design));
  return deck;
}

}  // namespace deck
