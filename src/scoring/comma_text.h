// Lines of comma-separated fields, as the board database's result lines and the score file hold
// them. A field may be enclosed in double quotes, so that it can hold a comma (a decimal comma in
// the score file's matchpoints); inside quotes a doubled quote stands for one quote.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace karvane {

// An empty line has no fields; otherwise there is one field more than there are unquoted commas.
std::vector<std::string> SplitCommaText(std::string_view line);

// The fields joined with commas; a field holding a comma, a quote or a blank is quoted.
std::string JoinCommaText(const std::vector<std::string>& fields);

// Reads the whole text as a decimal integer (optional sign); false for anything else, including
// blanks, an empty text and values beyond 32 bits.
bool ReadInteger(std::string_view text, int& value);

}  // namespace karvane
