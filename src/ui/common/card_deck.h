// The 75 card pictures cut from the deck picture: faces by suit and rank (with the "Void" and "x"
// cards) and fifteen backs. One deck is shared by every card control of a window; the user's back
// colour and bright or dark faces are put into these pictures in place.
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <array>

#include "core/colours.h"

namespace karvane {

class CardDeck {
 public:
  static constexpr int Width = 71;
  static constexpr int Height = 95;
  static constexpr int BackRow = 4;

  // Cuts the cells of the compiled-in "CardDeck" picture (LoadDeck).
  CardDeck();
  // Cuts the cells of the given picture (tests).
  explicit CardDeck(const QImage& deckPicture);

  bool IsLoaded() const { return loaded_; }
  // row 0..3 a suit (column = rank 0..14), row 4 the backs (column = design 0..14).
  const QImage& Picture(int row, int column) const { return cells_[row][column]; }
  QImage& Picture(int row, int column) { return cells_[row][column]; }

  // Replaces the background colour of a back design (the colour of its pixel (10, 10)) by colour,
  // inside x 1..69 and y 0..93. A negative colour, or the colour already there, changes nothing.
  void RecolourBack(TColor colour, int design);
  // Swaps the faces' reds and yellows between bright and dark; nothing when already so.
  void SetBrightRed(bool bright);
  bool IsBrightRed() const;

  // Paints the three corner pixels of each corner of a card picture in colour.
  static void RoundCorners(QImage& picture, QColor colour);

  // The faces on the screen: indices about a third larger; clubs green and diamonds orange.
  void SetFaceLook(bool largeIndex, bool fourColour);
  bool LargeIndex() const { return largeIndex_; }
  bool FourColour() const { return fourColour_; }

  // A card as the screen shows it, drawn at scale device pixels per cell pixel from the deck's
  // design (never a scaled picture): round(71 x scale) by round(95 x scale) pixels with that
  // device pixel ratio, so it is drawn 1:1 over a 71 x 95 rectangle. Rounded corners, clear
  // outside them. Faces follow the bright or dark reds of the pictures, backs the colour of their
  // picture's field (pixel (10, 10)), so the user's back colour shows. Kept until the look
  // changes.
  QImage ScreenPicture(int row, int column, bool hilite, double scale) const;

 private:
  void Cut(const QImage& deckPicture);
  std::array<std::array<QImage, 15>, 5> cells_;
  bool loaded_ = false;
  bool largeIndex_ = false;
  bool fourColour_ = false;
  mutable QHash<QString, QImage> screenPictures_;
};

}  // namespace karvane
