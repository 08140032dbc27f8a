/*
 * Tests the rule-based bidding engine. Small checks cover the auction rules (legal calls, when an
 * auction ends, the final contract) and hand evaluation read from spades.hearts.diamonds.clubs
 * text. Most cases are table rows: a hand, a dealer, an auction so far and a bidding system, each
 * run through ChooseCall by the parameterized SensibleCalls suite and compared with the expected
 * call. The last tests check alternatives, explanations of the last call, sacrifices by
 * vulnerability, and a finished auction.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/engine/auction_rules.h"
#include "bidding/engine/bidding_engine.h"
#include "bidding/engine/hand_facts.h"
#include "core/text_forms.h"

namespace karvane::bidding {
namespace {

// Splits comma text into call codes, so "1H,P" gives 1H then P and an empty string gives no calls.
// On the last token find returns npos, and substr with npos takes the rest of the string.
std::vector<TCallCode> Calls(const std::string& text) {
  std::vector<TCallCode> calls;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t comma = text.find(',', start);
    const std::string token =
        text.substr(start, comma == std::string::npos ? comma : comma - start);
    calls.push_back(TextToCall(token));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return calls;
}

TEST(AuctionRules, LegalCallsAndEnd) {
  struct Case {
    const char* auction;
    const char* call;
    bool legal;
  };
  // A double is legal over the opponents' bid (1H, then X) but not over partner's (1H,P, then X).
  // A redouble is legal only of a double of our own side's bid.
  const Case cases[] = {
      {"", "1C", true},         {"", "X", false},         {"", "XX", false},
      {"1H", "1S", true},       {"1H", "1D", false},      {"1H", "1H", false},
      {"1H", "X", true},        {"1H,P", "X", false},     {"1H,P,P", "X", true},
      {"1H,X", "XX", true},     {"1H,X", "X", false},     {"1H,X,P", "XX", false},
      {"1H,X,P,P", "XX", true}, {"1H,X,XX", "X", false},  {"1H,X,XX", "2C", true},
      {"1H,P,P,P", "P", false}, {"P,P,P,P", "1C", false}, {"7N", "P", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsLegalCall(Calls(c.auction), TextToCall(c.call)), c.legal)
        << c.auction << " then " << c.call;
  }
  EXPECT_FALSE(AuctionIsOver(Calls("P,P,P")));
  EXPECT_TRUE(AuctionIsOver(Calls("P,P,P,P")));
  EXPECT_TRUE(AuctionIsOver(Calls("1S,P,P,P")));
  // A double after three passes restarts the count, so 1S,P,P,X is not over.
  EXPECT_FALSE(AuctionIsOver(Calls("1S,P,P,X")));
}

TEST(AuctionRules, DeclarerIsFirstOfTheSideToNameTheStrain) {
  const ContractResult a = FinalContract(Calls("1H,P,4H,P,P,P"), North);
  EXPECT_EQ(a.Declarer, North);
  EXPECT_EQ(a.Contract, BidCode(4, Hearts));
  const ContractResult b = FinalContract(Calls("1S,P,2H,P,2N,P,3N,P,P,P"), North);
  EXPECT_EQ(b.Declarer, North);
  // With East dealing, East passes, South bids 1D, West doubles and North redoubles; South
  // declares redoubled, so Doubled is 2.
  const ContractResult c = FinalContract(Calls("P,1D,X,XX,P,P,P"), East);
  EXPECT_EQ(c.Declarer, South);
  EXPECT_EQ(c.Doubled, 2);
  EXPECT_TRUE(FinalContract(Calls("P,P,P,P"), West).PassedOut);
}

TEST(HandFacts, CountsPointsShapeAndStoppers) {
  // HCP here is 9 from AKQ, 3 from the heart king and 1 from the club jack, 13 in all. The 4-3-2-4
  // shape is balanced. K73 and J654 count as stoppers, but 82 does not.
  const HandFacts h = HandFromText("AKQ2.K73.82.J654");
  EXPECT_EQ(h.Hcp, 13);
  EXPECT_TRUE(h.Balanced);
  EXPECT_EQ(h.Length[Spades], 4);
  EXPECT_EQ(h.Length[Clubs], 4);
  EXPECT_TRUE(h.Stopper(Hearts));
  EXPECT_FALSE(h.Stopper(Diamonds));
  EXPECT_TRUE(h.Stopper(Clubs));
  EXPECT_FALSE(HandFromText("AKQ432.K73.82.J6").Balanced);
  EXPECT_FALSE(HandFromText("AKQ4.K732.8.J654").Balanced);
  // A singleton diamond with hearts named gives 2 shortness points; text with only three suits
  // throws invalid_argument.
  EXPECT_EQ(HandFromText("AKQ4.K732.8.J654").ShortnessPoints(Hearts), 2);
  EXPECT_THROW(HandFromText("AKQ4.K732.8"), std::invalid_argument);
}

struct ExpectedCall {
  const char* name;
  BidSystem system;
  const char* hand;  // spades.hearts.diamonds.clubs of the seat to bid
  TSeat dealer;
  const char* auction;
  const char* call;
};

// Failure messages name the case rather than dumping its bytes.
void PrintTo(const ExpectedCall& c, std::ostream* os) { *os << c.name; }

class SensibleCalls : public testing::TestWithParam<ExpectedCall> {};

// Vulnerability 0 is passed for every row, and seat and auction come from the row. Besides the
// call, every decision must carry an English meaning, and no alternative may repeat the chosen
// call.
TEST_P(SensibleCalls, EngineChoosesTheBookCall) {
  const ExpectedCall& c = GetParam();
  const BidDecision d =
      ChooseCall(HoldingFromText(c.hand), c.dealer, 0, Calls(c.auction), c.system);
  EXPECT_EQ(CallToShortText(d.Call), c.call)
      << c.hand << " after \"" << c.auction << "\": " << EnglishMeaningText(d.Meaning);
  EXPECT_FALSE(EnglishMeaningText(d.Meaning).empty());
  for (const CallOption& alt : d.Alternatives) EXPECT_NE(alt.Call, d.Call);
}

constexpr BidSystem Am = BidSystem::StdAmerican, Eng = BidSystem::StdEnglish,
                    Acol = BidSystem::AcolPlus, Dan = BidSystem::DanishPlus,
                    Nor = BidSystem::StdNorwegian, Swe = BidSystem::SwedishMS;

// With no calls yet, North is the opener. AQ2.KJ3.Q982.K64 holds 6+4+2+3 = 15 HCP, opening 1N in
// Standard American but 1D in Standard English. With A92 instead, 13 HCP, it opens 1N in English
// and Acol but 1D in Norwegian.
const ExpectedCall kOpenings[] = {
    {"StrongNoTrumpAm", Am, "AQ2.KJ3.Q982.K64", North, "", "1N"},
    {"StrongNoTrumpIsNotWeakEng", Eng, "AQ2.KJ3.Q982.K64", North, "", "1D"},
    {"WeakNoTrumpEng", Eng, "A92.KJ3.Q982.K64", North, "", "1N"},
    {"WeakNoTrumpAcol", Acol, "A92.KJ3.Q982.K64", North, "", "1N"},
    {"NorwegianFourteen", Nor, "A92.KJ3.Q982.KJ4", North, "", "1N"},
    {"NorwegianThirteenIsNotEnough", Nor, "A92.KJ3.Q982.K64", North, "", "1D"},
    {"FiveCardMajorAm", Am, "AK3.KQ32.J82.964", North, "", "1C"},
    {"FourCardMajorEng", Eng, "AK3.KQ32.J82.964", North, "", "1N"},
    {"FourCardMajorAcolOutsideRange", Acol, "AK3.KQ32.QJ2.964", North, "", "1H"},
    {"LongerMajorFirst", Am, "AKJ43.Q8632.A2.4", North, "", "1S"},
    {"TooWeakToOpen", Am, "Q43.K862.J82.Q64", North, "", "P"},
    {"RuleOfTwenty", Am, "KQJ43.AJ632.2.64", North, "", "1S"},
    {"StrongTwoClubs", Am, "AKQ4.AKJ3.AK2.K4", North, "", "2C"},
    {"TwoNoTrump", Am, "AK4.AQJ3.KQ2.Q64", North, "", "2N"},
    {"WeakTwoSpadesAm", Am, "KQJ943.83.742.62", North, "", "2S"},
    {"WeakTwoDiamondsEng", Eng, "83.742.KQJ943.62", North, "", "2D"},
    {"MultiDanish", Dan, "KQJ943.83.742.62", North, "", "2D"},
    {"MultiSwedish", Swe, "83.KQJ943.742.62", North, "", "2D"},
    {"MajorMinorTwoDanish", Dan, "KQJ94.83.2.Q9762", North, "", "2S"},
    {"AcolTwoHearts", Acol, "A4.AKQJ943.K42.2", North, "", "2H"},
    {"AcolTwoClubsGameForcing", Acol, "AKQ4.AKJ3.AK2.K4", North, "", "2C"},
    {"ThreeLevelPreempt", Am, "4.KQJ9643.742.62", North, "", "3H"},
    {"FourthSeatNoWeakTwo", Am, "KQJ943.83.742.62", East, "P,P,P", "P"},
};
// Each instance is named by its row's name field, so a failure points at the case directly.
INSTANTIATE_TEST_SUITE_P(Openings, SensibleCalls, testing::ValuesIn(kOpenings),
                         [](const auto& info) { return std::string(info.param.name); });

// North opened and East passed, so the hand is South's, the responder.
const ExpectedCall kResponses[] = {
    {"SimpleRaiseFiveCardMajor", Am, "K83.Q92.J8742.62", North, "1S,P", "2S"},
    {"FourCardMajorNeedsFourForRaise", Eng, "K83.Q92.J8742.62", North, "1S,P", "1N"},
    {"LimitRaise", Am, "K832.Q92.A8742.2", North, "1S,P", "3S"},
    {"Splinter", Am, "K832.AQ2.A8742.2", North, "1S,P", "4C"},
    {"JacobyTwoNoTrump", Am, "K832.AQ2.A874.Q2", North, "1S,P", "2N"},
    {"GameRaiseWithoutJacoby", Eng, "K832.AQ2.A874.92", North, "1S,P", "4S"},
    {"OneOverOne", Am, "K832.Q92.J874.62", North, "1C,P", "1S"},
    {"TwoOverOne", Am, "83.Q92.AJ87.KQ62", North, "1S,P", "2D"},
    {"TooWeak", Am, "832.Q92.8742.J62", North, "1S,P", "P"},
    {"StaymanAm", Am, "K832.Q92.A874.62", North, "1N,P", "2C"},
    {"TransferHeartsAm", Am, "83.QJ972.874.962", North, "1N,P", "2D"},
    {"TransferSpadesDanish", Dan, "QJ972.83.874.962", North, "1N,P", "2H"},
    {"WeakTakeoutEnglish", Eng, "QJ972.83.874.962", North, "1N,P", "2S"},
    {"GameOverNoTrump", Am, "K83.Q92.A8742.K2", North, "1N,P", "3N"},
    {"InviteOverNoTrump", Am, "K83.Q92.J8742.Q2", North, "1N,P", "2N"},
    {"TwoClubsWaiting", Am, "832.Q92.8742.J62", North, "2C,P", "2D"},
    {"MultiPassOrCorrect", Dan, "832.Q92.8742.J62", North, "2D,P", "2H"},
    {"AcolTwoNegative", Acol, "832.92.87642.J62", North, "2H,P", "2N"},
    {"StaymanReplyHearts", Am, "AQ2.KJ73.Q98.K64", North, "1N,P,2C,P", "2H"},
    {"StaymanReplyNone", Am, "AQ2.KJ7.Q983.K64", North, "1N,P,2C,P", "2D"},
    {"TransferCompleted", Am, "AQ2.K7.Q9873.K64", North, "1N,P,2D,P", "2H"},
    // Two key cards (the spade and club aces) and the trump queen.
    {"KeyCardReplyWithQueen", Am, "AQ2.K7.Q9873.A64", North, "1S,P,3S,P,4N,P", "5S"},
};
INSTANTIATE_TEST_SUITE_P(Responses, SensibleCalls, testing::ValuesIn(kResponses),
                         [](const auto& info) { return std::string(info.param.name); });

// Here the opener calls again after partner's reply.
const ExpectedCall kRebids[] = {
    {"MinimumAfterRaise", Am, "AQ843.K92.J2.K62", North, "1S,P,2S,P", "P"},
    {"RaisePartnersMajor", Am, "A84.K952.2.KQ862", North, "1C,P,1H,P", "2H"},
    {"NoTrumpRebidStrongSystem", Am, "A84.K92.QJ2.KJ62", North, "1C,P,1S,P", "1N"},
    {"RebidSixCardSuit", Am, "A4.K92.J2.KQJ862", North, "1C,P,1S,P", "2C"},
    {"GameAfterLimitRaise", Am, "AQ843.K92.K2.K62", North, "1S,P,3S,P", "4S"},
    {"PassesPartnersSignOff", Eng, "AQ8.K92.Q72.K642", North, "1N,P,2S,P", "P"},
    // Opener's suit after the waiting 2D is forcing: responder raises with four trumps.
    {"RaiseOpenersSuitAfterWaiting", Am, "9542.3.6542.AJ86", North, "2C,P,2D,P,2S,P", "4S"},
};
INSTANTIATE_TEST_SUITE_P(Rebids, SensibleCalls, testing::ValuesIn(kRebids),
                         [](const auto& info) { return std::string(info.param.name); });

// Each row's hand is for the seat that calls next after the given auction, which is often right
// after an opponent's bid.
const ExpectedCall kCompetition[] = {
    {"SimpleOvercall", Am, "AQJ84.92.J72.K62", North, "1H", "1S"},
    {"TakeoutDouble", Am, "AQ84.2.KJ72.K962", North, "1H", "X"},
    {"NoTrumpOvercall", Am, "AQ8.KJ2.Q872.K62", North, "1H", "1N"},
    {"WeakJumpOvercall", Am, "KQJ843.2.972.962", North, "1H", "2S"},
    {"NoActionWhenFlatAndWeak", Am, "Q84.92.J872.K962", North, "1H", "P"},
    {"AnswerTakeoutDouble", Am, "Q842.92.J872.962", North, "1H,X,P", "1S"},
    {"NegativeDouble", Am, "Q842.92.KJ72.962", North, "1C,1H", "X"},
    {"RaiseOverInterference", Am, "Q84.K92.J872.962", North, "1S,2D", "2S"},
    {"RedoubleWithValues", Am, "Q84.K92.AJ72.Q62", North, "1S,X", "XX"},
    {"PenaltyDoubleOfHighContract", Am, "AK4.AQ92.J87.962", North, "1D,P,1S,4H,P,P", "X"},
    // Eleven tricks need more than opening values opposite an overcall: a good raise bids their
    // suit and lets the overcaller judge.
    {"GoodRaiseOfAMinorOvercall", Am, "AT.AK63.T98.J543", North, "1C,1D,P", "2C"},
    // Their raised suit at the three level: compete, neither a jump to four nor a light double.
    {"CompeteOverTheirRaise", Am, "A72.83.AJ73.T975", North, "1C,1D,3C", "3D"},
    // A double of a three-level pre-empt promises more, so a fair hand with a major bids game.
    {"GameAfterThreeLevelTakeoutDouble", Am, "AQJT.5.753.A9872", North, "2H,P,3H,X,P", "4S"},
    // Three no trump over their minor needs their suit held; without it, a new suit.
    {"NoThreeNoTrumpWithoutStopper", Am, "KQ875.54.K974.AQ", North, "1D,2H", "2S"},
};
INSTANTIATE_TEST_SUITE_P(Competition, SensibleCalls, testing::ValuesIn(kCompetition),
                         [](const auto& info) { return std::string(info.param.name); });

// Slam bidding: key-card Blackwood only with a trump suit, its answers (1430 in Std American,
// 0314 elsewhere), the queen ask, the sign-off with two key cards missing, cue bids and the
// quantitative 4NT.
const ExpectedCall kSlams[] = {
    {"KeyCardAskWithAFit", Am, "AKQ92.K3.AQ2.K74", North, "1S,P,3S,P", "4N"},
    {"CueBidSlamTry", Am, "AKQ92.A3.K72.K74", North, "1S,P,3S,P", "4H"},
    {"CueBidDeclinedWithAMinimum", Am, "Q843.K72.A82.QJ3", North, "1S,P,3S,P,4C,P", "4S"},
    {"CueBidAcceptedWithExtras", Am, "Q843.KQ7.A82.Q32", North, "1S,P,3S,P,4C,P", "4N"},
    {"OneKeyCardFourteenThirty", Am, "KJ54.Q93.KJ82.Q3", North, "1S,P,3S,P,4N,P", "5C"},
    {"OneKeyCardThirtyFourteen", Eng, "KJ54.Q93.KJ82.Q3", North, "1S,P,3S,P,4N,P", "5D"},
    {"QueenShown", Am, "QJ54.Q93.KJ82.A3", North, "1S,P,3S,P,4N,P,5C,P,5D,P", "5N"},
    {"QueenDenied", Am, "J854.Q93.KJ82.A3", North, "1S,P,3S,P,4N,P,5C,P,5D,P", "5S"},
    {"TwoKeyCardsMissingStopsInFive", Am, "AKQ92.K3.Q72.K74", North, "1S,P,3S,P,4N,P,5C,P", "5S"},
    {"QuantitativeAcceptedWithAMaximum", Am, "AQ2.KJ3.KQ92.K64", North, "1N,P,4N,P", "6N"},
    {"QuantitativeDeclinedWithAMinimum", Am, "AQ2.KJ3.Q982.K64", North, "1N,P,4N,P", "P"},
};
INSTANTIATE_TEST_SUITE_P(Slams, SensibleCalls, testing::ValuesIn(kSlams),
                         [](const auto& info) { return std::string(info.param.name); });

// Forcing bids for game values without a fit, Jacoby's answers, and a bid for every hand.
const ExpectedCall kConstructive[] = {
    {"JacobyShowsShortness", Am, "AQ932.K3.AJ862.4", North, "1S,P,2N,P", "3C"},
    {"OpenerJumpShift", Am, "AKT97.J.A97.AKQT", North, "1S,P,1N,P", "3C"},
    {"FourthSuitForcing", Am, "K3.AQ852.Q4.8642", North, "1D,P,1H,P,1S,P", "2C"},
    {"NoFourthSuitWithTheirStopper", Am, "K3.AQ852.Q4.K862", North, "1D,P,1H,P,1S,P", "3N"},
    {"TenPointsBidAtTheTwoLevelEnglish", Eng, "72.A83.KQ982.J62", North, "1S,P", "2D"},

    {"TwentyTwoWithAFiveCardSuitOpensAcol", Acol, "AKQ95.AK7.AQ42.2", North, "", "1S"},
    {"StaymanAnswerNotPassedInAMisfit", Am, "KJ54.Q93.J82.Q63", North, "1N,P,2C,P,2D,P", "2N"},
    {"AskAnsweredWithTheMinorMisfit", Dan, "K92.AKJ5.AQJ82.4", North, "2S,P,2N,P,3C,P", "4S"},
};
INSTANTIATE_TEST_SUITE_P(Constructive, SensibleCalls, testing::ValuesIn(kConstructive),
                         [](const auto& info) { return std::string(info.param.name); });

// Two-suited overcalls, lead-directing doubles, the defences to the multi and to a strong two
// clubs, re-opening, and the sound penalty double.
const ExpectedCall kDefence[] = {
    {"MichaelsBothMajors", Am, "KQJ95.AJ873.72.3", North, "1C", "2C"},
    {"MichaelsOtherMajorAndAMinor", Am, "KQJ95.3.72.QJ873", North, "1H", "2H"},
    {"UnusualNoTrump", Am, "3.72.KQJ95.QJ873", North, "1S", "2N"},
    {"LeadDirectingDoubleOfStayman", Am, "83.742.A62.KQJ95", North, "1N,P,2C", "X"},
    {"DoubleOfTheMultiBalanced", Dan, "AQ2.KJ3.Q982.K64", North, "2D", "X"},
    {"MinorsOverStrongTwoClubs", Am, "3.72.KQJ95.QJ873", North, "2C", "2N"},
    {"ClubsOverStrongTwoClubs", Am, "83.742.A62.KQJ95", North, "2C", "X"},
    {"OpenerReopensShortInTheirSuit", Am, "AQ932.KJ83.AQ2.4", North, "1S,2C,P,P", "X"},
    {"NoTrumpOpenerReopensWithAMaximum", Am, "AK32.K8.K32.KJ43", North, "1N,2H,P,P", "X"},
    {"FiveCardMajorBeforeANegativeDouble", Am, "85.KQJ85.742.K62", North, "1C,1D", "1H"},
    {"ValuesOverTheirOvercallOfNoTrump", Am, "KJ54.92.A983.Q63", North, "1N,2H", "X"},
    {"NoPenaltyDoubleOfAGameOnAWeakHand", Am, "Q84.92.J8762.962", North, "1D,P,1S,4H,P,P", "P"},
};
INSTANTIATE_TEST_SUITE_P(Defence, SensibleCalls, testing::ValuesIn(kDefence),
                         [](const auto& info) { return std::string(info.param.name); });

// 1H-2D; 2S with a singleton spade: no key-card ask in partner's suit, where the side holds seven.
TEST(BiddingEngine, NoKeyCardAskWithoutAFit) {
  // South holds one spade and two hearts, so no major holds a fit, and the engine must neither bid
  // 4N nor give a key-card meaning.
  const BidDecision d = ChooseCall(HoldingFromText("6.A6.KQJ853.Q632"), North, 0,
                                   Calls("1H,P,2D,P,2S,P"), BidSystem::StdAmerican);
  EXPECT_NE(d.Call, TextToCall("4N"));
  EXPECT_NE(d.Meaning.Convention, ConventionId::KeyCardBlackwood);
}

TEST(BiddingEngine, AlternativesCarryReasons) {
  // 11 points and a good five-card suit: opening and passing are both sensible.
  const BidDecision d =
      ChooseCall(HoldingFromText("AKJ84.92.J72.962"), North, 0, {}, BidSystem::StdAmerican);
  ASSERT_FALSE(d.Alternatives.empty());
  for (const CallOption& alt : d.Alternatives)
    EXPECT_FALSE(EnglishMeaningText(alt.Meaning).empty());
}

TEST(BiddingEngine, ExplainsTheLastCall) {
  // The same 1N is explained as 15-17 in Standard American and 12-14 in Standard English.
  EXPECT_EQ(ExplainLastCall(North, 0, Calls("1N"), BidSystem::StdAmerican, BidSystem::StdAmerican),
            "balanced, 15-17");
  EXPECT_EQ(ExplainLastCall(North, 0, Calls("1N"), BidSystem::StdEnglish, BidSystem::StdEnglish),
            "balanced, 12-14");
  const std::string takeout =
      ExplainLastCall(North, 0, Calls("1C,X"), BidSystem::StdAmerican, BidSystem::StdAmerican);
  EXPECT_NE(takeout.find("takeout double"), std::string::npos) << takeout;
  EXPECT_NE(takeout.find("short in clubs"), std::string::npos) << takeout;
  // 2D over a strong 2C is the waiting reply, not a diamond suit.
  EXPECT_EQ(
      ExplainLastCall(North, 0, Calls("2C,P,2D"), BidSystem::StdAmerican, BidSystem::StdAmerican),
      "waiting, forcing");
}

TEST(BiddingEngine, SacrificesOnlyOverTheirSuitGameAtFavourable) {
  struct Case {
    const char* auction;
    TVulnerability vul;
    const char* call;
  };
  // North, with four trumps for partner's spade overcall and little else.
  const Case cases[] = {
      {"1H,1S,2H,P,4H,P,P", 2, "4S"},  // they are vulnerable, we are not
      {"1H,1S,2H,P,4H,P,P", 0, "P"},   // equal vulnerability
      {"1H,1S,2H,P,4H,P,P", 3, "P"},
      {"1H,1S,2H,P,3N,P,P", 2, "P"},  // no trump games fail too often to pay for a sure loss
  };
  // Only the vulnerability changes between the first three rows; only the 2 value gives the
  // sacrifice, and over 3N the same value gives a pass.
  for (const Case& c : cases) {
    const BidDecision d = ChooseCall(HoldingFromText("KJ84.72.98632.54"), East, c.vul,
                                     Calls(c.auction), BidSystem::StdAmerican);
    EXPECT_EQ(CallToShortText(d.Call), c.call) << c.auction << " vul " << int(c.vul);
  }
}

TEST(BiddingEngine, FinishedOrFullAuctionGivesPass) {
  const auto hand = HoldingFromText("AKQJ.AKQJ.AKQ.AK");
  // Even with this strongest of hands, an auction already over gives a pass.
  EXPECT_EQ(ChooseCall(hand, North, 0, Calls("1S,P,P,P"), BidSystem::StdAmerican).Call, CallPass);
}

}  // namespace
}  // namespace karvane::bidding
