// Random deals and their text form.
#pragma once

#include <string>

#include "core/hands.h"
#include "generate/portable_random.h"

namespace karvane::generate {

// Shuffles the 52 cards uniformly (Fisher-Yates) and deals 13 to each seat.
DealArray RandomDeal(PortableRandom& random);

// The 69-character deal text, clockwise from firstSeat: "N:AKQ.xx... ...".
std::string DealToText(const DealArray& deal, TSeat firstSeat);

// Whether each seat holds 13 cards and every card is dealt exactly once.
bool IsCompleteDeal(const DealArray& deal);

}  // namespace karvane::generate
