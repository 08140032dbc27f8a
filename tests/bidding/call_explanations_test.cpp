/*
 * Checks that auctions written as comma-separated call text are explained call by call in a chosen
 * bidding system. Most cases go through one parameterized test: it splits the auction into tokens,
 * turns them into call codes with CallCodes, runs ExplainAuction with North dealing, and compares
 * the last call's English text, convention and alert flag. Further tests check the point and
 * length limits behind a text, how system numbers map to systems, and the natural reading when no
 * rule applies. TableMeanings plays a fixture board through the human-call path, and the hint
 * tests explain a call from a holding rather than from the auction alone.
 */
#include "bidding/call_explanations.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "bidding/auction_engine.h"
#include "bidding/engine/hand_facts.h"
#include "bidding/sequence_file.h"
#include "core/text_forms.h"

namespace karvane {
namespace {

using bidding::CallMeaning;
using bidding::ConventionId;
using bidding::EnglishMeaningText;

// Splits on commas only, with no trimming, so "1S,P,3S" gives {"1S", "P", "3S"}. Two adjacent
// commas give an empty token. A trailing comma empties the text, so no empty token is added at the
// end, and empty input gives no tokens.
std::vector<std::string> Tokens(std::string_view text) {
  std::vector<std::string> tokens;
  while (!text.empty()) {
    const auto comma = text.find(',');
    tokens.emplace_back(text.substr(0, comma));
    // When no comma is left, substr(0, npos) above has already taken the whole remainder, so the
    // view is cleared to end the loop.
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
  }
  return tokens;
}

// One row of a parameterized table. bidSystemNo is the raw number passed to ExplainAuction, which
// maps it to a system the way BidSystemOf does below.
struct MeaningCase {
  const char* name;
  std::uint8_t bidSystemNo;
  const char* auction;  // dealt by North
  const char* text;     // of the auction's last call
  ConventionId convention;
  bool alerted;
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const MeaningCase& c, std::ostream* os) { *os << c.name; }

class AuctionMeanings : public testing::TestWithParam<MeaningCase> {};

// Before the last call is compared, the meanings must line up with the calls one for one and in
// order.
TEST_P(AuctionMeanings, LastCallReadsBack) {
  const MeaningCase& c = GetParam();
  const std::vector<TCallCode> calls = CallCodes(Tokens(c.auction));
  const std::vector<CallMeaning> meanings = ExplainAuction(calls, North, 0, c.bidSystemNo);
  // ASSERT rather than EXPECT, so that back() below is only reached on a vector of the expected
  // length.
  ASSERT_EQ(meanings.size(), calls.size());
  for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(meanings[i].Call, calls[i]);
  const CallMeaning& last = meanings.back();
  EXPECT_EQ(EnglishMeaningText(last), c.text);
  EXPECT_EQ(last.Convention, c.convention);
  EXPECT_EQ(last.Alerted, c.alerted);
}

// The same numbers are passed to ExplainAuction and to the fixture's OpenSeqFile. BidSystemOf(3)
// is checked below to be StdAmerican.
constexpr std::uint8_t Danish = 0, American = 3, Acol = 5, English = 6;

// The same call can read differently by system: 1N is 15-17 with American but 12-14 with English.
const MeaningCase kOpenings[] = {
    {"StrongNoTrump", American, "1N", "balanced, 15-17", ConventionId::None, false},
    {"WeakNoTrump", English, "1N", "balanced, 12-14", ConventionId::None, false},
    {"OneOfASuit", Danish, "1H", "opening, 4+ hearts, 10-21", ConventionId::None, false},
    {"WeakTwo", American, "2S", "weak two, 6+ spades, 6-10", ConventionId::None, false},
    {"StrongTwoClubs", American, "2C", "strong, artificial, 19+, forcing",
     ConventionId::ArtificialTwoClubs, true},
    {"GameForcingTwoClubs", Acol, "2C", "game forcing, 20+, forcing",
     ConventionId::ArtificialTwoClubs, true},
    {"Multi", Danish, "2D", "multi, weak two in hearts or spades, 6-10, forcing",
     ConventionId::Multi, true},
};
// Each row's name becomes the test name suffix, so names must be unique within a suite and made
// only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Openings, AuctionMeanings, testing::ValuesIn(kOpenings),
                         [](const auto& info) { return std::string(info.param.name); });

// With North dealing, the third call is South's response after East's pass.
const MeaningCase kResponses[] = {
    {"LimitRaise", American, "1S,P,3S", "limit raise, 3+ spades, 10-12 points", ConventionId::None,
     false},
    {"NewSuit", Danish, "1H,P,1S", "new suit, 4+ spades, 6+, forcing", ConventionId::None, false},
    {"WaitingOverTwoClubs", American, "2C,P,2D", "waiting, forcing", ConventionId::Waiting, true},
    {"PassOrCorrect", Danish, "2D,P,2H", "pass or correct, 0-15, forcing",
     ConventionId::PassOrCorrect, true},
    {"SignOffWithoutTransfers", English, "1N,P,2D", "to play, 5+ diamonds, 0-9", ConventionId::None,
     false},
};
INSTANTIATE_TEST_SUITE_P(Responses, AuctionMeanings, testing::ValuesIn(kResponses),
                         [](const auto& info) { return std::string(info.param.name); });

// Two replies to the same ask can differ in alerting: the Stayman 2D reply is alerted and the 2H
// reply is not.
const MeaningCase kConventions[] = {
    {"Stayman", American, "1N,P,2C", "Stayman, asks for a 4-card major, 8+, forcing",
     ConventionId::Stayman, true},
    // The diamond answer denies a major and says nothing of diamonds; a major answer is natural.
    {"StaymanDenied", American, "1N,P,2C,P,2D", "no 4-card major", ConventionId::StaymanReply,
     true},
    {"StaymanAnsweredInHearts", American, "1N,P,2C,P,2H", "4+ hearts", ConventionId::StaymanReply,
     false},
    {"Transfer", American, "1N,P,2D", "transfer, 5+ hearts, forcing", ConventionId::Transfer, true},
    {"TransferCompleted", American, "1N,P,2D,P,2H", "completes the transfer, 2+ hearts",
     ConventionId::TransferCompletion, false},
    {"TwoNoTrumpAsk", American, "2S,P,2N", "asks about the opening, 16+, forcing",
     ConventionId::TwoNoTrumpAsk, true},
    {"KeyCardBlackwood", American, "1S,P,3S,P,4N",
     "key-card Blackwood, asks for aces and the trump king, 22+ points, forcing",
     ConventionId::KeyCardBlackwood, true},
    {"KeyCardReply", American, "1S,P,3S,P,4N,P,5H", "2 key cards without the trump queen",
     ConventionId::KeyCardReply, true},
};
INSTANTIATE_TEST_SUITE_P(Conventions, AuctionMeanings, testing::ValuesIn(kConventions),
                         [](const auto& info) { return std::string(info.param.name); });

// The conventions a strong player expects: each artificial call is alerted and named.
const MeaningCase kStrongPlayerConventions[] = {
    {"JacobyTwoNoTrump", American, "1S,P,2N",
     "Jacoby 2NT, game-forcing raise, 4+ spades, 12+, forcing", ConventionId::JacobyTwoNoTrump,
     true},
    {"JacobyShortness", American, "1S,P,2N,P,3C", "singleton or void, short in clubs",
     ConventionId::JacobyReply, true},
    {"Splinter", American, "1S,P,4C",
     "splinter, support and a singleton or void, 4+ spades, short in clubs, 11-15, forcing",
     ConventionId::Splinter, true},
    {"FourthSuitForcing", American, "1D,P,1H,P,1S,P,2C",
     "fourth suit, forcing to game, 11+, forcing", ConventionId::FourthSuitForcing, true},
    {"CueBid", American, "1S,P,3S,P,4C",
     "cue bid, control in the suit, slam try, 20-21 points, forcing", ConventionId::CueBid, true},
    {"QueenAsk", American, "1S,P,3S,P,4N,P,5C,P,5D", "asks for the trump queen, forcing",
     ConventionId::QueenAsk, true},
    {"QuantitativeIsNotAlerted", American, "1N,P,4N", "invites 6NT, 15-16",
     ConventionId::Quantitative, false},
    {"Michaels", American, "1H,2H", "Michaels cue bid, two-suited, 5+ spades, 8+, forcing",
     ConventionId::Michaels, true},
    {"UnusualNoTrump", American, "1C,2N",
     "unusual 2NT, the two lowest unbid suits, 5+ hearts, 5+ diamonds, 8+, forcing",
     ConventionId::UnusualNoTrump, true},
    {"LeadDirectingDouble", American, "1N,P,2C,X", "lead-directing, 5+ clubs",
     ConventionId::LeadDirectingDouble, true},
    {"DoubleOfTheMulti", Danish, "2D,X", "13-15 balanced, or a strong hand, 13+",
     ConventionId::MultiDefence, true},
};
INSTANTIATE_TEST_SUITE_P(StrongPlayerConventions, AuctionMeanings,
                         testing::ValuesIn(kStrongPlayerConventions),
                         [](const auto& info) { return std::string(info.param.name); });

// Here the second call is East's, made over North's opening. The takeout double is expected
// unalerted while the negative double is alerted.
const MeaningCase kCompetition[] = {
    {"TakeoutDouble", American, "1H,X", "takeout double, short in hearts, 12+, forcing",
     ConventionId::TakeoutDouble, false},
    {"NegativeDouble", American, "1C,1H,X", "negative double, 4+ spades, 6+, forcing",
     ConventionId::NegativeDouble, true},
    {"Redouble", American, "1S,X,XX", "shows values, 10+", ConventionId::Redouble, false},
    {"AnswerToTakeoutDouble", American, "1H,X,P,1S", "answers the double, 3+ spades, 0-11",
     ConventionId::None, false},
    {"Overcall", American, "1C,1H", "overcall, 5+ hearts, 8-17", ConventionId::None, false},
};
INSTANTIATE_TEST_SUITE_P(Competition, AuctionMeanings, testing::ValuesIn(kCompetition),
                         [](const auto& info) { return std::string(info.param.name); });

// The CallMeaning carries limits that its English text does not show. The text says "6+ spades,
// 6-10", yet the spade maximum is also 6 and hearts are capped at 3.
TEST(AuctionMeanings, LengthLimitsTheWordsLeaveOut) {
  // A weak two holds exactly six cards and at most three of the other major.
  const CallMeaning weakTwo = ExplainAuction(CallCodes({"2S"}), North, 0, American).front();
  EXPECT_EQ(weakTwo.MinLength[Spades], 6);
  EXPECT_EQ(weakTwo.MaxLength[Spades], 6);
  EXPECT_EQ(weakTwo.MaxLength[Hearts], 3);
  EXPECT_EQ(weakTwo.MinPoints, 6);
  EXPECT_EQ(weakTwo.MaxPoints, 10);
  EXPECT_EQ(weakTwo.Count, bidding::PointCount::HighCard);
}

// BidSystemOf sends numbers without a system of their own, such as 1 and 200, to DanishPlus.
// ExplainAuction with 1 therefore reads 1N as the Danish Plus 15-17.
TEST(AuctionMeanings, SystemNumbersAndCallTexts) {
  EXPECT_EQ(BidSystemOf(3), bidding::BidSystem::StdAmerican);
  EXPECT_EQ(BidSystemOf(4), bidding::BidSystem::SwedishMS);
  // No system of its own: the Danish Plus auctions stand in, and so do their meanings.
  EXPECT_EQ(BidSystemOf(1), bidding::BidSystem::DanishPlus);
  EXPECT_EQ(BidSystemOf(200), bidding::BidSystem::DanishPlus);
  EXPECT_EQ(EnglishMeaningText(ExplainAuction(CallCodes({"1N"}), North, 0, 1).front()),
            "balanced, 15-17");

  // P, X and XX become the special pass, double and redouble codes. Bids match TextToCall and
  // BidCode.
  EXPECT_EQ(CallCodes({"1H", "P", "X", "XX", "7N"}),
            (std::vector<TCallCode>{TextToCall("1H"), CallPass, CallDouble, CallRedouble,
                                    BidCode(7, NoTrump)}));
  // Reading stops at the first token that is not a call.
  EXPECT_EQ(CallCodes({"1H", "", "P"}), std::vector<TCallCode>{TextToCall("1H")});
  // "Leads:" is the token that follows the auction in a sequence line (see SplitSequenceLine), so
  // CallCodes stops there.
  EXPECT_EQ(CallCodes({"1H", "Leads:"}), std::vector<TCallCode>{TextToCall("1H")});
  // An empty auction gives an empty result rather than failing.
  EXPECT_TRUE(ExplainAuction(std::vector<TCallCode>{}, North, 0, American).empty());
}

// When no rule covers a call, the reading falls back to "natural". It adds a length where one is
// given: 5D reads "4+ diamonds", while 7N gets just "natural".
TEST(AuctionMeanings, CallNoRuleOffersReadsNatural) {
  // Nobody opens seven no trump or jumps to five diamonds over one club in these systems.
  const auto meanings = ExplainAuction(CallCodes({"1C", "P", "5D"}), North, 0, American);
  EXPECT_EQ(EnglishMeaningText(meanings[2]), "natural, 4+ diamonds");
  EXPECT_FALSE(meanings[2].Alerted);
  EXPECT_EQ(EnglishMeaningText(ExplainAuction(CallCodes({"7N"}), North, 0, American).front()),
            "natural");
}

// The board of the fixture auction file, bid along the user's alternative line: the user's own
// call and the computer's answer to it read as the system has them.
class TableMeanings : public ::testing::Test {
 protected:
  void SetUp() override {
    std::uint8_t system = Danish;
    // system is passed as a variable because OpenSeqFile may rewrite it to the fallback system
    // (see OpenSeqFile's tests).
    file_.OpenSeqFile(FolderResources(KARVANE_FIXTURES), system, {});
    file_.ReadBoard("1.1", game_->BoardSequences);
    game_->DealText = "N:KT5.AJ8543.KJ.K5 Q6432.T62.7.T973 AJ9.Q9.QT963.862 87.K7.A8542.AQJ4";
    game_->LoadDeal();
    game_->Dealer = North;
    game_->Hands[South].Human = true;
    ResetBids(*game_);
  }
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  SequenceFile file_;
  // A no-op wait, so bidding does not pause between calls.
  std::function<void(double)> wait_ = [](double) {};
};

TEST_F(TableMeanings, UsersAlternativeLine) {
  // Computer seats call until South's turn. The assertion below shows North's 1H and East's pass
  // come first.
  BidToHuman(*game_, {}, wait_);
  // The stored main line goes on with 4H; the user takes the stored alternative 1S.
  ASSERT_TRUE(ProcessHumanCall(*game_, TextToCall("1S"), {}, wait_));
  // After South's 1S the computer seats go on (West P, North 2N, East P) until South is to call
  // again.
  ASSERT_EQ(game_->CallsSoFar, (std::vector<std::string>{"1H", "P", "1S", "P", "2N", "P"}));
  // This overload reads the auction from game_->CallsSoFar.
  const std::vector<CallMeaning> meanings = ExplainAuction(*game_, Danish);
  ASSERT_EQ(meanings.size(), 6u);
  EXPECT_EQ(EnglishMeaningText(meanings[0]), "opening, 4+ hearts, 10-21");
  EXPECT_EQ(EnglishMeaningText(meanings[2]), "new suit, 4+ spades, 6+, forcing");
  EXPECT_EQ(EnglishMeaningText(meanings[4]), "invitational, balanced, 18-19");
  // The same calls read in another system mean other things.
  EXPECT_EQ(EnglishMeaningText(ExplainAuction(*game_, American)[0]), "opening, 5+ hearts, 10-21");
}

// ExplainHint explains the call from South's own holding, so its text can be stronger than what
// the table reads for the same call.
TEST_F(TableMeanings, HintGivesTheReasonOfTheHandToCall) {
  // South holds 20 points with four hearts: too strong for an overcall, and the plain takeout
  // double's shape does not fit, so the engine doubles as the strong takeout double.
  game_->Dealer = East;
  game_->DealHoldings[South] = bidding::HoldingFromText("AKQ4.KQ52.AK2.62");
  game_->CallsSoFar = {"1H"};
  const CallMeaning hint = ExplainHint(*game_, CallDouble, American);
  EXPECT_EQ(EnglishMeaningText(hint), "takeout double, strong, 18+, forcing");
  EXPECT_EQ(hint.Convention, ConventionId::TakeoutDouble);
  // The table reads only what the system promises for the double.
  EXPECT_EQ(EnglishMeaningText(ExplainAuction(CallCodes({"1H", "X"}), East, 0, American)[1]),
            "takeout double, short in hearts, 12+, forcing");
}

// Dealer North with 1N,P puts this hand in South's seat, responding to partner's notrump. The
// reason comes from the hand when the engine would make the call itself, and from the table
// reading otherwise.
TEST(HintMeanings, ReasonFollowsTheHandOrTheReading) {
  const auto calls = CallCodes({"1N", "P"});
  const auto hand = bidding::HoldingFromText("K83.Q92.J8742.Q2");  // 8 points
  // The engine's own call with this hand.
  EXPECT_EQ(EnglishMeaningText(ExplainHint(hand, North, 0, calls, TextToCall("2N"), American)),
            "invitational, 8-9");
  // A call the hand is far from: what the call shows to the table.
  const CallMeaning slam = ExplainHint(hand, North, 0, calls, TextToCall("6N"), American);
  // Call still holds the call asked about, even when the text is only the table reading.
  EXPECT_EQ(slam.Call, TextToCall("6N"));
  EXPECT_EQ(EnglishMeaningText(slam), "to play, 17-20");
}

}  // namespace
}  // namespace karvane
