// The one owner of libdds in the program. libdds keeps its solver state between calls, so only
// one call may run at a time, whichever thread makes it; callers take turns here. A caller
// waiting for the table's next card or call (priority Table) goes before analysis and tournament
// making (priority Background), whose batches are cut into chunks short enough that the table
// never waits long behind them.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <vector>

#include "core/hands.h"
#include "core/types.h"

namespace karvane {

// A call the solver refused; the message names the call and the reason.
class SolverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A batch given up at the caller's request before its end.
class SolveCancelled : public std::runtime_error {
 public:
  SolveCancelled() : std::runtime_error("The double-dummy solve was cancelled") {}
};

enum class SolvePriority {
  Table,       // the table waits for a decision: goes first
  Background,  // analysis, tournament making: yields to the table between chunks
};

struct CardValue {
  CardWord Card = 0;
  int Tricks = 0;  // tricks the side to play takes from here, with best play
  bool operator==(const CardValue&) const = default;
};

// A position part-way through the play: Remaining is what each seat still holds, TrickCards the
// cards already played to the trick in progress (0..3), led by Leader.
struct SolvePositionRequest {
  DealArray Remaining{};
  TStrain Strain = NoTrump;
  TSeat Leader = North;
  std::vector<CardWord> TrickCards;
};

// The answer to one position of a batch: every card the seat to play may play, equal cards
// included, with its side's tricks; or, when the position was refused, why (the other positions
// of the batch are solved all the same).
struct SolvePositionResult {
  std::vector<CardValue> Cards;
  std::string Error;
  bool Ok() const { return Error.empty(); }
};

struct SolveBatchOptions {
  // Called after each chunk, outside the solver's turn, with the number of positions solved so
  // far.
  std::function<void(std::size_t done)> Progress;
  // Checked before each chunk; a stop request ends the batch with SolveCancelled.
  std::stop_token Stop;
};

// Solves every position through libdds's batch call on its threads. Results come in the order of
// the requests and do not depend on how the batch was cut into chunks.
std::vector<SolvePositionResult> SolvePositions(std::span<const SolvePositionRequest> positions,
                                                SolvePriority priority,
                                                const SolveBatchOptions& options = {});

// The number of threads libdds solves a batch on (libdds's own choice until this is called).
void SetSolverThreads(int threads);
int SolverThreadCount();

// Runs call while holding libdds: after every Table caller that waits, and after every caller of
// the same priority that came first. For the solver's own wrappers; call must not come back here.
void WithSolver(SolvePriority priority, const std::function<void()>& call);

// Callers waiting for their turn at the moment, of the given priority (for diagnostics and tests).
int SolverWaiting(SolvePriority priority);

// How the turns of one priority went since the program started (or the last reset): the bench
// reports them, so a long hold of the solver shows.
struct SolverTurnFigures {
  long long Turns = 0;
  double HeldSeconds = 0;  // libdds's time for these callers, all turns together
  double LongestHeld = 0;  // the longest single turn
  double LongestWait = 0;  // the longest time a caller waited for its turn
};
SolverTurnFigures SolverFigures(SolvePriority priority);
void ResetSolverFigures();

// Libdds's positions refused before they reach it: libdds writes a dump file into the working
// folder for a position it cannot take. Throws SolverError naming what and the fault.
void CheckSolverPosition(const DealArray& hands, TSeat leader, std::span<const CardWord> trickCards,
                         const char* what);

}  // namespace karvane
