// The deck picture written as an 8-bit palette BMP (its cells are drawn by ui/art), and the
// small pictures of the windows.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QString>
#include <QVector>

#include "ui/art/card_art.h"

namespace deck {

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
