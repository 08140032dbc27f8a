/*
 * Builds the weighted opening-lead entries stored with an auction. ConventionalLead picks each
 * suit's usual card, and SuitLeadAppeal rates how natural the suit is. ChooseStoredLeads
 * multiplies that appeal by an exponential factor from the card's mean double-dummy tricks, keeps
 * the strongest few and scales them to whole weights adding to 100. LeadEntriesText writes the
 * result as text.
 */
#include "simulation/lead_blend.h"

#include <algorithm>
#include <cmath>

#include "core/text_forms.h"

namespace karvane {

namespace {

// Ranks held, from ace (14) down to two.
std::vector<int> RanksDown(RankMask holding) {
  std::vector<int> ranks;
  for (int r = 14; r >= 2; --r) {
    if (holding & (1 << r)) ranks.push_back(r);
  }
  return ranks;
}

bool HasSequenceTop(const std::vector<int>& r) {
  // Two touching cards headed by the jack or better (AK, KQ, QJ, JT).
  return r.size() >= 2 && r[0] >= 11 && r[0] - r[1] == 1;
}

}  // namespace

CardWord ConventionalLead(TSuit suit, RankMask holding, bool suitContract) {
  const std::vector<int> r = RanksDown(holding);
  if (r.empty()) return 0;
  auto card = [suit](int rank) { return MakeCard(rank, suit); };
  if (r.size() <= 2) return card(r[0]);
  if (HasSequenceTop(r)) return card(r[0]);
  // An interior sequence (KJT, AQJ, QT9): the top of the touching cards.
  if (r[1] >= 10 && r[1] - r[2] == 1 && r[0] - r[1] >= 2) return card(r[1]);
  if (suitContract && r[0] == 14) return card(14);
  const bool honour = r[0] >= 11;
  // Four or more cards headed by an honour give the fourth highest; exactly three give the lowest.
  // Without an honour, 9 7 5 2 gives the 7 and 8 6 3 gives the 8.
  if (honour) return r.size() >= 4 ? card(r[3]) : card(r.back());
  return card(r.size() >= 4 ? r[1] : r[0]);
}

double SuitLeadAppeal(TSuit suit, RankMask holding, const LeadContext& context,
                      const std::array<RankMask, 4>& hand) {
  const std::vector<int> r = RanksDown(holding);
  if (r.empty()) return 0;
  const bool suitContract = context.Strain != NoTrump;
  const bool trumpSuit = suitContract && suit == context.Strain;
  double appeal = 5;
  if (r.size() == 2) appeal = 7;
  if (r.size() >= 4 && r[0] >= 11) appeal = suitContract ? 14 : 30;
  if (r.size() >= 5) appeal += suitContract ? 2 : 8;
  // AK or KQ, or a sequence top in three or more cards, rates 35; a bare QJ or JT doubleton rates
  // 22.
  if (HasSequenceTop(r)) appeal = std::max(appeal, r[1] >= 12 || r.size() >= 3 ? 35.0 : 22.0);
  if (suitContract && !trumpSuit && r.size() == 1) {
    const int trumps = CountCards(hand[context.Strain]);
    appeal = std::max(appeal, trumps >= 1 && trumps <= 3 ? 22.0 : 10.0);
  }
  // The trump suit overrides everything above: 9 for two or more trumps below the queen, 3
  // otherwise.
  if (trumpSuit) appeal = (r.size() >= 2 && r[0] < 12) ? 9 : 3;
  // Leading away from a lone king or queen into a suit contract gives tricks away.
  if (suitContract && !trumpSuit && !HasSequenceTop(r) && r[0] >= 12 && r[0] <= 13 && r.size() <= 3)
    appeal = std::min(appeal, 3.0);
  // A partner's suit is raised before the declarer-side cut, so a suit bid on both sides ends at
  // no less than 13.5.
  if (context.PartnerSuits & (1u << suit)) appeal = std::max(appeal, 45.0);
  if (context.DeclarerSideSuits & (1u << suit)) appeal *= 0.3;
  return appeal;
}

std::vector<WeightedLead> ChooseStoredLeads(const std::array<RankMask, 4>& hand,
                                            const LeadContext& context,
                                            const std::vector<CardAverage>& averages,
                                            const LeadBlend& blend) {
  // A card missing from averages counts as the worst average. The factor is 1 for the best card
  // and falls from there; with Sharpness 2, half a trick worse gives exp(-1), about 0.37.
  double best = 0, worst = 13;
  for (const auto& a : averages) {
    best = std::max(best, a.Tricks);
    worst = std::min(worst, a.Tricks);
  }
  const auto averageOf = [&](CardWord card) {
    for (const auto& a : averages) {
      if (a.Card == card) return a.Tricks;
    }
    return worst;
  };
  const auto factor = [&](double tricks) { return std::exp(blend.Sharpness * (tricks - best)); };

  struct Scored {
    CardWord Card;
    double Weight;
  };
  std::vector<Scored> scored;
  const bool suitContract = context.Strain != NoTrump;
  for (TSuit suit = 0; suit < 4; ++suit) {
    if (hand[suit] == 0) continue;
    const double appeal = SuitLeadAppeal(suit, hand[suit], context, hand);
    const CardWord card = ConventionalLead(suit, hand[suit], suitContract);
    const double conventional = averageOf(card);
    scored.push_back({card, appeal * factor(conventional)});
    // The suit's best card by the average, when that is not the conventional one.
    CardWord other = 0;
    // Another card of the suit is added only if its average beats the conventional card's
    // strictly. Of equal averages, the highest rank is kept.
    double otherTricks = conventional;
    for (int rank = 14; rank >= 2; --rank) {
      const CardWord c = MakeCard(rank, suit);
      if (!(hand[suit] & (1 << rank)) || c == card) continue;
      if (averageOf(c) > otherTricks) {
        other = c;
        otherTricks = averageOf(c);
      }
    }
    if (other != 0) scored.push_back({other, appeal * blend.OffbeatShare * factor(otherTricks)});
  }
  std::stable_sort(scored.begin(), scored.end(),
                   [](const Scored& a, const Scored& b) { return a.Weight > b.Weight; });
  if (scored.size() > 4) scored.resize(4);
  // Entries too faint to matter are left out.
  while (scored.size() > 1 && scored.back().Weight < scored.front().Weight * 0.03)
    scored.pop_back();

  double total = 0;
  for (const auto& s : scored) total += s.Weight;
  std::vector<WeightedLead> leads;
  int given = 0;
  for (const auto& s : scored) {
    // Each entry is floored to whole percent, with at least 1. For example, weights of two thirds
    // and one third give 66 and 33, and the first entry then becomes 67.
    const int w = std::max(1, static_cast<int>(std::floor(s.Weight * 100 / total)));
    leads.push_back({s.Card, w});
    given += w;
  }
  // The first entry takes what rounding left over (or gives back any excess).
  if (!leads.empty()) leads.front().Weight += 100 - given;
  return leads;
}

std::string LeadEntriesText(const std::vector<WeightedLead>& leads) {
  std::string text;
  for (const auto& lead : leads) {
    if (!text.empty()) text += ' ';
    text += CardToText(lead.Card) + ":" + std::to_string(lead.Weight);
  }
  return text;
}

}  // namespace karvane
