// Small builders the analysis tests share: plays written as seat, suit and rank ("WDJ NC2"), and
// whole plays made by a rule.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/deal_text.h"
#include "analysis/finished_board.h"
#include "analysis/play_replay.h"
#include "core/text_forms.h"

#include "analysis/pbn.h"

namespace karvane {

// Failures show a board as its PBN game.
inline void PrintTo(const FinishedBoard& board, std::ostream* os) {
  *os << "\n" << PbnGameText(board) << (board.Par ? "" : "(no par)\n");
}

}  // namespace karvane

namespace karvane::test {

inline CardWord Card(std::string_view text) {  // "SA": suit, then rank
  return MakeCard(RankFromChar(text[1]), SuitFromLetter(text[0]));
}

// "WDJ NC2 EC3": each card after the seat that plays it.
inline std::vector<PlayedCard> Plays(const std::string& text) {
  std::vector<PlayedCard> play;
  std::istringstream in(text);
  std::string token;
  while (in >> token) play.push_back({Card(token.substr(1)), SeatFromLetter(token.substr(0, 1))});
  return play;
}

inline FinishedBoard Board(const std::string& deal, TCallCode contract, TSeat declarer,
                           const std::string& play = {}) {
  FinishedBoard board;
  board.DealText = deal;
  board.ContractCall = contract;
  board.Declarer = declarer;
  board.Play = Plays(play);
  return board;
}

// Every legal card of the seat to play, highest suit and rank first.
inline std::vector<CardWord> LegalCards(const PlayReplay& replay) {
  const auto& hand = replay.Remaining()[replay.ToPlay()];
  std::vector<CardWord> cards;
  const bool mustFollow = !replay.Trick().empty() && hand[CardSuit(replay.Trick().front())] != 0;
  for (int suit = Spades; suit >= Clubs; --suit) {
    if (mustFollow && suit != CardSuit(replay.Trick().front())) continue;
    for (int rank = 14; rank >= 2; --rank) {
      if (hand[suit] & (1 << rank)) cards.push_back(MakeCard(rank, suit));
    }
  }
  return cards;
}

// The board's contract played out by the rule, which picks one of the legal cards.
inline void PlayOut(
    FinishedBoard& board,
    const std::function<CardWord(const PlayReplay&, const std::vector<CardWord>&)>& choose) {
  const auto deal = ReadDealText(board.DealText);
  PlayReplay replay(*deal, board.Strain(), NextSeat(board.Declarer));
  board.Play.clear();
  while (board.Play.size() < 52) {
    const PlayedCard card{choose(replay, LegalCards(replay)), replay.ToPlay()};
    replay.Play(card, static_cast<int>(board.Play.size()) + 1);
    board.Play.push_back(card);
  }
  board.DeclarerTricks = replay.DeclarerSideTricks(board.Declarer);
}

}  // namespace karvane::test
