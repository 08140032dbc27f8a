// Shared set-up for the play engine tests: holdings from rank text and an engine whose fatal
// handler throws, so an impossible play state can be observed.
#pragma once

#include <algorithm>
#include <array>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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

// ---- Search tests: endings and the whole play state ---------------------------------------

// A hand as on a hand record, "spades.hearts.diamonds.clubs" ("AK.Q.." is the ace-king of spades
// and the queen of hearts).
inline void SetHand(Game& game, TSeat seat, std::string_view text) {
  for (int i = 0; i < 4; ++i) {
    const std::size_t dot = text.find('.');
    SetHolding(game, seat, static_cast<TSuit>(Spades - i), text.substr(0, dot));
    text = dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);
  }
}

// The last tricks of a deal: the hands (North, East, South, West) hold the cards still out, the
// earlier tricks are over with declarer's side holding declarerTricks, and leader is on lead.
inline void SetUpEnding(Game& game, PlayEngine& engine,
                        const std::array<std::string_view, 4>& hands, TSeat declarer, TStrain trump,
                        TSeat leader, int declarerTricks) {
  game.Declarer = declarer;
  game.Trump = trump;
  game.ContractLevel = 3;
  game.ContractCall = BidCode(3, trump);
  int cards = 0;
  for (TSeat seat = 0; seat < 4; ++seat) {
    SetHand(game, seat, hands[seat]);
    for (const TSuitData& sd : game.Hands[seat].Suits) cards += sd.Length;
  }
  engine.SetUpPlay();
  for (TSuit s = 0; s < 4; ++s)
    for (int r = 2; r <= 14; ++r) {
      bool out = false;
      for (const THands& hand : game.Hands) out = out || hand.Suits[s].HasRank(r);
      engine.CardsLeft[static_cast<std::size_t>(s * 13 + r - 2)] = out ? '1' : '0';
    }
  game.CardsPlayed = static_cast<std::uint8_t>(52 - cards);
  game.TableCardsPlayed = game.CardsPlayed;
  game.TricksDone = game.CardsPlayed / 4;
  game.DeclarerTricks = declarerTricks;
  game.SeatToPlay = game.TrickLeader = leader;
  game.PlayRecord[game.CardsPlayed].Seat = leader;
  game.UpdateTurn();
}

// Everything of the play state that the table and the next decision read.
struct PlayStateSnapshot {
  std::vector<std::int64_t> Values;
  std::string CardsLeft;
  friend bool operator==(const PlayStateSnapshot&, const PlayStateSnapshot&) = default;
};

inline PlayStateSnapshot SnapshotPlayState(const Game& g, const PlayEngine& e) {
  PlayStateSnapshot s;
  s.CardsLeft = e.CardsLeft;
  s.Values = {g.CardsPlayed,
              g.TableCardsPlayed,
              g.TricksDone,
              g.DeclarerTricks,
              g.SeatToPlay,
              g.TrickPosition,
              g.TrickLeader,
              g.SuitLed,
              g.WinningCard,
              g.WinningSuit,
              g.WinningSeat,
              g.SelectedCard,
              g.CurrentHand - g.Hands.data(),
              e.CurrentView - &e.Views[0][0]};
  for (const THands& hand : g.Hands)
    for (const TSuitData& sd : hand.Suits)
      s.Values.insert(s.Values.end(), {sd.Holding, sd.Length, sd.DealtHolding, sd.StartLength});
  for (int i = 0; i < g.CardsPlayed; ++i)
    s.Values.insert(s.Values.end(), {g.PlayRecord[i].Card, g.PlayRecord[i].Seat});
  return s;
}

// Whether the seat to play may play card: it holds it, and follows suit when it can.
inline bool IsLegalCard(const Game& g, CardWord card) {
  const RankMask bit = card & ~3u;
  if (CountCards(bit) != 1) return false;
  const THands& hand = *g.CurrentHand;
  if ((hand.Suits[CardSuit(card)].Holding & bit) == 0) return false;
  return g.TrickPosition == 1 || CardSuit(card) == g.SuitLed || hand.Suits[g.SuitLed].Length == 0;
}

// ---- Random positions ---------------------------------------------------------------------

// Deals the 52 cards at random into the four hands, as dealt.
inline void DealRandomly(Game& g, std::mt19937& random) {
  std::array<int, 52> deck{};
  for (int i = 0; i < 52; ++i) deck[static_cast<std::size_t>(i)] = i;
  std::shuffle(deck.begin(), deck.end(), random);
  for (auto& hand : g.Hands)
    for (auto& sd : hand.Suits) sd.Holding = sd.DealtHolding = 0;
  for (std::size_t i = 0; i < 52; ++i) {
    auto& sd = g.Hands[i / 13].Suits[static_cast<std::size_t>(deck[i] / 13)];
    sd.Holding |= static_cast<RankMask>(1u << (deck[i] % 13 + 2));
    sd.DealtHolding = sd.Holding;
  }
  for (auto& hand : g.Hands) hand.Evaluate();
}

// A random card the seat to play may play: of the suit led when it holds one.
inline CardWord RandomLegalCard(const Game& g, std::mt19937& random) {
  std::vector<CardWord> cards;
  const THands& hand = *g.CurrentHand;
  const bool mustFollow = g.TrickPosition != 1 && hand.Suits[g.SuitLed].Length > 0;
  for (TSuit s = 0; s < 4; ++s) {
    if (mustFollow && s != g.SuitLed) continue;
    for (int r = 2; r <= 14; ++r)
      if (hand.Suits[s].HasRank(r)) cards.push_back(MakeCard(r, s));
  }
  return cards[std::uniform_int_distribution<std::size_t>(0, cards.size() - 1)(random)];
}

}  // namespace karvane::testing
