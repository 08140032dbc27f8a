/*
 * Checks how opening leads are picked. ConventionalLead names the card led from a single holding,
 * depending on whether the contract is in a suit. ChooseStoredLeads turns double-dummy results for
 * each possible lead into up to four weighted leads. LeadEntriesText prints those leads as text.
 */
#include "generate/stored_leads.h"

#include <gtest/gtest.h>

#include "core/text_forms.h"
#include "generate/deal_generator.h"
#include "generate/double_dummy.h"

namespace karvane::generate {
namespace {

// Builds a rank mask with one bit per rank letter, so "KQ5" sets three bits; a repeated letter
// changes nothing.
RankMask Holding(std::string_view ranks) {
  RankMask m = 0;
  for (char c : ranks) m |= 1 << RankFromChar(c);
  return m;
}

struct LeadCase {
  const char* holding;
  bool suitContract;
  const char* card;
};

TEST(ConventionalLead, CardFromEachKindOfHolding) {
  const LeadCase cases[] = {
      {"KQ5", true, "KS"},    {"KQ", false, "KS"},  {"AK7", true, "AS"},  {"QJT4", false, "QS"},
      {"KJT3", false, "JS"},  {"AQJ", false, "QS"}, {"A852", true, "AS"}, {"A852", false, "2S"},
      {"K9742", false, "4S"}, {"Q84", true, "4S"},  {"84", true, "8S"},   {"7", true, "7S"},
      {"9743", false, "7S"},  {"952", false, "9S"},
  };
  for (const auto& c : cases) {
    // The same holding can give different cards: from "A852" the ace is led in a suit contract and
    // the two at no trump.
    EXPECT_EQ(CardToText(ConventionalLead(Spades, Holding(c.holding), c.suitContract)), c.card)
        << c.holding << (c.suitContract ? " suit" : " no trump");
  }
}

TEST(ChooseStoredLeads, WeightsAddToHundredAndCardsAreHeld) {
  InitDoubleDummy(1);
  PortableRandom random(11);
  for (int i = 0; i < 30; ++i) {
    const DealArray deal = RandomDeal(random);
    LeadContext context;
    // Over the loop, strains cycle through all five and leaders through all four seats; every
    // third deal marks one partner suit.
    context.Strain = static_cast<TStrain>(i % 5);
    context.Leader = static_cast<TSeat>(i % 4);
    context.PartnerSuits = (i % 3 == 0) ? 1u << (i % 4) : 0;
    const auto tricks = SolveOpeningLeads(deal, context.Strain, context.Leader, 0);
    const auto leads = ChooseStoredLeads(deal[context.Leader], context, tricks);
    ASSERT_FALSE(leads.empty());
    ASSERT_LE(leads.size(), 4u);
    int total = 0;
    for (const auto& lead : leads) {
      EXPECT_GE(lead.Weight, 1);
      // Masking off the low two bits leaves the card's rank bit, which must be present in the
      // leader's holding for that suit.
      EXPECT_TRUE(deal[context.Leader][CardSuit(lead.Card)] & (lead.Card & ~3))
          << CardToText(lead.Card);
      total += lead.Weight;
    }
    EXPECT_EQ(total, 100) << LeadEntriesText(leads);
  }
}

TEST(ChooseStoredLeads, PrefersLeadsThatKeepTheDoubleDummyResult) {
  InitDoubleDummy(1);
  PortableRandom random(21);
  double kept = 0, all = 0;
  for (int i = 0; i < 60; ++i) {
    const DealArray deal = RandomDeal(random);
    LeadContext context;
    context.Strain = static_cast<TStrain>(i % 5);
    context.Leader = West;
    const auto tricks = SolveOpeningLeads(deal, context.Strain, West, 0);
    int best = 0;
    for (const auto& t : tricks) best = std::max(best, t.Tricks);
    for (const auto& lead : ChooseStoredLeads(deal[West], context, tricks)) {
      for (const auto& t : tricks) {
        // A lead's weight counts as kept only when its solved trick count equals the best over all
        // leads.
        if (t.Card == lead.Card && t.Tricks == best) kept += lead.Weight;
      }
      all += lead.Weight;
    }
  }
  EXPECT_GT(kept / all, 0.75);
}

TEST(LeadEntriesText, Format) {
  EXPECT_EQ(LeadEntriesText({{MakeCard(12, Diamonds), 60}, {MakeCard(4, Spades), 40}}),
            "QD:60 4S:40");
}

}  // namespace
}  // namespace karvane::generate
