/*
 * Turns a deal into its text form, clockwise from a chosen seat, and draws a random bidding style
 * for a seat from a generator the caller supplies.
 */
#include "tournament/deal_generator.h"

#include <array>

namespace karvane::tournament {

std::string DealToText(const DealArray& deal, TSeat firstSeat) {
  std::string text(SeatLetters[firstSeat]);
  text += ':';
  TSeat seat = firstSeat;
  for (int h = 0; h < 4; ++h) {
    if (h > 0) text += ' ';
    // Each hand is written spades down to clubs, with dots between suits; within a suit the ranks
    // run from ace (14) down to 2.
    for (int suit = Spades; suit >= Clubs; --suit) {
      if (suit != Spades) text += '.';
      for (int rank = 14; rank >= 2; --rank) {
        if (deal[seat][suit] & (1 << rank)) text += RankChars[rank];
      }
    }
    seat = NextSeat(seat);
  }
  return text;
}

bidding::BiddingStyle DrawBiddingStyle(PortableRandom& random) {
  bidding::BiddingStyle style;
  style.PointBias = static_cast<int>(random.Below(3)) - 1;
  style.PreemptBias = static_cast<int>(random.Below(3)) - 1;
  style.OvercallBias = static_cast<int>(random.Below(3)) - 1;
  return style;
}

}  // namespace karvane::tournament
