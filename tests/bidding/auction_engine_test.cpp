/*
 * Tests the engine that bids a board against its stored auctions, with lines that split into
 * calls, leads and East–West tricks. The fixture opens the sequence file from the fixture folder
 * and loads one board's lines into a Game. It then drives the auction in one of three ways:
 * recording calls directly, letting the computer bid until the human seat, or offering a human
 * call that is accepted only when a stored line continues with it. Messages and waits go to the
 * fixture's callbacks so tests can count them. The free tests at the end check lead-entry reading
 * and the laws of the auction without a Game.
 */
#include "bidding/auction_engine.h"

#include <gtest/gtest.h>

#include <memory>

#include "bidding/sequence_file.h"
#include "core/text_forms.h"

namespace karvane {
namespace {

class AuctionTest : public ::testing::Test {
 protected:
  // Opening the fixtures must post no message, so any later message comes from the auction itself;
  // the system byte starts at zero before it is passed to OpenSeqFile.
  void SetUp() override {
    std::uint8_t system = 0;
    file_.OpenSeqFile(FolderResources(KARVANE_FIXTURES), system, sink_);
    ASSERT_TRUE(messages_.empty());
    // Computer() bids each seat until the human one, so marking South here makes every fixture
    // test stop at South.
    game_->Hands[South].Human = true;
  }
  // Dealer is set before ResetBids because the reset takes SeatToPlay and CurrentHand from the
  // dealer, as ResetBidsEmptiesTheAuctionButKeepsDeclarer shows.
  void StartBoard(const char* key, TSeat dealer) {
    file_.ReadBoard(key, game_->BoardSequences);
    game_->Dealer = dealer;
    ResetBids(*game_);
  }
  // Records calls without asking the stored auctions.
  void Record(std::initializer_list<const char*> calls) {
    for (const char* call : calls) {
      game_->CallToMake = TextToCall(call);
      MakeBid(*game_);
    }
  }
  // Returns whether a stored line took the call; after an accepted call the computer goes on
  // bidding for the other seats, so several calls can be added at once.
  bool Human(const char* call) { return ProcessHumanCall(*game_, TextToCall(call), sink_, wait_); }
  void Computer() { BidToHuman(*game_, sink_, wait_); }

  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  SequenceFile file_;
  std::vector<std::string> messages_;
  // Both callbacks capture this, so they write into this fixture's messages_ and waits_. Each
  // computer call waits once, which gives two waits after North's 1H and East's pass.
  MessageSink sink_ = [this](const std::string& m) { messages_.push_back(m); };
  int waits_ = 0;
  std::function<void(double)> wait_ = [this](double) { ++waits_; };
};

using Calls = std::vector<std::string>;

// On board 1.1 with North dealing, North bids 1H and East passes, then bidding stops at South.
// After South's 1S the computer adds West P, North 2N, East P. After 3N the three passes end the
// auction, and North declares because North named no trump first.
TEST_F(AuctionTest, RunsABoardAgainstItsStoredAuctions) {
  StartBoard("1.1", North);
  Computer();
  EXPECT_EQ(game_->CallsSoFar, (Calls{"1H", "P"}));
  EXPECT_EQ(waits_, 2);
  EXPECT_EQ(game_->SeatToPlay, South);

  // Not stored, and the partner's bid may not be doubled: both refused, nothing changes.
  for (const char* refused : {"3N", "X", "P"}) {
    SCOPED_TRACE(refused);
    EXPECT_FALSE(Human(refused));
    EXPECT_EQ(game_->CallCount, 2);
    EXPECT_EQ(game_->CallsSoFar, (Calls{"1H", "P"}));
    EXPECT_EQ(game_->SeatToPlay, South);
  }

  EXPECT_TRUE(Human("1S"));
  EXPECT_EQ(game_->CallsSoFar, (Calls{"1H", "P", "1S", "P", "2N", "P"}));
  EXPECT_FALSE(AuctionIsOver(*game_));
  EXPECT_TRUE(Human("3N"));
  EXPECT_TRUE(AuctionIsOver(*game_));
  EXPECT_EQ(game_->CallsSoFar, (Calls{"1H", "P", "1S", "P", "2N", "P", "3N", "P", "P", "P"}));
  EXPECT_EQ(game_->ContractCall, TextToCall("3N"));
  EXPECT_EQ(game_->ContractLevel, 3);
  EXPECT_EQ(game_->Trump, NoTrump);
  EXPECT_EQ(game_->Declarer, North);
  EXPECT_TRUE(messages_.empty());
  // The line followed here has no East–West tricks entry and one lead, the 3S.
  EXPECT_FALSE(StoredEastWestTricks(*game_).has_value());
  ASSERT_EQ(StoredLeads(*game_).size(), 1u);
  EXPECT_EQ(StoredLeads(*game_)[0].Card, TextToCard("3S"));
}

TEST_F(AuctionTest, CallMatchedOnlyByALaterLineFollowsThatLine) {
  StartBoard("1.1", North);
  Computer();
  EXPECT_TRUE(Human("2H"));
  EXPECT_TRUE(AuctionIsOver(*game_));
  // Index 2 is South's first call, so the game now follows the line that has 2H there rather than
  // the earlier one.
  EXPECT_EQ(game_->CurrentSequence[2], "2H");
  EXPECT_EQ(game_->CurrentSequence.size(), 8u);
  EXPECT_EQ(game_->Declarer, North);

  // The hint for South is the first stored alternative.
  StartBoard("1.1", North);
  Computer();
  ChooseComputerCall(*game_, sink_);
  EXPECT_EQ(game_->CallToMake, TextToCall("4H"));
}

// After 2D and a pass, the line's lead list gives 7D and TC at weight 50 each.
TEST_F(AuctionTest, LeadEntriesSkipEmptyAndBadEntries) {
  StartBoard("1.1", North);
  Computer();
  ASSERT_TRUE(Human("2D"));
  ASSERT_TRUE(Human("P"));
  ASSERT_TRUE(AuctionIsOver(*game_));
  const auto leads = StoredLeads(*game_);
  ASSERT_EQ(leads.size(), 2u);
  EXPECT_EQ(leads[0].Card, TextToCard("7D"));
  EXPECT_EQ(leads[0].Weight, 50);
  EXPECT_EQ(leads[1].Card, TextToCard("TC"));
  EXPECT_EQ(leads[1].Weight, 50);

  // Only KH:7 is kept: QD has no weight, ZZ names no card and x is no number.
  game_->CurrentSequence = {"1S", "P", "P", "P", "Leads:", "QD", "ZZ:5", "AS:x", "KH:7"};
  const auto checked = StoredLeads(*game_);
  ASSERT_EQ(checked.size(), 1u);
  EXPECT_EQ(checked[0].Card, TextToCard("KH"));
  EXPECT_EQ(checked[0].Weight, 7);
}

// With South dealing, the human calls first, so the computer adds nothing and never waits. After
// South's pass it adds West 1H, North P and East 1S. East first named spades for the side, so East
// declares, and the line stores 11 East–West tricks and two leads weighted 60 and 40.
TEST_F(AuctionTest, DealerSouthCallsFirstAndEastWestTricksAreStored) {
  StartBoard("1.2", South);
  EXPECT_EQ(game_->SeatToPlay, South);
  Computer();
  EXPECT_EQ(game_->CallCount, 0);
  EXPECT_EQ(waits_, 0);

  EXPECT_TRUE(Human("P"));
  EXPECT_EQ(game_->CallsSoFar, (Calls{"P", "1H", "P", "1S"}));
  EXPECT_TRUE(Human("P"));
  EXPECT_TRUE(Human("P"));
  EXPECT_TRUE(AuctionIsOver(*game_));
  EXPECT_EQ(game_->Declarer, East);
  EXPECT_EQ(game_->Trump, Spades);
  EXPECT_EQ(StoredEastWestTricks(*game_), 11);
  const auto leads = StoredLeads(*game_);
  ASSERT_EQ(leads.size(), 2u);
  EXPECT_EQ(leads[0].Card, TextToCard("3C"));
  EXPECT_EQ(leads[0].Weight, 60);
  EXPECT_EQ(leads[1].Card, TextToCard("6H"));
  EXPECT_EQ(leads[1].Weight, 40);
}

// The followed line ends in a four-level contract that West declares, with 10 East–West tricks
// stored.
TEST_F(AuctionTest, PartnerOfTheFirstToNameTheStrainIsNotDeclarer) {
  StartBoard("1.2", South);
  EXPECT_TRUE(Human("1C"));
  EXPECT_TRUE(Human("P"));
  EXPECT_TRUE(AuctionIsOver(*game_));
  EXPECT_EQ(game_->Declarer, West);
  EXPECT_EQ(game_->ContractLevel, 4);
  EXPECT_EQ(StoredEastWestTricks(*game_), 10);
}

// Three passes do not end the auction; the fourth does, and the contract is then the pass itself,
// at level 0 with no trump, with no leads or tricks.
TEST_F(AuctionTest, PassedOutBoard) {
  StartBoard("2.1", West);
  Computer();
  EXPECT_EQ(game_->CallsSoFar, (Calls{"P", "P", "P"}));
  EXPECT_FALSE(AuctionIsOver(*game_));
  EXPECT_TRUE(Human("P"));
  EXPECT_TRUE(AuctionIsOver(*game_));
  EXPECT_EQ(game_->ContractCall, CallPass);
  EXPECT_EQ(game_->ContractLevel, 0);
  EXPECT_EQ(game_->Trump, NoTrump);
  EXPECT_TRUE(StoredLeads(*game_).empty());
  EXPECT_FALSE(StoredEastWestTricks(*game_).has_value());
}

TEST_F(AuctionTest, ComputerPassesWhenNothingIsStored) {
  // Board 9.9 yields no line to follow, so North and East each pass with the no-stored-bid
  // message, and South's pass is refused because no line continues with it.
  StartBoard("9.9", North);
  Computer();
  EXPECT_EQ(game_->CallsSoFar, (Calls{"P", "P"}));
  ASSERT_EQ(messages_.size(), 2u);
  EXPECT_EQ(messages_[0], NoStoredBidMessage);
  EXPECT_FALSE(Human("P"));

  // A stored auction that has run out gives no call either.
  messages_.clear();
  StartBoard("2.1", West);
  // Four recorded passes run past the end of every line of 2.1, so the computer's choice falls
  // back to a pass and posts one message.
  Record({"P", "P", "P", "P"});
  ChooseComputerCall(*game_, sink_);
  EXPECT_EQ(game_->CallToMake, CallPass);
  EXPECT_EQ(messages_.size(), 1u);
}

// Calls are recorded in their own short text ("1N", "P", "X", "XX"), and later lines are matched
// against that text; a stored token in any other spelling would be recorded as a call that no
// line continues ("1NT" as 1N), or read as another call ("0H" as a redouble, "D" or "Deal=..." as
// a double, an empty token as a pass). Such a token is no continuation, for the computer and for
// the user alike.
TEST_F(AuctionTest, StoredTokenThatIsNotACallsOwnTextIsNoCall) {
  for (const char* token : {"", "1NT", "0H", "D", "Deal=N:AK", "Pass", "p", "1n", "(1H)", "1~H"}) {
    SCOPED_TRACE(std::string("token \"") + token + "\"");
    messages_.clear();
    // The token sits at East's place after North's 1H: 1H is recorded, then East finds no call and
    // passes with a single message.
    game_->BoardSequences = {"1H," + std::string(token) + ",P,P,P Leads: 7D:100"};
    game_->Dealer = North;
    ResetBids(*game_);
    Computer();
    EXPECT_EQ(game_->CallsSoFar, (Calls{"1H", "P"}));
    EXPECT_EQ(game_->ContractCall, TextToCall("1H"));
    EXPECT_EQ(game_->Doubled, 0);
    EXPECT_EQ(messages_, (Calls{std::string(NoStoredBidMessage)}));

    // The same token where South calls: not accepted, and not suggested.
    messages_.clear();
    // Here the token sits at South's place after two passes: South's token is refused, and so is a
    // plain pass, since the line holds no call there.
    game_->BoardSequences = {"P,P," + std::string(token) + ",P,P,P Leads: 7D:100"};
    ResetBids(*game_);
    Computer();
    ASSERT_EQ(game_->CallsSoFar, (Calls{"P", "P"}));
    EXPECT_FALSE(Human(token));
    EXPECT_FALSE(Human("P"));
    EXPECT_EQ(game_->CallCount, 2);
    ChooseComputerCall(*game_, sink_);
    EXPECT_EQ(game_->CallToMake, CallPass);
    EXPECT_EQ(messages_, (Calls{std::string(NoStoredBidMessage)}));
  }
}

TEST_F(AuctionTest, RefusedCallsLeaveTheFollowedAuction) {
  StartBoard("1.1", North);
  Computer();
  // With two calls made, FindSequence must match a line on both before the refusals are tried, so
  // followed is a real line.
  ASSERT_TRUE(FindSequence(*game_, 2));
  const auto followed = game_->CurrentSequence;
  // 7N continues no line, CallNone is no call, and the third code is also refused; each refusal
  // must leave the followed line and the call count as they were.
  for (TCallCode refused : {TextToCall("7N"), CallNone, TCallCode{200}}) {
    SCOPED_TRACE(static_cast<int>(refused));
    EXPECT_FALSE(ProcessHumanCall(*game_, refused, sink_, wait_));
    EXPECT_EQ(game_->CurrentSequence, followed);
    EXPECT_EQ(game_->CallCount, 2);
  }

  // Nothing is recorded that is not a call.
  game_->CallToMake = CallNone;
  // MakeBid given CallNone adds no call and does not move the turn on from South.
  MakeBid(*game_);
  EXPECT_EQ(game_->CallsSoFar, (Calls{"1H", "P"}));
  EXPECT_EQ(game_->SeatToPlay, South);
}

TEST_F(AuctionTest, NoCallIsAcceptedAfterTheLastPass) {
  // A damaged line that goes on after the auction has ended.
  game_->BoardSequences = {"1S,P,P,P,P,1N Leads: 2C:100"};
  game_->Dealer = West;
  ResetBids(*game_);
  Computer();
  ASSERT_EQ(game_->CallsSoFar, (Calls{"1S", "P", "P"}));
  EXPECT_TRUE(Human("P"));
  EXPECT_TRUE(AuctionIsOver(*game_));
  EXPECT_FALSE(Human("P"));
  EXPECT_EQ(game_->CallCount, 4);
}

TEST_F(AuctionTest, FindSequenceTakesTheFirstMatchOrEndsOnTheLastLine) {
  StartBoard("1.1", North);
  Record({"1H", "P", "2H"});
  // Matching on two calls (1H, P) takes the first line, whose third call is 4H; matching on three
  // needs 2H as well and moves to a later line.
  EXPECT_TRUE(FindSequence(*game_, 2));
  EXPECT_EQ(game_->CurrentSequence[2], "4H");
  EXPECT_TRUE(FindSequence(*game_, 3));
  EXPECT_EQ(game_->CurrentSequence[2], "2H");
  EXPECT_EQ(game_->CurrentSequence[3], "P");

  // Once East's call is X, no line matches the first three calls; the call returns false and
  // leaves the last line of the board as the followed one.
  game_->CallsSoFar[1] = "X";
  EXPECT_FALSE(FindSequence(*game_, 3));
  EXPECT_EQ(game_->CurrentSequence, SplitSequenceLine(game_->BoardSequences.back()));
}

struct LeadEntryCase {
  const char* Entry;
  const char* Card;  // nullptr: not a lead entry
  int Weight;
};

// An entry is a rank, an upper-case suit letter, a colon and unsigned digits with no space.
// Leading zeros are read away (075 gives 75), 100 is taken and 1000 is refused.
TEST(ReadLeadEntry, AcceptsRankSuitColonAndWeight) {
  const LeadEntryCase cases[] = {
      {"QD:100", "QD", 100}, {"2C:5", "2C", 5},     {"TS:0", "TS", 0},       {"AH:075", "AH", 75},
      {"AX:50", nullptr, 0}, {"ad:50", nullptr, 0}, {"1S:50", nullptr, 0},   {"QD", nullptr, 0},
      {"QD:", nullptr, 0},   {"QD50", nullptr, 0},  {"QD:1000", nullptr, 0}, {"QD:-5", nullptr, 0},
      {"QD:+5", nullptr, 0}, {"QD:5x", nullptr, 0}, {"QD: 5", nullptr, 0},   {"", nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Entry);
    const auto lead = ReadLeadEntry(c.Entry);
    ASSERT_EQ(lead.has_value(), c.Card != nullptr);
    if (!lead) continue;
    EXPECT_EQ(lead->Card, TextToCard(c.Card));
    EXPECT_EQ(lead->Weight, c.Weight);
  }
}

TEST_F(AuctionTest, BadLeadEntriesAreReported) {
  // The bad entry AX:60 is posted with the "Bad Lead " prefix, while the empty entry is skipped
  // without a message.
  game_->CurrentSequence = {"1S", "P", "P", "P", "Leads:", "AX:60", "", "KH:40"};
  const auto leads = StoredLeads(*game_, sink_);
  ASSERT_EQ(leads.size(), 1u);
  EXPECT_EQ(leads[0].Card, TextToCard("KH"));
  EXPECT_EQ(messages_, (Calls{"Bad Lead AX:60"}));
}

struct TricksCase {
  std::vector<std::string> Sequence;
  std::optional<int> Tricks;
};

// The tricks token must be followed by a whole number from 0 to 13, and come before Leads:. A
// value of 14, -1 or 9x, a missing value, or a token placed after Leads: gives no tricks.
TEST_F(AuctionTest, EastWestTricksFollowTheLastCall) {
  const TricksCase cases[] = {
      {{"P", "1S", "P", "P", "P", "EWTricks:", "0", "Leads:"}, 0},
      {{"P", "1S", "P", "P", "P", "EWTricks:", "13", "Leads:"}, 13},
      {{"P", "1S", "P", "P", "P", "EWTricks:", "14", "Leads:"}, std::nullopt},
      {{"P", "1S", "P", "P", "P", "EWTricks:", "-1", "Leads:"}, std::nullopt},
      {{"P", "1S", "P", "P", "P", "EWTricks:", "9x", "Leads:"}, std::nullopt},
      {{"P", "1S", "P", "P", "P", "EWTricks:"}, std::nullopt},
      {{"P", "1S", "P", "P", "P", "Leads:", "EWTricks:", "9"}, std::nullopt},
  };
  StartBoard("1.1", North);
  Record({"P", "1S", "P", "P", "P"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sequence.back());
    game_->CurrentSequence = c.Sequence;
    EXPECT_EQ(StoredEastWestTricks(*game_), c.Tricks);
  }
}

struct DeclarerCase {
  TSeat Dealer;
  std::initializer_list<const char*> Calls;
  TSeat Declarer;
  TDoubled Doubled;
};

TEST_F(AuctionTest, ContractDeclarerAndDoubling) {
  // In the third case South's 2N is the side's first no trump, so South declares 3N. A new bid
  // after XX clears the doubling. The turn always moves one seat per call, so SeatToPlay is the
  // dealer plus the number of calls, modulo 4.
  const DeclarerCase cases[] = {
      {North, {"1H", "P", "4H"}, North, 0},
      {North, {"1S", "P", "2H", "P", "2N", "P", "3N"}, North, 0},
      {North, {"1S", "P", "2N", "P", "3N"}, South, 0},
      {East, {"1C", "1H", "P", "2H"}, South, 0},
      {West, {"1D", "X"}, West, 1},
      {West, {"1D", "X", "XX"}, West, 2},
      {West, {"1D", "X", "XX", "1H"}, South, 0},
      {North, {"1H", "2C", "2H", "X"}, North, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "dealer " << int(c.Dealer) << ", "
                 << std::vector<std::string>(c.Calls.begin(), c.Calls.end()).back());
    StartBoard("1.1", c.Dealer);
    Record(c.Calls);
    EXPECT_EQ(game_->Declarer, c.Declarer);
    EXPECT_EQ(game_->Doubled, c.Doubled);
    EXPECT_EQ(game_->CallCount, static_cast<int>(c.Calls.size()));
    EXPECT_EQ(game_->SeatToPlay, (c.Dealer + c.Calls.size()) % 4);
  }
}

// The auction state returns to a pass contract with nothing doubled, yet Declarer keeps North from
// the last auction; the turn and CurrentHand follow the new dealer, East.
TEST_F(AuctionTest, ResetBidsEmptiesTheAuctionButKeepsDeclarer) {
  StartBoard("1.1", North);
  Record({"1S", "P", "P", "P"});
  ASSERT_EQ(game_->Declarer, North);
  game_->Dealer = East;
  ResetBids(*game_);
  EXPECT_EQ(game_->CallCount, 0);
  EXPECT_TRUE(game_->CallsSoFar.empty());
  EXPECT_EQ(game_->ContractCall, CallPass);
  EXPECT_EQ(game_->Trump, NoTrump);
  EXPECT_EQ(game_->ContractLevel, 0);
  EXPECT_EQ(game_->Doubled, 0);
  EXPECT_EQ(game_->Declarer, North);
  EXPECT_EQ(game_->SeatToPlay, East);
  EXPECT_EQ(game_->CurrentHand, &game_->Hands[East]);
}

struct OverCase {
  std::initializer_list<const char*> Calls;
  bool Over;
};

TEST_F(AuctionTest, AuctionIsOver) {
  // The auction ends on four opening passes or on three passes after the last bid, double or
  // redouble: 1S,X,P,P has only two such passes and is not over.
  const OverCase cases[] = {
      {{}, false},
      {{"P", "P", "P"}, false},
      {{"P", "P", "P", "P"}, true},
      {{"1S", "P", "P", "P"}, true},
      {{"1S", "P", "P"}, false},
      {{"1S", "X", "P", "P"}, false},
      {{"1S", "X", "P", "P", "P"}, true},
      {{"P", "1S", "P", "P", "X"}, false},
  };
  for (const auto& c : cases) {
    StartBoard("1.1", North);
    Record(c.Calls);
    EXPECT_EQ(AuctionIsOver(*game_), c.Over) << c.Calls.size() << " calls";
  }
}

// Records what the window would be told.
class RecordingView : public AuctionView {
 public:
  void ClearBidReview() override { Events += "C"; }
  void AddBid(TSeat seat, TCallCode call) override {
    Events += std::to_string(seat) + CallToShortText(call);
  }
  void AdjustBidPad() override { Events += "A"; }
  void EnableRebid() override { Events += "R"; }
  std::string Events;
};

TEST_F(AuctionTest, ViewIsToldOfEveryCall) {
  RecordingView view;
  file_.ReadBoard("1.1", game_->BoardSequences);
  game_->Dealer = North;
  ResetBids(*game_, &view);
  BidToHuman(*game_, sink_, wait_, &view);
  // The view is cleared and its pad adjusted, then each computer call gives seat and call, an
  // adjust and a rebid enable; a refused call tells the view nothing.
  EXPECT_EQ(view.Events, "CA" + std::to_string(North) + "1HAR" + std::to_string(East) + "PAR");
  view.Events.clear();
  EXPECT_FALSE(ProcessHumanCall(*game_, TextToCall("7N"), sink_, wait_, &view));
  EXPECT_TRUE(view.Events.empty());
}

// The laws of the auction for any call of any seat, as free bidding checks the user's calls.
TEST(CheckCall, TheLawsOfTheAuction) {
  const auto calls = [](std::initializer_list<const char*> texts) {
    std::vector<TCallCode> out;
    for (const char* t : texts) out.push_back(TextToCall(t));
    return out;
  };
  struct Case {
    std::vector<TCallCode> Before;
    const char* Call;
    CallFault Fault;
  };
  // Doubles are legal only of the opponents' last bid when it is not yet doubled. Redoubles are
  // legal only of the opponents' double of our own bid. Intervening passes do not change whose bid
  // it is.
  const std::vector<Case> cases = {
      {{}, "P", CallFault::None},
      {{}, "X", CallFault::Double},  // nothing to double
      {{}, "XX", CallFault::Redouble},
      {calls({"1S"}), "1S", CallFault::BidTooLow},
      {calls({"1S"}), "1H", CallFault::BidTooLow},
      {calls({"1S"}), "1N", CallFault::None},
      {calls({"1S"}), "X", CallFault::None},                 // the opponents' bid
      {calls({"1S", "P"}), "X", CallFault::Double},          // partner's bid
      {calls({"1S", "P", "P"}), "X", CallFault::None},       // theirs again, after two passes
      {calls({"1S", "X"}), "X", CallFault::Double},          // doubled already
      {calls({"1S", "X"}), "XX", CallFault::None},           // their double of our bid
      {calls({"1S", "X", "P"}), "XX", CallFault::Redouble},  // our own double
      {calls({"1S", "X", "P", "P"}), "XX", CallFault::None},
      {calls({"1S", "X", "XX"}), "XX", CallFault::Redouble},
      {calls({"1S", "X", "XX"}), "X", CallFault::Double},
      {calls({"1S", "X", "XX"}), "2C", CallFault::None},
      {calls({"7N"}), "X", CallFault::None},
      {calls({"1S", "P", "P", "P"}), "P", CallFault::AuctionOver},
      {calls({"P", "P", "P", "P"}), "1C", CallFault::AuctionOver},
      {calls({"P", "P", "P"}), "1C", CallFault::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckCall(c.Before, TextToCall(c.Call)), c.Fault)
        << c.Call << " after " << c.Before.size() << " calls";
  }
  // Nothing but a call; and no limit to the length of an auction.
  EXPECT_EQ(CheckCall({}, CallNone), CallFault::NoCall);
  std::vector<TCallCode> long_auction;
  // Each bid from 1C to 3N is followed by a pass, so the auction never ends, yet it grows past 25
  // calls; a pass and 4C must then still be legal.
  for (TCallCode bid = BidCode(1, Clubs); bid <= BidCode(3, NoTrump); ++bid) {
    long_auction.push_back(bid);
    long_auction.push_back(CallPass);
  }
  EXPECT_GT(long_auction.size(), 25u);
  EXPECT_EQ(CheckCall(long_auction, CallPass), CallFault::None);
  EXPECT_EQ(CheckCall(long_auction, BidCode(4, Clubs)), CallFault::None);
}

}  // namespace
}  // namespace karvane
