// The parts of karvane-bench that do not need a clock: its command line, the deals it plays, the
// percentile of a sample, card legality, and the double-dummy bookkeeping of the quality measure.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bidding/engine/bid_system.h"
#include "boards/board_database.h"
#include "core/game.h"
#include "core/hands.h"
#include "core/resources.h"
#include "core/types.h"
#include "tournament/double_dummy.h"

namespace karvane::bench {

// The standard run: what `karvane-bench` does without arguments. Its figures, and above all its
// signature, are what runs are compared by, so these values stay fixed.
inline constexpr std::uint64_t StandardSeed = 20261211;
inline constexpr int StandardDeals = 200;
inline const std::vector<int> StandardSkills = {4, 10};
inline constexpr int MaxDeals = 100000;

struct BenchOptions {
  std::uint64_t Seed = StandardSeed;
  int Deals = StandardDeals;
  bool DealsGiven = false;  // with --boards, no --deals means every board
  int Start = 0;            // deals (or boards) skipped before the first one played
  std::vector<int> Skills = StandardSkills;
  bool Boards = false;
  bool Quality = false;
  bool Session = false;
  bool Analysis = false;  // time the analysis of each board instead (implies Boards)
  bool Help = false;
  // Engines to compare ("classic", "expert"); empty: the classic engine's skill run.
  std::vector<std::string> Engines;
  int Layouts = 0;  // the expert's layouts per decision; 0: from the skill (thinking time)
  bool IgnoreAuction = false;
  bool IgnoreSignals = false;
  int BudgetMs = 0;  // the expert's time limit a decision (0: none)

  // The deals, skills and engine life of the standard run (quality only adds figures).
  bool IsStandard() const;
};

// Reads the arguments after the program name. Returns nothing and sets error to a one-line
// message when an argument is unknown, lacks its value or has a value out of range.
std::optional<BenchOptions> ParseArguments(std::span<const std::string_view> args,
                                           std::string& error);

std::string HelpText();

// Nearest-rank percentile (p in 0..100) of values; 0 for an empty sample.
double Percentile(std::vector<double> values, double p);

// A deal with its contract, ready to be played.
struct BenchDeal {
  std::string Label;  // "deal 17" or "board 5.12"
  DealArray Holdings{};
  TSeat Declarer = North;
  TStrain Trump = NoTrump;
  int Level = 1;
  TVulnerability Vulnerability = 0;
  // The stored auction the contract comes from (empty for random deals and field contracts).
  std::vector<TCallCode> Calls;
  TSeat Dealer = North;
  bidding::BidSystem System = bidding::BidSystem::StdAmerican;
  // The stored opening lead of most weight, led as the table leads a stored lead (0: none).
  CardWord StoredLead = 0;
};

// Deal number index of a seed: the cards, a contract level 1..7, a strain (no trump included), a
// declarer and a vulnerability, all drawn from a portable generator, so the same seed and number
// give the same deal on every machine.
BenchDeal RandomBenchDeal(std::uint64_t seed, std::uint64_t index);

// The contract most of the field played, from a board's section lines: the result line with the
// largest table count that was not passed out (the first such line on a tie).
struct FieldContract {
  TSeat Declarer = North;
  int Level = 1;
  TStrain Strain = NoTrump;
};
std::optional<FieldContract> MostPlayedContract(const std::vector<std::string>& sectionLines);

// Every board of the database in tournament order with the field's most played contract; boards
// that every table passed out, or whose deal is not a full deal, are left out.
std::vector<BenchDeal> BoardDatabaseDeals(const BoardDatabase& database);

// Every board in the contract of a stored auction: the main line (the first stored auction) of
// the six systems in turn by board number, or where it passes out, of the next system's. Boards
// that every system passes out are left out.
std::vector<BenchDeal> StoredAuctionDeals(const BoardDatabase& database,
                                          const ResourceSource& resources);

std::string ContractText(const BenchDeal& deal);

// Puts the deal and its contract into the game the way the table does before the play starts
// (the engine's SetUpPlay comes after).
void LoadBenchDeal(Game& game, const BenchDeal& deal, int boardNumber);

// Whether the seat to play holds card and, unless it leads, follows suit when it can.
bool IsLegalCard(const Game& game, CardWord card);
// How many different cards the seat to play may play.
int LegalCardCount(const Game& game);

// The position before the next card in the terms of the double-dummy solver.
struct DoubleDummyPosition {
  DealArray Remaining{};
  TSeat Leader = North;
  std::vector<CardWord> TrickCards;  // already played to the trick in progress, in order
};
DoubleDummyPosition PositionOf(const Game& game);

// What one decision cost against double dummy: the best value any legal card keeps for the side
// to play, the value of the card chosen, and whether the legal cards differ in value at all.
struct DecisionCost {
  int Best = 0;
  int Chosen = 0;
  bool Mattered = false;
  int Lost() const { return Best - Chosen; }
};
// Nothing when the chosen card is not among the solved cards.
std::optional<DecisionCost> CostOf(const std::vector<tournament::CardTricks>& solved,
                                   CardWord chosen);

// FNV-1a over the cards played, so that runs can tell whether the engine played the same cards.
inline std::uint32_t HashCard(std::uint32_t hash, CardWord card) {
  for (int shift = 0; shift < 16; shift += 8) {
    hash ^= (card >> shift) & 0xffu;
    hash *= 16777619u;
  }
  return hash;
}
inline constexpr std::uint32_t HashStart = 2166136261u;

}  // namespace karvane::bench
