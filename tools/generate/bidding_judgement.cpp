/*
 * Judges finished auctions against fixed bidding rules and adds the results into tallies. A
 * Reading is built per auction: it holds each call's meaning, the final contract and each hand's
 * evaluated facts, and the ten checks read only from it. FaultsOf runs every check into an array
 * indexed by Fault. JudgementTally::Add adds that array to running counts, together with IMPs
 * against par and the rates of fit games and slams, and FormatJudgement prints several tallies as
 * columns. FieldTally and FormatField count contracts given as text, with a weight per table.
 */
#include "generate/bidding_judgement.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "bidding/engine/auction_rules.h"
#include "bidding/engine/bidding_engine.h"
#include "bidding/engine/call_meaning.h"
#include "bidding/engine/hand_facts.h"
#include "generate/bidding_report.h"
#include "scoring/contract_score.h"

namespace karvane::generate {

using namespace karvane::bidding;

namespace {

bool IsMajor(int s) { return s == Hearts || s == Spades; }

// Game needs 3 in no trump, 4 in a major and 5 in a minor.
int GameLevel(TStrain strain) { return strain == NoTrump ? 3 : IsMajor(strain) ? 4 : 5; }

// 4H and 3NT count as game bids, 4D does not, and any six- or seven-level bid does.
bool IsGameBid(TCallCode bid) { return CallLevel(bid) >= GameLevel(CallStrain(bid)); }

// A holds a reference, so the auction must outlive the Reading. Hands is indexed by seat, and
// Meanings is read at the same index as the call it belongs to.
struct Reading {
  const JudgedAuction& A;
  std::array<HandFacts, 4> Hands;
  std::vector<CallMeaning> Meanings;
  ContractResult Contract;

  explicit Reading(const JudgedAuction& a)
      : A(a),
        Meanings(
            ReadAuctionMeanings(a.Dealer, a.Vulnerability, a.Calls, a.Systems[0], a.Systems[1])),
        Contract(FinalContract(a.Calls, a.Dealer)) {
    for (int s = 0; s < 4; ++s) Hands[s] = EvaluateHand(a.Deal[s]);
  }
  // The seat that made the i-th call, counted from the dealer.
  TSeat Seat(std::size_t i) const { return SeatOfCall(A.Dealer, static_cast<int>(i)); }
  int SideHcp(TSide side) const {
    int hcp = 0;
    for (int s = 0; s < 4; ++s)
      if (SideOf(static_cast<TSeat>(s)) == side) hcp += Hands[s].Hcp;
    return hcp;
  }
  int SideLength(TSide side, int suit) const {
    int n = 0;
    for (int s = 0; s < 4; ++s)
      if (SideOf(static_cast<TSeat>(s)) == side) n += Hands[s].Length[suit];
    return n;
  }
  bool SideHasFit(TSide side) const {
    for (int s = 0; s < 4; ++s)
      if (SideLength(side, s) >= 8) return true;
    return false;
  }
  bool Declares(TSide side) const {
    return !Contract.PassedOut && SideOf(Contract.Declarer) == side;
  }
  // Double-dummy tricks for the contract's strain and declarer. This is only meaningful when the
  // auction was not passed out.
  int Tricks() const { return A.Table->Tricks[CallStrain(Contract.Contract)][Contract.Declarer]; }
  // For example, 4S needs 10 tricks.
  bool Made() const { return Tricks() >= CallLevel(Contract.Contract) + 6; }
  // The side bid a game (or more) at some point of the auction.
  bool BidGame(TSide side) const {
    for (std::size_t i = 0; i < A.Calls.size(); ++i)
      if (SideOf(Seat(i)) == side && IsBid(A.Calls[i]) && IsGameBid(A.Calls[i])) return true;
    return false;
  }
};

// Rebuilds the auction up to each double to find the bid it doubles. Only natural or penalty
// meanings count. It triggers when the doubler of a game has 7 HCP or less or, in a suit, two
// cards or fewer in that suit. For example, a double of 4H with 9 HCP and two hearts is caught.
bool UnsoundGameDouble(const Reading& r) {
  std::vector<TCallCode> prefix;
  for (std::size_t i = 0; i < r.A.Calls.size(); ++i) {
    const TCallCode c = r.A.Calls[i];
    if (c == CallDouble) {
      const AuctionState state = ReadAuction(prefix);
      const ConventionId how = r.Meanings[i].Convention;
      const bool penalty = how == ConventionId::PenaltyDouble || how == ConventionId::None;
      if (penalty && IsGameBid(state.LastBid)) {
        const HandFacts& h = r.Hands[r.Seat(i)];
        const TStrain strain = CallStrain(state.LastBid);
        if (h.Hcp <= 7 || (strain != NoTrump && h.Length[strain] <= 2)) return true;
      }
    }
    prefix.push_back(c);
  }
  return false;
}

// Any strain by any seat of the side reaching 12 double-dummy tricks counts as a making slam,
// including no trump.
bool MissedSlam(const Reading& r) {
  for (TSide side : {NorthSouth, EastWest}) {
    if (r.SideHcp(side) < 31 || !SideMakes(*r.A.Table, side, 12)) continue;
    if (!r.Declares(side) || CallLevel(r.Contract.Contract) < 6) return true;
  }
  return false;
}

// Fires for a side with 25+ HCP and no 8-card major fit that plays an undoubled part score while
// some strain makes game for one of its seats. For example, 9 tricks in no trump or 11 in clubs.
bool GameValuesPartScore(const Reading& r) {
  for (TSide side : {NorthSouth, EastWest}) {
    if (r.SideHcp(side) < 25 || !r.Declares(side)) continue;
    if (r.SideLength(side, Hearts) >= 8 || r.SideLength(side, Spades) >= 8) continue;
    if (IsGameBid(r.Contract.Contract) || r.Contract.Doubled != 0) continue;
    for (int strain = 0; strain < 5; ++strain) {
      for (int s = 0; s < 4; ++s) {
        if (SideOf(static_cast<TSeat>(s)) != side) continue;
        if (r.A.Table->Tricks[strain][s] >= GameLevel(static_cast<TStrain>(strain)) + 6)
          return true;
      }
    }
  }
  return false;
}

// Two stages. First it asks whether bidding on would have paid for the side that is not declaring.
// Then it looks for a pass by that side, made over the opponents' last undoubled bid, with 15-21
// HCP.
bool StrongHandSilent(const Reading& r) {
  if (r.Contract.PassedOut || r.Contract.Doubled != 0 || IsGameBid(r.Contract.Contract))
    return false;
  // Only where it costs: bidding on in no trump or a fit would have gained two IMPs or more.
  const TSide theirs = SideOf(r.Contract.Declarer);
  const TSeat declarer = r.Contract.Declarer;
  // Scores from our side's view (ContractScore gives North-South's).
  const int sign = theirs == NorthSouth ? -1 : 1;
  const int defending = sign * ContractScore(r.Contract.Contract, 0, declarer,
                                             IsVulnerable(theirs, r.A.Vulnerability), r.Tricks());
  bool costs = false;
  for (int strain = 0; strain < 5; ++strain) {
    const int level =
        CallLevel(r.Contract.Contract) + (strain > CallStrain(r.Contract.Contract) ? 0 : 1);
    if (level > 7) continue;
    // A strain worth naming: no trump or an eight-card fit.
    if (strain != NoTrump && r.SideLength(theirs == NorthSouth ? EastWest : NorthSouth, strain) < 8)
      continue;
    for (int s = 0; s < 4; ++s) {
      const auto seat = static_cast<TSeat>(s);
      if (SideOf(seat) == theirs) continue;
      const int score = sign * ContractScore(BidCode(level, strain), 0, seat,
                                             IsVulnerable(SideOf(seat), r.A.Vulnerability),
                                             r.A.Table->Tricks[strain][s]);
      // The contract is scored undoubled with double-dummy tricks. Any of our seats gaining two
      // IMPs or more is enough.
      if (ImpsForDifference(score - defending) >= 2) costs = true;
    }
  }
  if (!costs) return false;
  std::vector<TCallCode> prefix;
  for (std::size_t i = 0; i < r.A.Calls.size(); ++i) {
    const TSeat seat = r.Seat(i);
    const AuctionState state = ReadAuction(prefix);
    // LastBidIndex is negative before any bid, which rules out passes made ahead of the opening.
    if (r.A.Calls[i] == CallPass && SideOf(seat) != theirs && state.LastBidIndex >= 0 &&
        SideOf(r.Seat(static_cast<std::size_t>(state.LastBidIndex))) == theirs &&
        state.Doubled == 0) {
      const int hcp = r.Hands[seat].Hcp;
      if (hcp >= 15 && hcp <= 21) return true;
    }
    prefix.push_back(r.A.Calls[i]);
  }
  return false;
}

// At the first call read as Key Card Blackwood, the asking side must end as declarer with an
// 8-card fit in the final strain. In no trump, any 8-card fit will do. Apart from Blackwood, a
// suit slam with fewer than 8 trumps between the two hands also counts.
bool SlamWithoutFit(const Reading& r) {
  for (std::size_t i = 0; i < r.A.Calls.size(); ++i) {
    const ConventionId how = r.Meanings[i].Convention;
    if (how != ConventionId::KeyCardBlackwood) continue;
    const TSide side = SideOf(r.Seat(i));
    if (!r.Declares(side)) return true;
    const TStrain strain = CallStrain(r.Contract.Contract);
    if (strain == NoTrump ? !r.SideHasFit(side) : r.SideLength(side, strain) < 8) return true;
  }
  if (r.Contract.PassedOut || CallLevel(r.Contract.Contract) < 6) return false;
  const TStrain strain = CallStrain(r.Contract.Contract);
  return strain != NoTrump && r.SideLength(SideOf(r.Contract.Declarer), strain) < 8;
}

// Considers natural no trump bids at level 1 to 3. It skips the opening bid of the auction and
// bids made after partner showed 16+ or opened an artificial 2C or an Acol two. 1NT is faulted on
// 5 HCP or less, and 2NT or 3NT on 7 or less.
bool NoTrumpWithoutValues(const Reading& r) {
  for (std::size_t i = 0; i < r.A.Calls.size(); ++i) {
    const TCallCode c = r.A.Calls[i];
    if (!IsBid(c) || CallStrain(c) != NoTrump || CallLevel(c) > 3) continue;
    if (r.Meanings[i].Convention != ConventionId::None) continue;
    const TSeat seat = r.Seat(i);
    bool first = true, partnerStrong = false;
    for (std::size_t j = 0; j < i; ++j) {
      if (IsBid(r.A.Calls[j])) first = false;
      if (r.Seat(j) == PartnerOf(seat) &&
          (r.Meanings[j].MinPoints >= 16 ||
           r.Meanings[j].Convention == ConventionId::ArtificialTwoClubs ||
           r.Meanings[j].Convention == ConventionId::AcolTwo))
        partnerStrong = true;
    }
    if (first || partnerStrong) continue;
    const int hcp = r.Hands[seat].Hcp;
    if ((CallLevel(c) == 1 && hcp <= 5) || (CallLevel(c) >= 2 && hcp <= 7)) return true;
  }
  return false;
}

// Leading passes are skipped. Only the first non-pass call is judged, and it returns either way.
// In P 1H P P, opener's partner passing with 6+ HCP is caught. The i + 2 bound makes sure the
// third call exists.
bool ResponderWithoutBid(const Reading& r) {
  for (std::size_t i = 0; i + 2 < r.A.Calls.size(); ++i) {
    const TCallCode c = r.A.Calls[i];
    if (c == CallPass) continue;
    // The first bid of the auction, one of a suit, then a pass.
    if (IsBid(c) && CallLevel(c) == 1 && CallStrain(c) != NoTrump && r.A.Calls[i + 1] == CallPass)
      return r.A.Calls[i + 2] == CallPass && r.Hands[r.Seat(i + 2)].Hcp >= 6;
    return false;
  }
  return false;
}

// Marks every strain bid before the double by either side. A five-card or longer unbid major that
// GoodSuit accepts is the fault.
bool NegativeDoubleOverMajor(const Reading& r) {
  for (std::size_t i = 0; i < r.A.Calls.size(); ++i) {
    if (r.Meanings[i].Convention != ConventionId::NegativeDouble) continue;
    std::array<bool, 4> bid{};
    TCallCode last = CallPass;
    for (std::size_t j = 0; j < i; ++j) {
      if (!IsBid(r.A.Calls[j])) continue;
      last = r.A.Calls[j];
      if (CallStrain(last) != NoTrump) bid[CallStrain(last)] = true;
    }
    const HandFacts& h = r.Hands[r.Seat(i)];
    for (TSuit m : {Hearts, Spades}) {
      if (bid[m] || h.Length[m] < 5) continue;
      if (h.GoodSuit(m)) return true;
    }
  }
  return false;
}

// The last bid is the final contract's bid, and its index is valid because the auction was not
// passed out. Fires when that bid is read as a reply to Stayman or another ask and the pair hold
// six trumps or fewer together.
bool AskReplyPassedInMisfit(const Reading& r) {
  if (r.Contract.PassedOut || CallStrain(r.Contract.Contract) == NoTrump) return false;
  const AuctionState state = ReadAuction(r.A.Calls);
  const auto i = static_cast<std::size_t>(state.LastBidIndex);
  const ConventionId how = r.Meanings[i].Convention;
  if (how != ConventionId::StaymanReply && how != ConventionId::AskReply) return false;
  return r.SideLength(SideOf(r.Contract.Declarer), CallStrain(r.Contract.Contract)) <= 6;
}

// Looks at up to the first four calls and stops at the first non-pass. Seats one to three fault
// with 12+ HCP. Fourth seat also needs HCP plus spades of at least 15, so 12 HCP with three spades
// is caught but with two spades it is not.
bool NoOpening(const Reading& r) {
  for (std::size_t i = 0; i < r.A.Calls.size() && i < 4; ++i) {
    if (r.A.Calls[i] != CallPass) return false;
    const HandFacts& h = r.Hands[r.Seat(i)];
    if (i < 3 ? h.Hcp >= 12 : h.Hcp >= 12 && h.Hcp + h.Length[Spades] >= 15) return true;
  }
  return false;
}

}  // namespace

// These texts are the row labels in FormatJudgement, which cuts them to 58 characters.
std::string_view FaultName(Fault fault) {
  switch (fault) {
    case Fault::UnsoundGameDouble:
      return "penalty double of a game on 7 or less, or 2 trumps or less";
    case Fault::MissedSlam:
      return "31+ together, a slam makes, stopped below it";
    case Fault::GameValuesPartScore:
      return "25+ without a major fit, a game makes, part score played";
    case Fault::StrongHandSilent:
      return "15-21 passes over their part score, bidding on pays";
    case Fault::SlamWithoutFit:
      return "Blackwood or a suit slam without an 8-card fit";
    case Fault::NoTrumpWithoutValues:
      return "no trump without values (1NT on 5-, 2NT/3NT on 7-)";
    case Fault::ResponderWithoutBid:
      return "6+ responder passes one of a suit";
    case Fault::NegativeDoubleOverMajor:
      return "negative double with a good 5-card major to bid";
    case Fault::AskReplyPassedInMisfit:
      return "answer to Stayman or 2NT passed in a misfit";
    case Fault::NoOpening:
      return "12+ does not open";
  }
  return "";
}

// Each entry is set by its check, in the same order as the Fault values.
std::array<bool, FaultCount> FaultsOf(const JudgedAuction& auction) {
  const Reading r(auction);
  std::array<bool, FaultCount> f{};
  f[static_cast<int>(Fault::UnsoundGameDouble)] = UnsoundGameDouble(r);
  f[static_cast<int>(Fault::MissedSlam)] = MissedSlam(r);
  f[static_cast<int>(Fault::GameValuesPartScore)] = GameValuesPartScore(r);
  f[static_cast<int>(Fault::StrongHandSilent)] = StrongHandSilent(r);
  f[static_cast<int>(Fault::SlamWithoutFit)] = SlamWithoutFit(r);
  f[static_cast<int>(Fault::NoTrumpWithoutValues)] = NoTrumpWithoutValues(r);
  f[static_cast<int>(Fault::ResponderWithoutBid)] = ResponderWithoutBid(r);
  f[static_cast<int>(Fault::NegativeDoubleOverMajor)] = NegativeDoubleOverMajor(r);
  f[static_cast<int>(Fault::AskReplyPassedInMisfit)] = AskReplyPassedInMisfit(r);
  f[static_cast<int>(Fault::NoOpening)] = NoOpening(r);
  return f;
}

// True when any seat of the side takes at least the given number of tricks in any strain. 12 is
// used for a small slam.
bool SideMakes(const DoubleDummyTable& table, TSide side, int tricks) {
  for (int strain = 0; strain < 5; ++strain)
    for (int s = 0; s < 4; ++s)
      if (SideOf(static_cast<TSeat>(s)) == side && table.Tricks[strain][s] >= tricks) return true;
  return false;
}

// A passed-out deal scores 0. The IMPs against par add up as absolute values, so over and under
// par both raise the mean. A fit game only has to be bid at some point, not played. SlamDeals here
// needs 30 HCP, unlike the 31 MissedSlam uses.
void JudgementTally::Add(const JudgedAuction& auction) {
  const Reading r(auction);
  ++Auctions;
  const auto faults = FaultsOf(auction);
  for (int f = 0; f < FaultCount; ++f) Faults[f] += faults[f];
  int score = 0;
  if (!r.Contract.PassedOut) {
    score =
        ContractScore(r.Contract.Contract, r.Contract.Doubled, r.Contract.Declarer,
                      IsVulnerable(SideOf(r.Contract.Declarer), auction.Vulnerability), r.Tricks());
    if (CallLevel(r.Contract.Contract) >= 6) {
      ++Slams;
      SlamsMade += r.Made();
    }
    if (r.Contract.Doubled != 0) {
      ++Doubled;
      DoubledMade += r.Made();
    }
  }
  Imps += std::abs(ImpsForDifference(score - auction.Par));
  for (TSide side : {NorthSouth, EastWest}) {
    const int hcp = r.SideHcp(side);
    if (hcp >= 25 && r.SideHasFit(side)) {
      ++FitGameDeals;
      FitGamesBid += r.BidGame(side);
    }
    if (hcp >= 30 && SideMakes(*auction.Table, side, 12)) {
      ++SlamDeals;
      SlamsBid += r.Declares(side) && CallLevel(r.Contract.Contract) >= 6 && r.Made();
    }
  }
}

// The header leaves 58 blank columns under the labels. Each tally name is cut to 9 characters in a
// 10-wide column, matching the 10-wide cells below.
std::string FormatJudgement(const std::vector<std::pair<std::string, JudgementTally>>& rows) {
  std::string text = "faults (auctions showing each):\n";
  char buffer[200];
  std::snprintf(buffer, sizeof buffer, "%-58s", "");
  text += buffer;
  for (const auto& [name, tally] : rows) {
    std::snprintf(buffer, sizeof buffer, " %9.9s", name.c_str());
    text += buffer;
  }
  text += "\n";
  // Takes the label and a callable that turns one tally into its 10-character cell. It is applied
  // to the rows in order.
  auto row = [&](const std::string& label, auto value) {
    std::snprintf(buffer, sizeof buffer, "%-58.58s", label.c_str());
    text += buffer;
    for (const auto& [name, tally] : rows) text += value(tally);
    text += "\n";
  };
  for (int f = 0; f < FaultCount; ++f) {
    row(std::string(FaultName(static_cast<Fault>(f))), [f](const JudgementTally& t) {
      char cell[32];
      std::snprintf(cell, sizeof cell, " %9d", t.Faults[f]);
      return std::string(cell);
    });
  }
  auto share = [](int part, int whole) {
    char cell[32];
    // A dash fills the cell when nothing was counted. Otherwise, for example, 3 of 8 prints as
    // 37.5%.
    if (whole == 0) return std::string("         -");
    std::snprintf(cell, sizeof cell, " %8.1f%%", 100.0 * part / whole);
    return std::string(cell);
  };
  row("auctions", [](const JudgementTally& t) {
    char cell[32];
    std::snprintf(cell, sizeof cell, " %9d", t.Auctions);
    return std::string(cell);
  });
  row("mean IMPs against par", [](const JudgementTally& t) {
    char cell[32];
    std::snprintf(cell, sizeof cell, " %9.2f", t.MeanImps());
    return std::string(cell);
  });
  row("25+ and an 8-card fit: game bid",
      [&](const JudgementTally& t) { return share(t.FitGamesBid, t.FitGameDeals); });
  row("30+ and a slam makes: a making slam bid",
      [&](const JudgementTally& t) { return share(t.SlamsBid, t.SlamDeals); });
  row("slams bid that make", [&](const JudgementTally& t) { return share(t.SlamsMade, t.Slams); });
  row("doubled contracts that make",
      [&](const JudgementTally& t) { return share(t.DoubledMade, t.Doubled); });
  return text;
}

// The count is a weight and may be fractional. A string not starting with 1 to 7, such as an empty
// one, counts as passed out. A missing or unknown strain letter counts as no trump, so "3" scores
// as 3NT. "4H" is a game, "4D" a part score, and a slam counts as made only where one makes and
// the tricks reach level + 6.
void FieldTally::Add(const std::string& contract, int tricks, double count, bool slamMakes) {
  Tables += count;
  if (slamMakes) SlamDealTables += count;
  if (contract.empty() || contract[0] < '1' || contract[0] > '7') {
    PassedOut += count;
    return;
  }
  const int level = contract[0] - '0';
  const char letter = contract.size() > 1 ? contract[1] : 'N';
  const TStrain strain = letter == 'C'   ? Clubs
                         : letter == 'D' ? Diamonds
                         : letter == 'H' ? Hearts
                         : letter == 'S' ? Spades
                                         : NoTrump;
  if (level >= 6) {
    Slams += count;
    if (slamMakes && tricks >= level + 6) SlamsMadeThere += count;
  } else if (level >= GameLevel(strain)) {
    Games += count;
  } else {
    PartScores += count;
  }
}

std::string FormatField(const FieldTally& field) {
  char buffer[240];
  // With no tables the divisor becomes 1, so every share prints 0.0%. The slam rate falls back to
  // 0 when no slam makes.
  const double t = field.Tables > 0 ? field.Tables : 1;
  std::snprintf(buffer, sizeof buffer,
                "field: part score %.1f%%, game %.1f%%, slam %.1f%%, passed out %.1f%% of %.0f "
                "tables; a making slam bid on %.1f%% of the tables where one makes\n",
                100 * field.PartScores / t, 100 * field.Games / t, 100 * field.Slams / t,
                100 * field.PassedOut / t, field.Tables,
                field.SlamDealTables > 0 ? 100 * field.SlamsMadeThere / field.SlamDealTables : 0.0);
  return buffer;
}

}  // namespace karvane::generate
