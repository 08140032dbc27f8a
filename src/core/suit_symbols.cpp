/*
 * Turns a strain letter into what the UI draws. ChooseSuitFontName picks the suit font from the
 * installed font names, and SuitGlyph needs that same name passed back, since the glyph codes
 * depend on it. The language only matters for no trump in CCWRITER.
 */
#include "core/suit_symbols.h"

#include "core/text_forms.h"

namespace karvane {

std::string ChooseSuitFontName(const std::vector<std::string>& installedFonts) {
  for (const auto& name : installedFonts) {
    // The font name is upper-cased before comparing, and the constant's spelling is returned
    // rather than the installed one.
    if (UpperCase(name) == SymbolFontCcWriter) return std::string(SymbolFontCcWriter);
  }
  return std::string(SymbolFontSymbol);
}

unsigned char SuitGlyph(char letter, std::string_view suitFontName, int language) {
  const bool ccwriter = suitFontName == SymbolFontCcWriter;
  switch (letter) {
    case 'C': return ccwriter ? 192 : 167;
    case 'D': return ccwriter ? 193 : 168;
    case 'H': return ccwriter ? 194 : 169;
    case 'S': return ccwriter ? 195 : 170;
    case 'N':
      // In any other font, no trump is drawn as the plain letter.
      if (!ccwriter) return 'N';
      switch (language) {
        case 1: return 184;
        case 2: return 185;
        case 3:
        case 4:
        case 6: return 182;
        default: return 200;
      }
    default: return '?';
  }
}

TColor SuitTextColor(char letter) {
  switch (letter) {
    case 'D':
    case 'H': return Rgb(255, 0, 0);
    case 'N': return Rgb(0, 0, 128);
    default: return Rgb(0, 0, 0);
  }
}

}  // namespace karvane
