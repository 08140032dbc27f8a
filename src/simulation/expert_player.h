// The expert card player: from what its seat can see (PlayView) it draws layouts of the hidden
// cards that agree with the play and the auction, solves each double dummy, and plays the card
// that does best over them.
//
// How a card is scored: on each layout, the tricks its side then takes in the whole deal, plus
// ContractWeight when that many tricks make the contract (for declarer's side) or beat it (for
// the defenders). The score is the weighted mean over the layouts. So the most tricks on average
// win, and a card that makes (or beats) the contract on more layouts is worth ContractWeight
// tricks per layout more: it is preferred to a card that gains an overtrick on as many layouts,
// but not to one that gains a trick on more than ContractWeight / (1 + ContractWeight) times as
// many as it costs the contract.
//
// A defender reads partner's signals: on every layout the classic engine's carding is asked what
// partner would have played at each of its earlier small-card decisions (a follow or a discard
// with a spot card); each decision where it would not have played that card weighs the layout
// down by SignalMiss.
//
// Cards that score alike: the classic engine's card (its first candidate, asked on each layout,
// the card named on the most weight) when it is one of them, else the lowest. So signals and the
// usual carding stay human.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "analysis/solver.h"
#include "core/game.h"
#include "simulation/play_view.h"

namespace karvane {

class PlayEngine;

struct ExpertOptions {
  int Layouts = 48;
  // When the layouts solved so far took longer than this (0: no limit), no more are solved,
  // once MinLayouts are.
  double TimeBudgetMs = 0;
  int MinLayouts = 8;
  bool ReadAuction = true;
  bool ReadSignals = true;
  double ContractWeight = 0.3;
  double SignalMiss = 0.4;
};

// The layouts behind a card's score.
struct CardOutcome {
  CardWord Card = 0;
  double Tricks = 0;  // its side's tricks in the whole deal, weighted mean over the layouts
  double Makes = 0;   // weighted share of layouts where those tricks make (or beat) the contract
  double Score = 0;
};

struct ExpertChoice {
  CardWord Card = 0;
  int Layouts = 0;                 // layouts solved (0: the card was forced or all were alike)
  std::vector<CardOutcome> Cards;  // every legal card, best score first
  int Relaxation = 0;              // how far the auction's ranges had to be widened
};

// One position for the solver: what each seat holds, the trick in progress and its leader.
struct LayoutPosition {
  DealArray Remaining{};
  TStrain Trump = NoTrump;
  TSeat Leader = North;
  std::vector<CardWord> TrickCards;
};
// Every card the seat to play may play in each position, with its side's tricks from there.
using LayoutSolver =
    std::function<std::vector<std::vector<CardValue>>(const std::vector<LayoutPosition>&)>;
std::vector<std::vector<CardValue>> SolveLayouts(const std::vector<LayoutPosition>& positions);

// Layouts per decision for a thinking time (the skill setting, 1..10).
int LayoutsForThinkingTime(int thinkingTime);

class ExpertPlayer {
 public:
  explicit ExpertPlayer(ExpertOptions options = {}, LayoutSolver solver = SolveLayouts);
  ~ExpertPlayer();
  ExpertPlayer(const ExpertPlayer&) = delete;
  ExpertPlayer& operator=(const ExpertPlayer&) = delete;

  ExpertChoice Choose(const PlayView& view);

  ExpertOptions Options;

 private:
  // Replays the play on a layout with the classic engine: the layout's weight from partner's
  // signals, and the classic engine's card now.
  double Replay(const PlayView& view, const DealArray& layout, bool readSignals, CardWord& classic);

  LayoutSolver solver_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<PlayEngine> engine_;
};

}  // namespace karvane
