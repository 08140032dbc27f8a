/*
 * Runs every bid system over seeded random deals, scores each final contract with the double-dummy
 * tricks against the deal's par, and gathers figures per system next to a naive baseline auction.
 * For each deal, RunBiddingReport draws the deal, dealer and vulnerability and solves the table
 * and par once. It then passes each system's auction both to Score, whose Outcome goes into a
 * Tally, and to a JudgementTally. Tally turns its counts into BiddingFigures, and
 * FormatBiddingReport sets them out as text, followed by the share of differing contracts and the
 * judgement table.
 */
#include "generate/bidding_report.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>

#include "bidding/engine/auction_rules.h"
#include "bidding/engine/bidding_engine.h"
#include "bidding/engine/hand_facts.h"
#include "scoring/contract_score.h"
#include "simulation/portable_random.h"
#include "tournament/deal_generator.h"
#include "tournament/double_dummy.h"

namespace karvane::generate {

using namespace karvane::bidding;

namespace {

// The result of one auction as Tally needs it. Legal is cleared by any illegal call or an
// unfinished auction, but the contract is still scored; a passed-out auction keeps Score 0 and
// Undoubled false.
struct Outcome {
  bool Legal = true;
  bool PassedOut = false;
  bool DownThree = false;
  bool Undoubled = false;
  int Score = 0;
  std::size_t Length = 0;
  std::string Contract;
  int DeclaringSide = 0;
  int Level = 0;
  TStrain Strain = NoTrump;
};

// Checks each call against the calls before it, then takes the tricks for the final contract from
// the double-dummy table at the declarer's seat.
Outcome Score(const std::vector<TCallCode>& auction, TSeat dealer, TVulnerability vul,
              const DoubleDummyTable& dd) {
  Outcome o;
  std::vector<TCallCode> prefix;
  for (const TCallCode c : auction) {
    if (!IsLegalCall(prefix, c)) o.Legal = false;
    prefix.push_back(c);
  }
  if (!AuctionIsOver(auction)) o.Legal = false;
  o.Length = auction.size();
  const ContractResult r = FinalContract(auction, dealer);
  if (r.PassedOut) {
    o.PassedOut = true;
    o.Contract = "pass";
    return o;
  }
  const int level = CallLevel(r.Contract);
  const TStrain strain = CallStrain(r.Contract);
  const int tricks = dd.Tricks[strain][r.Declarer];
  o.Score = ContractScore(r.Contract, r.Doubled, r.Declarer, IsVulnerable(SideOf(r.Declarer), vul),
                          tricks);
  o.Undoubled = r.Doubled == 0;
  // Down three or more undoubled: a four-level contract needs 10 tricks, so 7 or fewer counts (4 +
  // 6 - 3 = 7).
  o.DownThree = o.Undoubled && tricks <= level + 6 - 3;
  // Call text, one X per level of doubling, then the declarer's seat letter, so the same contract
  // played by another declarer or doubled differently compares unequal in RunBiddingReport.
  o.Contract =
      AuctionToText({r.Contract}) + std::string(r.Doubled, 'X') + SeatLetters[r.Declarer].data();
  o.DeclaringSide = SideOf(r.Declarer);
  o.Level = level;
  o.Strain = strain;
  return o;
}

bool ReachedGame(const Outcome& o, int side) {
  if (o.PassedOut || o.DeclaringSide != side) return false;
  // No trump is tested first; of the suits, hearts and spades need the four level and the minors
  // the five level.
  const int gameLevel = o.Strain == NoTrump ? 3 : o.Strain >= Hearts ? 4 : 5;
  return o.Level >= gameLevel;
}

// Sides with 26+ and a major fit or two balanced hands: 0 none, else the side.
int GameSide(const DealArray& deal) {
  // North-South is tried before East-West; both sides cannot hold 26 of the 40 points, so at most
  // one side qualifies.
  for (TSeat first : {North, East}) {
    const HandFacts a = EvaluateHand(deal[first]);
    const HandFacts b = EvaluateHand(deal[PartnerOf(first)]);
    if (a.Hcp + b.Hcp < 26) continue;
    const bool majorFit =
        a.Length[Hearts] + b.Length[Hearts] >= 8 || a.Length[Spades] + b.Length[Spades] >= 8;
    if (majorFit || (a.Balanced && b.Balanced)) return SideOf(first);
  }
  return 0;
}

struct Tally {
  int Deals = 0, Legal = 0, GameDeals = 0, MissedGames = 0, Undoubled = 0, DownThree = 0;
  int PassedOut = 0;
  double Imps = 0, Length = 0;

  void Add(const Outcome& o, int par, int gameSide) {
    ++Deals;
    Legal += o.Legal;
    // The absolute IMPs are added, so results above par and below par both count as a loss.
    Imps += std::abs(ImpsForDifference(o.Score - par));
    Length += static_cast<double>(o.Length);
    PassedOut += o.PassedOut;
    Undoubled += o.Undoubled;
    DownThree += o.DownThree;
    if (gameSide != 0) {
      ++GameDeals;
      MissedGames += !ReachedGame(o, gameSide);
    }
  }
  BiddingFigures Figures(const std::string& name) const {
    BiddingFigures f;
    f.Name = name;
    f.Deals = Deals;
    f.LegalShare = Deals ? double(Legal) / Deals : 0;
    f.MeanImpsLost = Deals ? Imps / Deals : 0;
    f.MissedGameShare = GameDeals ? double(MissedGames) / GameDeals : 0;
    // Each share is 0 when its denominator is 0. Down three is a share of undoubled contracts
    // only, and passed-out auctions never set Undoubled, so they are left out of it.
    f.DownThreeShare = Undoubled ? double(DownThree) / Undoubled : 0;
    f.PassedOutShare = Deals ? double(PassedOut) / Deals : 0;
    f.MeanLength = Deals ? Length / Deals : 0;
    return f;
  }
};

}  // namespace

int ParScore(const DoubleDummyTable& table, TSeat dealer, TVulnerability vulnerability) {
  return SolvePar(table, dealer, vulnerability).Score;
}

int ImpsForDifference(int points) {
  // The IMPs are the number of steps the difference reaches: 620 reaches the twelve steps up to
  // 600 and gives 12, under 20 gives 0, and 4000 or more gives 24.
  static constexpr int kSteps[] = {20,   50,   90,   130,  170,  220,  270,  320,
                                   370,  430,  500,  600,  750,  900,  1100, 1300,
                                   1500, 1750, 2000, 2250, 2500, 3000, 3500, 4000};
  const int magnitude = std::abs(points);
  int imps = 0;
  for (const int step : kSteps) {
    if (magnitude >= step) ++imps;
  }
  return points < 0 ? -imps : imps;
}

std::vector<TCallCode> NaiveAuction(const DealArray& deal, TSeat dealer) {
  std::vector<TCallCode> auction;
  bool raised = false;
  while (!AuctionIsOver(auction)) {
    const TSeat seat = SeatOfCall(dealer, static_cast<int>(auction.size()));
    const HandFacts h = EvaluateHand(deal[seat]);
    const AuctionState state = ReadAuction(auction);
    TCallCode call = CallPass;
    // No bid yet: the first hand with 12+ opens one of its longest suit.
    if (state.LastBidIndex < 0) {
      if (h.Hcp >= 12) call = BidCode(1, h.LongestSuit());
    } else if (!raised && state.LastBidIndex == static_cast<int>(auction.size()) - 2) {
      const TStrain suit = CallStrain(state.LastBid);
      if (h.Length[suit] >= 3 && h.Hcp >= 6) {
        call = BidCode(2, suit);
        raised = true;
      }
    }
    auction.push_back(call);
  }
  return auction;
}

BiddingReport RunBiddingReport(std::uint64_t seed, int deals) {
  std::vector<Tally> tallies(AllBidSystems.size());
  std::vector<JudgementTally> judgement(AllBidSystems.size());
  Tally naive;
  long pairs = 0, differing = 0;
  for (int i = 0; i < deals; ++i) {
    // Each deal's generator comes from the seed and the deal's index, so deal i is the same
    // whatever the deal count. The draws run deal, dealer, vulnerability; changing their order
    // changes every deal.
    PortableRandom random = PortableRandom::ForItem(seed, 7, static_cast<std::uint64_t>(i));
    const DealArray deal = RandomDeal(random);
    const TSeat dealer = static_cast<TSeat>(random.Below(4));
    const TVulnerability vul = static_cast<TVulnerability>(random.Below(4));
    // The table and par are solved once per deal and shared by every system and by the baseline.
    const DoubleDummyTable dd = SolveDoubleDummyTable(deal);
    const int par = ParScore(dd, dealer, vul);
    const int gameSide = GameSide(deal);
    std::vector<std::string> contracts;
    for (std::size_t s = 0; s < AllBidSystems.size(); ++s) {
      const BidSystem system = AllBidSystems[s];
      JudgedAuction judged;
      judged.Deal = deal;
      judged.Dealer = dealer;
      judged.Vulnerability = vul;
      // Table points at this iteration's dd, so it is valid only while the Add calls below run.
      judged.Table = &dd;
      judged.Par = par;
      // Both sides bid the same system.
      judged.Calls = BidDeal(deal, dealer, vul, {system, system});
      judged.Systems = {system, system};
      const Outcome o = Score(judged.Calls, dealer, vul, dd);
      tallies[s].Add(o, par, gameSide);
      judgement[s].Add(judged);
      contracts.push_back(o.Contract);
    }
    // Each unordered pair of systems counts once: k systems give k(k-1)/2 pairs a deal.
    for (std::size_t a = 0; a < contracts.size(); ++a) {
      for (std::size_t b = a + 1; b < contracts.size(); ++b) {
        ++pairs;
        differing += contracts[a] != contracts[b];
      }
    }
    // The baseline is scored and tallied the same way, but it has no judgement tally.
    naive.Add(Score(NaiveAuction(deal, dealer), dealer, vul, dd), par, gameSide);
  }
  BiddingReport report;
  for (std::size_t s = 0; s < AllBidSystems.size(); ++s) {
    report.Systems.push_back(tallies[s].Figures(std::string(SystemFor(AllBidSystems[s]).Name)));
  }
  report.Naive = naive.Figures("naive baseline");
  report.Judgement = judgement;
  report.DifferentContractShare = pairs ? double(differing) / pairs : 0;
  return report;
}

std::string FormatBiddingReport(const BiddingReport& report) {
  std::string text =
      "system            deals  legal  IMPs/par  missed game  down 3+  passed out  calls\n";
  auto line = [&text](const BiddingFigures& f) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer,
                  "%-16s %6d %5.1f%% %9.2f %11.1f%% %7.1f%% %10.1f%% %6.2f\n", f.Name.c_str(),
                  f.Deals, 100 * f.LegalShare, f.MeanImpsLost, 100 * f.MissedGameShare,
                  100 * f.DownThreeShare, 100 * f.PassedOutShare, f.MeanLength);
    text += buffer;
  };
  for (const BiddingFigures& f : report.Systems) line(f);
  line(report.Naive);
  char buffer[120];
  std::snprintf(buffer, sizeof buffer, "two systems reach different contracts on %.1f%% of pairs\n",
                100 * report.DifferentContractShare);
  text += buffer;
  std::vector<std::pair<std::string, JudgementTally>> rows;
  // Systems is indexed by the position in Judgement, so both must list the systems in the same
  // order and Systems must be at least as long.
  for (std::size_t s = 0; s < report.Judgement.size(); ++s)
    rows.emplace_back(report.Systems[s].Name, report.Judgement[s]);
  if (!rows.empty()) text += FormatJudgement(rows);
  return text;
}

}  // namespace karvane::generate
