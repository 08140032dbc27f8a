/*
 * Sets up the board's state. The constructor gives each seat its hand, LoadDeal and RestoreDeal
 * fill the hands' holdings from the deal, and PlayRecordText turns the 52 recorded plays into one
 * line, trick by trick.
 */
#include "core/game.h"

#include "core/text_forms.h"

namespace karvane {

Game::Game() : Hands{THands(North), THands(East), THands(South), THands(West)} {
  CurrentHand = &Hands[SeatToPlay];
}

bool Game::LoadDeal() {
  // ParseDeal empties DealHoldings for a damaged text, so every hand then gets no cards.
  const bool whole = ParseDeal(DealText, DealHoldings);
  for (TSeat seat = 0; seat < 4; ++seat) {
    for (TSuit s = 0; s < 4; ++s) {
      auto& sd = Hands[seat].Suits[s];
      sd.Holding = sd.DealtHolding = DealHoldings[seat][s];
    }
    Hands[seat].Evaluate();
  }
  return whole;
}

void Game::RestoreDeal() {
  for (auto& hand : Hands) {
    for (auto& sd : hand.Suits) sd.Holding = sd.DealtHolding;
    hand.LayoutCards(GamePhase, Trump);
    hand.Evaluate();
  }
}

bool Game::NorthHasCards() const {
  for (const auto& sd : Hands[North].Suits) {
    if (sd.Holding != 0) return true;
  }
  return false;
}

std::string Game::PlayRecordText() const {
  std::array<std::array<std::string, 13>, 4> cells;
  for (int k = 0; k < 52; ++k) {
    const auto& e = PlayRecord[k];
    cells[e.Seat & 3][k / 4] = CardToText(e.Card);
  }
  std::string text;
  for (int t = 0; t < 13; ++t) {
    // The winner is taken from the entry after the trick: the next trick's lead, or the 53rd entry
    // after the last trick.
    const TSeat winner = PlayRecord[4 * (t + 1)].Seat & 3;
    TSeat seat = Declarer;
    for (int i = 0; i < 4; ++i) {
      seat = NextSeat(seat);
      text += ' ';
      text += cells[seat][t];
      // Even parity with declarer marks a win by declarer's side with '+'.
      if (seat == winner) text += ((winner + Declarer) & 1) ? '-' : '+';
    }
  }
  if (!text.empty()) text.erase(0, 1);
  if (text.size() > 200) text.resize(200);
  return text;
}

}  // namespace karvane
