// Deal texts: a text is either a whole deal (52 distinct cards, 13 a hand) or refused with every
// hand empty, and a whole deal lays out into thirteen real cards a hand.
#include <cstdint>
#include <string>

#include "core/game.h"
#include "core/hands.h"
#include "core/text_forms.h"
#include "fuzz_support.h"

namespace karvane {
namespace {

// The deal written back in the stored form, from the named seat on.
std::string DealText(const DealArray& deal, TSeat first) {
  std::string text(SeatLetters[first]);
  text += ':';
  for (int i = 0; i < 4; ++i) {
    if (i > 0) text += ' ';
    const TSeat seat = static_cast<TSeat>((first + i) & 3);
    for (int suit = Spades; suit >= Clubs; --suit) {
      for (int rank = 14; rank >= 2; --rank) {
        if (deal[seat][suit] & (1 << rank)) text += RankChars[rank];
      }
      if (suit != Clubs) text += '.';
    }
  }
  return text;
}

}  // namespace
}  // namespace karvane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace karvane;
  const std::string_view text = fuzz::Text(data, size);
  DealArray deal;
  for (auto& seat : deal) seat.fill(0x7ffc);  // what an earlier board left
  const bool whole = ParseDeal(text, deal);

  RankMask dealt[4] = {};
  int cards = 0;
  for (const auto& hand : deal) {
    int inHand = 0;
    for (TSuit suit = 0; suit < 4; ++suit) {
      FUZZ_CHECK((hand[suit] & ~0x7ffc) == 0);  // ranks 2..14 only
      FUZZ_CHECK((dealt[suit] & hand[suit]) == 0);
      dealt[suit] |= hand[suit];
      inHand += CountCards(hand[suit]);
    }
    FUZZ_CHECK(inHand == (whole ? 13 : 0));
    cards += inHand;
  }
  FUZZ_CHECK(cards == (whole ? 52 : 0));

  if (whole) {
    // The same deal from its own text.
    const std::string again = DealText(deal, SeatFromLetter(text));
    FUZZ_CHECK(again.size() == 69);
    DealArray reread{};
    FUZZ_CHECK(ParseDeal(again, reread));
    FUZZ_CHECK(reread == deal);

    static Game game;
    game.DealText = std::string(text);
    FUZZ_CHECK(game.LoadDeal());
    game.RestoreDeal();
    for (const THands& hand : game.Hands) {
      for (const CardSlot& card : hand.Cards) {
        FUZZ_CHECK(card.Rank >= 2 && card.Rank <= 14);
        FUZZ_CHECK(card.Word == MakeCard(card.Rank, card.Suit));
        FUZZ_CHECK(hand.Suits[card.Suit].DealtHolding & (1 << card.Rank));
        FUZZ_CHECK(CardToText(card.Word).find('?') == std::string::npos);
      }
    }
  }
  return 0;
}
