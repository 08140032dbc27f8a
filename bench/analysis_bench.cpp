/*
 * Times the double-dummy analysis of boards the engine has just played and turns the timings into
 * a report. TimeBoardAnalysis first plays the deal through PlayBenchDeal without quality scoring.
 * It then times the trick table and par on their own, and the whole AnalyseBoard call by both
 * clock and processor time. Any failure is kept as text rather than ending the run. AnalysisReport
 * leaves failed boards out of every figure, counts them separately and adds the solver's longest
 * background turn.
 */
#include "bench/analysis_bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "analysis/board_analysis.h"
#include "analysis/deal_text.h"
#include "bench/bench_run.h"

namespace karvane::bench {

namespace {

using Clock = std::chrono::steady_clock;

// Processor time of the process from std::clock, in milliseconds; only the difference between two
// calls is meaningful.
double CpuMsNow() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Formats one number with a printf format into a 64-byte buffer, so a longer result is cut short.
std::string Figure(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

AnalysisTiming TimeBoardAnalysis(Game& game, PlayEngine& engine, const BenchDeal& deal,
                                 int boardNumber, int skill) {
  AnalysisTiming timing;
  timing.Label = deal.Label;
  DecisionLog log;
  // Quality scoring is off because only the played cards are needed, and the play's own time goes
  // into no figure here.
  const DealResult played = PlayBenchDeal(game, engine, deal, boardNumber, skill, false, log);
  if (!played.Failure.empty()) {
    timing.Failure = played.Failure;
    return timing;
  }
  const FinishedBoard board = FinishedBoardOf(game, deal.Label);
  try {
    // The table and par alone, as the score pad needs them, timed apart from the whole.
    const auto tableStart = Clock::now();
    const TrickTable table = SolveTrickTable(*ReadDealText(board.DealText));
    SolvePar(table, board.Dealer, board.Vulnerability);
    timing.TableMs = MsSince(tableStart);

    // Both clocks bracket only AnalyseBoard, so the table and par timed above are not part of Ms
    // or CpuMs.
    const double cpuStart = CpuMsNow();
    const auto start = Clock::now();
    const auto analysis = AnalyseBoard(board);
    timing.Ms = MsSince(start);
    timing.CpuMs = CpuMsNow() - cpuStart;
    // A board counts as analysed only with a result, an empty PlayProblem and all 52 cards of the
    // play; when a result exists, its problem text is appended to the failure.
    if (!analysis || !analysis->PlayProblem.empty() || analysis->Play.size() != 52) {
      timing.Failure = deal.Label + ": the play was not analysed" +
                       (analysis ? ": " + analysis->PlayProblem : std::string());
      return timing;
    }
    // Each card whose Cost is above zero adds one.
    for (const auto& card : analysis->Play) timing.CostlyCards += card.Cost > 0;
  } catch (const std::exception& error) {
    timing.Failure = deal.Label + ": " + error.what();
  }
  return timing;
}

std::string AnalysisReport(const std::vector<AnalysisTiming>& timings, int skill) {
  std::vector<double> whole, cpu, table;
  double sum = 0;
  int costly = 0, failed = 0;
  const AnalysisTiming* slowest = nullptr;
  // Failed boards are counted and skipped, so every list and mean covers the same successful
  // boards.
  for (const auto& t : timings) {
    if (!t.Failure.empty()) {
      ++failed;
      continue;
    }
    whole.push_back(t.Ms);
    cpu.push_back(t.CpuMs);
    table.push_back(t.TableMs);
    sum += t.Ms;
    costly += t.CostlyCards;
    // Points into timings at the slowest successful board, and ties keep the earlier one.
    if (!slowest || t.Ms > slowest->Ms) slowest = &t;
  }
  // n is zero when every board failed; the mean then prints 0, as Percentile does for an empty
  // list.
  const double n = static_cast<double>(whole.size());
  std::string text = "analysis of " + std::to_string(whole.size()) +
                     " boards played by the engine at skill " + std::to_string(skill) +
                     " in the field's most played contract\n";
  text += "  whole analysis ms   median " + Figure("%.1f", Percentile(whole, 50)) + "  mean " +
          Figure("%.1f", n > 0 ? sum / n : 0.0) + "  p90 " + Figure("%.1f", Percentile(whole, 90)) +
          "  max " + Figure("%.1f", slowest ? slowest->Ms : 0.0) +
          (slowest ? " (" + slowest->Label + ")" : std::string()) + "\n";
  text += "  processor ms        median " + Figure("%.1f", Percentile(cpu, 50)) + "  p90 " +
          Figure("%.1f", Percentile(cpu, 90)) + "  max " + Figure("%.1f", Percentile(cpu, 100)) +
          "\n";
  text += "  table and par ms    median " + Figure("%.1f", Percentile(table, 50)) + "  p90 " +
          Figure("%.1f", Percentile(table, 90)) + "\n";
  text += "  costly cards        " + Figure("%.2f", n > 0 ? costly / n : 0.0) + " per board\n";
  // The longest the analysis held libdds at once is the longest a card at the table would wait
  // behind it.
  const SolverTurnFigures turns = SolverFigures(SolvePriority::Background);
  // LongestHeld is scaled by 1000 for the millisecond figure.
  text += "  longest solver turn " + Figure("%.1f", 1000 * turns.LongestHeld) + " ms over " +
          std::to_string(turns.Turns) + " turns\n";
  if (failed > 0) text += "  FAILED BOARDS       " + std::to_string(failed) + "\n";
  // One machine-readable line repeating the figures above as key=value pairs.
  text += "bench: run=analysis boards=" + std::to_string(whole.size()) +
          " skill=" + std::to_string(skill) +
          " median_ms=" + Figure("%.1f", Percentile(whole, 50)) +
          " p90_ms=" + Figure("%.1f", Percentile(whole, 90)) +
          " max_ms=" + Figure("%.1f", slowest ? slowest->Ms : 0.0) +
          " cpu_median_ms=" + Figure("%.1f", Percentile(cpu, 50)) +
          " table_median_ms=" + Figure("%.1f", Percentile(table, 50)) +
          " longest_turn_ms=" + Figure("%.1f", 1000 * turns.LongestHeld) +
          " failures=" + std::to_string(failed) + "\n";
  return text;
}

}  // namespace karvane::bench
