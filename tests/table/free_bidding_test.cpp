// Free bidding at the table, on fixture boards whose stored auctions reach the states to test:
// any legal call of the user is taken and only legal ones, the stored auction goes on while the
// calls stay on it, and off it the computer bids with the bidding engine.
#include <gtest/gtest.h>

#include "bidding/auction_engine.h"
#include "bidding/call_explanations.h"
#include "bidding/engine/auction_rules.h"
#include "bidding/engine/bidding_engine.h"
#include "table/hand_display.h"
#include "table/table_test_support.h"

namespace karvane {
namespace {

using Strings = std::vector<std::string>;

class FreeBiddingTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    resources_ = FolderResources(std::filesystem::path(KARVANE_FIXTURES) / "free_bidding");
    freeBidding_ = true;
  }

  // Deals board n of the first session (the computer calls up to South).
  CardTable& Board(int n) {
    if (!table_) Open();
    table_->ReplayBoard(0, 0, n);
    EXPECT_EQ(G().BoardNumber, n);
    return *table_;
  }

  // Every call was legal when it was made, and each has its meaning in the review.
  void ExpectLegalAndExplained() {
    const std::vector<TCallCode> calls = CallCodes(Calls());
    ASSERT_EQ(calls.size(), Calls().size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
      const std::vector<TCallCode> before(calls.begin(), calls.begin() + static_cast<long>(i));
      EXPECT_EQ(CheckCall(before, calls[i]), CallFault::None) << "call " << i;
    }
    EXPECT_EQ(Screen().CallMeanings.size(), calls.size());
  }

  // The engine's call for the seat to call, from its own cards, as the stored auctions were bid.
  TCallCode EngineCall() {
    const std::vector<TCallCode> calls = CallCodes(Calls());
    const TSeat seat = bidding::SeatOfCall(G().Dealer, static_cast<int>(calls.size()));
    return bidding::ChooseCall(G().DealHoldings[seat], G().Dealer, G().Vulnerability, calls,
                               BidSystemOf(options_->Record.BidSystemNo))
        .Call;
  }

  // South takes the hint until the auction is over.
  void BidOutByHints() {
    for (int guard = 0; guard < 40 && G().GamePhase == PhaseAuction; ++guard)
      table_->ButMakeBidClick();
    ASSERT_NE(G().GamePhase, PhaseAuction);
  }
};

TEST_F(FreeBiddingTest, LeavingTheStoredAuctionsOnTheFirstCall) {
  CardTable& table = Board(7);
  ASSERT_EQ(Calls(), (Strings{"1H", "P"}));
  table.BidButClick("H2");  // no stored auction raises hearts
  ASSERT_GE(Calls().size(), 3u);
  EXPECT_EQ(Calls()[2], "2H");
  EXPECT_EQ(Screen().Refusal, TableRefusal::None);
  EXPECT_EQ(view_.InfoBeeps, 0);
  EXPECT_EQ(StoredPrefixLength(G()), 2);
  ExpectLegalAndExplained();
  // Off the stored auctions the hint is the engine's call for South.
  if (G().GamePhase == PhaseAuction) {
    const TCallCode engine = EngineCall();
    table.ButHelpBidClick();
    EXPECT_EQ(Screen().BidBox.Highlighted, engine);
    EXPECT_EQ(Screen().BidBox.HintReason.Call, engine);
  }
  BidOutByHints();
  ExpectLegalAndExplained();
  EXPECT_TRUE(view_.Messages.empty()) << view_.Messages.front();
  if (G().GamePhase == PhaseAuctionOver) {
    table.EOBStartClick();
    PlayOutByEnter();
  }
  EXPECT_EQ(G().GamePhase, PhaseScored);
  EXPECT_EQ(view_.Scored, 1);
  EXPECT_TRUE(view_.Messages.empty()) << view_.Messages.front();
}

TEST_F(FreeBiddingTest, LeavingLaterAfterTheStoredAuctionWentOnAsStored) {
  CardTable& table = Board(7);
  table.BidButClick("S1");
  ASSERT_EQ(Calls(), (Strings{"1H", "P", "1S", "P", "2S", "P"}));
  table.BidButClick("N2");  // the stored auctions go on with 3S or 4S
  ASSERT_GE(Calls().size(), 7u);
  EXPECT_EQ(Calls()[6], "2N");
  EXPECT_EQ(StoredPrefixLength(G()), 6);
  BidOutByHints();
  ExpectLegalAndExplained();
  EXPECT_TRUE(view_.Messages.empty());
}

// Taking back calls in a free auction: a computer seat left to call gives its own call only, and
// South's stored call brings the auction back onto its stored line.
TEST_F(FreeBiddingTest, TakeBackComesBackOntoTheStoredLine) {
  CardTable& table = Board(7);
  table.BidButClick("H2");
  ASSERT_GE(Calls().size(), 4u);
  while (Calls().size() > 3) table.FormKeyDown(CardTable::KeyBackspace);
  // West is to call again, and West is the computer's.
  ASSERT_EQ(G().SeatToPlay, West);
  const TCallCode west = EngineCall();
  const TCallCode other = west == CallPass ? BidCode(7, NoTrump) : CallPass;
  table.BidCall(other);
  EXPECT_EQ(Screen().Refusal, TableRefusal::NotTheComputersCall);
  EXPECT_EQ(Calls().size(), 3u);
  table.BidCall(west);
  EXPECT_EQ(Screen().Refusal, TableRefusal::None);
  EXPECT_GE(Calls().size(), 4u);
  while (!Calls().empty() && Calls().size() > 2) table.FormKeyDown(CardTable::KeyBackspace);
  ASSERT_EQ(Calls(), (Strings{"1H", "P"}));
  table.BidButClick("S1");
  EXPECT_EQ(Calls(), (Strings{"1H", "P", "1S", "P", "2S", "P"}));
  EXPECT_EQ(StoredPrefixLength(G()), 6);
  table.BidButClick("S4");
  ASSERT_EQ(G().GamePhase, PhaseAuctionOver);
  // Back on a stored auction, its stored lead is drawn.
  table.EOBStartClick();
  EXPECT_EQ(G().PlayRecord[0].Card, TextToCard("8D"));
}

// Back to the stored auctions in the middle of a free auction: the auction starts again, as after
// a change of system, and the stored auctions hold the calls once more.
TEST_F(FreeBiddingTest, SwitchingToStoredAuctionsDuringTheAuctionStartsItAgain) {
  CardTable& table = Board(7);
  table.BidButClick("H2");
  ASSERT_GT(Calls().size(), 2u);
  view_.OnPreferences = [&] {
    table.SettingsFile().SetBidding(BiddingMode::Stored);
    return true;
  };
  table.SetupOptions1Click();
  EXPECT_EQ(Calls(), (Strings{"1H", "P"}));
  table.BidButClick("H2");
  EXPECT_EQ(Screen().Refusal, TableRefusal::CallNotStored);
  EXPECT_EQ(Calls().size(), 2u);
}

TEST_F(FreeBiddingTest, AFreeAuctionPassedOutIsClosedAtOnce) {
  CardTable& table = Board(6);
  ASSERT_TRUE(Calls().empty());  // South deals; the stored auction opens 1D
  table.BidButClick("Pa");
  EXPECT_EQ(Calls(), (Strings{"P", "P", "P", "P"}));
  EXPECT_EQ(G().GamePhase, PhaseScored);
  EXPECT_EQ(table.ScoredResult().Result.Score, 0);
  EXPECT_EQ(view_.Scored, 1);
}

// Undertricks of a contract not vulnerable: doubled 100, 200, 200, then 300 each; redoubled twice
// that.
int DoubledUndertricks(int down, TDoubled doubled) {
  int points = 0;
  for (int k = 1; k <= down; ++k) points += k == 1 ? 100 : k <= 3 ? 200 : 300;
  return doubled == 2 ? 2 * points : points;
}

// South's own double or redouble leaves the stored auction; the contract is scored doubled or
// redoubled, kept in the score list and matchpointed against the board's field.
TEST_F(FreeBiddingTest, DoubledAndRedoubledFreeContractsAreScored) {
  struct Case {
    int Board;
    const char* Auction;
    const char* Contract;
    TSeat Declarer;
    TDoubled Doubled;
  };
  for (const Case c : {Case{8, "P,7N,X,XX,P,P,P", "7~NXX by North", North, 2},
                       Case{9, "P,P,7N,X,P,P,P", "7~NX by East", East, 1}}) {
    CardTable& table = Board(c.Board);
    table.BidButClick("XB");
    // Over 7NT doubled or redoubled only passes are left.
    ASSERT_EQ(bidding::AuctionToText(CallCodes(Calls())), c.Auction);
    EXPECT_EQ(StoredPrefixLength(G()), 3);
    EXPECT_EQ(Screen().ContractLine, c.Contract);
    table.EOBStartClick();
    PlayOutByEnter();
    const int tricks = G().DeclarerTricks;
    ASSERT_LT(tricks, 13) << "7NT cannot make with these cards";
    const int declarers = DoubledUndertricks(13 - tricks, c.Doubled);
    EXPECT_EQ(table.ScoredResult().Result.Score, (c.Declarer & 1) == 0 ? -declarers : declarers);
    EXPECT_EQ(G().Doubled, c.Doubled);
    EXPECT_TRUE(table.Scores().IsBoardPlayed(0, 0, c.Board));
    EXPECT_FALSE(table.ScoredResult().MatchpointsText.empty());
  }
  EXPECT_TRUE(view_.Messages.empty()) << view_.Messages.front();
}

// The lead of a free auction is the leader's own work from its cards and the calls: the same
// for two layouts that East cannot tell apart, and a card East holds; never the stored lead of a
// line the auction left (King of clubs).
TEST_F(FreeBiddingTest, TheLiveLeadIsTheSameForLayoutsTheLeaderCannotTellApart) {
  std::vector<CardWord> leads;
  for (const int board : {10, 11}) {
    table_.reset();
    Open();
    CardTable& table = Board(board);
    ASSERT_EQ(Calls(), (Strings{"7N", "X"}));
    table.BidButClick("XB");
    ASSERT_EQ(Calls(), (Strings{"7N", "X", "XX", "P", "P", "P"}));
    const int jobs = view_.Jobs;
    table.EOBStartClick();
    EXPECT_EQ(view_.Jobs, jobs + 1);  // worked out away from the window's thread
    ASSERT_GE(G().CardsPlayed, 1);
    EXPECT_EQ(G().PlayRecord[0].Seat, East);
    const CardWord lead = G().PlayRecord[0].Card;
    EXPECT_NE(G().DealHoldings[East][CardSuit(lead)] & (1 << CardRank(lead)), 0) << "not East's";
    leads.push_back(lead);
    EXPECT_TRUE(view_.Messages.empty()) << view_.Messages.front();
  }
  EXPECT_EQ(leads[0], leads[1]) << CardToText(leads[0]) << " and " << CardToText(leads[1]);
}

// South on lead after a free auction: the hint is a live lead too, not "No Lead for this
// sequence"; a skipped play is played out by the computer, since no stored result belongs to it.
TEST_F(FreeBiddingTest, SouthsLeadHintAndSkipPlayOfAFreeAuction) {
  CardTable& table = Board(9);
  table.BidButClick("XB");
  ASSERT_EQ(G().GamePhase, PhaseAuctionOver);
  EXPECT_TRUE(Screen().SkipPlayEnabled);
  table.EOBStartClick();
  ASSERT_EQ(G().SeatToPlay, South);
  table.ButHintClick();
  const CardWord hint = G().SelectedCard;
  EXPECT_TRUE(HoldsCard(G().Hands[South], hint)) << CardToText(hint);
  EXPECT_TRUE(view_.Messages.empty()) << view_.Messages.front();

  table.ReplayBoard(0, 0, 9);
  table.BidButClick("XB");
  table.SkipBtnClick();
  EXPECT_EQ(G().GamePhase, PhaseScored);
  // Thirteen tricks were played, not the stored line's one trick for East-West.
  EXPECT_EQ(G().TableCardsPlayed, 52);
  EXPECT_TRUE(view_.Messages.empty()) << view_.Messages.front();
}

// Double and redouble, as the bid box's X and the X key give them: a double of the opponents'
// undoubled bid, a redouble of their double of our bid, and nothing else.
struct DoubleCase {
  int Board;
  const char* Before;  // the stored calls up to South
  const char* Button;
  const char* Made;  // the call South made, or nullptr when refused
  TableRefusal Why;
};

class DoubleCases : public FreeBiddingTest, public testing::WithParamInterface<DoubleCase> {};

TEST_P(DoubleCases, OnlyLegalCallsAreTaken) {
  const DoubleCase& c = GetParam();
  Board(c.Board);
  ASSERT_EQ(bidding::AuctionToText(CallCodes(Calls())), c.Before);
  table_->BidButClick(c.Button);
  if (c.Made) {
    ASSERT_GE(Calls().size(), 4u);
    EXPECT_EQ(Calls()[3], c.Made);
    EXPECT_EQ(view_.InfoBeeps, 0);
  } else {
    EXPECT_EQ(Calls().size(), 3u);
    EXPECT_EQ(view_.InfoBeeps, 1);
  }
  EXPECT_EQ(Screen().Refusal, c.Why);
}

INSTANTIATE_TEST_SUITE_P(
    FreeBidding, DoubleCases,
    testing::Values(
        // West opens, two passes: South may double; a lower bid is refused.
        DoubleCase{1, "1H,P,P", "XB", "X", TableRefusal::None},
        DoubleCase{1, "1H,P,P", "C1", nullptr, TableRefusal::BidTooLow},
        DoubleCase{1, "1H,P,P", "H1", nullptr, TableRefusal::BidTooLow},
        // Partner doubled: X would redouble partner's double.
        DoubleCase{2, "1H,X,P", "XB", nullptr, TableRefusal::RedoubleNotAllowed},
        DoubleCase{2, "1H,X,P", "C2", "2C", TableRefusal::None},
        // Partner's bid doubled by East: South may redouble.
        DoubleCase{3, "P,1H,X", "XB", "XX", TableRefusal::None},
        // Partner's bid: no double.
        DoubleCase{4, "P,1H,P", "XB", nullptr, TableRefusal::DoubleNotAllowed},
        // Already redoubled: nothing more.
        DoubleCase{5, "1H,X,XX", "XB", nullptr, TableRefusal::RedoubleNotAllowed},
        DoubleCase{5, "1H,X,XX", "S1", "1S", TableRefusal::None}));

}  // namespace
}  // namespace karvane
