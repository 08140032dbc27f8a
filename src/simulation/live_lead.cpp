/*
 * Chooses the leads for a lead problem by simulation. A LeadDealer seeded from the problem's
 * digest draws each round's deals, and the caller's solver gives the defenders' tricks after every
 * held card on each deal. The sums are kept in two halves by deal number. After each round the
 * leads are chosen from all deals, and the rounds end at MaxDeals or once the leads chosen from
 * either half share enough weight.
 */
#include "simulation/live_lead.h"

#include <algorithm>
#include <array>

namespace karvane {

namespace {

// The stream the generator draws the stored leads' deals from.
constexpr std::uint64_t LeadStream = 9000;

// Card number 0..51: for example suit 3, rank 14 gives 3 * 13 + 14 - 2 = 51.
int CardIndex(CardWord card) { return CardSuit(card) * 13 + CardRank(card) - 2; }

// Running sums kept apart for the even- and odd-numbered deals, so that the halves can be
// compared.
struct Tally {
  std::array<std::array<double, 52>, 2> Tricks{};
  std::array<int, 2> Deals{};

  // One entry per held card, equal cards included; half 0 or 1 reads that half alone, a negative
  // half both. A card's average is 0 while no deal is counted.
  std::vector<CardAverage> Averages(const std::array<RankMask, 4>& hand, int half) const {
    std::vector<CardAverage> out;
    for (int suit = 0; suit < 4; ++suit) {
      for (int rank = 2; rank <= 14; ++rank) {
        if (!(hand[suit] & (1 << rank))) continue;
        const CardWord card = MakeCard(rank, suit);
        const int i = CardIndex(card);
        const double sum = half < 0 ? Tricks[0][i] + Tricks[1][i] : Tricks[half][i];
        const int n = half < 0 ? Deals[0] + Deals[1] : Deals[half];
        out.push_back({card, n > 0 ? sum / n : 0.0});
      }
    }
    return out;
  }
};

}  // namespace

int SharedLeadWeight(const std::vector<WeightedLead>& a, const std::vector<WeightedLead>& b) {
  int common = 0;
  for (const auto& x : a) {
    for (const auto& y : b) {
      // For example {A 60, B 40} and {A 50, C 50} share min(60, 50) = 50.
      if (x.Card == y.Card) common += std::min(x.Weight, y.Weight);
    }
  }
  return common;
}

std::vector<WeightedLead> LiveLeads(const LeadProblem& problem, std::uint64_t seed,
                                    const LeadSolve& solve, const LiveLeadOptions& options,
                                    std::stop_token stop) {
  LeadDealer dealer(problem,
                    PortableRandom::ForItem(seed, LeadStream, LeadProblemDigest(problem)).Next());
  Tally tally;
  std::vector<WeightedLead> leads;
  for (int round = 1;; ++round) {
    const int more = round == 1 ? options.FirstDeals : options.MoreDeals;
    std::vector<DealArray> deals;
    for (int d = 0; d < more; ++d) deals.push_back(dealer.Next());
    // A stop returns no leads at all, not even those chosen in earlier rounds.
    if (stop.stop_requested()) return {};
    // One batch a round, so that the solver works the deals side by side.
    for (const auto& cards : solve(deals, problem.Context.Strain, problem.Context.Leader)) {
      // Each result goes to the half given by the count so far, so results alternate 0, 1, 0, ...
      // in deal order, across rounds too.
      const int half = (tally.Deals[0] + tally.Deals[1]) % 2;
      for (const CardAverage& card : cards) tally.Tricks[half][CardIndex(card.Card)] += card.Tricks;
      ++tally.Deals[half];
    }
    leads = ChooseStoredLeads(problem.Hand, problem.Context, tally.Averages(problem.Hand, -1),
                              options.Blend);
    const int counted = tally.Deals[0] + tally.Deals[1];
    // With the defaults, 8 + 8 + 8 deals reach the cap of 24 after the third round.
    if (counted >= options.MaxDeals) break;
    const auto even = ChooseStoredLeads(problem.Hand, problem.Context,
                                        tally.Averages(problem.Hand, 0), options.Blend);
    const auto odd = ChooseStoredLeads(problem.Hand, problem.Context,
                                       tally.Averages(problem.Hand, 1), options.Blend);
    if (SharedLeadWeight(even, odd) >= options.SettledOverlap) break;
  }
  return leads;
}

}  // namespace karvane
