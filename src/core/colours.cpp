/*
 * Maps strain numbers 0 to 4 to background and text colours. All of them except strain 0's text
 * colour carry the palette-relative flag. Any other number gets a plain white background and black
 * text.
 */
#include "core/colours.h"

namespace karvane {

TColor StrainBackColor(int strain) {
  switch (strain) {
    // Rgb(100, 255, 178) packs to 0x00B2FF64, so this returns 0x02B2FF64.
    case 0: return PaletteRelative | Rgb(100, 255, 178);
    case 1: return PaletteRelative | Rgb(255, 178, 100);
    case 2: return PaletteRelative | Rgb(255, 178, 178);
    case 3: return PaletteRelative | Rgb(100, 178, 255);
    case 4: return PaletteRelative | Rgb(178, 178, 178);
    default: return Rgb(255, 255, 255);
  }
}

TColor StrainTextColor(int strain) {
  switch (strain) {
    case 0: return Rgb(0, 128, 0);  // a plain colour, unlike the others
    case 1: return PaletteRelative | Rgb(255, 76, 0);
    case 2: return PaletteRelative | Rgb(255, 0, 0);
    case 3: return PaletteRelative | Rgb(0, 0, 255);
    case 4: return PaletteRelative | Rgb(0, 0, 0);
    default: return Rgb(0, 0, 0);
  }
}

}  // namespace karvane
