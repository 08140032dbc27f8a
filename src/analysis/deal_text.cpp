/*
 * Turns deal texts into hands and back. ReadDealText trims the text, reads the seat letter and the
 * colon, then passes each whitespace-separated hand to ReadHand along with one shared record of
 * the cards already seen, so a card that appears in two hands is caught. Each failure passes its
 * reason through Fail. DealToText writes hands in the same layout, clockwise from the seat it is
 * given.
 */
#include "analysis/deal_text.h"

#include <cctype>

#include "core/text_forms.h"

namespace karvane {

namespace {

// Stores the reason only when the caller asked for one, and always returns false so callers can
// return the result directly.
bool Fail(std::string* problem, std::string text) {
  if (problem) *problem = std::move(text);
  return false;
}

// One hand "AKQ.JT9.8765.432" (or "-") into holdings; false with the reason on a bad text.
bool ReadHand(std::string_view hand, std::array<RankMask, 4>& holdings, RankMask (&seen)[4],
              std::string* problem) {
  // Cleared first, so a "-" hand or a hand that fails to read leaves no cards from the previous
  // contents.
  holdings = {};
  if (hand == "-") return true;
  // Suits count down from spades: each full stop moves one suit lower, so a fourth stop, which
  // would go past clubs, is refused.
  int suit = Spades;
  int cards = 0;
  for (std::size_t i = 0; i < hand.size(); ++i) {
    const char ch = hand[i];
    if (ch == '.') {
      if (suit == Clubs) return Fail(problem, "a hand has more than four suits");
      --suit;
      continue;
    }
    TRank rank = RankFromChar(static_cast<char>(std::toupper(static_cast<unsigned char>(ch))));
    // The "1" of "10" is read as the ten, and its "0" is skipped; a "1" with no "0" after it fails
    // as a rank.
    if (ch == '1' && i + 1 < hand.size() && hand[i + 1] == '0') {
      rank = 10;
      ++i;
    }
    if (rank == 0) return Fail(problem, std::string("\"") + ch + "\" is not a rank");
    const RankMask bit = static_cast<RankMask>(1) << rank;
    // seen is shared by all four hands, so this also catches a card that another hand already
    // holds.
    if ((seen[suit] & bit) != 0) return Fail(problem, "a card appears twice");
    seen[suit] |= bit;
    holdings[suit] |= bit;
    ++cards;
  }
  // Ending on any suit but clubs means fewer than three stops, e.g. "AKQ.JT9.8765" ends on
  // diamonds.
  if (suit != Clubs) return Fail(problem, "a hand has fewer than four suits");
  if (cards > 13) return Fail(problem, "a hand has more than 13 cards");
  return true;
}

}  // namespace

std::optional<DealArray> ReadDealText(std::string_view text, std::string* problem) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  const std::size_t first =
      text.empty() ? std::string_view::npos : std::string_view("NESWnesw").find(text.front());
  if (first == std::string_view::npos || text.size() < 2 || text[1] != ':') {
    Fail(problem, "the deal does not begin with a seat letter and \":\"");
    return std::nullopt;
  }
  // The letter's index in "NESWnesw" masked to two bits gives the same seat for either case: "e"
  // at 5 becomes 1, as "E" does.
  TSeat seat = static_cast<TSeat>(first & 3);
  text.remove_prefix(2);
  DealArray deal{};
  RankMask seen[4] = {};
  int hands = 0;
  while (true) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
      text.remove_prefix(1);
    if (text.empty()) break;
    std::size_t end = 0;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    // A fifth hand is refused before it is read.
    if (hands == 4) {
      Fail(problem, "the deal has more than four hands");
      return std::nullopt;
    }
    if (!ReadHand(text.substr(0, end), deal[seat], seen, problem)) return std::nullopt;
    text.remove_prefix(end);
    seat = NextSeat(seat);
    ++hands;
  }
  if (hands != 4) {
    Fail(problem, "the deal has fewer than four hands");
    return std::nullopt;
  }
  return deal;
}

// Only the count is checked: every hand must hold exactly 13 cards.
bool IsFullDeal(const DealArray& deal) {
  for (const auto& hand : deal) {
    int cards = 0;
    for (RankMask m : hand) cards += CountCards(m);
    if (cards != 13) return false;
  }
  return true;
}

std::string DealToText(const DealArray& deal, TSeat first) {
  std::string text(SeatLetters[first & 3]);
  text += ':';
  TSeat seat = first & 3;
  for (int h = 0; h < 4; ++h, seat = NextSeat(seat)) {
    if (h > 0) text += ' ';
    // Within a hand, spades come first and ranks go from ace (14) down; a void leaves nothing
    // between its stops, and an empty hand comes out as "..." rather than "-".
    for (int suit = Spades; suit >= Clubs; --suit) {
      if (suit != Spades) text += '.';
      for (int rank = 14; rank >= 2; --rank) {
        if (deal[seat][suit] & (1 << rank)) text += RankChars[rank];
      }
    }
  }
  return text;
}

}  // namespace karvane
