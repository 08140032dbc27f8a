// karvane-bench --analysis: how long the double-dummy analysis of a played board takes, the
// whole of it as the window asks for it after a board (table, par, every card, the better cards
// of every costly one).
#pragma once

#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "core/game.h"
#include "play/play_engine.h"

namespace karvane::bench {

struct AnalysisTiming {
  std::string Label;
  std::string Failure;  // empty when the board was played and analysed
  double Ms = 0;        // the whole analysis, clock time
  double CpuMs = 0;     // the same in processor time of all threads (what a busy machine adds
                        // to the clock time is left out)
  double TableMs = 0;   // the table and par alone
  int CostlyCards = 0;
};

// Plays the deal with the engine at skill, every seat, then analyses the board.
AnalysisTiming TimeBoardAnalysis(Game& game, PlayEngine& engine, const BenchDeal& deal,
                                 int boardNumber, int skill);

// The summary lines printed for a run.
std::string AnalysisReport(const std::vector<AnalysisTiming>& timings, int skill);

}  // namespace karvane::bench
