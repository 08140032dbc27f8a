#include "analysis/dds_service.h"

#include <dds/dll.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <utility>

namespace karvane {

namespace {

// A background chunk is cut to take about this long, so that a table request arriving while it
// runs waits under a fifth of a second.
constexpr double BackgroundChunkSeconds = 0.15;
// ... but holds at least this many positions for each of libdds's threads, so that the threads
// stay busy: one position alone runs on one thread.
constexpr std::size_t PositionsPerThread = 2;

// libdds numbers suits spades 0 .. clubs 3, and strains the same with no trump 4.
int DdsSuit(int suit) { return 3 - suit; }
int DdsStrain(int strain) { return strain == NoTrump ? 4 : 3 - strain; }
int OurSuit(int ddsSuit) { return 3 - ddsSuit; }

std::string FaultText(int code, const char* what) {
  char text[80] = {};
  ErrorMessage(code, text);
  return std::string(what) + ": " + text;
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// Grants libdds to one caller at a time: Table callers before Background ones, and in each
// priority in the order they came.
class Turns {
 public:
  void Acquire(SolvePriority priority) {
    if (holding_) throw std::logic_error("libdds entered again by the thread that holds it");
    const auto asked = Clock::now();
    std::unique_lock lock(mutex_);
    const std::pair<int, std::uint64_t> ticket{static_cast<int>(priority), next_++};
    waiting_.insert(ticket);
    free_.wait(lock, [&] { return !busy_ && *waiting_.begin() == ticket; });
    waiting_.erase(waiting_.begin());
    busy_ = true;
    holding_ = true;
    holder_ = priority;
    granted_ = Clock::now();
    SolverTurnFigures& figures = figures_[static_cast<int>(priority)];
    figures.LongestWait = std::max(figures.LongestWait, Seconds(asked, granted_));
  }

  void Release() {
    {
      std::lock_guard lock(mutex_);
      const double held = Seconds(granted_, Clock::now());
      SolverTurnFigures& figures = figures_[static_cast<int>(holder_)];
      ++figures.Turns;
      figures.HeldSeconds += held;
      figures.LongestHeld = std::max(figures.LongestHeld, held);
      busy_ = false;
      holding_ = false;
    }
    free_.notify_all();
  }

  SolverTurnFigures Figures(SolvePriority priority) {
    std::lock_guard lock(mutex_);
    return figures_[static_cast<int>(priority)];
  }

  void ResetFigures() {
    std::lock_guard lock(mutex_);
    figures_ = {};
  }

  int Waiting(SolvePriority priority) {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(waiting_.begin(), waiting_.end(), [&](const auto& t) {
      return t.first == static_cast<int>(priority);
    }));
  }

 private:
  std::mutex mutex_;
  std::condition_variable free_;
  bool busy_ = false;
  std::uint64_t next_ = 0;
  std::set<std::pair<int, std::uint64_t>> waiting_;  // (priority, ticket): the first goes next
  SolvePriority holder_ = SolvePriority::Background;
  Clock::time_point granted_;
  std::array<SolverTurnFigures, 2> figures_{};
  static thread_local bool holding_;
};

thread_local bool Turns::holding_ = false;

Turns& TheTurns() {
  static Turns turns;
  return turns;
}

class Turn {
 public:
  explicit Turn(SolvePriority priority) { TheTurns().Acquire(priority); }
  ~Turn() { TheTurns().Release(); }
  Turn(const Turn&) = delete;
  Turn& operator=(const Turn&) = delete;
};

int CardsOf(const std::array<RankMask, 4>& hand) {
  int cards = 0;
  for (RankMask m : hand) cards += CountCards(m);
  return cards;
}

void FillDeal(deal& dl, const SolvePositionRequest& position) {
  dl = deal{};
  dl.trump = DdsStrain(position.Strain);
  dl.first = position.Leader & 3;
  for (std::size_t i = 0; i < 3 && i < position.TrickCards.size(); ++i) {
    dl.currentTrickSuit[i] = DdsSuit(CardSuit(position.TrickCards[i]));
    dl.currentTrickRank[i] = CardRank(position.TrickCards[i]);
  }
  for (int seat = 0; seat < 4; ++seat) {
    for (int suit = 0; suit < 4; ++suit)
      dl.remainCards[seat][DdsSuit(suit)] =
          static_cast<unsigned>(position.Remaining[seat][suit]) & 0x7ffcu;
  }
}

std::vector<CardValue> CardsOf(const futureTricks& result) {
  std::vector<CardValue> out;
  for (int i = 0; i < result.cards && i < 13; ++i) {
    const int suit = OurSuit(result.suit[i]);
    out.push_back({MakeCard(result.rank[i], suit), result.score[i]});
    // Cards equal to this one in its suit score the same.
    for (int rank = 2; rank <= 14; ++rank) {
      if (result.equals[i] & (1 << rank)) out.push_back({MakeCard(rank, suit), result.score[i]});
    }
  }
  return out;
}

// target -1 and solutions 3: every card with its score; mode 1 always searches.
constexpr int AllCards = 3;

// Solves the chunk's positions (indices into positions): one alone on the calling thread, more
// in one batch call on libdds's threads. When libdds refuses a batch, each position is solved
// alone, so that the fault lands on the position that has it.
void SolveChunk(std::span<const SolvePositionRequest> positions, std::span<const std::size_t> chunk,
                std::vector<SolvePositionResult>& results, boards& batch, solvedBoards& solved) {
  batch.noOfBoards = static_cast<int>(chunk.size());
  for (std::size_t i = 0; i < chunk.size(); ++i) {
    FillDeal(batch.deals[i], positions[chunk[i]]);
    batch.target[i] = -1;
    batch.solutions[i] = AllCards;
    batch.mode[i] = 1;
  }
  if (chunk.size() > 1 && SolveAllChunksBin(&batch, &solved, 1) == RETURN_NO_FAULT) {
    for (std::size_t i = 0; i < chunk.size(); ++i)
      results[chunk[i]].Cards = CardsOf(solved.solvedBoard[i]);
    return;
  }
  for (std::size_t i = 0; i < chunk.size(); ++i) {
    futureTricks one{};
    const int single = SolveBoard(batch.deals[i], -1, AllCards, 1, &one, 0);
    if (single == RETURN_NO_FAULT)
      results[chunk[i]].Cards = CardsOf(one);
    else
      results[chunk[i]].Error = FaultText(single, "SolveBoard");
  }
}

}  // namespace

void CheckSolverPosition(const DealArray& hands, TSeat leader, std::span<const CardWord> trickCards,
                         const char* what) {
  const auto fail = [what](const char* why) { throw SolverError(std::string(what) + ": " + why); };
  if (trickCards.size() > 3) fail("more than three cards in the trick");
  RankMask seen[4] = {};
  for (const auto& hand : hands) {
    for (int suit = 0; suit < 4; ++suit) {
      if ((hand[suit] & ~0x7ffc) != 0) fail("a rank that does not exist");
      if ((seen[suit] & hand[suit]) != 0) fail("a card in two hands");
      seen[suit] |= hand[suit];
    }
  }
  for (const CardWord card : trickCards) {
    const RankMask bit = static_cast<RankMask>(card & ~3u);
    if (bit < 4 || bit > (1 << 14) || (bit & (bit - 1)) != 0) fail("a trick card that is no card");
    if ((seen[CardSuit(card)] & bit) != 0) fail("a card both played and held");
    seen[CardSuit(card)] |= bit;
  }
  const int size = CardsOf(hands[(leader + trickCards.size()) & 3]);
  for (std::size_t k = 0; k < 4; ++k) {
    const int expected = k < trickCards.size() ? size - 1 : size;
    if (CardsOf(hands[(leader + k) & 3]) != expected || size == 0)
      fail("the hands do not hold the right number of cards");
  }
}

void WithSolver(SolvePriority priority, const std::function<void()>& call) {
  Turn turn(priority);
  call();
}

int SolverWaiting(SolvePriority priority) { return TheTurns().Waiting(priority); }

SolverTurnFigures SolverFigures(SolvePriority priority) { return TheTurns().Figures(priority); }

void ResetSolverFigures() { TheTurns().ResetFigures(); }

namespace {

// libdds's threads, as it reports them; asked once, and again after each SetSolverThreads.
std::atomic<int> solverThreads{0};

}  // namespace

int SolverThreadCount() {
  if (solverThreads == 0) {
    WithSolver(SolvePriority::Background, [] {
      DDSInfo info{};
      GetDDSInfo(&info);
      solverThreads = std::max(1, info.noOfThreads);
    });
  }
  return solverThreads;
}

void SetSolverThreads(int threads) {
  WithSolver(SolvePriority::Background, [threads] {
    SetMaxThreads(std::max(0, threads));
    DDSInfo info{};
    GetDDSInfo(&info);
    solverThreads = std::max(1, info.noOfThreads);
  });
}

std::vector<SolvePositionResult> SolvePositions(std::span<const SolvePositionRequest> positions,
                                                SolvePriority priority,
                                                const SolveBatchOptions& options) {
  std::vector<SolvePositionResult> results(positions.size());
  // Positions libdds would refuse are answered here, and never reach it.
  std::vector<std::size_t> valid;
  valid.reserve(positions.size());
  for (std::size_t i = 0; i < positions.size(); ++i) {
    try {
      CheckSolverPosition(positions[i].Remaining, positions[i].Leader, positions[i].TrickCards,
                          "SolveBoard");
      if (positions[i].Strain > NoTrump)
        throw SolverError("SolveBoard: a strain that does not exist");
      valid.push_back(i);
    } catch (const SolverError& error) {
      results[i].Error = error.what();
    }
  }
  const std::size_t refused = positions.size() - valid.size();
  // The batch structures hold MAXNOOFBOARDS positions each: too large for the stack.
  auto batch = std::make_unique<boards>();
  auto solved = std::make_unique<solvedBoards>();
  const std::size_t least =
      std::min<std::size_t>(PositionsPerThread * SolverThreadCount(), MAXNOOFBOARDS);
  std::size_t size = priority == SolvePriority::Table ? MAXNOOFBOARDS : least;
  for (std::size_t first = 0; first < valid.size();) {
    if (options.Stop.stop_requested()) throw SolveCancelled();
    const std::size_t n = std::min(size, valid.size() - first);
    const auto chunk = std::span<const std::size_t>(valid).subspan(first, n);
    double seconds = 0;
    {
      Turn turn(priority);
      if (options.Stop.stop_requested()) throw SolveCancelled();
      const auto start = Clock::now();
      SolveChunk(positions, chunk, results, *batch, *solved);
      seconds = Seconds(start, Clock::now());
    }
    first += n;
    if (priority == SolvePriority::Background) {
      // The next chunk from the pace of this one, growing at most fourfold at a time so that a
      // run of easy positions does not make one long chunk of hard ones.
      const double perPosition = std::max(seconds / static_cast<double>(n), 1e-6);
      const auto fit = static_cast<std::size_t>(BackgroundChunkSeconds / perPosition);
      size = std::clamp<std::size_t>(
          fit, least, std::max(least, std::min<std::size_t>(4 * size, MAXNOOFBOARDS)));
    }
    if (options.Progress) options.Progress(refused + first);
  }
  if (options.Progress && valid.empty()) options.Progress(refused);
  return results;
}

}  // namespace karvane
