// karvane-generate: the tournament data generator's command line.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "generate/bidding_report.h"
#include "generate/double_dummy.h"

namespace {

int Usage() {
  std::fputs("usage: karvane-generate --bidding-report [--deals N] [--seed S]\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool report = false;
  int deals = 500;
  std::uint64_t seed = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--bidding-report") {
      report = true;
    } else if (arg == "--deals" && i + 1 < argc) {
      deals = std::atoi(argv[++i]);
    } else if (arg == "--seed" && i + 1 < argc) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else {
      return Usage();
    }
  }
  if (!report || deals <= 0) return Usage();
  karvane::generate::InitDoubleDummy(1);
  const auto result = karvane::generate::RunBiddingReport(seed, deals);
  std::fputs(karvane::generate::FormatBiddingReport(result).c_str(), stdout);
  return 0;
}
