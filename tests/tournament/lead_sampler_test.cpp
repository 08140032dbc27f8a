/*
 * Tests the opening-lead study from the auction through to the answers. ReadShownRanges turns an
 * auction into point and shape ranges for each seat. MakeLeadProblem keeps only the leader's hand,
 * the auction and those ranges. LeadDealer draws full deals that keep the leader's hand and fit
 * the ranges, and widens the ranges when they cannot be met. StudyLeads then solves the drawn
 * deals double dummy for each lead; the last tests check that each problem's results stand alone
 * and that batch solving matches single solves.
 */
#include "simulation/lead_dealer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "bidding/engine/auction_rules.h"
#include "bidding/engine/bidding_engine.h"
#include "bidding/engine/hand_facts.h"
#include "core/text_forms.h"
#include "tournament/deal_generator.h"
#include "tournament/double_dummy.h"
#include "tournament/lead_study.h"

namespace karvane::tournament {
namespace {

using bidding::BidSystem;

// Splits comma-separated call text such as "1N,P,3N" into calls. Empty text gives no calls, and
// the last call is whatever follows the final comma.
std::vector<TCallCode> Auction(std::string_view text) {
  std::vector<TCallCode> calls;
  while (!text.empty()) {
    const auto comma = text.find(',');
    calls.push_back(TextToCall(text.substr(0, comma)));
    text = comma == std::string_view::npos ? "" : text.substr(comma + 1);
  }
  return calls;
}

// The problem of an auction for a leader holding `hand` ("AKQ2.K73.82.J654", spades first).
LeadProblem Problem(BidSystem system, TSeat dealer, std::string_view auction,
                    std::string_view hand) {
  const auto calls = Auction(auction);
  const auto contract = bidding::FinalContract(calls, dealer);
  DealArray deal{};
  // The opening leader is the seat after declarer. The other three hands stay empty, which is
  // enough because the problem is built from the leader's hand and the auction.
  deal[NextSeat(contract.Declarer)] = bidding::HoldingFromText(hand);
  return MakeLeadProblem(deal, dealer, 0, calls, system);
}

struct AuctionCase {
  BidSystem System;
  TSeat Dealer;
  const char* Auction;
  const char* LeaderHand;
};

// Cases for several systems and dealers, including a contested auction and one that starts with a
// pass; each hand is the leader's thirteen cards, spades first.
const AuctionCase Auctions[] = {
    {BidSystem::StdAmerican, North, "1N,P,3N,P,P,P", "QJ94.T832.K5.J76"},
    {BidSystem::StdAmerican, North, "1S,P,2S,P,4S,P,P,P", "K4.QJ82.A763.T95"},
    {BidSystem::AcolPlus, East, "1H,1S,2H,2S,P,P,3H,P,P,P", "AQT83.74.K92.J65"},
    {BidSystem::StdEnglish, South, "2C,P,2D,P,2N,P,3N,P,P,P", "T873.J64.Q92.K85"},
    {BidSystem::DanishPlus, West, "P,2S,P,P,3D,P,P,P", "KJT974.83.5.QT62"},
    {BidSystem::SwedishMS, North, "1D,P,1S,P,2S,P,P,P", "Q82.KJ75.J4.A983"},
};

TEST(ReadShownRanges, ReadsThePointsAndShapeOfEachSeat) {
  for (BidSystem system : bidding::AllBidSystems) {
    // With 1NT raised to 3NT, North's range must be exactly the system's no-trump range and
    // balanced, and South's raise to game must show some points, in every system.
    const auto shown = ReadShownRanges(North, 0, Auction("1N,P,3N,P,P,P"), system);
    const auto& params = bidding::SystemFor(system);
    EXPECT_EQ(shown[North].MinHcp, params.NoTrumpMin) << params.Name;
    EXPECT_EQ(shown[North].MaxHcp, params.NoTrumpMax) << params.Name;
    EXPECT_TRUE(shown[North].Balanced) << params.Name;
    EXPECT_GT(shown[South].MinHcp, 0) << params.Name << ": game opposite a no trump";
  }
  // After a single raise that is passed out, South shows 3+ spades and fewer than 13 HCP, and
  // North shows at least five spades.
  const auto raise = ReadShownRanges(North, 0, Auction("1S,P,2S,P,P,P"), BidSystem::StdAmerican);
  EXPECT_GE(raise[South].MinLength[Spades], 3);
  EXPECT_LT(raise[South].MaxHcp, 13);
  EXPECT_GE(raise[North].MinLength[Spades], 5);
}

TEST(LeadDealer, EveryDealKeepsTheLeadersHandAndFitsEverySeatsRanges) {
  for (const auto& c : Auctions) {
    const LeadProblem problem = Problem(c.System, c.Dealer, c.Auction, c.LeaderHand);
    const TSeat leader = problem.Context.Leader;
    // Seed 5 makes the draws repeatable, and 200 deals per case give every seat's ranges many
    // chances to be broken.
    LeadDealer dealer(problem, 5);
    for (int i = 0; i < 200; ++i) {
      const DealArray deal = dealer.Next();
      ASSERT_TRUE(IsCompleteDeal(deal)) << c.Auction;
      ASSERT_EQ(deal[leader], problem.Hand) << c.Auction;
      for (TSeat seat = 0; seat < 4; ++seat) {
        if (seat == leader) continue;
        ASSERT_TRUE(FitsShownRanges(deal[seat], problem.Shown[seat]))
            << c.Auction << ": " << SeatNames[seat] << " in deal " << i;
      }
    }
    // A relaxation of 0 means the ranges were met as read and never widened.
    EXPECT_EQ(dealer.Relaxation(), 0) << c.Auction;
  }
}

// Auctions the engine bids on random deals: the ranges it reads back hold as read for nearly
// every leader's hand, and every deal drawn fits them.
TEST(LeadDealer, FitsTheRangesOfTheEnginesOwnAuctions) {
  PortableRandom random(31);
  int problems = 0, widened = 0;
  // Sixty random deals, cycling through the six systems and the four dealers; the engine bids each
  // deal, and the leader keeps the real hand.
  for (int i = 0; i < 60; ++i) {
    const DealArray actual = RandomDeal(random);
    const BidSystem system = bidding::AllBidSystems[static_cast<std::size_t>(i % 6)];
    const auto calls = bidding::BidDeal(actual, static_cast<TSeat>(i % 4), 0, {system, system});
    // A passed-out auction has no opening lead, so it is skipped and not counted.
    if (bidding::FinalContract(calls, static_cast<TSeat>(i % 4)).PassedOut) continue;
    const LeadProblem problem =
        MakeLeadProblem(actual, static_cast<TSeat>(i % 4), 0, calls, system);
    LeadDealer dealer(problem, static_cast<std::uint64_t>(i));
    for (int d = 0; d < 30; ++d) {
      const DealArray deal = dealer.Next();
      ASSERT_EQ(deal[problem.Context.Leader], actual[problem.Context.Leader]);
      ASSERT_TRUE(IsCompleteDeal(deal));
      // Once the dealer has widened, deals may break the ranges as read, so only deals drawn
      // before widening are checked against them.
      if (dealer.Relaxation() > 0) continue;
      for (TSeat seat = 0; seat < 4; ++seat) {
        if (seat == problem.Context.Leader) continue;
        ASSERT_TRUE(FitsShownRanges(deal[seat], problem.Shown[seat]))
            << bidding::AuctionToText(calls) << ": " << SeatNames[seat];
      }
    }
    ++problems;
    widened += dealer.Relaxation() > 0 ? 1 : 0;
  }
  // At least 40 of the 60 deals must give a lead problem, and at most one problem in ten may need
  // widening.
  EXPECT_GT(problems, 40);
  EXPECT_LE(widened * 10, problems);
}

TEST(LeadDealer, WidensRangesThatCannotBeMet) {
  struct Case {
    const char* what;
    void (*Set)(std::array<ShownRanges, 4>& shown);
  };
  // Each case sets a few ranges on an otherwise default problem. They are two seats needing 14
  // spades between them, and 44 HCP for North and South when only 27 are left after West's 13.
  // They also include a minimum above the maximum, and a hand that can exist but is rarely dealt.
  const Case cases[] = {
      {"more spades than there are",
       [](std::array<ShownRanges, 4>& s) {
         s[North].MinLength[Spades] = 7;
         s[East].MinLength[Spades] = 7;
       }},
      {"more points than there are",
       [](std::array<ShownRanges, 4>& s) {
         s[North].MinHcp = 22;
         s[South].MinHcp = 22;
       }},
      {"a range no hand can fit",
       [](std::array<ShownRanges, 4>& s) {
         s[East].MinHcp = 20;
         s[East].MaxHcp = 3;
       }},
      {"very rare hands",
       [](std::array<ShownRanges, 4>& s) {
         s[North].MinHcp = 25;
         s[North].MinLength[Hearts] = 7;
       }},
  };
  for (const auto& c : cases) {
    LeadProblem problem;
    problem.Context.Leader = West;
    problem.Hand = bidding::HoldingFromText("AKQ2.K73.82.J654");
    c.Set(problem.Shown);
    LeadDealer dealer(problem, 9);
    for (int i = 0; i < 20; ++i) {
      const DealArray deal = dealer.Next();
      ASSERT_TRUE(IsCompleteDeal(deal)) << c.what;
      ASSERT_EQ(deal[West], problem.Hand) << c.what;
      for (TSeat seat : {North, East, South})
        ASSERT_TRUE(FitsShownRanges(deal[seat], dealer.Ranges()[seat])) << c.what;
    }
    // Every case, including the rare but possible one, must have been widened.
    EXPECT_GT(dealer.Relaxation(), 0) << c.what;
  }
}

TEST(LeadProblem, SeesOnlyTheLeadersHandAndTheAuction) {
  // South opens 1NT and North raises to game; West leads.
  const auto calls = Auction("1N,P,3N,P,P,P");
  const auto west = bidding::HoldingFromText("KJ962.Q73.T84.A5");
  PortableRandom random(3);
  // Two layouts of the other 39 cards whose double-dummy best leads differ.
  std::array<DealArray, 2> layouts{};
  std::array<std::vector<CardWord>, 2> best{};
  InitDoubleDummy(1);
  // Draws random layouts around West's fixed hand, with no shown ranges, until two layouts give
  // different sets of best no-trump leads. k moves on after the first draw, and after that only
  // when the second set differs from the first.
  for (int k = 0; k < 2;) {
    LeadProblem p;
    p.Hand = west;
    p.Context.Leader = West;
    LeadDealer any(p, random.Next());
    layouts[k] = any.Next();
    int top = 0;
    const auto tricks = SolveOpeningLeads(layouts[k], NoTrump, West);
    for (const auto& t : tricks) top = std::max(top, t.Tricks);
    best[k].clear();
    for (const auto& t : tricks)
      if (t.Tricks == top) best[k].push_back(t.Card);
    std::sort(best[k].begin(), best[k].end());
    if (k == 0 || best[1] != best[0]) ++k;
  }
  const LeadProblem a = MakeLeadProblem(layouts[0], South, 0, calls, BidSystem::StdAmerican);
  const LeadProblem b = MakeLeadProblem(layouts[1], South, 0, calls, BidSystem::StdAmerican);
  // The hidden cards and their best leads differ, yet the two problems compare equal and share a
  // digest, so nothing of the other hands reaches a problem.
  EXPECT_EQ(a, b);
  EXPECT_EQ(LeadProblemDigest(a), LeadProblemDigest(b));

  // With FirstDeals and MaxDeals both 4 and one thread, the study is fixed at exactly four deals,
  // and the same seed then gives the same lead text for both problems.
  LeadStudyOptions options;
  options.Seed = 77;
  options.FirstDeals = 4;
  options.MaxDeals = 4;
  options.Threads = 1;
  const auto studyA = StudyLeads({a}, options);
  const auto studyB = StudyLeads({b}, options);
  EXPECT_EQ(LeadEntriesText(studyA[0].Leads), LeadEntriesText(studyB[0].Leads));
  EXPECT_EQ(studyA[0].Deals, 4);
}

// A problem's leads come from its own stream: they do not depend on the other problems studied
// with it, on their order or on the number of threads.
TEST(StudyLeads, EachProblemStandsAlone) {
  InitDoubleDummy(2);
  const LeadProblem a = Problem(BidSystem::StdAmerican, North, "1N,P,3N,P,P,P", "QJ94.T832.K5.J76");
  const LeadProblem b =
      Problem(BidSystem::StdAmerican, North, "1S,P,2S,P,4S,P,P,P", "K4.QJ82.A763.T95");
  LeadStudyOptions options;
  options.Seed = 5;
  options.FirstDeals = 4;
  options.MoreDeals = 2;
  options.MaxDeals = 6;
  options.Threads = 2;
  // b comes second in the joint study with two threads and alone in the one-thread study; its
  // leads, deal count and per-card averages must match.
  const auto both = StudyLeads({a, b}, options);
  options.Threads = 1;
  const auto alone = StudyLeads({b}, options);
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(LeadEntriesText(both[1].Leads), LeadEntriesText(alone[0].Leads));
  EXPECT_EQ(both[1].Deals, alone[0].Deals);
  // Thirteen averages, compared card by card in the same order, with trick averages exactly equal
  // as doubles.
  ASSERT_EQ(both[1].Averages.size(), 13u);
  for (std::size_t i = 0; i < 13; ++i) {
    EXPECT_EQ(both[1].Averages[i].Card, alone[0].Averages[i].Card);
    EXPECT_DOUBLE_EQ(both[1].Averages[i].Tricks, alone[0].Averages[i].Tricks);
  }
  // Every study stops somewhere between FirstDeals and MaxDeals.
  for (const auto& study : both) {
    EXPECT_GE(study.Deals, 4);
    EXPECT_LE(study.Deals, 6);
  }
}

TEST(StudyLeads, Overlap) {
  const CardWord qd = MakeCard(12, Diamonds), s4 = MakeCard(4, Spades), ah = MakeCard(14, Hearts);
  // The three cases agree with summing the smaller share of each card that both lists hold: 60 for
  // the shared queen, 0 for disjoint lists, and 55 plus 45 for the same lists in another order.
  EXPECT_EQ(LeadOverlap({{qd, 60}, {s4, 40}}, {{qd, 70}, {ah, 30}}), 60);
  EXPECT_EQ(LeadOverlap({{qd, 100}}, {{s4, 100}}), 0);
  EXPECT_EQ(LeadOverlap({{qd, 55}, {s4, 45}}, {{s4, 45}, {qd, 55}}), 100);
}

TEST(DoubleDummy, BatchAgreesWithSingleSolves) {
  InitDoubleDummy(2);
  PortableRandom random(17);
  std::vector<LeadDeal> deals;
  for (int i = 0; i < 6; ++i)
    deals.push_back({RandomDeal(random), static_cast<TStrain>(i % 5), static_cast<TSeat>(i % 4)});
  std::size_t reported = 0;
  // The progress callback's last report must equal the number of deals.
  const auto batch = SolveOpeningLeadsBatch(deals, [&](std::size_t done) { reported = done; });
  EXPECT_EQ(reported, deals.size());
  ASSERT_EQ(batch.size(), deals.size());
  for (std::size_t i = 0; i < deals.size(); ++i) {
    const auto single = SolveOpeningLeads(deals[i].Deal, deals[i].Strain, deals[i].Leader);
    ASSERT_EQ(batch[i].size(), 13u);
    // Every card of each single solve must appear in its batch entry with the same trick count.
    for (const auto& t : single) {
      const auto same = std::find_if(batch[i].begin(), batch[i].end(),
                                     [&](const CardTricks& b) { return b.Card == t.Card; });
      ASSERT_NE(same, batch[i].end());
      EXPECT_EQ(same->Tricks, t.Tricks) << i;
    }
  }
}

}  // namespace
}  // namespace karvane::tournament
