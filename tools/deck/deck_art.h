// Drawing of the card deck picture: 5 rows of 15 cells of 71 x 95 (faces by suit and rank with a
// "Void" and an "x" card first, then fifteen backs), written as an 8-bit palette BMP.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QString>
#include <QVector>

namespace deck {

inline constexpr int CellWidth = 71;
inline constexpr int CellHeight = 95;
inline constexpr int Columns = 15;
inline constexpr int Rows = 5;

// The colours the program swaps between bright and dark faces; faces use the bright ones.
inline const QColor BrightRed(255, 0, 0);
inline const QColor BrightYellow(255, 255, 0);
inline const QColor Black(0, 0, 0);
inline const QColor White(255, 255, 255);

// A suit symbol of the given height centred on (x, y); suit 0 clubs .. 3 spades.
QPainterPath SuitSymbol(int suit, double x, double y, double height);
QColor SuitColour(int suit);

// A face (rank 0 "Void", 1 "x", 2..14) or a back (design 0..14), 71 x 95, RGB32.
QImage DrawFace(int suit, int rank);
QImage DrawBack(int design);

// The whole deck picture in RGB32.
QImage DrawDeck();

// The small pictures of the windows: a 24 x 16 flag by country code (DK, NO, SE, FR, IT, DE, GB,
// US), the first run's question mark and pointer, the 384 x 256 splash picture and the icon.
QImage DrawFlag(const QString& country);
QImage DrawQuestionMark();
QImage DrawPointer();
QImage DrawSplash();
// The program's icon, size x size with a transparent surround.
QImage DrawIcon(int size);

// The fixed 256-colour palette of the deck and the picture reduced to it.
QVector<QRgb> DeckPalette();
QImage ToPalette(const QImage& image, const QVector<QRgb>& palette);

// An uncompressed 8-bit BMP with a 256-entry palette; false when the file cannot be written.
bool WriteBmp8(const QImage& indexed, const QString& file);

}  // namespace deck
