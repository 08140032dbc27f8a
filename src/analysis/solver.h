// libdds in our encodings (seats N E S W, suits clubs..spades, strain 4 no trump). Every call
// takes its turn through the one solver service (dds_service.h); the table's decisions pass
// priority Table, the rest leave it at Background.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "analysis/dds_service.h"
#include "core/hands.h"
#include "core/types.h"

namespace karvane {

// Double-dummy tricks that each seat takes as declarer in each strain: Tricks[strain][seat].
struct TrickTable {
  std::array<std::array<int, 4>, 5> Tricks{};
  bool operator==(const TrickTable&) const = default;
};

// One contract that reaches the par score. Sacrifices are doubled.
struct ParContract {
  TCallCode Call = CallPass;
  TDoubled Doubled = 0;
  std::uint8_t Seats = 0;  // bit s set for each seat s that may declare it
  int Overtricks = 0;      // tricks above the contract when it makes
  int Undertricks = 0;     // tricks short when it is a sacrifice
  bool operator==(const ParContract&) const = default;
};

struct ParResult {
  std::int32_t Score = 0;              // North-South
  std::vector<ParContract> Contracts;  // empty: the board is passed out
  bool operator==(const ParResult&) const = default;
};

TrickTable SolveTrickTable(const DealArray& deal,
                           SolvePriority priority = SolvePriority::Background);

// Par with the dealer bidding first (libdds DealerParBin).
ParResult SolvePar(const TrickTable& table, TSeat dealer, TVulnerability vulnerability,
                   SolvePriority priority = SolvePriority::Background);

// The position part-way through a trick: trickCards are the cards already played to it (0..3),
// led by leader; remaining is what each seat still holds. Every card the seat to play may play,
// equal cards included, with the tricks its side takes from here.
std::vector<CardValue> SolvePosition(const DealArray& remaining, TStrain strain, TSeat leader,
                                     std::span<const CardWord> trickCards,
                                     SolvePriority priority = SolvePriority::Background);

// Declarer's side's double-dummy tricks of the whole board (tricks already won included) before
// the first card of the play and after each card: cards.size() + 1 values. Declarer sits on the
// right of leader, the opening leader; the cards must be a legal play from the full deal.
std::vector<int> AnalysePlay(const DealArray& deal, TStrain strain, TSeat leader,
                             std::span<const CardWord> cards,
                             SolvePriority priority = SolvePriority::Background);

}  // namespace karvane
