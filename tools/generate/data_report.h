// Figures on a written tournament: how good each system's main auctions are against par, how
// often the stored opening leads keep the double-dummy result, and how the field's contracts
// spread over strains and levels.
#pragma once

#include <string>

namespace karvane::generate {

// folder holds KarvaneINI.txt and the six auction databases. Returns the report as text.
std::string TournamentReport(const std::string& folder);

}  // namespace karvane::generate
