/*
 * Deals random boards from a shuffled pack. Every draw comes from PortableRandom.Below(i + 1), a
 * uniform position 0..i, so a deal depends only on the generator's state. Also checks that a deal
 * is complete.
 */
#include "simulation/random_deal.h"

#include <array>

namespace karvane {

DealArray RandomDeal(PortableRandom& random) {
  std::array<CardWord, 52> pack{};
  int n = 0;
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 2; rank <= 14; ++rank) pack[n++] = MakeCard(rank, suit);
  }
  for (int i = 51; i > 0; --i) {
    const auto j = random.Below(static_cast<std::uint32_t>(i + 1));
    std::swap(pack[i], pack[j]);
  }
  DealArray deal{};
  for (int i = 0; i < 52; ++i) {
    const CardWord card = pack[i];
    // Pack positions 0..12 go to seat 0, 13..25 to seat 1, and so on.
    deal[i / 13][CardSuit(card)] |= card & ~3;
  }
  return deal;
}

bool IsCompleteDeal(const DealArray& deal) {
  for (int suit = 0; suit < 4; ++suit) {
    RankMask seen = 0;
    for (int seat = 0; seat < 4; ++seat) {
      if (seen & deal[seat][suit]) return false;
      seen |= deal[seat][suit];
    }
    // 0x7ffc is bits 2..14: every rank of the suit must be held by some seat.
    if (seen != 0x7ffc) return false;
  }
  for (int seat = 0; seat < 4; ++seat) {
    int cards = 0;
    for (int suit = 0; suit < 4; ++suit) cards += CountCards(deal[seat][suit]);
    if (cards != 13) return false;
  }
  return true;
}

}  // namespace karvane
