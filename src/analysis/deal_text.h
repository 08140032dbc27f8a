// Deal texts as the board database and PBN write them: "N:KT5.AJ8543.KJ.K5 Q64.T62.7.T9 ...",
// the first seat's letter, then the four hands clockwise from it, each its spades, hearts,
// diamonds and clubs separated by full stops.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/hands.h"
#include "core/types.h"

namespace karvane {

// Reads a deal text, checking what ParseDeal takes on trust: four hands, ranks that exist, no
// card twice, at most 13 cards a hand. Letters may be of either case, "10" stands for the ten,
// and a hand written "-" is unknown (left empty), as in PBN. Nothing, with the reason in
// problem, for a text that is not a deal.
std::optional<DealArray> ReadDealText(std::string_view text, std::string* problem = nullptr);

// Thirteen cards in every hand (and, as ReadDealText checks, no card twice).
bool IsFullDeal(const DealArray& deal);

// The text of a deal starting with the hand of seat first.
std::string DealToText(const DealArray& deal, TSeat first);

}  // namespace karvane
