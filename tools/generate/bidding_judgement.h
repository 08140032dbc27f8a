// Judgement figures of bid auctions, as a strong player reviewing them would count the faults:
// unsound penalty doubles of games, missed slams and games, strong hands that stay silent,
// Blackwood without a fit, no-trump bids without values, responders without a bid, negative
// doubles that hide a five-card major, answers to an ask passed in a misfit and hands that should
// open but pass. Next to them the shares that a good auction reaches: games with 25+ and a fit,
// makeable slams with 30+, and how doubled contracts fare.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "bidding/engine/bid_system.h"
#include "core/hands.h"
#include "tournament/double_dummy.h"

namespace karvane::generate {

// The generator's reports work on what the tournament library makes.
using namespace karvane::tournament;

enum class Fault : int {
  UnsoundGameDouble,        // a penalty double of a game on 7 or less, or with 2 trumps or less
  MissedSlam,               // 31+ together, a small slam makes, the side stops below it
  GameValuesPartScore,      // 25+ together without a major fit, a game makes, a part score played
  StrongHandSilent,         // 15-21 passes over their bid, they play a part score undoubled, and
                            // bidding on in no trump or a fit would have gained 2 IMPs or more
  SlamWithoutFit,           // Blackwood or a suit slam without an eight-card fit in the strain
  NoTrumpWithoutValues,     // a natural 1NT on 5 or less, 2NT or 3NT on 7 or less, when
                            // partner has not shown 16 or more
  ResponderWithoutBid,      // 6+ passes partner's one of a suit when the opponents are silent
  NegativeDoubleOverMajor,  // a negative double with a good five-card major nobody has bid
  AskReplyPassedInMisfit,   // the answer to Stayman or a 2NT ask passed with 6 trumps or fewer
  NoOpening,                // 12+ passes in the first three seats before anyone bids (fourth
                            // seat: 12+ and 15 counting the spades)
};
inline constexpr int FaultCount = static_cast<int>(Fault::NoOpening) + 1;

std::string_view FaultName(Fault fault);

// One auction bid on a deal, with the deal's double-dummy table and par.
struct JudgedAuction {
  DealArray Deal{};
  TSeat Dealer = North;
  TVulnerability Vulnerability = 0;
  const DoubleDummyTable* Table = nullptr;
  int Par = 0;  // North-South
  std::vector<TCallCode> Calls;
  std::array<bidding::BidSystem, 2> Systems{};  // North-South, East-West
};

// The faults an auction shows, each at most once per auction.
std::array<bool, FaultCount> FaultsOf(const JudgedAuction& auction);

struct JudgementTally {
  int Auctions = 0;
  std::array<int, FaultCount> Faults{};
  double Imps = 0;                   // |IMPs| of the contract's double-dummy score against par
  int FitGameDeals = 0;              // a side holds 25+ and an eight-card fit
  int FitGamesBid = 0;               // ... and bids a game or more
  int SlamDeals = 0;                 // a side holds 30+ and a small slam makes double dummy
  int SlamsBid = 0;                  // ... and declares a slam that makes
  int Slams = 0, SlamsMade = 0;      // slams declared, and of them those that make
  int Doubled = 0, DoubledMade = 0;  // doubled or redoubled contracts, and those that make

  void Add(const JudgedAuction& auction);
  double MeanImps() const { return Auctions ? Imps / Auctions : 0; }
};

// A table of tallies by name, one line each: the fault counts, then the shares.
std::string FormatJudgement(const std::vector<std::pair<std::string, JudgementTally>>& rows);

// How the contracts of a field spread: part scores, games, slams, passed out; and on deals where a
// slam makes, how many tables bid one that makes.
struct FieldTally {
  double Tables = 0, PartScores = 0, Games = 0, Slams = 0, PassedOut = 0;
  double SlamDealTables = 0, SlamsMadeThere = 0;

  // contract as in the board database ("4SX", "PASS"), tricks taken; slamMakes: double dummy
  // gives a side twelve tricks in some strain on this deal.
  void Add(const std::string& contract, int tricks, double count, bool slamMakes);
};
std::string FormatField(const FieldTally& field);

// Whether a side (either seat declaring) takes at least `tricks` in some strain.
bool SideMakes(const DoubleDummyTable& table, TSide side, int tricks);

}  // namespace karvane::generate
