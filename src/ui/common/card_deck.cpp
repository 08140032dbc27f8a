/*
 * Cuts a 15-by-5 grid of 71 x 95 cells out of one deck picture and keeps them as the card
 * pictures. It then edits their pixels in place: backs get a new field colour, and faces swap
 * between a bright and a dark pair of red and yellow. ScreenPicture draws cards afresh from the
 * deck's design at any scale. It caches them under a key built from every input, so the in-place
 * edits reach the screen through the key rather than through the cells.
 */
#include "ui/common/card_deck.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>

#include "core/resources.h"
#include "ui/art/card_art.h"
#include "ui/common/qt_colours.h"

namespace karvane {

namespace {

constexpr QRgb Red = 0xffff0000, DarkRed = 0xff800000, Yellow = 0xffffff00, Olive = 0xff808000;

// Swaps exact matches of one colour inside the inclusive rectangle x0..x1, y0..y1; the image must
// be 32-bit, since each scan line is read as QRgb values.
void Replace(QImage& image, QRgb from, QRgb to, int x0, int x1, int y0, int y1) {
  for (int y = y0; y <= y1; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = x0; x <= x1; ++x) {
      if (line[x] == from) line[x] = to;
    }
  }
}

}  // namespace

CardDeck::CardDeck() {
  const auto bytes = EmbeddedResources().Find("CardDeck");
  QImage picture;
  // A missing or unreadable resource leaves the picture null, and Cut then gives blank white
  // cells.
  if (bytes) picture.loadFromData(bytes->data(), static_cast<int>(bytes->size()), "BMP");
  Cut(picture);
}

CardDeck::CardDeck(const QImage& deckPicture) { Cut(deckPicture); }

void CardDeck::Cut(const QImage& deckPicture) {
  // Converting to RGB32 first lets Replace read the cells as QRgb rows. The picture must be at
  // least 1065 x 475 (15 x 71 by 5 x 95); a smaller or null one gives white cells and IsLoaded
  // false.
  const QImage rgb = deckPicture.convertToFormat(QImage::Format_RGB32);
  loaded_ = rgb.width() >= 15 * Width && rgb.height() >= 5 * Height;
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 15; ++column) {
      cells_[row][column] = loaded_ ? rgb.copy(column * Width, row * Height, Width, Height)
                                    : QImage(Width, Height, QImage::Format_RGB32);
      if (!loaded_) cells_[row][column].fill(Qt::white);
    }
  }
}

void CardDeck::RecolourBack(TColor colour, int design) {
  if (colour < 0 || design < 0 || design > 14) return;
  QImage& back = cells_[BackRow][design];
  // The field colour is whatever pixel (10, 10) holds now, so a second call replaces the colour
  // the first one put there.
  const QRgb background = back.pixel(10, 10);
  const QRgb wanted = ToQColor(colour).rgb();
  if (wanted == background) return;
  Replace(back, background, wanted, 1, 69, 0, 93);
}

// The state is read from one pixel of the picture at row 1, column 0, so it follows the cells'
// pixels and keeps no flag of its own.
bool CardDeck::IsBrightRed() const { return cells_[1][0].pixel(4, 9) == Red; }

void CardDeck::SetBrightRed(bool bright) {
  if (IsBrightRed() == bright) return;
  // The wait cursor is used only when an application object exists, so a deck built without one
  // still works.
  const bool cursor = QGuiApplication::instance() != nullptr;
  if (cursor) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  // Rows 0..3 only: the backs in row 4 keep their colours.
  for (int row = 0; row < 4; ++row) {
    for (auto& face : cells_[row]) {
      if (bright) {
        Replace(face, DarkRed, Red, 0, Width - 1, 0, Height - 1);
        Replace(face, Olive, Yellow, 0, Width - 1, 0, Height - 1);
      } else {
        Replace(face, Red, DarkRed, 0, Width - 1, 0, Height - 1);
        Replace(face, Yellow, Olive, 0, Width - 1, 0, Height - 1);
      }
    }
  }
  if (cursor) QGuiApplication::restoreOverrideCursor();
}

void CardDeck::SetFaceLook(bool largeIndex, bool fourColour) {
  if (largeIndex == largeIndex_ && fourColour == fourColour_) return;
  largeIndex_ = largeIndex;
  fourColour_ = fourColour;
  // The key also holds the look, so clearing only frees the pictures drawn with the old look.
  screenPictures_.clear();
}

QImage CardDeck::ScreenPicture(int row, int column, bool hilite, double scale) const {
  row = std::clamp(row, 0, BackRow);
  column = std::clamp(column, 0, 14);
  scale = std::clamp(scale, 0.25, 16.0);
  const bool back = row == BackRow;
  // For a back, the field colour goes into the key, so a recoloured back is drawn anew; faces use
  // 0.
  const QRgb field = back ? cells_[row][column].pixel(10, 10) : 0;
  const bool bright = IsBrightRed();
  // Every input that changes the drawing is in the key. For backs, the face-only fields are
  // written as false, so all highlights and looks share one entry. Scale is kept to thousandths:
  // 1.5 gives 1500.
  const QString key = QStringLiteral("%1/%2/%3/%4/%5/%6/%7/%8")
                          .arg(row)
                          .arg(column)
                          .arg(!back && hilite)
                          .arg(qRound(scale * 1000))
                          .arg(field)
                          .arg(!back && bright)
                          .arg(!back && largeIndex_)
                          .arg(!back && fourColour_);
  if (const auto found = screenPictures_.constFind(key); found != screenPictures_.cend())
    return *found;
  // At scale 1.5 the picture is qRound(106.5) = 107 by qRound(142.5) = 143 pixels.
  QImage picture(qRound(Width * scale), qRound(Height * scale),
                 QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  {
    QPainter painter(&picture);
    painter.scale(picture.width() / double(Width), picture.height() / double(Height));
    if (back) {
      deck::PaintBack(painter, column, QColor::fromRgb(field), true);
    } else {
      deck::FaceStyle style;
      style.Screen = true;
      style.LargeIndex = largeIndex_;
      style.FourColour = fourColour_;
      style.BrightRed = bright;
      // Highlighting turns the face's white to light blue, as in the pictures.
      if (hilite) style.Paper = QColor(170, 195, 230);
      deck::PaintFace(painter, row, column, style);
    }
  }
  // A ratio of 107 / 71 at scale 1.5 makes the picture cover about 71 x 95 logical pixels.
  picture.setDevicePixelRatio(picture.width() / double(Width));
  // A few sizes of every card are plenty; a long run of resizes starts afresh.
  if (screenPictures_.size() > 600) screenPictures_.clear();
  screenPictures_.insert(key, picture);
  return picture;
}

void CardDeck::RoundCorners(QImage& picture, QColor colour) {
  const QRgb c = colour.rgb();
  // r = 70 and b = 94 are a cell's last column and row; each corner gets its corner pixel and that
  // pixel's two neighbours.
  const int r = Width - 1, b = Height - 1;
  for (const auto& [x, y] : {std::pair{0, 0},
                             {1, 0},
                             {0, 1},
                             {0, b},
                             {1, b},
                             {0, b - 1},
                             {r, 0},
                             {r - 1, 0},
                             {r, 1},
                             {r, b},
                             {r - 1, b},
                             {r, b - 1}})
    picture.setPixel(x, y, c);
}

}  // namespace karvane
