// karvane-generate: writes the tournament (the board database and the six auction databases)
// from a seed, checks a folder of such files, or reports on the bidding engine.
//
//   karvane-generate [--seed N] [--threads N] [--out DIR]   write the files into DIR
//   karvane-generate --check DIR                            check the files in DIR
//   karvane-generate --bidding-report [--deals N] [--seed S]
//   karvane-generate --report DIR                           figures on the files in DIR
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bidding/engine/bid_system.h"
#include "generate/bidding_report.h"
#include "generate/data_check.h"
#include "generate/data_report.h"
#include "generate/double_dummy.h"
#include "generate/tournament.h"

namespace {

namespace fs = std::filesystem;
using namespace karvane::generate;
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

bool WriteFile(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
  return static_cast<bool>(out.flush());
}

int Check(const fs::path& folder) {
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

int Usage() {
  std::fputs(
      "usage: karvane-generate [--seed N] [--threads N] [--out DIR]\n"
      "       karvane-generate --check DIR\n"
      "       karvane-generate --bidding-report [--deals N] [--seed S]\n"
      "       karvane-generate --report DIR\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  std::uint64_t seed = ShippedSeed, threads = 2, deals = 500;
  bool seedGiven = false, report = false;
  fs::path out = "resources";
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
    } else if (arg == "--threads" && hasValue && Number(argv[i + 1], threads) && threads > 0) {
      ++i;
    } else if (arg == "--deals" && hasValue && Number(argv[i + 1], deals) && deals > 0) {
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
  std::error_code ec;
  fs::create_directories(out, ec);
  TournamentFiles files;
  try {
    files = MakeTournament(seed, static_cast<int>(threads), [](int done, int total) {
      if (done % 10 == 0 || done == total) std::fprintf(stderr, "\rboards %d/%d", done, total);
    });
  } catch (const std::exception& e) {
    std::fprintf(stderr, "\nkarvane-generate: %s\n", e.what());
    return 1;
  }
  std::fprintf(stderr, "\n");
  bool ok = WriteFile(out / "KarvaneINI.txt", files.BoardDatabase);
  for (std::size_t s = 0; s < AllBidSystems.size(); ++s) {
    const std::string name = std::string(SystemFor(AllBidSystems[s]).ResourceName) + ".txt";
    ok &= WriteFile(out / name, files.SequenceFiles[s]);
  }
  if (!ok) {
    std::fprintf(stderr, "karvane-generate: cannot write into %s\n", out.c_str());
    return 1;
  }
  std::printf("wrote the tournament of seed %llu into %s\n", static_cast<unsigned long long>(seed),
              out.c_str());
  return 0;
}
