// The opening leads stored with each auction: the cards a good player would consider against the
// final contract, each weighted by how natural it is and by what it costs double dummy.
#pragma once

#include <string>
#include <vector>

#include "core/hands.h"

namespace karvane::generate {

struct LeadContext {
  TStrain Strain = NoTrump;
  TSeat Leader = West;
  // Suits bid by the leader's partner and by declarer's side during the auction (bit per suit).
  unsigned PartnerSuits = 0;
  unsigned DeclarerSideSuits = 0;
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

// Up to four entries, weights adding to 100, every card held by the leader. cardTricks gives the
// defenders' double-dummy tricks after each possible lead (SolveOpeningLeads).
struct CardTricks;
std::vector<WeightedLead> ChooseStoredLeads(const std::array<RankMask, 4>& hand,
                                            const LeadContext& context,
                                            const std::vector<CardTricks>& cardTricks);

// "QD:60 4S:40" as stored after "Leads:".
std::string LeadEntriesText(const std::vector<WeightedLead>& leads);

}  // namespace karvane::generate
