// The opening side in competition: responder over an overcall or a double (raises, the bid of
// their suit, negative doubles, five-card majors first, no trump with stoppers), responder over
// an overcall of partner's no trump or strong two clubs, the opener's re-opening and partner's
// answer to it.
#include <algorithm>

#include "bidding/engine/rules.h"

namespace karvane::bidding::rules {

namespace {

// Responder's candidates after partner's one-of-a-suit opening met a double or an overcall. The
// order of the Add calls is the order of preference. A five-card major comes before the raises
// when the opening is a minor, and after them when it is a major. In both cases it comes ahead of
// the negative double.
void ResponsesOverInterference(const Context& ctx, std::vector<Candidate>& out) {
  const TCallCode opening = ctx.Pard().FirstBid;
  const TStrain o = CallStrain(opening);
  // No-trump openings and openings above the one level add nothing here.
  if (o == NoTrump || CallLevel(opening) != 1) return;
  const SystemParams& sys = *ctx.Sys;
  const bool five = sys.FiveCardMajors;
  // Support needed is three for a five-card major and four for a four-card major. Under five-card
  // majors a club opening needs five, and any other case needs four. So with five-card majors, 1C
  // asks for 5 and 1D for 4.
  const int support = IsMajor(o) ? (five ? 3 : 4) : (o == Clubs && five ? 5 : 4);
  // The redouble showing 10+ is offered only when the double came straight after partner's
  // opening, with partner still the last bidder.
  if (ctx.Calls.back() == CallDouble && ctx.LastBidder == ctx.Partner()) {
    Add(ctx, out, Make(CallRedouble, Points(10, 37), Phrase::ShowsValues, Tag::Redouble));
  }
  std::array<bool, 4> theirs = TheirSuits(ctx);
  const TStrain t = CallStrain(ctx.State.LastBid);
  const bool overcall = !ctx.OurContract();
  const bool naturalOvercall = overcall && ctx.LastBidTag == Tag::Natural && t != NoTrump;
  // A natural suit overcall is marked as theirs, so the stopper test and the new-suit loops treat
  // it as their suit.
  if (naturalOvercall) theirs[t] = true;
  const auto stops = HoldsAll(theirs);
  // Game values count shortness with the opener's suit as trump. Over a minor opening, game goes
  // to 3NT instead and needs their suits stopped.
  Requirement game = Points(13, 37, ValueKind::WithShortness, o);
  game.MinLen[o] = support;
  if (IsMajor(o)) {
    Add(ctx, out, Make(BidCode(4, o), game, Phrase::RaiseToGame));
  } else {
    game.Test = stops;
    Add(ctx, out, Make(BidCode(3, NoTrump), game, Phrase::ToPlay));
  }
  // A five-card major is bid before a negative double, and before a minor raise.
  auto fiveCardMajors = [&]() {
    for (TSuit m : {Spades, Hearts}) {
      if (m == o || theirs[m]) continue;
      const TCallCode c = ctx.Cheapest(m);
      if (c == CallNone || CallLevel(c) > 3) continue;
      Requirement r = CallLevel(c) == 1 ? Points(6, 37) : Points(sys.TwoLevelResponseMin, 37);
      r.MinLen[m] = 5;
      if (CallLevel(c) == 3) r.Test = [m](const HandFacts& h) { return h.GoodSuit(m); };
      Add(ctx, out, Make(c, r, Phrase::NewSuit, Tag::Natural, true));
    }
  };
  if (!IsMajor(o)) fiveCardMajors();
  // Their suit: a limit raise or better.
  if (naturalOvercall && CallLevel(ctx.Cheapest(t)) <= 3) {
    Requirement cue = Points(10, 37, ValueKind::WithShortness, o);
    cue.MinLen[o] = support;
    Add(ctx, out, Make(ctx.Cheapest(t), cue, Phrase::CueBidRaise, Tag::TheirSuitCue, true));
  } else {
    Requirement jump = Points(10, 12, ValueKind::WithShortness, o);
    jump.MinLen[o] = support;
    if (CallLevel(Jump(ctx, o)) <= 3) {
      Add(ctx, out, Make(Jump(ctx, o), jump, Phrase::InvitationalRaise));
    }
  }
  Requirement raise = Points(6, 9, ValueKind::WithShortness, o);
  raise.MinLen[o] = support;
  if (CallLevel(ctx.Cheapest(o)) <= 3) Add(ctx, out, Make(ctx.Cheapest(o), raise, Phrase::Raise));
  if (IsMajor(o)) fiveCardMajors();
  // The negative double's floor rises with the overcall's level: 6 at one, 8 at two, 10 at three.
  if (overcall && t != NoTrump && CallLevel(ctx.State.LastBid) <= 3) {
    const int level = CallLevel(ctx.State.LastBid);
    Requirement r = Points(level == 1 ? 6 : level == 2 ? 8 : 10, 37);
    int unbidMajors = 0, only = -1;
    for (TSuit m : {Hearts, Spades}) {
      if (m != o && !theirs[m]) ++unbidMajors, only = m;
    }
    // With exactly one unbid major, its four cards go into the requirement partner reads. With two
    // unbid majors, only the private test asks for either one.
    if (unbidMajors == 1) r.MinLen[only] = 4;
    r.Test = [o, support, theirs](const HandFacts& h) {
      // Hands with support for the opening raise instead, so the double leaves them out.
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
    Requirement r = CallLevel(c) == 1 ? Points(6, 37) : Points(sys.TwoLevelResponseMin, 37);
    // A new suit needs four cards at the one level and five at the two or three level.
    r.MinLen[s] = CallLevel(c) == 1 ? 4 : 5;
    // The suit must be within one card of the longest suit, so four spades beside six diamonds
    // fails for spades.
    r.Test = [s](const HandFacts& h) { return h.Length[s] >= h.Length[h.LongestSuit()] - 1; };
    Add(ctx, out, Make(c, r, Phrase::NewSuit, Tag::Natural, true));
  }
  const TCallCode nt = ctx.Cheapest(NoTrump);
  if (CallLevel(nt) <= 2) {
    // 1NT shows 8-10 and 2NT 11-12, both with their suits stopped. Stronger hands use the 3NT
    // candidate below, which takes 13+.
    Requirement r = CallLevel(nt) == 1 ? Points(8, 10) : Points(11, 12);
    r.Test = stops;
    Add(ctx, out, Make(nt, r, Phrase::StopperInTheirSuit));
  }
  Requirement nt3 = Points(13, 37);
  nt3.Test = stops;
  Add(ctx, out, Make(BidCode(3, NoTrump), nt3, Phrase::ToPlay));
  // This is the same call as the limit-raise cue above but needs no support, and it forces to
  // game. Coming after the raise, it leaves hands with support to the raise.
  if (naturalOvercall && CallLevel(ctx.Cheapest(t)) <= 3) {
    Candidate cue =
        Make(ctx.Cheapest(t), Points(13, 37), Phrase::StrongCueBid, Tag::TheirSuitCue, true);
    cue.GameForcing = true;
    Add(ctx, out, cue);
  }
}

// Partner's no trump met an overcall: game, a forcing five-card major, a negative double with
// a major and values, a long suit to play, or an invitation with their suit held.
void NoTrumpInterfered(const Context& ctx, std::vector<Candidate>& out) {
  const Shown p = ctx.Pard().Show;
  // hi caps partner's range four points above the minimum. Shown 15-17 gives lo 15 and hi 17,
  // while an open-ended 20-37 gives hi 24.
  const int lo = p.MinHcp, hi = std::min(p.MaxHcp, lo + 4);
  const TStrain t = CallStrain(ctx.State.LastBid);
  std::array<bool, 4> theirs = TheirSuits(ctx);
  const bool natural = ctx.LastBidTag == Tag::Natural && t != NoTrump;
  if (natural) theirs[t] = true;
  const auto stops = HoldsAll(theirs);
  // 3NT takes game values up to just below slam, so with lo 15 it covers 10 to 16 HCP.
  Requirement nt3 = Points(GamePoints - lo, SlamPoints - 1 - lo);
  nt3.Test = stops;
  Add(ctx, out, Make(BidCode(3, NoTrump), nt3, Phrase::ToPlay));
  for (TSuit m : {Spades, Hearts}) {
    if (theirs[m]) continue;
    // A six-card major goes to game two points lighter, with length points counted: with lo 15 it
    // needs 8.
    Requirement game = Points(GamePoints - 2 - lo, 37, ValueKind::WithLength);
    game.MinLen[m] = 6;
    Add(ctx, out, Make(BidCode(4, m), game, Phrase::ToPlay));
    const TCallCode c = ctx.Cheapest(m);
    // The forcing five-card major is offered only at the three level. Two-level suit bids are left
    // to the weak to-play rule below.
    if (CallLevel(c) == 3) {
      Requirement five = Points(GamePoints - lo, 37);
      five.MinLen[m] = 5;
      Add(ctx, out, Make(c, five, Phrase::NewSuit, Tag::Natural, true));
    }
  }
  if (natural && CallLevel(ctx.State.LastBid) <= 3) {
    // The negative double needs game values opposite partner's maximum, and at least 7. With hi 17
    // that is 7.
    Requirement neg = Points(std::max(GamePoints - 1 - hi, 7), 37);
    neg.Test = [theirs](const HandFacts& h) {
      for (TSuit m : {Hearts, Spades})
        if (!theirs[m] && h.Length[m] >= 4) return true;
      return false;
    };
    Add(ctx, out, Make(CallDouble, neg, Phrase::NegativeDouble, Tag::NegativeDouble, true));
  }
  for (TSuit s : {Spades, Hearts, Diamonds, Clubs}) {
    if (theirs[s] || CallLevel(ctx.Cheapest(s)) != 2) continue;
    // A weak to-play bid is capped where game is missed even opposite the maximum: with hi 17 the
    // range is 0-6.
    Requirement weak = Points(0, GamePoints - 2 - hi);
    weak.MinLen[s] = 5;
    weak.Test = [s](const HandFacts& h) { return h.LongestSuit() == s; };
    Add(ctx, out, Make(ctx.Cheapest(s), weak, Phrase::ToPlay));
  }
  if (ctx.Legal(BidCode(2, NoTrump))) {
    // 2NT invites: with 15-17 shown it covers 7-9, with their suits stopped.
    Requirement invite = Points(GamePoints - 1 - hi, GamePoints - 1 - lo);
    invite.Test = stops;
    Add(ctx, out, Make(BidCode(2, NoTrump), invite, Phrase::Invitational));
  }
  // Values without a major or their suit held: double all the same.
  if (natural && CallLevel(ctx.State.LastBid) <= 3) {
    // This double has no major or stopper test and a floor of at least 8. Hands with values that
    // failed the earlier tests still double (with hi 17, 8+).
    Add(ctx, out,
        Make(CallDouble, Points(std::max(GamePoints - 1 - hi, 8), 37), Phrase::ShowsValues,
             Tag::NegativeDouble, true));
  }
}

// The opener when the opponents have taken the auction and partner has passed: a re-opening
// double with shortness in their suit, a six-card suit, or no trump with their suit held.
void OpenerReopens(const Context& ctx, std::vector<Candidate>& out) {
  const TCallCode last = ctx.State.LastBid;
  const TStrain t = CallStrain(last);
  const int level = CallLevel(last);
  // Nothing is offered over a no-trump contract, a contract at the four level or higher, or one
  // already doubled.
  if (t == NoTrump || level > 3 || ctx.State.Doubled != 0) return;
  const TStrain own = CallStrain(ctx.Mine().FirstBid);
  // After a strong two clubs none of these candidates has a point range. A suit needs five cards
  // and must be the longest, and the double's empty requirement takes any hand.
  if (ctx.Mine().FirstBid == BidCode(2, Clubs)) {
    // The strong two clubs is not passed out: a suit, no trump with their suit held, or a
    // double that shows values.
    for (TSuit s : {Spades, Hearts, Diamonds, Clubs}) {
      Requirement r;
      r.MinLen[s] = 5;
      r.Test = [s](const HandFacts& h) { return h.LongestSuit() == s; };
      Add(ctx, out, Make(ctx.Cheapest(s), r, Phrase::Natural, Tag::Natural, true));
    }
    Requirement nt;
    nt.Test = [t](const HandFacts& h) { return h.Stopper(t); };
    if (CallLevel(ctx.Cheapest(NoTrump)) <= 3) {
      Add(ctx, out, Make(ctx.Cheapest(NoTrump), nt, Phrase::StopperInTheirSuit));
    }
    Add(ctx, out, Make(CallDouble, {}, Phrase::ShowsValues, Tag::TakeoutDouble, true));
    return;
  }
  // A no-trump opening has told its story.
  if (own == NoTrump) {
    // A maximum no trump doubles for takeout when short in their suit.
    const Shown& mine = ctx.Mine().Show;
    // The double needs a maximum: one below the top of the shown range, or its minimum if higher.
    // With 15-17 shown, that is 16+.
    Requirement max = Points(std::max(mine.MaxHcp - 1, mine.MinHcp), 37);
    max.MaxLen[t] = 2;
    // Every suit other than theirs needs three cards, next to the cap of two in theirs.
    max.Test = [t](const HandFacts& h) {
      for (int u = 0; u < 4; ++u)
        if (u != t && h.Length[u] < 3) return false;
      return true;
    };
    Add(ctx, out, Make(CallDouble, max, Phrase::ReopeningDouble, Tag::TakeoutDouble, true));
    return;
  }
  Requirement shortness = Points(12, 37);
  shortness.MaxLen[t] = 2;
  // A hand with six cards of its own rebids instead of doubling unless void in their suit.
  // Otherwise a singleton or void in theirs doubles with 12+, and a doubleton needs 15+.
  shortness.Test = [t, own](const HandFacts& h) {
    if (h.Length[own] >= 6 && h.Length[t] >= 1) return false;
    return h.Length[t] <= 1 || h.Hcp >= 15;
  };
  Add(ctx, out, Make(CallDouble, shortness, Phrase::ReopeningDouble, Tag::TakeoutDouble, true));
  // Extras and an unbid four-card major re-open with three of their suit too.
  Requirement major = Points(15, 37);
  major.MaxLen[t] = 3;
  major.Test = [t, own](const HandFacts& h) {
    for (TSuit m : {Hearts, Spades})
      if (m != t && m != own && h.Length[m] >= 4) return true;
    return false;
  };
  Add(ctx, out, Make(CallDouble, major, Phrase::ReopeningDouble, Tag::TakeoutDouble, true));
  // The rebid of a six-card suit needs 12+, or 15+ over a three-level bid.
  Requirement six = Points(level >= 3 ? 15 : 12, 37);
  six.MinLen[own] = 6;
  if (CallLevel(ctx.Cheapest(own)) <= 3) Add(ctx, out, Make(ctx.Cheapest(own), six, Phrase::Rebid));
  // The no-trump re-opening shows 18+ with their suit stopped, and is offered only at the one or
  // two level.
  Requirement nt = Points(18, 37);
  nt.Test = [t](const HandFacts& h) { return h.Stopper(t); };
  if (CallLevel(ctx.Cheapest(NoTrump)) <= 2) {
    Add(ctx, out, Make(ctx.Cheapest(NoTrump), nt, Phrase::StopperInTheirSuit));
  }
}

// Partner, the opener, re-opened with a double: leave it in with trumps and values, else bid.
void AnswerReopening(const Context& ctx, std::vector<Candidate>& out) {
  const TCallCode last = ctx.State.LastBid;
  const TStrain t = CallStrain(last);
  const int level = CallLevel(last);
  const SeatRecord& pard = ctx.Pard();
  // Partner's expected HCP sets the thresholds below. Game, for example, starts at 25 - pExp.
  const int pExp = ExpectedHcp(pard.Show);
  std::array<bool, 4> theirs = TheirSuits(ctx);
  if (t != NoTrump) theirs[t] = true;
  if (t != NoTrump && ctx.RhoPassed()) {
    // Trump tricks over declarer, and not the values for a game of our own.
    Requirement sit = Points(level <= 2 ? 7 : 6, std::max(25 - pExp, 7));
    sit.MinLen[t] = 4;
    sit.Test = [t](const HandFacts& h) {
      int honours = 0;
      for (int rank = 11; rank <= 14; ++rank) honours += HasCard(h, static_cast<TSuit>(t), rank);
      // It needs two of the jack through ace in their suit and at least five half tricks of
      // defence.
      return honours >= 2 && DefenceHalves(h, t) >= 5;
    };
    out.push_back(Make(CallPass, sit, Phrase::PenaltyPass));
  }
  const TSuit own = CallStrain(pard.FirstBid);
  if (own != NoTrump && IsMajor(own)) {
    Requirement game = Points(25 - pExp, 37, ValueKind::WithShortness, own);
    game.MinLen[own] = 3;
    Add(ctx, out, Make(BidCode(4, own), game, Phrase::ToPlay));
  }
  Requirement nt3 = Points(25 - pExp, 37);
  nt3.Test = HoldsAll(theirs);
  Add(ctx, out, Make(BidCode(3, NoTrump), nt3, Phrase::ToPlay));
  const TCallCode ntCall = ctx.Cheapest(NoTrump);
  // 1NT shows 6-9. 2NT shows 10 up to 24 minus partner's expected points, and that top is never
  // below 10.
  Requirement nt = CallLevel(ntCall) == 1 ? Points(6, 9) : Points(10, std::max(24 - pExp, 10));
  nt.Test = HoldsAll(theirs);
  if (CallLevel(ntCall) <= 2) Add(ctx, out, Make(ntCall, nt, Phrase::StopperInTheirSuit));
  // An unbid four-card major first, then support for partner's suit, then the best suit.
  for (TSuit m : {Spades, Hearts}) {
    if (theirs[m] || m == own) continue;
    Requirement r;
    r.MinLen[m] = 4;
    Add(ctx, out, Make(ctx.Cheapest(m), r, Phrase::AnswersTheDouble));
  }
  if (own != NoTrump) {
    Requirement raise;
    // A five-card suit shown by partner needs two-card support; otherwise three.
    raise.MinLen[own] = pard.Show.MinLen[own] >= 5 ? 2 : 3;
    Add(ctx, out, Make(ctx.Cheapest(own), raise, Phrase::Support));
  }
  for (TSuit s : {Spades, Hearts, Diamonds, Clubs}) {
    if (theirs[s]) continue;
    Requirement r;
    r.MinLen[s] = 4;
    // Each suit loop entry fits only the single suit BestUnbid picks, with four cards.
    r.Test = [s, theirs](const HandFacts& h) { return BestUnbid(h, theirs) == s; };
    Add(ctx, out, Make(ctx.Cheapest(s), r, Phrase::AnswersTheDouble));
  }
}

// The opener after partner's negative double: pass for penalty with their suit well held.
void AfterNegativeDouble(const Context& ctx, std::vector<Candidate>& out) {
  const TStrain t = CallStrain(ctx.State.LastBid);
  if (t == NoTrump || CallLevel(ctx.State.LastBid) > 3) return;
  Requirement sit;
  sit.MinLen[t] = 4;
  // The double is left in with four cards in their suit, a good suit and six half tricks of
  // defence.
  sit.Test = [t](const HandFacts& h) { return h.GoodSuit(t) && DefenceHalves(h, t) >= 6; };
  out.push_back(Make(CallPass, sit, Phrase::PenaltyPass));
}

// Partner's strong two clubs met interference: a penalty double, a positive suit or no trump, or
// a pass that waits for the opener.
void StrongClubInterfered(const Context& ctx, std::vector<Candidate>& out) {
  const TStrain t = CallStrain(ctx.State.LastBid);
  if (t != NoTrump) {
    Requirement penalty = Points(5, 37);
    penalty.MinLen[t] = 4;
    // The penalty double needs four of their trumps, 5+ points and four half tricks of defence.
    penalty.Test = [t](const HandFacts& h) { return DefenceHalves(h, t) >= 4; };
    Add(ctx, out, Make(CallDouble, penalty, Phrase::Penalty, Tag::PenaltyDouble));
  }
  for (TSuit s : {Spades, Hearts, Diamonds, Clubs}) {
    if (s == t) continue;
    Requirement r = Points(8, 37);
    r.MinLen[s] = 5;
    r.Test = [s](const HandFacts& h) { return h.GoodSuit(s) && h.LongestSuit() == s; };
    Candidate c = Make(ctx.Cheapest(s), r, Phrase::Positive, Tag::Natural, true);
    c.GameForcing = true;
    if (CallLevel(c.Call) <= 3) Add(ctx, out, c);
  }
  Requirement nt = Points(8, 37);
  // Over a no-trump overcall, the positive no trump needs no stopper.
  nt.Test = [t](const HandFacts& h) { return t == NoTrump || h.Stopper(t); };
  Candidate c = Make(ctx.Cheapest(NoTrump), nt, Phrase::Positive, Tag::Natural, true);
  c.GameForcing = true;
  if (CallLevel(c.Call) <= 3) Add(ctx, out, c);
  // The waiting pass takes any hand and is added last, so it is chosen when nothing above fits.
  out.push_back(Make(CallPass, {}, Phrase::Waiting, Tag::Pass));
}

}  // namespace

// Picks at most one situation by who opened and who has acted, trying the branches in order. Every
// path returns true. All but two append the general placement last: overcalls and strong-club
// interference return before it.
bool ContestedCandidates(const Context& ctx, std::vector<Candidate>& out) {
  const bool theirOpening = SideOf(ctx.Opener) != SideOf(ctx.Me);
  const SeatRecord& mine = ctx.Mine();
  const SeatRecord& pard = ctx.Pard();
  const bool ourSilent = !mine.Acted && !pard.Acted;
  // They opened and neither of us has acted: only overcalls are offered.
  if (theirOpening && ourSilent && !ctx.OurContract()) {
    Overcalls(ctx, out);
    return true;
  }
  // A lead-directing double is considered whenever the opponents hold the contract, ahead of the
  // branch-specific calls.
  if (!ctx.OurContract()) LeadDirectingDouble(ctx, out);
  if (theirOpening && pard.Acted &&
      (!mine.Acted || pard.LastTag == Tag::TakeoutDouble || pard.LastTag == Tag::MultiDouble)) {
    Advances(ctx, out);
  } else if (theirOpening && mine.Bids == 1 && mine.LastTag == Tag::Natural && pard.Bids == 0 &&
             pard.LastCall == CallPass && ctx.RhoPassed() && !ctx.OurContract()) {
    OvercallerReopens(ctx, out);
  } else if (theirOpening && mine.LastTag == Tag::TakeoutDouble && mine.Bids == 0 &&
             ctx.LastBidder == ctx.Partner() && ctx.RhoPassed()) {
    DoublerRebid(ctx, out, TheirSuits(ctx));
  } else if (!theirOpening && ctx.Opener == ctx.Partner() && pard.LastTag == Tag::TakeoutDouble &&
             !ctx.OurContract()) {
    AnswerReopening(ctx, out);
  } else if (!theirOpening && ctx.Opener == ctx.Me && pard.LastTag == Tag::NegativeDouble &&
             !ctx.OurContract() && ctx.RhoPassed()) {
    AfterNegativeDouble(ctx, out);
  } else if (!theirOpening && ctx.Opener == ctx.Partner() && !mine.Acted && pard.Bids == 1) {
    if (pard.LastTag == Tag::StrongTwoClubs && !ctx.OurContract()) {
      StrongClubInterfered(ctx, out);
      return true;
    }
    // After a no-trump opening both sets are called; ResponsesOverInterference adds nothing for a
    // no-trump opening.
    if (CallStrain(pard.FirstBid) == NoTrump && !ctx.OurContract()) NoTrumpInterfered(ctx, out);
    ResponsesOverInterference(ctx, out);
  } else if (!theirOpening && ctx.Opener == ctx.Me && !ctx.OurContract() && pard.Bids == 0 &&
             pard.LastCall == CallPass) {
    OpenerReopens(ctx, out);
  } else if (!theirOpening && ctx.Opener == ctx.Me && mine.Bids == 1 && pard.Bids == 1 &&
             pard.LastTag == Tag::Natural && IsBid(pard.LastCall) && ctx.RhoSilent() &&
             CallLevel(ctx.Opening) == 1 && CallStrain(ctx.Opening) != NoTrump &&
             CallStrain(pard.LastCall) != CallStrain(ctx.Opening) &&
             (pard.LastForcing || pard.LastCall == BidCode(1, NoTrump))) {
    // Partner answered in competition and the opponents passed: the opener's rebid as usual.
    OpenerRebid(ctx, CallStrain(ctx.Opening), CallStrain(pard.LastCall), out);
  }
  // Placement comes after the branch rules, so their candidates stay first.
  PlacementCandidates(ctx, out);
  return true;
}

}  // namespace karvane::bidding::rules
