/*
 * Checks the text forms of calls, cards, contracts, holdings, seats and vulnerability, mostly as
 * round trips between text and code. Call codes run 0 redouble, 1 double, 2 pass, then bids 3..37
 * as 5*(level-1)+strain+3 with clubs 0 up to no-trump 4, and 38 as no call. Card words hold the
 * rank as a bit, 1<<rank, with the suit in the low bits.
 */
#include "core/text_forms.h"

#include <gtest/gtest.h>

namespace karvane {
namespace {

struct CallCase {
  const char* text;
  int code;
  // Prints the text in quotes so each parameter case is named by its text in the test output.
  friend void PrintTo(const CallCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class TextToCallTest : public testing::TestWithParam<CallCase> {};

TEST_P(TextToCallTest, ReadsCode) {
  EXPECT_EQ(TextToCall(GetParam().text), GetParam().code) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextToCallTest,
    testing::Values(CallCase{"1C", 3}, CallCase{"7N", 37}, CallCase{"", 2}, CallCase{"Pass", 2},
                    CallCase{"P", 2}, CallCase{"Dbl", 1}, CallCase{"X", 1}, CallCase{"XD", 1},
                    CallCase{"XX", 0}, CallCase{"(2H)", 10}, CallCase{"(2H", 38}, CallCase{"()", 2},
                    CallCase{"3S (alert)", 16}, CallCase{"Z", 38}, CallCase{"1Z", 38},
                    CallCase{"4~S", 21}, CallCase{"3~N", 17}, CallCase{"S\xC3", 6},
                    CallCase{"2\xC8", 12}, CallCase{"0C", 38},
                    // levels outside 1..7 make no bid
                    CallCase{"0H", 38}, CallCase{"0S", 38}, CallCase{"0N", 38}, CallCase{"8C", 38},
                    CallCase{"8D", 38}, CallCase{"9N", 38}, CallCase{"(0H)", 38}));

// All 65,536 two-byte texts and every single byte must map into 0..CallNone, so no input yields a
// code past the no-call value.
TEST(TextToCall, EveryTextOfUpToTwoCharactersIsACallCode) {
  for (int a = 0; a < 256; ++a) {
    EXPECT_LE(TextToCall(std::string(1, static_cast<char>(a))), CallNone) << a;
    for (int b = 0; b < 256; ++b) {
      const std::string t{static_cast<char>(a), static_cast<char>(b)};
      ASSERT_LE(TextToCall(t), CallNone) << a << " " << b;
    }
  }
}

TEST(TextToCall, EveryBidTextReadsBackAsItsCode) {
  // Codes 0..37 must survive the short form, and codes FirstBid..LastBid the display form.
  for (int c = 0; c <= 37; ++c) EXPECT_EQ(TextToCall(CallToShortText(c)), c) << c;
  for (int c = FirstBid; c <= LastBid; ++c) EXPECT_EQ(TextToCall(CallToText(c)), c) << c;
}

TEST(CardText, RoundTrips) {
  // 4099 is 4096+3: the rank bit 1<<12 is the queen, and suit 3 is spades.
  EXPECT_EQ(CardToText(4099), "QS");
  EXPECT_EQ(CardToText(11), "3S");
  EXPECT_EQ(CardToText(4097), "QD");
  // No rank 15: a damaged word reads as no rank instead of past the table.
  EXPECT_EQ(CardToText(0x8002), "?H");
  EXPECT_EQ(TextToCard("AS"), 16387);
  EXPECT_EQ(TextToCard("1S"), 0);
  // Text after the two card characters, here ":100", is not read.
  EXPECT_EQ(TextToCard("QD:100"), 4097);
  EXPECT_EQ(TextToCard("Q"), 0);
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 2; rank <= 14; ++rank) {
      const CardWord w = MakeCard(rank, suit);
      EXPECT_EQ(TextToCard(CardToText(w)), w);
    }
  }
}

TEST(CallText, ShortAndDisplayForms) {
  EXPECT_EQ(CallToShortText(7), "1N");
  EXPECT_EQ(CallToShortText(37), "7N");
  EXPECT_EQ(CallToShortText(38), "??");
  EXPECT_EQ(CallToShortText(2), "P");
  EXPECT_EQ(CallToShortText(1), "X");
  EXPECT_EQ(CallToShortText(0), "XX");
  EXPECT_EQ(CallToText(38), "\x97\x97\x97 ");
  EXPECT_EQ(CallToText(39), "????");
  EXPECT_EQ(CallToText(21), "4~S");
  EXPECT_EQ(CallToText(2), "Pass");
  EXPECT_EQ(CallToText(1), "Dbl");
  EXPECT_EQ(CallToText(0), "RDbl");
}

TEST(ContractText, Forms) {
  EXPECT_EQ(ContractToText(21, 1), "4~SX");
  EXPECT_EQ(ContractToText(17, 2), "3~NXX");
  EXPECT_EQ(ContractToText(2, 0), "Pass");
  EXPECT_EQ(ContractToText(1, 0), "Double");
  EXPECT_EQ(ContractToText(0, 0), "ReDbl");
  EXPECT_EQ(ContractToText(38, 0), "No Bid");
}

TEST(HoldingText, MarkedAndUnmarked) {
  EXPECT_EQ(HoldingToText(3, 0, false), "S:");
  EXPECT_EQ(HoldingToText(3, 0, true), "~S ");
  EXPECT_EQ(HoldingToText(3, (1 << 14) | (1 << 13) | (1 << 12), false), "S:AKQ");
  // Mask 0x7ffc holds all thirteen ranks, so the text would be 16 characters. Cutting at 15 drops
  // the last one, the deuce.
  EXPECT_EQ(HoldingToText(2, 0x7ffc, true), "~H AKQJT9876543");  // cut at 15 characters
}

TEST(SeatAndVulnerabilityText, Readers) {
  EXPECT_EQ(SeatFromLetter("w"), West);
  EXPECT_EQ(SeatFromLetter("South"), South);
  // An unrecognised or empty seat letter gives North.
  EXPECT_EQ(SeatFromLetter("X"), North);
  EXPECT_EQ(SeatFromLetter(""), North);
  EXPECT_EQ(VulnerabilityFromText("none"), 0);
  EXPECT_EQ(VulnerabilityFromText("ns"), 1);
  EXPECT_EQ(VulnerabilityFromText("n-s"), 1);
  EXPECT_EQ(VulnerabilityFromText("E-W"), 2);
  EXPECT_EQ(VulnerabilityFromText("Both"), 3);
  EXPECT_EQ(VulnerabilityFromText(""), 0);
  EXPECT_EQ(RankFromChar('T'), 10);
  EXPECT_EQ(RankFromChar('x'), 0);
  EXPECT_EQ(SuitFromLetter('S'), 3);
  EXPECT_EQ(SuitFromLetter('N'), 4);
}

TEST(Strings, TrimAndCase) {
  EXPECT_EQ(TrimRightBlanks("ab  "), "ab");
  EXPECT_EQ(TrimRightBlanks("   "), "");
  EXPECT_TRUE(SameText("DanishSeq", "DANISHSEQ"));
  EXPECT_FALSE(SameText("Danish", "DanishSeq"));
}

}  // namespace
}  // namespace karvane
