// The rules behind showing the four hands: who plays and who is seen, where each card lies, and
// the card to play chosen with the keys. The window paints what these decide.
#pragma once

#include <vector>

#include "core/game.h"

namespace karvane {

struct PixelRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  int Right() const { return Left + Width; }
  int Bottom() const { return Top + Height; }
};

inline constexpr int CardWidth = 71;
inline constexpr int CardHeight = 95;
inline constexpr int FaceUpStep = 18;     // cards of one suit
inline constexpr int SuitGap = 17;        // before each suit in a North or South row
inline constexpr int SuitRowStep = 36;    // East and West suit rows
inline constexpr int LongSuitSpan = 116;  // a long East or West suit squeezed into this
inline constexpr int FaceDownStepNorthSouth = 10;
inline constexpr int FaceDownStepEastWest = 9;
inline constexpr int WestFanStart = 107;

// Virtual key codes of the arrow keys.
inline constexpr int KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40;

int TotalCards(const THands& hand);
int NonEmptySuitCount(const THands& hand);

// The card may be played now: it is shown, its hand is to play, and it follows suit if it must.
bool OKtoPlay(const Game& game, const THands& hand, const CardSlot& card);
// The hand holds the card (unplayed).
bool HoldsCard(const THands& hand, CardWord card);
// The hand to play may play the card now: it holds it, and it leads, follows suit, or has none of
// the suit led.
bool MayPlayCard(const Game& game, const THands& hand, CardWord card);
// Strict overlap: touching edges do not count.
bool OnTable(const PixelRect& card, const PixelRect& table);

void SetHandRoles(Game& game);
void ClearHumanHands(Game& game);
bool IsHiddenHumanHand(const Game& game, TSeat seat);
// Turns dummy (and, when the user plays dummy, declarer) face up after the opening lead. Returns
// the seats whose hands must be shown again.
std::vector<TSeat> DummyDown(Game& game);
// Whether the current hand's selection is to be shown; sets its ShowSelection when so.
bool ShowCurrentSelection(Game& game);

void DefaultSelection(Game& game, const THands& hand);
// Moves SelectedCard with an arrow key among the playable cards. Returns false when the selection
// was not a card of the hand (the caller sounds the warning; the default card is selected).
bool MoveSelection(Game& game, const THands& hand, int key);
// Whether SelectedCard may be played by this hand; when not, the default card is selected and
// the caller sounds the warning.
bool CheckSelection(Game& game, const THands& hand);

struct CardPlace {
  int Index;  // 1..13 into the hand's cards
  int X;
  int Y;
};

// How far apart the face-up cards of a suit lie. The classic spread puts them 18 apart and
// squeezes a long East or West suit into 116 pixels; a wider one keeps its step wherever the
// area has room, so every card's corner index shows.
struct HandSpread {
  int Step = FaceUpStep;
  // East and West suits are squeezed only as far as their area's width needs.
  bool FitLongSuits = false;
};

// The width a North or South row of the hand takes at a step.
int FaceUpRowWidth(const THands& hand, int step);

// Where the face-up cards lie, in the window's coordinates, in card order (played cards and the
// card on the table are left out).
std::vector<CardPlace> FaceUpPlaces(const THands& hand, const PixelRect& area,
                                    const PixelRect& tablePanel, const HandSpread& spread = {});
// Where each back of a face-down hand is drawn inside its area picture, in drawing order
// (card 13 first).
std::vector<CardPlace> FaceDownPlaces(const THands& hand, const PixelRect& area,
                                      const PixelRect& tablePanel);

}  // namespace karvane
