// Shared set-up for the play engine tests: holdings from rank text and an engine whose fatal
// handler throws, so an impossible play state can be observed.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/game.h"
#include "play/play_engine.h"

namespace karvane::testing {

struct PlayFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline RankMask Ranks(std::string_view text) {
  RankMask m = 0;
  for (char ch : text) m |= RankBitFromChar(ch);
  return m;
}

inline void SetHolding(Game& game, TSeat seat, TSuit suit, std::string_view ranks) {
  auto& sd = game.Hands[seat].Suits[suit];
  sd.Holding = sd.DealtHolding = Ranks(ranks);
  game.Hands[seat].Evaluate();
}

inline void ThrowOnFailure(PlayEngine& engine, std::string* message = nullptr) {
  engine.Messages = [message](const std::string& text) {
    if (message) *message = text;
  };
  engine.Fatal = [](const std::string& text) { throw PlayFailure(text); };
}

}  // namespace karvane::testing
