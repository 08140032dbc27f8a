#include <gtest/gtest.h>

#include <set>

#include "core/hands.h"
#include "simulation/portable_random.h"
#include "tournament/deal_generator.h"
#include "tournament/double_dummy.h"

namespace karvane::tournament {
namespace {

// Pinned so that a tournament made from a seed never changes under another compiler or library.
TEST(PortableRandom, StreamIsPinned) {
  PortableRandom random(12345);
  EXPECT_EQ(random.Next(), 13720838825685603483ull);
  std::string draws;
  for (int i = 0; i < 8; ++i) draws += std::to_string(random.Below(52)) + " ";
  EXPECT_EQ(draws, "10 6 8 18 48 7 51 6 ");
  PortableRandom a = PortableRandom::ForItem(7, 1, 3), b = PortableRandom::ForItem(7, 1, 3);
  PortableRandom c = PortableRandom::ForItem(7, 1, 4), d = PortableRandom::ForItem(7, 2, 3);
  const auto first = a.Next();
  EXPECT_EQ(first, b.Next());
  EXPECT_NE(first, c.Next());
  EXPECT_NE(first, d.Next());
}

TEST(PortableRandom, BelowCoversItsRangeEvenly) {
  PortableRandom random(1);
  std::array<int, 7> counts{};
  for (int i = 0; i < 70000; ++i) ++counts[random.Below(7)];
  for (int c : counts) EXPECT_NEAR(c, 10000, 500);
  for (int i = 0; i < 1000; ++i) EXPECT_EQ(random.Below(1), 0u);
}

TEST(RandomDeal, DealsEveryCardOnce) {
  PortableRandom random(99);
  std::set<std::string> texts;
  for (int i = 0; i < 200; ++i) {
    const DealArray deal = RandomDeal(random);
    ASSERT_TRUE(IsCompleteDeal(deal));
    texts.insert(DealToText(deal, North));
  }
  EXPECT_EQ(texts.size(), 200u);
}

TEST(DealText, RoundTripsThroughTheParserFromAnySeat) {
  PortableRandom random(5);
  const DealArray deal = RandomDeal(random);
  for (TSeat first = 0; first < 4; ++first) {
    const std::string text = DealToText(deal, first);
    EXPECT_EQ(text.size(), 69u);
    EXPECT_EQ(text[0], SeatLetters[first][0]);
    DealArray parsed{};
    ParseDeal(text, parsed);
    EXPECT_EQ(parsed, deal) << text;
  }
}

TEST(DoubleDummy, SolvesAKnownDeal) {
  InitDoubleDummy(1);
  // North holds all the spades and hearts' top: 13 tricks in spades for North and South.
  DealArray deal{};
  ParseDeal("N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432", deal);
  const DoubleDummyTable table = SolveDoubleDummyTable(deal);
  EXPECT_EQ(table.Tricks[Spades][North], 13);
  EXPECT_EQ(table.Tricks[Spades][South], 13);  // South has no spades but North ruffs
  EXPECT_EQ(table.Tricks[Clubs][West], 13);
  // In no trump the opening leader runs a thirteen-card suit.
  EXPECT_EQ(table.Tricks[NoTrump][East], 0);
  EXPECT_EQ(table.Tricks[NoTrump][North], 0);

  // East leads against North's spade contract: whatever East leads, North ruffs.
  const auto leads = SolveOpeningLeads(deal, Spades, East);
  EXPECT_EQ(leads.size(), 13u);
  for (const auto& lead : leads) EXPECT_EQ(lead.Tricks, 0) << lead.Card;
}

}  // namespace
}  // namespace karvane::tournament
