// The six bidding systems as parameter sets of one natural engine, and the style that makes one
// table bid a little differently from the next.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/types.h"

namespace karvane::bidding {

// Numbered as BidSystemNo in the options record (1, a system we hold no data for, is absent).
enum class BidSystem : std::uint8_t {
  DanishPlus = 0,
  StdNorwegian = 2,
  StdAmerican = 3,
  SwedishMS = 4,
  AcolPlus = 5,
  StdEnglish = 6,
};

inline constexpr std::array<BidSystem, 6> AllBidSystems = {
    BidSystem::StdAmerican, BidSystem::StdEnglish,   BidSystem::AcolPlus,
    BidSystem::DanishPlus,  BidSystem::StdNorwegian, BidSystem::SwedishMS};

enum class TwoClubMeaning : std::uint8_t { Strong, GameForcing };
enum class TwoDiamondMeaning : std::uint8_t { Weak, AcolTwo, Multi };
enum class TwoMajorMeaning : std::uint8_t { Weak, AcolTwo, WeakWithMinor };
// The order of the answers to key-card Blackwood: 5C shows 1 or 4 key cards (and 5D 0 or 3), or
// 5C shows 0 or 3 (and 5D 1 or 4).
enum class KeyCardSteps : std::uint8_t { FourteenThirty, ThirtyFourteen };

struct SystemParams {
  BidSystem System = BidSystem::StdAmerican;
  std::string_view Name;          // menu caption without its accelerator
  std::string_view ResourceName;  // the sequence file's resource
  bool FiveCardMajors = true;
  int NoTrumpMin = 15, NoTrumpMax = 17;
  TwoClubMeaning TwoClubs = TwoClubMeaning::Strong;
  TwoDiamondMeaning TwoDiamonds = TwoDiamondMeaning::Weak;
  TwoMajorMeaning TwoMajors = TwoMajorMeaning::Weak;
  int TwoNoTrumpMin = 20, TwoNoTrumpMax = 21;
  bool Transfers = true;  // Jacoby transfers over 1NT and 2NT; Stayman is played by all
  // Over one of a major: 2NT is a game-forcing raise (else natural and invitational).
  bool JacobyTwoNoTrump = true;
  // The least a new suit at the two level shows in response to one of a suit; 1NT shows up to a
  // point below it, so that every responder has a bid.
  int TwoLevelResponseMin = 11;
  KeyCardSteps KeyCards = KeyCardSteps::ThirtyFourteen;
};

const SystemParams& SystemFor(BidSystem system);

// How one table leans: a point or so of optimism or caution in valuing a hand, and how keen it is
// to pre-empt and to overcall. Zero everywhere is the book.
struct BiddingStyle {
  int PointBias = 0;     // -1 .. +1, added to the hand's own count
  int PreemptBias = 0;   // -1 .. +1: +1 pre-empts with a point more and a card less
  int OvercallBias = 0;  // -1 .. +1: +1 overcalls a point lighter
};

}  // namespace karvane::bidding
