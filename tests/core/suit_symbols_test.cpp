/*
 * Checks three choices: the suit font picked from the installed font names, the glyph code each
 * suit letter gets under a font and language index, and the colours for suit letters, scheme tags
 * and strains.
 */
#include "core/suit_symbols.h"

#include <gtest/gtest.h>

namespace karvane {
namespace {

TEST(SuitFont, ChosenFromInstalledFonts) {
  EXPECT_EQ(ChooseSuitFontName({"Arial", "DejaVu Sans"}), "SYMBOL");
  // A listed CCWriter wins and comes back upper-cased; any other list, the empty one included,
  // falls back to SYMBOL.
  EXPECT_EQ(ChooseSuitFontName({"Arial", "CCWriter"}), "CCWRITER");
  EXPECT_EQ(ChooseSuitFontName({}), "SYMBOL");
}

struct GlyphCase {
  char letter;
  const char* font;
  int language;
  int glyph;
};

// Under CCWRITER only the no-trump glyph changes with the language index. SYMBOL keeps the plain
// letter 'N', and letters outside the suits, lower case included, give '?'.
TEST(SuitFont, Glyphs) {
  const GlyphCase cases[] = {
      {'C', "CCWRITER", 0, 192}, {'S', "CCWRITER", 0, 195}, {'C', "SYMBOL", 0, 167},
      {'S', "SYMBOL", 0, 170},   {'N', "CCWRITER", 0, 200}, {'N', "CCWRITER", 1, 184},
      {'N', "CCWRITER", 2, 185}, {'N', "CCWRITER", 3, 182}, {'N', "CCWRITER", 4, 182},
      {'N', "CCWRITER", 5, 200}, {'N', "CCWRITER", 6, 182}, {'N', "CCWRITER", 7, 200},
      {'N', "SYMBOL", 3, 'N'},   {'X', "CCWRITER", 0, '?'}, {'x', "SYMBOL", 0, '?'},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SuitGlyph(c.letter, c.font, c.language), c.glyph) << c.letter << c.font << c.language;
}

TEST(SuitFont, Colours) {
  EXPECT_EQ(SuitTextColor('D'), Rgb(255, 0, 0));
  EXPECT_EQ(SuitTextColor('H'), Rgb(255, 0, 0));
  EXPECT_EQ(SuitTextColor('N'), Rgb(0, 0, 128));
  // Spades and an unknown letter both give 0, so a zero result cannot tell them apart.
  EXPECT_EQ(SuitTextColor('S'), 0);
  EXPECT_EQ(SuitTextColor('?'), 0);
}

TEST(Colours, SchemeAndStrainColours) {
  EXPECT_EQ(SchemeColour(LightScheme, 2, 123), Rgb(166, 202, 240));  // tag 2: sky blue
  // Only the lower tags are replaced from the scheme; tag 5 returns the default passed in.
  EXPECT_EQ(SchemeColour(LightScheme, 5, 123), 123);                 // larger tags keep theirs
  EXPECT_EQ(StrainTextColor(0), Rgb(0, 128, 0));                     // plain, not palette-relative
  for (int strain = 1; strain <= 4; ++strain)
    EXPECT_EQ(StrainTextColor(strain) & PaletteRelative, PaletteRelative) << strain;
  for (int strain = 0; strain <= 4; ++strain)
    EXPECT_EQ(StrainBackColor(strain) & PaletteRelative, PaletteRelative) << strain;
  EXPECT_EQ(StrainBackColor(5), Rgb(255, 255, 255));
}

}  // namespace
}  // namespace karvane
