// Slam bidding: key-card Blackwood only with a trump suit (agreed by both partners, or partner's
// last suit when the asker holds the fit), its queen and king asks and the grand slam; cue bids
// as slam tries once the trumps are agreed; the quantitative 4NT over partner's no trump.
#include <algorithm>

#include "bidding/engine/rules.h"

namespace karvane::bidding::rules {

namespace {

// What a hand adds for slam: high cards, and with a trump fit its shortness.
int SlamValue(const HandFacts& h, int trump, int bias) {
  // High-card points plus the caller's bias, plus a distribution allowance only when the trump
  // argument is a suit index from 0 to 3; -1 or no trump leaves plain points.
  int value = h.Hcp + bias;
  if (trump >= 0 && trump < 4) {
    // With three or more trumps, short side suits can take ruffs and count; with fewer, the hand
    // is valued for long suits instead.
    value += h.Length[trump] >= 3 ? h.ShortnessPoints(static_cast<TSuit>(trump)) : h.LengthPoints();
  }
  return value;
}

// Partner's last bid when it was a natural suit of four cards or more, else -1.
int PartnersLastSuit(const Context& ctx) {
  const SeatRecord& pard = ctx.Pard();
  if (pard.LastTag != Tag::Natural || !IsBid(pard.LastCall)) return -1;
  const TStrain s = CallStrain(pard.LastCall);
  // A no trump bid, or a suit shown with fewer than four cards, names no trump suit for Blackwood.
  if (s == NoTrump || pard.Show.MinLen[s] < 4) return -1;
  return s;
}

Candidate Ask(TCallCode call, Requirement need, Phrase label, Tag tag, TSuit trump) {
  // The trump suit travels in the candidate's Suit, so the ask records which suit key cards and
  // the queen are counted in.
  Candidate c = Make(call, std::move(need), label, tag, true);
  c.Suit = trump;
  return c;
}

Candidate Decision(TCallCode call, Requirement need, Phrase label) {
  // Partner answers this tag with a pass in SlamReplies, and PlaceContract also passes over it
  // when the right-hand opponent is silent.
  return Make(call, std::move(need), label, Tag::SlamDecision);
}

// The key cards partner showed with an answer of this step, read with the asker's own: of the
// two counts a step stands for, the one that fits beside the asker's and partner's strength.
int PartnersKeyCards(int step, KeyCardSteps steps, int own, int partnerHcp) {
  int low = 2;
  // Only steps 0 and 1 are ambiguous. Under ThirtyFourteen, step 0 means 0 or 3; under the other
  // scheme it means 1 or 4, and step 1 takes the other pair. Steps 2 and 3 always mean two.
  if (step <= 1) {
    const bool zeroThree = (step == 0) == (steps == KeyCardSteps::ThirtyFourteen);
    low = zeroThree ? 0 : 1;
  } else {
    return 2;
  }
  const int high = low + 3;
  // Five key cards exist, so a high reading that would exceed five with the asker's own is
  // impossible. For example, owning 3 makes 3 + 3 = 6, so the reading is 0.
  if (own + high > 5) return low;
  // Otherwise strength decides. Three key cards need an expected 11 HCP and four need 15. An
  // expected 12 HCP opposite step 0 under ThirtyFourteen reads as 3.
  return partnerHcp >= 4 * high - 1 ? high : low;
}

// The asker's decision once partner has shown key cards (and maybe the queen: -1 not known,
// 0 denied, 1 shown).
void KeyCardDecision(const Context& ctx, std::vector<Candidate>& out, TSuit t, int step, int queen,
                     bool queenAsked) {
  const SeatRecord& pard = ctx.Pard();
  const int pExp = ExpectedHcp(pard.Show);
  const int partnerShown = pard.Show.MinLen[t];
  const KeyCardSteps steps = ctx.Sys->KeyCards;
  const int bias = ctx.PointBias;
  // After a two-key-card reply the queen is already known: step 3 shows it and step 2 denies it.
  // This applies unless a queen reply has set it.
  if (step >= 2 && queen < 0) queen = step == 3 ? 1 : 0;
  auto missing = [=](const HandFacts& h) {
    const int own = KeyCards(h, t);
    // The missing count combines the asker's own key cards with partner's, read in light of them.
    // The result 0 means all five are held.
    return 5 - own - PartnersKeyCards(step, steps, own, pExp);
  };
  auto queenHeld = [=](const HandFacts& h) {
    // Ten or more trumps between the hands are treated as holding the queen, as the queen reply
    // rule below does.
    return queen == 1 || HasCard(h, t, 12) || h.Length[t] + partnerShown >= 10;
  };
  auto value = [=](const HandFacts& h) { return SlamValue(h, t, bias) + pExp; };

  Requirement grand;
  grand.Test = [=](const HandFacts& h) {
    // A direct grand needs every key card, the queen, and one point over GrandSlamPoints together.
    return missing(h) == 0 && queenHeld(h) && value(h) >= GrandSlamPoints + 1;
  };
  Add(ctx, out, Decision(BidCode(7, t), grand, Phrase::GrandSlam));
  // The king ask at 5NT is not offered after a queen ask. It allows a combined value two points
  // lower than the direct grand.
  if (!queenAsked && ctx.Legal(BidCode(5, NoTrump))) {
    Requirement kings;
    kings.Test = [=](const HandFacts& h) {
      return missing(h) == 0 && queenHeld(h) && value(h) >= GrandSlamPoints - 1;
    };
    Add(ctx, out, Ask(BidCode(5, NoTrump), kings, Phrase::AsksForKings, Tag::KingAsk, t));
  }
  if (queen < 0 && !queenAsked) {
    // The queen ask is the cheapest call above partner's reply that is not in the trump suit. So
    // it lands one or two steps up.
    auto call = static_cast<TCallCode>(pard.LastCall + 1);
    if (CallStrain(call) == t) ++call;
    // 5NT belongs to the king ask, so a queen ask must stay below it.
    if (call < BidCode(5, NoTrump)) {
      Requirement ask;
      // Asking is worth it only when at most one key card is missing and the queen is not
      // otherwise accounted for.
      ask.Test = [=](const HandFacts& h) { return missing(h) <= 1 && !queenHeld(h); };
      Add(ctx, out, Ask(call, ask, Phrase::AsksForTheQueen, Tag::QueenAsk, t));
    }
  }
  Requirement small;
  small.Test = [=](const HandFacts& h) {
    const int m = missing(h);
    // One missing key card is tolerated when the queen was shown or not yet asked about. A denied
    // queen also needs queenHeld, so ten trumps or the asker's own queen.
    return m == 0 || (m == 1 && (queen != 0 || queenHeld(h)));
  };
  Add(ctx, out, Decision(BidCode(6, t), small, Phrase::SmallSlam));
  // Too many key cards missing: stop in five, or let partner's five of the trumps stand.
  if (ctx.State.LastBid == BidCode(5, t)) {
    out.push_back(Make(CallPass, {}, Phrase::KeyCardsMissing, Tag::Pass));
  }
  // The sign-off in five is available only while five is still the cheapest level in the trump
  // suit.
  if (CallLevel(ctx.Cheapest(t)) == 5) {
    Add(ctx, out, Decision(ctx.Cheapest(t), {}, Phrase::KeyCardsMissing));
  }
  Add(ctx, out, Decision(BidCode(6, t), {}, Phrase::SmallSlam));
}

}  // namespace

void SlamCandidates(const Context& ctx, std::vector<Candidate>& out) {
  const SeatRecord& pard = ctx.Pard();
  // Slam bidding is considered only after partner has made a bid.
  if (pard.Bids == 0) return;
  const Shown p = pard.Show;
  const int pExp = ExpectedHcp(p);
  int trump = ctx.AgreedSuit();
  const bool agreed = trump >= 0;
  if (!agreed) trump = PartnersLastSuit(ctx);
  if (trump >= 0) {
    const auto t = static_cast<TSuit>(trump);
    Requirement ask = Points(SlamPoints - pExp, 37, ValueKind::WithShortness, t);
    // With an unagreed suit the asker supplies enough for an eight-card fit, but never fewer than
    // three. Partner's four cards ask for 4 and five cards ask for 3.
    if (!agreed) ask.MinLen[t] = std::max(8 - p.MinLen[t], 3);
    // When 4NT is already passed, the slam values go straight to six of the suit.
    if (ctx.Legal(BidCode(4, NoTrump))) {
      Add(ctx, out, Ask(BidCode(4, NoTrump), ask, Phrase::KeyCardBlackwood, Tag::KeyCardAsk, t));
    } else {
      Add(ctx, out, Decision(BidCode(6, t), ask, Phrase::SmallSlam));
    }
    // A slam try below game: the cheapest first-round control.
    if (agreed) {
      const TCallCode game = BidCode(IsMajor(t) ? 4 : 5, t);
      std::vector<std::pair<TCallCode, TSuit>> cues;
      for (TSuit s : {Clubs, Diamonds, Hearts, Spades}) {
        const TCallCode c = ctx.Cheapest(s);
        // Cue bids start at the three level and stay below game. Outside a game force they must
        // also be at or above three of the trump suit, so they cannot be taken as natural.
        if (s == t || c == CallNone || c >= game || CallLevel(c) < 3) continue;
        if (!ctx.WeAreForcedToGame() && c < BidCode(3, t)) continue;
        cues.emplace_back(c, s);
      }
      // Sorting by call puts the cheapest first. Each test then rejects a hand that controls any
      // cheaper suit, so only the cheapest first-round control is cued.
      std::sort(cues.begin(), cues.end());
      std::vector<TSuit> cheaper;
      for (const auto& cue : cues) {
        // Named copies: a lambda may not capture a structured binding on every compiler.
        const TCallCode call = cue.first;
        const TSuit s = cue.second;
        Requirement r =
            Points(SlamPoints - 2 - pExp, SlamPoints - 1 - pExp, ValueKind::WithShortness, t);
        r.Test = [s, cheaper](const HandFacts& h) {
          for (const TSuit u : cheaper)
            if (FirstRoundControl(h, u)) return false;
          return FirstRoundControl(h, s);
        };
        Add(ctx, out, Ask(call, r, Phrase::CueBid, Tag::CueBid, t));
        cheaper.push_back(s);
      }
    }
    // With a trump suit in view, the quantitative no trump invitation is not considered.
    return;
  }
  if (pard.LastTag == Tag::Natural && IsBid(pard.LastCall) &&
      CallStrain(pard.LastCall) == NoTrump && p.MaxHcp - p.MinHcp <= 4 &&
      SlamPoints - p.MaxHcp <= SlamPoints - 1 - p.MinHcp) {
    Requirement invite = Points(SlamPoints - p.MaxHcp, SlamPoints - 1 - p.MinHcp);
    invite.Test = [](const HandFacts& h) {
      // Hands with a seven-card suit or a second six-card suit look for a suit slam instead.
      return h.Length[h.LongestSuit()] <= 6 && h.SecondLength() <= 5;
    };
    Add(ctx, out, Make(BidCode(4, NoTrump), invite, Phrase::InvitesSixNoTrump, Tag::Quantitative));
  }
}

bool SlamReplies(const Context& ctx, std::vector<Candidate>& out) {
  const SeatRecord& pard = ctx.Pard();
  const SeatRecord& mine = ctx.Mine();
  switch (pard.LastTag) {
    case Tag::KeyCardAsk: {
      if (pard.AskSuit < 0) return false;
      const auto t = static_cast<TSuit>(pard.AskSuit);
      const bool fourteen = ctx.Sys->KeyCards == KeyCardSteps::FourteenThirty;
      for (int step = 0; step < 4; ++step) {
        Requirement r;
        r.Test = [t, step, fourteen](const HandFacts& h) {
          // Modulo 3 folds 3 into 0, 4 into 1 and 5 into 2. This way each ambiguous step covers
          // both counts.
          const int k = KeyCards(h, t) % 3;
          const bool queen = HasCard(h, t, 12);
          if (step <= 1) return k == ((step == 0) == fourteen ? 1 : 0);
          return k == 2 && queen == (step == 3);
        };
        const Phrase label =
            step == 0   ? (fourteen ? Phrase::OneOrFourKeyCards : Phrase::ZeroOrThreeKeyCards)
            : step == 1 ? (fourteen ? Phrase::ZeroOrThreeKeyCards : Phrase::OneOrFourKeyCards)
            : step == 2 ? Phrase::TwoKeyCards
                        : Phrase::TwoKeyCardsWithQueen;
        // The step is used as a strain index, so replies are successive five-level calls from step
        // 0 upward.
        Add(ctx, out, Make(BidCode(5, step), r, label, Tag::KeyCardReply));
      }
      return true;
    }
    case Tag::KeyCardReply:
      if (mine.LastTag != Tag::KeyCardAsk || mine.AskSuit < 0) return false;
      // The reply's strain index is the step that was shown.
      KeyCardDecision(ctx, out, static_cast<TSuit>(mine.AskSuit), CallStrain(pard.LastCall), -1,
                      false);
      return true;
    case Tag::QueenAsk: {
      if (pard.AskSuit < 0) return false;
      const auto t = static_cast<TSuit>(pard.AskSuit);
      const int shown = pard.Show.MinLen[t];
      Requirement with;
      with.Test = [t, shown](const HandFacts& h) {
        return HasCard(h, t, 12) || h.Length[t] + shown >= 10;
      };
      Add(ctx, out, Make(BidCode(5, NoTrump), with, Phrase::WithTheTrumpQueen, Tag::QueenReply));
      // The cheapest bid in the trumps denies the queen.
      Add(ctx, out, Make(ctx.Cheapest(t), {}, Phrase::NoTrumpQueen, Tag::QueenReply));
      return true;
    }
    case Tag::QueenReply:
      // A queen reply can be read only with the key-card step partner showed earlier.
      if (mine.LastTag != Tag::QueenAsk || mine.AskSuit < 0 || pard.KeyCardStep < 0) return false;
      KeyCardDecision(ctx, out, static_cast<TSuit>(mine.AskSuit), pard.KeyCardStep,
                      pard.LastCall == BidCode(5, NoTrump) ? 1 : 0, true);
      return true;
    case Tag::KingAsk: {
      if (pard.AskSuit < 0) return false;
      const auto t = static_cast<TSuit>(pard.AskSuit);
      constexpr std::array<Phrase, 4> kLabels = {Phrase::NoKing, Phrase::OneKing, Phrase::TwoKings,
                                                 Phrase::ThreeKings};
      for (int kings = 0; kings < 4; ++kings) {
        Requirement r;
        r.Test = [t, kings](const HandFacts& h) {
          // The trump king already counted as a key card, so only side kings count, capped at
          // three.
          return std::min(h.Kings - (HasCard(h, t, 13) ? 1 : 0), 3) == kings;
        };
        Add(ctx, out, Make(BidCode(6, kings), r, kLabels[kings], Tag::KingReply));
      }
      return true;
    }
    case Tag::KingReply: {
      if (mine.LastTag != Tag::KingAsk || mine.AskSuit < 0) return false;
      const auto t = static_cast<TSuit>(mine.AskSuit);
      // The reply's strain index is the number of side kings partner showed.
      const int theirs = CallStrain(pard.LastCall);
      const int pExp = ExpectedHcp(pard.Show);
      Requirement grand;
      grand.Test = [t, theirs, pExp, bias = ctx.PointBias](const HandFacts& h) {
        const int kings = h.Kings - (HasCard(h, t, 13) ? 1 : 0) + theirs;
        return kings >= 3 || SlamValue(h, t, bias) + pExp >= GrandSlamPoints + 1;
      };
      Add(ctx, out, Decision(BidCode(7, t), grand, Phrase::GrandSlam));
      Add(ctx, out, Decision(BidCode(6, t), {}, Phrase::SmallSlam));
      Add(ctx, out, Decision(BidCode(6, NoTrump), {}, Phrase::SmallSlam));
      Add(ctx, out, Decision(BidCode(7, t), {}, Phrase::GrandSlam));
      return true;
    }
    case Tag::CueBid: {
      if (pard.AskSuit < 0) return false;
      const auto t = static_cast<TSuit>(pard.AskSuit);
      const int pExp = ExpectedHcp(pard.Show);
      Requirement go = Points(SlamPoints - pExp, 37, ValueKind::WithShortness, t);
      if (ctx.Legal(BidCode(4, NoTrump))) {
        Add(ctx, out, Ask(BidCode(4, NoTrump), go, Phrase::KeyCardBlackwood, Tag::KeyCardAsk, t));
      } else {
        Add(ctx, out, Decision(BidCode(6, t), go, Phrase::SmallSlam));
      }
      const TCallCode game = BidCode(IsMajor(t) ? 4 : 5, t);
      const TCallCode signOff = ctx.Cheapest(t);
      // The limited sign-off is kept to game or below. The unconditioned one after it covers hands
      // that match nothing else.
      if (signOff <= game) {
        Add(ctx, out,
            Make(signOff, Points(0, SlamPoints - 1 - pExp, ValueKind::WithShortness, t),
                 Phrase::SignOff));
      }
      Add(ctx, out, Make(signOff, {}, Phrase::SignOff));
      return true;
    }
    case Tag::Quantitative: {
      const int lo = mine.Show.MinHcp, hi = std::min(mine.Show.MaxHcp, lo + 4);
      // This is the rounded midpoint of the responder's range, capped to five points. For example,
      // 15 to 17 gives 16, so 16 or more accepts.
      const int mid = (lo + hi + 1) / 2;
      Add(ctx, out, Make(BidCode(6, NoTrump), Points(mid, 37), Phrase::AcceptsTheInvitation));
      out.push_back(Make(CallPass, Points(0, mid - 1), Phrase::Minimum, Tag::Pass));
      out.push_back(Make(CallPass, {}, Phrase::Minimum, Tag::Pass));
      return true;
    }
    case Tag::SlamDecision:
      // Partner has placed the final contract, so the only reply is to pass.
      out.push_back(Make(CallPass, {}, Phrase::AcceptsPartnersDecision, Tag::Pass));
      return true;
    default:
      return false;
  }
}

}  // namespace karvane::bidding::rules
