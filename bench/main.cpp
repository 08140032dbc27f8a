// karvane-bench: how fast, and with --quality how well, the play engine plays whole deals.
// `karvane-bench --help` explains the options and every figure.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/analysis_bench.h"
#include "bench/bench_run.h"
#include "bench/bench_support.h"
#include "boards/board_database.h"
#include "core/resources.h"
#include "simulation/expert_player.h"
#include "simulation/play_view.h"
#include "tournament/double_dummy.h"

namespace {

using namespace karvane;
using namespace karvane::bench;

// Gives part as a percentage of whole, so 3 of 12 gives 25.0; a whole of 0 gives 0 instead of
// dividing by zero, which happens when no choice or card was measured.
double Share(std::int64_t part, std::int64_t whole) {
  return whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

// Gives the mean per deal as a double, so 130 tricks over 10 deals gives 13.0; no deals gives 0.
double PerDeal(std::int64_t total, int deals) {
  return deals == 0 ? 0.0 : static_cast<double>(total) / deals;
}

// PlayMs is in milliseconds, so 200 deals played in 4000 ms give 1000 * 200 / 4000 = 50.0 deals
// per second; a time of zero or less gives 0.
double DealsPerSecond(const SkillFigures& f) {
  return f.PlayMs <= 0 ? 0.0 : 1000.0 * f.Deals / f.PlayMs;
}

// Prints the report of one skill level of the classic run: the call count and the mean come from
// the GetCard times, the p99 from Percentile over the same times, and the quality lines only when
// the run measured against double dummy.
void PrintFigures(const SkillFigures& f, bool quality) {
  const auto& ms = f.Log.GetCardMs;
  double sum = 0;
  for (double m : ms) sum += m;
  std::printf("skill %d: %d deals, %zu GetCard calls\n", f.Skill, f.Deals, ms.size());
  std::printf("  deals per second  %.1f\n", DealsPerSecond(f));
  std::printf("  deal ms           mean %.3f  max %.3f\n", f.Deals ? f.PlayMs / f.Deals : 0.0,
              f.MaxDealMs);
  std::printf("  GetCard ms        mean %.4f  p99 %.4f\n", ms.empty() ? 0.0 : sum / ms.size(),
              Percentile(ms, 99));
  const DecisionSpot& s = f.Log.Slowest;
  // A negative Slowest.Ms means no decision was timed, so the slowest-decision line is left out
  // rather than showing an empty spot.
  if (s.Ms >= 0) {
    std::printf("  slowest decision  %.4f ms: %s (%s), card %d by %s\n", s.Ms, s.Deal.c_str(),
                s.Contract.c_str(), s.CardNumber, std::string(SeatNames[s.Seat]).c_str());
  }
  std::printf("  records made      %lld (%.1f per deal)\n", static_cast<long long>(f.RecordsMade),
              PerDeal(f.RecordsMade, f.Deals));
  std::printf("  tricks            %lld (%.1f per deal, 13 of them the real ones)\n",
              static_cast<long long>(f.Tricks), PerDeal(f.Tricks, f.Deals));
  std::printf("  lookups / hits    %lld / %lld\n", static_cast<long long>(f.Lookups),
              static_cast<long long>(f.Hits));
  // The quality figures are printed only with --quality, since only then were decisions compared
  // against double dummy.
  if (quality) {
    std::printf("  tricks lost/deal  declarer's side %.3f  defenders %.3f\n",
                PerDeal(f.LostByDeclarer, f.Deals), PerDeal(f.LostByDefenders, f.Deals));
    std::printf("  kept DD value     %.1f%% of %lld choices, %.1f%% of %lld where it mattered\n",
                Share(f.Kept, f.Choices), static_cast<long long>(f.Choices),
                Share(f.KeptWhereMattered, f.Mattered), static_cast<long long>(f.Mattered));
  }
  if (f.Failed > 0) std::printf("  FAILED DEALS      %d\n", f.Failed);
  std::fflush(stdout);
}

// Formats one double with a printf format into a 64-character buffer; snprintf cuts longer text
// short instead of overrunning it.
std::string Number(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Builds the key=value fields of one skill level for the one-line summary, each key prefixed with
// " s<skill>.", so skill 4 gives fields such as " s4.deals_per_s=50.0"; they are appended to the
// line in skill order.
std::string HeadlineOf(const SkillFigures& f, bool quality) {
  const std::string k = " s" + std::to_string(f.Skill) + ".";
  double sum = 0;
  for (double m : f.Log.GetCardMs) sum += m;
  const auto calls = static_cast<double>(f.Log.GetCardMs.size());
  std::string line = k + "deals_per_s=" + Number("%.1f", DealsPerSecond(f));
  line += k + "mean_ms=" + Number("%.4f", calls > 0 ? sum / calls : 0.0);
  line += k + "p99_ms=" + Number("%.4f", Percentile(f.Log.GetCardMs, 99));
  // With no decision timed, the maximum is reported as 0 rather than the negative marker.
  line += k + "max_ms=" + Number("%.4f", f.Log.Slowest.Ms < 0 ? 0.0 : f.Log.Slowest.Ms);
  line += k + "records=" + std::to_string(f.RecordsMade);
  if (quality) {
    line += k + "lost_decl=" + Number("%.3f", PerDeal(f.LostByDeclarer, f.Deals));
    line += k + "lost_def=" + Number("%.3f", PerDeal(f.LostByDefenders, f.Deals));
    line += k + "kept=" + Number("%.1f%%", Share(f.Kept, f.Choices));
  }
  return line;
}

// The figures of one engine at one thinking time.
struct EngineRun {
  std::string Engine;
  int Skill = 4;
  int Layouts = 0;
  SkillFigures Figures;
};

// Prints the report of one engine run: card times come from GetCardMs, board times from DealMs,
// CPU times from CpuMs, and the wall-clock maximum per card from the slowest decision spot.
void PrintEngineFigures(const EngineRun& run, bool quality) {
  const SkillFigures& f = run.Figures;
  const auto& ms = f.Log.GetCardMs;
  double sum = 0, dealSum = 0, dealMax = 0;
  for (double m : ms) sum += m;
  for (double m : f.DealMs) {
    dealSum += m;
    dealMax = std::max(dealMax, m);
  }
  std::printf("%s, thinking time %d", run.Engine.c_str(), run.Skill);
  // The layout count is shown only for the expert, because only the expert's chooser is built with
  // these options.
  if (run.Engine == "expert") std::printf(" (%d layouts a decision)", run.Layouts);
  std::printf(": %d deals, %zu cards\n", f.Deals, ms.size());
  std::printf("  ms per card       mean %.2f  p99 %.2f  max %.2f\n",
              ms.empty() ? 0.0 : sum / static_cast<double>(ms.size()), Percentile(ms, 99),
              f.Log.Slowest.Ms < 0 ? 0.0 : f.Log.Slowest.Ms);
  // The board mean divides by the deal count; with no deals it is 0 and the maximum stays 0.
  std::printf("  ms per board      mean %.1f  max %.1f\n", f.Deals ? dealSum / f.Deals : 0.0,
              dealMax);
  double cpu = 0, cpuMax = 0;
  for (double m : f.Log.CpuMs) {
    cpu += m;
    cpuMax = std::max(cpuMax, m);
  }
  // The CPU maximum is taken over the CpuMs values here, while the wall-clock maximum above comes
  // from the slowest decision spot.
  std::printf("  cpu ms per card   mean %.2f  p99 %.2f  max %.2f\n",
              f.Log.CpuMs.empty() ? 0.0 : cpu / static_cast<double>(f.Log.CpuMs.size()),
              Percentile(f.Log.CpuMs, 99), cpuMax);
  const DecisionSpot& s = f.Log.Slowest;
  if (s.Ms >= 0) {
    std::printf("  slowest card      %.1f ms: %s (%s), card %d by %s\n", s.Ms, s.Deal.c_str(),
                s.Contract.c_str(), s.CardNumber, std::string(SeatNames[s.Seat]).c_str());
  }
  if (quality) {
    std::printf(
        "  DD error rate     declarer's side %.2f%% of %lld cards  defenders %.2f%% of %lld\n",
        Share(f.ErrorsByDeclarer, f.CardsByDeclarer), static_cast<long long>(f.CardsByDeclarer),
        Share(f.ErrorsByDefenders, f.CardsByDefenders), static_cast<long long>(f.CardsByDefenders));
    std::printf("  tricks lost/deal  declarer's side %.3f  defenders %.3f\n",
                PerDeal(f.LostByDeclarer, f.Deals), PerDeal(f.LostByDefenders, f.Deals));
  }
  if (f.Failed > 0) std::printf("  FAILED DEALS      %d\n", f.Failed);
  std::fflush(stdout);
}

// Builds the summary fields of one engine run, keyed " <engine>." and, when several skills ran, "
// <engine>.s<skill>.", so the keys stay distinct, as in " expert.s10.mean_ms=" beside "
// expert.s4.mean_ms=".
std::string EngineHeadline(const EngineRun& run, bool quality, bool severalSkills) {
  const SkillFigures& f = run.Figures;
  std::string k = " " + run.Engine + ".";
  if (severalSkills) k += "s" + std::to_string(run.Skill) + ".";
  double sum = 0, dealSum = 0;
  for (double m : f.Log.GetCardMs) sum += m;
  for (double m : f.DealMs) dealSum += m;
  const auto cards = static_cast<double>(f.Log.GetCardMs.size());
  std::string line;
  if (quality) {
    line += k + "err_decl=" + Number("%.2f%%", Share(f.ErrorsByDeclarer, f.CardsByDeclarer));
    line += k + "err_def=" + Number("%.2f%%", Share(f.ErrorsByDefenders, f.CardsByDefenders));
    line += k + "lost_decl=" + Number("%.3f", PerDeal(f.LostByDeclarer, f.Deals));
    line += k + "lost_def=" + Number("%.3f", PerDeal(f.LostByDefenders, f.Deals));
  }
  line += k + "mean_ms=" + Number("%.2f", cards > 0 ? sum / cards : 0.0);
  line += k + "p99_ms=" + Number("%.2f", Percentile(f.Log.GetCardMs, 99));
  line += k + "max_ms=" + Number("%.2f", f.Log.Slowest.Ms < 0 ? 0.0 : f.Log.Slowest.Ms);
  // Board time is rounded to whole milliseconds, unlike the per-card times.
  line += k + "board_ms=" + Number("%.0f", f.Deals ? dealSum / f.Deals : 0.0);
  line += k + "cpu_p99_ms=" + Number("%.2f", Percentile(f.Log.CpuMs, 99));
  return line;
}

// Every engine plays the same deals; the expert is given each deal's stored auction.
int RunEngines(const BenchOptions& options, const std::vector<BenchDeal>& boardDeals, int deals) {
  // Joins the engine names with commas for the header, for example "classic,expert".
  std::string engines;
  for (const auto& e : options.Engines) engines += (engines.empty() ? "" : ",") + e;
  std::printf("karvane-bench: %d %s from %d, engines %s%s%s\n\n", deals,
              options.Boards ? "boards in a stored auction's contract" : "random deals",
              options.Start, engines.c_str(), options.IgnoreAuction ? ", auction ignored" : "",
              options.IgnoreSignals ? ", signals ignored" : "");
  std::fflush(stdout);
  const auto runStart = std::chrono::steady_clock::now();
  std::vector<EngineRun> runs;
  std::vector<std::string> failures;
  // Skills form the outer loop, so at each skill every engine plays all the deals before the next
  // skill starts; the reports and summary fields follow this order.
  for (int skill : options.Skills) {
    for (const auto& name : options.Engines) {
      EngineRun run;
      run.Engine = name;
      run.Skill = skill;
      ExpertOptions expertOptions;
      // An explicit --layouts count overrides the count derived from the thinking time.
      expertOptions.Layouts = options.Layouts > 0 ? options.Layouts : LayoutsForThinkingTime(skill);
      expertOptions.ReadAuction = !options.IgnoreAuction;
      expertOptions.ReadSignals = !options.IgnoreSignals;
      expertOptions.TimeBudgetMs = options.BudgetMs;
      run.Layouts = expertOptions.Layouts;
      // One expert player serves every deal of this engine run; it is built for every engine name
      // but only the expert chooser calls it.
      ExpertPlayer expert(expertOptions);
      for (int i = 0; i < deals; ++i) {
        const int number = options.Start + i;
        // With --boards the number indexes boardDeals directly; main has already cut the deal
        // count so that Start plus the count stays within the list.
        const BenchDeal deal =
            options.Boards ? boardDeals[static_cast<std::size_t>(number)]
                           : RandomBenchDeal(options.Seed, static_cast<std::uint64_t>(number));
        AuctionRecord auction;
        auction.Dealer = deal.Dealer;
        auction.Calls = deal.Calls;
        // Both partnerships are given the deal's bidding system, the only one a deal records.
        auction.NorthSouth = auction.EastWest = deal.System;
        CardChooser chooser;
        // For any other engine name the chooser stays empty and is passed on as it is.
        if (name == "expert") {
          chooser = [&](const Game& game) {
            // The auction is passed only when the deal has stored calls, and a null pointer
            // otherwise; the lambda holds references to auction and deal, which live until
            // PlayBenchDeal returns in this iteration.
            return expert.Choose(MakePlayView(game, deal.Calls.empty() ? nullptr : &auction)).Card;
          };
        }
        // Each deal gets a new game and a play engine bound to it; the engine is declared after
        // the game, so it is destroyed first.
        auto game = std::make_unique<Game>();
        PlayEngine engine(*game);
        // Boards are numbered from 1, so the deal at index number is played as board number + 1.
        const DealResult result = PlayBenchDeal(*game, engine, deal, number + 1, skill,
                                                options.Quality, run.Figures.Log, chooser);
        run.Figures.Add(result);
        if (!result.Failure.empty()) failures.push_back(name + ": " + result.Failure);
      }
      PrintEngineFigures(run, options.Quality);
      runs.push_back(std::move(run));
    }
  }
  // The time covers the whole loop, printing included, not only the play.
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - runStart).count();
  for (const auto& failure : failures) std::printf("FAILURE %s\n", failure.c_str());
  std::string line = "bench: run=";
  // Board runs are labelled by their source; random runs also carry their seed, so the line can be
  // compared with another run.
  line += options.Boards ? "stored-auctions" : "custom seed=" + std::to_string(options.Seed);
  line += " start=" + std::to_string(options.Start) + " deals=" + std::to_string(deals);
  if (options.Layouts > 0) line += " layouts=" + std::to_string(options.Layouts);
  if (options.IgnoreAuction) line += " auction=ignored";
  if (options.IgnoreSignals) line += " signals=ignored";
  if (options.BudgetMs > 0) line += " budget_ms=" + std::to_string(options.BudgetMs);
  for (const auto& run : runs)
    line += EngineHeadline(run, options.Quality, options.Skills.size() > 1);
  line += " failures=" + std::to_string(failures.size());
  line += " seconds=" + Number("%.1f", seconds);
  std::printf("\n%s\n", line.c_str());
  // The exit status is 1 when any deal failed, 0 otherwise.
  return failures.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // The program name is skipped; ParseArguments sees only the options.
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  std::string error;
  const auto parsed = ParseArguments(args, error);
  if (!parsed) {
    std::fprintf(stderr, "karvane-bench: %s\nTry 'karvane-bench --help'.\n", error.c_str());
    // Status 2 marks a usage error, set apart from status 1, which marks failed deals.
    return 2;
  }
  const BenchOptions& options = *parsed;
  if (options.Help) {
    std::fputs(HelpText().c_str(), stdout);
    return 0;
  }

  std::vector<BenchDeal> boardDeals;
  int deals = options.Deals;
  if (options.Boards) {
    BoardDatabase database;
    std::string message;
    // A load message is kept only to explain an empty result below; it does not stop the run by
    // itself.
    database.LoadBoardDatabase(EmbeddedResources{}, [&](const std::string& m) { message = m; });
    // Engine comparisons play each board in a stored auction's contract, which the expert can then
    // read; the classic run uses the field's most played contract.
    boardDeals = options.Engines.empty() ? BoardDatabaseDeals(database)
                                         : StoredAuctionDeals(database, EmbeddedResources{});
    if (boardDeals.empty()) {
      std::fprintf(stderr, "karvane-bench: no playable board in the board database%s%s\n",
                   message.empty() ? "" : ": ", message.c_str());
      return 2;
    }
    const int available = static_cast<int>(boardDeals.size());
    if (options.Start >= available) {
      std::fprintf(stderr, "karvane-bench: --start %d is past the last of the %d boards\n",
                   options.Start, available);
      return 2;
    }
    // Without --deals every board from Start is played, and a larger count is cut to what is left:
    // with 120 boards, --start 100 and --deals 50, 20 boards are played.
    if (!options.DealsGiven || deals > available - options.Start) deals = available - options.Start;
  }
  // The double-dummy solver is set up only when a run needs it: quality measurement or an engine
  // comparison.
  if (options.Quality || !options.Engines.empty()) tournament::InitDoubleDummy(1);
  if (!options.Engines.empty()) return RunEngines(options, boardDeals, deals);

  // Board analysis timing uses only the first skill and indexes boardDeals, which the Boards
  // branch above has filled and bounded.
  if (options.Analysis) {
    const int skill = options.Skills.front();
    std::printf("karvane-bench: analysis of %d boards of the board database from board %d\n\n",
                deals, options.Start);
    std::fflush(stdout);
    std::vector<AnalysisTiming> timings;
    for (int i = 0; i < deals; ++i) {
      auto game = std::make_unique<Game>();
      PlayEngine engine(*game);
      timings.push_back(TimeBoardAnalysis(*game, engine, boardDeals[options.Start + i],
                                          options.Start + i + 1, skill));
      if (!timings.back().Failure.empty())
        std::printf("FAILURE %s\n", timings.back().Failure.c_str());
    }
    std::fputs(AnalysisReport(timings, skill).c_str(), stdout);
    // Any board whose analysis failed makes the exit status 1, after the full report has been
    // printed.
    for (const auto& t : timings) {
      if (!t.Failure.empty()) return 1;
    }
    return 0;
  }

  std::string skills;
  for (int skill : options.Skills) skills += (skills.empty() ? "" : ",") + std::to_string(skill);
  if (options.Boards) {
    std::printf("karvane-bench: %d boards of the board database from board %d, skills %s\n", deals,
                options.Start, skills.c_str());
  } else {
    // The header shows the range of deal numbers played: --start 0 with 200 deals gives 0..199.
    std::printf("karvane-bench: %s%d random deals from seed %llu, deals %d..%d, skills %s\n",
                options.IsStandard() ? "standard run, " : "", deals,
                static_cast<unsigned long long>(options.Seed), options.Start,
                options.Start + deals - 1, skills.c_str());
  }
  std::printf("engine: %s per deal%s\n\n", options.Session ? "one for all deals" : "a fresh one",
              options.Quality ? "; decisions measured against double dummy" : "");
  std::fflush(stdout);

  const auto runStart = std::chrono::steady_clock::now();
  std::vector<SkillFigures> figures;
  std::vector<std::string> failures;
  // The signature is the sum of tricks over all skill levels, compared between runs to tell
  // whether the play changed.
  std::int64_t signature = 0;
  for (int skill : options.Skills) {
    SkillFigures f;
    f.Skill = skill;
    // The space reserved allows one time per card of a full deal: 52 per deal.
    f.Log.GetCardMs.reserve(static_cast<std::size_t>(deals) * 52);
    auto game = std::make_unique<Game>();
    // One game and engine per skill level; they last across deals only with --session.
    auto engine = std::make_unique<PlayEngine>(*game);
    for (int i = 0; i < deals; ++i) {
      const int number = options.Start + i;
      const BenchDeal deal =
          options.Boards ? boardDeals[number] : RandomBenchDeal(options.Seed, number);
      // Without --session each deal after the first gets a new game and engine; the engine is
      // released before the game it was built on is replaced.
      if (!options.Session && i > 0) {
        engine.reset();
        game = std::make_unique<Game>();
        engine = std::make_unique<PlayEngine>(*game);
      }
      const DealResult result =
          PlayBenchDeal(*game, *engine, deal, number + 1, skill, options.Quality, f.Log);
      f.Add(result);
      if (!result.Failure.empty())
        failures.push_back("skill " + std::to_string(skill) + ": " + result.Failure);
    }
    signature += f.Tricks;
    PrintFigures(f, options.Quality);
    figures.push_back(std::move(f));
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - runStart).count();

  // The play hash covers every level's cards in order.
  std::uint32_t playHash = HashStart;
  // Folds each level's 32-bit play hash into one value: its low then high 16 bits are fed to
  // HashCard as card words, in skill order, so the same cards at different levels or in another
  // order give another hash.
  for (const auto& f : figures) {
    for (int shift = 0; shift < 32; shift += 16)
      playHash = HashCard(playHash, static_cast<CardWord>(f.Log.PlayHash >> shift));
  }
  std::printf("\nsignature %lld (tricks of all levels), play hash %08x, %.1f s\n",
              static_cast<long long>(signature), playHash, seconds);
  for (const auto& failure : failures) std::printf("FAILURE %s\n", failure.c_str());

  std::string line = "bench: run=";
  // A random run that is not the standard one is labelled custom, and its seed is added after.
  line += options.Boards ? "boards" : options.IsStandard() ? "standard" : "custom";
  if (!options.Boards) line += " seed=" + std::to_string(options.Seed);
  line += " start=" + std::to_string(options.Start) + " deals=" + std::to_string(deals);
  line += std::string(" engine=") + (options.Session ? "session" : "fresh");
  for (const auto& f : figures) line += HeadlineOf(f, options.Quality);
  line += " signature=" + std::to_string(signature);
  // Sixteen characters hold the eight hex digits and the terminator.
  char hash[16];
  std::snprintf(hash, sizeof hash, "%08x", playHash);
  line += std::string(" play=") + hash;
  line += " failures=" + std::to_string(failures.size());
  line += " seconds=" + Number("%.1f", seconds);
  std::printf("%s\n", line.c_str());
  return failures.empty() ? 0 : 1;
}
