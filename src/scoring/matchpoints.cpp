/*
 * Looks up the matchpoint scales and turns a matchpoint sum into a percentage of the top. It also
 * writes numbers and a board's result as text, using the user's decimal separator whatever the C
 * locale.
 */
#include "scoring/matchpoints.h"

#include <charconv>

#include "core/text_forms.h"

namespace karvane {

const MatchpointScale& ScaleOf(int scale) {
  if (scale < 0 || scale >= static_cast<int>(MatchpointScales.size())) return MatchpointScales[0];
  return MatchpointScales[static_cast<std::size_t>(scale)];
}

double MatchpointPercentage(int scale, int boards, double sum) {
  if (boards <= 0) return 50.0;
  const double n = boards;
  // Every board counts as played against FieldTables tables. On scale 0, a sum of 0 over one board
  // gives (0 + 20) / (2 × 20) = 50 percent.
  const double top = FieldTables * n;
  switch (scale) {
    case 1:
      return sum / top * 100.0;
    case 2:
      return sum / (2.0 * top) * 100.0;
    case 3:
      return (sum + top / 2.0) / top * 100.0;
    default:
      return (sum + top) / (2.0 * top) * 100.0;
  }
}

namespace {

// to_chars rather than printf: the number form must not follow the process's C locale.
std::string NumberText(double value, std::chars_format format, int precision,
                       char decimalSeparator) {
  char buffer[400];
  // The text is taken up to the end that to_chars reports; then each point becomes the user's
  // separator.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision).ptr;
  std::string text(buffer, end);
  for (char& c : text) {
    if (c == '.') c = decimalSeparator;
  }
  return text;
}

}  // namespace

std::string MatchpointsText(double matchpoints, char decimalSeparator) {
  return NumberText(matchpoints, std::chars_format::general, 15, decimalSeparator);
}

std::string FixedText(double value, int decimals, char decimalSeparator) {
  return NumberText(value, std::chars_format::fixed, decimals, decimalSeparator);
}

std::string GeneralText(double value, int digits, char decimalSeparator) {
  return NumberText(value, std::chars_format::general, digits, decimalSeparator);
}

std::string HandResult(const BoardResult& result, const std::array<std::string, 4>& seatNames,
                       std::string_view passedOutCaption, std::string_view tricksCaption) {
  std::string text;
  if (result.PassedOut()) {
    text = passedOutCaption;
  } else {
    text = seatNames[result.Declarer & 3] + " " +
           ContractToText(result.ContractCall, result.Doubled) + "  " +
           std::to_string(result.DeclarerTricks) + " " + std::string(tricksCaption);
  }
  // The result is cut to 30 characters, even when this cuts off the tricks count or its caption.
  if (text.size() > 30) text.resize(30);
  return text;
}

}  // namespace karvane
