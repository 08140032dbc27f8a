// The whole tournament from a seed: 351 boards with the field's results, and for each bidding
// system the stored auctions of every board.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

#include "bidding/engine/bid_system.h"
#include "core/hands.h"
#include "simulation/lead_dealer.h"
#include "tournament/board_writer.h"
#include "tournament/double_dummy.h"
#include "tournament/field_results.h"
#include "tournament/lead_study.h"

namespace karvane::tournament {

struct BoardPlan {
  int Section = 1;  // 1..12
  int Number = 1;   // board number within the session
  int Index = 0;    // 0..350 through the tournament
  DealArray Deal{};
  TSeat FirstSeat = North;  // the seat the deal text starts with
  TSeat Dealer = North;
  TVulnerability Vulnerability = 0;
};

// Boards whose published facts the data must show ("1.1" holds "1,E,3DX,7,300", ...).
struct PinnedFacts {
  bool EastThreeDiamondsDoubled = false;  // 1.1
  bool SevenLines = false;                // 1.2: dealer South, E-W vulnerable, deal from East
  bool PassedOutLine = false;             // 2.10
  bool EastPassLine = false;              // 4.30
};
PinnedFacts PinnedFactsOf(int section, int number);

// Which boards a tournament holds: the boards of each of the twelve sessions (0: none), and
// whether it is the built-in tournament, whose published boards are pinned.
struct TournamentShape {
  std::array<int, 12> Sessions{};
  bool BuiltIn = false;
  int Boards() const;
  bool operator==(const TournamentShape&) const = default;
};
TournamentShape BuiltInShape();
// One session of the given number of boards (1..36).
TournamentShape OneSession(int boards);

// The deal, dealer, vulnerability and first seat of a board, drawn from its own stream; attempt
// moves to another stream when a pinned fact needs another deal. Board index of the tournament's
// shape; a board's draw depends on its index alone, so the first boards of any shape are alike.
BoardPlan PlanBoard(std::uint64_t seed, int index, int attempt,
                    const TournamentShape& shape = BuiltInShape());

// The 20 tables of the field: each bids the deal (a system drawn per pair, a style per seat) and
// takes the double-dummy tricks of its contract plus the field's error.
std::vector<TableResult> PlayField(const BoardPlan& plan, const DoubleDummyTable& table,
                                   std::uint64_t seed, int attempt);

// The auctions of one board in one system before they are written: the engine's main line first,
// then at each of South's turns up to two of South's alternatives, each continued by the engine;
// at most ten, none repeated.
std::vector<std::vector<TCallCode>> SequenceAuctions(const BoardPlan& plan,
                                                     bidding::BidSystem system);

// A stored auction before its leads are chosen: the line up to "Leads:" and, unless the
// auction was passed out, the opening lead it poses.
struct StoredAuction {
  std::string Text;
  bool HasLead = false;
  LeadProblem Problem;
};

// The stored auctions of one board in one system: the main line first, then South's alternatives
// (those that fit their line), each with EWTricks on East-West contracts.
std::vector<StoredAuction> StoredAuctions(const BoardPlan& plan, bidding::BidSystem system,
                                          const DoubleDummyTable& table);

// The line as stored: the auction, then the leads (the weakest entries give way to the width).
std::string StoredLine(const StoredAuction& line, const std::vector<WeightedLead>& leads);

struct TournamentFiles {
  std::string BoardDatabase;                 // "KarvaneINI"
  std::array<std::string, 6> SequenceFiles;  // in the order of AllBidSystems
  // Figures of the lead study.
  int LeadLines = 0;        // stored auctions with an opening lead
  int LeadProblems = 0;     // distinct problems among them
  long long LeadDeals = 0;  // deals drawn and solved for them
  int WidenedProblems = 0;  // problems whose ranges had to be widened
};

// Makes everything, reporting the progress of each phase. leadOptions, when given, replaces the
// lead study's defaults (its Seed included, so the leads can be drawn again from other deals).
// shape says which boards to make; a stop request ends the work with SolveCancelled.
TournamentFiles MakeTournament(std::uint64_t seed, int threads, const ProgressReport& progress,
                               const LeadStudyOptions* leadOptions = nullptr,
                               const TournamentShape& shape = BuiltInShape(),
                               std::stop_token stop = {});

// "[1.1]" sections of stored auctions, CR LF, an empty line between sections and at the end.
std::string SequenceFileText(const std::vector<std::string>& keys,
                             const std::vector<std::vector<std::string>>& sections);

}  // namespace karvane::tournament
