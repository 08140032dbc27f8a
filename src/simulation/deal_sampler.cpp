/*
 * Draws layouts of the unseen cards that obey everything seen, then filters them by what the
 * auction showed. The constructor checks the hard limits and lists each suit's hidden ranks and
 * each seat's missing card count. It also fills a memo of Ways, the exact number of layouts for
 * each suit and the room left in every seat. DrawHard uses those counts to choose each suit's
 * split with its true weight, so every layout under the hard limits is equally likely. Next
 * rejects draws through FitsSoft and calls Relax to widen the auction ranges after repeated
 * failures.
 */
#include "simulation/deal_sampler.h"

#include <algorithm>

namespace karvane {

namespace {

using bidding::Phrase;

// Factorials of 0 to 13, enough for any suit's hidden cards and any split of them.
constexpr std::array<double, 14> Factorial = {
    1.0,    1.0,     2.0,      6.0,       24.0,       120.0,       720.0,
    5040.0, 40320.0, 362880.0, 3628800.0, 39916800.0, 479001600.0, 6227020800.0};

// Ranks 11 to 14 score 1 to 4 high-card points; every lower rank scores none.
int CardHcp(int rank) { return rank > 10 ? rank - 10 : 0; }

bool Holds(const std::array<RankMask, 4>& hand, TSuit suit, int rank) {
  return (hand[suit] & (1 << rank)) != 0;
}

int RoomIndex(int suit, const std::array<int, 4>& room) {
  return ((suit * 14 + room[0]) * 14 + room[1]) * 14 * 14 + room[2] * 14 + room[3];
}

// Every split of k cards between the four seats within room, seats in `closed` taking none.
template <typename Visit>
void ForEachSplit(int k, const std::array<int, 4>& room, unsigned closed, Visit visit) {
  // A seat is capped by its room and by k, and a seat that has shown out of the suit is capped at
  // 0.
  std::array<int, 4> top{};
  for (int s = 0; s < 4; ++s) top[s] = (closed & (1u << s)) ? 0 : std::min(room[s], k);
  std::array<int, 4> c{};
  for (c[0] = 0; c[0] <= top[0]; ++c[0]) {
    for (c[1] = 0; c[1] <= top[1] && c[0] + c[1] <= k; ++c[1]) {
      for (c[2] = 0; c[2] <= top[2] && c[0] + c[1] + c[2] <= k; ++c[2]) {
        // The fourth seat takes the remainder so every split sums to k. For example, k = 2 with
        // all rooms at 1 skips {0,0,0,2} because c[3] exceeds top[3].
        c[3] = k - c[0] - c[1] - c[2];
        if (c[3] > top[3]) continue;
        visit(c);
      }
    }
  }
}

// Counts the ways to send k distinct cards into groups of the given sizes: k = 3 split {1,2,0,0}
// gives 6 / 2 = 3.
double Multinomial(int k, const std::array<int, 4>& c) {
  return Factorial[k] / (Factorial[c[0]] * Factorial[c[1]] * Factorial[c[2]] * Factorial[c[3]]);
}

}  // namespace

// Meaning i belongs to seat (dealer + i) & 3, so the calls rotate from the dealer; a seat's later
// answer overwrites the same field of an earlier one.
std::array<HonourAnswers, 4> ReadHonourAnswers(TSeat dealer,
                                               const std::vector<bidding::CallMeaning>& meanings,
                                               TStrain trumps) {
  std::array<HonourAnswers, 4> answers{};
  for (std::size_t i = 0; i < meanings.size(); ++i) {
    HonourAnswers& a = answers[(dealer + i) & 3];
    const bool keyCards = trumps < NoTrump;
    switch (meanings[i].Label) {
      case Phrase::ZeroOrThreeKeyCards:
        if (keyCards) a.KeyCards = 1u << 0 | 1u << 3;
        break;
      case Phrase::OneOrFourKeyCards:
        if (keyCards) a.KeyCards = 1u << 1 | 1u << 4;
        break;
      case Phrase::TwoKeyCards:
        if (keyCards) {
          a.KeyCards = 1u << 2 | 1u << 5;
          a.TrumpQueen = 0;
        }
        break;
      case Phrase::TwoKeyCardsWithQueen:
        if (keyCards) {
          a.KeyCards = 1u << 2 | 1u << 5;
          a.TrumpQueen = 1;
        }
        break;
      // "With the queen" may also stand for a long fit, so only the denial is read.
      case Phrase::NoTrumpQueen:
        if (keyCards) a.TrumpQueen = 0;
        break;
      case Phrase::NoKing:
        a.Kings = 1u << 0;
        break;
      case Phrase::OneKing:
        a.Kings = 1u << 1;
        break;
      case Phrase::TwoKings:
        a.Kings = 1u << 2;
        break;
      case Phrase::ThreeKings:
        a.Kings = 1u << 3;
        break;
      default:
        break;
    }
    // TrumpSuit is recorded only in a suit contract once the seat has given some answer; in no
    // trump only king answers are kept and TrumpSuit stays -1.
    if (keyCards && (a.KeyCards != 0 || a.TrumpQueen >= 0 || a.Kings != 0)) a.TrumpSuit = trumps;
  }
  return answers;
}

// A hand fits when every told field matches. Key cards are aces plus the trump king: two aces and
// the trump king make 3, which fits bit 3 of "zero or three". Kings leave out the trump king and
// are capped at 3. The key-card and queen checks need a recorded trump suit; the king check does
// not.
bool FitsHonourAnswers(const std::array<RankMask, 4>& hand, const HonourAnswers& answers) {
  const int t = answers.TrumpSuit;
  int aces = 0, kings = 0;
  for (TSuit s = 0; s < 4; ++s) {
    aces += Holds(hand, s, 14) ? 1 : 0;
    kings += Holds(hand, s, 13) ? 1 : 0;
  }
  const bool trumpKing = t >= 0 && Holds(hand, static_cast<TSuit>(t), 13);
  if (answers.KeyCards != 0 && t >= 0) {
    if (!(answers.KeyCards & (1u << (aces + (trumpKing ? 1 : 0))))) return false;
  }
  if (answers.TrumpQueen >= 0 && t >= 0) {
    if (Holds(hand, static_cast<TSuit>(t), 12) != (answers.TrumpQueen == 1)) return false;
  }
  if (answers.Kings != 0) {
    if (!(answers.Kings & (1u << std::min(kings - (trumpKing ? 1 : 0), 3)))) return false;
  }
  return true;
}

// ranges_ starts as the auction's ranges and is replaced by Relax; limits_ keeps its own copy,
// which the steps below may clear.
DealSampler::DealSampler(const SampleLimits& limits, std::uint64_t seed)
    : limits_(limits), random_(seed), ranges_(limits.Shown) {
  // Every card once at most, counts that add up.
  possible_ = true;
  int hiddenTotal = 0, needTotal = 0;
  for (TSuit suit = 0; suit < 4; ++suit) {
    RankMask seen = 0;
    for (TSeat seat = 0; seat < 4; ++seat) {
      // A card held or played by two seats, a card both known and played by one seat, or a bit
      // outside the rank mask makes the limits impossible.
      const RankMask mine = limits.Known[seat][suit] | limits.Played[seat][suit];
      if ((seen & mine) || (limits.Known[seat][suit] & limits.Played[seat][suit]) ||
          (mine & ~0x7ffc))
        possible_ = false;
      seen |= mine;
      // A seat that has shown out holds none of the suit, seen or not.
      if ((limits.ShownOut[seat] & (1u << suit)) && limits.Known[seat][suit]) possible_ = false;
    }
    // A suit's hidden ranks are those that no seat is known to hold and no seat has played.
    for (int rank = 2; rank <= 14; ++rank)
      if (!(seen & (1 << rank))) hidden_[suit].push_back(static_cast<std::uint8_t>(rank));
    hiddenTotal += static_cast<int>(hidden_[suit].size());
  }
  for (TSeat seat = 0; seat < 4; ++seat) {
    int known = 0;
    for (TSuit suit = 0; suit < 4; ++suit) known += CountCards(limits.Known[seat][suit]);
    // A seat still holding 10 cards with 4 of them seen needs 6 hidden cards.
    need_[seat] = limits.Held[seat] - known;
    if (need_[seat] < 0 || limits.Held[seat] > 13) possible_ = false;
    needTotal += need_[seat];
    // A seat whose cards are all seen is judged by nothing else.
    if (need_[seat] == 0) {
      ranges_[seat] = ShownRanges{};
      limits_.Shown[seat] = ShownRanges{};
      limits_.Answers[seat] = HonourAnswers{};
    }
  }
  // The hidden cards must exactly fill what the seats still need.
  if (needTotal != hiddenTotal) possible_ = false;
  if (!possible_) return;
  // One slot for every suit and room combination RoomIndex can produce; -1 marks a count not yet
  // worked out.
  ways_.assign(static_cast<std::size_t>(5 * 14 * 14 * 14 * 14), -1.0);
  std::array<int, 4> room{};
  for (TSeat seat = 0; seat < 4; ++seat) room[seat] = std::max(need_[seat], 0);
  // Even when the counts match, the voids can leave no layout, for example when a suit's hidden
  // cards may go only to seats without room.
  possible_ = Ways(0, room) > 0;
  // Relax(0) sets the step-0 ranges and widens them until SoftPossible holds.
  if (possible_) Relax(0);
}

// The number of ways to deal the hidden cards of suits `suit` onwards into the room left.
double DealSampler::Ways(int suit, const std::array<int, 4>& room) {
  // A layout counts only if every seat's room ends exactly filled.
  if (suit == 4) return room == std::array<int, 4>{} ? 1.0 : 0.0;
  double& memo = ways_[static_cast<std::size_t>(RoomIndex(suit, room))];
  if (memo >= 0) return memo;
  unsigned closed = 0;
  for (TSeat seat = 0; seat < 4; ++seat)
    if (limits_.ShownOut[seat] & (1u << suit)) closed |= 1u << seat;
  const int k = static_cast<int>(hidden_[suit].size());
  double total = 0;
  ForEachSplit(k, room, closed, [&](const std::array<int, 4>& c) {
    std::array<int, 4> rest{};
    for (int s = 0; s < 4; ++s) rest[s] = room[s] - c[s];
    // Each split is weighted by the ways to pick its cards times the layouts of the remaining
    // suits into the room left.
    total += Multinomial(k, c) * Ways(suit + 1, rest);
  });
  memo = total;
  return total;
}

DealArray DealSampler::DrawHard() {
  // The deal starts from the seen cards; played cards are not part of it.
  DealArray deal = limits_.Known;
  std::array<int, 4> room{};
  for (TSeat seat = 0; seat < 4; ++seat) room[seat] = need_[seat];
  for (int suit = 0; suit < 4; ++suit) {
    unsigned closed = 0;
    for (TSeat seat = 0; seat < 4; ++seat)
      if (limits_.ShownOut[seat] & (1u << suit)) closed |= 1u << seat;
    const int k = static_cast<int>(hidden_[suit].size());
    const auto weight = [&](const std::array<int, 4>& c) {
      std::array<int, 4> rest{};
      for (int s = 0; s < 4; ++s) rest[s] = room[s] - c[s];
      return Multinomial(k, c) * Ways(suit + 1, rest);
    };
    // pick falls uniformly in the total weight of the splits; walking through them and
    // subtracting, the first split whose weight exceeds what is left is chosen, so each split is
    // taken in proportion to its layouts.
    double pick = random_.Unit() * Ways(suit, room);
    std::array<int, 4> chosen{-1, -1, -1, -1};
    std::array<int, 4> last{};
    ForEachSplit(k, room, closed, [&](const std::array<int, 4>& c) {
      const double w = weight(c);
      if (w <= 0) return;
      last = c;
      if (chosen[0] < 0 && pick < w) chosen = c;
      pick -= w;
    });
    if (chosen[0] < 0) chosen = last;  // rounding at the far end
    // Which cards of the suit go where: a partial shuffle.
    std::vector<std::uint8_t>& cards = hidden_[static_cast<std::size_t>(suit)];
    int at = 0;
    for (TSeat seat = 0; seat < 4; ++seat) {
      for (int n = 0; n < chosen[seat]; ++n, ++at) {
        // A partial Fisher–Yates step: a random card from the rest moves to position at, and
        // positions are handed to seat 0 first, then 1, and so on. hidden_ is reordered, but it
        // holds the same ranks.
        const int j = at + static_cast<int>(random_.Below(static_cast<std::uint32_t>(k - at)));
        std::swap(cards[static_cast<std::size_t>(at)], cards[static_cast<std::size_t>(j)]);
        deal[seat][suit] |= static_cast<RankMask>(1 << cards[static_cast<std::size_t>(at)]);
      }
      // The room left shrinks so the next suit's split and weights see only the space still open.
      room[seat] -= chosen[seat];
    }
  }
  return deal;
}

bool DealSampler::FitsSoft(const DealArray& holding) const {
  // At the last step only the hard limits remain, so every draw passes.
  if (relaxation_ >= MaxRelaxation) return true;
  for (TSeat seat = 0; seat < 4; ++seat) {
    if (need_[seat] == 0) continue;
    std::array<RankMask, 4> whole{};
    for (TSuit suit = 0; suit < 4; ++suit)
      whole[suit] = holding[seat][suit] | limits_.Played[seat][suit];
    if (!FitsShownRanges(whole, ranges_[seat])) return false;
    if (relaxation_ < DropAnswersAt && !FitsHonourAnswers(whole, limits_.Answers[seat]))
      return false;
  }
  return true;
}

bool DealSampler::SoftPossible() const {
  for (TSeat seat = 0; seat < 4; ++seat) {
    if (need_[seat] == 0) continue;
    const ShownRanges& r = ranges_[seat];
    int fixedHcp = 0, hiddenHcp = 0;
    for (TSuit suit = 0; suit < 4; ++suit) {
      const RankMask fixed = limits_.Known[seat][suit] | limits_.Played[seat][suit];
      const int length = CountCards(fixed);
      for (int rank = 11; rank <= 14; ++rank) fixedHcp += (fixed & (1 << rank)) ? CardHcp(rank) : 0;
      const bool open = !(limits_.ShownOut[seat] & (1u << suit));
      // An open suit can grow by at most the seat's need or the suit's hidden cards; a suit the
      // seat has shown out of stays at its fixed length.
      const int most =
          length + (open ? std::min(need_[seat], static_cast<int>(hidden_[suit].size())) : 0);
      if (length > r.MaxLength[suit] || most < r.MinLength[suit]) return false;
      if (open)
        for (int rank : hidden_[suit]) hiddenHcp += CardHcp(rank);
    }
    // Each seat is tested alone against all the hidden honours of its open suits, so this rejects
    // only steps that surely cannot hold, not every step that cannot.
    if (fixedHcp > r.MaxHcp || fixedHcp + hiddenHcp < r.MinHcp) return false;
  }
  return true;
}

void DealSampler::Relax(int step) {
  relaxation_ = step;
  for (;;) {
    for (TSeat seat = 0; seat < 4; ++seat) {
      // Each step widens the auction's original ranges rather than the last step's: step 2 turns
      // 12..14 points into 8..18.
      ShownRanges s = limits_.Shown[seat];
      if (relaxation_ >= MaxRelaxation) {
        s = ShownRanges{};
      } else if (relaxation_ > 0) {
        s.MinHcp = std::max(s.MinHcp - 2 * relaxation_, 0);
        s.MaxHcp = std::min(s.MaxHcp + 2 * relaxation_, 37);
        for (int i = 0; i < 4; ++i) {
          s.MinLength[i] = std::max(s.MinLength[i] - relaxation_, 0);
          s.MaxLength[i] = std::min(s.MaxLength[i] + relaxation_, 13);
        }
        s.Balanced = false;
      }
      ranges_[seat] = s;
    }
    // The loop always ends, because at MaxRelaxation it returns without testing.
    if (relaxation_ >= MaxRelaxation || SoftPossible()) return;
    ++relaxation_;
  }
}

DealArray DealSampler::Next() {
  // With impossible limits only the seen cards come back.
  if (!possible_) return limits_.Known;
  std::uint64_t failed = 0;
  for (;;) {
    // tries_ counts every draw across all calls, and relaxation_ carries over to later calls.
    ++tries_;
    DealArray deal = DrawHard();
    if (FitsSoft(deal)) return deal;
    // After TriesPerStep failures in a row the limits widen a step; once at MaxRelaxation,
    // FitsSoft accepts every draw, so the loop ends.
    if (++failed >= TriesPerStep && relaxation_ < MaxRelaxation) {
      Relax(relaxation_ + 1);
      failed = 0;
    }
  }
}

}  // namespace karvane
