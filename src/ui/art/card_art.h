// The drawing of the card faces and backs: the same design fills the deck picture the program
// ships (71 x 95 cells of exact palette colours) and the cards on the screen, where each card is
// painted at the size it is shown, so it stays sharp at any scale and on a high-density screen.
// Drawing is in the cell's own coordinates (0..71 x 0..95); scale the painter for other sizes.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace deck {

inline constexpr int CellWidth = 71;
inline constexpr int CellHeight = 95;
inline constexpr int Columns = 15;
inline constexpr int Rows = 5;

// The colours the program swaps between bright and dark faces; faces use the bright ones.
inline const QColor BrightRed(255, 0, 0);
inline const QColor BrightYellow(255, 255, 0);
inline const QColor DarkRed(128, 0, 0);
inline const QColor Olive(128, 128, 0);
inline const QColor Black(0, 0, 0);
inline const QColor White(255, 255, 255);
// The four-colour deck's clubs and diamonds, as the bid box colours those suits.
inline const QColor ClubGreen(0, 128, 0);
inline const QColor DiamondOrange(230, 110, 0);

// How a face is drawn. The default is the shipped picture's: exact colours, hard edges.
struct FaceStyle {
  // Smoothed edges and text everywhere, a rounded outline and nothing painted outside it.
  bool Screen = false;
  // Indices about a third larger.
  bool LargeIndex = false;
  // Clubs green and diamonds orange.
  bool FourColour = false;
  // Bright red and yellow, else dark red and olive.
  bool BrightRed = true;
  // The card's white (light blue for a highlighted card).
  QColor Paper = White;
};

// A suit symbol of the given height centred on (x, y); suit 0 clubs .. 3 spades.
QPainterPath SuitSymbol(int suit, double x, double y, double height);
QColor SuitColour(int suit);
QColor SuitColour(int suit, const FaceStyle& style);

// A face (rank 0 "Void", 1 "x", 2..14) or a back (design 0..14) painted into a cell.
void PaintFace(QPainter& p, int suit, int rank, const FaceStyle& style);
// field: the colour of the back's field (the design's own, or the user's back colour).
void PaintBack(QPainter& p, int design, const QColor& field, bool screen);
// The field colour a back design is drawn with.
QColor BackField(int design);
// The rounded outline of a card on the screen (a corner radius of 4 of the cell's pixels).
QPainterPath CardOutline();

// A face or a back as the shipped picture has it, 71 x 95, RGB32.
QImage DrawFace(int suit, int rank);
QImage DrawBack(int design);
// The whole deck picture in RGB32.
QImage DrawDeck();

}  // namespace deck
