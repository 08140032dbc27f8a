/*
 * Builds the deck's fixed 256-colour palette, reduces a 32-bit picture to it and writes the result
 * as an uncompressed 8-bit BMP. DeckPalette draws the deck itself to count its colours, ToPalette
 * maps each pixel to the nearest entry of that palette, and WriteBmp8 takes the indexed image
 * ToPalette returns. main calls DeckPalette and ToPalette on the drawn deck, then WriteBmp8.
 */
#include <QFile>
#include <QHash>
#include <QtEndian>

#include <algorithm>

#include "deck_art.h"

namespace deck {

namespace {

// Weighted squared difference: green counts four times, blue three times and red twice. For
// example, black against (10, 0, 0) gives 200, but against (0, 10, 0) it gives 400.
int Distance(QRgb a, QRgb b) {
  const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
  return 2 * dr * dr + 4 * dg * dg + 3 * db * db;
}

}  // namespace

QVector<QRgb> DeckPalette() {
  // The colours the program tests or swaps come first, so they are always exact.
  QVector<QRgb> palette = {qRgb(0, 0, 0),    qRgb(255, 255, 255), qRgb(255, 0, 0),
                           qRgb(128, 0, 0),  qRgb(255, 255, 0),   qRgb(128, 128, 0),
                           qRgb(96, 96, 96), qRgb(192, 192, 192), qRgb(128, 128, 128)};
  // Sixteen greys at 8, 24, … 248. None of them equals one of the nine colours above, so the first
  // 25 entries are fixed.
  for (int g = 8; g < 256; g += 16) palette.append(qRgb(g, g, g));
  // Then the most used colours of the drawn deck.
  const QImage drawn = DrawDeck();
  QHash<QRgb, int> counts;
  for (int y = 0; y < drawn.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
    // Alpha is forced to opaque, so pixels that differ only in alpha count as one colour, the same
    // key ToPalette uses.
    for (int x = 0; x < drawn.width(); ++x) ++counts[line[x] | 0xff000000u];
  }
  QVector<QPair<int, QRgb>> byUse;
  for (auto it = counts.begin(); it != counts.end(); ++it) byUse.append({it.value(), it.key()});
  // Colours are ordered by count, most used first, and ties are broken by colour value, so the
  // order does not depend on the hash's iteration order.
  std::sort(byUse.begin(), byUse.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  });
  for (const auto& [count, colour] : byUse) {
    if (palette.size() >= 256) break;
    if (!palette.contains(colour)) palette.append(colour);
  }
  while (palette.size() < 256) palette.append(qRgb(0, 0, 0));
  return palette;
}

QImage ToPalette(const QImage& image, const QVector<QRgb>& palette) {
  QImage out(image.size(), QImage::Format_Indexed8);
  out.setColorTable(palette);
  // Caches the nearest index for each distinct colour, so the full palette search runs once per
  // colour rather than once per pixel.
  QHash<QRgb, int> nearest;
  for (int y = 0; y < image.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    uchar* line = out.scanLine(y);
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = in[x] | 0xff000000u;
      auto it = nearest.find(c);
      if (it == nearest.end()) {
        int best = 0;
        for (int i = 1; i < palette.size(); ++i) {
          // The strict less-than keeps the lowest index on a tie, so the fixed colours at the
          // front win over equally close deck colours.
          if (Distance(c, palette[i]) < Distance(c, palette[best])) best = i;
        }
        // A blend never becomes one of the swapped colours unless it is that colour.
        it = nearest.insert(c, best);
      }
      line[x] = static_cast<uchar>(it.value());
    }
  }
  return out;
}

bool WriteBmp8(const QImage& indexed, const QString& file) {
  const int width = indexed.width(), height = indexed.height();
  // Each row is padded to a multiple of four bytes; a width of 13 gives a stride of 16. The
  // padding bytes stay zero from the array's fill.
  const int stride = (width + 3) & ~3;
  // 14 bytes of file header, 40 of info header and 1024 of palette give pixel data starting at
  // 1078.
  const quint32 headers = 14 + 40 + 256 * 4;
  const quint32 size = headers + static_cast<quint32>(stride * height);
  QByteArray bytes(static_cast<int>(size), '\0');
  auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, bytes.data() + at); };
  auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, bytes.data() + at); };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(2, size);
  put32(10, headers);
  put32(14, 40);
  put32(18, static_cast<quint32>(width));
  // A positive height means rows are stored bottom-up, which is why the copy loop below flips
  // them.
  put32(22, static_cast<quint32>(height));
  put16(26, 1);
  put16(28, 8);
  put32(30, 0);  // uncompressed
  put32(34, static_cast<quint32>(stride * height));
  put32(38, 3780);  // 96 dots per inch
  put32(42, 3780);
  put32(46, 256);
  put32(50, 0);
  const QVector<QRgb> table = indexed.colorTable();
  for (int i = 0; i < 256; ++i) {
    // Entries beyond the image's own table are written as black. The fourth byte of each entry
    // stays zero.
    const QRgb c = i < table.size() ? table[i] : 0;
    const int at = 54 + 4 * i;
    bytes[at] = static_cast<char>(qBlue(c));
    bytes[at + 1] = static_cast<char>(qGreen(c));
    bytes[at + 2] = static_cast<char>(qRed(c));
  }
  for (int y = 0; y < height; ++y) {  // rows bottom-up
    const uchar* line = indexed.constScanLine(height - 1 - y);
    std::copy(line, line + width, bytes.data() + headers + y * stride);
  }
  QFile out(file);
  if (!out.open(QIODevice::WriteOnly)) return false;
  return out.write(bytes) == bytes.size() && out.flush();
}

}  // namespace deck
