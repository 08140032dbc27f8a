#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>

#include "core/resources.h"

namespace karvane {
namespace {

// Reads the shipped deck picture as the card controls will: an uncompressed 8-bit BMP with a
// 256-entry palette, 5 rows of 15 cells of 71 x 95.
class DeckPicture : public testing::Test {
 protected:
  struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
    bool operator<(const Rgb& o) const { return std::array{r, g, b} < std::array{o.r, o.g, o.b}; }
  };

  void SetUp() override {
    const auto found = EmbeddedResources().Find("CardDeck");
    ASSERT_TRUE(found.has_value());
    bytes_ = *found;
    ASSERT_GT(bytes_.size(), 54u);
  }
  std::uint32_t U32(std::size_t at) const {
    return bytes_[at] | bytes_[at + 1] << 8 | bytes_[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes_[at + 3]) << 24;
  }
  std::uint16_t U16(std::size_t at) const {
    return static_cast<std::uint16_t>(bytes_[at] | bytes_[at + 1] << 8);
  }
  Rgb Pixel(int x, int y) const {
    const std::size_t stride = (1065 + 3) & ~3u;
    const std::size_t row = 475 - 1 - static_cast<std::size_t>(y);  // stored bottom-up
    const int index = bytes_[U32(10) + row * stride + static_cast<std::size_t>(x)];
    const std::size_t entry = 54 + 4 * static_cast<std::size_t>(index);
    return {bytes_[entry + 2], bytes_[entry + 1], bytes_[entry]};
  }
  Rgb CellPixel(int row, int column, int x, int y) const {
    return Pixel(71 * column + x, 95 * row + y);
  }

  ResourceBytes bytes_;
};

TEST_F(DeckPicture, Geometry) {
  EXPECT_EQ(bytes_[0], 'B');
  EXPECT_EQ(bytes_[1], 'M');
  EXPECT_EQ(U32(14), 40u);    // information header
  EXPECT_EQ(U32(18), 1065u);  // width
  EXPECT_EQ(U32(22), 475u);   // height, bottom-up
  EXPECT_EQ(U16(28), 8);      // bits per pixel
  EXPECT_EQ(U32(30), 0u);     // uncompressed
  EXPECT_EQ(U32(46), 256u);   // palette entries
  EXPECT_EQ(U32(10), 54u + 1024u);
  EXPECT_EQ(bytes_.size(), 54u + 1024u + 1068u * 475u);
}

TEST_F(DeckPicture, FacesAreOnPureWhiteWithExactSwappableColours) {
  const Rgb white{255, 255, 255}, red{255, 0, 0}, yellow{255, 255, 0};
  const Rgb darkRed{128, 0, 0}, olive{128, 128, 0};
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 0; rank < 15; ++rank) {
      // A spot inside the face but outside every index, pip and figure.
      EXPECT_EQ(CellPixel(suit, rank, 35, 3), white) << suit << " " << rank;
      std::map<Rgb, int> colours;
      for (int y = 0; y < 95; ++y)
        for (int x = 0; x < 71; ++x) ++colours[CellPixel(suit, rank, x, y)];
      // Bright faces: the dark colours the program swaps in must not appear yet.
      EXPECT_EQ(colours.count(darkRed), 0u) << suit << " " << rank;
      EXPECT_EQ(colours.count(olive), 0u) << suit << " " << rank;
      const bool redSuit = suit == 1 || suit == 2;
      const bool court = rank >= 11 && rank <= 13;
      EXPECT_EQ(colours.count(red) > 0, redSuit || court) << suit << " " << rank;
      if (court) {
        EXPECT_GT(colours[yellow], 0) << "court cards carry yellow";
      }
    }
  }
  // The program reads bright or dark faces from this pixel of the diamond "Void" card.
  EXPECT_EQ(CellPixel(1, 0, 4, 9), red);
}

TEST_F(DeckPicture, EachBackColourCoversItsField) {
  for (int design = 0; design < 15; ++design) {
    const Rgb background = CellPixel(4, design, 10, 10);
    int same = 0, field = 0;
    for (int y = 3; y < 92; ++y) {
      for (int x = 3; x < 68; ++x) {
        ++field;
        if (CellPixel(4, design, x, y) == background) ++same;
      }
    }
    // The tint replaces this colour, so it must be the field's own, not a speck of the picture.
    EXPECT_GT(same * 100 / field, 30) << "design " << design;
    EXPECT_NE(background, (Rgb{255, 255, 255})) << "design " << design;
  }
}

}  // namespace
}  // namespace karvane
