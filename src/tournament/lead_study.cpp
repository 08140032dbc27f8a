/*
 * Settles the stored opening leads of many problems in rounds. In each round, every open problem
 * draws deals from its own seeded dealer on worker threads. All of the round's deals then go to
 * the solver as one batch, and each card's tricks are summed in a Tally split by deal parity. A
 * problem stays open only while it has fewer than MaxDeals deals and the leads chosen from the two
 * halves overlap too little. Dealers and tallies persist across rounds, so a later round continues
 * the same random stream instead of repeating deals.
 */
#include "tournament/lead_study.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "tournament/double_dummy.h"

namespace karvane::tournament {

namespace {

constexpr std::uint64_t LeadStream = 9000;

// Each suit takes 13 consecutive slots with rank 2 at the bottom, so any card of rank 2..14 maps
// into 0..51.
int CardIndex(CardWord card) { return CardSuit(card) * 13 + CardRank(card) - 2; }

// The running sums of one problem, kept apart for the even- and odd-numbered deals so that the
// two halves can be compared.
struct Tally {
  std::array<std::array<int, 52>, 2> Tricks{};
  std::array<int, 2> Deals{};

  std::vector<CardAverage> Averages(const std::array<RankMask, 4>& hand, int half) const {
    std::vector<CardAverage> out;
    for (int suit = 0; suit < 4; ++suit) {
      for (int rank = 2; rank <= 14; ++rank) {
        if (!(hand[suit] & (1 << rank))) continue;
        const CardWord card = MakeCard(rank, suit);
        const int i = CardIndex(card);
        // A half of -1 pools both halves. With no deals counted, the average is 0.0 rather than a
        // division by zero.
        const double sum = half < 0 ? Tricks[0][i] + Tricks[1][i] : Tricks[half][i];
        const int n = half < 0 ? Deals[0] + Deals[1] : Deals[half];
        out.push_back({card, n > 0 ? sum / n : 0.0});
      }
    }
    return out;
  }
};

// Runs work(i) for i in 0..count-1 on the given number of threads; the first failure is rethrown.
void ForEach(int count, int threads, const std::function<void(int)>& work,
             const std::function<void()>& afterEach) {
  std::atomic<int> next{0};
  std::mutex lock;
  std::exception_ptr failure;
  const auto run = [&] {
    // The atomic next++ gives each index to exactly one thread, and each thread stops once the
    // counter passes count.
    for (int i = next++; i < count; i = next++) {
      try {
        work(i);
      } catch (...) {
        std::lock_guard guard(lock);
        if (!failure) failure = std::current_exception();
        // Only the first exception is kept. The failing thread stops taking work, but the other
        // threads keep going until the indices run out, and the exception is rethrown after they
        // all join.
        return;
      }
      // afterEach runs under the lock, so progress callbacks and the counters they update never
      // overlap.
      std::lock_guard guard(lock);
      if (afterEach) afterEach();
    }
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < std::max(1, threads); ++t) pool.emplace_back(run);
  for (auto& thread : pool) thread.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace

int LeadOverlap(const std::vector<WeightedLead>& a, const std::vector<WeightedLead>& b) {
  int common = 0;
  for (const auto& x : a) {
    for (const auto& y : b) {
      // Each shared card contributes the smaller of its two weights. For example, {A 60, K 40} and
      // {A 50, Q 50} have 50 in common.
      if (x.Card == y.Card) common += std::min(x.Weight, y.Weight);
    }
  }
  return common;
}

std::vector<LeadStudy> StudyLeads(const std::vector<LeadProblem>& problems,
                                  const LeadStudyOptions& options, const ProgressReport& progress) {
  const int count = static_cast<int>(problems.size());
  std::vector<std::unique_ptr<LeadDealer>> dealers(problems.size());
  std::vector<Tally> tallies(problems.size());
  std::vector<LeadStudy> studies(problems.size());
  std::vector<int> open(problems.size());
  for (int i = 0; i < count; ++i) open[static_cast<std::size_t>(i)] = i;

  for (int round = 1; !open.empty(); ++round) {
    const int more = round == 1 ? options.FirstDeals : options.MoreDeals;
    const std::string suffix = " (round " + std::to_string(round) + ")";
    // Draw the round's deals, each problem from its own stream.
    std::vector<std::vector<DealArray>> drawn(open.size());
    long long problemsDrawn = 0;
    ForEach(
        static_cast<int>(open.size()), options.Threads,
        [&](int k) {
          // Throwing is how a stop request leaves ForEach; the exception reaches the caller after
          // the threads join.
          if (options.Stop.stop_requested()) throw SolveCancelled();
          const int p = open[static_cast<std::size_t>(k)];
          auto& dealer = dealers[static_cast<std::size_t>(p)];
          const LeadProblem& problem = problems[static_cast<std::size_t>(p)];
          // A dealer is created only on a problem's first round. Reusing it later keeps drawing
          // further along the same seeded stream.
          if (!dealer) {
            dealer = std::make_unique<LeadDealer>(
                problem,
                PortableRandom::ForItem(options.Seed, LeadStream, LeadProblemDigest(problem))
                    .Next());
          }
          auto& deals = drawn[static_cast<std::size_t>(k)];
          for (int d = 0; d < more; ++d) deals.push_back(dealer->Next());
        },
        [&] {
          // problemsDrawn is only incremented inside ForEach's lock, so the count stays exact.
          if (progress)
            progress({"lead deals" + suffix, "problems", ++problemsDrawn,
                      static_cast<long long>(open.size())});
        });

    // Deals are flattened in open order and then in draw order. The tally loop below walks solved
    // with `at` in exactly this order, so the two loops must stay in step.
    std::vector<LeadDeal> batch;
    for (std::size_t k = 0; k < open.size(); ++k) {
      const LeadProblem& problem = problems[static_cast<std::size_t>(open[k])];
      for (const auto& deal : drawn[k])
        batch.push_back({deal, problem.Context.Strain, problem.Context.Leader});
    }
    const auto solved = SolveOpeningLeadsBatch(
        batch,
        [&](std::size_t done) {
          if (progress)
            progress({"double dummy" + suffix, "deals", static_cast<long long>(done),
                      static_cast<long long>(batch.size())});
        },
        options.Stop);

    std::vector<int> stillOpen;
    std::size_t at = 0;
    for (std::size_t k = 0; k < open.size(); ++k) {
      const int p = open[k];
      const LeadProblem& problem = problems[static_cast<std::size_t>(p)];
      Tally& tally = tallies[static_cast<std::size_t>(p)];
      for (std::size_t d = 0; d < drawn[k].size(); ++d, ++at) {
        // Halves alternate by the running deal total, so deals 0, 2, 4… go to half 0 and 1, 3, 5…
        // go to half 1, whatever the round boundaries.
        const int half = (tally.Deals[0] + tally.Deals[1]) % 2;
        for (const auto& ct : solved[at]) tally.Tricks[half][CardIndex(ct.Card)] += ct.Tricks;
        ++tally.Deals[half];
      }
      LeadStudy& study = studies[static_cast<std::size_t>(p)];
      study.Deals = tally.Deals[0] + tally.Deals[1];
      study.Relaxation = dealers[static_cast<std::size_t>(p)]->Relaxation();
      study.Averages = tally.Averages(problem.Hand, -1);
      study.Leads = ChooseStoredLeads(problem.Hand, problem.Context, study.Averages, options.Blend);
      const auto even = ChooseStoredLeads(problem.Hand, problem.Context,
                                          tally.Averages(problem.Hand, 0), options.Blend);
      const auto odd = ChooseStoredLeads(problem.Hand, problem.Context,
                                         tally.Averages(problem.Hand, 1), options.Blend);
      // With the defaults, a problem gets 8 deals. If its even and odd overlap is, say, 60 (below
      // 75), it gets 8 more for 16, and then 24. At 24 (MaxDeals) it closes whether or not the
      // halves agree.
      if (study.Deals < options.MaxDeals && LeadOverlap(even, odd) < options.SettledOverlap)
        stillOpen.push_back(p);
    }
    open = std::move(stillOpen);
  }
  return studies;
}

}  // namespace karvane::tournament
