// karvane-generate: writes the tournament (the board database and the six auction databases)
// from a seed, checks a folder of such files, or reports on the bidding engine.
//
//   karvane-generate --out DIR [--seed N] [--threads N] [--boards N]   write the files into DIR
//     (--boards N makes one session of N boards instead of the built-in tournament's twelve;
//     --lead-seed N draws the deals behind the stored leads from another stream, to see how
//     stable the leads are)
//   karvane-generate --check DIR                            check the files in DIR
//   karvane-generate --bidding-report [--deals N] [--seed S]
//   karvane-generate --report DIR                           figures on the files in DIR
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "bidding/engine/bid_system.h"
#include "generate/bidding_report.h"
#include "generate/data_report.h"
#include "tournament/data_check.h"
#include "tournament/double_dummy.h"
#include "tournament/tournament.h"
#include "tournament/tournament_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace karvane::generate;
using namespace karvane::tournament;
using namespace karvane::bidding;

// The seed of the shipped tournament.
constexpr std::uint64_t ShippedSeed = 20261210;

bool ReadFile(const fs::path& file, std::string& bytes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  bytes = s.str();
  return true;
}

int Check(const fs::path& folder) {
  // Any tournament's sessions and field sizes pass; the shipped tournament's own shape is held
  // by its tests.
  std::string bytes;
  if (!ReadFile(folder / "KarvaneINI.txt", bytes)) {
    std::fprintf(stderr, "cannot read %s\n", (folder / "KarvaneINI.txt").c_str());
    return 2;
  }
  std::vector<std::string> problems = CheckBoardDatabase(bytes);
  for (BidSystem system : AllBidSystems) {
    const fs::path file = folder / (std::string(SystemFor(system).ResourceName) + ".txt");
    std::string sequences;
    if (!ReadFile(file, sequences)) {
      problems.push_back(file.string() + ": cannot be read");
      continue;
    }
    for (const auto& p : CheckSequenceFile(sequences, bytes))
      problems.push_back(file.filename().string() + " " + p);
  }
  for (const auto& p : problems) std::printf("%s\n", p.c_str());
  std::printf("%zu problems\n", problems.size());
  return problems.empty() ? 0 : 1;
}

bool Number(const char* text, std::uint64_t& value) {
  const auto end = text + std::strlen(text);
  const auto [ptr, ec] = std::from_chars(text, end, value);
  return ec == std::errc() && ptr == end;
}

std::string Duration(double seconds) {
  const long s = static_cast<long>(seconds + 0.5);
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld", s / 60, s % 60);
  return text;
}

// One line per phase, rewritten in place: counts, time so far and an estimate of the time left
// from the pace so far.
class ProgressLine {
 public:
  void operator()(const PhaseProgress& p) {
    const auto now = Clock::now();
    if (p.Phase != phase_) {
      if (!phase_.empty()) std::fputc('\n', stderr);
      phase_ = p.Phase;
      start_ = now;
      shown_ = {};
    }
    const bool last = p.Done >= p.Total;
    if (!last && now - shown_ < std::chrono::milliseconds(500)) return;
    shown_ = now;
    const double elapsed = std::chrono::duration<double>(now - start_).count();
    std::string left = "done";
    if (!last) {
      left = p.Done > 0 ? "about " +
                              Duration(elapsed * static_cast<double>(p.Total - p.Done) /
                                       static_cast<double>(p.Done)) +
                              " left"
                        : "estimating";
    }
    std::fprintf(stderr, "\r%-26s %lld/%lld %s, %s, %s   ", (p.Phase + ":").c_str(), p.Done,
                 p.Total, p.Unit.c_str(), Duration(elapsed).c_str(), left.c_str());
  }
  void Finish() {
    if (!phase_.empty()) std::fputc('\n', stderr);
  }

 private:
  using Clock = std::chrono::steady_clock;
  std::string phase_;
  Clock::time_point start_{}, shown_{};
};

int Usage() {
  std::fputs(
      "usage: karvane-generate --out DIR [--seed N] [--threads N] [--lead-seed N] [--boards N]\n"
      "       karvane-generate --check DIR\n"
      "       karvane-generate --bidding-report [--deals N] [--seed S]\n"
      "       karvane-generate --report DIR\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  std::uint64_t seed = ShippedSeed, threads = 2, deals = 500, leadSeed = 0, boards = 0;
  bool seedGiven = false, report = false, leadSeedGiven = false;
  // No default: the shipped resources are written only when asked for by name.
  fs::path out;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--check" && hasValue) return Check(argv[++i]);
    if (arg == "--report" && hasValue) {
      std::fputs(TournamentReport(argv[++i]).c_str(), stdout);
      return 0;
    }
    if (arg == "--bidding-report") {
      report = true;
    } else if (arg == "--seed" && hasValue && Number(argv[i + 1], seed)) {
      seedGiven = true;
      ++i;
    } else if (arg == "--lead-seed" && hasValue && Number(argv[i + 1], leadSeed)) {
      leadSeedGiven = true;
      ++i;
    } else if (arg == "--threads" && hasValue && Number(argv[i + 1], threads) && threads > 0) {
      ++i;
    } else if (arg == "--deals" && hasValue && Number(argv[i + 1], deals) && deals > 0) {
      ++i;
    } else if (arg == "--boards" && hasValue && Number(argv[i + 1], boards) && boards >= 1 &&
               boards <= 36) {
      ++i;
    } else if (arg == "--out" && hasValue) {
      out = argv[++i];
    } else {
      return Usage();
    }
  }
  if (report) {
    InitDoubleDummy(1);
    const auto result = RunBiddingReport(seedGiven ? seed : 1, static_cast<int>(deals));
    std::fputs(FormatBiddingReport(result).c_str(), stdout);
    return 0;
  }
  if (out.empty()) {
    std::fputs("karvane-generate: --out DIR is required\n", stderr);
    return Usage();
  }
  const TournamentShape shape = boards > 0 ? OneSession(static_cast<int>(boards)) : BuiltInShape();
  TournamentFiles files;
  const auto started = std::chrono::steady_clock::now();
  ProgressLine line;
  try {
    LeadStudyOptions leadOptions;
    leadOptions.Seed = leadSeedGiven ? leadSeed : seed;
    files = MakeTournament(seed, static_cast<int>(threads), std::ref(line), &leadOptions, shape);
  } catch (const std::exception& e) {
    line.Finish();
    std::fprintf(stderr, "karvane-generate: %s\n", e.what());
    return 1;
  }
  line.Finish();
  std::fprintf(
      stderr,
      "stored leads: %d auctions with a lead, %d distinct problems, %lld deals solved "
      "(%.1f a problem), %d with widened ranges; %s in all\n",
      files.LeadLines, files.LeadProblems, files.LeadDeals,
      files.LeadProblems ? static_cast<double>(files.LeadDeals) / files.LeadProblems : 0.0,
      files.WidenedProblems,
      Duration(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count())
          .c_str());
  if (const std::string error = WriteTournamentFolder(files, out); !error.empty()) {
    std::fprintf(stderr, "karvane-generate: %s\n", error.c_str());
    return 1;
  }
  std::printf("wrote the tournament of seed %llu into %s\n", static_cast<unsigned long long>(seed),
              out.c_str());
  return 0;
}
