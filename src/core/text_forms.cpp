/*
 * Converts between the integer encodings of core/types.h and text: cards, ranks, suits, seats,
 * vulnerability, holdings and calls, plus small case and blank helpers. The parsers report no
 * errors; unreadable input gives a fallback value (rank 0, strain 4, card 0, North, no
 * vulnerability, CallNone), so callers test for that. Display forms put '~' before a strain
 * letter, and TextToCall strips it again.
 */
#include "core/text_forms.h"

#include <cctype>

namespace karvane {

std::string CardToText(unsigned w) {
  std::string s;
  // A word without a rank bit in 0..14 is no card; it must not read past the table.
  const TRank rank = CardRank(w);
  s += rank < RankChars.size() ? RankChars[rank] : '?';
  // CardSuit keeps only the low two bits, so the index is always a suit; word 4098 (bit 12 | 2)
  // reads "QH".
  s += StrainLetters[CardSuit(w)];
  return s;
}

TRank RankFromChar(char ch) {
  // Digits map to their own value, so a rank is also its index into RankChars.
  if (ch >= '2' && ch <= '9') return static_cast<TRank>(ch - '0');
  switch (ch) {
    case 'T':
      return 10;
    case 'J':
      return 11;
    case 'Q':
      return 12;
    case 'K':
      return 13;
    case 'A':
      return 14;
    default:
      return 0;
  }
}

TSuit SuitFromLetter(char ch) {
  switch (ch) {
    case 'C':
      return 0;
    case 'D':
      return 1;
    case 'H':
      return 2;
    case 'S':
      return 3;
    default:
      // 4 is the no-trump strain, here meaning no suit; TextToCard folds it into clubs.
      return 4;
  }
}

CardWord TextToCard(std::string_view t) {
  if (t.size() < 2) return 0;
  const TRank rank = RankFromChar(t[0]);
  if (rank == 0) return 0;
  // Callers give a valid suit letter; an invalid one is folded into clubs rather than a bad word.
  const TSuit suit = SuitFromLetter(t[1]);
  return MakeCard(rank, suit > 3 ? 0 : suit);
}

TSeat SeatFromLetter(std::string_view t) {
  if (t.empty()) return North;
  // Only the first letter counts, in any case: "west" gives West, while empty or unknown text
  // gives North.
  const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(t[0])));
  switch (c) {
    case 'E':
      return East;
    case 'S':
      return South;
    case 'W':
      return West;
    default:
      return North;
  }
}

TVulnerability VulnerabilityFromText(std::string_view t) {
  const std::string u = UpperCase(t);
  // Accepted with or without the hyphen, in any case; the results follow TVulnerability.
  if (u == "N-S" || u == "NS") return 1;
  if (u == "E-W" || u == "EW") return 2;
  if (u == "BOTH") return 3;
  return 0;
}

std::string HoldingToText(TSuit suit, RankMask m, bool marked) {
  std::string s;
  // Marked form "~S AKQ" for display, plain form "S:AKQ".
  if (marked) {
    s = "~";
    s += StrainLetters[suit];
    s += ' ';
  } else {
    s = StrainLetters[suit];
    s += ':';
  }
  for (int r = 14; r >= 2; --r) {
    if (m & (1 << r)) s += RankChars[r];
  }
  // The marked prefix takes three bytes, so at most twelve ranks show there.
  if (s.size() > 15) s.resize(15);
  return s;
}

std::string CallToShortText(int c) {
  if (IsBid(c)) {
    // Code 37 gives level (37-3)/5+1 = 7 and strain 34 % 5 = 4, so "7N".
    std::string s(1, static_cast<char>('0' + CallLevel(c)));
    s += StrainLetters[CallStrain(c)];
    return s;
  }
  switch (c) {
    case CallPass:
      return "P";
    case CallDouble:
      return "X";
    case CallRedouble:
      return "XX";
    default:
      return "??";
  }
}

std::string CallToText(int c) {
  if (IsBid(c)) {
    std::string s(1, static_cast<char>('0' + CallLevel(c)));
    s += '~';
    s += StrainLetters[CallStrain(c)];
    return s;
  }
  switch (c) {
    case CallPass:
      return "Pass";
    case CallDouble:
      return "Dbl";
    case CallRedouble:
      return "RDbl";
    case CallNone:
      // Three Windows-1252 em dashes and a space.
      return std::string(3, EmDash) + " ";
    default:
      return "????";
  }
}

std::string ContractToText(int c, int doubled) {
  switch (c) {
    case CallPass:
      return "Pass";
    case CallDouble:
      return "Double";
    case CallRedouble:
      return "ReDbl";
    case CallNone:
      return "No Bid";
    default:
      break;
  }
  // Bids keep the "~" form: code 20 doubled once gives "4~HX".
  std::string s = CallToText(c);
  if (doubled == 1) s += "X";
  if (doubled == 2) s += "XX";
  return s;
}

TCallCode TextToCall(std::string_view input) {
  std::string t(input);
  // Only the first tilde is removed.
  if (const auto tilde = t.find('~'); tilde != std::string::npos) t.erase(tilde, 1);

  const auto paren = t.find('(');
  if (paren != std::string::npos && paren > 0) {
    t.resize(paren);
  } else if (paren == 0) {
    // A text wholly in parentheses is unwrapped, "(1H)" to "1H"; without the closing one it is no
    // call.
    t = t.substr(1, 250);
    if (t.empty() || t.back() != ')') return CallNone;
    t.pop_back();
  }

  // Empty text counts as a pass; any text starting with 'D' counts as a double.
  if (t.empty() || t[0] == 'P') return CallPass;
  if (t[0] == 'D' || t == "X" || t == "XD") return CallDouble;
  if (t == "XX") return CallRedouble;
  if (t.size() < 2) return CallNone;

  int strain;
  // The second byte may be a strain letter or one of the glyph codes SuitGlyph gives for CCWRITER.
  switch (static_cast<unsigned char>(t[1])) {
    case 'C':
    case 192:
      strain = 0;
      break;
    case 'D':
    case 193:
      strain = 1;
      break;
    case 'H':
    case 194:
      strain = 2;
      break;
    case 'S':
    case 195:
      strain = 3;
      break;
    case 'N':
    case 200:
      strain = 4;
      break;
    default:
      return CallNone;
  }
  // A non-digit first byte reads as level 1, so "AS" gives 1S, code 6.
  const int level = (t[0] >= '0' && t[0] <= '9') ? t[0] - '0' : 1;
  // Only levels 1 to 7 are bids: level 0 would land on the codes of pass, double and redouble,
  // and 8 or 9 beyond the last bid.
  if (level < 1 || level > 7) return CallNone;
  return BidCode(level, strain);
}

std::string UpperCase(std::string_view s) {
  std::string u(s);
  for (char& c : u) {
    // Bytes above 127 are left as they are.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return u;
}

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The unsigned char cast keeps tolower defined for bytes above 127.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

std::string TrimRightBlanks(std::string_view s) {
  auto end = s.find_last_not_of(' ');
  // Only spaces are trimmed; all-blank text gives an empty string.
  return std::string(end == std::string_view::npos ? std::string_view{} : s.substr(0, end + 1));
}

std::string FirstLetter(std::string_view text) {
  std::size_t n = text.empty() ? 0 : 1;
  while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) ++n;
  return std::string(text.substr(0, n));
}

}  // namespace karvane
