// Playing one deal to the end with the engine choosing every card, timing each GetCard, checking
// every card it returns and, when asked, scoring each decision against double dummy.
#pragma once

#include <cstdint>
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
};

// What a run collects on each GetCard: its time, the slowest call and the hash of the cards.
struct DecisionLog {
  std::vector<double> GetCardMs;
  DecisionSpot Slowest;
  std::uint32_t PlayHash = HashStart;
};

// Plays the deal from the first lead to the last card. The engine must be bound to game; its
// message sink and fatal handler are replaced for the deal so that a Logic Error ends the deal
// instead of the program.
DealResult PlayBenchDeal(Game& game, PlayEngine& engine, const BenchDeal& deal, int boardNumber,
                         int skill, bool quality, DecisionLog& log);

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
  DecisionLog Log;

  void Add(const DealResult& result);
};

}  // namespace karvane::bench
