// The opening leads stored with each auction: the cards a good player would consider against the
// final contract, each weighted by how natural it is and by how it fares on average over deals
// that agree with the leader's hand and the auction (never on the actual deal).
#pragma once

#include <string>
#include <vector>

#include "core/hands.h"

namespace karvane {

struct LeadContext {
  TStrain Strain = NoTrump;
  TSeat Leader = West;
  // Suits bid by the leader's partner and by declarer's side during the auction (bit per suit).
  unsigned PartnerSuits = 0;
  unsigned DeclarerSideSuits = 0;

  bool operator==(const LeadContext&) const = default;
};

struct WeightedLead {
  CardWord Card = 0;
  int Weight = 0;
};

// The conventional card from a holding: top of a sequence, the ace in a suit contract rather
// than an underlead, fourth best from a long suit headed by an honour, low from three to an
// honour, top of a doubleton, and a high spot from small cards.
CardWord ConventionalLead(TSuit suit, RankMask holding, bool suitContract);

// How natural it is to lead this suit here, before double dummy has a say.
double SuitLeadAppeal(TSuit suit, RankMask holding, const LeadContext& context,
                      const std::array<RankMask, 4>& hand);

// The defenders' mean double-dummy tricks after a lead, over the deals drawn for the problem.
struct CardAverage {
  CardWord Card = 0;
  double Tricks = 0;
};

// How the average tricks and the conventional appeal are blended: a lead's weight is its appeal
// times exp(Sharpness * (its average - the best average)); a card other than the suit's
// conventional one (the ace rather than low, low rather than the king) is considered only when
// it does better on average, with OffbeatShare of the suit's appeal.
struct LeadBlend {
  double Sharpness = 2.0;
  double OffbeatShare = 0.25;
};

// Up to four entries, weights adding to 100, every card held by the leader. averages gives every
// card the leader holds (cards missing from it count as the worst average).
std::vector<WeightedLead> ChooseStoredLeads(const std::array<RankMask, 4>& hand,
                                            const LeadContext& context,
                                            const std::vector<CardAverage>& averages,
                                            const LeadBlend& blend = {});

// "QD:60 4S:40" as stored after "Leads:".
std::string LeadEntriesText(const std::vector<WeightedLead>& leads);

}  // namespace karvane
