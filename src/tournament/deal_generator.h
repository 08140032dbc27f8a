// Deal texts, and the random bidding style of a seat of the field.
#pragma once

#include <string>

#include "bidding/engine/bid_system.h"
#include "core/hands.h"
#include "simulation/portable_random.h"
#include "simulation/random_deal.h"

namespace karvane::tournament {

// The 69-character deal text, clockwise from firstSeat: "N:AKQ.xx... ...".
std::string DealToText(const DealArray& deal, TSeat firstSeat);

// A style drawn evenly from the 27 combinations; the caller owns the seed.
bidding::BiddingStyle DrawBiddingStyle(PortableRandom& random);

}  // namespace karvane::tournament
