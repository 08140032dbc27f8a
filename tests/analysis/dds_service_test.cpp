/*
 * Tests the solver service against direct single solves. Random full deals are shuffled from a
 * seed and cut down to mid-play positions by fixed rules. Each batch, priority and threading case
 * is then compared with SolvePosition, SolveTrickTable or AnalysePlay on the same input. Batches
 * report progress and can be stopped through SolveBatchOptions, which ends them with
 * SolveCancelled. The SolverTurns tests use WithSolver and SolverWaiting to hold the solver on one
 * thread and line up waiting callers, so the order in which turns are granted can be observed
 * without timing.
 */
#include "analysis/dds_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <random>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "analysis/play_replay.h"
#include "analysis/solver.h"

namespace karvane {
namespace {

// Gives the same deal for the same seed: the 52 cards are listed suit by suit, shuffled, and dealt
// in runs of 13. Each card sets bit rank (2 to 14) in its suit's mask.
DealArray ShuffledDeal(std::uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<CardWord> cards;
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 2; rank <= 14; ++rank) cards.push_back(MakeCard(rank, suit));
  }
  // Walks from the last card down, swapping each with one at or before it, so every position is
  // drawn once.
  for (std::size_t i = cards.size() - 1; i > 0; --i) std::swap(cards[i], cards[random() % (i + 1)]);
  DealArray deal{};
  // i / 13 picks the hand: cards 0 to 12 go to hand 0, card 20 goes to hand 1, card 51 to hand 3.
  for (std::size_t i = 0; i < cards.size(); ++i)
    deal[i / 13][CardSuit(cards[i])] |= static_cast<RankMask>(1u << CardRank(cards[i]));
  return deal;
}

// Scans ranks upward, so the first rank found is the lowest held. It returns 0 for a void suit,
// which callers test as "no card".
CardWord LowestCard(const std::array<RankMask, 4>& hand, int suit) {
  for (int rank = 2; rank <= 14; ++rank) {
    if (hand[suit] & (1 << rank)) return MakeCard(rank, suit);
  }
  return 0;
}

// Takes the card out of the hand that holds it.
void Remove(DealArray& deal, TSeat seat, CardWord card) {
  deal[seat][CardSuit(card)] &= static_cast<RankMask>(~(1u << CardRank(card)));
}

// A position part-way through the play: every hand gives up its lowest cards for the tricks
// already played, then trickCards cards go to the trick in progress, each following suit with
// its lowest card where it can.
SolvePositionRequest Position(std::uint32_t seed, int tricksPlayed, int trickCards) {
  SolvePositionRequest position;
  position.Remaining = ShuffledDeal(seed);
  position.Strain = static_cast<TStrain>(seed % 5);
  position.Leader = static_cast<TSeat>(seed % 4);
  // For each trick, every seat loses the lowest card of the lowest-numbered suit it holds, so all
  // hands keep 13 - tricksPlayed cards.
  for (int t = 0; t < tricksPlayed; ++t) {
    for (TSeat seat = 0; seat < 4; ++seat) {
      for (int suit = 0; suit < 4; ++suit) {
        if (const CardWord card = LowestCard(position.Remaining[seat], suit)) {
          Remove(position.Remaining, seat, card);
          break;
        }
      }
    }
  }
  for (int k = 0; k < trickCards; ++k) {
    // & 3 wraps the seat, so the leader plays first and the others follow in turn.
    const TSeat seat = (position.Leader + k) & 3;
    const auto& hand = position.Remaining[seat];
    // For k > 0 a seat plays its lowest card of the led suit. When it is void, or when it leads,
    // the loop from suit 3 down takes the lowest card of the highest-numbered suit it holds.
    CardWord card = k > 0 ? LowestCard(hand, CardSuit(position.TrickCards[0])) : 0;
    for (int suit = 3; card == 0 && suit >= 0; --suit) card = LowestCard(hand, suit);
    Remove(position.Remaining, seat, card);
    position.TrickCards.push_back(card);
  }
  return position;
}

// Mostly middle-game positions, every eighth an opening lead.
std::vector<SolvePositionRequest> MixedPositions(int count) {
  std::vector<SolvePositionRequest> positions;
  for (int i = 0; i < count; ++i)
    positions.push_back(Position(100 + i, i % 8 == 0 ? 0 : 4 + i % 5, i % 4));
  return positions;
}

// Opening leads on full deals: the slowest kind of position there is.
std::vector<SolvePositionRequest> OpeningLeads(int count) {
  std::vector<SolvePositionRequest> positions;
  // Seeds from 5000 keep these deals apart from those of MixedPositions.
  for (int i = 0; i < count; ++i) positions.push_back(Position(5000 + i, 0, 0));
  return positions;
}

// Orders by card code so a batch answer and a single solve compare equal whatever order each lists
// the cards in.
std::vector<CardValue> Sorted(std::vector<CardValue> cards) {
  std::sort(cards.begin(), cards.end(),
            [](const CardValue& a, const CardValue& b) { return a.Card < b.Card; });
  return cards;
}

// The reference answer: one direct SolvePosition call, outside any batch.
std::vector<CardValue> SolvedAlone(const SolvePositionRequest& p) {
  return Sorted(SolvePosition(p.Remaining, p.Strain, p.Leader, p.TrickCards));
}

TEST(SolvePositions, BatchAgreesWithSingleSolves) {
  const auto positions = MixedPositions(40);
  // The same 40 positions run at both priorities. Each batch entry must be Ok and match its
  // position solved alone, index for index.
  for (const SolvePriority priority : {SolvePriority::Table, SolvePriority::Background}) {
    const auto batch = SolvePositions(positions, priority);
    ASSERT_EQ(batch.size(), positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
      ASSERT_TRUE(batch[i].Ok()) << i << ": " << batch[i].Error;
      EXPECT_EQ(Sorted(batch[i].Cards), SolvedAlone(positions[i])) << "position " << i;
    }
  }
}

TEST(SolvePositions, EveryCardOfTheSeatToPlayIsScored) {
  for (const auto& position : MixedPositions(8)) {
    // The seat to play is the leader plus the cards already in the trick, wrapped to 0 to 3. It
    // must follow the led suit if it holds any card of it.
    const TSeat toPlay = (position.Leader + position.TrickCards.size()) & 3;
    const auto& hand = position.Remaining[toPlay];
    const bool follows =
        !position.TrickCards.empty() && hand[CardSuit(position.TrickCards[0])] != 0;
    // Legal cards are every held card when leading or void, otherwise only those of the led suit.
    // The solver must score exactly that many, each from this hand.
    int legal = 0;
    for (int suit = 0; suit < 4; ++suit) {
      if (!follows || suit == CardSuit(position.TrickCards[0])) legal += CountCards(hand[suit]);
    }
    const auto cards = SolvedAlone(position);
    EXPECT_EQ(static_cast<int>(cards.size()), legal);
    for (const CardValue& value : cards)
      EXPECT_TRUE(hand[CardSuit(value.Card)] & (1 << CardRank(value.Card)));
  }
}

// A refused position is answered with its reason; the rest of the batch is solved all the same.
TEST(SolvePositions, RefusedPositionsAreAnsweredOneByOne) {
  auto positions = MixedPositions(6);
  // Position 1 gets a second copy of West's cards in East's hand, and position 3 has North's hand
  // emptied.
  positions[1].Remaining[East] = positions[1].Remaining[West];
  positions[3].Remaining[North] = {};
  // Position 4 has no trick cards (4 % 4 is 0), so it gets MakeCard(1, Clubs), a rank below the 2
  // to 14 the deals use.
  positions[4].TrickCards.push_back(
      positions[4].TrickCards.empty() ? MakeCard(1, Clubs) : positions[4].TrickCards.front());
  const auto results = SolvePositions(positions, SolvePriority::Background);
  ASSERT_EQ(results.size(), positions.size());
  // The untouched positions must still match their single solves.
  for (const std::size_t i : {0u, 2u, 5u}) {
    ASSERT_TRUE(results[i].Ok()) << results[i].Error;
    EXPECT_EQ(Sorted(results[i].Cards), SolvedAlone(positions[i]));
  }
  for (const std::size_t i : {1u, 3u, 4u}) {
    EXPECT_FALSE(results[i].Ok()) << i;
    EXPECT_TRUE(results[i].Cards.empty());
    // rfind with start 0 checks that the error begins with this prefix.
    EXPECT_EQ(results[i].Error.rfind("SolveBoard: ", 0), 0u) << results[i].Error;
  }
}

TEST(SolvePositions, ProgressCountsEveryPositionAndStopEndsTheBatch) {
  const auto positions = MixedPositions(12);
  std::vector<std::size_t> reported;
  SolveBatchOptions options;
  // The reported counts must never fall and must end at the batch size.
  options.Progress = [&](std::size_t done) { reported.push_back(done); };
  SolvePositions(positions, SolvePriority::Background, options);
  ASSERT_FALSE(reported.empty());
  EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
  EXPECT_EQ(reported.back(), positions.size());

  std::stop_source stop;
  options.Stop = stop.get_token();
  // Stopping from the progress callback lets the chunk that just reported finish; the next chunk
  // sees the token and throws.
  options.Progress = [&](std::size_t) { stop.request_stop(); };
  EXPECT_THROW(SolvePositions(OpeningLeads(20), SolvePriority::Background, options),
               SolveCancelled);
  // A stop requested before the first chunk solves nothing.
  options.Progress = [](std::size_t) { ADD_FAILURE() << "a chunk was solved"; };
  // The source is still stopped from the call before, so this batch meets the stop before it
  // starts.
  EXPECT_THROW(SolvePositions(positions, SolvePriority::Table, options), SolveCancelled);
  // An empty batch gives an empty result, without options.
  EXPECT_TRUE(SolvePositions({}, SolvePriority::Table).empty());
}

// Waits, without a clock, until the given number of callers wait for the solver.
void AwaitWaiting(SolvePriority priority, int count) {
  while (SolverWaiting(priority) < count) std::this_thread::yield();
}

// A background holder keeps the solver while four callers queue in a known order. Once it is
// released, the table callers must run before the background ones, each group in arrival order.
TEST(SolverTurns, TableCallersGoFirstThenInTheOrderTheyCame) {
  std::mutex lock;
  std::condition_variable changed;
  bool release = false;
  std::vector<std::string> order;
  const auto record = [&](const char* name) {
    std::lock_guard guard(lock);
    order.push_back(name);
  };
  // The holder records itself, wakes the main thread, then keeps its turn until release is set.
  std::thread holder([&] {
    WithSolver(SolvePriority::Background, [&] {
      record("holder");
      std::unique_lock wait(lock);
      changed.notify_all();
      changed.wait(wait, [&] { return release; });
    });
  });
  {
    std::unique_lock wait(lock);
    // Waits until the holder has the solver, so every later caller has to queue.
    changed.wait(wait, [&] { return !order.empty(); });
  }
  std::vector<std::thread> callers;
  // Starts one caller and spins until the waiting counts reach the given totals. Each caller is
  // therefore queued before the next one starts; table and background are the cumulative counts
  // after this caller.
  const auto queue = [&](const char* name, SolvePriority priority, int table, int background) {
    // name and priority are copied into the thread because queue's parameters end when queue
    // returns.
    callers.emplace_back([&, name, priority] { WithSolver(priority, [&] { record(name); }); });
    AwaitWaiting(SolvePriority::Table, table);
    AwaitWaiting(SolvePriority::Background, background);
  };
  queue("background 1", SolvePriority::Background, 0, 1);
  queue("table 1", SolvePriority::Table, 1, 1);
  queue("background 2", SolvePriority::Background, 1, 2);
  queue("table 2", SolvePriority::Table, 2, 2);
  {
    std::lock_guard guard(lock);
    release = true;
  }
  changed.notify_all();
  // Releasing the holder lets the queued callers run in the order the solver grants turns.
  holder.join();
  for (auto& caller : callers) caller.join();
  EXPECT_EQ(order, (std::vector<std::string>{"holder", "table 1", "table 2", "background 1",
                                             "background 2"}));
}

// A table request that comes while a long background batch runs is answered between two of the
// batch's chunks, long before the batch ends.
TEST(SolverTurns, TableRequestOvertakesALongBackgroundBatch) {
  // 400 opening leads make the background batch far longer than the table request. The test stops
  // it once the table answer arrives.
  const auto background = OpeningLeads(400);
  const auto table = MixedPositions(6);
  std::atomic<std::size_t> backgroundDone{0};
  std::atomic<bool> tableAnswered{false};
  std::size_t doneWhenTableAnswered = 0;
  std::vector<SolvePositionResult> tableResults;
  std::thread tableThread;
  std::stop_source stop;
  SolveBatchOptions options;
  options.Stop = stop.get_token();
  // The first report starts the table request on another thread; later reports only update
  // backgroundDone.
  options.Progress = [&](std::size_t done) {
    backgroundDone = done;
    if (tableThread.joinable()) return;
    tableThread = std::thread([&] {
      tableResults = SolvePositions(table, SolvePriority::Table);
      // Records how far the background batch had got when the table answer came.
      doneWhenTableAnswered = backgroundDone;
      tableAnswered = true;
      // Ends the background batch, which is why the call below must throw SolveCancelled.
      stop.request_stop();
    });
    // The background batch asks for its next chunk only once the table request waits (or, if it
    // found the solver free, has been answered).
    while (SolverWaiting(SolvePriority::Table) == 0 && !tableAnswered) std::this_thread::yield();
  };
  EXPECT_THROW(SolvePositions(background, SolvePriority::Background, options), SolveCancelled);
  tableThread.join();
  // Fewer than 200 of the 400 background positions may be done when the table request is answered.
  EXPECT_LT(doneWhenTableAnswered, background.size() / 2);
  ASSERT_EQ(tableResults.size(), table.size());
  for (std::size_t i = 0; i < table.size(); ++i)
    EXPECT_EQ(Sorted(tableResults[i].Cards), SolvedAlone(table[i]));
}

// Four threads with alternating priorities solve overlapping slices of the same positions, plus a
// trick table, at the same time. Any answer that differs from the precomputed one counts as wrong.
TEST(SolverTurns, SeveralThreadsEachGetTheirOwnAnswers) {
  const auto positions = MixedPositions(24);
  std::vector<std::vector<CardValue>> expected;
  for (const auto& p : positions) expected.push_back(SolvedAlone(p));
  const DealArray deal = ShuffledDeal(7);
  const TrickTable expectedTable = SolveTrickTable(deal);

  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      const SolvePriority priority = t % 2 ? SolvePriority::Table : SolvePriority::Background;
      for (int round = 0; round < 2; ++round) {
        // Slice starts stay within 0 to 15, so an 8-position slice never passes position 23. For t
        // = 3, round 1 the start is (15 + 7) % 16 = 6, covering positions 6 to 13.
        const std::size_t first = static_cast<std::size_t>((t * 5 + round * 7) % 16);
        const std::span<const SolvePositionRequest> part(positions.data() + first, 8);
        const auto results = SolvePositions(part, priority);
        for (std::size_t i = 0; i < part.size(); ++i)
          wrong += Sorted(results[i].Cards) != expected[first + i];
        const auto& one = positions[first];
        // A direct solve made during the same run must also match.
        wrong += SolvedAlone(one) != expected[first];
      }
      wrong += !(SolveTrickTable(deal, priority) == expectedTable);
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(wrong, 0);
}

TEST(SolverTurns, EnteringAgainFromTheHoldingThreadIsRefused) {
  // The inner call from the thread that already holds the turn must throw std::logic_error.
  EXPECT_THROW(WithSolver(SolvePriority::Table, [] { WithSolver(SolvePriority::Table, [] {}); }),
               std::logic_error);
  // The turn was given back: the solver still answers.
  const auto positions = MixedPositions(2);
  EXPECT_EQ(Sorted(SolvePositions(positions, SolvePriority::Table)[1].Cards),
            SolvedAlone(positions[1]));
}

// A legal play of the whole deal: each seat plays a card drawn from those it may play.
std::vector<CardWord> RandomPlay(const DealArray& deal, TStrain strain, TSeat leader,
                                 std::uint32_t seed) {
  // The same seed gives the same play. Each of the 52 steps lists the legal cards of the seat to
  // play and picks one at random: every held card when leading or void in the led suit, otherwise
  // only the led suit's.
  std::mt19937 random(seed);
  PlayReplay replay(deal, strain, leader);
  std::vector<CardWord> play;
  for (int n = 0; n < 52; ++n) {
    const auto& hand = replay.Remaining()[replay.ToPlay()];
    std::vector<CardWord> legal;
    for (int suit = 0; suit < 4; ++suit) {
      if (!replay.Trick().empty() && suit != CardSuit(replay.Trick()[0]) &&
          hand[CardSuit(replay.Trick()[0])] != 0)
        continue;
      for (int rank = 2; rank <= 14; ++rank) {
        if (hand[suit] & (1 << rank)) legal.push_back(MakeCard(rank, suit));
      }
    }
    const CardWord card = legal[random() % legal.size()];
    // Play returns an empty string when it accepts the card.
    EXPECT_EQ(replay.Play({card, replay.ToPlay()}, n + 1), "");
    play.push_back(card);
  }
  return play;
}

// In the background the play is analysed a trick at a time; the figures are those of libdds's
// one call over the whole play, for whole and cut-short plays, whichever side leads each trick.
TEST(AnalysePlay, TrickByTrickAgreesWithTheWholeCall) {
  // Background analysis must equal the table-priority answer for plays of 52, 49, 23, 4, 1 and 0
  // cards. The result has one entry more than the cards played, counted up to 48: 52 cards give 49
  // entries, 23 give 24, and 0 give 1.
  for (std::uint32_t seed = 1; seed <= 4; ++seed) {
    const DealArray deal = ShuffledDeal(seed);
    const auto strain = static_cast<TStrain>(seed % 5);
    const auto leader = static_cast<TSeat>(seed % 4);
    const std::vector<CardWord> play = RandomPlay(deal, strain, leader, seed);
    for (const std::size_t cards : {52u, 49u, 23u, 4u, 1u, 0u}) {
      const std::span<const CardWord> part(play.data(), cards);
      const auto whole = AnalysePlay(deal, strain, leader, part, SolvePriority::Table);
      EXPECT_EQ(AnalysePlay(deal, strain, leader, part, SolvePriority::Background), whole)
          << "deal " << seed << ", " << cards << " cards";
      EXPECT_EQ(whole.size(), std::min<std::size_t>(cards, 48) + 1);
    }
  }
}

// In the background the table is solved a strain at a time; the figures are libdds's whole table.
TEST(TrickTable, StrainByStrainAgreesWithTheWholeCall) {
  // Background and table priority must give equal trick tables on three deals.
  for (std::uint32_t seed = 11; seed <= 13; ++seed) {
    const DealArray deal = ShuffledDeal(seed);
    EXPECT_EQ(SolveTrickTable(deal, SolvePriority::Background),
              SolveTrickTable(deal, SolvePriority::Table));
  }
}

}  // namespace
}  // namespace karvane
