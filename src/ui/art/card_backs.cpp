/*
 * Draws the fifteen card backs: a white card with a grey edge, a field inside a three-pixel white
 * frame, and a pattern over the field. PaintBack clamps the design to 0..14, draws the card as a
 * rounded screen outline or as the hard-edged picture cell, fills Field with the given colour and
 * hands the pattern to one helper per design. Every helper draws in fixed cell coordinates.
 * DrawBack renders a design with its own BackField colour and stamps pixel (10, 10).
 */
#include <QFont>
#include <QPainter>
#include <QtMath>
#include <algorithm>

#include "ui/art/card_art.h"

namespace deck {

namespace {

// The field of every back is drawn inside a white frame; its background colour must be the
// colour of pixel (10, 10), so that a chosen back colour can replace it.
const QRect Field(3, 3, CellWidth - 6, CellHeight - 6);

// Only the odd cells of a 4 x 4 grid are painted, so the even cells keep the field colour already
// filled. For example, the cell holding pixel (10, 10) starts at (7, 7), and its parity 1 + 1 = 2
// leaves it field-coloured. The last column starts at x = 67, Field's right edge, and
// intersected() cuts it to one pixel wide.
void Checks(QPainter& p, QColor dark, QColor light) {
  for (int y = Field.top(); y <= Field.bottom(); y += 4) {
    for (int x = Field.left(); x <= Field.right(); x += 4) {
      if (((x - Field.left()) / 4 + (y - Field.top()) / 4) % 2 == 1)
        p.fillRect(QRect(x, y, 4, 4).intersected(Field), light);
    }
  }
  (void)dark;
}

// Diagonals run both ways every 5 pixels; d starts a cell height left of the cell and ends past
// its right edge, so every slope-one line that crosses Field is drawn, and the clip keeps them off
// the white frame.
void Hatch(QPainter& p, QColor line) {
  p.setClipRect(Field);
  p.setPen(QPen(line, 1));
  for (int d = -CellHeight; d < CellWidth + CellHeight; d += 5) {
    p.drawLine(d, Field.top(), d + CellHeight, Field.top() + CellHeight);
    p.drawLine(d + CellHeight, Field.top(), d, Field.top() + CellHeight);
  }
  p.setClipping(false);
}

void Robot(QPainter& p) {
  const QColor metal(200, 200, 210), dark(60, 60, 70);
  p.setPen(dark);
  p.setBrush(metal);
  p.drawLine(35, 14, 35, 20);
  p.setBrush(QColor(255, 60, 60));
  p.drawEllipse(QPointF(35.5, 13), 2.5, 2.5);
  p.setBrush(metal);
  p.drawRect(24, 20, 23, 17);  // head
  p.drawRect(20, 40, 31, 28);  // body
  p.drawRect(12, 42, 7, 20);   // arms
  p.drawRect(52, 42, 7, 20);
  p.drawRect(24, 69, 8, 14);  // legs
  p.drawRect(39, 69, 8, 14);
  p.setBrush(QColor(255, 230, 0));
  p.drawEllipse(QRectF(28, 24, 5, 5));
  p.drawEllipse(QRectF(38, 24, 5, 5));
  p.setBrush(dark);
  p.drawRect(29, 32, 13, 2);
  p.setBrush(QColor(0, 200, 120));
  p.drawRect(26, 46, 6, 4);
  p.setBrush(QColor(255, 60, 60));
  p.drawRect(35, 46, 10, 4);
  for (int i = 0; i < 3; ++i) p.drawRect(27 + i * 6, 56, 4, 6);
}

// Two green leaves sit below and beside the bloom, and two dark arcs mark the petals; Qt arc
// angles are in sixteenths of a degree, so 270 * 16 is three quarters of a turn.
void Rose(QPainter& p, double x, double y, double r) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 120, 40));
  p.drawEllipse(QPointF(x - r * 1.2, y + r * 0.9), r * 0.8, r * 0.45);
  p.drawEllipse(QPointF(x + r * 1.2, y + r * 0.9), r * 0.8, r * 0.45);
  p.setBrush(QColor(210, 20, 60));
  p.drawEllipse(QPointF(x, y), r, r);
  p.setPen(QPen(QColor(130, 0, 30), 1));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(x - r * 0.6, y - r * 0.6, r * 1.2, r * 1.2), 0, 270 * 16);
  p.drawArc(QRectF(x - r * 0.3, y - r * 0.3, r * 0.6, r * 0.6), 90 * 16, 270 * 16);
}

// The leaf is built around its own origin, pointing along the y axis from (0, -size) to (0, size),
// then placed and turned by the transform; save and restore keep that transform away from later
// shapes.
void Leaf(QPainter& p, double x, double y, double size, double angle, QColor colour) {
  p.save();
  p.translate(x, y);
  p.rotate(angle);
  QPainterPath leaf;
  leaf.moveTo(0, -size);
  leaf.quadTo(size * 0.6, 0, 0, size);
  leaf.quadTo(-size * 0.6, 0, 0, -size);
  p.fillPath(leaf, colour);
  p.setPen(QPen(colour.darker(160), 1));
  p.drawLine(QPointF(0, -size * 0.8), QPointF(0, size * 0.9));
  p.restore();
}

// Mirroring the x axis turns the fish the other way; the tail overlaps the body between 0.6 and
// 0.7 of size, so their union is one filled shape.
void Fish(QPainter& p, double x, double y, double size, QColor colour, bool left) {
  p.save();
  p.translate(x, y);
  if (left) p.scale(-1, 1);
  QPainterPath body;
  body.moveTo(-size, 0);
  body.quadTo(0, -size * 0.6, size * 0.7, 0);
  body.quadTo(0, size * 0.6, -size, 0);
  QPainterPath tail;
  tail.moveTo(size * 0.6, 0);
  tail.lineTo(size * 1.1, -size * 0.4);
  tail.lineTo(size * 1.1, size * 0.4);
  tail.closeSubpath();
  p.fillPath(body.united(tail), colour);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(-size * 0.55, -size * 0.08), size * 0.12, size * 0.12);
  p.restore();
}

void Conch(QPainter& p) {
  const QColor shell(245, 200, 170), edge(170, 90, 70), inside(250, 140, 150);
  QPainterPath body;
  body.moveTo(20, 30);
  body.quadTo(48, 14, 56, 44);
  body.quadTo(52, 66, 36, 80);
  body.quadTo(30, 60, 16, 52);
  body.quadTo(14, 40, 20, 30);
  p.setPen(QPen(edge, 1));
  p.setBrush(shell);
  p.drawPath(body);
  p.setBrush(inside);
  p.drawEllipse(QRectF(26, 44, 14, 22));
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 4; ++i)
    p.drawArc(QRectF(22 + i * 3, 24 + i * 2, 30 - i * 6, 18 - i * 3), 0, 180 * 16);
  for (int i = 0; i < 5; ++i)
    p.drawLine(QPointF(44 + i * 2, 34 + i * 6), QPointF(50 + i * 1.2, 36 + i * 6));
}

void Castle(QPainter& p) {
  const QColor stone(170, 170, 180), dark(90, 90, 100);
  // The grass starts at y = 72 and runs Field.bottom() - 71 = 20 rows, ending on row 91, the last
  // row of Field.
  p.fillRect(QRect(Field.left(), 72, Field.width(), Field.bottom() - 71), QColor(60, 150, 60));
  p.setPen(dark);
  p.setBrush(stone);
  p.drawRect(18, 44, 35, 30);
  p.drawRect(11, 30, 11, 44);
  p.drawRect(49, 30, 11, 44);
  p.drawRect(29, 24, 13, 22);
  for (int x : {11, 15, 19, 49, 53, 57}) p.drawRect(x, 26, 3, 4);
  for (int x : {29, 33, 37, 41}) p.drawRect(x, 20, 3, 4);
  p.setBrush(QColor(200, 30, 30));
  p.drawPolygon(QPolygonF({QPointF(35.5, 8), QPointF(30, 20), QPointF(41, 20)}));
  p.setBrush(QColor(80, 50, 30));
  p.drawChord(QRectF(30, 58, 11, 24), 0, 180 * 16);
  p.drawRect(30, 70, 11, 4);
  p.setBrush(dark);
  p.drawRect(15, 40, 3, 5);
  p.drawRect(53, 40, 3, 5);
  p.drawRect(34, 30, 3, 5);
}

void Beach(QPainter& p) {
  // The sea covers rows 50 to 65; the sand then takes Field.bottom() - 65 = 26 rows, 66 to 91, so
  // it ends on Field's last row.
  p.fillRect(QRect(Field.left(), 50, Field.width(), 16), QColor(0, 110, 190));
  p.fillRect(QRect(Field.left(), 66, Field.width(), Field.bottom() - 65), QColor(240, 215, 150));
  p.setPen(QPen(QColor(255, 255, 255), 1));
  for (int x = Field.left(); x < Field.right(); x += 8) p.drawArc(QRectF(x, 60, 8, 6), 0, 180 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 210, 0));
  p.drawEllipse(QPointF(52, 22), 8, 8);
  // A palm tree.
  p.setPen(QPen(QColor(120, 80, 30), 3));
  p.drawLine(QPointF(20, 82), QPointF(24, 40));
  // Five leaves fan out 9 pixels from the trunk's top at (24, 40); turning each one by its angle
  // plus 90 lays the leaf along its own radius.
  for (double angle : {-150.0, -110.0, -70.0, -30.0, 10.0})
    Leaf(p, 24 + 9 * qCos(qDegreesToRadians(angle)), 40 + 9 * qSin(qDegreesToRadians(angle)), 8,
         angle + 90, QColor(20, 130, 40));
}

void SailBoat(QPainter& p) {
  p.fillRect(QRect(Field.left(), 64, Field.width(), Field.bottom() - 63), QColor(0, 90, 170));
  p.setPen(QPen(QColor(255, 255, 255), 1));
  // Starting each row at Field.left() + y % 16 staggers the wave dashes: rows 70 and 86 start 6
  // pixels in, row 78 starts 14 in.
  for (int y : {70, 78, 86})
    for (int x = Field.left() + (y % 16); x < Field.right(); x += 12) p.drawLine(x, y, x + 5, y);
  p.setPen(QPen(QColor(90, 60, 30), 2));
  p.drawLine(35, 14, 35, 62);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255));
  p.drawPolygon(QPolygonF({QPointF(37, 16), QPointF(37, 58), QPointF(58, 58)}));
  p.setBrush(QColor(230, 40, 40));
  p.drawPolygon(QPolygonF({QPointF(33, 22), QPointF(33, 58), QPointF(16, 58)}));
  p.setBrush(QColor(120, 70, 30));
  p.drawPolygon(QPolygonF({QPointF(12, 61), QPointF(60, 61), QPointF(53, 69), QPointF(19, 69)}));
}

void TrafficLight(QPainter& p) {
  p.setPen(QPen(QColor(20, 20, 20), 1));
  p.setBrush(QColor(40, 40, 40));
  p.drawRoundedRect(QRectF(22, 12, 27, 66), 6, 6);
  p.fillRect(QRect(33, 78, 5, 12), QColor(40, 40, 40));
  const QColor lights[3] = {QColor(255, 40, 40), QColor(255, 200, 0), QColor(40, 220, 80)};
  for (int i = 0; i < 3; ++i) {
    p.setBrush(lights[i]);
    p.drawEllipse(QPointF(35.5, 24 + i * 21), 8, 8);
  }
}

void Monogram(QPainter& p) {
  p.setPen(QPen(QColor(255, 215, 0), 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(35.5, 47), 24, 30);
  QFont font("DejaVu Serif");
  font.setPixelSize(34);
  font.setBold(true);
  p.setFont(font);
  p.drawText(QRect(0, 28, CellWidth, 40), Qt::AlignCenter, "K");
  for (int suit = 0; suit < 4; ++suit) {
    // Even suits go left (x 16) and odd suits right (x 55); suits 0 and 1 are at the top (y 14)
    // and suits 2 and 3 at the bottom (y 80), one per corner.
    const double x = suit % 2 == 0 ? 16 : 55, y = suit < 2 ? 14 : 80;
    p.fillPath(SuitSymbol(suit, x, y, 9), QColor(255, 215, 0));
  }
}

}  // namespace

namespace {

// One field colour per design, in the order of PaintBack's cases.
const QColor Fields[15] = {
    QColor(170, 20, 30),   QColor(20, 50, 150),   QColor(180, 25, 35),   QColor(25, 60, 160),
    QColor(70, 110, 150),  QColor(20, 70, 40),    QColor(210, 190, 140), QColor(30, 80, 50),
    QColor(20, 120, 160),  QColor(230, 215, 180), QColor(140, 190, 235), QColor(150, 205, 240),
    QColor(160, 210, 245), QColor(0, 128, 128),   QColor(100, 20, 90),
};

}  // namespace

// A design out of range takes the nearest end: -1 gives design 0's colour, 20 gives design 14's.
QColor BackField(int design) { return Fields[std::clamp(design, 0, 14)]; }

void PaintBack(QPainter& p, int design, const QColor& field, bool screen) {
  design = std::clamp(design, 0, 14);
  p.save();
  // On the screen the card is an antialiased rounded outline and its corners stay unpainted; the
  // shipped picture instead fills the whole cell white and draws a hard one-pixel grey border.
  if (screen) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(96, 96, 96), 0.8));
    p.setBrush(White);
    p.drawPath(CardOutline());
  } else {
    p.fillRect(QRect(0, 0, CellWidth, CellHeight), White);
    p.setPen(QColor(96, 96, 96));
    p.drawRect(0, 0, CellWidth - 1, CellHeight - 1);
  }
  // The field is painted with the field argument, not BackField(design), so a caller's back colour
  // replaces the design's own under the same pattern.
  p.fillRect(Field, field);
  // Smoothing is on for every pattern, in the shipped picture too; only the card and the field
  // above keep hard edges there.
  p.setRenderHint(QPainter::Antialiasing, true);
  switch (design) {
    case 0:
      Checks(p, field, QColor(230, 90, 90));
      break;
    case 1:
      Checks(p, field, QColor(100, 140, 230));
      break;
    case 2:
      Hatch(p, QColor(240, 140, 140));
      break;
    case 3:
      Hatch(p, QColor(140, 170, 240));
      break;
    case 4:
      Robot(p);
      break;
    case 5:
      for (int i = 0; i < 6; ++i) Rose(p, 20 + (i % 2) * 31, 18 + (i / 2) * 29, 7);
      break;
    case 6:
      // Four rows of three, with the odd rows shifted 6 pixels right; leaf 4, for example, is row
      // 1, column 1, at (41, 36), turned 148 degrees.
      for (int i = 0; i < 12; ++i)
        Leaf(p, 15 + (i % 3) * 20 + (i / 3 % 2) * 6, 15 + (i / 3) * 21, 8, i * 37.0,
             QColor(40, 140, 50));
      break;
    case 7: {
      const QColor autumn[3] = {QColor(230, 120, 20), QColor(240, 200, 30), QColor(200, 50, 20)};
      for (int i = 0; i < 12; ++i)
        Leaf(p, 15 + (i % 3) * 20 + (i / 3 % 2) * 6, 15 + (i / 3) * 21, 8, 20 + i * 53.0,
             autumn[i % 3]);
      break;
    }
    case 8:
      // The fish alternate between x 22 and x 48, 15 pixels apart from y 18 down; the odd ones are
      // orange and mirrored.
      for (int i = 0; i < 5; ++i)
        Fish(p, 22 + (i % 2) * 26, 18 + i * 15, 9,
             i % 2 ? QColor(255, 150, 0) : QColor(255, 230, 80), i % 2 == 1);
      break;
    case 9:
      Conch(p);
      break;
    case 10:
      Castle(p);
      break;
    case 11:
      Beach(p);
      break;
    case 12:
      SailBoat(p);
      break;
    case 13:
      TrafficLight(p);
      break;
    // After the clamp, only design 14 reaches this case.
    default:
      Monogram(p);
      break;
  }
  p.restore();
}

QImage DrawBack(int design) {
  QImage img(CellWidth, CellHeight, QImage::Format_RGB32);
  img.fill(White);
  QPainter p(&img);
  const QColor field = BackField(design);
  // The shipped image passes screen as false, so it gets the hard-edged card rather than the
  // rounded outline.
  PaintBack(p, design, field, false);
  p.end();
  // The background colour at (10, 10) is the field's: nothing of the picture may sit there.
  img.setPixelColor(10, 10, field);
  return img;
}

}  // namespace deck
