// The small integer encodings every layer speaks: seats, sides, suits, strains, ranks, card words,
// rank masks, call codes, doubling and vulnerability, with their constant tables and the seat and
// suit arithmetic used in the play engine's inner loops.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace karvane {

using TSeat = std::uint8_t;           // 0 North, 1 East, 2 South, 3 West
using TSide = std::uint8_t;           // 1 North-South, 2 East-West
using TSuit = std::uint8_t;           // 0 clubs .. 3 spades
using TStrain = std::uint8_t;         // suits, 4 no trump
using TRank = std::uint8_t;           // 2..14; 0 "Void" and 1 "x" name extra pictures
using TCallCode = std::uint8_t;       // 0 XX, 1 X, 2 pass, 3..37 bids, 38 no call
using TDoubled = std::uint8_t;        // 0, 1 doubled, 2 redoubled
using TVulnerability = std::uint8_t;  // 0 none, 1 N-S, 2 E-W, 3 both
using CardWord = std::uint16_t;       // (1 << rank) | suit
using RankMask = std::int32_t;        // bit r set for each rank r held

inline constexpr TSeat North = 0, East = 1, South = 2, West = 3;
inline constexpr TSide NorthSouth = 1, EastWest = 2;
inline constexpr TSuit Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3;
inline constexpr TStrain NoTrump = 4;
inline constexpr TCallCode CallRedouble = 0, CallDouble = 1, CallPass = 2, CallNone = 38;
inline constexpr TCallCode FirstBid = 3, LastBid = 37;

inline constexpr std::array<std::string_view, 4> SeatLetters = {"N", "E", "S", "W"};
inline constexpr std::array<std::string_view, 4> SeatNames = {"North", "East", "South", "West"};
inline constexpr std::array<std::string_view, 5> StrainLetters = {"C", "D", "H", "S", "N"};
inline constexpr std::array<std::string_view, 5> StrainNames = {"Club", "Diamond", "Heart", "Spade",
                                                                "No trump"};
// The character of rank r is RankChars[r].
inline constexpr std::string_view RankChars = "VX23456789TJQKA";

constexpr TSeat NextSeat(TSeat s) { return static_cast<TSeat>((s + 1) & 3); }
constexpr TSeat PartnerOf(TSeat s) { return static_cast<TSeat>((s + 2) & 3); }
constexpr TSide SideOf(TSeat s) { return (s & 1) ? EastWest : NorthSouth; }

inline TSuit NextSuit(int s) {
  if (s < 0 || s > 3) throw std::out_of_range("NextSuit: suit out of range");
  return static_cast<TSuit>(s == 3 ? 0 : s + 1);
}
constexpr TSuit PrevSuit(TSuit s) { return static_cast<TSuit>(s == 0 ? 3 : s - 1); }

constexpr bool IsBid(int c) { return c >= FirstBid && c <= LastBid; }
constexpr int CallLevel(int c) { return IsBid(c) ? (c - 3) / 5 + 1 : 0; }
constexpr TStrain CallStrain(int c) { return static_cast<TStrain>(IsBid(c) ? (c - 3) % 5 : 4); }
constexpr TCallCode BidCode(int level, int strain) {
  return static_cast<TCallCode>(3 + strain + 5 * (level - 1));
}

constexpr CardWord MakeCard(int rank, int suit) {
  return static_cast<CardWord>((1u << rank) | static_cast<unsigned>(suit));
}
constexpr TSuit CardSuit(unsigned w) { return static_cast<TSuit>(w & 3); }
// Lowest set bit at or above bit 2: the rank of a card word or the lowest rank of a mask.
constexpr TRank CardRank(unsigned w) { return static_cast<TRank>(std::countr_zero(w & ~3u)); }

// Value of the highest set bit; 1 for an empty mask.
constexpr RankMask HighestCardBit(RankMask m) {
  return m == 0 ? 1 : static_cast<RankMask>(std::bit_floor(static_cast<std::uint32_t>(m)));
}
inline TRank LowestRank(RankMask m) {
  if ((m & ~3) == 0) throw std::out_of_range("LowestRank: empty holding");
  return CardRank(static_cast<unsigned>(m));
}
constexpr RankMask LowestCardBit(RankMask m) {
  const auto bits = static_cast<std::uint32_t>(m) & ~3u;
  return static_cast<RankMask>(bits & (~bits + 1));
}
constexpr int CountCards(RankMask m) { return std::popcount(static_cast<std::uint32_t>(m) & 0x7ffcu); }

// Bit of the n-th highest card held; 0 when n <= 0, the mask is empty or holds fewer than n cards.
constexpr RankMask NthHighestCardBit(int n, RankMask m) {
  if (n <= 0) return 0;
  auto bits = static_cast<std::uint32_t>(m) & 0x7ffcu;
  while (bits != 0) {
    const std::uint32_t top = std::bit_floor(bits);
    if (--n == 0) return static_cast<RankMask>(top);
    bits ^= top;
  }
  return 0;
}

constexpr bool IsVulnerable(TSide side, TVulnerability vulnerability) {
  if (vulnerability == 0) return false;
  if (vulnerability == 3) return true;
  return side == vulnerability;
}

// Whether card w of the given suit takes the lead from the card now winning the trick.
constexpr bool BeatsWinningCard(unsigned w, TSuit suit, unsigned winningCard, TSuit winningSuit,
                                TStrain trump) {
  return (w > winningCard && suit == winningSuit) || (suit == trump && suit != winningSuit);
}

template <typename T>
constexpr T Min(T a, T b) { return a < b ? a : b; }
template <typename T>
constexpr T Max(T a, T b) { return a > b ? a : b; }
constexpr int PositiveDifference(int a, int b) { return Max(a - b, 0); }

}  // namespace karvane
