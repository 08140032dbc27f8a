// Competitive bidding (overcalls, takeout and negative doubles, advances, raises over
// interference) and placing the contract from what the two partners have shown: games, slams
// through Blackwood, invitations, part-score competition, penalty doubles and sacrifices.
#include <algorithm>

#include "bidding/engine/rules.h"

namespace karvane::bidding::rules {

namespace {

bool IsMajor(int s) { return s == Hearts || s == Spades; }

void Add(const Context& ctx, std::vector<Candidate>& out, Candidate c) {
  if (c.Call != CallNone && ctx.Legal(c.Call)) out.push_back(std::move(c));
}

TCallCode Jump(const Context& ctx, TStrain s) {
  const TCallCode c = ctx.Cheapest(s);
  return (c == CallNone || CallLevel(c) >= 7) ? CallNone : static_cast<TCallCode>(c + 5);
}

// Suits the opponents have shown (four cards or more, or the strain of their last natural bid).
std::array<bool, 4> TheirSuits(const Context& ctx) {
  std::array<bool, 4> theirs{};
  for (TSeat s : {ctx.Lho(), ctx.Rho()}) {
    for (int u = 0; u < 4; ++u) theirs[u] = theirs[u] || ctx.Seats[s].Show.MinLen[u] >= 4;
  }
  return theirs;
}

bool StoppersIn(const HandFacts& h, const std::array<bool, 4>& theirs, const Shown& partner) {
  for (int s = 0; s < 4; ++s) {
    if (theirs[s] && !h.Stopper(static_cast<TSuit>(s)) && partner.MinLen[s] < 4) return false;
  }
  return true;
}

// The strain this hand wants to play in, given what partner has shown.
int ChosenStrain(const HandFacts& h, const Shown& p, const std::array<bool, 4>& theirs) {
  int bestMajor = -1;
  for (TSuit s : {Spades, Hearts}) {
    const int total = h.Length[s] + p.MinLen[s];
    if (total >= 8 && (bestMajor < 0 || total > h.Length[bestMajor] + p.MinLen[bestMajor])) {
      bestMajor = s;
    }
  }
  if (bestMajor >= 0) return bestMajor;
  int minor = -1;
  for (TSuit s : {Diamonds, Clubs}) {
    if (h.Length[s] + p.MinLen[s] >= 8 && (minor < 0 || h.Length[s] > h.Length[minor])) minor = s;
  }
  int shortest = 13;
  for (int s = 0; s < 4; ++s) shortest = std::min(shortest, h.Length[s]);
  const bool flat = h.Balanced || p.Balanced || shortest >= 2;
  if (flat && StoppersIn(h, theirs, p)) return NoTrump;
  if (minor >= 0) return minor;
  const TSuit longest = h.LongestSuit();
  if (h.Length[longest] >= 6 && !theirs[longest]) return longest;
  for (int s = 3; s >= 0; --s) {
    if (p.MinLen[s] >= 6 && h.Length[s] >= 2) return s;
  }
  if (h.Length[longest] >= 5 && !theirs[longest] && shortest <= 1) return longest;
  return NoTrump;
}

bool OurSideBidAtOrAbove(const Context& ctx, int level) {
  for (std::size_t i = 0; i < ctx.Calls.size(); ++i) {
    const TSeat s = SeatOfCall(ctx.Dealer, static_cast<int>(i));
    if (SideOf(s) == SideOf(ctx.Me) && IsBid(ctx.Calls[i]) && CallLevel(ctx.Calls[i]) >= level) {
      return true;
    }
  }
  return false;
}

int BestUnbid(const HandFacts& h, const std::array<bool, 4>& theirs) {
  int best = -1;
  for (int s : {Spades, Hearts, Diamonds, Clubs}) {
    if (theirs[s]) continue;
    const int bonus = IsMajor(s) ? 1 : 0;  // a major is worth a card more
    if (best < 0 || h.Length[s] + bonus > h.Length[best] + (IsMajor(best) ? 1 : 0)) best = s;
  }
  return best;
}

void Overcalls(const Context& ctx, std::vector<Candidate>& out) {
  const TCallCode last = ctx.State.LastBid;
  const int level = CallLevel(last);
  const TStrain t = CallStrain(last);
  const bool balancing = ctx.RhoPassed() && ctx.LastBidder == ctx.Lho();
  const int bias = ctx.OvercallBias + (balancing ? 2 : 0);
  std::array<bool, 4> theirs = TheirSuits(ctx);
  const bool natural = ctx.LastBidTag == Tag::Natural;
  if (t != NoTrump && natural) theirs[t] = true;
  if (t == NoTrump) {
    if (level == 1) {
      const int strong = std::max(15, ctx.Seats[ctx.LastBidder].Show.MinHcp + 1);
      Add(ctx, out,
          Make(CallDouble, Points(strong - (balancing ? 2 : 0), 37), Phrase::Penalty,
               Tag::PenaltyDouble));
    }
    for (TSuit s : {Spades, Hearts, Diamonds, Clubs}) {
      Requirement r = Points(8 - bias, 15);
      r.MinLen[s] = IsMajor(s) ? 5 : 6;
      r.Test = [s](const HandFacts& h) { return h.LongestSuit() == s && h.GoodSuit(s); };
      const TCallCode c = ctx.Cheapest(s);
      if (CallLevel(c) <= 3) Add(ctx, out, Make(c, r, Phrase::Overcall));
    }
    return;
  }
  if (natural && ctx.Cheapest(NoTrump) == BidCode(1, NoTrump)) {
    Requirement r = balancing ? Points(11, 14) : Points(15, 18);
    r.Balanced = true;
    r.Test = [t](const HandFacts& h) { return h.Stopper(t); };
    Add(ctx, out, Make(BidCode(1, NoTrump), r, Phrase::OvercallWithStopper));
  }
  for (TSuit s : {Spades, Hearts, Diamonds, Clubs}) {
    if (theirs[s]) continue;
    const TCallCode jump = Jump(ctx, s);
    if (!balancing && jump != CallNone && CallLevel(jump) <= 3) {
      Requirement r = Points(6 - ctx.PreemptBias, 10);
      r.MinLen[s] = 6;
      r.Test = [s](const HandFacts& h) { return h.LongestSuit() == s; };
      Add(ctx, out, Make(jump, r, Phrase::WeakJumpOvercall));
    }
    const TCallCode c = ctx.Cheapest(s);
    if (c == CallNone) continue;
    const int l = CallLevel(c);
    if (l > 3) continue;
    Requirement r = Points((l == 1 ? 8 : l == 2 ? 10 : 12) - bias, 17);
    r.MinLen[s] = l == 3 ? 6 : 5;
    r.Test = [s, l](const HandFacts& h) {
      if (h.LongestSuit() != s && h.Length[s] < h.Length[h.LongestSuit()]) return false;
      return l == 1 ? (h.GoodSuit(s) || h.Hcp >= 10)
                    : (h.GoodSuit(s) && (h.Length[s] >= 6 || h.Hcp >= 12));
    };
    Add(ctx, out, Make(c, r, Phrase::Overcall));
  }
  if (natural && level <= 3) {
    Requirement r = Points((balancing ? 10 : 12) - ctx.OvercallBias + (level >= 3 ? 1 : 0), 37);
    r.MaxLen[t] = 2;
    r.Test = [theirs](const HandFacts& h) {
      for (int u = 0; u < 4; ++u) {
        if (!theirs[u] && h.Length[u] < 3) return false;
      }
      return true;
    };
    Add(ctx, out, Make(CallDouble, r, Phrase::TakeoutDouble, Tag::TakeoutDouble, true));
    Add(ctx, out,
        Make(CallDouble, Points(18, 37), Phrase::StrongTakeoutDouble, Tag::TakeoutDouble, true));
  }
  out.push_back(Make(CallPass, Points(0, 17), Phrase::NoOvercall, Tag::Pass));
}

void Advances(const Context& ctx, std::vector<Candidate>& out) {
  const SeatRecord& pard = ctx.Pard();
  std::array<bool, 4> theirs = TheirSuits(ctx);
  if (pard.LastTag == Tag::TakeoutDouble) {
    const bool free = !ctx.RhoPassed();
    const TStrain t = CallStrain(ctx.State.LastBid);
    if (t != NoTrump) theirs[t] = true;
    if (!free && t != NoTrump && CallLevel(ctx.State.LastBid) == 1) {
      Requirement r = Points(8, 37);
      r.MinLen[t] = 5;
      r.Test = [t](const HandFacts& h) { return h.GoodSuit(t); };
      out.push_back(Make(CallPass, r, Phrase::PenaltyPass));
    }
    // The higher they pre-empt, the more partner's double promises and the less game needs.
    const int doubledLevel = t == NoTrump ? 1 : CallLevel(ctx.State.LastBid);
    const int gameFrom = doubledLevel <= 1 ? 12 : doubledLevel == 2 ? 11 : 10;
    for (TSuit s : {Spades, Hearts}) {
      if (theirs[s]) continue;
      Requirement r = Points(gameFrom, 37, ValueKind::WithShortness, s);
      r.MinLen[s] = 4;
      r.Test = [s, theirs](const HandFacts& h) { return BestUnbid(h, theirs) == s; };
      Add(ctx, out, Make(BidCode(4, s), r, Phrase::ToPlay));
    }
    Requirement nt3 = Points(13, 37);
    nt3.Test = [theirs](const HandFacts& h) {
      for (int u = 0; u < 4; ++u) {
        if (theirs[u] && !h.Stopper(static_cast<TSuit>(u))) return false;
      }
      return true;
    };
    Add(ctx, out, Make(BidCode(3, NoTrump), nt3, Phrase::ToPlay));
    for (TSuit s : {Spades, Hearts, Diamonds, Clubs}) {
      if (theirs[s]) continue;
      Requirement jump = Points(9, 12);
      jump.MinLen[s] = 4;
      jump.Test = [s, theirs](const HandFacts& h) { return BestUnbid(h, theirs) == s; };
      if (CallLevel(Jump(ctx, s)) <= 3)
        Add(ctx, out, Make(Jump(ctx, s), jump, Phrase::Invitational));
    }
    const TCallCode nt = ctx.Cheapest(NoTrump);
    if (CallLevel(nt) == 1) {
      Requirement r = Points(6, 10);
      r.Test = [t](const HandFacts& h) { return t != NoTrump && h.Stopper(t); };
      Add(ctx, out, Make(nt, r, Phrase::StopperInTheirSuit));
    }
    for (TSuit s : {Spades, Hearts, Diamonds, Clubs}) {
      if (theirs[s]) continue;
      Requirement r = Points(free ? 6 : 0, 11);
      r.Test = [s, theirs](const HandFacts& h) { return BestUnbid(h, theirs) == s; };
      Add(ctx, out, Make(ctx.Cheapest(s), r, Phrase::AnswersTheDouble));
    }
    return;
  }
  if (pard.LastTag == Tag::PenaltyDouble && ctx.RhoPassed()) {
    out.push_back(Make(CallPass, {}, Phrase::LeavesTheDoubleIn, Tag::Pass));
    return;
  }
  if (IsBid(pard.LastCall) && CallStrain(pard.LastCall) != NoTrump) {
    const TSuit s = CallStrain(pard.LastCall);
    // Eleven tricks in a minor need more than a major's game; a jump raise past the three
    // level would take the side beyond three no trump on an invitation.
    for (auto [lo, hi, call, label] :
         {std::tuple{IsMajor(s) ? 13 : 16, 37, BidCode(IsMajor(s) ? 4 : 5, s), Phrase::RaiseToGame},
          std::tuple{10, IsMajor(s) ? 12 : 15, Jump(ctx, s), Phrase::InvitationalRaise},
          std::tuple{6, 9, ctx.Cheapest(s), Phrase::Raise}}) {
      Requirement r = Points(lo, hi, ValueKind::WithShortness, s);
      r.MinLen[s] = 3;
      const int top = label == Phrase::InvitationalRaise ? 3 : 5;
      if (call != CallNone && CallLevel(call) <= top) Add(ctx, out, Make(call, r, label));
    }
    const TCallCode nt = ctx.Cheapest(NoTrump);
    auto stops = [theirs](const HandFacts& h) {
      for (int u = 0; u < 4; ++u) {
        if (theirs[u] && !h.Stopper(static_cast<TSuit>(u))) return false;
      }
      return true;
    };
    if (CallLevel(nt) <= 2) {
      Requirement r = Points(CallLevel(nt) == 1 ? 8 : 11, CallLevel(nt) == 1 ? 11 : 13);
      r.Test = stops;
      Add(ctx, out, Make(nt, r, Phrase::StopperInTheirSuit));
    }
    Requirement nt3 = Points(14, 37);
    nt3.Test = stops;
    Add(ctx, out, Make(BidCode(3, NoTrump), nt3, Phrase::ToPlay));
    for (TSuit u : {Spades, Hearts, Diamonds, Clubs}) {
      if (u == s || theirs[u]) continue;
      Requirement r = Points(10, 37);
      r.MinLen[u] = 5;
      r.Test = [u](const HandFacts& h) { return h.GoodSuit(u) && h.LongestSuit() == u; };
      if (CallLevel(ctx.Cheapest(u)) <= 3) Add(ctx, out, Make(ctx.Cheapest(u), r, Phrase::NewSuit));
    }
  }
}

void ResponsesOverInterference(const Context& ctx, std::vector<Candidate>& out) {
  const TCallCode opening = ctx.Pard().FirstBid;
  const TStrain o = CallStrain(opening);
  if (o == NoTrump || CallLevel(opening) != 1) return;
  const bool five = ctx.Sys->FiveCardMajors;
  const int support = IsMajor(o) ? (five ? 3 : 4) : (o == Clubs && five ? 5 : 4);
  if (ctx.Calls.back() == CallDouble && ctx.LastBidder == ctx.Partner()) {
    Add(ctx, out, Make(CallRedouble, Points(10, 37), Phrase::ShowsValues, Tag::Redouble));
  }
  std::array<bool, 4> theirs = TheirSuits(ctx);
  const TStrain t = CallStrain(ctx.State.LastBid);
  const bool overcall = !ctx.OurContract();
  if (overcall && t != NoTrump) theirs[t] = true;
  auto stops = [theirs](const HandFacts& h) {
    for (int u = 0; u < 4; ++u) {
      if (theirs[u] && !h.Stopper(static_cast<TSuit>(u))) return false;
    }
    return true;
  };
  for (auto [lo, hi, call, label] :
       {std::tuple{13, 37, BidCode(IsMajor(o) ? 4 : 3, IsMajor(o) ? o : NoTrump), Phrase::ToPlay},
        std::tuple{10, 12, Jump(ctx, o), Phrase::InvitationalRaise},
        std::tuple{6, 9, ctx.Cheapest(o), Phrase::Raise}}) {
    Requirement r = Points(lo, hi, ValueKind::WithShortness, o);
    r.MinLen[o] = support;
    // Three no trump with a minor fit needs their suit held; an invitation stays below game.
    if (CallStrain(call) == NoTrump) r.Test = stops;
    const int top = label == Phrase::InvitationalRaise ? 3 : 4;
    if (call != CallNone && CallLevel(call) <= top) Add(ctx, out, Make(call, r, label));
  }
  if (overcall && t != NoTrump && CallLevel(ctx.State.LastBid) <= 3) {
    const int level = CallLevel(ctx.State.LastBid);
    Requirement r = Points(level == 1 ? 6 : level == 2 ? 8 : 10, 37);
    int unbidMajors = 0, only = -1;
    for (TSuit m : {Hearts, Spades}) {
      if (m != o && !theirs[m]) ++unbidMajors, only = m;
    }
    if (unbidMajors == 1) r.MinLen[only] = 4;
    r.Test = [o, support, theirs](const HandFacts& h) {
      if (h.Length[o] >= support) return false;
      for (TSuit m : {Hearts, Spades}) {
        if (m != o && !theirs[m] && h.Length[m] >= 4) return true;
      }
      return false;
    };
    if (unbidMajors > 0) {
      Add(ctx, out, Make(CallDouble, r, Phrase::NegativeDouble, Tag::NegativeDouble, true));
    }
  }
  for (TSuit s : {Spades, Hearts, Diamonds, Clubs}) {
    if (s == o || theirs[s]) continue;
    const TCallCode c = ctx.Cheapest(s);
    if (c == CallNone || CallLevel(c) > 3) continue;
    Requirement r = CallLevel(c) == 1 ? Points(6, 37) : Points(11, 37);
    r.MinLen[s] = CallLevel(c) == 1 ? 4 : 5;
    r.Test = [s](const HandFacts& h) { return h.Length[s] >= h.Length[h.LongestSuit()] - 1; };
    Add(ctx, out, Make(c, r, Phrase::NewSuit, Tag::Natural, true));
  }
  const TCallCode nt = ctx.Cheapest(NoTrump);
  if (CallLevel(nt) <= 2) {
    Requirement r = CallLevel(nt) == 1 ? Points(8, 10) : Points(11, 12);
    r.Test = stops;
    Add(ctx, out, Make(nt, r, Phrase::StopperInTheirSuit));
  }
  Requirement nt3 = Points(13, 37);
  nt3.Test = stops;
  Add(ctx, out, Make(BidCode(3, NoTrump), nt3, Phrase::ToPlay));
}

}  // namespace

bool ContestedCandidates(const Context& ctx, std::vector<Candidate>& out) {
  const bool theirOpening = SideOf(ctx.Opener) != SideOf(ctx.Me);
  const bool ourSilent = !ctx.Mine().Acted && !ctx.Pard().Acted;
  if (theirOpening && ourSilent && !ctx.OurContract()) {
    Overcalls(ctx, out);
    return true;
  }
  if (theirOpening && ctx.Pard().Acted && !ctx.Mine().Acted) {
    Advances(ctx, out);
  } else if (!theirOpening && ctx.Opener == ctx.Partner() && !ctx.Mine().Acted &&
             ctx.Pard().Bids == 1) {
    ResponsesOverInterference(ctx, out);
  }
  PlacementCandidates(ctx, out);
  return true;
}

void PlacementCandidates(const Context& ctx, std::vector<Candidate>& out) {
  const SeatRecord& pard = ctx.Pard();
  const Shown p = pard.Show;
  if (ctx.RhoPassed() && (pard.LastTag == Tag::PenaltyDouble || pard.LastTag == Tag::Sacrifice ||
                          pard.LastTag == Tag::SlamDecision)) {
    out.push_back(Make(CallPass, {}, Phrase::AcceptsPartnersDecision, Tag::Pass));
    return;
  }
  const int pExp = ExpectedHcp(p);
  const int pMin = p.MinHcp, pMax = std::min(p.MaxHcp, pMin + 7);
  const std::array<bool, 4> theirs = TheirSuits(ctx);
  const bool ours = ctx.OurContract();
  const TCallCode last = ctx.State.LastBid;
  // After a strong two clubs by our side the auction goes on to game.
  const bool forcingToGame =
      SideOf(ctx.Opener) == SideOf(ctx.Me) && ctx.Seats[ctx.Opener].FirstBid == ctx.Opening &&
      ctx.Opening == BidCode(2, Clubs) && ctx.Sys->TwoClubs == TwoClubMeaning::GameForcing;
  const bool partnerNoTrump = IsBid(pard.LastCall) && CallStrain(pard.LastCall) == NoTrump;
  auto strainTest = [p, theirs](int strain) {
    return [p, theirs, strain](const HandFacts& h) { return ChosenStrain(h, p, theirs) == strain; };
  };
  // Shortness is worth ruffs only opposite known support; otherwise a long suit counts length.
  auto valueKind = [p](int strain) {
    if (strain == NoTrump) return ValueKind::Hcp;
    return p.MinLen[strain] >= 3 ? ValueKind::WithShortness : ValueKind::WithLength;
  };
  auto fitNeed = [p](Requirement& r, int strain) {
    if (strain != NoTrump && p.MinLen[strain] >= 3)
      r.MinLen[strain] = std::max(8 - p.MinLen[strain], 2);
    if (strain != NoTrump && p.MinLen[strain] < 3) r.MinLen[strain] = 6;
  };
  const std::array<int, 5> order = {Spades, Hearts, NoTrump, Diamonds, Clubs};

  // Slams: Blackwood when a suit is to be trumps, else straight to six no trump.
  const bool blackwoodUsed =
      ctx.Mine().LastTag == Tag::Blackwood || ctx.Mine().LastTag == Tag::SlamDecision;
  if (!blackwoodUsed && !partnerNoTrump && pard.Bids > 0) {
    for (int s : {Spades, Hearts, Diamonds, Clubs}) {
      Requirement r = Points(33 - pExp, 37, ValueKind::WithShortness, static_cast<TSuit>(s));
      fitNeed(r, s);
      r.Test = strainTest(s);
      Add(ctx, out, Make(BidCode(4, NoTrump), r, Phrase::Blackwood, Tag::Blackwood, true));
    }
  }
  if (pard.Bids > 0) {
    Requirement r = Points(33 - pExp, 37);
    r.Test = strainTest(NoTrump);
    Add(ctx, out, Make(BidCode(6, NoTrump), r, Phrase::ToPlay));
  }
  // Games.
  for (int s : order) {
    const int level = s == NoTrump ? 3 : IsMajor(s) ? 4 : 5;
    const int need = (s == NoTrump || IsMajor(s) ? 25 : 28) - pExp;
    Requirement r =
        Points(forcingToGame ? 0 : need, 32 - pExp, valueKind(s), static_cast<TSuit>(s % 4));
    fitNeed(r, s);
    r.Test = strainTest(s);
    if (pard.Calls > 0 && !(ours && CallStrain(last) == s && CallLevel(last) >= level)) {
      Add(ctx, out, Make(BidCode(level, s), r, Phrase::ToPlay));
    }
  }
  // Invitations while partner's range still decides.
  if (pMax - pMin >= 3 && pard.Bids > 0) {
    for (int s : order) {
      const int level = s == NoTrump ? 2 : IsMajor(s) ? 3 : 4;
      if (!IsMajor(s) && s != NoTrump) continue;
      Requirement r = Points(23 - pExp, 24 - pExp, valueKind(s), static_cast<TSuit>(s % 4));
      fitNeed(r, s);
      r.Test = strainTest(s);
      Add(ctx, out, Make(BidCode(level, s), r, Phrase::Invitational));
    }
  }
  if (!ours && IsBid(last)) {
    const int level = CallLevel(last);
    const TStrain t = CallStrain(last);
    const bool weActed = ctx.Mine().Acted || pard.Acted;
    // Penalty: the two hands' points (and trumps behind declarer) beat the contract by two.
    if (ctx.State.Doubled == 0 && level >= 2 && (weActed || level >= 4)) {
      // A part score in a suit they have found a fit in is doubled only with length in it, and
      // their fit is worth a trick or so more than their points.
      int theirLength = 0;
      if (t != NoTrump) {
        theirLength = ctx.Seats[ctx.Lho()].Show.MinLen[t] + ctx.Seats[ctx.Rho()].Show.MinLen[t];
      }
      const int need =
          static_cast<int>(3.2 * (9.5 - level) + 0.5) + (theirLength >= 8 && level < 4 ? 2 : 0);
      Requirement r = Points(std::max(need - pExp - 3, 0), 37);
      const int trumpsNeeded = t == NoTrump || level >= 4 ? 0 : theirLength >= 8 ? 4 : 3;
      r.Test = [need, pExp, t, trumpsNeeded, bias = ctx.PointBias](const HandFacts& h) {
        if (t != NoTrump && h.Length[t] < trumpsNeeded) return false;
        const int trumps = t != NoTrump && h.Length[t] >= 4 && h.GoodSuit(t) ? 3 : 0;
        return h.Hcp + bias + pExp + trumps >= need;
      };
      Add(ctx, out, Make(CallDouble, r, Phrase::Penalty, Tag::PenaltyDouble));
    }
    // A cheap sacrifice over their game at favourable vulnerability.
    // Not over three no trump: it fails often enough that the sure loss is the worse bet.
    const bool theirGame = (IsMajor(t) && level >= 4) || (t <= Diamonds && level >= 5);
    if (theirGame && level <= 5 && !ctx.WeAreVulnerable() && ctx.TheyAreVulnerable() &&
        !OurSideBidAtOrAbove(ctx, 4)) {
      for (int s : {Spades, Hearts, Diamonds, Clubs}) {
        if (p.MinLen[s] < 4) continue;
        const TCallCode c = ctx.Cheapest(static_cast<TStrain>(s));
        if (c == CallNone || CallLevel(c) > 5) continue;
        const int cl = CallLevel(c);
        Requirement r = Points(0, std::max(22 - pExp, 0));
        r.MinLen[s] = std::max(9 - p.MinLen[s], 0);
        // About a trick fewer than the trumps, and one more lost when the side is weak.
        r.Test = [s, p, cl, pExp](const HandFacts& h) {
          const int fit = h.Length[s] + p.MinLen[s];
          const int tricks = fit - 1 - (h.Hcp + pExp < 16 ? 1 : 0);
          return fit >= 9 && (cl + 6) - tricks <= 3;
        };
        Add(ctx, out, Make(c, r, Phrase::Sacrifice, Tag::Sacrifice));
      }
    }
    // Part-score competition on a known fit, to the level of the trumps held.
    for (int s : {Spades, Hearts, Diamonds, Clubs}) {
      if (p.MinLen[s] < 3 || theirs[s]) continue;
      const TCallCode c = ctx.Cheapest(static_cast<TStrain>(s));
      if (c == CallNone || CallLevel(c) > 3) continue;
      const int cl = CallLevel(c);
      Requirement r =
          Points(std::max(18 - pExp, 0), 37, ValueKind::WithShortness, static_cast<TSuit>(s));
      r.MinLen[s] = std::max(8 - p.MinLen[s], 0);
      r.Test = [s, p, cl](const HandFacts& h) { return h.Length[s] + p.MinLen[s] - 6 >= cl; };
      Add(ctx, out, Make(c, r, Phrase::Competes));
    }
  } else if (ours && ctx.LastBidder == ctx.Partner()) {
    // Our part score: stay, or move to a better strain at a low level.
    Requirement stay;
    stay.Test = strainTest(CallStrain(last));
    out.push_back(Make(CallPass, stay, Phrase::ToPlay, Tag::Pass));
    for (int s : order) {
      const TCallCode c = ctx.Cheapest(static_cast<TStrain>(s));
      if (c == CallNone || CallLevel(c) > 2 || s == CallStrain(last)) continue;
      Requirement r = Points(0, std::max(22 - pExp, 0), valueKind(s), static_cast<TSuit>(s % 4));
      fitNeed(r, s);
      r.Test = strainTest(s);
      Add(ctx, out, Make(c, r, Phrase::ToPlay));
    }
  }
  out.push_back(Make(CallPass, {}, Phrase::Content, Tag::Pass));
}

}  // namespace karvane::bidding::rules
