/*
 * Turns the program's suit markup, a '~' followed by a strain letter, into text and drawings: each
 * marker becomes the Unicode suit sign or strain abbreviation that GlyphText gives for SuitGlyph's
 * code. MarkupToText builds a plain QString, SuitTextWidth measures the markup, and DrawSuitText
 * and DrawSuitTextKeepFont paint it through DrawMarkup. Symbols use a DejaVu Sans font that
 * FitSymbolFont sizes so a club is as tall as a digit of the surrounding text, and each sized font
 * is cached by its font key. Plain runs are read as UTF-8.
 */
#include "ui/suit_text.h"

#include <QFontMetrics>
#include <QHash>

#include "core/suit_symbols.h"
#include "ui/qt_colours.h"

namespace karvane {

// Each suit has two glyph codes that give the same Unicode sign, three code groups give strain
// abbreviations, and any other code becomes the Latin-1 character of the same value.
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

// Example: "1~S!" gives "1", then the symbol SuitSymbol returns for 'S', then "!". A '~' at the
// very end has no letter after it and is kept as a literal '~'.
QString MarkupToText(std::string_view text, std::string_view suitFontName, int language) {
  QString out;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t tilde = text.find('~', start);
    // Texts are UTF-8 (translated seat names); the marker and strain letters are ASCII.
    const std::string_view plain = text.substr(start, tilde - start);
    out += QString::fromUtf8(plain.data(), static_cast<qsizetype>(plain.size()));
    if (tilde == std::string_view::npos) break;
    if (tilde + 1 >= text.size()) {
      out += QLatin1Char('~');
      break;
    }
    out += SuitSymbol(text[tilde + 1], suitFontName, language);
    // Steps over both the marker and its letter.
    start = tilde + 2;
  }
  return out;
}

// Searches for the DejaVu Sans pixel size whose club sign is as tall as the digit "2" in font. The
// search starts at font's pixel size, or at its line height for a point-sized font, never below 4.
// It shrinks while the club is taller, then grows while it is shorter, staying between 4 and 200.
// Example: a digit 9 high and a start of 16 with a club 12 high: the size drops until the club is
// at most 9 high, then rises until it is at least 9.
QFont FitSymbolFont(const QFont& font) {
  // Fitting measures many sizes; grids draw the same few fonts over and over.
  static QHash<QString, QFont> fitted;
  const QString key = font.key();
  if (const auto found = fitted.constFind(key); found != fitted.constEnd()) return *found;
  const QFontMetrics current(font);
  const int h = current.tightBoundingRect(QStringLiteral("2")).height();
  QFont symbol(QStringLiteral("DejaVu Sans"));
  int size = std::max(4, font.pixelSize() > 0 ? font.pixelSize() : current.height());
  symbol.setPixelSize(size);
  const QString club(QChar(0x2663));
  while (size > 4 && QFontMetrics(symbol).tightBoundingRect(club).height() > h)
    symbol.setPixelSize(--size);
  while (size < 200 && QFontMetrics(symbol).tightBoundingRect(club).height() < h)
    symbol.setPixelSize(++size);
  fitted.insert(key, symbol);
  return symbol;
}

QFont FitSymbolFont(const QPainter& painter) { return FitSymbolFont(painter.font()); }

// Sums the plain runs' advances in font and, for each marker, a 1-pixel gap plus the symbol's
// advance in the fitted font; this is the same spacing DrawMarkup uses.
int SuitTextWidth(const QFont& font, std::string_view text, const SuitTextStyle& style) {
  const QFontMetrics plainMetrics(font);
  const QFontMetrics symbolMetrics(FitSymbolFont(font));
  int width = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t tilde = text.find('~', start);
    const std::string_view plain = text.substr(
        start, tilde == std::string_view::npos ? std::string_view::npos : tilde - start);
    width += plainMetrics.horizontalAdvance(
        QString::fromUtf8(plain.data(), static_cast<qsizetype>(plain.size())));
    if (tilde == std::string_view::npos || tilde + 1 >= text.size()) break;
    width += 1 + symbolMetrics.horizontalAdvance(
                     SuitSymbol(text[tilde + 1], style.SuitFontName, style.Language));
    start = tilde + 2;
  }
  return width;
}

namespace {

// y is the top of the line, and every piece is drawn at y plus the plain font's ascent. Returns
// the x just after the last piece. With keepGreySymbols, a pen of exactly (128,128,128) keeps the
// symbols in that grey instead of their suit colours.
int DrawMarkup(QPainter& painter, int x, int y, std::string_view text, const SuitTextStyle& style,
               bool keepGreySymbols) {
  const QFont plainFont = painter.font();
  const QPen plainPen = painter.pen();
  const bool grey = plainPen.color() == QColor(128, 128, 128);
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t tilde = text.find('~', start);
    const std::string_view plain = text.substr(
        start, tilde == std::string_view::npos ? std::string_view::npos : tilde - start);
    painter.setFont(plainFont);
    painter.setPen(plainPen);
    const QString plainText = QString::fromUtf8(plain.data(), static_cast<qsizetype>(plain.size()));
    const QFontMetrics metrics(plainFont);
    painter.drawText(x, y + metrics.ascent(), plainText);
    x += metrics.horizontalAdvance(plainText);
    if (tilde == std::string_view::npos || tilde + 1 >= text.size()) break;
    const char letter = text[tilde + 1];
    x += 1;
    // Runs after the plain font is set again, so the symbol is fitted to the plain font and not to
    // the previous symbol font.
    const QFont symbolFont = FitSymbolFont(painter);
    const QString symbol = SuitSymbol(letter, style.SuitFontName, style.Language);
    painter.setFont(symbolFont);
    painter.setPen((grey && keepGreySymbols) ? plainPen.color() : ToQColor(SuitTextColor(letter)));
    // Symbols sit on the plain text's baseline.
    painter.drawText(x, y + metrics.ascent(), symbol);
    x += QFontMetrics(symbolFont).horizontalAdvance(symbol);
    start = tilde + 2;
  }
  // Gives the painter back the font and pen it had on entry.
  painter.setFont(plainFont);
  painter.setPen(plainPen);
  return x;
}

}  // namespace

// The font with DejaVu Sans, the weight and italic, and the colour pen all stay on the painter
// after the call.
int DrawSuitText(QPainter& painter, int x, int y, QFont::Weight weight, bool italic,
                 const QColor& colour, std::string_view text, const SuitTextStyle& style) {
  QFont font = painter.font();
  font.setFamily(QStringLiteral("DejaVu Sans"));
  font.setWeight(weight);
  font.setItalic(italic);
  painter.setFont(font);
  painter.setPen(colour);
  // Grey marks calls that are not available: their symbols stay grey too.
  return DrawMarkup(painter, x, y, text, style, true);
}

// Draws with the painter's current font and pen; symbols always take their suit colour, even when
// the text is grey.
int DrawSuitTextKeepFont(QPainter& painter, int x, int y, std::string_view text,
                         const SuitTextStyle& style) {
  return DrawMarkup(painter, x, y, text, style, false);
}

}  // namespace karvane
