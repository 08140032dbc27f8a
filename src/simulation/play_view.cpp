/*
 * Builds what the seat to play can see from a Game, and hashes that view into a digest that comes
 * out the same on every platform. Declarer decides for dummy, and dummy's cards are copied only
 * once a card has been played. The play record is scanned for seats that failed to follow the suit
 * led.
 */
#include "simulation/play_view.h"

#include "bidding/engine/bidding_engine.h"

namespace karvane {

namespace {

void Mix(std::uint64_t& h, std::uint64_t value) {
  // FNV-1a over the value's bytes, the same on every platform.
  for (int i = 0; i < 8; ++i) {
    // Bytes are taken low first, so the digest does not depend on the machine's byte order.
    h ^= (value >> (8 * i)) & 0xff;
    h *= 0x100000001b3ull;
  }
}

std::array<RankMask, 4> HoldingOf(const Game& game, TSeat seat) {
  std::array<RankMask, 4> hand{};
  for (TSuit suit = 0; suit < 4; ++suit) hand[suit] = game.Hands[seat].Suits[suit].Holding;
  return hand;
}

}  // namespace

PlayView MakePlayView(const Game& game, const AuctionRecord* auction) {
  PlayView view;
  view.ToPlay = game.SeatToPlay;
  view.Declarer = game.Declarer;
  view.Viewer = view.ToPlay == view.DummySeat() ? view.Declarer : view.ToPlay;
  view.Trump = game.Trump;
  view.Level = game.ContractLevel;
  view.Doubled = game.Doubled;
  view.Vulnerability = game.Vulnerability;
  view.Own = HoldingOf(game, view.Viewer);
  view.DummyFaced = game.CardsPlayed > 0;
  if (view.DummyFaced) view.Dummy = HoldingOf(game, view.DummySeat());
  for (int i = 0; i < game.CardsPlayed && i < 52; ++i) {
    const SeenCard played{static_cast<TSeat>(game.PlayRecord[i].Seat & 3), game.PlayRecord[i].Card};
    // The first card of the trick, taking each trick to start at a multiple of four in the record:
    // i = 6 gives 4.
    const int lead = i - (i & 3);
    const TSuit led = CardSuit(game.PlayRecord[lead].Card);
    // The card led cannot show a void; only a later card of another suit does.
    if ((i & 3) != 0 && CardSuit(played.Card) != led) view.ShownOut[played.Seat] |= 1u << led;
    view.Played.push_back(played);
  }
  if (auction) {
    view.Dealer = auction->Dealer;
    view.Auction = auction->Calls;
    view.Meanings =
        bidding::ReadAuctionMeanings(auction->Dealer, game.Vulnerability, auction->Calls,
                                     auction->NorthSouth, auction->EastWest);
  }
  return view;
}

std::uint64_t PlayViewDigest(const PlayView& v) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  Mix(h, v.Viewer);
  Mix(h, v.ToPlay);
  Mix(h, v.Declarer);
  Mix(h, v.Trump);
  Mix(h, static_cast<std::uint64_t>(v.Level));
  Mix(h, v.Doubled);
  Mix(h, v.Vulnerability);
  Mix(h, v.Dealer);
  for (TCallCode call : v.Auction) Mix(h, call);
  for (RankMask m : v.Own) Mix(h, m);
  for (RankMask m : v.Dummy) Mix(h, m);
  Mix(h, v.DummyFaced ? 1 : 0);
  // The seat goes above the card bits, so the same card played by two seats mixes differently.
  for (const SeenCard& p : v.Played) Mix(h, static_cast<std::uint64_t>(p.Seat) << 16 | p.Card);
  for (unsigned out : v.ShownOut) Mix(h, out);
  return h;
}

}  // namespace karvane
