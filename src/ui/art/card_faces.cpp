#include <QFont>
#include <QPainter>

#include "ui/art/card_art.h"

namespace deck {

namespace {

const char* const RankTexts[15] = {"",  "x", "2",  "3", "4", "5", "6", "7",
                                   "8", "9", "10", "J", "Q", "K", "A"};

// Court-card colours: flat, so that the picture keeps to the palette.
const QColor Skin(250, 214, 178);
const QColor Royal(20, 50, 170);
const QColor Hair(110, 60, 20);

// The colour a picture colour takes on a face in this style: the reds and yellows follow the
// bright or dark choice.
QColor Shade(const QColor& colour, const FaceStyle& style) {
  if (style.BrightRed) return colour;
  if (colour == BrightRed) return DarkRed;
  if (colour == BrightYellow) return Olive;
  return colour;
}

// How far in from each side the middle of a face begins on the screen, clear of the index.
double FaceInset(const FaceStyle& style) { return style.LargeIndex ? 24 : 19; }

void FillSymbol(QPainter& p, int suit, double x, double y, double h, const FaceStyle& style,
                bool rotated = false) {
  p.save();
  if (rotated) {
    p.translate(x, y);
    p.rotate(180);
    p.translate(-x, -y);
  }
  // In the shipped picture red and yellow stay exact colours (the program swaps them pixel by
  // pixel), so red symbols are drawn without smoothing; black ones are smoothed.
  p.setRenderHint(QPainter::Antialiasing, style.Screen || suit == 0 || suit == 3);
  p.fillPath(SuitSymbol(suit, x, y, h), SuitColour(suit, style));
  p.restore();
}

void DrawIndex(QPainter& p, int suit, int rank, const FaceStyle& style) {
  const QColor colour = SuitColour(suit, style);
  QFont font("DejaVu Sans Condensed");
  font.setBold(true);
  // On the screen the index is larger than in the shipped picture, so that the suit under the
  // rank reads at a glance; "10" is drawn narrower to stay in its corner.
  const double size = !style.Screen ? (rank == 10 ? 10 : 12) : style.LargeIndex ? 19 : 15;
  font.setPixelSize(static_cast<int>(size));
  font.setStyleStrategy(style.Screen ? QFont::PreferAntialias : QFont::NoAntialias);
  if (style.Screen && rank == 10) font.setStretch(style.LargeIndex ? 72 : 75);
  if (style.Screen) font.setLetterSpacing(QFont::PercentageSpacing, rank == 10 ? 88 : 100);
  p.setFont(font);
  p.setPen(colour);
  for (int turn = 0; turn < 2; ++turn) {
    p.save();
    if (turn == 1) {
      p.translate(CellWidth - 1, CellHeight - 1);
      p.rotate(180);
    }
    if (!style.Screen) {
      if (rank >= 1) {
        const QRectF box(rank == 10 ? 0 : 1, 2, 12, 13);
        p.drawText(box, Qt::AlignHCenter | Qt::AlignTop, RankTexts[rank]);
        FillSymbol(p, suit, 6.5, 21, 8, style);
      } else {
        FillSymbol(p, suit, 5.5, 9, 11, style);
      }
    } else {
      const double width = style.LargeIndex ? 20 : 16;
      const double symbol = style.LargeIndex ? 15 : 12;
      const double centre = 1 + width / 2;
      if (rank >= 1) {
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.drawText(QRectF(0, 1, width + 2, size + 3), Qt::AlignHCenter | Qt::AlignTop,
                   RankTexts[rank]);
        FillSymbol(p, suit, centre, size + 4 + symbol / 2, symbol, style);
      } else {
        FillSymbol(p, suit, centre, 3 + symbol / 2, symbol, style);
      }
    }
    p.restore();
  }
}

// Pip centres for 2..10 in a 0..1 square of the pip field; the lower half is drawn upside down.
struct Pip {
  double x, y;
};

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

void DrawPips(QPainter& p, int suit, int rank, const FaceStyle& style) {
  const double inset = style.Screen ? FaceInset(style) + 5 : 22;
  const double left = inset, right = CellWidth - inset, top = 16, bottom = 79;
  const double size = style.Screen && style.LargeIndex ? 11 : 12;
  for (const Pip& pip : PipLayout(rank)) {
    const double x = left + pip.x * (right - left);
    const double y = top + pip.y * (bottom - top);
    FillSymbol(p, suit, x, y, size, style, pip.y > 0.5);
  }
}

void DrawAce(QPainter& p, int suit, const FaceStyle& style) {
  if (suit == 3) {
    // The ace of spades carries a large ornamented pip.
    FillSymbol(p, suit, 35.5, 46, 36, style);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Black, 1));
    p.setBrush(Qt::NoBrush);
    if (style.Screen)
      p.drawEllipse(QPointF(35.5, 46), 35.5 - FaceInset(style), 26);
    else
      p.drawEllipse(QPointF(35.5, 46), 22, 26);
    p.fillPath(SuitSymbol(3, 35.5, 42, 10), style.Paper);
  } else {
    FillSymbol(p, suit, 35.5, 47, 26, style);
  }
}

// Half of a court figure, drawn in the top half of the frame; the bottom half is its mirror.
void DrawCourtHalf(QPainter& p, int suit, int rank, const FaceStyle& style) {
  p.setRenderHint(QPainter::Antialiasing, style.Screen);
  const auto c = [&style](const QColor& colour) { return Shade(colour, style); };
  const QColor suitColour = SuitColour(suit, style);
  const QColor robe = (suit == 1 || suit == 2) ? BrightRed : Royal;
  // Shoulders and robe.
  QPainterPath body;
  body.moveTo(16, 47);
  body.lineTo(20, 33);
  body.quadTo(35.5, 27, 51, 33);
  body.lineTo(55, 47);
  body.closeSubpath();
  p.fillPath(body, c(robe));
  // A yellow sash with black trim.
  QPainterPath sash;
  sash.moveTo(24, 31);
  sash.lineTo(30, 30);
  sash.lineTo(44, 47);
  sash.lineTo(37, 47);
  sash.closeSubpath();
  p.fillPath(sash, c(BrightYellow));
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
    p.setBrush(c(BrightYellow));
    p.drawPolygon(crown);
    p.setBrush(c(BrightRed));
    p.setPen(Qt::NoPen);
    p.drawRect(34, 12, 3, 3);
  } else if (rank == 12) {
    QPolygonF tiara;
    tiara << QPointF(28, 17) << QPointF(31, 11) << QPointF(35.5, 14) << QPointF(40, 11)
          << QPointF(43, 17);
    p.setBrush(c(BrightYellow));
    p.drawPolygon(tiara);
    // Flower held at the shoulder.
    p.setBrush(c(BrightRed));
    p.drawEllipse(QRectF(47, 30, 6, 6));
    p.setBrush(c(BrightYellow));
    p.setPen(Qt::NoPen);
    p.drawRect(49, 32, 2, 2);
  } else {
    QPolygonF cap;
    cap << QPointF(26, 19) << QPointF(29, 11) << QPointF(43, 11) << QPointF(46, 19);
    p.setBrush(robe == Royal ? c(BrightRed) : Royal);
    p.drawPolygon(cap);
    p.setPen(QPen(c(BrightYellow), 2));
    p.drawLine(43, 12, 49, 6);  // feather
  }
  // The suit emblem on the chest.
  const bool dark = suit == 0 || suit == 3;
  p.setRenderHint(QPainter::Antialiasing, style.Screen || dark);
  p.fillPath(SuitSymbol(suit, 24, 41, 8), dark ? Black : style.Paper);
  p.fillPath(SuitSymbol(suit, 24, 41, 6), dark ? style.Paper : suitColour);
}

void DrawCourt(QPainter& p, int suit, int rank, const FaceStyle& style) {
  const QRect frame(15, 6, 41, 82);
  if (style.Screen) {
    // The figure is narrowed to stand clear of the indices.
    const double inset = FaceInset(style);
    const double sx = (CellWidth - 2 * inset) / frame.width();
    for (int turn = 0; turn < 2; ++turn) {
      p.save();
      if (turn == 1) {
        p.translate(CellWidth, CellHeight - 1);
        p.rotate(180);
      }
      p.translate(inset, 0);
      p.scale(sx, 1);
      p.translate(-frame.left(), 0);
      p.setClipRect(QRectF(frame.left() + 0.5, frame.top() + 0.5, frame.width() - 0.5, 41));
      DrawCourtHalf(p, suit, rank, style);
      p.restore();
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Black, 0.8));
    p.setBrush(Qt::NoBrush);
    const QRectF box(inset, frame.top(), CellWidth - 2 * inset, frame.height());
    p.drawRect(box);
    p.drawLine(QPointF(box.left() + 2, 47), QPointF(box.right() - 2, 47));
    return;
  }
  QImage half(CellWidth, 48, QImage::Format_RGB32);
  half.fill(White);
  {
    QPainter hp(&half);
    DrawCourtHalf(hp, suit, rank, style);
  }
  p.save();
  p.setClipRect(frame.adjusted(1, 1, 0, 0));
  p.drawImage(0, 0, half, 0, 0, CellWidth, 47);
  p.translate(CellWidth, CellHeight - 1);
  p.rotate(180);
  p.drawImage(0, 0, half, 0, 0, CellWidth, 47);
  p.restore();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(Black);
  p.setBrush(Qt::NoBrush);
  p.drawRect(frame);
  p.drawLine(frame.left() + 2, 47, frame.right() - 2, 47);
}

}  // namespace

QColor SuitColour(int suit, const FaceStyle& style) {
  if (style.FourColour && suit == 0) return ClubGreen;
  if (style.FourColour && suit == 1) return DiamondOrange;
  return Shade(SuitColour(suit), style);
}

QPainterPath CardOutline() {
  QPainterPath outline;
  outline.addRoundedRect(QRectF(0, 0, CellWidth, CellHeight), 4, 4);
  return outline;
}

void PaintFace(QPainter& p, int suit, int rank, const FaceStyle& style) {
  p.save();
  if (style.Screen) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(QPen(QColor(96, 96, 96), 0.8));
    p.setBrush(style.Paper);
    p.drawPath(CardOutline().translated(0, 0));
  } else {
    p.fillRect(QRect(0, 0, CellWidth, CellHeight), style.Paper);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    // A thin grey edge; the corner pixels are rounded off against the table when painted.
    p.setPen(QColor(96, 96, 96));
    p.drawRect(0, 0, CellWidth - 1, CellHeight - 1);
  }
  DrawIndex(p, suit, rank, style);
  if (rank == 0) {
    QFont font("DejaVu Sans");
    font.setPixelSize(15);
    font.setBold(true);
    font.setStyleStrategy(style.Screen ? QFont::PreferAntialias : QFont::NoAntialias);
    p.setFont(font);
    p.setPen(SuitColour(suit, style));
    p.drawText(QRect(0, 36, CellWidth, 22), Qt::AlignCenter, "Void");
  } else if (rank == 1) {
    FillSymbol(p, suit, 35.5, 47, 18, style);
  } else if (rank <= 10) {
    DrawPips(p, suit, rank, style);
  } else if (rank <= 13) {
    DrawCourt(p, suit, rank, style);
  } else {
    DrawAce(p, suit, style);
  }
  p.restore();
}

QImage DrawFace(int suit, int rank) {
  QImage img(CellWidth, CellHeight, QImage::Format_RGB32);
  img.fill(White);
  QPainter p(&img);
  PaintFace(p, suit, rank, FaceStyle{});
  return img;
}

QImage DrawDeck() {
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
