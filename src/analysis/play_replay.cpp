/*
 * Replays a board's play with PlayReplay, which keeps each seat's remaining cards, the trick in
 * progress, the seats to lead and to play, and the tricks won per side. Play checks a card against
 * that state and then updates it, so cards must come in play order. PlayProblem runs a board's
 * whole play through a new replay and returns the first card that fails.
 */
#include "analysis/play_replay.h"

#include "core/text_forms.h"

namespace karvane {

bool IsCardWord(CardWord w) {
  // Clearing the low two bits leaves the rank part, which must be one single bit from 1 << 2 to 1
  // << 14.
  const unsigned bits = w & ~3u;
  return bits >= 4 && bits <= (1u << 14) && (bits & (bits - 1)) == 0;
}

std::string PlayReplay::Play(const PlayedCard& card, int number) {
  const std::string where = "card " + std::to_string(number) + " (" +
                            (IsCardWord(card.Card) ? CardToText(card.Card) : "?") + ")";
  if (!IsCardWord(card.Card)) return where + " is not a card";
  if (card.Seat != toPlay_)
    return where + " is played by " + std::string(SeatNames[card.Seat & 3]) + " instead of " +
           std::string(SeatNames[toPlay_]);
  const TSuit suit = CardSuit(card.Card);
  const RankMask bit = static_cast<RankMask>(card.Card & ~3u);
  auto& hand = remaining_[toPlay_];
  if ((hand[suit] & bit) == 0)
    return where + " is not in " + std::string(SeatNames[toPlay_]) + "'s hand";
  if (!trick_.empty()) {
    const TSuit led = CardSuit(trick_.front());
    // A card of another suit is refused only while the hand still holds the led suit.
    if (suit != led && hand[led] != 0)
      return where + ": " + std::string(SeatNames[toPlay_]) + " does not follow suit";
  }
  // The card leaves the hand only after every check, so a refused card changes nothing.
  hand[suit] &= ~bit;
  trick_.push_back(card.Card);
  if (trick_.size() < 4) {
    toPlay_ = NextSeat(toPlay_);
    return {};
  }
  int winner = 0;
  for (int i = 1; i < 4; ++i) {
    const CardWord w = trick_[i], best = trick_[winner];
    if (BeatsWinningCard(w, CardSuit(w), best, CardSuit(best), trump_)) winner = i;
  }
  // The winner's index counts from the leader: with leader 2 and winning index 3, seat (2 + 3) & 3
  // = 1 wins and leads next.
  leader_ = toPlay_ = static_cast<TSeat>((leader_ + winner) & 3);
  ++tricks_[SideOf(leader_) - 1];
  trick_.clear();
  return {};
}

std::string PlayProblem(const FinishedBoard& board, const DealArray& deal) {
  // An empty play is accepted even on a passed-out board.
  if (board.Play.empty()) return {};
  if (board.PassedOut()) return "a passed-out board has no play";
  if (board.Play.size() > 52) return "more than 52 cards are played";
  PlayReplay replay(deal, board.Strain(), NextSeat(board.Declarer));
  for (std::size_t i = 0; i < board.Play.size(); ++i) {
    std::string problem = replay.Play(board.Play[i], static_cast<int>(i) + 1);
    if (!problem.empty()) return problem;
  }
  return {};
}

}  // namespace karvane
