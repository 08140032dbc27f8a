// Texts with suit markup ("~" + strain letter) drawn with suit symbols: the four suits from a font
// that has them, the no-trump sign by language ("NT", "UT" in Danish and Norwegian, "SA" in French,
// German and Italian), in the suits' colours.
#pragma once

#include <QFont>
#include <QPainter>
#include <QString>
#include <string>
#include <string_view>

namespace karvane {

// What a suit-font glyph code shows on screen.
QString GlyphText(unsigned char glyph);
// The symbol of a strain letter for the suit font and language in force.
QString SuitSymbol(char letter, std::string_view suitFontName, int language);

// The markup as plain text with the symbols put in (for widgets that take a string).
QString MarkupToText(std::string_view text, std::string_view suitFontName, int language);

struct SuitTextStyle {
  std::string_view SuitFontName = "CCWRITER";
  int Language = 0;
  // Clubs green and diamonds orange, as on the four-colour deck.
  bool FourColour = false;
};

// The colour of a strain letter's symbol in text.
QColor SuitSymbolColour(char letter, const SuitTextStyle& style);

// Draws text at (x, y), y being the top of the text, in DejaVu Sans with the given
// style and colour; symbols take their suit colours unless the colour is grey. Returns the x after
// the text.
int DrawSuitText(QPainter& painter, int x, int y, QFont::Weight weight, bool italic,
                 const QColor& colour, std::string_view text, const SuitTextStyle& style);
// The same in the painter's current font and colour, which are kept for the plain parts.
int DrawSuitTextKeepFont(QPainter& painter, int x, int y, std::string_view text,
                         const SuitTextStyle& style);
// The width DrawSuitTextKeepFont gives the text in the painter's current font.
int SuitTextWidth(QPainter& painter, std::string_view text, const SuitTextStyle& style);
// A symbol font whose club is as tall as the digit "2" of the painter's current font.
QFont FitSymbolFont(const QPainter& painter);
// The same for the screen.
QFont FitSymbolFont(const QFont& font);
// The width DrawSuitTextKeepFont gives the text in this font on the screen.
int SuitTextWidth(const QFont& font, std::string_view text, const SuitTextStyle& style);
// Text bytes as characters: UTF-8 when they are valid UTF-8, else Latin-1. Every function here
// reads its texts so.
QString TextFromBytes(std::string_view text);

}  // namespace karvane
