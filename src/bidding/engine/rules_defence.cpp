// The defending side: overcalls (with Michaels, the unusual 2NT and the defences to the multi and
// to a strong two clubs), lead-directing doubles, advances, the takeout doubler's rebid and the
// overcaller's re-opening.
#include <algorithm>

#include "bidding/engine/rules.h"

namespace karvane::bidding::rules {

// Returns the longest suit not marked as theirs, with a major counted one card longer. Ties keep
// the earlier suit in spades-to-clubs order. For example, four hearts against five diamonds
// compares 5 with 5, and hearts stays. Returns -1 when all four suits are theirs.
int BestUnbid(const HandFacts& h, const std::array<bool, 4>& theirs) {
  int best = -1;
  for (int s : {Spades, Hearts, Diamonds, Clubs}) {
    if (theirs[s]) continue;
    const int bonus = IsMajor(s) ? 1 : 0;  // a major is worth a card more
    if (best < 0 || h.Length[s] + bonus > h.Length[best] + (IsMajor(best) ? 1 : 0)) best = s;
  }
  return best;
}

// The predicate accepts a hand only if it holds a stopper in every suit marked as theirs. With
// nothing marked, it accepts any hand. The array is captured by value.
std::function<bool(const HandFacts&)> HoldsAll(const std::array<bool, 4>& theirs) {
  return [theirs](const HandFacts& h) {
    for (int u = 0; u < 4; ++u) {
      if (theirs[u] && !h.Stopper(static_cast<TSuit>(u))) return false;
    }
    return true;
  };
}

namespace {

// The two lowest suits other than `t` (or the minors when t is no suit of theirs).
std::pair<TSuit, TSuit> LowestTwoOther(int t) {
  // Collects the other suits from clubs upward and takes the first two. Over clubs this gives
  // diamonds and hearts. For no trump, which matches no suit, it gives the two minors.
  std::vector<TSuit> others;
  for (TSuit s : {Clubs, Diamonds, Hearts, Spades})
    if (s != t) others.push_back(s);
  return {others[0], others[1]};
}

// Artificial bids whose suit says nothing of the bidder's length: a double of one asks partner
// to lead the suit.
bool Artificial(Tag tag) {
  switch (tag) {
    case Tag::Stayman:
    case Tag::Transfer:
    case Tag::FourthSuit:
    case Tag::CueBid:
    case Tag::Splinter:
    case Tag::TheirSuitCue:
    case Tag::Relay:
    case Tag::StrongTwoClubs:
    case Tag::JacobyReply:
      return true;
    default:
      return false;
  }
}

// Over their strong two clubs: a double shows clubs, a suit is natural and pre-emptive, 2NT the
// minors.
void StrongClubDefence(const Context& ctx, std::vector<Candidate>& out) {
  // There is no club overcall because the double shows clubs: five good ones with 4+ points. The
  // suit overcalls need a good longest suit, from 5 minus the overcall bias up to 15.
  Requirement clubs = Points(4, 37);
  clubs.MinLen[Clubs] = 5;
  clubs.Test = [](const HandFacts& h) { return h.GoodSuit(Clubs); };
  Add(ctx, out, Make(CallDouble, clubs, Phrase::LeadDirecting, Tag::LeadDirecting));
  Requirement minors = Points(4, 37);
  minors.MinLen[Clubs] = minors.MinLen[Diamonds] = 5;
  Add(ctx, out,
      Make(BidCode(2, NoTrump), minors, Phrase::UnusualNoTrump, Tag::UnusualNoTrump, true));
  for (TSuit s : {Spades, Hearts, Diamonds}) {
    Requirement r = Points(5 - ctx.OvercallBias, 15);
    r.MinLen[s] = 5;
    r.Test = [s](const HandFacts& h) { return h.GoodSuit(s) && h.LongestSuit() == s; };
    Add(ctx, out, Make(ctx.Cheapest(s), r, Phrase::Overcall));
  }
  out.push_back(Make(CallPass, {}, Phrase::NoOvercall, Tag::Pass));
}

// Over their multi: double balanced 13+ or any strong hand, a major natural, 2NT strong and
// balanced with both majors held, a minor at the three level natural.
void MultiDefence(const Context& ctx, std::vector<Candidate>& out) {
  Requirement values = Points(13, 37);
  // The 13+ range and the test together require 13-15 hands to be balanced, while 16+ doubles with
  // any shape.
  values.Test = [](const HandFacts& h) { return h.Hcp >= 16 || (h.Balanced && h.Hcp <= 15); };
  Add(ctx, out, Make(CallDouble, values, Phrase::BalancedOrStrong, Tag::MultiDouble));
  Requirement nt = Points(16, 19);
  nt.Balanced = true;
  nt.Test = [](const HandFacts& h) { return h.Stopper(Hearts) && h.Stopper(Spades); };
  Add(ctx, out, Make(BidCode(2, NoTrump), nt, Phrase::OvercallWithStopper));
  for (TSuit s : {Spades, Hearts, Diamonds, Clubs}) {
    // Majors need five cards and a floor of 11. Minors need six cards and a floor of 12. Both
    // floors are lowered by the overcall bias and topped at 17.
    Requirement r = Points((IsMajor(s) ? 11 : 12) - ctx.OvercallBias, 17);
    r.MinLen[s] = IsMajor(s) ? 5 : 6;
    r.Test = [s](const HandFacts& h) { return h.GoodSuit(s) && h.LongestSuit() == s; };
    Add(ctx, out, Make(ctx.Cheapest(s), r, Phrase::Overcall));
  }

  // The pass is limited to 15 points, so a 16+ hand that fits nothing above gets no pass from this
  // function.
  out.push_back(Make(CallPass, Points(0, 15), Phrase::NoOvercall, Tag::Pass));
}

// Partner doubled for takeout (or doubled the multi): the advance.
void AdvanceDouble(const Context& ctx, std::vector<Candidate>& out, std::array<bool, 4> theirs) {
  // The advance is free when the right-hand opponent bid rather than passed. A free advance loses
  // the penalty pass and raises the floor of the simple answer to 6.
  const bool free = !ctx.RhoPassed();
  const TStrain t = CallStrain(ctx.State.LastBid);
  // The array is a by-value copy, so marking their last suit does not reach the caller.
  if (t != NoTrump) theirs[t] = true;
  if (!free && t != NoTrump && CallLevel(ctx.State.LastBid) <= 2) {
    Requirement r = Points(8, 37);
    // Converting to penalties needs five trumps at the one level and four at the two level, plus a
    // good suit and at least 5 defensive halves in it.
    r.MinLen[t] = CallLevel(ctx.State.LastBid) == 1 ? 5 : 4;
    r.Test = [t](const HandFacts& h) { return h.GoodSuit(t) && DefenceHalves(h, t) >= 5; };
    out.push_back(Make(CallPass, r, Phrase::PenaltyPass));
  }
  // The higher they pre-empt, the more partner's double promises and the less game needs.
  const int doubledLevel = t == NoTrump ? 1 : CallLevel(ctx.State.LastBid);
  // A no-trump bid counts as level 1. The game floor is 12 at level 1, 11 at level 2 and 10 from
  // level 3 upward.
  const int gameFrom = doubledLevel <= 1 ? 12 : doubledLevel == 2 ? 11 : 10;
  for (TSuit s : {Spades, Hearts}) {
    if (theirs[s]) continue;
    // A fifth trump is worth two points more.
    for (int length : {5, 4}) {
      // After a one-level double, 4S with five spades needs 10 and with four spades needs 12. Each
      // also requires the suit to be BestUnbid's choice.
      Requirement r = Points(gameFrom - (length == 5 ? 2 : 0), 37, ValueKind::WithShortness, s);
      r.MinLen[s] = length;
      r.Test = [s, theirs](const HandFacts& h) { return BestUnbid(h, theirs) == s; };
      Add(ctx, out, Make(BidCode(4, s), r, Phrase::ToPlay));
    }
  }
  Requirement nt3 = Points(gameFrom + 1, 37);
  nt3.Test = HoldsAll(theirs);
  Add(ctx, out, Make(BidCode(3, NoTrump), nt3, Phrase::ToPlay));
  // A strong hand without a clear game bids their suit, forcing to game.
  if (t != NoTrump && CallLevel(ctx.Cheapest(t)) <= 3) {
    Candidate cue = Make(ctx.Cheapest(t), Points(gameFrom + 1, 37), Phrase::StrongCueBid,
                         Tag::TheirSuitCue, true);
    cue.GameForcing = true;
    Add(ctx, out, cue);
  }
  for (TSuit s : {Spades, Hearts, Diamonds, Clubs}) {
    if (theirs[s]) continue;
    Requirement jump = Points(9, 12);
    jump.MinLen[s] = 4;
    jump.Test = [s, theirs](const HandFacts& h) { return BestUnbid(h, theirs) == s; };
    // The jump is offered only when it stays at or below the three level.
    if (CallLevel(Jump(ctx, s)) <= 3) Add(ctx, out, Make(Jump(ctx, s), jump, Phrase::Invitational));
  }
  const TCallCode nt = ctx.Cheapest(NoTrump);
  if (CallLevel(nt) == 1) {
    Requirement r = Points(6, 10);
    // The test fails whenever their last bid was no trump, so 1NT then matches no hand.
    r.Test = [t](const HandFacts& h) { return t != NoTrump && h.Stopper(t); };
    Add(ctx, out, Make(nt, r, Phrase::StopperInTheirSuit));
  }
  for (TSuit s : {Spades, Hearts, Diamonds, Clubs}) {
    if (theirs[s]) continue;
    // The simplest answer needs three cards in the chosen suit and tops out at 11.
    Requirement r = Points(free ? 6 : 0, 11);
    r.MinLen[s] = 3;
    r.Test = [s, theirs](const HandFacts& h) { return BestUnbid(h, theirs) == s; };
    Add(ctx, out, Make(ctx.Cheapest(s), r, Phrase::AnswersTheDouble));
  }
}

// Partner showed two suits (Michaels or the unusual 2NT): the better of them, a jump or game
// with a fit and values.
void AdvanceTwoSuiter(const Context& ctx, std::vector<Candidate>& out) {
  const SeatRecord& pard = ctx.Pard();
  const int pExp = ExpectedHcp(pard.Show);
  // Partner's shown suits are collected in order from clubs up, keeping those with at least five
  // cards.
  std::vector<TSuit> suits;
  for (TSuit s : {Clubs, Diamonds, Hearts, Spades})
    if (pard.Show.MinLen[s] >= 5) suits.push_back(s);
  // A Michaels bid that names a single suit leaves the second suit unknown. It is answered in that
  // one suit, or with the 2NT ask or the 3C pass-or-correct.
  if (pard.LastTag == Tag::Michaels && suits.size() == 1) {
    // The other major and an unknown minor.
    const TSuit m = suits[0];
    // The game floor assumes two more points from shape. With pExp 10, 4M needs 13 counting
    // shortness.
    Requirement game = Points(25 - pExp - 2, 37, ValueKind::WithShortness, m);
    game.MinLen[m] = 3;
    Add(ctx, out, Make(BidCode(4, m), game, Phrase::ToPlay));
    Requirement jump = Points(10, 37, ValueKind::WithShortness, m);
    jump.MinLen[m] = 3;
    if (CallLevel(Jump(ctx, m)) <= 3) Add(ctx, out, Make(Jump(ctx, m), jump, Phrase::Invitational));
    Requirement plain;
    plain.MinLen[m] = 2;
    // A doubleton is allowed only with fewer than 11 HCP. Stronger hands need three cards for the
    // simple preference.
    plain.Test = [m](const HandFacts& h) { return h.Length[m] >= 3 || h.Hcp < 11; };
    Add(ctx, out, Make(ctx.Cheapest(m), plain, Phrase::PrefersThisSuit));
    Add(ctx, out,
        Make(BidCode(2, NoTrump), Points(11, 37), Phrase::AsksForTheSuit, Tag::WeakTwoAsk, true));
    Add(ctx, out, Make(BidCode(3, Clubs), {}, Phrase::PassOrCorrect, Tag::Relay, true));
    return;
  }
  // With fewer than two known suits there is nothing further to choose.
  if (suits.size() < 2) return;
  // The preference picks the longest of partner's suits in this hand. A tie goes to a major, and
  // between two majors to spades. For example, three hearts and three spades prefer spades, while
  // three clubs and three hearts prefer hearts.
  auto prefers = [suits](TSuit s) {
    return [suits, s](const HandFacts& h) {
      TSuit best = suits[0];
      for (const TSuit u : suits)
        if (h.Length[u] > h.Length[best] || (h.Length[u] == h.Length[best] && IsMajor(u))) best = u;
      return best == s;
    };
  };
  // The suits are walked from the highest down, so higher candidates are added first.
  for (auto it = suits.rbegin(); it != suits.rend(); ++it) {
    const TSuit s = *it;
    if (!IsMajor(s)) continue;
    Requirement game = Points(25 - pExp - 2, 37, ValueKind::WithShortness, s);
    game.MinLen[s] = 3;
    game.Test = prefers(s);
    Add(ctx, out, Make(BidCode(4, s), game, Phrase::ToPlay));
  }
  for (auto it = suits.rbegin(); it != suits.rend(); ++it) {
    const TSuit s = *it;
    Requirement r;
    r.Test = prefers(s);
    Add(ctx, out, Make(ctx.Cheapest(s), r, Phrase::PrefersThisSuit));
  }
}

// Partner overcalled in no trump: game, an invitation, or a long suit to play.
void AdvanceNoTrump(const Context& ctx, std::vector<Candidate>& out, std::array<bool, 4> theirs) {
  const Shown p = ctx.Pard().Show;
  const int pExp = ExpectedHcp(p);
  const TStrain t = CallStrain(ctx.State.LastBid);
  // Their last suit is marked only when the contract is theirs.
  if (!ctx.OurContract() && t != NoTrump) theirs[t] = true;
  for (TSuit m : {Spades, Hearts}) {
    if (theirs[m]) continue;
    Requirement game = Points(25 - pExp - 2, 37, ValueKind::WithLength);
    game.MinLen[m] = 6;
    Add(ctx, out, Make(BidCode(4, m), game, Phrase::ToPlay));
  }
  // 3NT needs 25 minus partner's expected points. With pExp 16, that is 9+.
  Requirement nt3 = Points(25 - pExp, 37);
  Add(ctx, out, Make(BidCode(3, NoTrump), nt3, Phrase::ToPlay));
  for (TSuit m : {Spades, Hearts}) {
    // The forcing major is offered only when its cheapest bid is at the three level.
    if (theirs[m] || CallLevel(ctx.Cheapest(m)) != 3) continue;
    Requirement invite = Points(25 - pExp - 3, 37);
    invite.MinLen[m] = 5;
    Add(ctx, out, Make(ctx.Cheapest(m), invite, Phrase::NewSuit, Tag::Natural, true));
  }
  for (TSuit s : {Spades, Hearts, Diamonds, Clubs}) {
    if (theirs[s]) continue;
    const TCallCode c = ctx.Cheapest(s);
    if (c == CallNone || CallLevel(c) > 3) continue;
    Requirement r = Points(0, 24 - pExp);
    // A weak long suit to play needs five cards at the two level or six at the three level, and
    // must be the hand's longest suit.
    r.MinLen[s] = CallLevel(c) <= 2 ? 5 : 6;
    r.Test = [s](const HandFacts& h) { return h.LongestSuit() == s; };
    Add(ctx, out, Make(c, r, Phrase::ToPlay));
  }
  // 2NT is offered only if legal and its range is not empty. With pExp 16 it covers exactly 8.
  // With pExp 17 the floor of 8 exceeds 7, and it is skipped.
  if (ctx.Legal(BidCode(2, NoTrump)) && std::max(23 - pExp, 8) <= 24 - pExp) {
    Add(ctx, out,
        Make(BidCode(2, NoTrump), Points(std::max(23 - pExp, 8), 24 - pExp), Phrase::Invitational));
  }
}

}  // namespace

void LeadDirectingDouble(const Context& ctx, std::vector<Candidate>& out) {
  const SeatRecord& rho = ctx.Seats[ctx.Rho()];
  // The double needs the last call to be a bid while the right-hand opponent's tag is artificial.
  // A no-trump bid is skipped because it names no suit to lead.
  if (ctx.Calls.empty() || !IsBid(ctx.Calls.back()) || !Artificial(rho.LastTag)) return;
  const TStrain s = CallStrain(ctx.Calls.back());
  if (s == NoTrump) return;
  Requirement r;
  r.MinLen[s] = 5;
  r.Test = [s](const HandFacts& h) { return h.GoodSuit(static_cast<TSuit>(s)); };
  Add(ctx, out, Make(CallDouble, r, Phrase::LeadDirecting, Tag::LeadDirecting));
}

void Overcalls(const Context& ctx, std::vector<Candidate>& out) {
  // A lead-directing double is considered before any overcall. The strong-club and multi defences
  // then return on their own.
  LeadDirectingDouble(ctx, out);
  if (ctx.LastBidTag == Tag::StrongTwoClubs) {
    StrongClubDefence(ctx, out);
    return;
  }
  if (ctx.LastBidTag == Tag::Multi) {
    MultiDefence(ctx, out);
    return;
  }
  const TCallCode last = ctx.State.LastBid;
  const int level = CallLevel(last);
  const TStrain t = CallStrain(last);
  // Balancing means the right-hand opponent passed after the left-hand opponent's bid. It adds 2
  // to the bias that lowers the point floors below.
  const bool balancing = ctx.RhoPassed() && ctx.LastBidder == ctx.Lho();
  const int bias = ctx.OvercallBias + (balancing ? 2 : 0);
  std::array<bool, 4> theirs = TheirSuits(ctx);
  // A pass-or-correct or waiting bid is taken as their suit for our purposes.
  const bool natural = ctx.LastBidTag == Tag::Natural || ctx.LastBidTag == Tag::Relay;
  if (t != NoTrump && natural) theirs[t] = true;
  if (t == NoTrump) {
    if (level == 1) {
      // The penalty double needs one more than the no-trump bidder's shown minimum, but at least
      // 15, and 2 less when balancing. Over 15-17 that is 16, or 14 when balancing.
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
    out.push_back(Make(CallPass, {}, Phrase::NoOvercall, Tag::Pass));
    return;
  }
  // Michaels and the unusual 2NT apply only when their last bid was the opening bid itself.
  const bool theirOpeningBid = ctx.OpeningIndex == ctx.State.LastBidIndex;
  if (natural && level == 1 && theirOpeningBid) {
    // Michaels: their suit shows both majors over a minor, the other major and a minor over a
    // major.
    Requirement two = Points(8 - ctx.OvercallBias, 37);
    if (IsMajor(t)) {
      const TSuit other = t == Spades ? Hearts : Spades;
      two.MinLen[other] = 5;
      two.Test = [](const HandFacts& h) {
        return std::max(h.Length[Clubs], h.Length[Diamonds]) >= 5;
      };
    } else {
      two.MinLen[Hearts] = two.MinLen[Spades] = 5;
    }
    Add(ctx, out, Make(BidCode(2, t), two, Phrase::Michaels, Tag::Michaels, true));
    // The unusual 2NT shows the two lowest other suits: diamonds and hearts over 1C, the minors
    // over a major. It is not used when balancing.
    const auto [a, b] = LowestTwoOther(t);
    Requirement unusual = Points(8 - ctx.OvercallBias, 37);
    unusual.MinLen[a] = unusual.MinLen[b] = 5;
    if (!balancing) {
      Add(ctx, out,
          Make(BidCode(2, NoTrump), unusual, Phrase::UnusualNoTrump, Tag::UnusualNoTrump, true));
    }
  }
  if (natural && ctx.Cheapest(NoTrump) == BidCode(1, NoTrump)) {
    // The 1NT overcall is 15-18 direct and 11-14 balancing. It needs a balanced hand and a stopper
    // in their suit.
    Requirement r = balancing ? Points(11, 14) : Points(15, 18);
    r.Balanced = true;
    r.Test = [t](const HandFacts& h) { return h.Stopper(t); };
    Add(ctx, out, Make(BidCode(1, NoTrump), r, Phrase::OvercallWithStopper));
  }
  if (natural && level == 2 && ctx.Legal(BidCode(2, NoTrump))) {
    Requirement r = Points(balancing ? 13 : 15, 18);
    r.Balanced = true;
    r.Test = [t](const HandFacts& h) { return h.Stopper(t); };
    Add(ctx, out, Make(BidCode(2, NoTrump), r, Phrase::OvercallWithStopper));
  }
  // Over a three-level bid, 3NT allows 16-21 with a stopper and at most three cards in their suit,
  // provided the hand is balanced or has a six-card suit.
  if (natural && level == 3 && ctx.Legal(BidCode(3, NoTrump))) {
    Requirement r = Points(16, 21);
    r.Test = [t](const HandFacts& h) {
      return h.Stopper(t) && h.Length[t] <= 3 && (h.Balanced || h.Length[h.LongestSuit()] >= 6);
    };
    Add(ctx, out, Make(BidCode(3, NoTrump), r, Phrase::OvercallWithStopper));
  }
  for (TSuit s : {Spades, Hearts, Diamonds, Clubs}) {
    if (theirs[s]) continue;
    const TCallCode jump = Jump(ctx, s);
    // A weak jump is never made when balancing. It needs six cards, the longest suit, and a jump
    // at most to the three level.
    if (!balancing && jump != CallNone && CallLevel(jump) <= 3) {
      Requirement r = Points(6 - ctx.PreemptBias, 10);
      r.MinLen[s] = 6;
      r.Test = [s](const HandFacts& h) { return h.LongestSuit() == s; };
      Add(ctx, out, Make(jump, r, Phrase::WeakJumpOvercall));
    }
    const TCallCode c = ctx.Cheapest(s);
    if (c == CallNone) continue;
    const int l = CallLevel(c);
    if (l > 4) continue;
    // The floor rises with the level: 8, 10, 12, then 15 for a major or 16 for a minor at the four
    // level, each minus the bias. The top is 21 at the four level and 17 below. Balancing with no
    // overcall bias, a one-level overcall needs 6.
    Requirement r = Points((l == 1       ? 8
                            : l == 2     ? 10
                            : l == 3     ? 12
                            : IsMajor(s) ? 15
                                         : 16) -
                               bias,
                           l == 4 ? 21 : 17);
    r.MinLen[s] = l >= 3 ? 6 : 5;
    r.Test = [s, l](const HandFacts& h) {
      // The suit must be the longest or tied with it. At the one level it needs a good suit or 10
      // HCP. Higher, it needs a good suit and also six cards or 12 HCP.
      if (h.LongestSuit() != s && h.Length[s] < h.Length[h.LongestSuit()]) return false;
      return l == 1 ? (h.GoodSuit(s) || h.Hcp >= 10)
                    : (h.GoodSuit(s) && (h.Length[s] >= 6 || h.Hcp >= 12));
    };
    Add(ctx, out, Make(c, r, Phrase::Overcall));
  }
  if (natural && level <= 4) {
    // The basic takeout double needs 12 (10 balancing), minus the overcall bias, plus 1 at the
    // three level or higher. It also needs at most two cards in their suit and three or more in
    // every unbid suit.
    Requirement r = Points((balancing ? 10 : 12) - ctx.OvercallBias + (level >= 3 ? 1 : 0), 37);
    r.MaxLen[t] = 2;
    r.Test = [theirs](const HandFacts& h) {
      for (int u = 0; u < 4; ++u) {
        if (!theirs[u] && h.Length[u] < 3) return false;
      }
      return true;
    };
    Add(ctx, out, Make(CallDouble, r, Phrase::TakeoutDouble, Tag::TakeoutDouble, level <= 3));
    Requirement strong = Points(18, 37);
    strong.MaxLen[t] = 4;
    Add(ctx, out,
        Make(CallDouble, strong, Phrase::StrongTakeoutDouble, Tag::TakeoutDouble, level <= 3));
    // A strong hand that fits no overcall still acts: short or three-card holding in their suit.
    Requirement good = Points(15, 37);
    good.MaxLen[t] = 3;
    good.Test = [t](const HandFacts& h) {
      for (int u = 0; u < 4; ++u)
        if (u != t && h.Length[u] < 1) return false;
      return true;
    };
    Add(ctx, out,
        Make(CallDouble, good, Phrase::StrongTakeoutDouble, Tag::TakeoutDouble, level <= 3));
  }
  // The pass is limited to 17 points, so stronger hands must find one of the calls above.
  out.push_back(Make(CallPass, Points(0, 17), Phrase::NoOvercall, Tag::Pass));
}

// The takeout doubler after partner's answer: a raise with support and extras, a strong hand's
// own suit, or no trump with their suit held.
void DoublerRebid(const Context& ctx, std::vector<Candidate>& out, std::array<bool, 4> theirs) {
  const SeatRecord& pard = ctx.Pard();
  const TCallCode answer = pard.LastCall;
  // Only a natural suit answer from partner is continued. A no-trump or artificial answer leaves
  // no candidates.
  if (!IsBid(answer) || CallStrain(answer) == NoTrump || pard.LastTag != Tag::Natural) return;
  const TSuit s = CallStrain(answer);
  const int level = CallLevel(answer);
  // Game in partner's suit needs 19, or 17 when partner answered at the three level. Three-card
  // support needs one point more than four.
  const int gameFrom = level >= 3 ? 17 : 19;
  if (IsMajor(s)) {
    for (int length : {4, 3}) {
      Requirement game = Points(gameFrom + (length == 3 ? 1 : 0), 37, ValueKind::WithShortness, s);
      game.MinLen[s] = length;
      Add(ctx, out, Make(BidCode(4, s), game, Phrase::RaiseToGame));
    }
  }
  const int pExp = ExpectedHcp(pard.Show);
  // 3NT needs GamePoints less partner's expected points, but never less than 16, plus stoppers in
  // every suit of theirs.
  Requirement nt3 = Points(std::max(GamePoints - pExp, 16), 37);
  nt3.Test = HoldsAll(theirs);
  Add(ctx, out, Make(BidCode(3, NoTrump), nt3, Phrase::ToPlay));
  // The invitational raise is offered only while the cheapest bid in the suit is still below game.
  if (ctx.Cheapest(s) < BidCode(IsMajor(s) ? 4 : 5, s)) {
    Requirement invite = Points(16, gameFrom - 1, ValueKind::WithShortness, s);
    invite.MinLen[s] = 4;
    Add(ctx, out, Make(ctx.Cheapest(s), invite, Phrase::InvitationalRaise));
  }
  for (TSuit u : {Spades, Hearts, Diamonds, Clubs}) {
    if (u == s || theirs[u] || CallLevel(ctx.Cheapest(u)) > 3) continue;
    Requirement own = Points(16, 37);
    own.MinLen[u] = 5;
    own.Test = [u](const HandFacts& h) { return h.LongestSuit() == u; };
    Add(ctx, out, Make(ctx.Cheapest(u), own, Phrase::Natural));
  }
  if (CallLevel(ctx.Cheapest(NoTrump)) <= 2) {
    Requirement nt = Points(18, 20);
    nt.Test = HoldsAll(theirs);
    Add(ctx, out, Make(ctx.Cheapest(NoTrump), nt, Phrase::StopperInTheirSuit));
  }
}

void Advances(const Context& ctx, std::vector<Candidate>& out) {
  const SeatRecord& pard = ctx.Pard();
  std::array<bool, 4> theirs = TheirSuits(ctx);
  // A takeout or multi double, a penalty double left standing, a two-suiter, a no-trump overcall
  // and a natural suit overcall are checked in that order. The penalty and two-suiter cases apply
  // only when the right-hand opponent passed.
  if (pard.LastTag == Tag::TakeoutDouble || pard.LastTag == Tag::MultiDouble) {
    AdvanceDouble(ctx, out, theirs);
    return;
  }
  if (pard.LastTag == Tag::PenaltyDouble && ctx.RhoPassed()) {
    out.push_back(Make(CallPass, {}, Phrase::LeavesTheDoubleIn, Tag::Pass));
    return;
  }
  if ((pard.LastTag == Tag::Michaels || pard.LastTag == Tag::UnusualNoTrump) && ctx.RhoPassed()) {
    AdvanceTwoSuiter(ctx, out);
    return;
  }
  if (pard.LastTag == Tag::Natural && IsBid(pard.LastCall) &&
      CallStrain(pard.LastCall) == NoTrump) {
    AdvanceNoTrump(ctx, out, theirs);
    return;
  }
  if (IsBid(pard.LastCall) && CallStrain(pard.LastCall) != NoTrump &&
      pard.LastTag == Tag::Natural) {
    const TSuit s = CallStrain(pard.LastCall);
    // A good raise or a strong hand bids their suit.
    const TCallCode opening = ctx.Opening;
    const TStrain their = CallStrain(opening);
    // The cue bid of their suit needs several things: their opening was not the strong two clubs,
    // it named a suit other than partner's, its cheapest bid is at most at the three level, and
    // the opening was the opener's first bid.
    if (ctx.Seats[ctx.Opener].LastTag != Tag::StrongTwoClubs && their != NoTrump && their != s &&
        ctx.Cheapest(their) != CallNone && CallLevel(ctx.Cheapest(their)) <= 3 &&
        ctx.Seats[ctx.Opener].FirstBid == opening) {
      Requirement raise = Points(10, 37, ValueKind::WithShortness, s);
      raise.MinLen[s] = 3;
      Add(ctx, out,
          Make(ctx.Cheapest(their), raise, Phrase::StrongCueBid, Tag::TheirSuitCue, true));
      Requirement strong = Points(15, 37);
      // The second cue bid is for 15+ hands lacking a stopper in at least one of their suits.
      strong.Test = [theirs](const HandFacts& h) { return !HoldsAll(theirs)(h); };
      Add(ctx, out,
          Make(ctx.Cheapest(their), strong, Phrase::StrongCueBid, Tag::TheirSuitCue, true));
    }
    // Eleven tricks in a minor need more than a major's game; a jump raise past the three
    // level would take the side beyond three no trump on an invitation. The ranges follow what
    // partner has shown (a simple overcall: game 13+, invitation 10-12, raise 6-9).
    const int pExp = ExpectedHcp(pard.Show);
    // For example, with pExp 12 in a minor, game needs 16 and the jump covers 10-15. The simple
    // raise covers 6-9, or 6-15 when no jump fits below the four level.
    const int game = (IsMajor(s) ? 25 : 28) - pExp;
    // Without room for a jump below game the simple raise takes the invitations too.
    const bool jumpRoom = CallLevel(Jump(ctx, s)) <= 3;
    for (auto [lo, hi, call, label] :
         {std::tuple{game, 37, BidCode(IsMajor(s) ? 4 : 5, s), Phrase::RaiseToGame},
          std::tuple{22 - pExp, std::max(game - 1, 22 - pExp), Jump(ctx, s),
                     Phrase::InvitationalRaise},
          std::tuple{18 - pExp, jumpRoom ? 21 - pExp : std::max(game - 1, 21 - pExp),
                     ctx.Cheapest(s), Phrase::Raise}}) {
      // Negative bounds are clamped to zero. Two-card support is enough when partner showed six
      // cards.
      Requirement r = Points(std::max(lo, 0), std::max(hi, 0), ValueKind::WithShortness, s);
      r.MinLen[s] = pard.Show.MinLen[s] >= 6 ? 2 : 3;
      // The game raise may go to the five level. The other raises stop at three.
      const int top = label == Phrase::RaiseToGame ? 5 : 3;
      if (call != CallNone && CallLevel(call) <= top) Add(ctx, out, Make(call, r, label));
    }
    const TCallCode nt = ctx.Cheapest(NoTrump);
    if (CallLevel(nt) <= 2) {
      // The cheapest no trump needs 8-11 at the one level or 11-13 at the two level, plus stoppers
      // in all their suits.
      Requirement r = Points(CallLevel(nt) == 1 ? 8 : 11, CallLevel(nt) == 1 ? 11 : 13);
      r.Test = HoldsAll(theirs);
      Add(ctx, out, Make(nt, r, Phrase::StopperInTheirSuit));
    }
    Requirement nt3 = Points(14, 37);
    nt3.Test = HoldsAll(theirs);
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

// The overcaller when the opponents have found a fit below the three level and partner has
// passed: a maximum doubles for takeout.
void OvercallerReopens(const Context& ctx, std::vector<Candidate>& out) {
  const TCallCode last = ctx.State.LastBid;
  const TStrain t = CallStrain(last);
  // Reopening applies only against an undoubled suit contract at the three level or lower.
  if (t == NoTrump || CallLevel(last) > 3 || ctx.State.Doubled != 0) return;
  const bool noTrump = CallStrain(ctx.Mine().LastCall) == NoTrump;
  if (!noTrump) {
    // A two-suiter shows its second suit first.
    const TSuit first = CallStrain(ctx.Mine().LastCall);
    for (TSuit s : {Spades, Hearts, Diamonds, Clubs}) {
      if (s == first || s == t || CallLevel(ctx.Cheapest(s)) > 3) continue;
      Requirement second = Points(11, 37);
      second.MinLen[s] = 5;
      second.MinLen[first] = 5;
      Add(ctx, out, Make(ctx.Cheapest(s), second, Phrase::Natural));
    }
  }
  // After a no-trump overcall the double needs 17+ and at most three cards in their suit. After a
  // suit overcall it needs 15+ and at most one.
  Requirement r = Points(noTrump ? 17 : 15, 37);
  r.MaxLen[t] = noTrump ? 3 : 1;
  Add(ctx, out, Make(CallDouble, r, Phrase::ReopeningDouble, Tag::TakeoutDouble, true));
}

}  // namespace karvane::bidding::rules
