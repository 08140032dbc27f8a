// What a bidder counts in its own hand: points, suit lengths, shape, stoppers, aces.
#pragma once

#include <array>
#include <string_view>

#include "core/types.h"

namespace karvane::bidding {

struct HandFacts {
  std::array<RankMask, 4> Holding{};
  std::array<int, 4> Length{};
  int Hcp = 0;
  bool Balanced = false;  // 4333, 4432 or 5332
  int Aces = 0;
  int Kings = 0;

  // Points for length: one for each card past the fourth in every suit.
  int LengthPoints() const;
  // Points for shortness when a trump fit is known: void 3, singleton 2, doubleton 1 (side suits).
  int ShortnessPoints(TSuit trump) const;
  // Ace, king and a guard, queen and two guards, or four cards to the jack.
  bool Stopper(TSuit suit) const;
  // Longest suit; ties go to the higher suit when both have five or more, else to the lower.
  TSuit LongestSuit() const;
  int SecondLength() const;  // length of the second-longest suit
  // At least two of the top three honours or three of the top five in the suit.
  bool GoodSuit(TSuit suit) const;
  int QuickTricks() const;  // in halves: AK 4, AQ 3, A 2, KQ 2, Kx 1
};

HandFacts EvaluateHand(const std::array<RankMask, 4>& holding);
// "AKQ2.K73.82.J654" in the order spades, hearts, diamonds, clubs; used by tests and reports.
HandFacts HandFromText(std::string_view text);
std::array<RankMask, 4> HoldingFromText(std::string_view text);

}  // namespace karvane::bidding
