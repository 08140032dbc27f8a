/*
 * Decides which hands are the user's and which are seen, which card is selected and may be played,
 * and where each card of a hand is drawn. The selection helpers read and write game.SelectedCard,
 * and fall back on DefaultSelection when that card is not in the hand. The layout functions return
 * 1-based card indices with positions, skipping empty slots, played cards and the card on the
 * table.
 */
#include "table/hand_display.h"

#include <algorithm>

namespace karvane {

namespace {

// A seat's flag sits at bit seat+1, so bit 0 is never read: mask 10 (bits 1 and 3) sets seats 0
// and 2.
bool Bit(std::uint32_t mask, TSeat seat) { return (mask >> (seat + 1)) & 1; }

// k is 1-based. A slot is laid out only when it holds a card that is neither played nor the one on
// the table.
bool Shown(const THands& hand, int k) {
  const CardSlot& card = hand.Cards[k - 1];
  return card.Word != 0 && !card.Played && k != hand.CardOnTable;
}

}  // namespace

int TotalCards(const THands& hand) {
  int total = 0;
  for (const auto& sd : hand.Suits) total += sd.Length;
  return total;
}

int NonEmptySuitCount(const THands& hand) {
  int count = 0;
  for (const auto& sd : hand.Suits) count += sd.Length > 0 ? 1 : 0;
  return count;
}

bool OKtoPlay(const Game& game, const THands& hand, const CardSlot& card) {
  if (!card.Visible || hand.Seat != game.SeatToPlay) return false;
  if (game.TrickPosition == 1) return true;
  // The void test reads the length of the suit led in game.CurrentHand, not in hand.
  return game.CurrentHand->Suits[game.SuitLed].Length == 0 || card.Suit == game.SuitLed;
}

bool HoldsCard(const THands& hand, CardWord card) {
  // The low two bits of a card word carry its suit, as DefaultSelection builds it. Masking them
  // off leaves the rank bit, which is tested against that suit's Holding. A zero word is never
  // held.
  return card != 0 && (hand.Suits[CardSuit(card)].Holding & (card & ~3u)) != 0;
}

bool MayPlayCard(const Game& game, const THands& hand, CardWord card) {
  // Unlike OKtoPlay, this checks neither visibility nor whose turn it is.
  return HoldsCard(hand, card) && (game.TrickPosition == 1 || CardSuit(card) == game.SuitLed ||
                                   hand.Suits[game.SuitLed].Length == 0);
}

bool OnTable(const PixelRect& card, const PixelRect& table) {
  return card.Left < table.Right() && table.Left < card.Right() && card.Top < table.Bottom() &&
         table.Top < card.Bottom();
}

void SetHandRoles(Game& game) {
  // Every hand's Human and FaceUp flags are overwritten from the two masks, so earlier changes,
  // such as those from DummyDown, are lost.
  for (auto& hand : game.Hands) {
    hand.Human = Bit(game.HumanSeats, hand.Seat);
    hand.FaceUp = Bit(game.FaceUpSeats, hand.Seat);
  }
}

void ClearHumanHands(Game& game) {
  for (auto& hand : game.Hands) hand.Human = false;
}

bool IsHiddenHumanHand(const Game& game, TSeat seat) {
  return game.Hands[seat].Human && !game.Hands[seat].FaceUp;
}

std::vector<TSeat> DummyDown(Game& game) {
  std::vector<TSeat> show;
  THands& d = game.Hands[game.Dummy];
  THands& c = game.Hands[game.Declarer];
  // A human declarer makes dummy human. A human dummy then makes declarer human too. Declarer is
  // turned up only while neither opponent is a human hand held face down. A seat that was already
  // face up is not returned.
  if (c.Human) d.Human = true;
  if (!d.FaceUp) {
    d.FaceUp = true;
    show.push_back(d.Seat);
  }
  if (d.Human) {
    c.Human = true;
    if (!c.FaceUp && !IsHiddenHumanHand(game, c.LHO) && !IsHiddenHumanHand(game, c.RHO)) {
      c.FaceUp = true;
      show.push_back(c.Seat);
    }
  }
  return show;
}

bool ShowCurrentSelection(Game& game) {
  // Nothing is shown in PlayMode 2, or when the current hand is face down and not all hands are
  // revealed. ShowSelection is never cleared here.
  if (game.PlayMode == 2 || !(game.RevealAllHands || game.CurrentHand->FaceUp)) return false;
  game.CurrentHand->ShowSelection = true;
  return true;
}

void DefaultSelection(Game& game, const THands& hand) {
  TSuit suit;
  // On the lead, or when void in the suit led, the suit comes from FirstSuitWithCards; otherwise
  // the hand must follow.
  if (game.TrickPosition == 1 || hand.Suits[game.SuitLed].Holding == 0) {
    suit = hand.FirstSuitWithCards(game.CardsPlayed, game.WinningSuit);
  } else {
    suit = game.SuitLed;
  }
  // The lowest set bit of the suit's holding, ORed with the suit, gives that suit's lowest card.
  game.SelectedCard = static_cast<CardWord>(LowestCardBit(hand.Suits[suit].Holding) | suit);
}

bool MoveSelection(Game& game, const THands& hand, int key) {
  const int k = hand.IndexOfCard(game.SelectedCard);
  if (k == 0) {
    DefaultSelection(game, hand);
    ShowCurrentSelection(game);
    return false;
  }
  const auto playable = [&](int i) { return OKtoPlay(game, hand, hand.Cards[i - 1]); };
  const TSuit suit = hand.Cards[k - 1].Suit;
  // Left and Right step to the previous or next playable card. Up and Down step the same ways, but
  // take only a card of another suit.
  const int direction = (key == KeyLeft || key == KeyUp) ? -1 : 1;
  const bool otherSuit = key == KeyUp || key == KeyDown;
  int found = k;
  if (key >= KeyLeft && key <= KeyDown) {
    for (int i = k;;) {
      i += direction;
      // Indices wrap 1..13. From k=5, Right tries 6..13, then 1..4.
      if (i < 1) i = 13;
      if (i > 13) i = 1;
      // Back at the start, no other card qualifies and the selection stays. Any other key also
      // keeps k and returns true.
      if (i == k) break;
      if (playable(i) && (!otherSuit || hand.Cards[i - 1].Suit != suit)) {
        found = i;
        break;
      }
    }
  }
  game.SelectedCard = hand.Cards[found - 1].Word;
  ShowCurrentSelection(game);
  return true;
}

bool CheckSelection(Game& game, const THands& hand) {
  const int k = hand.IndexOfCard(game.SelectedCard);
  if (k != 0) {
    const CardSlot& card = hand.Cards[k - 1];
    if (game.TrickPosition == 1 || card.Suit == game.SuitLed ||
        hand.Suits[game.SuitLed].Length == 0) {
      // The selection is rebuilt from the slot's own rank and suit.
      game.SelectedCard = MakeCard(card.Rank, card.Suit);
      return true;
    }
  }
  DefaultSelection(game, hand);
  return false;
}

int FaceUpRowWidth(const THands& hand, int step) {
  // Example: 13 cards in four suits at step 18 give 234 + 3*17 + 61 = 346.
  return step * TotalCards(hand) + SuitGap * (NonEmptySuitCount(hand) - 1) + 61;
}

std::vector<CardPlace> FaceUpPlaces(const THands& hand, const PixelRect& area,
                                    const PixelRect& tablePanel, const HandSpread& spread) {
  const bool northSouth = (hand.Seat & 1) == 0;
  int x, y;
  if (northSouth) {
    y = area.Top;
    const int w = FaceUpRowWidth(hand, spread.Step);
    // A row wider than the table panel is right-aligned in the area. Otherwise it is centred on
    // the panel: panel Left 100, Width 400 and w 346 give x = 127.
    x = w > tablePanel.Width ? area.Left + area.Width - w
                             : tablePanel.Left + (tablePanel.Width - w) / 2;
  } else {
    // Starting one row up lets the first suit's row step land on area.Top.
    y = area.Top - SuitRowStep;
    x = area.Left;
  }
  std::vector<CardPlace> places;
  // No card suit equals 4, so the first shown card starts a suit group. That also adds the first
  // SuitGap, or the first row step.
  int previousSuit = 4;
  for (int k = 1; k <= 13; ++k) {
    if (!Shown(hand, k)) continue;
    const CardSlot& card = hand.Cards[k - 1];
    if (card.Suit != previousSuit) {
      if (northSouth) {
        x += SuitGap;
      } else {
        x = area.Left;
        y += SuitRowStep;
      }
      previousSuit = card.Suit;
    }
    places.push_back({k, x, y});
    const int length = hand.Suits[card.Suit].Length;
    if (northSouth) {
      x += spread.Step;
    } else if (spread.FitLongSuits) {
      // The last card shows whole inside the area.
      const int room = length > 1 ? (area.Width - 71) / (length - 1) : spread.Step;
      x += std::max(1, std::min(spread.Step, room));
    } else {
      // A suit of 7 or more shares LongSuitSpan: 8 cards step 116/8 = 14.
      x += length > 6 ? LongSuitSpan / length : spread.Step;
    }
  }
  return places;
}

std::vector<CardPlace> FaceDownPlaces(const THands& hand, const PixelRect& area,
                                      const PixelRect& tablePanel) {
  // Positions are relative to the area picture. East starts at 0, West at WestFanStart, and every
  // other seat is centred on the table panel.
  int x = 0;
  const int y0 = 0;
  int y = y0;
  switch (hand.Seat) {
    case East:
      x = 0;
      break;
    case West:
      x = WestFanStart;
      break;
    default:
      x = (tablePanel.Left - area.Left) +
          (tablePanel.Width - (FaceDownStepNorthSouth * TotalCards(hand) + 61)) / 2;
  }
  std::vector<CardPlace> places;
  for (int k = 13; k >= 1; --k) {
    if (!Shown(hand, k)) continue;
    places.push_back({k, x, y});
    // Odd seats fan their backs downwards, and even seats fan them to the right.
    if (hand.Seat & 1) {
      y += FaceDownStepEastWest;
    } else {
      x += FaceDownStepNorthSouth;
    }
  }
  return places;
}

}  // namespace karvane
