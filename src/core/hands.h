// The four hands of a deal: per seat a THands with one TSuitData per suit, and the deal parser.
// The hands live inside the Game and never move, so the play engine may keep pointers to the
// Holding/Length/DealtHolding fields for a whole board.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/types.h"

namespace karvane {

using DealArray = std::array<std::array<RankMask, 4>, 4>;  // [seat][suit]

RankMask RankBitFromChar(char ch);
// Fills holdings from a deal text ("N:985432.KJ3.A3.AQ AK.T4.QJT987.765 ..."), reading exactly the
// 68 characters after the seat letter. Returns whether they make a whole deal: a seat letter and a
// colon, four hands of four suits, 52 distinct cards, 13 a hand. Anything else leaves every
// holding empty and returns false, so damaged data never becomes a card.
bool ParseDeal(std::string_view text, DealArray& holdings);

class TSuitData {
 public:
  explicit TSuitData(TSuit suit = 0) : Letter(StrainLetters[suit][0]), Suit(suit) {}

  int CountCards() const { return karvane::CountCards(Holding); }
  int HonourPoints() const;
  double HonourCount() const;
  bool HasRank(int r) const { return (Holding >> r) & 1; }
  TRank NthHighestRank(int n) const;
  TRank LowestRank() const { return karvane::LowestRank(Holding); }
  RankMask LowestCardBit() const { return karvane::LowestCardBit(Holding); }
  bool HasTenace() const;

  RankMask Holding = 0;
  std::int32_t Length = 0;
  RankMask DealtHolding = 0;
  std::int32_t StartLength = 0;
  char Letter;
  TSuit Suit;
};

// What a hand's card control shows; the window mirrors these into its card widgets.
struct CardSlot {
  CardWord Word = 0;  // the control's tag
  TSuit Suit = 0;
  TRank Rank = 0;
  bool Hilite = false;
  bool Played = false;
  bool ShowBack = true;
  bool Enabled = false;
  bool Visible = false;
};

// Offsets of a seat's played card from the table panel's top-left corner.
struct TableOffset {
  int Left;
  int Top;
};
inline constexpr std::array<TableOffset, 4> PlayedCardOffsets = {
    {{84, 5}, {160, 50}, {84, 103}, {8, 50}}};

class THands {
 public:
  explicit THands(TSeat seat = North);

  // The suit in display position i (0..3); the row follows the trump suit once the auction is over.
  TSuit DisplaySuit(int i, int gamePhase, TStrain trump) const;
  void LayoutCards(int gamePhase, TStrain trump);
  void Evaluate();
  // Index 1..13 into Cards of card w, which must be a card of this hand; 0 when absent.
  int IndexOfCard(CardWord w) const;
  TSuit FirstSuitWithCards(int cardsPlayed, TSuit winningSuit) const;
  void SetTablePosition(int panelLeft, int panelTop);

  CardSlot& Card(int k) { return Cards[k - 1]; }  // k = 1..13
  const CardSlot& Card(int k) const { return Cards[k - 1]; }

  std::array<CardSlot, 13> Cards{};
  int HCP = 0;
  bool ShowSelection = false;
  bool Human = false;
  bool FaceUp = false;
  TSeat Partner;
  TSeat RHO;
  TSeat LHO;
  std::string SeatName;
  std::array<TSuitData, 4> Suits;
  std::uint8_t CardOnTable = 0;
  int TableLeft = 0;
  int TableTop = 0;
  TSide Side;
  TSeat Seat;
};

}  // namespace karvane
