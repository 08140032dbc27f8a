/*
 * Computes what a bidder counts in a hand held as one rank bitmask per suit. EvaluateHand fills
 * the lengths, high-card points, aces, kings and the balanced flag once. The HandFacts methods
 * then derive further values on demand from the stored Holding and Length arrays. HoldingFromText
 * parses the dotted text form into those masks, and HandFromText chains the two. Bits 14 down to
 * 11 carry the 4-3-2-1 point count, so bit 14 is the ace and bit 11 the jack.
 */
#include "bidding/engine/hand_facts.h"

#include <algorithm>
#include <stdexcept>

#include "core/hands.h"

namespace karvane::bidding {

namespace {
constexpr RankMask Bit(int rank) { return static_cast<RankMask>(1) << rank; }
}  // namespace

int HandFacts::LengthPoints() const {
  int points = 0;
  // A six-card suit adds 2 and a suit of four or fewer adds nothing, so a 6-4-2-1 hand gives 2.
  for (const int n : Length) points += std::max(n - 4, 0);
  return points;
}

int HandFacts::ShortnessPoints(TSuit trump) const {
  int points = 0;
  for (int s = 0; s < 4; ++s) {
    // Only a trump value that equals one of the indexes 0..3 skips a suit; any other value leaves
    // all four suits counted.
    if (s == trump) continue;
    if (Length[s] == 0) points += 3;
    if (Length[s] == 1) points += 2;
    if (Length[s] == 2) points += 1;
  }
  return points;
}

bool HandFacts::Stopper(TSuit suit) const {
  const RankMask h = Holding[suit];
  const int n = Length[suit];
  // An ace stops alone, a king needs one guard, a queen two and a jack three. For example, Qx
  // (n=2) fails and Qxx passes.
  if (h & Bit(14)) return true;
  if ((h & Bit(13)) && n >= 2) return true;
  if ((h & Bit(12)) && n >= 3) return true;
  return (h & Bit(11)) && n >= 4;
}

TSuit HandFacts::LongestSuit() const {
  int best = 0;
  // A tie moves to the later index only at five cards or more. Lengths 5,3,5,0 give index 2, while
  // 4,4,3,2 keep index 0.
  for (int s = 1; s < 4; ++s) {
    if (Length[s] > Length[best] || (Length[s] == Length[best] && Length[s] >= 5)) best = s;
  }
  return static_cast<TSuit>(best);
}

int HandFacts::SecondLength() const {
  std::array<int, 4> sorted = Length;
  std::sort(sorted.begin(), sorted.end());
  // Index 2 of the ascending sort is the second-longest, so a 5-5-2-1 hand gives 5.
  return sorted[2];
}

bool HandFacts::GoodSuit(TSuit suit) const {
  const RankMask h = Holding[suit];
  // top3 counts the ace, king and queen, and top5 adds the jack and ten. KJT passes on top5=3,
  // while AJ fails with top3=1 and top5=2.
  const int top3 = CountCards(h & (Bit(14) | Bit(13) | Bit(12)));
  const int top5 = CountCards(h & (Bit(14) | Bit(13) | Bit(12) | Bit(11) | Bit(10)));
  return top3 >= 2 || top5 >= 3;
}

int HandFacts::QuickTricks() const {
  int halves = 0;
  for (int s = 0; s < 4; ++s) {
    const RankMask h = Holding[s];
    const bool a = h & Bit(14), k = h & Bit(13), q = h & Bit(12);
    // Only the first matching combination in each suit scores. A singleton king scores nothing,
    // because the last case needs length 2.
    if (a && k)
      halves += 4;
    else if (a && q)
      halves += 3;
    else if (a)
      halves += 2;
    else if (k && q)
      halves += 2;
    else if (k && Length[s] >= 2)
      halves += 1;
  }
  // The result is in half tricks: AK in one suit plus a bare ace in another gives 6.
  return halves;
}

HandFacts EvaluateHand(const std::array<RankMask, 4>& holding) {
  HandFacts f;
  f.Holding = holding;
  for (int s = 0; s < 4; ++s) {
    const RankMask h = holding[s];
    f.Length[s] = CountCards(h);
    f.Hcp += 4 * ((h >> 14) & 1) + 3 * ((h >> 13) & 1) + 2 * ((h >> 12) & 1) + ((h >> 11) & 1);
    f.Aces += (h >> 14) & 1;
    f.Kings += (h >> 13) & 1;
  }
  std::array<int, 4> sorted = f.Length;
  std::sort(sorted.begin(), sorted.end());
  // The shortest suit needs 2 cards, the second shortest 3 and the longest at most 5. So 4333,
  // 4432 and 5332 pass, while 5422 and 6322 fail.
  f.Balanced =
      sorted[0] >= 2 && sorted[1] >= 3 && sorted[3] <= 5 && !(sorted[0] == 2 && sorted[1] == 2);
  return f;
}

std::array<RankMask, 4> HoldingFromText(std::string_view text) {
  std::array<RankMask, 4> holding{};
  // The text starts at spades, and each dot moves down one suit index. Going below index zero
  // throws, and the text must end on Clubs.
  int suit = Spades;
  for (const char ch : text) {
    if (ch == '.') {
      if (--suit < 0) throw std::invalid_argument("HoldingFromText: too many suits");
      continue;
    }
    // Dashes and spaces are skipped, so a void may be written as '-' or as nothing between dots.
    if (ch == '-' || ch == ' ') continue;
    // A repeated rank character sets the same bit again and does not add a card.
    const RankMask bit = RankBitFromChar(ch);
    if (bit == 0) throw std::invalid_argument("HoldingFromText: bad rank character");
    holding[suit] |= bit;
  }
  if (suit != Clubs) throw std::invalid_argument("HoldingFromText: four suits expected");
  return holding;
}

HandFacts HandFromText(std::string_view text) { return EvaluateHand(HoldingFromText(text)); }

}  // namespace karvane::bidding
