// Openings, responses, the opener's rebid and the conventional replies (Stayman, transfers,
// Blackwood, strong and weak twos) when the opponents stay silent.
#include <algorithm>

#include "bidding/engine/rules.h"

namespace karvane::bidding::rules {

namespace {

bool IsMajor(int s) { return s == Hearts || s == Spades; }

constexpr std::array<Phrase, 4> kAceReplies = {Phrase::ZeroOrFourAces, Phrase::OneAce,
                                               Phrase::TwoAces, Phrase::ThreeAces};

bool OpeningValues(const HandFacts& h, int bias, bool fourthSeat) {
  const int hcp = h.Hcp + bias;
  if (fourthSeat) return hcp >= 11 && hcp + h.Length[Spades] >= 15;
  const int two = h.Length[h.LongestSuit()] + h.SecondLength();
  return hcp >= 12 || (hcp >= 10 && hcp + two >= 20);
}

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
  int best = -1;
  for (int s = opened + 1; s < 4; ++s) {
    if (h.Length[s] < 4) continue;
    if (best < 0 || h.Length[s] > h.Length[best] ||
        (h.Length[s] == h.Length[best] && h.Length[s] >= 5)) {
      best = s;
    }
  }
  if (best == Diamonds && h.Hcp < 11 && h.Length[Diamonds] < 6) {
    if (h.Length[Hearts] >= 4) return Hearts;
    if (h.Length[Spades] >= 4) return Spades;
  }
  return best;
}

int LongestOther(const HandFacts& h, int exclude, int below) {
  int best = -1;
  for (int s = 0; s < below; ++s) {
    if (s == exclude || h.Length[s] < 4) continue;
    if (best < 0 || h.Length[s] >= h.Length[best]) best = s;
  }
  return best;
}

Candidate PassWith(int maxHcp, Phrase label) {
  return Make(CallPass, Points(0, maxHcp), label, Tag::Pass);
}

TCallCode Jump(const Context& ctx, TStrain s) {
  const TCallCode c = ctx.Cheapest(s);
  return (c == CallNone || CallLevel(c) >= 7) ? CallNone : static_cast<TCallCode>(c + 5);
}

void Add(const Context& ctx, std::vector<Candidate>& out, Candidate c) {
  if (c.Call != CallNone && ctx.Legal(c.Call)) out.push_back(std::move(c));
}

void OneSuitResponses(const Context& ctx, TSuit o, std::vector<Candidate>& out) {
  const bool five = ctx.Sys->FiveCardMajors;
  const int support = IsMajor(o) ? (five ? 3 : 4) : (o == Clubs && five ? 5 : 4);
  const int nt1Max = ctx.Sys->System == BidSystem::StdAmerican ? 10 : 9;
  if (IsMajor(o)) {
    Requirement pre = Points(0, 9);
    pre.MinLen[o] = 5;
    pre.Test = [o](const HandFacts& h) { return h.ShortnessPoints(o) >= 2; };
    Add(ctx, out, Make(BidCode(4, o), pre, Phrase::PreemptiveRaiseToGame));
    for (auto [lo, hi, level, label] :
         {std::tuple{13, 16, 4, Phrase::RaiseToGame}, std::tuple{10, 12, 3, Phrase::LimitRaise},
          std::tuple{6, 9, 2, Phrase::Raise}}) {
      Requirement r = Points(lo, hi, ValueKind::WithShortness, o);
      r.MinLen[o] = support;
      Add(ctx, out, Make(BidCode(level, o), r, label));
    }
  }
  for (int s = o + 1; s < 4; ++s) {
    Requirement r = Points(6, 37);
    r.MinLen[s] = 4;
    r.Test = [o, s](const HandFacts& h) { return OneLevelResponseSuit(h, o) == s; };
    Add(ctx, out, Make(BidCode(1, s), r, Phrase::NewSuit, Tag::Natural, true));
  }
  for (int s = 0; s < o; ++s) {
    Requirement r = Points(11, 37);
    r.MinLen[s] = (s == Hearts && o == Spades) ? 5 : 4;
    r.Test = [o, s, support](const HandFacts& h) {
      if (IsMajor(o) && h.Length[o] >= support) return false;
      if (!IsMajor(o) && (h.Length[Hearts] >= 4 || h.Length[Spades] >= 4)) return false;
      return LongestOther(h, o, o) == s;
    };
    Add(ctx, out, Make(BidCode(2, s), r, Phrase::NewSuit, Tag::Natural, true));
  }
  if (IsMajor(o)) {
    Requirement r = Points(17, 37, ValueKind::WithShortness, o);
    r.MinLen[o] = support;
    Add(ctx, out, Make(BidCode(4, o), r, Phrase::RaiseToGame));
  }
  Requirement nt3 = Points(13, 15);
  nt3.Balanced = true;
  Add(ctx, out, Make(BidCode(3, NoTrump), nt3, Phrase::ToPlay));
  if (!IsMajor(o)) {
    for (auto [lo, hi, level, label] :
         {std::tuple{10, 12, 3, Phrase::LimitRaise}, std::tuple{6, 9, 2, Phrase::Raise}}) {
      Requirement r = Points(lo, hi);
      r.MinLen[o] = support;
      r.MaxLen[Hearts] = r.MaxLen[Spades] = 3;
      Add(ctx, out, Make(BidCode(level, o), r, label));
    }
  }
  Requirement nt2 = Points(11, 12);
  nt2.Balanced = true;
  Add(ctx, out, Make(BidCode(2, NoTrump), nt2, Phrase::Invitational));
  Requirement nt1 = Points(6, nt1Max);
  for (int s = o + 1; s < 4; ++s) nt1.MaxLen[s] = 3;
  Add(ctx, out, Make(BidCode(1, NoTrump), nt1, Phrase::None));
  if (o == Spades || o == Hearts) {
    // Nothing else fits: the least bad description, forcing partner to bid again.
    Requirement any = Points(11, 37);
    Add(ctx, out, Make(BidCode(2, Clubs), any, Phrase::NewSuitMayBeShort, Tag::Natural, true));
  }
  out.push_back(PassWith(5, Phrase::TooWeakToRespond));
}

void NoTrumpResponses(const Context& ctx, int base, int lo, int hi, std::vector<Candidate>& out) {
  const bool transfers = ctx.Sys->Transfers;
  if (transfers) {
    Requirement h = Points(0, 37);
    h.MinLen[Hearts] = 5;
    h.Test = [](const HandFacts& f) { return f.Length[Hearts] > f.Length[Spades]; };
    Add(ctx, out, Make(BidCode(base + 1, Diamonds), h, Phrase::Transfer, Tag::Transfer, true));
    Requirement s = Points(0, 37);
    s.MinLen[Spades] = 5;
    s.Test = [](const HandFacts& f) { return f.Length[Spades] >= f.Length[Hearts]; };
    Add(ctx, out, Make(BidCode(base + 1, Hearts), s, Phrase::Transfer, Tag::Transfer, true));
  } else if (base == 1) {
    for (TSuit suit : {Spades, Hearts}) {
      Requirement gf = Points(25 - lo, 37);
      gf.MinLen[suit] = 5;
      gf.Test = [suit](const HandFacts& f) { return f.LongestSuit() == suit; };
      Add(ctx, out, Make(BidCode(3, suit), gf, Phrase::None, Tag::ChoiceOfGames, true));
    }
  }
  Requirement stay = Points(std::max(25 - hi, 0), 37);
  stay.Test = [](const HandFacts& f) { return std::max(f.Length[Hearts], f.Length[Spades]) == 4; };
  Add(ctx, out, Make(BidCode(base + 1, Clubs), stay, Phrase::Stayman, Tag::Stayman, true));
  if (!transfers && base == 1) {
    for (TSuit suit : {Spades, Hearts, Diamonds}) {
      Requirement weak = Points(0, std::max(23 - hi, 0));
      weak.MinLen[suit] = 5;
      weak.Test = [suit](const HandFacts& f) { return f.LongestSuit() == suit; };
      Add(ctx, out, Make(BidCode(2, suit), weak, Phrase::ToPlay, Tag::SignOff));
    }
  }
  Add(ctx, out, Make(BidCode(6, NoTrump), Points(33 - lo, 37), Phrase::ToPlay));
  if (33 - hi <= 32 - lo) {
    Add(ctx, out, Make(BidCode(4, NoTrump), Points(33 - hi, 32 - lo), Phrase::InvitesSixNoTrump));
  }
  Add(ctx, out, Make(BidCode(3, NoTrump), Points(std::max(25 - lo, 0), 32 - lo), Phrase::ToPlay));
  if (base == 1 && 25 - hi <= 24 - lo) {
    Add(ctx, out, Make(BidCode(2, NoTrump), Points(25 - hi, 24 - lo), Phrase::Invitational));
  }
  out.push_back(PassWith(std::max(24 - hi, 0), Phrase::NoGame));
}

void StrongTwoClubResponses(const Context& ctx, std::vector<Candidate>& out) {
  for (TSuit s : {Spades, Hearts, Clubs, Diamonds}) {
    Requirement r = Points(8, 37);
    r.MinLen[s] = 5;
    r.Test = [s](const HandFacts& h) { return h.GoodSuit(s) && h.LongestSuit() == s; };
    // 2D is the waiting reply, so positive diamonds start at the three level.
    const TCallCode call = s == Diamonds ? BidCode(3, Diamonds) : ctx.Cheapest(s);
    Add(ctx, out, Make(call, r, Phrase::Positive, Tag::Natural, true));
  }
  Requirement bal = Points(8, 37);
  bal.Balanced = true;
  Add(ctx, out, Make(BidCode(2, NoTrump), bal, Phrase::Positive, Tag::Natural, true));
  Candidate wait = Make(BidCode(2, Diamonds), Points(0, 37), Phrase::Waiting, Tag::Relay, true);
  Add(ctx, out, wait);
}

void AcolTwoResponses(const Context& ctx, TSuit o, std::vector<Candidate>& out) {
  Requirement raise = Points(7, 37);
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
  Add(ctx, out, Make(ctx.Cheapest(NoTrump), Points(0, 37), Phrase::Negative, Tag::Relay, true));
}

void WeakTwoResponses(const Context& ctx, TSuit o, bool multi, std::vector<Candidate>& out) {
  if (multi) {
    Add(ctx, out,
        Make(BidCode(2, NoTrump), Points(16, 37), Phrase::AsksForTheSuit, Tag::WeakTwoAsk, true));
    Add(ctx, out, Make(BidCode(2, Hearts), Points(0, 15), Phrase::PassOrCorrect, Tag::Relay, true));
    return;
  }
  if (IsMajor(o)) {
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
  Add(ctx, out, Make(BidCode(3, o), raise, Phrase::PreemptiveRaise));
  out.push_back(PassWith(15, Phrase::NoGame));
}

// The opener's second bid after partner's forcing new suit.
void OpenerRebid(const Context& ctx, TSuit o, TSuit r, std::vector<Candidate>& out) {
  const SystemParams& sys = *ctx.Sys;
  const int need = ctx.Pard().Show.MinLen[r] >= 5 ? 3 : 4;
  if (r != NoTrump) {
    for (auto [lo, hi, jump, label] :
         {std::tuple{19, 37, 2, Phrase::RaiseToGame},
          std::tuple{16, 18, 1, Phrase::InvitationalRaise}, std::tuple{11, 15, 0, Phrase::Raise}}) {
      Requirement req = Points(lo, hi, ValueKind::WithShortness, r);
      req.MinLen[r] = need;
      TCallCode call = ctx.Cheapest(r);
      if (call != CallNone) call = static_cast<TCallCode>(std::min<int>(call + 5 * jump, LastBid));
      if (jump == 2 && !IsMajor(r)) call = BidCode(3, NoTrump);
      Add(ctx, out, Make(call, req, label));
    }
  }
  // A four-card suit that can still be shown at the one level.
  for (int s = 3; s >= 0; --s) {
    if (s == o || s == r || CallLevel(ctx.Cheapest(s)) != 1) continue;
    Requirement req = Points(10, 21);
    req.MinLen[s] = 4;
    Add(ctx, out, Make(ctx.Cheapest(s), req, Phrase::NewSuit));
  }
  const bool weakNoTrump = sys.NoTrumpMax <= 14;
  const int lowMin = weakNoTrump ? sys.NoTrumpMax + 1 : 11;
  const int lowMax = weakNoTrump ? sys.NoTrumpMax + 3 : sys.NoTrumpMin - 1;
  Requirement ntLow = Points(lowMin, lowMax);
  ntLow.Balanced = true;
  Requirement ntHigh = Points(lowMax + 1, 19);
  ntHigh.Balanced = true;
  const TCallCode nt = ctx.Cheapest(NoTrump);
  if (nt != CallNone && CallLevel(nt) == 1) {
    Add(ctx, out, Make(nt, ntLow, Phrase::None));
    Add(ctx, out, Make(BidCode(2, NoTrump), ntHigh, Phrase::Invitational));
  } else if (nt != CallNone && CallLevel(nt) == 2) {
    Add(ctx, out, Make(nt, Points(11, 14), Phrase::None));
    Requirement strong = Points(15, 19);
    strong.Balanced = true;
    Add(ctx, out, Make(BidCode(3, NoTrump), strong, Phrase::ToPlay));
  }
  Requirement six = Points(10, 15);
  six.MinLen[o] = 6;
  Add(ctx, out, Make(ctx.Cheapest(o), six, Phrase::Rebid));
  Requirement sixJump = Points(16, 18);
  sixJump.MinLen[o] = 6;
  Add(ctx, out, Make(Jump(ctx, o), sixJump, Phrase::Invitational));
  for (int s = 3; s >= 0; --s) {
    if (s == o || s == r) continue;
    const TCallCode c = ctx.Cheapest(s);
    if (CallLevel(c) != 2) continue;
    Requirement req = s < o ? Points(10, 18) : Points(16, 21);
    req.MinLen[s] = 4;
    req.Test = [s, o, r](const HandFacts& h) { return LongestOther(h, o, 4) == s || r == s; };
    Add(ctx, out, Make(c, req, s < o ? Phrase::NewSuit : Phrase::Reverse, Tag::Natural, s > o));
  }
  Requirement five = Points(10, 18);
  five.MinLen[o] = 5;
  Add(ctx, out, Make(ctx.Cheapest(o), five, Phrase::Rebid));
}

}  // namespace

void OpeningCandidates(const Context& ctx, std::vector<Candidate>& out) {
  const SystemParams& sys = *ctx.Sys;
  const bool fourth = ctx.Calls.size() == 3;
  const int bias = ctx.PointBias;
  const bool gf = sys.TwoClubs == TwoClubMeaning::GameForcing;
  Requirement strong = Points(gf ? 20 : 19, 37);
  strong.Test = [gf, bias](const HandFacts& h) {
    const int hcp = h.Hcp + bias;
    return hcp >= (gf ? 23 : 22) || (hcp >= (gf ? 20 : 19) && h.LengthPoints() >= 3);
  };
  out.push_back(Make(BidCode(2, Clubs), strong, gf ? Phrase::GameForcing : Phrase::StrongArtificial,
                     Tag::StrongTwoClubs, true));
  if (sys.TwoDiamonds == TwoDiamondMeaning::AcolTwo) {
    for (TSuit s : {Spades, Hearts, Diamonds}) {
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
    const int weakMin = 6 - ctx.PreemptBias;
    if (sys.TwoDiamonds == TwoDiamondMeaning::Weak) {
      Requirement r = Points(weakMin, 10);
      r.MinLen[Diamonds] = 6;
      r.MaxLen[Diamonds] = 6;
      r.MaxLen[Hearts] = r.MaxLen[Spades] = 3;
      out.push_back(Make(BidCode(2, Diamonds), r, Phrase::WeakTwo));
    } else if (sys.TwoDiamonds == TwoDiamondMeaning::Multi) {
      Requirement r = Points(weakMin, 10);
      r.Test = [](const HandFacts& h) {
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
      r.MinLen[s] = 7 - (ctx.PreemptBias > 0 && s != Clubs && !ctx.WeAreVulnerable() ? 1 : 0);
      r.Test = [s](const HandFacts& h) { return h.LongestSuit() == s; };
      out.push_back(Make(BidCode(3, s), r, Phrase::Preempt));
    }
  }
  for (TSuit s : {Spades, Hearts, Diamonds, Clubs}) {
    Requirement r = Points(10, 21);
    r.MinLen[s] = IsMajor(s) ? (sys.FiveCardMajors ? 5 : 4) : 3;
    const bool five = sys.FiveCardMajors;
    r.Test = [s, five, bias, fourth](const HandFacts& h) {
      return OpeningValues(h, bias, fourth) && OpeningSuit(h, five) == s;
    };
    out.push_back(Make(BidCode(1, s), r, Phrase::Opening));
  }
  out.push_back(PassWith(fourth ? 13 : 11, Phrase::NoOpening));
}

bool UncontestedCandidates(const Context& ctx, std::vector<Candidate>& out) {
  if (SideOf(ctx.Opener) != SideOf(ctx.Me)) return false;
  for (TSeat s : {ctx.Lho(), ctx.Rho()}) {
    if (ctx.Seats[s].Acted) return false;
  }
  const SeatRecord& pard = ctx.Pard();
  const SeatRecord& mine = ctx.Mine();
  const TCallCode o = ctx.Opening;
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
  if (ctx.Opener == ctx.Me && mine.Bids == 1 && pard.Bids == 1 && pard.LastForcing &&
      pard.LastTag == Tag::Natural && CallLevel(o) == 1 && CallStrain(o) != NoTrump &&
      CallStrain(pard.LastCall) != CallStrain(o)) {
    OpenerRebid(ctx, CallStrain(o), CallStrain(pard.LastCall), out);
    PlacementCandidates(ctx, out);
    return true;
  }
  PlacementCandidates(ctx, out);
  return true;
}

bool ConventionReplies(const Context& ctx, std::vector<Candidate>& out) {
  const SeatRecord& pard = ctx.Pard();
  const SeatRecord& mine = ctx.Mine();
  if (!ctx.RhoPassed() || !ctx.OurContract() || ctx.LastBidder != ctx.Partner()) return false;
  const int level = CallLevel(pard.LastCall);
  switch (pard.LastTag) {
    case Tag::Stayman: {
      Requirement h;
      h.MinLen[Hearts] = 4;
      Add(ctx, out, Make(BidCode(level, Hearts), h, Phrase::None, Tag::StaymanReply));
      Requirement s;
      s.MinLen[Spades] = 4;
      s.MaxLen[Hearts] = 3;
      Add(ctx, out, Make(BidCode(level, Spades), s, Phrase::None, Tag::StaymanReply));
      Requirement d;
      d.MaxLen[Hearts] = d.MaxLen[Spades] = 3;
      Add(ctx, out, Make(BidCode(level, Diamonds), d, Phrase::NoFourCardMajor, Tag::StaymanReply));
      return true;
    }
    case Tag::Transfer: {
      const TSuit m = CallStrain(pard.LastCall) == Diamonds ? Hearts : Spades;
      const int max = ctx.Mine().Show.MaxHcp;
      Requirement super = Points(max - 1, 37);
      super.MinLen[m] = 4;
      Add(ctx, out,
          Make(Jump(ctx, m), super, Phrase::MaximumWithFourCardSupport, Tag::TransferAccept));
      Requirement plain;
      plain.MinLen[m] = 2;
      Add(ctx, out,
          Make(ctx.Cheapest(m), plain, Phrase::CompletesTheTransfer, Tag::TransferAccept));
      return true;
    }
    case Tag::TransferAccept: {
      if (mine.LastTag != Tag::Transfer) break;
      const TSuit m = CallStrain(pard.LastCall);
      const int lo = pard.Show.MinHcp, hi = std::min(pard.Show.MaxHcp, lo + 3);
      if (level >= 3) break;
      Requirement slam = Points(33 - lo, 37);
      slam.MinLen[m] = 6;
      Add(ctx, out, Make(BidCode(6, m), slam, Phrase::ToPlay));
      Requirement game6 = Points(25 - lo, 32 - lo);
      game6.MinLen[m] = 6;
      Add(ctx, out, Make(BidCode(4, m), game6, Phrase::ToPlay));
      Requirement game5 = Points(25 - lo, 32 - lo);
      game5.MinLen[m] = 5;
      game5.MaxLen[m] = 5;
      Add(ctx, out, Make(BidCode(3, NoTrump), game5, Phrase::ChoiceOfGames, Tag::ChoiceOfGames));
      Requirement inv6 = Points(25 - hi, 24 - lo);
      inv6.MinLen[m] = 6;
      Add(ctx, out, Make(BidCode(3, m), inv6, Phrase::Invitational));
      Requirement inv5 = Points(25 - hi, 24 - lo);
      inv5.MinLen[m] = 5;
      Add(ctx, out, Make(ctx.Cheapest(NoTrump), inv5, Phrase::Invitational, Tag::TransferInvite));
      out.push_back(PassWith(24 - hi, Phrase::ToPlay));
      return true;
    }
    case Tag::ChoiceOfGames: {
      int major = -1;
      for (TSuit s : {Hearts, Spades}) {
        if (pard.Show.MinLen[s] >= 5) major = s;
      }
      if (major < 0) break;
      Requirement fit;
      fit.MinLen[major] = 3;
      Add(ctx, out, Make(BidCode(4, major), fit, Phrase::ToPlay));
      if (CallStrain(pard.LastCall) != NoTrump) {
        Add(ctx, out, Make(BidCode(3, NoTrump), {}, Phrase::ToPlay));
      }
      out.push_back(Make(CallPass, {}, Phrase::ToPlay, Tag::Pass));
      return true;
    }
    case Tag::TransferInvite: {
      int major = -1;
      for (TSuit s : {Hearts, Spades}) {
        if (pard.Show.MinLen[s] >= 5) major = s;
      }
      if (major < 0) break;
      const int lo = mine.Show.MinHcp, hi = mine.Show.MaxHcp;
      const int mid = (lo + hi + 1) / 2;
      Requirement maxFit = Points(mid, 37);
      maxFit.MinLen[major] = 3;
      Add(ctx, out, Make(BidCode(4, major), maxFit, Phrase::Maximum));
      Add(ctx, out, Make(BidCode(3, NoTrump), Points(mid, 37), Phrase::Maximum));
      Requirement minFit = Points(0, mid - 1);
      minFit.MinLen[major] = 3;
      Add(ctx, out, Make(BidCode(3, major), minFit, Phrase::Minimum));
      out.push_back(PassWith(mid - 1, Phrase::Minimum));
      return true;
    }
    case Tag::Blackwood: {
      const std::array<TStrain, 4> replies = {Clubs, Diamonds, Hearts, Spades};
      for (int aces = 0; aces < 4; ++aces) {
        Requirement r;
        r.Test = [aces](const HandFacts& h) { return h.Aces % 4 == aces; };
        Add(ctx, out, Make(BidCode(5, replies[aces]), r, kAceReplies[aces], Tag::AceReply));
      }
      return true;
    }
    case Tag::AceReply: {
      if (mine.LastTag != Tag::Blackwood) break;
      const int shown = CallStrain(pard.LastCall);
      const Shown ps = pard.Show;
      for (TSuit s : {Spades, Hearts, Diamonds, Clubs}) {
        auto isTrump = [s, ps](const HandFacts& h) {
          int best = -1, bestLen = 0;
          for (int t = 3; t >= 0; --t) {
            const int len = h.Length[t] + ps.MinLen[t];
            if (len > bestLen) best = t, bestLen = len;
          }
          return best == s;
        };
        auto missing = [shown](const HandFacts& h) {
          const int theirs = shown == Clubs ? (h.Aces == 0 ? 4 : 0) : shown;
          return 4 - h.Aces - theirs;
        };
        Requirement small;
        small.Test = [isTrump, missing](const HandFacts& h) {
          return isTrump(h) && missing(h) <= 1;
        };
        Add(ctx, out, Make(BidCode(6, s), small, Phrase::SmallSlam, Tag::SlamDecision));
        Requirement stop;
        stop.Test = [isTrump](const HandFacts& h) { return isTrump(h); };
        Add(ctx, out, Make(ctx.Cheapest(s), stop, Phrase::TwoAcesMissing, Tag::SlamDecision));
      }
      return true;
    }
    case Tag::SlamDecision:
    case Tag::SignOff:
      out.push_back(Make(CallPass, {}, Phrase::AcceptsPartnersDecision, Tag::Pass));
      return true;
    case Tag::Relay: {
      if (mine.LastTag == Tag::Multi) {
        Requirement h;
        h.MinLen[Hearts] = 6;
        out.push_back(Make(CallPass, h, Phrase::WeakTwoInHearts));
        Requirement s;
        s.MinLen[Spades] = 6;
        Add(ctx, out, Make(BidCode(2, Spades), s, Phrase::WeakTwoInSpades));
        return true;
      }
      if (mine.LastTag == Tag::StrongTwoClubs || mine.LastTag == Tag::AcolTwo) {
        Requirement bal = Points(22, 24);
        bal.Balanced = true;
        if (mine.LastTag == Tag::StrongTwoClubs) {
          Add(ctx, out, Make(BidCode(2, NoTrump), bal, Phrase::None));
          Requirement big = Points(25, 37);
          big.Balanced = true;
          Add(ctx, out, Make(BidCode(3, NoTrump), big, Phrase::None));
        }
        for (TSuit s : {Spades, Hearts, Diamonds, Clubs}) {
          Requirement r;
          r.MinLen[s] = 5;
          r.Test = [s](const HandFacts& h) { return h.LongestSuit() == s; };
          Add(ctx, out,
              Make(ctx.Cheapest(s), r, Phrase::Natural, Tag::Natural,
                   mine.LastTag == Tag::StrongTwoClubs));
        }
        PlacementCandidates(ctx, out);
        return true;
      }
      break;
    }
    case Tag::WeakTwoAsk: {
      if (mine.LastTag == Tag::Multi) {
        for (TSuit s : {Hearts, Spades}) {
          Requirement r;
          r.MinLen[s] = 6;
          Add(ctx, out, Make(BidCode(3, s), r, Phrase::None, Tag::WeakTwoReply));
        }
        return true;
      }
      const TSuit own = CallStrain(mine.FirstBid);
      if (ctx.Sys->TwoMajors == TwoMajorMeaning::WeakWithMinor && IsMajor(own)) {
        for (TSuit s : {Clubs, Diamonds}) {
          Requirement r;
          r.MinLen[s] = 4;
          Add(ctx, out, Make(BidCode(3, s), r, Phrase::ShowsTheMinor, Tag::WeakTwoReply));
        }
        return true;
      }
      Add(ctx, out,
          Make(IsMajor(own) ? BidCode(4, own) : BidCode(3, NoTrump), Points(9, 10), Phrase::Maximum,
               Tag::WeakTwoReply));
      Add(ctx, out, Make(BidCode(3, own), Points(0, 8), Phrase::Minimum, Tag::WeakTwoReply));
      return true;
    }
    default:
      break;
  }
  return false;
}

}  // namespace karvane::bidding::rules
