// What a player at the table can see when it chooses a card, and nothing more: its own cards,
// dummy's once the opening lead is faced, every card played, the auction with what each call
// showed, and the suits a seat has shown out of. The expert player decides from this alone.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "bidding/engine/bid_system.h"
#include "bidding/engine/call_meaning.h"
#include "core/game.h"
#include "core/hands.h"

namespace karvane {

struct SeenCard {
  TSeat Seat = North;
  CardWord Card = 0;
  bool operator==(const SeenCard&) const = default;
};

struct PlayView {
  TSeat Viewer = North;  // who decides: declarer when the card is dummy's
  TSeat ToPlay = North;  // whose card it is
  TSeat Declarer = South;
  TStrain Trump = NoTrump;
  int Level = 1;
  TDoubled Doubled = 0;
  TVulnerability Vulnerability = 0;
  TSeat Dealer = North;
  std::vector<TCallCode> Auction;              // empty when the auction is not known
  std::vector<bidding::CallMeaning> Meanings;  // what each call showed, one per call
  std::array<RankMask, 4> Own{};               // the viewer's cards now
  std::array<RankMask, 4> Dummy{};             // dummy's cards now, once faced
  bool DummyFaced = false;
  std::vector<SeenCard> Played;        // every card played, in order
  std::array<unsigned, 4> ShownOut{};  // bit per suit a seat failed to follow

  bool operator==(const PlayView&) const = default;

  TSeat DummySeat() const { return PartnerOf(Declarer); }
  bool DeclarerSide() const { return ((Viewer ^ Declarer) & 1) == 0; }
  // The cards the seat to play holds, as the viewer sees them.
  const std::array<RankMask, 4>& HandToPlay() const { return ToPlay == Viewer ? Own : Dummy; }
};

// The auction as the table knows it: the calls and the systems that explain them.
struct AuctionRecord {
  TSeat Dealer = North;
  std::vector<TCallCode> Calls;
  bidding::BidSystem NorthSouth = bidding::BidSystem::StdAmerican;
  bidding::BidSystem EastWest = bidding::BidSystem::StdAmerican;
};

// The view of the seat to play in game (the hands of other seats are not read, apart from
// dummy's after the opening lead). auction may be null: then nothing is read from the calls.
PlayView MakePlayView(const Game& game, const AuctionRecord* auction);

// A digest of the view, the seed of every random choice made for it.
std::uint64_t PlayViewDigest(const PlayView& view);

}  // namespace karvane
