// What the opening leader can know: its own hand and what the auction showed of the other three
// hands. Deals that agree with both stand in for the hidden layout when the stored leads are
// chosen, so the leads never depend on where the hidden cards actually lie.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "bidding/engine/bid_system.h"
#include "bidding/engine/call_meaning.h"
#include "core/hands.h"
#include "simulation/lead_blend.h"
#include "simulation/portable_random.h"

namespace karvane {

// What one seat's calls showed: a high-card range, a range of length per suit, and the
// balanced shape (4333, 4432 or 5332).
struct ShownRanges {
  int MinHcp = 0, MaxHcp = 37;
  std::array<int, 4> MinLength{0, 0, 0, 0};  // clubs .. spades
  std::array<int, 4> MaxLength{13, 13, 13, 13};
  bool Balanced = false;

  bool operator==(const ShownRanges&) const = default;
};

// Each seat's ranges, read from its calls as the bidding engine explains them (both sides play
// `system`). Calls are combined the way the engine reads an auction: a point count that adds
// length or shortness points stands for up to three high-card points less; a reading that
// contradicts the seat's earlier ones replaces them; a balanced call keeps every suit to 2..5.
std::array<ShownRanges, 4> ReadShownRanges(TSeat dealer, TVulnerability vulnerability,
                                           const std::vector<TCallCode>& auction,
                                           bidding::BidSystem system);

// The same from the meanings of the calls (one per call, dealer first), whatever systems
// explained them.
std::array<ShownRanges, 4> ShownRangesOf(TSeat dealer,
                                         const std::vector<bidding::CallMeaning>& meanings);

bool FitsShownRanges(const std::array<RankMask, 4>& hand, const ShownRanges& ranges);

// One opening lead to choose: everything the leader may look at, and nothing more.
struct LeadProblem {
  std::array<RankMask, 4> Hand{};  // the leader's
  LeadContext Context;
  std::array<ShownRanges, 4> Shown{};  // by seat; the leader's own entry is not used

  bool operator==(const LeadProblem&) const = default;
};

// The stored auction's problem: the leader is declarer's left-hand opponent.
LeadProblem MakeLeadProblem(const DealArray& deal, TSeat dealer, TVulnerability vulnerability,
                            const std::vector<TCallCode>& auction, bidding::BidSystem system);

// A digest of the whole problem, so that the same problem always draws the same deals.
std::uint64_t LeadProblemDigest(const LeadProblem& problem);

// Draws deals with the leader's hand as given and the other 39 cards dealt at random so that
// each other seat fits its ranges (rejection: every try is a fresh uniform deal of the hidden
// cards, so the accepted deals are uniform among those that fit). When tries keep failing (ranges
// that contradict each other or that very few layouts meet) the ranges are widened a step:
// two more high-card points each way, one more card each way per suit, no balanced shape; after
// three steps only the leader's hand is kept.
class LeadDealer {
 public:
  LeadDealer(const LeadProblem& problem, std::uint64_t seed);

  DealArray Next();

  // 0 while the ranges hold as read, up to MaxRelaxation.
  int Relaxation() const { return relaxation_; }
  // The ranges the deals now fit (the widened ones after a relaxation).
  const std::array<ShownRanges, 4>& Ranges() const { return ranges_; }
  std::uint64_t Tries() const { return tries_; }

  static constexpr int MaxRelaxation = 4;
  // Tries for one deal before the ranges are widened.
  static constexpr std::uint64_t TriesPerStep = 150000;

 private:
  void Relax(int step);

  LeadProblem problem_;
  PortableRandom random_;
  std::array<ShownRanges, 4> ranges_{};
  std::array<TSeat, 3> order_{};           // hidden seats, the most demanding first
  std::array<std::uint8_t, 39> hidden_{};  // card numbers 0..51 (suit * 13 + rank - 2)
  int relaxation_ = 0;
  std::uint64_t tries_ = 0;
};

}  // namespace karvane
