// Shared set-up for the play engine tests: holdings from rank text and an engine whose fatal
// handler throws, so an impossible play state can be observed.
#pragma once

#include <array>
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

// One suit seen from North (declarer West, so North leads as a defender): own, partner (South),
// LHO (East) and RHO (West) holdings; optional trump holdings in the same order.
struct SuitLayout {
  const char* mine;
  const char* pards;
  const char* lhos;
  const char* rhos;
  TStrain trump = NoTrump;
  std::array<const char*, 4> trumps{"", "", "", ""};
  // The opponents' longer trump length as the last lead evaluation left it.
  int theirTrumpLen = 0;
};

inline void DealLayout(Game& game, PlayEngine& engine, const SuitLayout& layout,
                       TSuit suit = Hearts) {
  game.Declarer = West;
  game.Trump = layout.trump;
  game.ContractLevel = 3;
  const std::array<const char*, 4> holdings{layout.mine, layout.lhos, layout.pards, layout.rhos};
  const std::array<const char*, 4> trumps{layout.trumps[0], layout.trumps[2], layout.trumps[1],
                                          layout.trumps[3]};
  for (TSeat seat = 0; seat < 4; ++seat) {
    SetHolding(game, seat, suit, holdings[seat]);
    if (layout.trump != NoTrump) SetHolding(game, seat, layout.trump, trumps[seat]);
  }
  engine.SetUpPlay();
  engine.TheirTrumpLen = layout.theirTrumpLen;
}

inline void ThrowOnFailure(PlayEngine& engine, std::string* message = nullptr) {
  engine.Messages = [message](const std::string& text) {
    if (message) *message = text;
  };
  engine.Fatal = [](const std::string& text) { throw PlayFailure(text); };
}

}  // namespace karvane::testing
