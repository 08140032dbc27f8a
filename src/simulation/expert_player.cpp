/*
 * Picks a card for the seat to play from its PlayView. Choose turns the view into SampleLimits and
 * draws layouts of the hidden cards from a DealSampler seeded by the view's digest. It replays the
 * play so far on each layout with the classic engine to get a signal weight and a vote. It then
 * sends the layouts to solver_ in batches of four and folds the solved tricks into each legal
 * card's weighted score. Every Replay reuses the one Game and PlayEngine held by the player,
 * overwriting the deal and contract each time, so calls on one ExpertPlayer must not overlap.
 */
#include "simulation/expert_player.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <stdexcept>

#include "analysis/dds_service.h"
#include "play/play_engine.h"
#include "simulation/deal_sampler.h"

namespace karvane {

namespace {

// Raised by the engine's Fatal hook so that Replay can unwind out of a failing engine call and
// catch only this type.
struct EngineFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Tolerance under which two scores count as equal when the best card is picked.
constexpr double Alike = 1e-9;

// Clears the low two bits of the card word, leaving the value that is OR-ed into a suit's RankMask
// to mark the card.
RankMask Bit(CardWord card) { return static_cast<RankMask>(card & ~3u); }

// The seat that wins a complete trick.
TSeat TrickWinner(const SeenCard* trick, TStrain trump) {
  // best starts at the card led, so comparing with best's suit means comparing with the led suit
  // until a trump takes over; after that only a higher trump beats it. A card of another non-trump
  // suit never wins.
  int best = 0;
  for (int i = 1; i < 4; ++i) {
    const TSuit s = CardSuit(trick[i].Card), b = CardSuit(trick[best].Card);
    const bool beats = s == b ? CardRank(trick[i].Card) > CardRank(trick[best].Card)
                              : s == trump && trump != NoTrump;
    if (beats) best = i;
  }
  return trick[best].Seat;
}

// Cards the seat to play may play.
std::vector<CardWord> LegalCards(const PlayView& view) {
  const auto& hand = view.HandToPlay();
  // Cards already in the current trick (0 to 3); the led card sits that many places from the end
  // of Played.
  const std::size_t inTrick = view.Played.size() & 3;
  std::vector<CardWord> cards;
  const auto add = [&](TSuit suit) {
    for (int rank = 2; rank <= 14; ++rank)
      if (hand[suit] & (1 << rank)) cards.push_back(MakeCard(rank, suit));
  };
  // Must follow suit when the hand holds the led suit; otherwise, or when leading, every card is
  // legal. Cards come out in ascending rank within each suit and suit by suit.
  if (inTrick != 0) {
    const TSuit led = CardSuit(view.Played[view.Played.size() - inTrick].Card);
    if (hand[led] != 0) {
      add(led);
      return cards;
    }
  }
  for (TSuit suit = 0; suit < 4; ++suit) add(suit);
  return cards;
}

// Whether every legal card is one of a run in one suit: between any two of them lie only cards
// of the same hand or cards already played, so they take the same tricks on every layout.
bool AllEquivalent(const PlayView& view, const std::vector<CardWord>& cards) {
  // Relies on LegalCards' ascending order, so front and back are the lowest and highest legal
  // cards when all lie in one suit.
  const TSuit suit = CardSuit(cards.front());
  // The hand's own cards count as filled gaps. For example, holding J and 9 with the 10 already
  // played, ranks 9 to 11 are all filled, so the two cards are equivalent.
  RankMask gone = view.HandToPlay()[suit];
  for (const SeenCard& p : view.Played)
    if (CardSuit(p.Card) == suit) gone |= Bit(p.Card);
  for (CardWord c : cards)
    if (CardSuit(c) != suit) return false;
  const int low = CardRank(cards.front()), high = CardRank(cards.back());
  for (int rank = low; rank <= high; ++rank)
    if (!(gone & (1 << rank))) return false;
  return true;
}

// Lower rank first and, on equal rank, lower suit index; this breaks ties between cards with equal
// votes.
bool Lower(CardWord a, CardWord b) {
  return CardRank(a) != CardRank(b) ? CardRank(a) < CardRank(b) : CardSuit(a) < CardSuit(b);
}

}  // namespace

std::vector<std::vector<CardValue>> SolveLayouts(const std::vector<LayoutPosition>& positions) {
  // One batch through the program's libdds service, ahead of analysis and tournament making: the
  // table waits for this card.
  std::vector<SolvePositionRequest> requests;
  requests.reserve(positions.size());
  for (const LayoutPosition& p : positions)
    requests.push_back({p.Remaining, p.Trump, p.Leader, p.TrickCards});
  std::vector<std::vector<CardValue>> out;
  out.reserve(positions.size());
  // Throws SolverError on the first failed result, so a batch gives either a result list for every
  // position or nothing.
  for (SolvePositionResult& r : SolvePositions(requests, SolvePriority::Table)) {
    if (!r.Ok()) throw SolverError(r.Error);
    out.push_back(std::move(r.Cards));
  }
  return out;
}

int LayoutsForThinkingTime(int thinkingTime) {
  // Thinking time below 1 or above 10 is clamped: 0 gives 8 layouts, 5 gives 32, 15 gives 128.
  static constexpr int Layouts[10] = {8, 12, 16, 24, 32, 40, 48, 64, 96, 128};
  return Layouts[std::clamp(thinkingTime, 1, 10) - 1];
}

ExpertPlayer::ExpertPlayer(ExpertOptions options, LayoutSolver solver)
    : Options(options),
      solver_(std::move(solver)),
      game_(std::make_unique<Game>()),
      engine_(std::make_unique<PlayEngine>(*game_)) {
  // The engine's message output is switched off, and any fatal error in it becomes an
  // EngineFailure exception.
  engine_->Messages = nullptr;
  engine_->Fatal = [](const std::string& text) { throw EngineFailure(text); };
}

ExpertPlayer::~ExpertPlayer() = default;

double ExpertPlayer::Replay(const PlayView& view, const DealArray& layout, bool readSignals,
                            CardWord& classic) {
  Game& g = *game_;
  PlayEngine& engine = *engine_;
  // The played cards are added back to the layout, so the engine is dealt the full holdings and
  // can replay the play from the first trick.
  DealArray dealt = layout;
  for (const SeenCard& p : view.Played) dealt[p.Seat][CardSuit(p.Card)] |= Bit(p.Card);
  g.DealHoldings = dealt;
  g.Declarer = view.Declarer;
  g.Dummy = view.DummySeat();
  g.Trump = view.Trump;
  g.ContractLevel = static_cast<std::uint8_t>(view.Level);
  g.ContractCall = BidCode(view.Level, view.Trump);
  g.Doubled = view.Doubled;
  g.Vulnerability = view.Vulnerability;
  g.GamePhase = PhasePlay;
  g.HumanSeats = 0;
  for (TSeat seat = 0; seat < 4; ++seat) {
    THands& hand = g.Hands[seat];
    for (TSuit s = 0; s < 4; ++s)
      hand.Suits[s].Holding = hand.Suits[s].DealtHolding = dealt[seat][s];
    hand.Evaluate();
    hand.Human = false;
    hand.LayoutCards(g.GamePhase, g.Trump);
  }
  double weight = 1;
  classic = 0;
  try {
    engine.SetUpPlay(4);
    const TSeat partner = PartnerOf(view.Viewer);
    for (std::size_t i = 0; i < view.Played.size(); ++i) {
      const SeenCard& p = view.Played[i];
      // Only the partner's plays are checked, only when they follow or discard (not when leading a
      // trick), only with a spot card of rank 9 or lower, and only when the engine has a choice.
      // Each mismatch multiplies the weight, so two misses with SignalMiss 0.4 leave 0.16.
      if (readSignals && p.Seat == partner && (i & 3) != 0 && CardRank(p.Card) <= 9 &&
          engine.ForcedCard() == 0) {
        engine.ChooseCard();
        if (engine.Candidates[0] != p.Card) weight *= Options.SignalMiss;
      }
      engine.PlayCard(p.Card);
    }
    engine.ChooseCard();
    classic = engine.Candidates[0];
  } catch (const EngineFailure&) {
    classic = 0;
  }
  return weight;
}

ExpertChoice ExpertPlayer::Choose(const PlayView& view) {
  ExpertChoice choice;
  const std::vector<CardWord> legal = LegalCards(view);
  // No legal card leaves the choice empty, with Card 0. A single legal card is returned at once,
  // with zero scores and no layouts.
  if (legal.empty()) return choice;
  if (legal.size() == 1) {
    choice.Card = legal.front();
    choice.Cards.push_back({legal.front(), 0, 0, 0});
    return choice;
  }

  // What binds the layouts.
  SampleLimits limits;
  limits.Known[view.Viewer] = view.Own;
  if (view.DummyFaced) limits.Known[view.DummySeat()] = view.Dummy;
  for (const SeenCard& p : view.Played) {
    limits.Played[p.Seat][CardSuit(p.Card)] |= Bit(p.Card);
    // Each played card is one fewer card that its seat still holds.
    --limits.Held[p.Seat];
  }
  limits.ShownOut = view.ShownOut;
  if (Options.ReadAuction && !view.Meanings.empty()) {
    limits.Shown = ShownRangesOf(view.Dealer, view.Meanings);
    limits.Answers = ReadHonourAnswers(view.Dealer, view.Meanings, view.Trump);
  }
  DealSampler sampler(limits, PlayViewDigest(view));
  // When no layout can meet the limits, the lowest legal card is played without solving.
  if (!sampler.Possible()) {
    choice.Card = legal.front();
    return choice;
  }

  const bool solve = !AllEquivalent(view, legal);
  // If all legal cards are equivalent, nothing is solved and at most 8 layouts are drawn, only to
  // gather the classic engine's votes.
  const int count =
      solve ? std::max(Options.Layouts, 1) : std::min(std::max(Options.Layouts, 1), 8);
  const bool readSignals = Options.ReadSignals && !view.DeclarerSide();
  std::vector<DealArray> layouts;
  for (int i = 0; i < count; ++i) layouts.push_back(sampler.Next());
  choice.Relaxation = sampler.Relaxation();
  // The side to play: tricks so far, and what it needs.
  const bool declarerSide = ((view.ToPlay ^ view.Declarer) & 1) == 0;
  int won = 0;
  const std::size_t complete = view.Played.size() - (view.Played.size() & 3);
  for (std::size_t t = 0; t < complete; t += 4) {
    const TSeat winner = TrickWinner(&view.Played[t], view.Trump);
    won += ((winner ^ view.ToPlay) & 1) == 0 ? 1 : 0;
  }
  // For example, in a four-level contract declarer's side needs 10 tricks and the defenders need 8
  // - 4 = 4 to beat it.
  const int need = declarerSide ? view.Level + 6 : 8 - view.Level;

  std::vector<CardOutcome> outcomes;
  for (CardWord c : legal) outcomes.push_back({c, 0, 0, 0});
  // Layouts are weighed and solved a few at a time, so that a time limit stops between them.
  const std::size_t inTrick = view.Played.size() & 3;
  const auto started = std::chrono::steady_clock::now();
  std::map<CardWord, double> votes;
  double total = 0;
  constexpr std::size_t Chunk = 4;
  std::size_t used = 0;
  for (std::size_t first = 0; first < layouts.size(); first += Chunk) {
    const std::size_t last = std::min(first + Chunk, layouts.size());
    std::vector<double> weights;
    std::vector<LayoutPosition> positions;
    for (std::size_t l = first; l < last; ++l) {
      CardWord classic = 0;
      weights.push_back(Replay(view, layouts[l], readSignals, classic));
      if (classic != 0) votes[classic] += weights.back();
      // Replay runs on every layout, solved or not, so the votes also exist when every card is
      // equivalent.
      if (!solve) continue;
      LayoutPosition p;
      p.Remaining = layouts[l];
      p.Trump = view.Trump;
      // The solver is given the leader and cards of the trick in progress. With no trick in
      // progress, the seat to play leads.
      p.Leader = inTrick ? view.Played[view.Played.size() - inTrick].Seat : view.ToPlay;
      for (std::size_t k = view.Played.size() - inTrick; k < view.Played.size(); ++k)
        p.TrickCards.push_back(view.Played[k].Card);
      positions.push_back(std::move(p));
    }
    used = last;
    if (!solve) continue;
    const auto solved = solver_(positions);
    // A card missing from a layout's solved list counts as 0 tricks from here. Only solved layouts
    // add to total, so the means divide by the weight that was actually solved.
    for (std::size_t l = 0; l < solved.size() && l < weights.size(); ++l) {
      total += weights[l];
      for (CardOutcome& o : outcomes) {
        int tricks = 0;
        for (const CardValue& v : solved[l])
          if (v.Card == o.Card) tricks = v.Tricks;
        const int all = won + tricks;
        const bool makes = all >= need;
        o.Tricks += weights[l] * all;
        o.Makes += weights[l] * (makes ? 1 : 0);
        o.Score += weights[l] * (all + (makes ? Options.ContractWeight : 0));
      }
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();
    // The budget is checked only after a whole batch, so the time can overrun by up to one batch,
    // and it never stops before MinLayouts are used.
    if (Options.TimeBudgetMs > 0 && ms > Options.TimeBudgetMs &&
        static_cast<int>(used) >= Options.MinLayouts)
      break;
  }
  if (solve) {
    choice.Layouts = static_cast<int>(used);
    // If every layout weighed zero, the sums stay undivided; they are all zero then, so the pick
    // falls to votes.
    if (total > 0) {
      for (CardOutcome& o : outcomes) {
        o.Tricks /= total;
        o.Makes /= total;
        o.Score /= total;
      }
    }
  }

  // The best score; among the cards that reach it, the classic engine's if it is one of them.
  double best = outcomes.front().Score;
  for (const CardOutcome& o : outcomes) best = std::max(best, o.Score);
  CardWord pick = 0;
  double pickVotes = 0;
  for (const CardOutcome& o : outcomes) {
    // Among the cards within Alike of the best score, the one with the most vote weight wins, and
    // equal votes go to the lower card. With nothing solved, all scores are 0 and this picks
    // purely by votes.
    if (o.Score < best - Alike) continue;
    const auto v = votes.find(o.Card);
    const double w = v == votes.end() ? 0 : v->second;
    if (pick == 0 || w > pickVotes || (w == pickVotes && Lower(o.Card, pick))) {
      pick = o.Card;
      pickVotes = w;
    }
  }
  choice.Card = pick;
  // The picked card goes first and the rest follow by falling score; stable_sort keeps legal order
  // among equal scores.
  std::stable_sort(outcomes.begin(), outcomes.end(),
                   [pick](const CardOutcome& a, const CardOutcome& b) {
                     if (a.Card == pick || b.Card == pick) return a.Card == pick && b.Card != pick;
                     return a.Score > b.Score;
                   });
  choice.Cards = std::move(outcomes);
  return choice;
}

}  // namespace karvane
