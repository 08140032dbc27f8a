// Figures on a written tournament: how good each system's main auctions are against par, how
// often the stored opening leads keep the double-dummy result, and how the field's contracts
// spread over strains and levels.
#pragma once

#include <string>

#include "tournament/tournament.h"

namespace karvane::generate {

// The generator's reports work on what the tournament library makes.
using namespace karvane::tournament;

// folder holds KarvaneINI.txt and the six auction databases. Returns the report as text.
std::string TournamentReport(const std::string& folder);

}  // namespace karvane::generate
