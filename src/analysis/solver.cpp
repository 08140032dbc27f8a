#include "analysis/solver.h"

#include <dds/dll.h>

#include <algorithm>
#include <memory>
#include <string>

#include "analysis/play_replay.h"

namespace karvane {

namespace {

// libdds numbers suits spades 0 .. clubs 3, and strains the same with no trump 4.
int DdsSuit(int suit) { return 3 - suit; }
int DdsStrain(int strain) { return strain == NoTrump ? 4 : 3 - strain; }
TStrain OurStrain(int ddsDenom) {
  return static_cast<TStrain>(ddsDenom == 0 ? NoTrump : 4 - ddsDenom);
}

void Check(int code, const char* what) {
  if (code == RETURN_NO_FAULT) return;
  char text[80] = {};
  ErrorMessage(code, text);
  throw SolverError(std::string(what) + ": " + text);
}

// One bit per card a seat holds, as libdds wants it.
void FillCards(const DealArray& deal, unsigned (&cards)[DDS_HANDS][DDS_SUITS]) {
  for (int seat = 0; seat < 4; ++seat) {
    for (int suit = 0; suit < 4; ++suit)
      cards[seat][DdsSuit(suit)] = static_cast<unsigned>(deal[seat][suit]) & 0x7ffcu;
  }
}

int CardsOf(const std::array<RankMask, 4>& hand) {
  int cards = 0;
  for (RankMask m : hand) cards += CountCards(m);
  return cards;
}

std::uint8_t SeatsOf(int ddsSeats) {
  switch (ddsSeats) {
    case 4:
      return (1u << North) | (1u << South);
    case 5:
      return (1u << East) | (1u << West);
    default:
      return static_cast<std::uint8_t>(1u << (ddsSeats & 3));
  }
}

// Our vulnerability (0 none, 1 N-S, 2 E-W, 3 both) in libdds's coding.
int DdsVulnerability(TVulnerability vulnerability) {
  switch (vulnerability) {
    case 1:
      return 2;
    case 2:
      return 3;
    case 3:
      return 1;
    default:
      return 0;
  }
}

}  // namespace

TrickTable SolveTrickTable(const DealArray& deal, SolvePriority priority) {
  CheckSolverPosition(deal, North, {}, "CalcDDtable");
  if (CardsOf(deal[North]) != 13) throw SolverError("CalcDDtable: the deal is not a full deal");
  ddTableDeal table{};
  FillCards(deal, table.cards);
  ddTableResults results{};
  int code = RETURN_NO_FAULT;
  if (priority == SolvePriority::Table) {
    WithSolver(priority, [&] { code = CalcDDtable(table, &results); });
    Check(code, "CalcDDtable");
  } else {
    // A strain at a time, so that a table request waits at most for one strain.
    auto one = std::make_unique<ddTableDeals>();
    auto solved = std::make_unique<ddTablesRes>();
    auto par = std::make_unique<allParResults>();
    one->noOfTables = 1;
    one->deals[0] = table;
    for (int strain = 0; strain < DDS_STRAINS; ++strain) {
      int filter[DDS_STRAINS] = {1, 1, 1, 1, 1};
      filter[strain] = 0;
      WithSolver(priority,
                 [&] { code = CalcAllTables(one.get(), -1, filter, solved.get(), par.get()); });
      Check(code, "CalcAllTables");
      for (int seat = 0; seat < 4; ++seat)
        results.resTable[strain][seat] = solved->results[0].resTable[strain][seat];
    }
  }
  TrickTable out;
  for (int strain = 0; strain < 5; ++strain) {
    for (int seat = 0; seat < 4; ++seat)
      out.Tricks[strain][seat] = results.resTable[DdsStrain(strain)][seat];
  }
  return out;
}

ParResult SolvePar(const TrickTable& table, TSeat dealer, TVulnerability vulnerability,
                   SolvePriority priority) {
  ddTableResults results{};
  for (int strain = 0; strain < 5; ++strain) {
    for (int seat = 0; seat < 4; ++seat)
      results.resTable[DdsStrain(strain)][seat] = table.Tricks[strain][seat];
  }
  parResultsMaster master{};
  int code = RETURN_NO_FAULT;
  WithSolver(priority, [&] {
    code = DealerParBin(&results, &master, dealer & 3, DdsVulnerability(vulnerability));
  });
  Check(code, "DealerParBin");
  ParResult par;
  par.Score = master.score;
  for (int i = 0; i < master.number && i < 10; ++i) {
    const contractType& c = master.contracts[i];
    if (c.level < 1 || c.level > 7) continue;
    ParContract contract;
    contract.Call = BidCode(c.level, OurStrain(c.denom));
    contract.Doubled = c.underTricks > 0 ? 1 : 0;
    contract.Seats = SeatsOf(c.seats);
    contract.Overtricks = c.overTricks;
    contract.Undertricks = c.underTricks;
    par.Contracts.push_back(contract);
  }
  return par;
}

std::vector<CardValue> SolvePosition(const DealArray& remaining, TStrain strain, TSeat leader,
                                     std::span<const CardWord> trickCards, SolvePriority priority) {
  const SolvePositionRequest request{remaining, strain, leader,
                                     std::vector<CardWord>(trickCards.begin(), trickCards.end())};
  auto results = SolvePositions(std::span(&request, 1), priority);
  if (!results[0].Ok()) throw SolverError(results[0].Error);
  return std::move(results[0].Cards);
}

namespace {

// AnalysePlayBin from a position at the start of a trick: declarer's side's tricks from there
// before the first card and after each card, as far as libdds gives them (it leaves out the last
// trick). libdds counts the tricks of the side of the seat on the leader's right.
std::vector<int> AnalyseFrom(const DealArray& remaining, TStrain strain, TSeat leader,
                             std::span<const CardWord> cards, SolvePriority priority) {
  deal dl{};
  dl.trump = DdsStrain(strain);
  dl.first = leader & 3;
  FillCards(remaining, dl.remainCards);
  playTraceBin play{};
  play.number = static_cast<int>(cards.size() < 52 ? cards.size() : 52);
  for (int i = 0; i < play.number; ++i) {
    play.suit[i] = DdsSuit(CardSuit(cards[i]));
    play.rank[i] = CardRank(cards[i]);
  }
  solvedPlay solved{};
  int code = RETURN_NO_FAULT;
  WithSolver(priority, [&] { code = AnalysePlayBin(dl, play, &solved, 0); });
  Check(code, "AnalysePlayBin");
  std::vector<int> out;
  for (int i = 0; i < solved.number && i < 53; ++i) out.push_back(solved.tricks[i]);
  return out;
}

}  // namespace

std::vector<int> AnalysePlay(const DealArray& dealt, TStrain strain, TSeat leader,
                             std::span<const CardWord> cards, SolvePriority priority) {
  CheckSolverPosition(dealt, leader, {}, "AnalysePlayBin");
  if (priority == SolvePriority::Table) return AnalyseFrom(dealt, strain, leader, cards, priority);
  // A trick at a time, so that a table request waits at most for one trick's analysis. Each
  // trick starts from the position the tricks before it left; the tricks already won are added.
  const TSeat declarer = (leader + 3) & 3;
  PlayReplay replay(dealt, strain, leader);
  std::vector<int> out;
  for (std::size_t at = 0; at < cards.size() || out.empty(); at += 4) {
    const int left = CardsOf(replay.Remaining()[replay.Leader()]);
    // libdds leaves out the last trick, where nothing is left to choose.
    if (left <= 1 && !out.empty()) break;
    const auto trick = cards.subspan(at, std::min<std::size_t>(4, cards.size() - at));
    const std::vector<int> values =
        AnalyseFrom(replay.Remaining(), strain, replay.Leader(), trick, priority);
    const bool ours = SideOf((replay.Leader() + 3) & 3) == SideOf(declarer);
    const int won = replay.DeclarerSideTricks(declarer);
    for (std::size_t k = out.empty() ? 0 : 1; k < values.size(); ++k)
      out.push_back(won + (ours ? values[k] : left - values[k]));
    if (trick.size() < 4 || values.size() < 5) break;
    for (std::size_t k = 0; k < trick.size(); ++k) {
      const std::string problem =
          replay.Play({trick[k], replay.ToPlay()}, static_cast<int>(at + k) + 1);
      if (!problem.empty()) throw SolverError("AnalysePlayBin: " + problem);
    }
  }
  return out;
}

}  // namespace karvane
