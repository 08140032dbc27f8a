/*
 * Builds vector outlines of the four card suits, and picks the colour each suit is printed in.
 * SuitSymbol returns one QPainterPath centred on (x, y) and h high, with a width of 0.86 of the
 * height. Suits 1 and 2 are the diamond and the heart and are printed red. Suit 3 is the spade,
 * and any other value is drawn as the club; both are printed black. Each shape ends with the
 * winding fill rule, so its overlapping parts fill solid.
 */
#include "ui/art/card_art.h"

namespace deck {

QColor SuitColour(int suit) { return (suit == 1 || suit == 2) ? BrightRed : Black; }

QPainterPath SuitSymbol(int suit, double x, double y, double h) {
  QPainterPath path;
  // For h = 20, w is 17.2, so the heart, spade and club fit in x ± 8.6 and y ± 10.
  const double w = h * 0.86;
  const double left = x - w / 2, top = y - h / 2;
  switch (suit) {
    case 1: {  // diamond
      // The diamond is narrower than the other suits. At h = 20 it spans x ± 7.2.
      const double dw = h * 0.72;
      path.moveTo(x, top);
      path.lineTo(x + dw / 2, y);
      path.lineTo(x, top + h);
      path.lineTo(x - dw / 2, y);
      path.closeSubpath();
      break;
    }
    case 2: {  // heart: two lobes meeting in a point
      path.moveTo(x, top + h);
      // Control points reach 0.05 w past the left edge, so the lobe bulges slightly beyond the
      // box. The two halves meet in a dip on the centre line, a quarter of the height down.
      path.cubicTo(left - w * 0.05, top + h * 0.55, left, top + h * 0.05, x - w * 0.25, top);
      path.cubicTo(x - w * 0.1, top - h * 0.02, x, top + h * 0.15, x, top + h * 0.25);
      path.cubicTo(x, top + h * 0.15, x + w * 0.1, top - h * 0.02, x + w * 0.25, top);
      path.cubicTo(left + w, top + h * 0.05, left + w * 1.05, top + h * 0.55, x, top + h);
      path.closeSubpath();
      break;
    }
    case 3: {  // spade: an upside-down heart on a stem
      const double bodyBottom = top + h * 0.78;
      path.moveTo(x, top);
      path.cubicTo(x + w * 0.1, top + h * 0.2, left + w * 1.05, top + h * 0.38, left + w * 0.95,
                   top + h * 0.62);
      path.cubicTo(left + w * 0.88, bodyBottom, x + w * 0.12, bodyBottom, x, top + h * 0.6);
      path.cubicTo(x - w * 0.12, bodyBottom, left + w * 0.12, bodyBottom, left + w * 0.05,
                   top + h * 0.62);
      path.cubicTo(left - w * 0.05, top + h * 0.38, x - w * 0.1, top + h * 0.2, x, top);
      path.closeSubpath();
      QPainterPath stem;
      stem.moveTo(x, top + h * 0.62);
      stem.lineTo(x + w * 0.2, top + h);
      stem.lineTo(x - w * 0.2, top + h);
      stem.closeSubpath();
      // The body and stem are united into one outline, so they fill as a single area with no seam
      // where they overlap.
      path = path.united(stem);
      break;
    }
    default: {  // club: three balls and a stem
      // At h = 20 each ball has radius 4.8, and the side balls sit 5.04 either side of the centre
      // line.
      const double r = h * 0.24;
      QPainterPath shape;
      shape.addEllipse(QPointF(x, top + r), r, r);
      shape.addEllipse(QPointF(x - r * 1.05, top + h * 0.52), r, r);
      shape.addEllipse(QPointF(x + r * 1.05, top + h * 0.52), r, r);
      shape.addRect(QRectF(x - r * 0.5, top + r, r, h * 0.35));
      shape.addEllipse(QPointF(x, top + h * 0.47), r * 0.7, r * 0.7);
      QPainterPath stem;
      stem.moveTo(x, top + h * 0.45);
      stem.lineTo(x + w * 0.2, top + h);
      stem.lineTo(x - w * 0.2, top + h);
      stem.closeSubpath();
      // This is set before the union because the ellipses and rectangle overlap inside one path.
      // Under Qt's default odd-even rule those overlaps would count as holes.
      shape.setFillRule(Qt::WindingFill);
      path = shape.united(stem);
      break;
    }
  }
  path.setFillRule(Qt::WindingFill);
  return path;
}

}  // namespace deck
