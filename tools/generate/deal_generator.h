// Random deals and their text form, and the random bidding style of a seat of the field.
#pragma once

#include <string>

#include "bidding/engine/bid_system.h"
#include "core/hands.h"
#include "generate/portable_random.h"

namespace karvane::generate {

// Shuffles the 52 cards uniformly (Fisher-Yates) and deals 13 to each seat.
DealArray RandomDeal(PortableRandom& random);

// The 69-character deal text, clockwise from firstSeat: "N:AKQ.xx... ...".
std::string DealToText(const DealArray& deal, TSeat firstSeat);

// Whether each seat holds 13 cards and every card is dealt exactly once.
bool IsCompleteDeal(const DealArray& deal);

// A style drawn evenly from the 27 combinations; the caller owns the seed.
bidding::BiddingStyle DrawBiddingStyle(PortableRandom& random);

}  // namespace karvane::generate
