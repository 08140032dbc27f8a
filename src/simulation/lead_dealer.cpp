/*
 * Sets up opening-lead problems and deals layouts that agree with them. MakeLeadProblem reads the
 * contract, the leader and the suits bid from the auction. It turns each call's meaning into
 * per-seat HCP and suit-length ranges through ShownRangesOf and Narrow, and clears the leader's
 * own ranges. LeadDealer then deals the leader's 39 unseen cards to the other three seats from a
 * seeded stream, keeping only layouts that fit the ranges. It widens the ranges step by step
 * through Relax when too many tries fail. LeadProblemDigest hashes every field of a problem in a
 * fixed byte order, so equal problems hash alike.
 */
#include "simulation/lead_dealer.h"

#include <algorithm>

#include "bidding/engine/auction_rules.h"
#include "bidding/engine/bidding_engine.h"

namespace karvane {

using namespace karvane::bidding;

namespace {

// The bidding engine's balanced shapes: 4333, 4432, 5332.
bool BalancedShape(std::array<int, 4> lengths) {
  // After sorting, at least 2 in the shortest suit, at least 3 in the next and at most 5 in the
  // longest admits, for 13 cards, exactly 4333, 4432 and 5332.
  std::sort(lengths.begin(), lengths.end());
  return lengths[0] >= 2 && lengths[1] >= 3 && lengths[3] <= 5;
}

// Jack 1, queen 2, king 3, ace 4; spot cards count 0.
int CardHcp(int rank) { return rank > 10 ? rank - 10 : 0; }

bool Fits(int hcp, const std::array<int, 4>& lengths, const ShownRanges& r) {
  if (hcp < r.MinHcp || hcp > r.MaxHcp) return false;
  for (int s = 0; s < 4; ++s) {
    if (lengths[s] < r.MinLength[s] || lengths[s] > r.MaxLength[s]) return false;
  }
  return !r.Balanced || BalancedShape(lengths);
}

void Narrow(ShownRanges& s, const CallMeaning& m) {
  // A meaning counted in other than high-card points has its minimum lowered by 3, with a floor of
  // 0, before it is applied as HCP.
  const int min = m.Count == PointCount::HighCard ? m.MinPoints : std::max(m.MinPoints - 3, 0);
  const int max = m.MaxPoints;
  // A meaning that does not overlap the current HCP range replaces it instead of intersecting with
  // it, so the range never goes empty.
  if (min > s.MaxHcp || max < s.MinHcp) {
    s.MinHcp = min;
    s.MaxHcp = std::max(max, min);
  } else {
    s.MinHcp = std::max(s.MinHcp, min);
    s.MaxHcp = std::min(s.MaxHcp, max);
  }
  for (int i = 0; i < 4; ++i) {
    s.MinLength[i] = std::max(s.MinLength[i], m.MinLength[i]);
    // The maximum is kept no lower than the minimum, so the length range stays non-empty even when
    // meanings conflict.
    s.MaxLength[i] = std::max(std::min(s.MaxLength[i], m.MaxLength[i]), s.MinLength[i]);
  }
  if (m.Balanced) {
    s.Balanced = true;
    for (int i = 0; i < 4; ++i) {
      s.MinLength[i] = std::max(s.MinLength[i], 2);
      s.MaxLength[i] = std::max(std::min(s.MaxLength[i], 5), s.MinLength[i]);
    }
  }
}

// Whether some balanced shape lies within the length ranges.
bool BalancedShapeFits(const ShownRanges& r) {
  // Each shape is listed in ascending order, so next_permutation walks through all of its orders
  // across the suits.
  static constexpr std::array<std::array<int, 4>, 3> Shapes = {
      {{3, 3, 3, 4}, {2, 3, 4, 4}, {2, 3, 3, 5}}};
  for (auto shape : Shapes) {
    do {
      bool fits = true;
      for (int s = 0; s < 4; ++s) fits &= shape[s] >= r.MinLength[s] && shape[s] <= r.MaxLength[s];
      if (fits) return true;
    } while (std::next_permutation(shape.begin(), shape.end()));
  }
  return false;
}

unsigned SuitsBidBy(const std::vector<TCallCode>& calls, TSeat dealer, TSeat seat) {
  unsigned suits = 0;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    // Bits are set only for suit bids by that seat; notrump and non-bid calls add nothing.
    if (SeatOfCall(dealer, static_cast<int>(i)) == seat && IsBid(calls[i]) &&
        CallStrain(calls[i]) < NoTrump)
      suits |= 1u << CallStrain(calls[i]);
  }
  return suits;
}

void Mix(std::uint64_t& h, std::uint64_t value) {
  // FNV-1a over the value's bytes, so the digest is the same on every platform.
  for (int i = 0; i < 8; ++i) {
    // Bytes are taken lowest first, each XOR-ed in and then multiplied by the FNV 64-bit prime.
    h ^= (value >> (8 * i)) & 0xff;
    h *= 0x100000001b3ull;
  }
}

}  // namespace

std::array<ShownRanges, 4> ReadShownRanges(TSeat dealer, TVulnerability vulnerability,
                                           const std::vector<TCallCode>& auction,
                                           BidSystem system) {
  return ShownRangesOf(dealer, ReadAuctionMeanings(dealer, vulnerability, auction, system, system));
}

std::array<ShownRanges, 4> ShownRangesOf(TSeat dealer, const std::vector<CallMeaning>& meanings) {
  std::array<ShownRanges, 4> shown{};
  for (std::size_t i = 0; i < meanings.size(); ++i)
    Narrow(shown[SeatOfCall(dealer, static_cast<int>(i))], meanings[i]);
  for (auto& s : shown) {
    // 37 is the most HCP one hand can hold. A balanced flag that no balanced shape could meet
    // within the length ranges is dropped.
    s.MaxHcp = std::min(s.MaxHcp, 37);
    if (s.Balanced && !BalancedShapeFits(s)) s.Balanced = false;
  }
  return shown;
}

bool FitsShownRanges(const std::array<RankMask, 4>& hand, const ShownRanges& ranges) {
  int hcp = 0;
  std::array<int, 4> lengths{};
  for (int s = 0; s < 4; ++s) {
    lengths[s] = CountCards(hand[s]);
    for (int rank = 11; rank <= 14; ++rank)
      if (hand[s] & (1 << rank)) hcp += CardHcp(rank);
  }
  return Fits(hcp, lengths, ranges);
}

LeadProblem MakeLeadProblem(const DealArray& deal, TSeat dealer, TVulnerability vulnerability,
                            const std::vector<TCallCode>& auction, BidSystem system) {
  const ContractResult contract = FinalContract(auction, dealer);
  LeadProblem problem;
  problem.Context.Strain = CallStrain(contract.Contract);
  // The leader is the seat after declarer.
  problem.Context.Leader = NextSeat(contract.Declarer);
  problem.Context.PartnerSuits = SuitsBidBy(auction, dealer, PartnerOf(problem.Context.Leader));
  problem.Context.DeclarerSideSuits = SuitsBidBy(auction, dealer, contract.Declarer) |
                                      SuitsBidBy(auction, dealer, PartnerOf(contract.Declarer));
  problem.Hand = deal[problem.Context.Leader];
  problem.Shown = ReadShownRanges(dealer, vulnerability, auction, system);
  // The leader's own calls tell it nothing it does not see.
  problem.Shown[problem.Context.Leader] = ShownRanges{};
  return problem;
}

std::uint64_t LeadProblemDigest(const LeadProblem& p) {
  // The FNV-1a 64-bit offset basis; Mix then folds in the hand, the context and every seat's
  // ranges in a fixed order.
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (RankMask m : p.Hand) Mix(h, static_cast<std::uint64_t>(m));
  Mix(h, p.Context.Strain);
  Mix(h, p.Context.Leader);
  Mix(h, p.Context.PartnerSuits);
  Mix(h, p.Context.DeclarerSideSuits);
  for (const auto& s : p.Shown) {
    Mix(h, static_cast<std::uint64_t>(s.MinHcp));
    Mix(h, static_cast<std::uint64_t>(s.MaxHcp));
    for (int i = 0; i < 4; ++i) {
      Mix(h, static_cast<std::uint64_t>(s.MinLength[i]));
      Mix(h, static_cast<std::uint64_t>(s.MaxLength[i]));
    }
    Mix(h, s.Balanced ? 1 : 0);
  }
  return h;
}

LeadDealer::LeadDealer(const LeadProblem& problem, std::uint64_t seed)
    : problem_(problem), random_(seed), ranges_(problem.Shown) {
  int n = 0;
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 2; rank <= 14; ++rank) {
      // Each unseen card is stored as suit * 13 + rank - 2, a number from 0 to 51; the leader
      // holds 13 cards, so 39 slots are filled.
      if (!(problem.Hand[suit] & (1 << rank)))
        hidden_[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(suit * 13 + rank - 2);
    }
  }
  int k = 0;
  // The three other seats, clockwise from the leader, as the starting deal order.
  for (int d = 1; d <= 3; ++d) order_[k++] = static_cast<TSeat>((problem.Context.Leader + d) & 3);
  Relax(0);
}

// Widens the ranges by at least `step` steps and until they can hold together, then orders the
// hidden seats so that the rarest hand is dealt first (a try stops at the first seat that does
// not fit).
void LeadDealer::Relax(int step) {
  // Step 0 keeps the ranges as read. Each further step widens HCP by 2 and every suit length by 1,
  // with limits 0..37 and 0..13, and drops the balanced demand. At MaxRelaxation every seat's
  // ranges are reset to defaults.
  const auto widened = [this](int step) {
    std::array<ShownRanges, 4> r = problem_.Shown;
    for (auto& s : r) {
      if (step >= MaxRelaxation) {
        s = ShownRanges{};
        continue;
      }
      if (step == 0) continue;
      s.MinHcp = std::max(s.MinHcp - 2 * step, 0);
      s.MaxHcp = std::min(s.MaxHcp + 2 * step, 37);
      for (int i = 0; i < 4; ++i) {
        s.MinLength[i] = std::max(s.MinLength[i] - step, 0);
        s.MaxLength[i] = std::min(s.MaxLength[i] + step, 13);
      }
      s.Balanced = false;
    }
    return r;
  };
  // What the hidden hands hold between them, for a quick test of ranges that cannot all hold.
  std::array<int, 4> hiddenLength{};
  int hiddenHcp = 0;
  for (int suit = 0; suit < 4; ++suit) {
    hiddenLength[suit] = 13 - CountCards(problem_.Hand[suit]);
    for (int rank = 11; rank <= 14; ++rank)
      if (!(problem_.Hand[suit] & (1 << rank))) hiddenHcp += CardHcp(rank);
  }
  // A necessary test only: each seat's length ranges must allow exactly 13 cards, and the three
  // seats' sums must bracket the unseen length of every suit and the unseen HCP.
  const auto possible = [&](const std::array<ShownRanges, 4>& r) {
    int minHcp = 0, maxHcp = 0;
    std::array<int, 4> minLength{}, maxLength{};
    for (TSeat seat : order_) {
      const ShownRanges& s = r[seat];
      int minCards = 0, maxCards = 0;
      for (int i = 0; i < 4; ++i) {
        minCards += s.MinLength[i];
        maxCards += s.MaxLength[i];
        minLength[i] += s.MinLength[i];
        maxLength[i] += s.MaxLength[i];
      }
      if (minCards > 13 || maxCards < 13 || s.MinHcp > s.MaxHcp) return false;
      minHcp += s.MinHcp;
      maxHcp += s.MaxHcp;
    }
    for (int i = 0; i < 4; ++i) {
      if (minLength[i] > hiddenLength[i] || maxLength[i] < hiddenLength[i]) return false;
    }
    return minHcp <= hiddenHcp && maxHcp >= hiddenHcp;
  };
  relaxation_ = step;
  while (relaxation_ < MaxRelaxation && !possible(widened(relaxation_))) ++relaxation_;
  ranges_ = widened(relaxation_);

  // A short trial of each seat alone ranks them; its draws come from the same stream.
  std::array<int, 4> fitting{};
  for (TSeat seat : order_) {
    // 400 trial hands per seat, each a partial Fisher-Yates shuffle of the first 13 of the 39
    // cards. This draws from random_, so the layouts that follow depend on this trial as well as
    // on the seed.
    for (int t = 0; t < 400; ++t) {
      int hcp = 0;
      std::array<int, 4> lengths{};
      for (int j = 0; j < 13; ++j) {
        const int pick = j + static_cast<int>(random_.Below(static_cast<std::uint32_t>(39 - j)));
        std::swap(hidden_[static_cast<std::size_t>(j)], hidden_[static_cast<std::size_t>(pick)]);
        const int card = hidden_[static_cast<std::size_t>(j)];
        ++lengths[card / 13];
        hcp += CardHcp(card % 13 + 2);
      }
      fitting[seat] += Fits(hcp, lengths, ranges_[seat]) ? 1 : 0;
    }
  }
  // The seat whose ranges fit fewest trials is dealt first, so a failing try is stopped as early
  // as possible.
  std::stable_sort(order_.begin(), order_.end(),
                   [&fitting](TSeat a, TSeat b) { return fitting[a] < fitting[b]; });
}

DealArray LeadDealer::Next() {
  std::uint64_t failed = 0;
  for (;;) {
    ++tries_;
    bool fits = true;
    // A partial shuffle per seat: whatever order the cards were left in, each try deals a fresh
    // uniform layout, and a try stops at the first seat that does not fit.
    for (int k = 0; k < 3 && fits; ++k) {
      int hcp = 0;
      std::array<int, 4> lengths{};
      const int first = 13 * k;
      for (int j = first; j < first + 13; ++j) {
        // The first two seats draw their 13 cards with a partial shuffle; the third gets the 13
        // left over. Because the first 26 are drawn uniformly, the layout is uniform whatever
        // order the array was left in.
        if (k < 2) {
          const int pick = j + static_cast<int>(random_.Below(static_cast<std::uint32_t>(39 - j)));
          std::swap(hidden_[static_cast<std::size_t>(j)], hidden_[static_cast<std::size_t>(pick)]);
        }
        const int card = hidden_[static_cast<std::size_t>(j)];
        ++lengths[card / 13];
        hcp += CardHcp(card % 13 + 2);
      }
      fits = Fits(hcp, lengths, ranges_[order_[static_cast<std::size_t>(k)]]);
    }
    if (fits) break;
    // After TriesPerStep failures in a row the ranges are widened one step and the count restarts.
    // Once MaxRelaxation is reached, tries go on without further widening. tries_ counts tries
    // across all calls.
    if (++failed == TriesPerStep && relaxation_ < MaxRelaxation) {
      Relax(relaxation_ + 1);
      failed = 0;
    }
  }
  DealArray deal{};
  deal[problem_.Context.Leader] = problem_.Hand;
  for (int k = 0; k < 3; ++k) {
    for (int j = 13 * k; j < 13 * k + 13; ++j) {
      const int card = hidden_[static_cast<std::size_t>(j)];
      // Each card goes back to its suit (card / 13) as the bit for its rank (card % 13 + 2), for
      // the seat dealt in that position of order_.
      deal[order_[static_cast<std::size_t>(k)]][card / 13] |= 1 << (card % 13 + 2);
    }
  }
  return deal;
}

}  // namespace karvane
