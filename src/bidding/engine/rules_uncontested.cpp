// Openings, responses, the opener's rebid and responder's fourth suit when the opponents stay
// silent. The conventional replies (Stayman, transfers, strong and weak twos, Jacoby 2NT) are in
// rules_conventions.cpp, slam bidding in rules_slam.cpp.
#include <algorithm>

#include "bidding/engine/rules.h"

namespace karvane::bidding::rules {

namespace {

// Fourth seat opens with at least 11 points and points plus spade length of at least 15. Other
// seats need 12 points, or 10-11 points when points plus the lengths of the two longest suits
// reach 20. For example, 10 points with 5-5 gives 10+10=20 and opens, but 10 points with 5-4 gives
// 19 and passes. bias shifts the HCP before every test.
bool OpeningValues(const HandFacts& h, int bias, bool fourthSeat) {
  const int hcp = h.Hcp + bias;
  if (fourthSeat) return hcp >= 11 && hcp + h.Length[Spades] >= 15;
  const int two = h.Length[h.LongestSuit()] + h.SecondLength();
  return hcp >= 12 || (hcp >= 10 && hcp + two >= 20);
}

// A five-card or longer suit always returns the longest suit. Otherwise, a five-card-major system
// opens the longer minor. With equal minors it opens diamonds if they are 4-4 and clubs if they
// are 3-3 or shorter, even when the hand holds a four-card major. A four-card-major system opens
// hearts with 4-4 in the majors, or else the lowest-ranked four-card suit.
TSuit OpeningSuit(const HandFacts& h, bool fiveCardMajors) {
  const TSuit longest = h.LongestSuit();
  if (h.Length[longest] >= 5) return longest;
  if (fiveCardMajors) {
    if (h.Length[Clubs] > h.Length[Diamonds]) return Clubs;
    if (h.Length[Diamonds] > h.Length[Clubs]) return Diamonds;
    return h.Length[Clubs] >= 4 ? Diamonds : Clubs;
  }
  if (h.Length[Hearts] == 4 && h.Length[Spades] == 4) return Hearts;
  for (TSuit s = 0; s < 4; ++s) {
    if (h.Length[s] == 4) return s;
  }
  return longest;
}

// The suit a responder bids at the one level: the longest; up the line with four-card suits, but a
// weak hand shows a major before diamonds.
int OneLevelResponseSuit(const HandFacts& h, TSuit opened) {
  // Only suits ranking above the opened suit are scanned, and -1 comes back when none has four
  // cards. An equal-length suit replaces the earlier pick only at five cards or more, so 5-5 picks
  // the higher suit and 4-4 stays with the lower suit.
  int best = -1;
  for (int s = opened + 1; s < 4; ++s) {
    if (h.Length[s] < 4) continue;
    if (best < 0 || h.Length[s] > h.Length[best] ||
        (h.Length[s] == h.Length[best] && h.Length[s] >= 5)) {
      best = s;
    }
  }
  // For example, after 1C a hand with 9 HCP, five diamonds and four hearts responds 1H rather than
  // 1D.
  if (best == Diamonds && h.Hcp < 11 && h.Length[Diamonds] < 6) {
    if (h.Length[Hearts] >= 4) return Hearts;
    if (h.Length[Spades] >= 4) return Spades;
  }
  return best;
}

// Returns the longest four-card-or-longer suit among suits below `below`, skipping `exclude`, or
// -1 if there is none. Because the comparison uses >=, a tie goes to the higher of the scanned
// suits. Passing the opened suit as `below` limits the scan to suits that must be bid at the two
// level.
int LongestOther(const HandFacts& h, int exclude, int below) {
  int best = -1;
  for (int s = 0; s < below; ++s) {
    if (s == exclude || h.Length[s] < 4) continue;
    if (best < 0 || h.Length[s] >= h.Length[best]) best = s;
  }
  return best;
}

// Passes true as Make's last argument and also sets GameForcing on the result, so callers need not
// do both.
Candidate GameForcingCall(TCallCode call, Requirement need, Phrase label, Tag tag) {
  Candidate c = Make(call, std::move(need), label, tag, true);
  c.GameForcing = true;
  return c;
}

// Support for opener's suit: three cards for a five-card major, four otherwise (five for a
// five-card-major system's club, which may be short).
int SupportFor(const SystemParams& sys, TSuit o) {
  // Examples: 1H in a five-card-major system needs 3, 1C there needs 5, 1D needs 4, and any major
  // in a four-card-major system needs 4.
  return IsMajor(o) ? (sys.FiveCardMajors ? 3 : 4) : (o == Clubs && sys.FiveCardMajors ? 5 : 4);
}

// Candidates are appended in a fixed order, with the specific descriptions ahead of the fallbacks
// near the end and Pass last.
void OneSuitResponses(const Context& ctx, TSuit o, std::vector<Candidate>& out) {
  const SystemParams& sys = *ctx.Sys;
  const int support = SupportFor(sys, o);
  const int twoLevel = sys.TwoLevelResponseMin;
  // Any earlier call by responder means the responder has already passed. Splinters, Jacoby 2NT
  // and jump shifts are then withheld.
  const bool passedHand = ctx.Mine().Calls > 0;
  const bool jacoby = IsMajor(o) && sys.JacobyTwoNoTrump;
  if (IsMajor(o)) {
    // With Jacoby 2NT and splinters for the good raises, the raise to game is pre-emptive;
    // without them it shows the values for game.
    if (jacoby) {
      Requirement pre = Points(0, 9);
      pre.MinLen[o] = 5;
      // Besides five trumps and at most 9 points, the hand must have shortness worth at least 2
      // points in a side suit.
      pre.Test = [o](const HandFacts& h) { return h.ShortnessPoints(o) >= 2; };
      Add(ctx, out, Make(BidCode(4, o), pre, Phrase::PreemptiveRaiseToGame));
    }
    // Splinters: a double jump in a new suit shows four trumps, game values and a singleton or
    // void there; slam is then a matter of fitting values.
    if (!passedHand) {
      for (TSuit s : {Clubs, Diamonds, Hearts, Spades}) {
        if (s == o) continue;
        const TCallCode cheapest = ctx.Cheapest(s);
        // The skip applies when no bid exists in the suit, or when a double jump would go past the
        // four level.
        if (cheapest == CallNone || CallLevel(cheapest) + 2 > 4) continue;
        // The code steps through the same strain five call codes per level, so adding 10 makes a
        // double jump. After 1H, the cheapest 1S becomes 3S, and the cheapest 2C becomes 4C.
        const auto call = static_cast<TCallCode>(cheapest + 10);
        // This keeps the splinter below four of the opened major.
        if (call >= BidCode(4, o)) continue;
        Requirement r = Points(11, 15);
        r.MinLen[o] = 4;
        r.MaxLen[s] = 1;
        Add(ctx, out, GameForcingCall(call, r, Phrase::Splinter, Tag::Splinter));
      }
      if (sys.JacobyTwoNoTrump) {
        Requirement r = Points(12, 37);
        r.MinLen[o] = 4;
        Add(ctx, out,
            GameForcingCall(BidCode(2, NoTrump), r, Phrase::JacobyTwoNoTrump,
                            Tag::JacobyTwoNoTrump));
      }
    }
  }
  // A jump shift: a strong hand with a good suit of its own, forcing to game.
  if (!passedHand) {
    for (TSuit s : {Spades, Hearts, Diamonds, Clubs}) {
      if (s == o) continue;
      Requirement r = Points(17, 21);
      r.MinLen[s] = 5;
      // A hand with support for the opener's suit is excluded here and goes to the raises. The
      // good suit must also be the longest.
      r.Test = [s, o, support](const HandFacts& h) {
        return h.GoodSuit(s) && h.LongestSuit() == s && h.Length[o] < support;
      };
      Add(ctx, out, GameForcingCall(Jump(ctx, s), r, Phrase::JumpShift, Tag::JumpShift));
    }
  }
  if (IsMajor(o)) {
    for (auto [lo, hi, level, label] :
         {std::tuple{13, 16, 4, Phrase::RaiseToGame}, std::tuple{10, 12, 3, Phrase::LimitRaise},
          std::tuple{6, 9, 2, Phrase::Raise}}) {
      // With Jacoby available, the 13-16 game raise is replaced by Jacoby 2NT and the pre-emptive
      // 4M.
      if (level == 4 && jacoby) continue;
      // Points are counted with shortness relative to the trump suit o.
      Requirement r = Points(lo, hi, ValueKind::WithShortness, o);
      r.MinLen[o] = support;
      Add(ctx, out, Make(BidCode(level, o), r, label));
    }
  }
  for (int s = o + 1; s < 4; ++s) {
    Requirement r = Points(6, 37);
    r.MinLen[s] = 4;
    // OneLevelResponseSuit names a single suit, so at most one of these one-level bids accepts any
    // given hand.
    r.Test = [o, s](const HandFacts& h) { return OneLevelResponseSuit(h, o) == s; };
    Add(ctx, out, Make(BidCode(1, s), r, Phrase::NewSuit, Tag::Natural, true));
  }
  for (int s = 0; s < o; ++s) {
    Requirement r = Points(twoLevel, 37);
    // 2H over 1S needs five hearts. Every other two-level new suit needs four cards.
    r.MinLen[s] = (s == Hearts && o == Spades) ? 5 : 4;
    r.Test = [o, s, support, jacoby](const HandFacts& h) {
      // Support is shown at once, but a game raise without four trumps first shows its suit.
      if (IsMajor(o) && h.Length[o] >= support && !(jacoby && h.Hcp >= 13)) return false;
      // After a minor opening, a four-card major is shown at the one level instead of here.
      if (!IsMajor(o) && (h.Length[Hearts] >= 4 || h.Length[Spades] >= 4)) return false;
      // Only the longest suit ranking below the opening qualifies.
      return LongestOther(h, o, o) == s;
    };
    Add(ctx, out, Make(BidCode(2, s), r, Phrase::NewSuit, Tag::Natural, true));
  }
  // This applies after any suit opening and does not depend on support.
  Requirement nt3 = Points(13, 15);
  nt3.Balanced = true;
  Add(ctx, out, Make(BidCode(3, NoTrump), nt3, Phrase::ToPlay));
  if (!IsMajor(o)) {
    for (auto [lo, hi, level, label] :
         {std::tuple{10, 12, 3, Phrase::LimitRaise}, std::tuple{6, 9, 2, Phrase::Raise}}) {
      Requirement r = Points(lo, hi);
      r.MinLen[o] = support;
      // Minor raises deny a four-card major, so a hand with one bids it first.
      r.MaxLen[Hearts] = r.MaxLen[Spades] = 3;
      Add(ctx, out, Make(BidCode(level, o), r, label));
    }
  }
  // Under Jacoby, 2NT is the game-forcing raise added above, so the invitational 2NT is not added.
  if (!(IsMajor(o) && sys.JacobyTwoNoTrump)) {
    Requirement nt2 = Points(twoLevel, 12);
    nt2.Balanced = true;
    Add(ctx, out, Make(BidCode(2, NoTrump), nt2, Phrase::Invitational));
  }
  // The range is 6 up to one below the two-level minimum. With a minimum of 10, for example, the
  // range is 6-9. Holding four cards in any suit above the opening rules this out.
  Requirement nt1 = Points(6, twoLevel - 1);
  for (int s = o + 1; s < 4; ++s) nt1.MaxLen[s] = 3;
  Add(ctx, out, Make(BidCode(1, NoTrump), nt1, Phrase::None));
  // Nothing else fits a good hand: the least bad description, forcing partner to bid again.
  for (int length : {3, 2}) {
    for (TSuit other : {Clubs, Diamonds}) {
      if (other == o) continue;
      Requirement any = Points(twoLevel, 37);
      any.MinLen[other] = length;
      Add(ctx, out, Make(ctx.Cheapest(other), any, Phrase::NewSuitMayBeShort, Tag::Natural, true));
    }
  }
  if (IsMajor(o)) {
    // This comes late, after the forcing choices above, and catches 17+ hands with support that
    // nothing earlier took.
    Requirement big = Points(17, 37, ValueKind::WithShortness, o);
    big.MinLen[o] = support;
    Add(ctx, out, Make(BidCode(4, o), big, Phrase::RaiseToGame));
  }
  out.push_back(PassWith(5, Phrase::TooWeakToRespond));
}

// base is the level of the no-trump opening, and lo-hi is opener's range. Most thresholds assume
// 25 points for game. Over a 15-17 1NT, Stayman needs max(25-17,0)=8, 3NT needs 25-15=10, the 2NT
// invitation covers 8-9, and Pass takes up to 7.
void NoTrumpResponses(const Context& ctx, int base, int lo, int hi, std::vector<Candidate>& out) {
  const bool transfers = ctx.Sys->Transfers;
  if (transfers) {
    Requirement h = Points(0, 37);
    h.MinLen[Hearts] = 5;
    // A hand that is 5-5 in the majors fails this test and transfers to spades, because the spade
    // test accepts equal length.
    h.Test = [](const HandFacts& f) { return f.Length[Hearts] > f.Length[Spades]; };
    Add(ctx, out, Make(BidCode(base + 1, Diamonds), h, Phrase::Transfer, Tag::Transfer, true));
    Requirement s = Points(0, 37);
    s.MinLen[Spades] = 5;
    s.Test = [](const HandFacts& f) { return f.Length[Spades] >= f.Length[Hearts]; };
    Add(ctx, out, Make(BidCode(base + 1, Hearts), s, Phrase::Transfer, Tag::Transfer, true));
  } else if (base == 1) {
    // Without transfers, a jump to three of a major with a five-card longest suit and game values
    // offers a choice of games.
    for (TSuit suit : {Spades, Hearts}) {
      Requirement gf = Points(25 - lo, 37);
      gf.MinLen[suit] = 5;
      gf.Test = [suit](const HandFacts& f) { return f.LongestSuit() == suit; };
      Add(ctx, out, Make(BidCode(3, suit), gf, Phrase::None, Tag::ChoiceOfGames, true));
    }
  }
  Requirement stay = Points(std::max(25 - hi, 0), 37);
  // The longer major must be exactly four cards. A five-card major therefore never starts with
  // Stayman here.
  stay.Test = [](const HandFacts& f) { return std::max(f.Length[Hearts], f.Length[Spades]) == 4; };
  Add(ctx, out, Make(BidCode(base + 1, Clubs), stay, Phrase::Stayman, Tag::Stayman, true));
  if (!transfers && base == 1) {
    for (TSuit suit : {Spades, Hearts, Diamonds}) {
      // The range is 0 up to 23 minus opener's maximum, e.g. 0-6 opposite 15-17.
      Requirement weak = Points(0, std::max(23 - hi, 0));
      weak.MinLen[suit] = 5;
      weak.Test = [suit](const HandFacts& f) { return f.LongestSuit() == suit; };
      Add(ctx, out, Make(BidCode(2, suit), weak, Phrase::ToPlay, Tag::SignOff));
    }
  }
  Add(ctx, out, Make(BidCode(7, NoTrump), Points(GrandSlamPoints - lo, 37), Phrase::ToPlay));
  Add(ctx, out,
      Make(BidCode(6, NoTrump), Points(SlamPoints - lo, GrandSlamPoints - 1 - lo), Phrase::ToPlay));
  // The quantitative 4NT is added only when its range is not empty.
  if (SlamPoints - hi <= SlamPoints - 1 - lo) {
    Add(ctx, out,
        Make(BidCode(4, NoTrump), Points(SlamPoints - hi, SlamPoints - 1 - lo),
             Phrase::InvitesSixNoTrump, Tag::Quantitative));
  }
  Add(ctx, out,
      Make(BidCode(3, NoTrump), Points(std::max(25 - lo, 0), SlamPoints - 1 - lo), Phrase::ToPlay));
  // The invitation exists only over 1NT and only when 25-hi is not above 24-lo.
  if (base == 1 && 25 - hi <= 24 - lo) {
    Add(ctx, out, Make(BidCode(2, NoTrump), Points(25 - hi, 24 - lo), Phrase::Invitational));
  }
  out.push_back(PassWith(std::max(24 - hi, 0), Phrase::NoGame));
}

void StrongTwoClubResponses(const Context& ctx, std::vector<Candidate>& out) {
  for (TSuit s : {Spades, Hearts, Clubs, Diamonds}) {
    Requirement r = Points(8, 37);
    r.MinLen[s] = 5;
    // A positive suit must be good, at least five long and the longest.
    r.Test = [s](const HandFacts& h) { return h.GoodSuit(s) && h.LongestSuit() == s; };
    // 2D is the waiting reply, so positive diamonds start at the three level.
    const TCallCode call = s == Diamonds ? BidCode(3, Diamonds) : ctx.Cheapest(s);
    Add(ctx, out, GameForcingCall(call, r, Phrase::Positive, Tag::Natural));
  }
  Requirement bal = Points(8, 37);
  bal.Balanced = true;
  Add(ctx, out, GameForcingCall(BidCode(2, NoTrump), bal, Phrase::Positive, Tag::Natural));
  // 2D accepts any strength, so every hand that fails the positives still has a reply. No Pass is
  // added.
  Candidate wait = Make(BidCode(2, Diamonds), Points(0, 37), Phrase::Waiting, Tag::Relay, true);
  Add(ctx, out, wait);
}

void AcolTwoResponses(const Context& ctx, TSuit o, std::vector<Candidate>& out) {
  Requirement raise = Points(7, 37);
  // The raise needs only three-card support and 7 points, one less than a positive in a new suit.
  raise.MinLen[o] = 3;
  Add(ctx, out, Make(ctx.Cheapest(o), raise, Phrase::SupportPositive, Tag::Natural, true));
  for (TSuit s : {Spades, Hearts, Diamonds, Clubs}) {
    if (s == o) continue;
    Requirement r = Points(8, 37);
    r.MinLen[s] = 5;
    r.Test = [s](const HandFacts& h) { return h.GoodSuit(s) && h.LongestSuit() == s; };
    Add(ctx, out, Make(ctx.Cheapest(s), r, Phrase::Positive, Tag::Natural, true));
  }
  Requirement bal = Points(8, 37);
  bal.Balanced = true;
  Add(ctx, out, Make(BidCode(3, NoTrump), bal, Phrase::Positive));
  // The cheapest no-trump accepts any hand and catches everything that fails the positives.
  Add(ctx, out, Make(ctx.Cheapest(NoTrump), Points(0, 37), Phrase::Negative, Tag::Relay, true));
}

void WeakTwoResponses(const Context& ctx, TSuit o, bool multi, std::vector<Candidate>& out) {
  if (multi) {
    // Opposite a Multi there are just two replies: a 16+ ask, or 2H with 0-15, which the opener
    // keeps or corrects. The function returns before the weak-two replies.
    Add(ctx, out,
        Make(BidCode(2, NoTrump), Points(16, 37), Phrase::AsksForTheSuit, Tag::WeakTwoAsk, true));
    Add(ctx, out, Make(BidCode(2, Hearts), Points(0, 15), Phrase::PassOrCorrect, Tag::Relay, true));
    return;
  }
  if (IsMajor(o)) {
    // Two 4M bids are added. One is for 16+ with three trumps, counting shortness. The other is
    // pre-emptive, for 0-13 with four trumps.
    Requirement game = Points(16, 37, ValueKind::WithShortness, o);
    game.MinLen[o] = 3;
    Add(ctx, out, Make(BidCode(4, o), game, Phrase::ToPlay));
    Requirement pre = Points(0, 13);
    pre.MinLen[o] = 4;
    Add(ctx, out, Make(BidCode(4, o), pre, Phrase::PreemptiveRaise));
  }
  Add(ctx, out,
      Make(BidCode(2, NoTrump), Points(16, 37), Phrase::AsksAboutTheOpening, Tag::WeakTwoAsk,
           true));
  Requirement raise = Points(0, 15);
  raise.MinLen[o] = 3;
  // Hands of 0-15 with three trumps that no 4M bid took raise to the three level.
  Add(ctx, out, Make(BidCode(3, o), raise, Phrase::PreemptiveRaise));
  out.push_back(PassWith(15, Phrase::NoGame));
}

// Responder's second bid when the side has bid three suits: with game values, no fit and no
// stopper in the fourth suit, the fourth suit asks opener to describe, forcing to game.
void FourthSuit(const Context& ctx, std::vector<Candidate>& out) {
  const SeatRecord& pard = ctx.Pard();
  const SeatRecord& mine = ctx.Mine();
  // Only responder's second turn qualifies: responder has bid once, the opener has bid twice, and
  // the side is not already forced to game.
  if (mine.Bids != 1 || pard.Bids != 2 || ctx.WeAreForcedToGame()) return;
  std::array<bool, 4> bid{};
  int count = 0;
  // The strains are taken from the opener's two bids and responder's first bid. A call that is not
  // a bid, or any no-trump, ends the search.
  for (const TCallCode c : {pard.FirstBid, pard.LastCall, mine.FirstBid}) {
    if (!IsBid(c) || CallStrain(c) == NoTrump) return;
    if (!bid[CallStrain(c)]) ++count;
    bid[CallStrain(c)] = true;
  }
  // Three different suits are required, so a rebid of a suit already named rules this out.
  if (count != 3) return;
  // This gives the index of the one unbid suit. After 1C-1H-1S, for example, it gives diamonds.
  int fourth = 0;
  while (bid[fourth]) ++fourth;
  const TCallCode call = ctx.Cheapest(static_cast<TStrain>(fourth));
  // The fourth-suit bid must be cheaper than 3NT, e.g. 2D after 1C-1H-1S.
  if (call == CallNone || call >= BidCode(3, NoTrump)) return;
  const Shown p = pard.Show;
  const int pExp = ExpectedHcp(p);
  // Game values are 25 minus the HCP expected from what partner has shown.
  Requirement r = Points(std::max(25 - pExp, 0), 37);
  const auto f = static_cast<TSuit>(fourth);
  r.Test = [p, f](const HandFacts& h) {
    for (int s = 0; s < 4; ++s) {
      if (s == f) continue;
      // The hand is refused when it has an eight-card fit with a suit partner showed at least
      // three cards in. For example, five hearts opposite a shown three gives eight.
      if (h.Length[s] + p.MinLen[s] >= 8 && p.MinLen[s] >= 3) return false;
      if (h.Length[s] >= 6) return false;
    }
    // The hand must also lack a stopper in the fourth suit, or it would bid no-trump.
    return !h.Stopper(f);
  };
  Add(ctx, out, GameForcingCall(call, r, Phrase::FourthSuitForcing, Tag::FourthSuit));
}

}  // namespace

// The opener's second bid after partner's first response: a new suit (forcing), 1NT, or a
// two-level new suit. r is the strain of the response.
void OpenerRebid(const Context& ctx, TSuit o, TStrain r, std::vector<Candidate>& out) {
  const SystemParams& sys = *ctx.Sys;
  // Three-card support is enough when partner has shown five or more cards in the response suit.
  // Otherwise four are needed.
  const int need = r != NoTrump && ctx.Pard().Show.MinLen[r] >= 5 ? 3 : 4;
  if (r != NoTrump) {
    for (auto [lo, hi, jump, label] :
         {std::tuple{19, 37, 2, Phrase::RaiseToGame},
          std::tuple{16, 18, 1, Phrase::InvitationalRaise}, std::tuple{11, 15, 0, Phrase::Raise}}) {
      Requirement req = Points(lo, hi, ValueKind::WithShortness, r);
      req.MinLen[r] = need;
      TCallCode call = ctx.Cheapest(r);
      // Each level of jump adds 5 to the call code, and the result is capped at LastBid. After
      // 1D-1S, for example, 11-15 bids 2S, 16-18 bids 3S and 19+ bids 4S.
      if (call != CallNone) call = static_cast<TCallCode>(std::min<int>(call + 5 * jump, LastBid));
      if (jump == 2 && !IsMajor(r)) {
        // A strong raise of a minor stays below game so that slam can be looked for.
        call = static_cast<TCallCode>(ctx.Cheapest(r) + 5);
        if (CallLevel(call) > 4) call = BidCode(3, NoTrump);
        Add(ctx, out, GameForcingCall(call, req, Phrase::RaiseToGame, Tag::Natural));
        continue;
      }
      Add(ctx, out, Make(call, req, label));
    }
  }
  // A strong six-card major goes to game; a strong two-suiter jumps in its second suit.
  {
    Requirement game = Points(19, 37, ValueKind::WithLength);
    game.MinLen[o] = 6;
    if (IsMajor(o)) Add(ctx, out, Make(BidCode(4, o), game, Phrase::ToPlay));
  }
  for (int s = 3; s >= 0; --s) {
    if (s == o || s == r) continue;
    const TCallCode jump = Jump(ctx, static_cast<TStrain>(s));
    // Jump shifts above the three level are not used.
    if (jump == CallNone || CallLevel(jump) > 3) continue;
    Requirement req = Points(19, 37, ValueKind::WithLength);
    req.MinLen[s] = 4;
    // Suits are scanned from highest to lowest with a strict >, so ties go to the higher suit.
    // Only the longest four-card side suit other than o and r qualifies.
    req.Test = [s, o, r](const HandFacts& h) {
      int best = -1;
      for (int u = 3; u >= 0; --u) {
        if (u == o || u == r || h.Length[u] < 4) continue;
        if (best < 0 || h.Length[u] > h.Length[best]) best = u;
      }
      return best == s;
    };
    Add(ctx, out, GameForcingCall(jump, req, Phrase::JumpShift, Tag::JumpShift));
  }
  // A no-trump maximum of 14 or less is treated as a weak no-trump system.
  const bool weakNoTrump = sys.NoTrumpMax <= 14;
  // Balanced hands outside the no-trump opening: 12-14 (or 15-17 in weak no-trump systems) rebid
  // 1NT, 18-19 jump to 2NT (before a four-card suit at the one level, which could be passed).
  const int lowMin = weakNoTrump ? sys.NoTrumpMax + 1 : 11;
  // Opening at 12-14, the rebid ranges are 15-17 for 1NT and 18-19 for 2NT. Opening at 15-17, they
  // are 11-14 and max(15,18)-19, which is 18-19.
  const int lowMax = weakNoTrump ? sys.NoTrumpMax + 3 : sys.NoTrumpMin - 1;
  Requirement ntLow = Points(lowMin, lowMax);
  ntLow.Balanced = true;
  Requirement ntHigh = Points(std::max(lowMax + 1, 18), 19);
  ntHigh.Balanced = true;
  const TCallCode nt = ctx.Cheapest(NoTrump);
  // The 2NT jump is used only after a one-level suit response, when 1NT is still available.
  if (r != NoTrump && nt != CallNone && CallLevel(nt) == 1) {
    Add(ctx, out, Make(BidCode(2, NoTrump), ntHigh, Phrase::Invitational));
  }
  // A four-card suit that can still be shown at the one level.
  for (int s = 3; s >= 0; --s) {
    // Only suits that can still be bid at the one level are considered, from highest to lowest.
    if (s == o || s == r || CallLevel(ctx.Cheapest(s)) != 1) continue;
    Requirement req = Points(10, 18);
    req.MinLen[s] = 4;
    Add(ctx, out, Make(ctx.Cheapest(s), req, Phrase::NewSuit));
  }
  if (r != NoTrump && nt != CallNone && CallLevel(nt) == 1) {
    // This is the balanced minimum, placed after the one-level new suits.
    Add(ctx, out, Make(nt, ntLow, Phrase::None));
  }
  Requirement six = Points(10, 15);
  six.MinLen[o] = 6;
  // A six-card suit with 10-15 points rebids at the cheapest level. With 16-18, counting length,
  // it jumps.
  Add(ctx, out, Make(ctx.Cheapest(o), six, Phrase::Rebid));
  Requirement sixJump = Points(16, 18, ValueKind::WithLength);
  sixJump.MinLen[o] = 6;
  Add(ctx, out, Make(Jump(ctx, o), sixJump, Phrase::Invitational));
  // After a two-level response, the cheapest no-trump is at the two level. Balanced hands then bid
  // 2NT with 11-14 or 3NT with 15-19.
  if (r != NoTrump && nt != CallNone && CallLevel(nt) == 2) {
    Requirement bal = Points(11, 14);
    bal.Balanced = true;
    Add(ctx, out, Make(nt, bal, Phrase::None));
    Requirement strong = Points(15, 19);
    strong.Balanced = true;
    Add(ctx, out, Make(BidCode(3, NoTrump), strong, Phrase::ToPlay));
  }
  for (int s = 3; s >= 0; --s) {
    if (s == o || s == r) continue;
    const TCallCode c = ctx.Cheapest(s);
    if (CallLevel(c) != 2) continue;
    // A suit ranking below the opening is a plain new suit, 10-18. A higher suit is a reverse
    // needing 16-21, and only the reverse passes true.
    Requirement req = s < o ? Points(10, 18) : Points(16, 21);
    req.MinLen[s] = 4;
    // The suit must be the longest four-card suit outside the opening suit.
    req.Test = [s, o, r](const HandFacts& h) { return LongestOther(h, o, 4) == s || r == s; };
    Add(ctx, out, Make(c, req, s < o ? Phrase::NewSuit : Phrase::Reverse, Tag::Natural, s > o));
  }
  Requirement five = Points(10, 18);
  five.MinLen[o] = 5;
  // This is the last resort for hands still undescribed: rebid the opened five-card suit.
  Add(ctx, out, Make(ctx.Cheapest(o), five, Phrase::Rebid));
}

void OpeningCandidates(const Context& ctx, std::vector<Candidate>& out) {
  const SystemParams& sys = *ctx.Sys;
  // Three calls before this one means the bidder is in fourth seat. Pre-empts are then skipped and
  // the rule of OpeningValues changes.
  const bool fourth = ctx.Calls.size() == 3;
  const int bias = ctx.PointBias;
  const bool gf = sys.TwoClubs == TwoClubMeaning::GameForcing;
  Requirement strong = Points(gf ? 20 : 19, 37);
  // When 2C is game forcing it needs 23 HCP, or 20 with at least 3 length points. Otherwise the
  // thresholds are 22 and 19.
  strong.Test = [gf, bias](const HandFacts& h) {
    const int hcp = h.Hcp + bias;
    return hcp >= (gf ? 23 : 22) || (hcp >= (gf ? 20 : 19) && h.LengthPoints() >= 3);
  };
  Candidate twoClubs =
      Make(BidCode(2, Clubs), strong, gf ? Phrase::GameForcing : Phrase::StrongArtificial,
           Tag::StrongTwoClubs, true);
  twoClubs.GameForcing = gf;
  out.push_back(twoClubs);
  if (sys.TwoDiamonds == TwoDiamondMeaning::AcolTwo) {
    for (TSuit s : {Spades, Hearts, Diamonds}) {
      // Two diamonds is included whenever Acol twos apply to it. The majors are included only when
      // they are Acol twos too.
      if (IsMajor(s) && sys.TwoMajors != TwoMajorMeaning::AcolTwo) continue;
      Requirement r = Points(16, 22);
      r.MinLen[s] = 6;
      r.Test = [s](const HandFacts& h) { return h.GoodSuit(s) && h.LongestSuit() == s; };
      out.push_back(Make(BidCode(2, s), r, Phrase::AcolTwo, Tag::AcolTwo, true));
    }
  }
  Requirement nt2 = Points(sys.TwoNoTrumpMin, sys.TwoNoTrumpMax);
  nt2.Balanced = true;
  out.push_back(Make(BidCode(2, NoTrump), nt2, Phrase::None));
  Requirement nt1 = Points(sys.NoTrumpMin, sys.NoTrumpMax);
  nt1.Balanced = true;
  out.push_back(Make(BidCode(1, NoTrump), nt1, Phrase::None));
  if (!fourth) {
    // A positive PreemptBias lowers the point floor of every pre-empt.
    const int weakMin = 6 - ctx.PreemptBias;
    if (sys.TwoDiamonds == TwoDiamondMeaning::Weak) {
      Requirement r = Points(weakMin, 10);
      r.MinLen[Diamonds] = 6;
      // A weak 2D needs exactly six diamonds and no four-card major.
      r.MaxLen[Diamonds] = 6;
      r.MaxLen[Hearts] = r.MaxLen[Spades] = 3;
      out.push_back(Make(BidCode(2, Diamonds), r, Phrase::WeakTwo));
    } else if (sys.TwoDiamonds == TwoDiamondMeaning::Multi) {
      Requirement r = Points(weakMin, 10);
      r.Test = [](const HandFacts& h) {
        // Exactly one major must be six cards long, and the other at most three.
        return (h.Length[Hearts] == 6) != (h.Length[Spades] == 6) &&
               std::min(h.Length[Hearts], h.Length[Spades]) <= 3;
      };
      out.push_back(Make(BidCode(2, Diamonds), r, Phrase::Multi, Tag::Multi, true));
    }
    for (TSuit s : {Spades, Hearts}) {
      const TSuit other = s == Spades ? Hearts : Spades;
      if (sys.TwoMajors == TwoMajorMeaning::Weak) {
        Requirement r = Points(weakMin, 10);
        r.MinLen[s] = 6;
        r.MaxLen[s] = 6;
        r.MaxLen[other] = 3;
        out.push_back(Make(BidCode(2, s), r, Phrase::WeakTwo));
      } else if (sys.TwoMajors == TwoMajorMeaning::WeakWithMinor) {
        Requirement r = Points(weakMin, 10);
        r.MinLen[s] = 5;
        r.MaxLen[s] = 6;
        r.MaxLen[other] = 3;
        r.Test = [](const HandFacts& h) {
          return std::max(h.Length[Clubs], h.Length[Diamonds]) >= 4;
        };
        out.push_back(Make(BidCode(2, s), r, Phrase::WeakWithMinor));
      }
    }
    for (TSuit s : {Spades, Hearts}) {
      Requirement r = Points(5 - ctx.PreemptBias, 11);
      r.MinLen[s] = 8;
      out.push_back(Make(BidCode(4, s), r, Phrase::Preempt));
    }
    for (TSuit s : {Spades, Hearts, Diamonds, Clubs}) {
      Requirement r = Points(5 - ctx.PreemptBias, 10);
      // Seven cards are needed, but six suffice when PreemptBias is positive, the side is not
      // vulnerable and the suit is not clubs.
      r.MinLen[s] = 7 - (ctx.PreemptBias > 0 && s != Clubs && !ctx.WeAreVulnerable() ? 1 : 0);
      r.Test = [s](const HandFacts& h) { return h.LongestSuit() == s; };
      out.push_back(Make(BidCode(3, s), r, Phrase::Preempt));
    }
  }
  // Everything short of the strong openings opens one of a suit.
  const int oneMax = gf ? 22 : 21;
  for (TSuit s : {Spades, Hearts, Diamonds, Clubs}) {
    Requirement r = Points(10, oneMax);
    // A major needs four or five cards depending on the system. A minor needs three.
    r.MinLen[s] = IsMajor(s) ? (sys.FiveCardMajors ? 5 : 4) : 3;
    const bool five = sys.FiveCardMajors;
    r.Test = [s, five, bias, fourth](const HandFacts& h) {
      // OpeningSuit names a single suit, so each hand accepts at most one one-level opening.
      return OpeningValues(h, bias, fourth) && OpeningSuit(h, five) == s;
    };
    out.push_back(Make(BidCode(1, s), r, Phrase::Opening));
  }
  // Fourth seat passes with up to 13 and other seats with up to 11, matching OpeningValues.
  out.push_back(PassWith(fourth ? 13 : 11, Phrase::NoOpening));
}

bool UncontestedCandidates(const Context& ctx, std::vector<Candidate>& out) {
  // Returns false, with nothing added, unless our side opened and the opponents have stayed
  // silent.
  if (SideOf(ctx.Opener) != SideOf(ctx.Me) || !ctx.OpponentsSilent()) return false;
  const SeatRecord& pard = ctx.Pard();
  const SeatRecord& mine = ctx.Mine();
  const TCallCode o = ctx.Opening;
  // This is responder's first bid after partner's opening, dispatched by the opening call.
  if (ctx.Opener == ctx.Partner() && mine.Bids == 0 && pard.Bids == 1) {
    const int level = CallLevel(o);
    const TStrain strain = CallStrain(o);
    const SystemParams& sys = *ctx.Sys;
    if (level == 1 && strain != NoTrump) {
      OneSuitResponses(ctx, strain, out);
    } else if (o == BidCode(1, NoTrump)) {
      NoTrumpResponses(ctx, 1, sys.NoTrumpMin, sys.NoTrumpMax, out);
    } else if (o == BidCode(2, NoTrump)) {
      NoTrumpResponses(ctx, 2, sys.TwoNoTrumpMin, sys.TwoNoTrumpMax, out);
    } else if (pard.LastTag == Tag::StrongTwoClubs) {
      StrongTwoClubResponses(ctx, out);
    } else if (pard.LastTag == Tag::AcolTwo) {
      // After an Acol two, strain is the opened suit.
      AcolTwoResponses(ctx, strain, out);
    } else if (pard.LastTag == Tag::Multi) {
      WeakTwoResponses(ctx, Hearts, true, out);
    } else if (level == 2) {
      WeakTwoResponses(ctx, strain, false, out);
    } else {
      PlacementCandidates(ctx, out);
    }
    return true;
  }
  const TStrain response = CallStrain(pard.LastCall);
  // The opener rebids by these rules only after a forcing natural response or a 1NT response.
  const bool naturalResponse =
      pard.LastTag == Tag::Natural && (pard.LastForcing || pard.LastCall == BidCode(1, NoTrump));
  if (ctx.Opener == ctx.Me && mine.Bids == 1 && pard.Bids == 1 && naturalResponse &&
      CallLevel(o) == 1 && CallStrain(o) != NoTrump && response != CallStrain(o)) {
    // The placement candidates are appended after the rebid candidates.
    OpenerRebid(ctx, CallStrain(o), response, out);
    PlacementCandidates(ctx, out);
    return true;
  }
  // After partner's opening, fourth-suit forcing is tried, and the placement candidates always
  // follow.
  if (ctx.Opener == ctx.Partner()) FourthSuit(ctx, out);
  PlacementCandidates(ctx, out);
  return true;
}

}  // namespace karvane::bidding::rules
