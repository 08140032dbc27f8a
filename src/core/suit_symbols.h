// Choice of the suit-symbol font and the glyph and colour of each strain letter. Pure functions:
// the UI passes in the installed font names and the current language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/colours.h"

namespace karvane {

inline constexpr std::string_view SymbolFontCcWriter = "CCWRITER";
inline constexpr std::string_view SymbolFontSymbol = "SYMBOL";

// "CCWRITER" when a font of that name (any case) is installed, else "SYMBOL".
std::string ChooseSuitFontName(const std::vector<std::string>& installedFonts);

// The one-character glyph code for a strain letter in the given suit font.
unsigned char SuitGlyph(char letter, std::string_view suitFontName, int language);

// Red for diamonds and hearts, navy for no trump, black for everything else.
TColor SuitTextColor(char letter);

}  // namespace karvane
