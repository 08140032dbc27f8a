/*
 * Tests for the bidding engine and the report built on it. A seeded run of random deals through
 * BidDeal checks each auction call by call against IsLegalCall, against its finish and its length
 * limit, and against a second run on the same inputs. ImpsForDifference is probed at the edges of
 * its bands, and NaiveAuction is pinned on one deal from two dealers.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "bidding/engine/auction_rules.h"
#include "bidding/engine/bidding_engine.h"
#include "bidding/engine/hand_facts.h"
#include "generate/bidding_report.h"
#include "tournament/deal_generator.h"
#include "simulation/portable_random.h"

namespace karvane::generate {
namespace {

using namespace karvane::bidding;

// Every seat bidding in every system, over many seeded deals and styles: every call legal, every
// auction finished within its limit, and the same inputs always giving the same auction.
TEST(BiddingEngine, RandomDealsGiveLegalFinishedRepeatableAuctions) {
  // A fixed seed makes the deals, dealers, vulnerabilities and styles the same on every run, so a
  // failure always reproduces.
  PortableRandom random(20240601);
  for (int board = 0; board < 300; ++board) {
    const DealArray deal = RandomDeal(random);
    const TSeat dealer = static_cast<TSeat>(random.Below(4));
    const TVulnerability vul = static_cast<TVulnerability>(random.Below(4));
    // board % 6 and (board / 6) % 6 give all 36 pairings of indices 0 to 5, each met several times
    // across the 300 boards.
    const BidSystem ns = AllBidSystems[board % 6];
    const BidSystem ew = AllBidSystems[(board / 6) % 6];
    std::array<BiddingStyle, 4> styles{};
    for (auto& s : styles) s = DrawBiddingStyle(random);
    const std::vector<TCallCode> auction = BidDeal(deal, dealer, vul, {ns, ew}, styles);
    ASSERT_TRUE(AuctionIsOver(auction)) << AuctionToText(auction);
    ASSERT_LE(static_cast<int>(auction.size()), MaxAuctionCalls);
    // Each call is tested only against the calls before it, and the prefix grows by one call per
    // step.
    std::vector<TCallCode> prefix;
    for (const TCallCode c : auction) {
      ASSERT_TRUE(IsLegalCall(prefix, c)) << AuctionToText(prefix) << " then " << int(c);
      prefix.push_back(c);
    }
    EXPECT_EQ(BidDeal(deal, dealer, vul, {ns, ew}, styles), auction);
  }
}

TEST(BiddingReport, ImpScaleAtItsEdges) {
  struct Case {
    int points, imps;
  };
  for (const Case c : {Case{0, 0},
                       {10, 0},
                       {20, 1},
                       {-20, -1},
                       {49, 1},
                       {50, 2},
                       {420, 9},
                       {430, 10},
                       {-620, -12},
                       {1430, 16},
                       {4000, 24},
                       {9000, 24}}) {
    // The sign follows the difference: -20 gives -1 as 20 gives 1, and 4000 and 9000 both stop at
    // 24.
    EXPECT_EQ(ImpsForDifference(c.points), c.imps) << c.points;
  }
}

TEST(BiddingReport, NaiveBaselineOpensAndRaises) {
  DealArray deal{};
  deal[North] = HoldingFromText("AKJ84.K92.J2.K62");
  deal[East] = HoldingFromText("Q2.QJ3.Q9876.Q43");
  deal[South] = HoldingFromText("T95.8654.AK4.985");
  deal[West] = HoldingFromText("763.AT7.T53.AJT7");
  EXPECT_EQ(AuctionToText(NaiveAuction(deal, North)), "1S,P,2S,P,P,P");
  EXPECT_EQ(AuctionToText(NaiveAuction(deal, East)), "P,P,P,1S,P,2S,P,P,P");
}

}  // namespace
}  // namespace karvane::generate
