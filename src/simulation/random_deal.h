// Whole random deals, and the check that a deal gives every seat 13 different cards.
#pragma once

#include "core/hands.h"
#include "simulation/portable_random.h"

namespace karvane {

// Shuffles the 52 cards uniformly (Fisher-Yates) and deals 13 to each seat.
DealArray RandomDeal(PortableRandom& random);

// Whether each seat holds 13 cards and every card is dealt exactly once.
bool IsCompleteDeal(const DealArray& deal);

}  // namespace karvane
