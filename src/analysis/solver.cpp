#include "analysis/solver.h"

#include <dds/dll.h>

#include <mutex>

namespace karvane {

namespace {

// libdds numbers suits spades 0 .. clubs 3, and strains the same with no trump 4.
int DdsSuit(int suit) { return 3 - suit; }
int DdsStrain(int strain) { return strain == NoTrump ? 4 : 3 - strain; }
int OurSuit(int ddsSuit) { return 3 - ddsSuit; }
TStrain OurStrain(int ddsDenom) {
  return static_cast<TStrain>(ddsDenom == 0 ? NoTrump : 4 - ddsDenom);
}

void Check(int code, const char* what) {
  if (code == RETURN_NO_FAULT) return;
  char text[80] = {};
  ErrorMessage(code, text);
  throw SolverError(std::string(what) + ": " + text);
}

std::mutex& SolverLock() {
  static std::mutex lock;
  return lock;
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

// libdds writes a dump file into the working folder for a position it refuses, so positions are
// checked here first: no card twice, no rank outside 2..ace, and the hands' sizes as the cards
// already played to the trick leave them.
void CheckPosition(const DealArray& hands, TSeat leader, std::span<const CardWord> trickCards,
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

}  // namespace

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

TrickTable SolveTrickTable(const DealArray& deal) {
  CheckPosition(deal, North, {}, "CalcDDtable");
  if (CardsOf(deal[North]) != 13) throw SolverError("CalcDDtable: the deal is not a full deal");
  ddTableDeal table{};
  FillCards(deal, table.cards);
  ddTableResults results{};
  {
    std::lock_guard guard(SolverLock());
    Check(CalcDDtable(table, &results), "CalcDDtable");
  }
  TrickTable out;
  for (int strain = 0; strain < 5; ++strain) {
    for (int seat = 0; seat < 4; ++seat)
      out.Tricks[strain][seat] = results.resTable[DdsStrain(strain)][seat];
  }
  return out;
}

ParResult SolvePar(const TrickTable& table, TSeat dealer, TVulnerability vulnerability) {
  ddTableResults results{};
  for (int strain = 0; strain < 5; ++strain) {
    for (int seat = 0; seat < 4; ++seat)
      results.resTable[DdsStrain(strain)][seat] = table.Tricks[strain][seat];
  }
  parResultsMaster master{};
  {
    std::lock_guard guard(SolverLock());
    Check(DealerParBin(&results, &master, dealer & 3, DdsVulnerability(vulnerability)),
          "DealerParBin");
  }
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
                                     std::span<const CardWord> trickCards) {
  CheckPosition(remaining, leader, trickCards, "SolveBoard");
  deal dl{};
  dl.trump = DdsStrain(strain);
  dl.first = leader & 3;
  for (std::size_t i = 0; i < 3 && i < trickCards.size(); ++i) {
    dl.currentTrickSuit[i] = DdsSuit(CardSuit(trickCards[i]));
    dl.currentTrickRank[i] = CardRank(trickCards[i]);
  }
  FillCards(remaining, dl.remainCards);
  futureTricks result{};
  {
    std::lock_guard guard(SolverLock());
    // target -1 and solutions 3: every card with its score; mode 1 always searches.
    Check(SolveBoard(dl, -1, 3, 1, &result, 0), "SolveBoard");
  }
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

std::vector<int> AnalysePlay(const DealArray& dealt, TStrain strain, TSeat leader,
                             std::span<const CardWord> cards) {
  CheckPosition(dealt, leader, {}, "AnalysePlayBin");
  deal dl{};
  dl.trump = DdsStrain(strain);
  dl.first = leader & 3;
  FillCards(dealt, dl.remainCards);
  playTraceBin play{};
  play.number = static_cast<int>(cards.size() < 52 ? cards.size() : 52);
  for (int i = 0; i < play.number; ++i) {
    play.suit[i] = DdsSuit(CardSuit(cards[i]));
    play.rank[i] = CardRank(cards[i]);
  }
  solvedPlay solved{};
  {
    std::lock_guard guard(SolverLock());
    Check(AnalysePlayBin(dl, play, &solved, 0), "AnalysePlayBin");
  }
  std::vector<int> out;
  for (int i = 0; i < solved.number && i < 53; ++i) out.push_back(solved.tricks[i]);
  return out;
}

}  // namespace karvane
