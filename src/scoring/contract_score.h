// The duplicate score of a contract, always seen from North-South.
#pragma once

#include <cstdint>

#include "core/types.h"

namespace karvane {

// Index 0: declarer not vulnerable, 1: vulnerable.
inline constexpr int DoubledOvertrickValue[2] = {100, 200};
inline constexpr int SmallSlamBonus[2] = {500, 750};
inline constexpr int GrandSlamBonus[2] = {1000, 1500};
inline constexpr int GameBonus[2] = {300, 500};
inline constexpr int PartScoreBonus = 50;

// The North-South score of a contract made or defeated with `tricks` tricks (0..13) taken by the
// declaring side. A pass (or any call that is not a bid) scores 0.
std::int32_t ContractScore(TCallCode contractCall, TDoubled doubled, TSeat declarer,
                           bool declarerVulnerable, int tricks);

}  // namespace karvane
