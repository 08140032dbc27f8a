// Playing one deal to the end with the engine choosing every card, timing each GetCard, checking
// every card it returns and, when asked, scoring each decision against double dummy.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "core/game.h"
#include "play/play_engine.h"

namespace karvane::bench {

struct DecisionSpot {
  double Ms = -1;
  std::string Deal;
  std::string Contract;
  int CardNumber = 0;  // 1..52
  TSeat Seat = North;
};

struct DealResult {
  std::string Failure;  // empty when the deal was played through
  double PlayMs = 0;    // clock time of the play, double-dummy solving left out
  int DeclarerTricks = 0;
  std::int64_t RecordsMade = 0;
  std::int64_t Tricks = 0;  // growth of LifetimeTricks
  std::int64_t Lookups = 0;
  std::int64_t Hits = 0;
  // Quality: decisions with two or more legal cards, those keeping the double-dummy value, and
  // the same two counts among decisions where the legal cards differ in value.
  int Choices = 0;
  int Kept = 0;
  int Mattered = 0;
  int KeptWhereMattered = 0;
  int LostByDeclarer = 0;
  int LostByDefenders = 0;
  // Every card played by each side, forced ones included, and those that lowered the side's
  // double-dummy tricks.
  int CardsByDeclarer = 0;
  int CardsByDefenders = 0;
  int ErrorsByDeclarer = 0;
  int ErrorsByDefenders = 0;
};

// What a run collects on each GetCard: its time, the slowest call and the hash of the cards.
struct DecisionLog {
  std::vector<double> GetCardMs;
  std::vector<double> CpuMs;  // the process's processor time of each card, for loaded machines
  DecisionSpot Slowest;
  std::uint32_t PlayHash = HashStart;
};

// Another player's card for the seat to play in game (the engine keeps the play state).
using CardChooser = std::function<CardWord(const Game& game)>;

// Plays the deal from the first lead to the last card. The engine must be bound to game; its
// message sink and fatal handler are replaced for the deal so that a Logic Error ends the deal
// instead of the program. With a chooser, every card comes from it instead of GetCard.
DealResult PlayBenchDeal(Game& game, PlayEngine& engine, const BenchDeal& deal, int boardNumber,
                         int skill, bool quality, DecisionLog& log,
                         const CardChooser& chooser = {});

// The figures of one skill level over all its deals.
struct SkillFigures {
  int Skill = 4;
  int Deals = 0;
  int Failed = 0;
  double PlayMs = 0;
  double MaxDealMs = 0;
  std::int64_t RecordsMade = 0;
  std::int64_t Tricks = 0;
  std::int64_t Lookups = 0;
  std::int64_t Hits = 0;
  std::int64_t Choices = 0;
  std::int64_t Kept = 0;
  std::int64_t Mattered = 0;
  std::int64_t KeptWhereMattered = 0;
  std::int64_t LostByDeclarer = 0;
  std::int64_t LostByDefenders = 0;
  std::int64_t CardsByDeclarer = 0;
  std::int64_t CardsByDefenders = 0;
  std::int64_t ErrorsByDeclarer = 0;
  std::int64_t ErrorsByDefenders = 0;
  std::vector<double> DealMs;
  DecisionLog Log;

  void Add(const DealResult& result);
};

}  // namespace karvane::bench
