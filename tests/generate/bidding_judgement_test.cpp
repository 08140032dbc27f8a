#include "generate/bidding_judgement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/engine/hand_facts.h"
#include "core/text_forms.h"

namespace karvane::generate {
namespace {

using bidding::HoldingFromText;

std::vector<TCallCode> Calls(const std::string& text) {
  std::vector<TCallCode> calls;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t comma = text.find(',', start);
    calls.push_back(
        TextToCall(text.substr(start, comma == std::string::npos ? comma : comma - start)));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return calls;
}

// Double-dummy tricks: every strain `rest` for each side, then the given strain set for one side.
DoubleDummyTable Table(int rest, TStrain strain, TSide side, int tricks) {
  DoubleDummyTable table;
  for (auto& row : table.Tricks) row = {rest, 13 - rest, rest, 13 - rest};
  for (int seat = 0; seat < 4; ++seat) {
    const bool ours = SideOf(static_cast<TSeat>(seat)) == side;
    table.Tricks[strain][seat] = ours ? tricks : 13 - tricks;
  }
  return table;
}

// The board of the review's first example: West deals and opens 1D, North overcalls 1H, South
// raises to game and East, with four points and three small trumps, doubles.
class GameDoubled : public ::testing::Test {
 protected:
  void SetUp() override {
    auction_.Deal[North] = HoldingFromText("AQ5.AKT87.62.K73");
    auction_.Deal[East] = HoldingFromText("T743.J92.J94.Q84");
    auction_.Deal[South] = HoldingFromText("KJ9.Q6543.T3.AJ5");
    auction_.Deal[West] = HoldingFromText("862..AKQ875.T962");
    auction_.Dealer = West;
    table_ = Table(7, Hearts, NorthSouth, 11);
    auction_.Table = &table_;
  }
  bool Shows(Fault fault, const std::string& calls) {
    auction_.Calls = Calls(calls);
    return FaultsOf(auction_)[static_cast<int>(fault)];
  }
  JudgedAuction auction_;
  DoubleDummyTable table_;
};

TEST_F(GameDoubled, PenaltyDoubleNeedsPointsAndTrumps) {
  EXPECT_TRUE(Shows(Fault::UnsoundGameDouble, "1D,1H,P,4H,P,P,X,P,P,P"));  // four points
  EXPECT_TRUE(Shows(Fault::UnsoundGameDouble, "1D,1H,P,4H,X,P,P,P"));      // a void in trumps
  EXPECT_FALSE(Shows(Fault::UnsoundGameDouble, "1D,1H,P,4H,P,P,P"));
  // Below game the double is not this fault.
  EXPECT_FALSE(Shows(Fault::UnsoundGameDouble, "1D,1H,P,3H,P,P,X,P,P,P"));
}

TEST_F(GameDoubled, NoTrumpWithoutValues) {
  EXPECT_TRUE(Shows(Fault::NoTrumpWithoutValues, "1D,1H,1N,P,P,P"));     // East's four points
  EXPECT_FALSE(Shows(Fault::NoTrumpWithoutValues, "1D,1H,P,1N,P,P,P"));  // South's eleven
}

TEST_F(GameDoubled, TallyCountsTheDoubledContractThatMakes) {
  JudgementTally tally;
  auction_.Calls = Calls("1D,1H,P,4H,P,P,X,P,P,P");
  tally.Add(auction_);
  auction_.Calls = Calls("1D,1H,P,2H,P,P,P");
  tally.Add(auction_);
  EXPECT_EQ(tally.Auctions, 2);
  EXPECT_EQ(tally.Faults[static_cast<int>(Fault::UnsoundGameDouble)], 1);
  EXPECT_EQ(tally.Doubled, 1);
  EXPECT_EQ(tally.DoubledMade, 1);
  // North-South hold 29 and a ten-card heart fit: one of the two auctions bids the game.
  EXPECT_EQ(tally.FitGameDeals, 2);
  EXPECT_EQ(tally.FitGamesBid, 1);
}

// North and South hold 36 points; thirteen tricks in spades.
class BigHands : public ::testing::Test {
 protected:
  void SetUp() override {
    auction_.Deal[North] = HoldingFromText("AKQ2.AKJ3.A2.K54");
    auction_.Deal[East] = HoldingFromText("T98.T98.JT98.QJT");
    auction_.Deal[South] = HoldingFromText("J543.Q42.KQ3.A62");
    auction_.Deal[West] = HoldingFromText("76.765.7654.9873");
    auction_.Dealer = North;
    table_ = Table(12, Spades, NorthSouth, 13);
    auction_.Table = &table_;
  }
  JudgedAuction auction_;
  DoubleDummyTable table_;
};

TEST_F(BigHands, SlamsMissedAndBid) {
  struct Case {
    const char* calls;
    bool missed;
    int slamsBid;
  };
  for (const Case c :
       {Case{"2C,P,2D,P,2N,P,3N,P,P,P", true, 0}, Case{"2C,P,2D,P,2N,P,6N,P,P,P", false, 1},
        Case{"2C,P,2D,P,2S,P,4S,P,7S,P,P,P", false, 1}}) {
    auction_.Calls = Calls(c.calls);
    JudgementTally tally;
    tally.Add(auction_);
    EXPECT_EQ(FaultsOf(auction_)[static_cast<int>(Fault::MissedSlam)], c.missed) << c.calls;
    EXPECT_EQ(tally.SlamDeals, 1) << c.calls;
    EXPECT_EQ(tally.SlamsBid, c.slamsBid) << c.calls;
  }
}

TEST_F(BigHands, AHandThatShouldOpenPasses) {
  auction_.Calls = Calls("P,P,P,P");
  EXPECT_TRUE(FaultsOf(auction_)[static_cast<int>(Fault::NoOpening)]);
  auction_.Dealer = East;  // South, with twelve, passes in second seat
  auction_.Calls = Calls("P,P,P,P");
  EXPECT_TRUE(FaultsOf(auction_)[static_cast<int>(Fault::NoOpening)]);
  auction_.Calls = Calls("P,2C,P,2D,P,2N,P,6N,P,P,P");
  EXPECT_FALSE(FaultsOf(auction_)[static_cast<int>(Fault::NoOpening)]);
}

TEST(FieldTally, SharesByLevel) {
  FieldTally field;
  field.Add("4SX", 10, 2, false);
  field.Add("2H", 8, 1, false);
  field.Add("3N", 9, 1, false);
  field.Add("5C", 11, 1, false);
  field.Add("6H", 12, 1, true);
  field.Add("6N", 11, 1, true);
  field.Add("PASS", 0, 1, false);
  EXPECT_DOUBLE_EQ(field.Tables, 8);
  EXPECT_DOUBLE_EQ(field.Games, 4);  // 4SX counts twice, 3N, 5C
  EXPECT_DOUBLE_EQ(field.PartScores, 1);
  EXPECT_DOUBLE_EQ(field.Slams, 2);
  EXPECT_DOUBLE_EQ(field.PassedOut, 1);
  EXPECT_DOUBLE_EQ(field.SlamDealTables, 2);
  EXPECT_DOUBLE_EQ(field.SlamsMadeThere, 1);  // 6N went one down
}

}  // namespace
}  // namespace karvane::generate
