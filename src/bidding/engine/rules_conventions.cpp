// The conventional replies and what follows them: Stayman, transfers, the strong and weak twos,
// the multi and the 2NT asks, Jacoby 2NT, splinters, the fourth suit and the cue bid of the
// opponents' suit. Slam conventions are answered in rules_slam.cpp.
#include <algorithm>

#include "bidding/engine/rules.h"

namespace karvane::bidding::rules {

namespace {

// After Stayman and its answer: the asker raises a major found, else places the contract in no
// trump. Stayman promised invitational values, so the answer is never passed.
void AfterStayman(const Context& ctx, std::vector<Candidate>& out) {
  const SeatRecord& pard = ctx.Pard();
  const TCallCode reply = pard.LastCall;
  const TStrain r = CallStrain(reply);
  const int level = CallLevel(reply);
  // Partner's shown range is capped at four points above its minimum before it sets the
  // invitational floor. With 15-17 shown, lo is 15 and hi is 17, so the 3M and 2NT invitations
  // cover 8 to 9 points. With a wide 12-20, hi becomes 16.
  const int lo = pard.Show.MinHcp, hi = std::min(pard.Show.MaxHcp, lo + 4);
  if (IsMajor(r)) {
    const auto m = static_cast<TSuit>(r);
    // The slam floor is whatever, added to the answerer's minimum, reaches SlamPoints. Shortness
    // in the found major is counted, and four-card support is required before the key-card ask.
    Requirement slam = Points(SlamPoints - lo, 37, ValueKind::WithShortness, m);
    slam.MinLen[m] = 4;
    Candidate ask =
        Make(BidCode(4, NoTrump), slam, Phrase::KeyCardBlackwood, Tag::KeyCardAsk, true);
    ask.Suit = m;
    Add(ctx, out, ask);
    // Game covers from 25 minus the answerer's minimum up to one point below the slam floor. With
    // lo 15 the asker needs 10 or more.
    Requirement game = Points(25 - lo, SlamPoints - 1 - lo, ValueKind::WithShortness, m);
    game.MinLen[m] = 4;
    Add(ctx, out, Make(BidCode(4, m), game, Phrase::ToPlay));
    // The three-level invitation exists only when the answer came at the two level. A three-level
    // Stayman answer has no room for it below game.
    if (level == 2) {
      Requirement invite = Points(25 - hi, 24 - lo, ValueKind::WithShortness, m);
      invite.MinLen[m] = 4;
      Add(ctx, out, Make(BidCode(3, m), invite, Phrase::Invitational));
    }
  }
  // Without a fit: after hearts the asker holds the spades.
  auto noFit = [r](Requirement need) {
    if (r == Hearts) {
      need.MinLen[Spades] = 4;
      need.MaxLen[Hearts] = 3;
    }
    return need;
  };
  Add(ctx, out, Make(BidCode(6, NoTrump), noFit(Points(SlamPoints - lo, 37)), Phrase::ToPlay));
  // The quantitative 4NT is offered only after the diamond denial. It also needs a non-empty
  // range: the test reduces to hi >= lo + 1, so an answerer shown as exactly 16-16 gives no 4NT.
  if (r == Diamonds && SlamPoints - hi <= SlamPoints - 1 - lo) {
    Add(ctx, out,
        Make(BidCode(4, NoTrump), Points(SlamPoints - hi, SlamPoints - 1 - lo),
             Phrase::InvitesSixNoTrump, Tag::Quantitative));
  }
  Add(ctx, out,
      Make(BidCode(3, NoTrump), noFit(Points(25 - lo, SlamPoints - 1 - lo)), Phrase::ToPlay));
  // 2NT is the one candidate with a zero floor. It is reached only after a two-level answer, as
  // the weakest way to stop short of game without a fit.
  if (level == 2) {
    Add(ctx, out, Make(BidCode(2, NoTrump), noFit(Points(0, 24 - lo)), Phrase::Invitational));
  }
}

// The asker after the answer to a 2NT ask over a weak two or the multi.
void AfterAsk(const Context& ctx, std::vector<Candidate>& out) {
  const SeatRecord& pard = ctx.Pard();
  const TCallCode reply = pard.LastCall;
  const TStrain r = CallStrain(reply);
  // The strain of the first bid is used directly as a suit. After the multi it is diamonds, which
  // is not the major the asker needs.
  const TSuit opened = CallStrain(pard.FirstBid);
  const int pExp = ExpectedHcp(pard.Show);
  // The major partner holds: shown by the answer to the multi, else the suit opened.
  TSuit major = opened;
  // The multi's answer names the major only when the first bid was 2D and the answer is a major.
  // Otherwise `major` stays the opened suit, so a multi with a non-major answer leaves diamonds
  // here and skips the 4M candidate.
  if (pard.FirstBid == BidCode(2, Diamonds) && IsMajor(r)) major = static_cast<TSuit>(r);
  if (IsMajor(major)) {
    // A doubleton is enough support for game here. The floor is 25 minus partner's expected
    // points, with shortness in the major counted.
    Requirement game = Points(25 - pExp, 37, ValueKind::WithShortness, major);
    game.MinLen[major] = 2;
    // 4M is added only when it is legal, since the answer may already be above it.
    if (ctx.Legal(BidCode(4, major))) Add(ctx, out, Make(BidCode(4, major), game, Phrase::ToPlay));
  }
  Requirement nt = Points(25 - pExp, 37);
  // The 3NT test needs at least two cards in each suit other than `major`. When `major` holds
  // diamonds after a multi, diamonds is the exempt suit.
  nt.Test = [major](const HandFacts& h) {
    for (int s = 0; s < 4; ++s)
      if (s != major && h.Length[s] < 2) return false;
    return true;
  };
  Add(ctx, out, Make(BidCode(3, NoTrump), nt, Phrase::ToPlay));
  // This branch handles an answer in a suit other than the major, no trump or the opened suit,
  // which is the minor of a major-minor two.
  if (!IsMajor(r) && r != NoTrump && r != opened) {
    // The minor of a major-minor two: play there with a fit, else back to the major.
    Requirement fit;
    fit.MinLen[r] = 4;
    // Passing needs four cards in the minor shown. The sign-off in the major needs only a
    // doubleton. 3NT carries no requirement and serves as a fallback.
    out.push_back(Make(CallPass, fit, Phrase::ToPlay, Tag::Pass));
    Requirement back;
    back.MinLen[major] = 2;
    Add(ctx, out, Make(ctx.Cheapest(major), back, Phrase::ToPlay, Tag::SignOff));
    Add(ctx, out, Make(BidCode(3, NoTrump), {}, Phrase::ToPlay));
  }
  // The final pass has no requirement, so every hand has a call even without game values.
  out.push_back(Make(CallPass, {}, Phrase::NoGame, Tag::Pass));
}

// Opener's answer to Jacoby 2NT: a singleton or void, else extras, 14-15, or a minimum.
void JacobyReplies(const Context& ctx, std::vector<Candidate>& out) {
  // The opener's suit is the strain of the opener's own first bid.
  const TSuit m = CallStrain(ctx.Mine().FirstBid);
  // 3 of each other suit shows at most one card there. The opener's own suit at the three level is
  // reserved for extras.
  for (TSuit s : {Clubs, Diamonds, Hearts, Spades}) {
    if (s == m) continue;
    Requirement r;
    r.MaxLen[s] = 1;
    Add(ctx, out, Make(BidCode(3, s), r, Phrase::Shortness, Tag::JacobyReply));
  }
  // The three point bands (16+, 14-15, 0-13) have no length conditions. A hand with a singleton
  // can therefore also match one of them.
  Add(ctx, out, Make(BidCode(3, m), Points(16, 37), Phrase::ExtraValues, Tag::JacobyReply));
  Add(ctx, out, Make(BidCode(3, NoTrump), Points(14, 15), Phrase::NoShortness, Tag::JacobyReply));
  Add(ctx, out, Make(BidCode(4, m), Points(0, 13), Phrase::Minimum, Tag::JacobyReply));
}

// Opener after partner's splinter: slam when the values fit (honours other than the ace in the
// short suit are wasted), else game.
void AfterSplinter(const Context& ctx, std::vector<Candidate>& out) {
  const SeatRecord& pard = ctx.Pard();
  const TSuit m = CallStrain(ctx.Mine().FirstBid);
  // The short suit is the strain of partner's splinter bid.
  const TSuit shortSuit = CallStrain(pard.LastCall);
  const int pExp = ExpectedHcp(pard.Show);
  // Points(0, 37) leaves the point range open, so the Test decides the slam alone.
  Requirement slam = Points(0, 37);
  slam.MinLen[m] = 4;
  // Ranks 11, 12 and 13 in the short suit subtract 1, 2 and 3. For example, 15 HCP holding ranks
  // 13 and 11 there (wasted 4), with 1 shortness point, bias 0 and pExp 12, gives 15 - 4 + 1 + 2 +
  // 12 = 26, which is then compared with SlamPoints.
  slam.Test = [m, shortSuit, pExp, bias = ctx.PointBias](const HandFacts& h) {
    int wasted = 0;
    for (int rank = 11; rank <= 13; ++rank)
      if (HasCard(h, shortSuit, rank)) wasted += rank - 10;
    return h.Hcp + bias - wasted + h.ShortnessPoints(m) + 2 + pExp >= SlamPoints;
  };
  // The splinter is worth about two points of shortness to the opener's hand.
  Candidate ask = Make(BidCode(4, NoTrump), slam, Phrase::KeyCardBlackwood, Tag::KeyCardAsk, true);
  ask.Suit = m;
  Add(ctx, out, ask);
  // The 4M sign-off has no requirement, so it covers every hand the slam test rejects.
  Add(ctx, out, Make(BidCode(4, m), {}, Phrase::SignOff, Tag::SignOff));
}

// Opener after the fourth suit: a stopper there, support for responder, or length.
void AfterFourthSuit(const Context& ctx, std::vector<Candidate>& out) {
  const SeatRecord& pard = ctx.Pard();
  const TSuit fourth = CallStrain(pard.LastCall);
  const TSuit responders = CallStrain(pard.FirstBid);
  const TSuit first = CallStrain(ctx.Mine().FirstBid);
  Requirement support;
  support.MinLen[responders] = 3;
  Requirement stopper;
  stopper.Test = [fourth](const HandFacts& h) { return h.Stopper(fourth); };
  // Raising a major is added ahead of showing a stopper in the fourth suit. Raising a minor is
  // added after it.
  if (IsMajor(responders)) Add(ctx, out, Make(ctx.Cheapest(responders), support, Phrase::Support));
  Add(ctx, out, Make(ctx.Cheapest(NoTrump), stopper, Phrase::StopperInTheSuit));
  if (!IsMajor(responders)) Add(ctx, out, Make(ctx.Cheapest(responders), support, Phrase::Support));
  Requirement six;
  six.MinLen[first] = 6;
  Add(ctx, out, Make(ctx.Cheapest(first), six, Phrase::Rebid));
  // The opener's second suit is the strain of the opener's last call. When it equals the first
  // suit (the opener rebid it), no separate five-card rebid is offered.
  const TSuit second = CallStrain(ctx.Mine().LastCall);
  if (second != first) {
    Requirement five;
    five.MinLen[second] = 5;
    Add(ctx, out, Make(ctx.Cheapest(second), five, Phrase::Rebid));
  }
  Requirement own;
  own.MinLen[first] = 5;
  // After the six-card rebid and the second suit, five cards in the first suit also allow the
  // rebid.
  Add(ctx, out, Make(ctx.Cheapest(first), own, Phrase::Rebid));
  Requirement four;
  four.MinLen[fourth] = 4;
  // Four cards in the fourth suit raise it. The cheapest no trump, with no requirement, is the
  // last resort.
  Add(ctx, out, Make(ctx.Cheapest(fourth), four, Phrase::Support));
  Add(ctx, out, Make(ctx.Cheapest(NoTrump), {}, Phrase::CheapestReplyToForcing));
}

// After partner bid the opponents' suit: over our opening or overcall it is a good raise, over
// our takeout double a strong hand asking for a major or a stopper.
void AfterTheirSuitCue(const Context& ctx, std::vector<Candidate>& out) {
  const SeatRecord& mine = ctx.Mine();
  const TSuit cue = CallStrain(ctx.Pard().LastCall);
  // After our takeout or multi double, the majors are offered first, skipping the cued suit, then
  // no trump with a stopper in it, then the minors.
  if (mine.LastTag == Tag::TakeoutDouble || mine.LastTag == Tag::MultiDouble) {
    for (TSuit m : {Hearts, Spades}) {
      if (m == cue) continue;
      Requirement r;
      r.MinLen[m] = 4;
      Add(ctx, out, Make(ctx.Cheapest(m), r, Phrase::Natural));
    }
    Requirement stop;
    stop.Test = [cue](const HandFacts& h) { return h.Stopper(cue); };
    Add(ctx, out, Make(ctx.Cheapest(NoTrump), stop, Phrase::StopperInTheirSuit));
    for (TSuit s : {Diamonds, Clubs}) {
      if (s == cue) continue;
      Requirement r;
      r.MinLen[s] = 4;
      Add(ctx, out, Make(ctx.Cheapest(s), r, Phrase::Natural));
    }
    return;
  }
  // No candidates are produced when our first call was not a bid or was in no trump.
  if (!IsBid(mine.FirstBid) || CallStrain(mine.FirstBid) == NoTrump) return;
  const TSuit own = CallStrain(mine.FirstBid);
  // With a major, 14+ counting length jumps to game. With a minor, 14+ and a stopper in their suit
  // bids 3NT. Anything else returns to the cheapest bid in our suit.
  if (IsMajor(own)) {
    Add(ctx, out,
        Make(BidCode(4, own), Points(14, 37, ValueKind::WithLength), Phrase::ExtraValues));
  } else {
    Requirement nt = Points(14, 37);
    nt.Test = [cue](const HandFacts& h) { return h.Stopper(cue); };
    Add(ctx, out, Make(BidCode(3, NoTrump), nt, Phrase::StopperInTheirSuit));
  }
  Add(ctx, out, Make(ctx.Cheapest(own), {}, Phrase::Minimum));
}

}  // namespace

// Returns false without adding anything unless the right-hand opponent was silent, our side holds
// the contract and partner made the last bid. Returns true once the slam replies or one of the
// handled tags has supplied the candidates.
bool ConventionReplies(const Context& ctx, std::vector<Candidate>& out) {
  const SeatRecord& pard = ctx.Pard();
  const SeatRecord& mine = ctx.Mine();
  if (!ctx.RhoSilent() || !ctx.OurContract() || ctx.LastBidder != ctx.Partner()) return false;
  if (SlamReplies(ctx, out)) return true;
  // Stayman answers are made at the level of the ask. For example, a two-level ask is answered at
  // the two level and a three-level ask at the three level.
  const int level = CallLevel(pard.LastCall);
  switch (pard.LastTag) {
    case Tag::Stayman: {
      Requirement h;
      h.MinLen[Hearts] = 4;
      Add(ctx, out, Make(BidCode(level, Hearts), h, Phrase::None, Tag::StaymanReply));
      Requirement s;
      s.MinLen[Spades] = 4;
      // Spades are shown only with at most three hearts, so a hand with both majors bids hearts.
      // This is why AfterStayman's no-fit bids after hearts require four spades.
      s.MaxLen[Hearts] = 3;
      Add(ctx, out, Make(BidCode(level, Spades), s, Phrase::None, Tag::StaymanReply));
      Requirement d;
      d.MaxLen[Hearts] = d.MaxLen[Spades] = 3;
      Add(ctx, out, Make(BidCode(level, Diamonds), d, Phrase::NoFourCardMajor, Tag::StaymanReply));
      return true;
    }
    // A Stayman answer is continued only when our own last tag was Stayman. Otherwise the switch
    // breaks and the function returns false.
    case Tag::StaymanReply:
      if (mine.LastTag != Tag::Stayman) break;
      AfterStayman(ctx, out);
      return true;
    case Tag::Transfer: {
      // A transfer in diamonds targets hearts, and any other transfer strain is treated as a spade
      // transfer.
      const TSuit m = CallStrain(pard.LastCall) == Diamonds ? Hearts : Spades;
      // The super-accept floor is one below our shown maximum. With 15-17 shown, 16+ and four
      // trumps jump.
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
      // Here hi is capped at three above lo. With 15-17 shown, the invitations cover 25 - 17 = 8
      // to 24 - 15 = 9.
      const int lo = pard.Show.MinHcp, hi = std::min(pard.Show.MaxHcp, lo + 3);
      // A completion at the three level or higher is not continued here and falls through to
      // return false.
      if (level >= 3) break;
      Requirement slam = Points(SlamPoints - lo, 37);
      slam.MinLen[m] = 6;
      Add(ctx, out, Make(BidCode(6, m), slam, Phrase::ToPlay));
      Requirement game6 = Points(25 - lo, SlamPoints - 1 - lo);
      game6.MinLen[m] = 6;
      Add(ctx, out, Make(BidCode(4, m), game6, Phrase::ToPlay));
      Requirement game5 = Points(25 - lo, SlamPoints - 1 - lo);
      game5.MinLen[m] = 5;
      game5.MaxLen[m] = 5;
      // Exactly five cards offers 3NT as a choice of games. The ChoiceOfGames case then gives the
      // opener its reply.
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
      // When both majors show five cards, spades is checked last and wins.
      for (TSuit s : {Hearts, Spades}) {
        if (pard.Show.MinLen[s] >= 5) major = s;
      }
      if (major < 0) break;
      Requirement fit;
      fit.MinLen[major] = 3;
      Add(ctx, out, Make(BidCode(4, major), fit, Phrase::ToPlay));
      // 3NT is offered only when partner's last call was not already in no trump. Otherwise the
      // pass keeps it.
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
      // The midpoint is rounded up. With 15-17 shown, (15 + 17 + 1) / 2 = 16, so 16+ counts as a
      // maximum and up to 15 as a minimum.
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
    case Tag::SignOff:
      out.push_back(Make(CallPass, {}, Phrase::AcceptsPartnersDecision, Tag::Pass));
      return true;
    case Tag::Relay: {
      // Over the relay of our multi, passing keeps hearts and 2S shows spades. Both need six
      // cards.
      if (mine.LastTag == Tag::Multi) {
        Requirement h;
        h.MinLen[Hearts] = 6;
        out.push_back(Make(CallPass, h, Phrase::WeakTwoInHearts));
        Requirement s;
        s.MinLen[Spades] = 6;
        Add(ctx, out, Make(BidCode(2, Spades), s, Phrase::WeakTwoInSpades));
        return true;
      }
      // The 22-24 balanced 2NT and the 25+ 3NT exist only after the strong two clubs. Suits follow
      // with five cards before four, in order from spades down, each needing to be the longest
      // suit. The final flag is set only after two clubs.
      if (mine.LastTag == Tag::StrongTwoClubs || mine.LastTag == Tag::AcolTwo) {
        Requirement bal = Points(22, 24);
        bal.Balanced = true;
        if (mine.LastTag == Tag::StrongTwoClubs) {
          Add(ctx, out, Make(BidCode(2, NoTrump), bal, Phrase::None));
          Requirement big = Points(25, 37);
          big.Balanced = true;
          Add(ctx, out, Make(BidCode(3, NoTrump), big, Phrase::None));
        }
        for (int min : {5, 4}) {
          for (TSuit s : {Spades, Hearts, Diamonds, Clubs}) {
            Requirement r;
            r.MinLen[s] = min;
            r.Test = [s](const HandFacts& h) { return h.LongestSuit() == s; };
            Add(ctx, out,
                Make(ctx.Cheapest(s), r, Phrase::Natural, Tag::Natural,
                     mine.LastTag == Tag::StrongTwoClubs));
          }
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
      // Over the ask of our multi, the major is shown at the three level. Under the
      // weak-with-minor meaning of a major two, the four-card minor is shown. Otherwise 9-10 shows
      // a maximum (4M or 3NT) and 0-8 a minimum (three of the suit).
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
    case Tag::WeakTwoReply:
      // The ask's answer is continued only when our own last tag was the 2NT ask.
      if (mine.LastTag != Tag::WeakTwoAsk) break;
      AfterAsk(ctx, out);
      return true;
    case Tag::JacobyTwoNoTrump:
      JacobyReplies(ctx, out);
      return true;
    case Tag::Splinter:
      AfterSplinter(ctx, out);
      return true;
    // Only the fourth-suit and cue-bid cases also append the placement candidates. Jacoby and
    // splinter replies do not.
    case Tag::FourthSuit:
      AfterFourthSuit(ctx, out);
      PlacementCandidates(ctx, out);
      return true;
    case Tag::TheirSuitCue:
      AfterTheirSuitCue(ctx, out);
      PlacementCandidates(ctx, out);
      return true;
    default:
      break;
  }
  return false;
}

}  // namespace karvane::bidding::rules
