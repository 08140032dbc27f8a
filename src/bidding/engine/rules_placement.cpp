// Placing the contract from what the two partners have shown: slams, games and invitations in
// the strain the hand chooses, and when the opponents hold the contract, penalty doubles on sound
// defence, sacrifices and part-score competition.
#include <algorithm>

#include "bidding/engine/rules.h"

namespace karvane::bidding::rules {

std::array<bool, 4> TheirSuits(const Context& ctx) {
  std::array<bool, 4> theirs{};
  for (TSeat s : {ctx.Lho(), ctx.Rho()}) {
    for (int u = 0; u < 4; ++u) theirs[u] = theirs[u] || ctx.Seats[s].Show.MinLen[u] >= 3;
  }
  return theirs;
}

bool StoppersIn(const HandFacts& h, const std::array<bool, 4>& theirs, const Shown& partner) {
  for (int s = 0; s < 4; ++s) {
    if (theirs[s] && !h.Stopper(static_cast<TSuit>(s)) && partner.MinLen[s] < 4) return false;
  }
  return true;
}

int ChosenStrain(const HandFacts& h, const Shown& p, const std::array<bool, 4>& theirs) {
  int bestMajor = -1;
  for (TSuit s : {Spades, Hearts}) {
    const int total = h.Length[s] + p.MinLen[s];
    if (total >= 8 && (bestMajor < 0 || total > h.Length[bestMajor] + p.MinLen[bestMajor])) {
      bestMajor = s;
    }
  }
  if (bestMajor >= 0) return bestMajor;
  // A long good major of one's own plays better than no trump.
  for (TSuit s : {Spades, Hearts}) {
    if (!theirs[s] && h.Length[s] >= 6 && h.GoodSuit(s) && h.Length[s] + p.MinLen[s] >= 7) {
      return s;
    }
  }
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

int DefenceHalves(const HandFacts& h, TStrain t) {
  int halves = 0;
  for (int s = 0; s < 4; ++s) {
    if (s == t) continue;
    const auto suit = static_cast<TSuit>(s);
    const bool a = HasCard(h, suit, 14), k = HasCard(h, suit, 13), q = HasCard(h, suit, 12);
    const int n = h.Length[s];
    int sure = 0;
    if (a && k) {
      sure = 4;
    } else if (a && q) {
      sure = 3;
    } else if (a || (k && q)) {
      sure = 2;
    } else if (k && n >= 2) {
      sure = 1;
    }
    // A long side suit is ruffed early.
    if (t != NoTrump && n >= 6) sure = std::min(sure, 2);
    halves += sure;
    if (t == NoTrump && n >= 5 && h.GoodSuit(suit)) halves += 2 * (n - 4);
  }
  if (t != NoTrump) {
    const auto trump = static_cast<TSuit>(t);
    const int n = h.Length[t];
    int trumps = 0;
    if (HasCard(h, trump, 14)) trumps += 2;
    if (HasCard(h, trump, 13) && n >= 2) trumps += 2;
    if (HasCard(h, trump, 12) && n >= 3) trumps += 2;
    if (HasCard(h, trump, 11) && n >= 4) trumps += 1;
    if (n >= 4) trumps += 1;
    if (n >= 5) trumps += 1;
    halves += std::min(trumps, 2 * n);
  }
  return halves;
}

namespace {

bool OurSideBidAtOrAbove(const Context& ctx, int level) {
  for (std::size_t i = 0; i < ctx.Calls.size(); ++i) {
    const TSeat s = SeatOfCall(ctx.Dealer, static_cast<int>(i));
    if (SideOf(s) == SideOf(ctx.Me) && IsBid(ctx.Calls[i]) && CallLevel(ctx.Calls[i]) >= level) {
      return true;
    }
  }
  return false;
}

int GameLevel(int strain) { return strain == NoTrump ? 3 : IsMajor(strain) ? 4 : 5; }

// A penalty double needs defence in the hand itself: tricks of its own (trump tricks against a
// suit) and, with partner's share, enough to beat the contract with a trick to spare. Against
// a game the doubler holds 8+ and three trumps; below game, trumps over declarer.
void PenaltyDouble(const Context& ctx, std::vector<Candidate>& out) {
  const TCallCode last = ctx.State.LastBid;
  const int level = CallLevel(last);
  const TStrain t = CallStrain(last);
  const SeatRecord& pard = ctx.Pard();
  const int pExp = ExpectedHcp(pard.Show);
  const bool weActed = ctx.Mine().Acted || pard.Acted;
  if (ctx.State.Doubled != 0 || level < 2 || !(weActed || level >= 4)) return;
  // Only a contract they mean to play: not an ask, a cue bid or a relay.
  switch (ctx.LastBidTag) {
    case Tag::Natural:
    case Tag::SignOff:
    case Tag::SlamDecision:
    case Tag::Sacrifice:
    case Tag::TransferAccept:
    case Tag::JumpShift:
      break;
    default:
      return;
  }
  const bool game = level >= GameLevel(t);
  int theirLength = 0;
  if (t != NoTrump) {
    theirLength = ctx.Seats[ctx.Lho()].Show.MinLen[t] + ctx.Seats[ctx.Rho()].Show.MinLen[t];
  }
  // Points the two hands need between them (their fit is worth a trick or so below game).
  const int need =
      static_cast<int>(3.2 * (9.5 - level) + 0.5) + (theirLength >= 8 && !game ? 2 : 0);
  const int tricksToBeat = 8 - level;
  // About a defensive trick for every five points partner has shown.
  const int partnerHalves = pExp * 2 / 5 - (theirLength >= 9 ? 1 : 0);
  Requirement r = Points(game ? 8 : std::max(need - pExp - 3, 0), 37);
  const int trumpsNeeded = t == NoTrump ? 0 : (!game && theirLength >= 8) ? 4 : 3;
  if (t != NoTrump) r.MinLen[t] = trumpsNeeded;
  r.Test = [=, bias = ctx.PointBias](const HandFacts& h) {
    const int trumpBonus = t != NoTrump && h.Length[t] >= 4 && h.GoodSuit(t) ? 3 : 0;
    if (h.Hcp + bias + pExp + trumpBonus < need) return false;
    const int margin = 1;
    return DefenceHalves(h, t) + partnerHalves >= 2 * tricksToBeat + margin;
  };
  Add(ctx, out, Make(CallDouble, r, Phrase::Penalty, Tag::PenaltyDouble));
}

}  // namespace

namespace {

void PlaceContract(const Context& ctx, std::vector<Candidate>& out);

}  // namespace

void PlacementCandidates(const Context& ctx, std::vector<Candidate>& out) {
  const std::size_t first = out.size();
  PlaceContract(ctx, out);
  for (std::size_t i = first; i < out.size(); ++i) out[i].Generic = true;
}

namespace {

void PlaceContract(const Context& ctx, std::vector<Candidate>& out) {
  const SeatRecord& pard = ctx.Pard();
  const Shown p = pard.Show;
  if (ctx.RhoSilent() && (pard.LastTag == Tag::PenaltyDouble || pard.LastTag == Tag::Sacrifice ||
                          pard.LastTag == Tag::SlamDecision)) {
    out.push_back(Make(CallPass, {}, Phrase::AcceptsPartnersDecision, Tag::Pass));
    return;
  }
  const int pExp = ExpectedHcp(p);
  const int pMin = p.MinHcp, pMax = std::min(p.MaxHcp, pMin + 7);
  const std::array<bool, 4> theirs = TheirSuits(ctx);
  const bool ours = ctx.OurContract();
  const TCallCode last = ctx.State.LastBid;
  const bool forcingToGame = ctx.WeAreForcedToGame();
  // Partner's natural no trump holds the other suits and theirs: strains are chosen as opposite a
  // flat hand that has their suits stopped.
  Shown flat = p;
  std::array<bool, 4> unstopped = theirs;
  if (pard.LastTag == Tag::Natural && IsBid(pard.LastCall) &&
      CallStrain(pard.LastCall) == NoTrump) {
    flat.Balanced = true;
    unstopped.fill(false);
  }
  auto strainTest = [flat, unstopped](int strain) {
    return [flat, unstopped, strain](const HandFacts& h) {
      return ChosenStrain(h, flat, unstopped) == strain;
    };
  };
  // Shortness is worth ruffs only opposite known support; otherwise a long suit counts length.
  auto valueKind = [p](int strain) {
    if (strain == NoTrump) return ValueKind::Hcp;
    return p.MinLen[strain] >= 3 ? ValueKind::WithShortness : ValueKind::WithLength;
  };
  // Trumps enough for an eight-card fit (a singleton opposite seven), else six of one's own.
  auto fitNeed = [p](Requirement& r, int strain) {
    if (strain != NoTrump && p.MinLen[strain] >= 3)
      r.MinLen[strain] = std::max(8 - p.MinLen[strain], p.MinLen[strain] >= 7 ? 1 : 2);
    if (strain != NoTrump && p.MinLen[strain] < 3) r.MinLen[strain] = 6;
  };
  const std::array<int, 5> order = {Spades, Hearts, NoTrump, Diamonds, Clubs};

  SlamCandidates(ctx, out);
  if (pard.Bids > 0) {
    // No trump slams need their suits held, not just no better strain.
    auto slamTest = [flat, unstopped, p](const HandFacts& h) {
      return ChosenStrain(h, flat, unstopped) == NoTrump && StoppersIn(h, unstopped, p);
    };
    Requirement grand = Points(GrandSlamPoints - pExp, 37);
    grand.Test = slamTest;
    Add(ctx, out, Make(BidCode(7, NoTrump), grand, Phrase::ToPlay));
    Requirement small = Points(SlamPoints - pExp, GrandSlamPoints - 1 - pExp);
    small.Test = slamTest;
    Add(ctx, out, Make(BidCode(6, NoTrump), small, Phrase::ToPlay));
  }
  // Forced to game opposite a strong hand: support or a long suit is shown below game first, so
  // that slam can be looked for.
  if (forcingToGame && ours && ctx.AgreedSuit() < 0) {
    const int slamFrom = std::max(SlamPoints - 4 - pExp, 0);
    for (int s : {Spades, Hearts, Diamonds, Clubs}) {
      const TCallCode c = ctx.Cheapest(static_cast<TStrain>(s));
      if (c == CallNone || c >= BidCode(GameLevel(s), s) || c >= BidCode(4, NoTrump)) continue;
      if (p.MinLen[s] >= 3) {
        Requirement support = Points(slamFrom, 37);
        support.MinLen[s] = std::max(7 - p.MinLen[s], 3);
        Add(ctx, out, Make(c, support, Phrase::Support, Tag::Natural, true));
      } else if (ctx.Mine().Show.MinLen[s] < 4) {
        Requirement own = Points(slamFrom, 37);
        own.MinLen[s] = 5;
        own.Test = [s](const HandFacts& h) { return h.LongestSuit() == s; };
        Add(ctx, out, Make(c, own, Phrase::NewSuit, Tag::Natural, true));
      }
    }
  }
  // Games. Forced to game, a hand with slam in view bids on below game instead.
  for (int s : order) {
    const int level = GameLevel(s);
    const int need = (s == NoTrump || IsMajor(s) ? GamePoints : GamePoints + 3) - pExp;
    Requirement r = Points(forcingToGame ? 0 : need, forcingToGame ? SlamPoints - 3 - pExp : 37,
                           valueKind(s), static_cast<TSuit>(s % 4));
    fitNeed(r, s);
    r.Test = strainTest(s);
    if (pard.Calls > 0 && !(ours && CallStrain(last) == s && CallLevel(last) >= level)) {
      Add(ctx, out, Make(BidCode(level, s), r, Phrase::ToPlay));
    }
  }
  // Game values but no strain yet: a new suit, or a jump in one's own, forces to game.
  if (ours && ctx.LastBidder == ctx.Partner() && !forcingToGame && pard.Bids > 0 &&
      ctx.RhoPassed() && ctx.Mine().Bids > 0) {
    std::array<bool, 4> ourSuits{};
    for (const SeatRecord* r : {&ctx.Mine(), &pard}) {
      for (int u = 0; u < 4; ++u) ourSuits[u] = ourSuits[u] || r->Show.MinLen[u] >= 4;
    }
    auto noStrain = [flat, theirs](const HandFacts& h) {
      const int strain = ChosenStrain(h, flat, theirs);
      if (strain == NoTrump) return !(h.Balanced || flat.Balanced);
      return flat.MinLen[strain] < 3 && h.Length[strain] < 6;
    };
    for (int s : {Clubs, Diamonds, Hearts, Spades}) {
      const TCallCode c = ctx.Cheapest(static_cast<TStrain>(s));
      if (ourSuits[s] || c == CallNone || c >= BidCode(3, NoTrump)) continue;
      Requirement r = Points(std::max(25 - pExp, 0), 37);
      r.MinLen[s] = 4;
      r.Test = noStrain;
      Candidate forcing = Make(c, r, Phrase::NewSuit, Tag::Natural, true);
      forcing.GameForcing = true;
      Add(ctx, out, forcing);
    }
    const TCallCode mine = ctx.Mine().FirstBid;
    if (IsBid(mine) && CallStrain(mine) != NoTrump && CallStrain(mine) != CallStrain(last)) {
      const TSuit own = CallStrain(mine);
      const TCallCode c = ctx.Cheapest(own);
      Requirement r = Points(std::max(25 - pExp, 0), 37);
      r.MinLen[own] = 5;
      r.Test = noStrain;
      Candidate forcing = Make(c == CallNone ? c : static_cast<TCallCode>(c + 5), r, Phrase::Rebid,
                               Tag::Natural, true);
      forcing.GameForcing = true;
      if (c != CallNone && c + 5 < BidCode(4, NoTrump)) Add(ctx, out, forcing);
    }
  }
  // With the values and their suits held, no trump when no strain is better.
  if (pard.Calls > 0 && !(ours && CallLevel(last) >= 3 && CallStrain(last) == NoTrump)) {
    Requirement nt =
        Points(forcingToGame ? 0 : GamePoints - pExp, forcingToGame ? SlamPoints - 3 - pExp : 37);
    nt.Test = [p, unstopped](const HandFacts& h) { return StoppersIn(h, unstopped, p); };
    Add(ctx, out, Make(BidCode(3, NoTrump), nt, Phrase::ToPlay));
  }
  // Invitations while partner's range still decides; a minor is raised to the three level.
  if (pMax - pMin >= 3 && pard.Bids > 0 && !forcingToGame) {
    for (int s : order) {
      const int level = s == NoTrump ? 2 : 3;
      if (!IsMajor(s) && s != NoTrump && !(p.MinLen[s] >= 4 && ours)) continue;
      // No trump needs values of its own.
      // No trump needs values of its own; a minor's game is two tricks further away.
      const int floor = s == NoTrump ? 8 : 0;
      const int top = IsMajor(s) || s == NoTrump ? 24 - pExp : 27 - pExp;
      Requirement r = Points(std::max({23 - pExp, 25 - pMax, floor}), top, valueKind(s),
                             static_cast<TSuit>(s % 4));
      fitNeed(r, s);
      r.Test = strainTest(s);
      Add(ctx, out, Make(BidCode(level, s), r, Phrase::Invitational));
    }
  }
  if (!ours && IsBid(last)) {
    const int level = CallLevel(last);
    const TStrain t = CallStrain(last);
    // A strong takeout doubler doubles again when they bid a suit he is short in.
    if (ctx.Mine().LastTag == Tag::TakeoutDouble && t != NoTrump && level <= 3 &&
        ctx.State.Doubled == 0) {
      Requirement again = Points(16, 37);
      again.MaxLen[t] = 1;
      Add(ctx, out, Make(CallDouble, again, Phrase::TakeoutDouble, Tag::TakeoutDouble, true));
    }
    PenaltyDouble(ctx, out);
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
    // A good hand with length of its own competes: a six-card suit, or a second five-card suit.
    const TCallCode myFirst = ctx.Mine().FirstBid;
    for (int s : {Spades, Hearts, Diamonds, Clubs}) {
      if (theirs[s] || p.MinLen[s] >= 3) continue;
      const TCallCode c = ctx.Cheapest(static_cast<TStrain>(s));
      const auto suit = static_cast<TSuit>(s);
      // A six-five major two-suiter goes on to game in the long suit.
      if (c != CallNone && CallLevel(c) == 4 && IsMajor(s)) {
        Requirement shape = Points(15, 37);
        shape.MinLen[s] = 6;
        shape.Test = [suit](const HandFacts& h) {
          return h.LongestSuit() == suit && h.SecondLength() >= 5;
        };
        Add(ctx, out, Make(c, shape, Phrase::Competes));
      }
      if (c == CallNone || CallLevel(c) > 3) continue;
      Requirement six = Points(CallLevel(c) <= 2 ? 14 : 15, 37);
      six.MinLen[s] = 6;
      six.Test = [suit](const HandFacts& h) {
        return (h.GoodSuit(suit) || h.Hcp >= 15) && h.LongestSuit() == suit;
      };
      Add(ctx, out, Make(c, six, Phrase::Competes));
      if (IsBid(myFirst) && CallStrain(myFirst) != NoTrump && CallStrain(myFirst) != s) {
        const TSuit first = CallStrain(myFirst);
        Requirement second = Points(11, 37);
        second.MinLen[s] = 5;
        second.MinLen[first] = 5;
        Add(ctx, out, Make(c, second, Phrase::Competes));
      }
      // A strong hand's five-card major not yet shown.
      if (IsMajor(s) && CallLevel(c) <= 2 && ctx.Mine().Show.MinLen[s] < 4) {
        Requirement major = Points(15, 37);
        major.MinLen[s] = 5;
        major.Test = [suit](const HandFacts& h) { return h.LongestSuit() == suit; };
        Add(ctx, out, Make(c, major, Phrase::Competes));
      }
    }
    // Part-score competition on a known fit, to the level of the trumps held.
    for (int s : {Spades, Hearts, Diamonds, Clubs}) {
      if (p.MinLen[s] < 3 || theirs[s]) continue;
      const TCallCode c = ctx.Cheapest(static_cast<TStrain>(s));
      // A minor may compete at the four level, below its game.
      if (c == CallNone || CallLevel(c) > (IsMajor(s) ? 3 : 4)) continue;
      const int cl = CallLevel(c);
      Requirement r =
          Points(std::max(18 - pExp, 0), 37, ValueKind::WithShortness, static_cast<TSuit>(s));
      r.MinLen[s] = std::max(8 - p.MinLen[s], 0);
      // A level more with shortness in their suit, and one with a strong hand.
      r.Test = [s, p, cl, t, bias = ctx.PointBias](const HandFacts& h) {
        const int extra = (t != NoTrump && h.Length[t] <= 1 ? 1 : 0) + (h.Hcp + bias >= 15 ? 1 : 0);
        return h.Length[s] + p.MinLen[s] - 6 + extra >= cl;
      };
      Add(ctx, out, Make(c, r, Phrase::Competes));
    }
  } else if (ours && ctx.LastBidder == ctx.Partner()) {
    // Our part score: stay, or move to a better strain at a low level.
    Requirement stay;
    stay.Test = strainTest(CallStrain(last));
    out.push_back(Make(CallPass, stay, Phrase::ToPlay, Tag::Pass));
    // A weak hand moves only to a suit; no trump needs values of its own.
    for (int s : order) {
      const TCallCode c = ctx.Cheapest(static_cast<TStrain>(s));
      if (s == NoTrump || c == CallNone || CallLevel(c) > 2 || s == CallStrain(last)) continue;
      Requirement r = Points(0, std::max(22 - pExp, 0), valueKind(s), static_cast<TSuit>(s % 4));
      fitNeed(r, s);
      r.Test = strainTest(s);
      Add(ctx, out, Make(c, r, Phrase::ToPlay));
    }
  }
  out.push_back(Make(CallPass, {}, Phrase::Content, Tag::Pass));
}

}  // namespace

}  // namespace karvane::bidding::rules
