// The matchpoint scales, the percentage every results display shows, and the texts of a board's
// result and matchpoints.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "scoring/field_results.h"

namespace karvane {

struct MatchpointScale {
  std::string_view Caption;  // as the preferences dialog lists it
  double Win;
  double Tie;
  double Loss;
};

inline constexpr std::array<MatchpointScale, 4> MatchpointScales = {{
    {"1, 0, -1", 1.0, 0.0, -1.0},
    {"1, 1/2, 0", 1.0, 0.5, 0.0},
    {"2, 1, 0", 2.0, 1.0, 0.0},
    {"1/2, 0, -1/2", 0.5, 0.0, -0.5},
}};

// The percentages assume a field of 20 tables on every board.
inline constexpr int FieldTables = 20;

// The scale in force; a value the options file should never hold falls back to scale 0.
const MatchpointScale& ScaleOf(int scale);

// The percentage of n boards worth `sum` matchpoints on the scale; 50 for no boards.
double MatchpointPercentage(int scale, int boards, double sum);

// The matchpoints in general number form with up to 15 significant digits and the user's decimal
// separator ("13.5", "13,5", "12", "-0.5").
std::string MatchpointsText(double matchpoints, char decimalSeparator);

// printf's "%.<decimals>f" and "%.<digits>g" with the user's decimal separator and without the
// padding of a field width (the results windows align their cells themselves): 68.75 with two
// decimals is "68.75", 27.5 with six digits "27.5". Independent of the process's C locale.
std::string FixedText(double value, int decimals, char decimalSeparator);
std::string GeneralText(double value, int digits, char decimalSeparator);

// "West 3~DX  7 Tricks", or the "Passed out" caption; at most 30 characters. seatNames and the
// two captions come in the current language.
std::string HandResult(const BoardResult& result, const std::array<std::string, 4>& seatNames,
                       std::string_view passedOutCaption, std::string_view tricksCaption);

inline constexpr std::string_view PassedOutCaption = "Passed out";
inline constexpr std::string_view TricksCaption = "Tricks";

}  // namespace karvane
