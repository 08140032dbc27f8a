/*
 * Solves a finished board double dummy. DealOf reads the deal text and checks it; AnalyseBoard
 * then builds the trick table and par, records the tricks of the contract played, and has
 * AnalyseCardPlay value each played card from the solver's trick counts before and after it. For
 * each card that cost tricks, BetterCardsOf replays the play up to that card and solves the
 * position to list the cards that would have kept the most tricks. The stop token is checked
 * between solver calls, and a stopped analysis returns nothing; bad deals and solver mismatches
 * throw SolverError.
 */
#include "analysis/board_analysis.h"

#include <algorithm>

#include "analysis/deal_text.h"
#include "analysis/play_replay.h"
#include "core/text_forms.h"

namespace karvane {

namespace {

// The board's deal; full, or with every hand of the same size when an ending will do.
DealArray DealOf(const FinishedBoard& board, bool full) {
  std::string problem;
  const auto deal = ReadDealText(board.DealText, &problem);
  if (!deal) throw SolverError("The deal cannot be read: " + problem);
  if (full && !IsFullDeal(*deal)) throw SolverError("The deal is not a full deal of 52 cards");
  // size stays -1 until the first hand is counted; each hand must be non-empty and match the
  // first, so an ending of 3, 3, 3, 3 cards passes and 3, 3, 2, 3 throws.
  int size = -1;
  for (const auto& hand : *deal) {
    int cards = 0;
    for (RankMask m : hand) cards += CountCards(m);
    if (cards == 0 || (size >= 0 && cards != size))
      throw SolverError("The hands of the deal do not hold the same number of cards");
    size = cards;
  }
  return *deal;
}

int CardsIn(const DealArray& deal) {
  int cards = 0;
  for (const auto& hand : deal) {
    for (RankMask m : hand) cards += CountCards(m);
  }
  return cards;
}

// Keeps every card of the highest trick value and orders them by suit, then rank, both descending;
// an empty list of values gives no cards.
std::vector<CardWord> BestCards(const std::vector<CardValue>& values) {
  int best = -1;
  for (const auto& v : values) best = std::max(best, v.Tricks);
  std::vector<CardWord> cards;
  for (const auto& v : values) {
    if (v.Tricks == best) cards.push_back(v.Card);
  }
  std::sort(cards.begin(), cards.end(), [](CardWord a, CardWord b) {
    if (CardSuit(a) != CardSuit(b)) return CardSuit(a) > CardSuit(b);
    return CardRank(a) > CardRank(b);
  });
  return cards;
}

std::vector<CardWord> BetterCardsOf(const FinishedBoard& board, const DealArray& deal, int index) {
  // A passed-out board or an index outside the play has no better cards to offer.
  if (board.PassedOut() || index < 0 || index >= static_cast<int>(board.Play.size())) return {};
  // The opening lead comes from the seat after the declarer.
  PlayReplay replay(deal, board.Strain(), NextSeat(board.Declarer));
  for (int i = 0; i < index; ++i) {
    // Cards numbered from 1 are replayed up to the one asked about; any message from the replay
    // means the play cannot be followed, so no cards are given.
    if (!replay.Play(board.Play[i], i + 1).empty()) return {};
  }
  return BestCards(
      SolvePosition(replay.Remaining(), board.Strain(), replay.Leader(), replay.Trick()));
}

std::string SignedScore(std::int32_t score) {
  return score > 0 ? "+" + std::to_string(score) : std::to_string(score);
}

}  // namespace

// Sums the cost of every played card whose seat belongs to the side.
int BoardAnalysis::TricksLost(TSide side) const {
  int lost = 0;
  for (const auto& card : Play) {
    if (SideOf(card.Seat) == side) lost += card.Cost;
  }
  return lost;
}

std::vector<CardWord> BetterCards(const FinishedBoard& board, int index) {
  return BetterCardsOf(board, DealOf(board, false), index);
}

std::optional<PlayAnalysis> AnalyseCardPlay(const FinishedBoard& board,
                                            const AnalysisOptions& options, std::stop_token stop) {
  const DealArray deal = DealOf(board, false);
  PlayAnalysis analysis;
  // A passed-out board or one without play gives an empty analysis, not an error.
  if (board.PassedOut() || board.Play.empty()) return analysis;
  // When the play does not fit the deal, the problem is returned and no card is valued.
  analysis.Problem = PlayProblem(board, deal);
  if (!analysis.Problem.empty()) return analysis;
  std::vector<CardWord> cards;
  for (const auto& card : board.Play) cards.push_back(card.Card);
  if (stop.stop_requested()) return std::nullopt;
  std::vector<int> tricks = AnalysePlay(deal, board.Strain(), NextSeat(board.Declarer), cards);
  // libdds leaves out the last trick, where every hand holds one card and nothing is left to
  // choose: its cards keep the value reached before it.
  const std::size_t lastTrick = static_cast<std::size_t>(CardsIn(deal)) - 4;
  if (tricks.size() != cards.size() + 1 && tricks.size() == std::min(cards.size(), lastTrick) + 1)
    tricks.resize(cards.size() + 1, tricks.back());
  if (tricks.size() != cards.size() + 1)
    throw SolverError("AnalysePlayBin: " + std::to_string(tricks.size()) + " values for " +
                      std::to_string(cards.size()) + " cards");
  const TSide declarerSide = SideOf(board.Declarer);
  for (std::size_t i = 0; i < cards.size(); ++i) {
    CardAnalysis card;
    card.Card = cards[i];
    card.Seat = board.Play[i].Seat;
    card.TricksBefore = tricks[i];
    card.TricksAfter = tricks[i + 1];
    const int change = card.TricksAfter - card.TricksBefore;
    // The counts are the declarer's side's tricks, so a declarer card taking them from 10 to 9
    // costs 1, while a defender card doing the same costs 0; gains are floored to 0.
    card.Cost = std::max(0, SideOf(card.Seat) == declarerSide ? -change : change);
    analysis.Cards.push_back(std::move(card));
  }
  if (!options.FindBetterCards) return analysis;
  for (std::size_t i = 0; i < analysis.Cards.size(); ++i) {
    // Only costly cards are searched, each needing a full replay and solve.
    if (analysis.Cards[i].Cost == 0) continue;
    if (stop.stop_requested()) return std::nullopt;
    analysis.Cards[i].Better = BetterCardsOf(board, deal, static_cast<int>(i));
  }
  return analysis;
}

std::optional<BoardAnalysis> AnalyseBoard(const FinishedBoard& board,
                                          const AnalysisOptions& options, std::stop_token stop) {
  const DealArray deal = DealOf(board, true);
  if (stop.stop_requested()) return std::nullopt;
  BoardAnalysis analysis;
  analysis.Table = SolveTrickTable(deal);
  if (stop.stop_requested()) return std::nullopt;
  analysis.Par = SolvePar(analysis.Table, board.Dealer, board.Vulnerability);
  if (board.PassedOut()) return analysis;
  // The seat is masked to 0..3 to index the table's declarer column for the contract's strain.
  analysis.ContractTricks = analysis.Table.Tricks[board.Strain()][board.Declarer & 3];
  auto play = AnalyseCardPlay(board, options, stop);
  if (!play) return std::nullopt;
  analysis.Play = std::move(play->Cards);
  analysis.PlayProblem = std::move(play->Problem);
  return analysis;
}

// With no par contract it gives "Pass" and the score; otherwise each contract reads level, "~",
// strain letter, X or XX, +overtricks or -undertricks, then the letters of its seats, joined by ",
// " and followed by the signed score.
std::string ParDisplayText(const ParResult& par) {
  if (par.Contracts.empty()) return "Pass " + std::to_string(par.Score);
  std::string text;
  for (const auto& contract : par.Contracts) {
    if (!text.empty()) text += ", ";
    text += std::to_string(CallLevel(contract.Call)) + "~" +
            std::string(StrainLetters[CallStrain(contract.Call)]);
    text += contract.Doubled == 2 ? "XX" : contract.Doubled == 1 ? "X" : "";
    if (contract.Overtricks > 0) text += "+" + std::to_string(contract.Overtricks);
    if (contract.Undertricks > 0) text += "-" + std::to_string(contract.Undertricks);
    text += ' ';
    for (TSeat seat = 0; seat < 4; ++seat) {
      if (contract.Seats & (1u << seat)) text += SeatLetters[seat];
    }
  }
  return text + " " + SignedScore(par.Score);
}

}  // namespace karvane
