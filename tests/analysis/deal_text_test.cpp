/*
 * Tests reading and writing deal texts (a seat letter, a colon, then four hands of dot-separated
 * suits) and finding contract, doubling and declarer from an auction. Texts that are refused must
 * report a fixed message naming the problem.
 */
#include <gtest/gtest.h>

#include "analysis/deal_text.h"
#include "analysis/finished_board.h"
#include "core/text_forms.h"

namespace karvane {
namespace {

// Hands run North, East, South, West, each as spades.hearts.diamonds.clubs.
constexpr const char* Example =
    "N:985432.KJ3.A3.AQ AK.T4.QJT987.765 QJ.876.K62.KT942 T76.AQ952.54.J83";

// ReadDealText must match ParseDeal on the same text, give a full deal, and print back to the same
// text from North.
TEST(DealText, ReadsWhatParseDealReads) {
  const auto deal = ReadDealText(Example);
  ASSERT_TRUE(deal.has_value());
  DealArray parsed{};
  ParseDeal(Example, parsed);
  EXPECT_EQ(*deal, parsed);
  EXPECT_TRUE(IsFullDeal(*deal));
  EXPECT_EQ(DealToText(*deal, North), Example);
}

// Lowercase letters, West first and the ten written as 10 are all accepted, and the deal read must
// equal Example.
TEST(DealText, AnyFirstSeatCaseAndTheTenWrittenAsTen) {
  const auto deal = ReadDealText(Example);
  const auto fromWest =
      ReadDealText("w:t76.aq952.54.j83 985432.kj3.a3.aq ak.10 4.qj10987.765 qj.876.k62.k10942");
  ASSERT_FALSE(fromWest.has_value());  // "10 4" splits a hand in two
  const auto fromWest2 =
      ReadDealText("w:t76.aq952.54.j83 985432.kj3.a3.aq ak.104.qj10987.765 qj.876.k62.k10942");
  ASSERT_TRUE(fromWest2.has_value());
  EXPECT_EQ(*fromWest2, *deal);
  // Writing from West rotates the hands so West's comes first, with T for the ten.
  EXPECT_EQ(DealToText(*deal, West),
            "W:T76.AQ952.54.J83 985432.KJ3.A3.AQ AK.T4.QJT987.765 QJ.876.K62.KT942");
}

TEST(DealText, UnknownHandsAndBadTexts) {
  // "-" leaves a hand unknown, so the deal is not full; the hands that are given still land on
  // their seats.
  const auto partial = ReadDealText("S:- - AK.T4.QJT987.765 -");
  ASSERT_TRUE(partial.has_value());
  EXPECT_FALSE(IsFullDeal(*partial));
  EXPECT_EQ((*partial)[North][Spades], (1 << 14) | (1 << 13));  // the third hand from South

  const struct {
    const char* text;
    const char* problem;
  } bad[] = {
      {"", "the deal does not begin with a seat letter and \":\""},
      {"X:...", "the deal does not begin with a seat letter and \":\""},
      {"N:AK.... - - -", "a hand has more than four suits"},
      {"N:AK.. - - -", "a hand has fewer than four suits"},
      {"N:AKA... - - -", "a card appears twice"},
      {"N:AK... AK... - -", "a card appears twice"},
      {"N:A1... - - -", "\"1\" is not a rank"},
      {"N:AKQJT98765432.A.. - - -", "a hand has more than 13 cards"},
      {"N:- - -", "the deal has fewer than four hands"},
      {"N:- - - - -", "the deal has more than four hands"},
  };
  // Each bad text must give no deal and set the problem string to exactly the listed message.
  for (const auto& c : bad) {
    std::string problem;
    EXPECT_FALSE(ReadDealText(c.text, &problem).has_value()) << c.text;
    EXPECT_EQ(problem, c.problem) << c.text;
  }
}

// Turns call texts such as 1H, P or X into call codes.
std::vector<TCallCode> Calls(std::initializer_list<const char*> texts) {
  std::vector<TCallCode> calls;
  for (const char* t : texts) calls.push_back(TextToCall(t));
  return calls;
}

// Each case gives the dealer, the calls and the expected contract, doubled count (0, 1 or 2) and
// declarer. Four passes and no calls at all both give CallPass.
TEST(AuctionContract, DeclarerIsTheFirstOfTheSideToNameTheStrain) {
  const struct {
    TSeat dealer;
    std::vector<TCallCode> calls;
    TCallCode contract;
    TDoubled doubled;
    TSeat declarer;
  } cases[] = {
      // North opens 1H, South raises to 4H: North declares.
      {North, Calls({"1H", "P", "4H", "P", "P", "P"}), BidCode(4, Hearts), 0, North},
      // East deals and passes; South bids hearts first, North raises.
      {East, Calls({"P", "1H", "P", "4H", "P", "P", "P"}), BidCode(4, Hearts), 0, South},
      // West's spades, East bids them later: West declares; doubled then redoubled.
      {West, Calls({"1S", "2H", "3S", "X", "XX", "P", "P", "P"}), BidCode(3, Spades), 2, West},
      // A double cancelled by a later bid.
      {North, Calls({"1N", "X", "2C", "P", "P", "P"}), BidCode(2, Clubs), 0, South},
      // The same strain named first by the other side does not make them declarer.
      {South, Calls({"1C", "1N", "P", "3N", "P", "P", "P"}), BidCode(3, NoTrump), 0, West},
      {North, Calls({"P", "P", "P", "P"}), CallPass, 0, North},
      {North, {}, CallPass, 0, North},
  };
  for (const auto& c : cases) {
    const AuctionResult result = AuctionContract(c.dealer, c.calls);
    EXPECT_EQ(result.ContractCall, c.contract);
    EXPECT_EQ(result.Doubled, c.doubled);
    EXPECT_EQ(result.Declarer, c.declarer);
  }
}

}  // namespace
}  // namespace karvane
