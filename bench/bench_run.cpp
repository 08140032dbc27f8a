/*
 * Plays one bench deal card by card, checking and timing each card and optionally scoring it
 * against double dummy. It also folds each deal's counters into per-skill totals. PlayBenchDeal
 * loads the deal and calls SetUpPlay once. For every card it calls StartTrickSearch and takes a
 * card from a stored lead, a chooser or GetCard. It then checks that a snapshot of the play state
 * is unchanged and that the card is legal, and only then plays it. Engine fatal errors become
 * exceptions, so a failure ends only the current deal.
 */
#include "bench/bench_run.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>

#include "core/text_forms.h"

namespace karvane::bench {

namespace {

using Clock = std::chrono::steady_clock;

double MsBetween(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// Thrown by the engine's Fatal handler during a deal, so the error unwinds to PlayBenchDeal
// instead of stopping the program.
struct EngineFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What GetCard must leave as it found it.
struct PlaySnapshot {
  std::uint8_t CardsPlayed, TrickPosition;
  TSeat SeatToPlay, TrickLeader, WinningSeat;
  TSuit SuitLed;
  std::int32_t WinningCard, TricksDone, DeclarerTricks;
  std::array<std::array<RankMask, 4>, 4> Holdings;
  std::array<std::array<std::int32_t, 4>, 4> Lengths;
  std::string CardsLeft;
  std::array<CardWord, 52> Cards;
  // Member-wise comparison, so a change to any captured field makes two snapshots unequal.
  bool operator==(const PlaySnapshot&) const = default;
};

PlaySnapshot Snapshot(const Game& game, const PlayEngine& engine) {
  PlaySnapshot s{game.CardsPlayed,
                 game.TrickPosition,
                 game.SeatToPlay,
                 game.TrickLeader,
                 game.WinningSeat,
                 game.SuitLed,
                 game.WinningCard,
                 game.TricksDone,
                 game.DeclarerTricks,
                 {},
                 {},
                 engine.CardsLeft,
                 {}};
  for (TSeat seat = 0; seat < 4; ++seat) {
    for (TSuit suit = 0; suit < 4; ++suit) {
      s.Holdings[seat][suit] = game.Hands[seat].Suits[suit].Holding;
      s.Lengths[seat][suit] = game.Hands[seat].Suits[suit].Length;
    }
  }
  // Only the cards played so far are copied; the remaining slots stay zero from the initializer,
  // so they cannot make two snapshots differ.
  for (int i = 0; i < game.CardsPlayed && i < 52; ++i) s.Cards[i] = game.PlayRecord[i].Card;
  return s;
}

std::string Where(const BenchDeal& deal, const Game& game) {
  // The card number is the one about to be played, counted from 1, and the seat is the seat to
  // play.
  return deal.Label + " (" + ContractText(deal) + "), card " +
         std::to_string(game.CardsPlayed + 1) + " by " + std::string(SeatNames[game.SeatToPlay]);
}

}  // namespace

DealResult PlayBenchDeal(Game& game, PlayEngine& engine, const BenchDeal& deal, int boardNumber,
                         int skill, bool quality, DecisionLog& log, const CardChooser& chooser) {
  DealResult result;
  engine.Messages = nullptr;
  engine.Fatal = [](const std::string& text) { throw EngineFailure(text); };
  const std::int32_t lifetimeBefore = engine.LifetimeTricks;
  double solveMs = 0;
  const auto start = Clock::now();
  try {
    LoadBenchDeal(game, deal, boardNumber);
    engine.SetUpPlay(skill);
    while (game.CardsPlayed < 52) {
      engine.StartTrickSearch();
      const std::size_t recordsBefore = engine.StoredRecords.Count();
      const std::int32_t lookupsBefore = engine.Lookups, hitsBefore = engine.Hits;
      const PlaySnapshot before = Snapshot(game, engine);
      // Passed to GetCard by reference; its value is not read afterwards.
      int score = 14;
      const auto asked = Clock::now();
      const std::clock_t cpuAsked = std::clock();
      // The stored lead is used only for the opening lead and only if it is legal in this deal;
      // otherwise the chooser or the engine leads.
      const bool storedLead =
          game.CardsPlayed == 0 && deal.StoredLead != 0 && IsLegalCard(game, deal.StoredLead);
      const CardWord card = storedLead ? deal.StoredLead
                            : chooser  ? chooser(game)
                                       : engine.GetCard(score);
      const auto answered = Clock::now();
      log.CpuMs.push_back(1000.0 * static_cast<double>(std::clock() - cpuAsked) / CLOCKS_PER_SEC);
      const double ms = MsBetween(asked, answered);
      log.GetCardMs.push_back(ms);
      // Slowest.Ms starts at -1, so the first card of a run always records itself.
      if (ms > log.Slowest.Ms) {
        log.Slowest = {ms, deal.Label, ContractText(deal), game.CardsPlayed + 1, game.SeatToPlay};
      }
      // A signed difference of the list's count, so a list that shrank during GetCard subtracts
      // instead of wrapping around.
      result.RecordsMade += static_cast<std::int64_t>(engine.StoredRecords.Count()) -
                            static_cast<std::int64_t>(recordsBefore);
      result.Lookups += engine.Lookups - lookupsBefore;
      result.Hits += engine.Hits - hitsBefore;
      // The state check comes before the legality check, which reads that same state.
      if (!(Snapshot(game, engine) == before)) {
        result.Failure = "GetCard changed the play state at " + Where(deal, game);
        break;
      }
      if (!IsLegalCard(game, card)) {
        result.Failure = "illegal card " + CardToText(card) + " (word " + std::to_string(card) +
                         ") at " + Where(deal, game);
        break;
      }
      const bool defender = engine.DefenderToMove();
      ++(defender ? result.CardsByDefenders : result.CardsByDeclarer);
      // Forced cards are not scored; each solve is timed so that its time can be taken out of
      // PlayMs.
      if (quality && LegalCardCount(game) > 1) {
        const auto solveStart = Clock::now();
        const DoubleDummyPosition position = PositionOf(game);
        const auto solved = tournament::SolvePosition(position.Remaining, game.Trump,
                                                      position.Leader, position.TrickCards);
        const auto cost = CostOf(solved, card);
        solveMs += MsBetween(solveStart, Clock::now());
        // When the solver's list lacks the chosen card there is no cost to score, and the deal
        // stops.
        if (!cost) {
          result.Failure =
              "double dummy does not list " + CardToText(card) + " at " + Where(deal, game);
          break;
        }
        ++result.Choices;
        result.Kept += cost->Lost() == 0;
        if (cost->Mattered) {
          ++result.Mattered;
          result.KeptWhereMattered += cost->Lost() == 0;
        }
        (defender ? result.LostByDefenders : result.LostByDeclarer) += cost->Lost();
        if (cost->Lost() > 0) ++(defender ? result.ErrorsByDefenders : result.ErrorsByDeclarer);
      }
      // Chained over every card in play order, so the same choices give the same PlayHash on any
      // machine.
      log.PlayHash = HashCard(log.PlayHash, card);
      engine.PlayCard(card);
    }
  } catch (const EngineFailure& failure) {
    result.Failure = failure.what() + std::string(" at ") + Where(deal, game);
  } catch (const std::exception& error) {
    result.Failure = error.what() + std::string(" at ") + Where(deal, game);
  }
  // Also reached after a break or an exception, so a partial deal still reports its time and
  // tricks.
  result.PlayMs = MsBetween(start, Clock::now()) - solveMs;
  result.DeclarerTricks = game.DeclarerTricks;
  result.Tricks = engine.LifetimeTricks - lifetimeBefore;
  return result;
}

// A failed deal is counted in Failed, but its figures are still added like any other.
void SkillFigures::Add(const DealResult& result) {
  ++Deals;
  if (!result.Failure.empty()) ++Failed;
  PlayMs += result.PlayMs;
  MaxDealMs = std::max(MaxDealMs, result.PlayMs);
  RecordsMade += result.RecordsMade;
  Tricks += result.Tricks;
  Lookups += result.Lookups;
  Hits += result.Hits;
  Choices += result.Choices;
  Kept += result.Kept;
  Mattered += result.Mattered;
  KeptWhereMattered += result.KeptWhereMattered;
  LostByDeclarer += result.LostByDeclarer;
  LostByDefenders += result.LostByDefenders;
  CardsByDeclarer += result.CardsByDeclarer;
  CardsByDefenders += result.CardsByDefenders;
  ErrorsByDeclarer += result.ErrorsByDeclarer;
  ErrorsByDefenders += result.ErrorsByDefenders;
  DealMs.push_back(result.PlayMs);
}

}  // namespace karvane::bench
