// Colours as the stored files hold them: 0x00BBGGRR, with a high byte of 0x02 marking a
// palette-relative colour of the same red, green and blue. The four-colour window scheme and the
// bid box's strain colours.
#pragma once

#include <array>
#include <cstdint>

namespace karvane {

using TColor = std::int32_t;

inline constexpr TColor PaletteRelative = 0x02000000;

constexpr TColor Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }
constexpr int RedOf(TColor c) { return c & 0xff; }
constexpr int GreenOf(TColor c) { return (c >> 8) & 0xff; }
constexpr int BlueOf(TColor c) { return (c >> 16) & 0xff; }

using ColourScheme = std::array<TColor, 4>;

// Silver, teal, sky blue, navy.
inline constexpr ColourScheme LightScheme = {0x00C0C0C0, 0x00808000, 0x00F0CAA6, 0x00800000};
// Charcoal, dark teal felt, slate, midnight blue: a scheme that is dark, with light text on it.
inline constexpr ColourScheme DarkScheme = {0x02342C28, 0x02464E18, 0x025A4C46, 0x02461E14};
// The dark scheme of earlier versions (mid greys). A record holding it shows these colours as they
// are, with the text colour that suits them, until the user picks a scheme again.
inline constexpr ColourScheme ClassicDarkScheme = {0x02A4A4A4, 0x02808040, 0x02C0C0C0,
                                                   0x02804000};

// The scheme colour a control with this tag takes: scheme[tag] for tags 0..3, else current.
constexpr TColor SchemeColour(const ColourScheme& scheme, int tag, TColor current) {
  return (tag >= 0 && tag <= 3) ? scheme[tag] : current;
}

TColor StrainBackColor(int strain);
TColor StrainTextColor(int strain);

}  // namespace karvane
