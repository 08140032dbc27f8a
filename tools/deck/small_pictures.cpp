/*
 * Draws the small window pictures with QPainter: the country flags, the first run's question mark
 * and pointer, the splash picture and the icon. DrawFlag compares the code against eight fixed
 * strings, hands the matching one to a helper, and always ends with a one-pixel grey frame. The
 * splash and the icon reuse the card art: the splash cuts four cells out of DrawDeck's picture,
 * and the icon draws its suit marks with SuitSymbol and SuitColour, so changes to those show up
 * here.
 */
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <utility>

#include "deck_art.h"

namespace deck {

namespace {

// The cross is a quarter of the height thick. On 24 x 16 that is 4 pixels, with the upright at x 7
// to 10 and the bar at rows 6 to 9. An inner colour adds a narrower cross, half as thick (2 pixels
// at x 8 to 9 and rows 7 to 8). The default, invalid QColor means there is none.
void NordicCross(QPainter& p, const QSize& s, QColor field, QColor cross, QColor inner = QColor()) {
  p.fillRect(QRect(QPoint(0, 0), s), field);
  const int w = s.width(), h = s.height();
  const int t = h / 4;       // cross thickness
  const int x = w * 5 / 16;  // the upright sits towards the hoist
  p.fillRect(QRect(x, 0, t, h), cross);
  p.fillRect(QRect(0, (h - t) / 2, w, t), cross);
  if (inner.isValid()) {
    const int i = t / 2;
    p.fillRect(QRect(x + (t - i) / 2, 0, i, h), inner);
    p.fillRect(QRect(0, (h - i) / 2, w, i), inner);
  }
}

// Band edges are computed as i * size / 3, so the bands always add up to the full size. On 16 rows
// they are 5, 5 and 6 high.
void Tricolour(QPainter& p, const QSize& s, QColor a, QColor b, QColor c, bool vertical) {
  const int w = s.width(), h = s.height();
  const QColor colours[3] = {a, b, c};
  for (int i = 0; i < 3; ++i) {
    if (vertical) {
      p.fillRect(QRect(i * w / 3, 0, (i + 1) * w / 3 - i * w / 3, h), colours[i]);
    } else {
      p.fillRect(QRect(0, i * h / 3, w, (i + 1) * h / 3 - i * h / 3), colours[i]);
    }
  }
}

// The diagonals are drawn antialiased, white and then a thinner red over them. Antialiasing is
// then turned off, so the upright cross keeps sharp pixel edges. On 24 x 16 the white upright
// covers x 10 to 14 and the red x 11 to 13.
void UnitedKingdom(QPainter& p, const QSize& s) {
  const int w = s.width(), h = s.height();
  const QColor blue(1, 33, 105), red(200, 16, 46);
  p.fillRect(QRect(0, 0, w, h), blue);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(Qt::white, h / 5.0));
  p.drawLine(0, 0, w, h);
  p.drawLine(w, 0, 0, h);
  p.setPen(QPen(red, h / 12.0));
  p.drawLine(0, 0, w, h);
  p.drawLine(w, 0, 0, h);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(QRect(w / 2 - h / 6, 0, h / 3, h), Qt::white);
  p.fillRect(QRect(0, h / 2 - h / 6, w, h / 3), Qt::white);
  p.fillRect(QRect(w / 2 - h / 10, 0, h / 5, h), red);
  p.fillRect(QRect(0, h / 2 - h / 10, w, h / 5), red);
}

void UnitedStates(QPainter& p, const QSize& s) {
  const int w = s.width(), h = s.height();
  const QColor red(178, 34, 52), blue(60, 59, 110);
  p.fillRect(QRect(0, 0, w, h), Qt::white);
  // Even i from 0 to 12 gives seven red stripes. Their edges come from i * h / 13, so the last one
  // ends exactly at h.
  for (int i = 0; i < 13; i += 2)
    p.fillRect(QRect(0, i * h / 13, w, (i + 1) * h / 13 - i * h / 13), red);
  // The canton is two fifths of the width and seven thirteenths of the height, 9 x 8 on the flag
  // size.
  p.fillRect(QRect(0, 0, w * 2 / 5, h * 7 / 13), blue);
  // Stars are single white pixels on odd rows. Their start shifts one pixel every second odd row
  // (x from 1 at y 1, from 2 at y 3), which staggers them. A one-pixel margin stays clear inside
  // the canton.
  for (int y = 1; y < h * 7 / 13 - 1; y += 2)
    for (int x = 1 + (y / 2) % 2; x < w * 2 / 5 - 1; x += 2)
      p.fillRect(QRect(x, y, 1, 1), Qt::white);
}

}  // namespace

QImage DrawFlag(const QString& country) {
  const QSize size(24, 16);
  QImage img(size, QImage::Format_RGB32);
  QPainter p(&img);
  if (country == "DK") NordicCross(p, size, QColor(200, 16, 46), Qt::white);
  if (country == "NO") NordicCross(p, size, QColor(186, 12, 47), Qt::white, QColor(0, 32, 91));
  if (country == "SE") NordicCross(p, size, QColor(0, 106, 167), QColor(254, 204, 0));
  if (country == "FR") Tricolour(p, size, QColor(0, 85, 164), Qt::white, QColor(239, 65, 53), true);
  if (country == "IT") Tricolour(p, size, QColor(0, 146, 70), Qt::white, QColor(206, 43, 55), true);
  if (country == "DE") Tricolour(p, size, Qt::black, QColor(221, 0, 0), QColor(255, 206, 0), false);
  if (country == "GB") UnitedKingdom(p, size);
  if (country == "US") UnitedStates(p, size);
  // The frame goes on the last pixel row and column, so it stays inside the 24 x 16 image.
  p.setPen(QColor(80, 80, 80));
  p.drawRect(0, 0, size.width() - 1, size.height() - 1);
  return img;
}

QImage DrawQuestionMark() {
  QImage img(32, 32, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setBrush(QColor(255, 210, 0));
  p.setPen(QPen(QColor(120, 80, 0), 1.5));
  p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
  // If this family is not installed, Qt's font matching substitutes another, so the glyph's look
  // can vary between machines.
  QFont font("DejaVu Sans");
  font.setPixelSize(24);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor(40, 40, 40));
  p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, "?");
  return img;
}

QImage DrawPointer() {
  QImage img(48, 32, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  // An arrow pointing up and to the left, towards the menu.
  QPainterPath arrow;
  // The shaft runs from the tail at (44, 28) and (40, 31) up to the head at (2, 2). The points
  // (20, 6) and (6, 21) are the barbs.
  arrow.moveTo(2, 2);
  arrow.lineTo(20, 6);
  arrow.lineTo(14, 11);
  arrow.lineTo(44, 28);
  arrow.lineTo(40, 31);
  arrow.lineTo(10, 15);
  arrow.lineTo(6, 21);
  arrow.closeSubpath();
  p.fillPath(arrow, QColor(220, 30, 30));
  p.setPen(QPen(QColor(90, 0, 0), 1));
  p.drawPath(arrow);
  return img;
}

QImage DrawSplash() {
  QImage img(384, 256, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  QLinearGradient felt(0, 0, 0, 256);
  felt.setColorAt(0, QColor(0, 110, 100));
  felt.setColorAt(1, QColor(0, 70, 64));
  p.fillRect(img.rect(), felt);
  // A fan of four aces.
  const QImage deckPicture = DrawDeck();
  // Each card comes from column 14 of rows 3, 2, 1 and 0. It is rotated about (192, 190) by -27,
  // -9, 9 and 27 degrees and hangs 150 pixels above that point. The first drawn lies underneath.
  for (int i = 0; i < 4; ++i) {
    const QImage ace =
        deckPicture.copy(14 * CellWidth, (3 - i) * CellHeight, CellWidth, CellHeight);
    p.save();
    p.translate(192, 190);
    p.rotate(-27 + i * 18);
    p.drawImage(-CellWidth / 2, -150, ace);
    p.restore();
  }
  QFont font("DejaVu Serif");
  font.setPixelSize(44);
  font.setBold(true);
  p.setFont(font);
  // A half-transparent black copy, offset by 2 pixels down and right, is drawn first as a shadow
  // under the gold title.
  p.setPen(QColor(0, 0, 0, 120));
  p.drawText(QRect(2, 172, 384, 56), Qt::AlignCenter, "Karvane");
  p.setPen(QColor(255, 215, 0));
  p.drawText(QRect(0, 170, 384, 56), Qt::AlignCenter, "Karvane");
  QFont small("DejaVu Sans");
  small.setPixelSize(13);
  p.setFont(small);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 224, 384, 24), Qt::AlignCenter, "Duplicate bridge practice");
  return img;
}

QImage DrawIcon(int size) {
  QImage img(size, size, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  // Every length below is a fraction of the size, so the icon scales to any size. Pen widths are
  // kept at 1 pixel or more for small icons.
  const double s = size;
  // A rounded square of table felt.
  QLinearGradient felt(0, 0, 0, s);
  felt.setColorAt(0, QColor(0, 128, 118));
  felt.setColorAt(1, QColor(0, 78, 70));
  p.setPen(QPen(QColor(0, 50, 45), std::max(1.0, s / 64)));
  p.setBrush(felt);
  const double margin = s / 32;
  p.drawRoundedRect(QRectF(margin, margin, s - 2 * margin, s - 2 * margin), s / 6, s / 6);
  // Two cards fanned from the bottom: a heart behind, a spade in front.
  const double w = s * 0.42, h = s * 0.58;
  struct Card {
    int Suit;
    double Angle, PivotX, SymbolX;
  };
  // Each card is rotated about a point at PivotX of the width and 0.88 of the height, and rises
  // from it. At size 64 the cards are about 26.9 x 37.1 and the pivots sit at x 26.9 and 37.1.
  // SymbolX shifts the suit mark sideways as a fraction of the card width.
  for (const Card& c : {Card{2, -20.0, 0.42, -0.2}, Card{3, 14.0, 0.58, 0.0}}) {
    p.save();
    p.translate(s * c.PivotX, s * 0.88);
    p.rotate(c.Angle);
    const QRectF card(-w / 2, -h, w, h);
    p.setPen(QPen(QColor(60, 60, 60), std::max(1.0, s / 96)));
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, w / 9, w / 9);
    p.fillPath(SuitSymbol(c.Suit, w * c.SymbolX, -h * 0.55, h * 0.42), SuitColour(c.Suit));
    p.restore();
  }
  return img;
}

}  // namespace deck
