// Conversions between the encodings and their text forms. Texts are single-byte Windows-1252;
// display texts carry the suit markup "~" + strain letter.
#pragma once

#include <string>
#include <string_view>

#include "core/types.h"

namespace karvane {

inline constexpr char EmDash = '\x97';  // Windows-1252

std::string CardToText(unsigned w);
CardWord TextToCard(std::string_view t);
TRank RankFromChar(char ch);
TSuit SuitFromLetter(char ch);
TSeat SeatFromLetter(std::string_view t);
TVulnerability VulnerabilityFromText(std::string_view t);
std::string HoldingToText(TSuit suit, RankMask m, bool marked);
std::string CallToShortText(int c);
std::string CallToText(int c);
std::string ContractToText(int c, int doubled);
// A call text of the auction databases or the list of calls made; always a code 0..38, with 38
// (no call) for anything unreadable, a level outside 1..7 included.
TCallCode TextToCall(std::string_view t);

// Upper-cases ASCII letters only; the data files are ASCII.
std::string UpperCase(std::string_view s);
bool SameText(std::string_view a, std::string_view b);
std::string TrimRightBlanks(std::string_view s);
// The first character of a UTF-8 text, whole ("\u00d8" of "\u00d8st", not its first byte).
std::string FirstLetter(std::string_view text);

}  // namespace karvane
