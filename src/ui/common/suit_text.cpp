/*
 * Turns the program's suit markup into Qt strings, widths and painted text; in it, "~" plus a
 * letter stands for a suit symbol. Plain runs are decoded as UTF-8 when valid and as Latin-1
 * otherwise. Symbols come from SuitGlyph and are drawn one pixel after the plain text, in a
 * separate symbol font sized so a club is as tall as the plain font's "2". DrawMarkup both draws
 * and measures, so painted widths match, while SuitTextWidth on a font measures on the screen.
 */
#include "ui/common/suit_text.h"

#include <QFontMetrics>

#include "core/suit_symbols.h"
#include "ui/art/card_art.h"
#include "ui/common/qt_colours.h"

namespace karvane {

namespace {

// Checks only the byte pattern: a lead byte gives the length (1 to 4), and each following byte
// must be 10xxxxxx. Latin-1 "é" (0xE9) leads a 3-byte sequence, so "é " fails on the space and is
// read as Latin-1. Empty text counts as UTF-8.
bool IsUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t n = lead < 0x80         ? 1
                          : (lead >> 5) == 6  ? 2
                          : (lead >> 4) == 14 ? 3
                          : (lead >> 3) == 30 ? 4
                                              : 0;
    if (n == 0 || i + n > text.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

}  // namespace

// The table's texts are UTF-8, the results' and the report's Latin-1; a Latin-1 text with a
// letter beyond ASCII is never valid UTF-8, so each is read as what it is.
QString TextFromBytes(std::string_view text) {
  const auto size = static_cast<qsizetype>(text.size());
  return IsUtf8(text) ? QString::fromUtf8(text.data(), size)
                      : QString::fromLatin1(text.data(), size);
}

// Several glyph codes give the same symbol; any other code becomes the character of that code
// point, which matches Latin-1.
QString GlyphText(unsigned char glyph) {
  switch (glyph) {
    case 167:
    case 192:
      return QString(QChar(0x2663));  // clubs
    case 168:
    case 193:
      return QString(QChar(0x2666));  // diamonds
    case 169:
    case 194:
      return QString(QChar(0x2665));  // hearts
    case 170:
    case 195:
      return QString(QChar(0x2660));  // spades
    case 182:
      return QStringLiteral("SA");
    case 184:
    case 185:
      return QStringLiteral("UT");
    case 200:
      return QStringLiteral("NT");
    default:
      return QString(QChar(glyph));
  }
}

QString SuitSymbol(char letter, std::string_view suitFontName, int language) {
  return GlyphText(SuitGlyph(letter, suitFontName, language));
}

QString MarkupToText(std::string_view text, std::string_view suitFontName, int language) {
  QString out;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t tilde = text.find('~', start);
    // A "~" as the last character has no letter after it and is kept as plain text.
    if (tilde == std::string_view::npos || tilde + 1 >= text.size()) {
      out += TextFromBytes(text.substr(start));
      break;
    }
    out += TextFromBytes(text.substr(start, tilde - start));
    out += SuitSymbol(text[tilde + 1], suitFontName, language);
    // Skips the tilde and its letter: "1~H" gives "1", then the symbol for 'H'.
    start = tilde + 2;
  }
  return out;
}

namespace {

// A symbol font whose club is as tall as the digit "2" of font, measured on device (the screen
// when null).
QFont FitSymbolFontOn(const QFont& font, QPaintDevice* device) {
  const QFontMetrics current = device ? QFontMetrics(font, device) : QFontMetrics(font);
  const int h = current.tightBoundingRect(QStringLiteral("2")).height();
  QFont symbol(QStringLiteral("DejaVu Sans"));
  const QString club(QChar(0x2663));
  const auto clubHeight = [&](int size) {
    symbol.setPixelSize(size);
    const QFontMetrics metrics = device ? QFontMetrics(symbol, device) : QFontMetrics(symbol);
    return metrics.tightBoundingRect(club).height();
  };
  // The search starts from the font's pixel size, or its line height when the size is set in
  // points, and never goes below 4.
  const int start = std::max(4, font.pixelSize() > 0 ? font.pixelSize() : current.height());
  // A first guess in proportion, then a few steps to the exact size.
  const int measured = clubHeight(start);
  // The first guess is in proportion: start 16, a club 14 tall and h 10 give 16 * 10 / 14 = 11. A
  // zero measure keeps start.
  int size = measured > 0 ? std::max(4, start * h / measured) : start;
  while (size > 4 && clubHeight(size) > h) --size;
  while (size < 2000 && clubHeight(size) < h) ++size;
  // The two loops end on the first size, counting up from where the downward loop stops, whose
  // club is at least h tall, within 4..2000.
  symbol.setPixelSize(size);
  return symbol;
}

}  // namespace

QFont FitSymbolFont(const QPainter& painter) {
  // Measured on the painter's own device, so that a printer's resolution gives printer pixels.
  return FitSymbolFontOn(painter.font(), painter.device());
}

QFont FitSymbolFont(const QFont& font) { return FitSymbolFontOn(font, nullptr); }

int SuitTextWidth(const QFont& font, std::string_view text, const SuitTextStyle& style) {
  const QFontMetrics plainMetrics(font);
  // Both fonts are measured on the screen, so this width can differ from the same text painted on
  // a printer.
  const QFontMetrics symbolMetrics(FitSymbolFont(font));
  int width = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t tilde = text.find('~', start);
    const std::string_view plain = text.substr(
        start, tilde == std::string_view::npos ? std::string_view::npos : tilde - start);
    width += plainMetrics.horizontalAdvance(TextFromBytes(plain));
    if (tilde == std::string_view::npos || tilde + 1 >= text.size()) break;
    // One pixel of space goes before each symbol, as DrawMarkup leaves.
    width += 1 + symbolMetrics.horizontalAdvance(
                     SuitSymbol(text[tilde + 1], style.SuitFontName, style.Language));
    start = tilde + 2;
  }
  return width;
}

QColor SuitSymbolColour(char letter, const SuitTextStyle& style) {
  // Four colours change only clubs and diamonds; every other letter takes SuitTextColor.
  if (style.FourColour && letter == 'C') return deck::ClubGreen;
  if (style.FourColour && letter == 'D') return deck::DiamondOrange;
  return ToQColor(SuitTextColor(letter));
}

namespace {

// Draws (or with draw false only measures) the markup from x; returns the x after the text.
int DrawMarkup(QPainter& painter, int x, int y, std::string_view text, const SuitTextStyle& style,
               bool keepGreySymbols, bool draw = true) {
  const QFont plainFont = painter.font();
  const QPen plainPen = painter.pen();
  // Grey is recognised only by this exact pen colour on entry.
  const bool grey = plainPen.color() == QColor(128, 128, 128);
  const QFontMetrics metrics(plainFont, painter.device());
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t tilde = text.find('~', start);
    const std::string_view plain = text.substr(
        start, tilde == std::string_view::npos ? std::string_view::npos : tilde - start);
    const QString plainText = TextFromBytes(plain);
    if (draw) {
      // Resetting the font before each plain piece also means FitSymbolFont below is always fitted
      // to the plain font, never to the last symbol font.
      painter.setFont(plainFont);
      painter.setPen(plainPen);
      painter.drawText(x, y + metrics.ascent(), plainText);
    }
    x += metrics.horizontalAdvance(plainText);
    if (tilde == std::string_view::npos || tilde + 1 >= text.size()) break;
    const char letter = text[tilde + 1];
    x += 1;
    const QFont symbolFont = FitSymbolFont(painter);
    const QString symbol = SuitSymbol(letter, style.SuitFontName, style.Language);
    if (draw) {
      painter.setFont(symbolFont);
      painter.setPen((grey && keepGreySymbols) ? plainPen.color()
                                               : SuitSymbolColour(letter, style));
      // Symbols sit on the plain text's baseline.
      painter.drawText(x, y + metrics.ascent(), symbol);
    }
    x += QFontMetrics(symbolFont, painter.device()).horizontalAdvance(symbol);
    start = tilde + 2;
  }
  // The painter leaves with the font and pen it had on entry.
  painter.setFont(plainFont);
  painter.setPen(plainPen);
  return x;
}

}  // namespace

int DrawSuitText(QPainter& painter, int x, int y, QFont::Weight weight, bool italic,
                 const QColor& colour, std::string_view text, const SuitTextStyle& style) {
  QFont font = painter.font();
  font.setFamily(QStringLiteral("DejaVu Sans"));
  font.setWeight(weight);
  font.setItalic(italic);
  painter.setFont(font);
  // DrawMarkup restores what it finds on entry, so the painter keeps this font and pen after the
  // call.
  painter.setPen(colour);
  // Grey marks calls that are not available: their symbols stay grey too.
  return DrawMarkup(painter, x, y, text, style, true);
}

int DrawSuitTextKeepFont(QPainter& painter, int x, int y, std::string_view text,
                         const SuitTextStyle& style) {
  return DrawMarkup(painter, x, y, text, style, false);
}

int SuitTextWidth(QPainter& painter, std::string_view text, const SuitTextStyle& style) {
  // Runs the drawing path without painting, so the width matches what would be painted on the same
  // device with the painter's current font.
  return DrawMarkup(painter, 0, 0, text, style, false, false);
}

}  // namespace karvane
