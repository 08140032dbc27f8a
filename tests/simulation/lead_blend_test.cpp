#include "simulation/lead_blend.h"

#include <gtest/gtest.h>

#include "core/text_forms.h"
#include "simulation/random_deal.h"

namespace karvane {
namespace {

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
    EXPECT_EQ(CardToText(ConventionalLead(Spades, Holding(c.holding), c.suitContract)), c.card)
        << c.holding << (c.suitContract ? " suit" : " no trump");
  }
}

// Averages for every card of the hand: `tricks` for every card unless `except` names it.
std::vector<CardAverage> Averages(const std::array<RankMask, 4>& hand, double tricks,
                                  const std::vector<CardAverage>& except = {}) {
  std::vector<CardAverage> out;
  for (TSuit suit = 0; suit < 4; ++suit) {
    for (int rank = 2; rank <= 14; ++rank) {
      if (!(hand[suit] & (1 << rank))) continue;
      double t = tricks;
      for (const auto& e : except)
        if (e.Card == MakeCard(rank, suit)) t = e.Tricks;
      out.push_back({MakeCard(rank, suit), t});
    }
  }
  return out;
}

int WeightOf(const std::vector<WeightedLead>& leads, const char* card) {
  for (const auto& lead : leads)
    if (CardToText(lead.Card) == card) return lead.Weight;
  return 0;
}

TEST(ChooseStoredLeads, WeightsAddToHundredAndCardsAreHeld) {
  PortableRandom random(11);
  for (int i = 0; i < 60; ++i) {
    const DealArray deal = RandomDeal(random);
    LeadContext context;
    context.Strain = static_cast<TStrain>(i % 5);
    context.Leader = static_cast<TSeat>(i % 4);
    context.PartnerSuits = (i % 3 == 0) ? 1u << (i % 4) : 0;
    std::vector<CardAverage> averages = Averages(deal[context.Leader], 0);
    for (auto& a : averages) a.Tricks = random.Below(9) / 2.0;
    const auto leads = ChooseStoredLeads(deal[context.Leader], context, averages);
    ASSERT_FALSE(leads.empty());
    ASSERT_LE(leads.size(), 4u);
    int total = 0;
    for (const auto& lead : leads) {
      EXPECT_GE(lead.Weight, 1);
      EXPECT_TRUE(deal[context.Leader][CardSuit(lead.Card)] & (lead.Card & ~3))
          << CardToText(lead.Card);
      total += lead.Weight;
    }
    EXPECT_EQ(total, 100) << LeadEntriesText(leads);
  }
}

TEST(ChooseStoredLeads, BlendsTheAverageWithTheConventionalAppeal) {
  // West: KQJ72 of spades, A64 hearts, 953 diamonds, 82 clubs.
  const std::array<RankMask, 4> hand = {Holding("82"), Holding("953"), Holding("A64"),
                                        Holding("KQJ72")};
  LeadContext noTrump;
  const auto card = [](const char* text) { return TextToCard(text); };

  // Alike on average: the top of the spade sequence leads the way.
  auto leads = ChooseStoredLeads(hand, noTrump, Averages(hand, 5));
  EXPECT_EQ(CardToText(leads.front().Card), "KS");
  EXPECT_GT(WeightOf(leads, "KS"), 50);

  // Partner's suit comes first when it does as well.
  LeadContext partnerBidClubs;
  partnerBidClubs.PartnerSuits = 1u << Clubs;
  leads = ChooseStoredLeads(hand, partnerBidClubs, Averages(hand, 5));
  EXPECT_EQ(CardToText(leads.front().Card), "8C");

  // A lead a trick and a half better on average than the rest beats the sequence.
  leads = ChooseStoredLeads(hand, noTrump, Averages(hand, 5, {{card("9D"), 6.5}}));
  EXPECT_EQ(CardToText(leads.front().Card), "9D") << LeadEntriesText(leads);
  // ... and one as much worse all but vanishes.
  leads = ChooseStoredLeads(hand, noTrump, Averages(hand, 5, {{card("KS"), 3.5}}));
  EXPECT_LT(WeightOf(leads, "KS"), 15) << LeadEntriesText(leads);

  // Another card of the suit appears only when it does better than the conventional one, and
  // takes the lead only when it does clearly better.
  leads = ChooseStoredLeads(hand, noTrump, Averages(hand, 5, {{card("2S"), 5.2}}));
  EXPECT_GT(WeightOf(leads, "2S"), 0) << LeadEntriesText(leads);
  EXPECT_GT(WeightOf(leads, "KS"), WeightOf(leads, "2S")) << LeadEntriesText(leads);
  leads = ChooseStoredLeads(hand, noTrump, Averages(hand, 5, {{card("2S"), 6}}));
  EXPECT_EQ(CardToText(leads.front().Card), "2S") << LeadEntriesText(leads);
  leads = ChooseStoredLeads(hand, noTrump, Averages(hand, 5, {{card("2S"), 4.8}}));
  EXPECT_EQ(WeightOf(leads, "2S"), 0) << LeadEntriesText(leads);
}

TEST(LeadEntriesText, Format) {
  EXPECT_EQ(LeadEntriesText({{MakeCard(12, Diamonds), 60}, {MakeCard(4, Spades), 40}}),
            "QD:60 4S:40");
}

}  // namespace
}  // namespace karvane
