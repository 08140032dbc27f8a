// Following suit: the second, third and fourth hand's card in the suit led. Each position's rules
// set thresholds rather than cards: Target, the card to beat for the first candidate, and Alt,
// the threshold of an alternative. The card played is the cheapest own card reaching the
// threshold, so 4 (the two) means "play low"; it is then moved within its sequence.
#include "play/play_engine.h"

namespace karvane {

namespace {

// Each constant is a single rank bit. The two sits at bit 2 and the ace at bit 14, which leaves
// the two low bits free for the suit that is ORed into a card word.
constexpr RankMask AceBit = 1 << 14, JackBit = 1 << 11, TenBit = 1 << 10, NineBit = 1 << 9;
constexpr RankMask LowThreshold = 4;  // the two: the lowest card will do
constexpr int JackRank = 11;

// Clears the two suit bits of a card word and leaves its rank bit. For example, the jack with suit
// 2 is 2048|2 = 2050, which gives 2048.
constexpr RankMask RankBit(std::int32_t card) { return card & ~3; }

// The holdings and derived values every position's rules read, taken once from the current view.
// The holdings do not change while a decision runs, so the copies stay valid across the entry
// searches and estimates, which only move CurrentView about and put it back.
struct Seen {
  // Seen is built afresh by each rule method, so it always reflects CurrentView as it stands when
  // that rule starts.
  explicit Seen(const TSuitView& v)
      : mine(v.Mine()),
        pards(v.Pards()),
        lhos(v.Lhos()),
        rhos(v.Rhos()),
        theirs(v.Theirs),
        ours(v.Ours),
        myLen(v.MyLen()),
        pdLen(v.PdLen()),
        lhoLen(v.LhoLen()),
        rhoLen(v.RhoLen()),
        mySecond(v.MySecond),
        pdSecond(v.PdSecond),
        lhoSecond(v.LhoSecond),
        rhoSecond(v.RhoSecond),
        ourSecond(v.OurSecond),
        theirSecond(v.TheirSecond),
        // The third cards are read from the holdings: an estimate of this view may not have run
        // since the last card of the suit was played.
        myThird(NthHighestCardBit(3, mine)),
        theirThird(NthHighestCardBit(3, theirs)),
        top(HighestCardBit(mine)) {}

  // These are whole holdings with one bit per card. Hands never share a card, so comparing two
  // holdings as integers compares their top cards. For example, K-5 (8192|32) is greater than
  // Q-J-10 (4096|2048|1024).
  RankMask mine, pards, lhos, rhos, theirs, ours;
  int myLen, pdLen, lhoLen, rhoLen;
  // These second cards come from the view's fields. A value of twice a second card is the bit one
  // rank above it, which is how the rules test whether the top two cards touch.
  RankMask mySecond, pdSecond, lhoSecond, rhoSecond, ourSecond, theirSecond;
  RankMask myThird, theirThird;
  RankMask top;  // own top card
};

}  // namespace

// ---- The card ----------------------------------------------------------------------------------

void PlayEngine::FollowSuit() {
  // CurrentView becomes this hand's view of the suit led. The rule methods below all read it
  // through CurrentView.
  RefreshView(G.SeatToPlay, G.SuitLed);
  const TSuitView& v = *CurrentView;
  const RankMask mine = v.Mine();
  const int myLen = v.MyLen();
  // Only DoubletonSignal sets HighPlay. AdjustCard then moves the chosen card up one rank instead
  // of along its sequence.
  HighPlay = false;
  if (myLen == 1) {
    // A singleton leaves no choice. The card word is its rank bit with the suit ORed in.
    Candidates[0] = static_cast<CardWord>(mine | G.SuitLed);
    return;
  }

  // The winning card's rank bit outweighs its suit bits, and holdings never share a card. So this
  // test holds exactly when own top card outranks the card winning the trick.
  if (G.WinningSuit == G.SuitLed && mine >= G.WinningCard) {
    // The trick is not ruffed and own hand can beat the card winning it.
    OppWinning = ((G.WinningSeat + G.SeatToPlay) & 1) != 0;
    // Both thresholds start at the two. A rule that sets neither therefore yields "play low" with
    // no alternative, because Alt equal to Target later clears the second candidate.
    Target = LowThreshold;
    Alt = LowThreshold;
    switch (G.TrickPosition) {
      case 2:
        SecondHand();
        break;
      case 3:
        ThirdHand();
        break;
      default:
        FourthHand();
        break;
    }
    // Short-circuit evaluation means HighCardPlay is consulted only when the rule left Target at
    // the two. If it declines, or Target was raised, the cheapest own card reaching Target is
    // played.
    if (Target != LowThreshold || !HighCardPlay(G.SuitLed, Candidates[0])) {
      Candidates[0] = static_cast<CardWord>(CheapestAtLeast(Target));
      // DoubletonSignal may set HighPlay, so it must run before AdjustCard.
      if (myLen == 2 && DefenderToMove()) DoubletonSignal();
    }
    // An Alt below the two (0, or -1 from SecondHand) means no alternative. An Alt equal to Target
    // would only duplicate the first candidate.
    if (Alt < LowThreshold || Alt == Target) {
      Candidates[1] = 0;
    } else if (Alt != LowThreshold) {
      Candidates[1] = static_cast<CardWord>(CheapestAtLeast(Alt));
    } else {
      // Here Target is above the two and Alt asks for a low card, so the second candidate is
      // HighCardPlay's card or else the lowest card.
      CardWord high = 0;
      Candidates[1] = HighCardPlay(G.SuitLed, high)
                          ? high
                          : static_cast<CardWord>(CheapestAtLeast(LowThreshold));
    }
  } else if (G.CardsPlayed == 2 && NoTrumpContract()) {
    // Third hand at the first trick of a no-trump contract, unable to beat the card.
    CardWord high = 0;
    // The trick is ruffed or cannot be beaten, so the card chosen only needs to lose.
    Candidates[0] = HighCardPlay(G.SuitLed, high) ? high : static_cast<CardWord>(v.MyLow);
  } else {
    // Unblock under partner's winners when partner can draw the opponents' cards.
    if (v.AllWin && G.TrickPosition == 3 && v.PdLen() >= Max(v.TheirLongest, myLen) &&
        NthHighestCardBit(myLen, v.Pards()) < mine && PdDrawsThem()) {
      // With myLen cards, the (myLen-1)th highest is the second lowest. For example, holding K-7-3
      // gives the 7.
      Candidates[0] = static_cast<CardWord>(NthHighestCardBit(myLen - 1, mine) | G.SuitLed);
    } else {
      CardWord high = 0;
      Candidates[0] = HighCardPlay(G.SuitLed, high) ? high : static_cast<CardWord>(v.MyLow);
    }
  }

  // AdjustCard runs after every rule, so rules only pick a threshold. MergeCandidates then drops a
  // second candidate that adjustment made equal or equivalent to the first.
  Candidates[0] = AdjustCard(Candidates[0]);
  if (Candidates[1] != 0) {
    Candidates[1] = AdjustCard(Candidates[1]);
    MergeCandidates();
  }
  if (Candidates[2] != 0) {
    Candidates[2] = AdjustCard(Candidates[2]);
    // SecondHand or ThirdHand may have placed a third candidate as a bare rank bit. After
    // adjustment it is dropped if it repeats either of the first two.
    if (Candidates[2] == Candidates[0] || Candidates[2] == Candidates[1]) Candidates[2] = 0;
  }
}

// ---- Second hand -------------------------------------------------------------------------------

void PlayEngine::SecondHand() {
  const TSuitView& v = *CurrentView;
  const Seen s(v);
  const std::int32_t wc = G.WinningCard;
  const TSeat rho = static_cast<TSeat>((G.SeatToPlay + 3) & 3);
  const bool noTrump = NoTrumpContract();
  // ToBeat works as a threshold. The cheapest own card reaching it must outrank both LHO's top
  // card and the card winning the trick. For example, a ten led with LHO holding K-4 needs the
  // ace.
  ToBeat = s.lhos | wc;

  // Every own card is below partner's cards: nothing to decide.
  if (s.mine < LowestCardBit(s.pards)) {
    // Every own card lies below partner's cards, so the lowest card is played with no alternative.
    Alt = 0;
    return;
  }
  // Partner's singleton will win the trick.
  if (s.pdLen == 1 && ToBeat < s.pards) {
    // Overtaking partner's singleton is offered only when own top is above it and own second card
    // beats every opponent card except LHO's second.
    if (s.pards < s.mine && (s.theirs - s.lhoSecond) < s.mySecond)
      Alt = s.pards;
    else if (!PdVoidNoTrumps())
      Alt = OtherEntry(G.SeatToPlay, G.SuitLed) ? 0 : ToBeat;
    return;
  }
  PdWinning = false;

  // Own top card beats everything LHO holds.
  if (s.mine >= s.lhos) {
    // With a doubleton above all other cards, either card wins. Alt of -1 suppresses any second
    // candidate.
    if (s.myLen == 2 && (s.pards | s.theirs) < s.mySecond) {
      // Both own cards win.
      Target = ToBeat;
      Alt = -1;
      return;
    }
    if (v.LhoCanRuff) {
      // LHO can ruff, so a win is attempted only when the card led already beats partner's top.
      if (wc >= s.pards) {
        Target = wc;
        Alt = LowThreshold;
        return;
      }
      Alt = 0;
      return;
    }
    if (s.pards >= ToBeat) {
      // Partner can take the trick.
      if (ToBeat >= s.mine) return;
      if (s.pards < s.theirs) {
        Target = LowThreshold;
        Alt = ToBeat;
        return;
      }
      if (s.pdLen < 2) {
        if (ToBeat < s.mySecond) Alt = s.pards;
        return;
      }
      if (s.pards >= s.rhos) {
        if (s.lhoSecond < s.pdSecond) {
          if (s.myLen == 2 && s.rhos < s.pards) {
            // This threshold is one rank above own second card. With a doubleton, the only card
            // reaching it is the top card. For example, A-9 gives a threshold of the ten, so the
            // ace is played.
            Target = 2 * s.mySecond;
            Alt = LowThreshold;
          } else {
            if (s.pdLen != 2 || s.myLen < 3) {
              if (s.myLen >= s.pdLen || s.pards >= NthHighestCardBit(s.myLen - 1, s.mine)) {
                Alt = ToBeat;
                // Own second card becomes a third candidate as a bare rank bit. AdjustCard adds
                // the suit later.
                Candidates[2] = static_cast<CardWord>(s.mySecond);
                return;
              }
              Target = s.mySecond;
            }
            Alt = 0;
          }
        } else if (s.pdLen != 2 || v.TheirLongest >= s.myLen) {
          // Partner is short or the opponents are long enough, so the trick is won at once.
          Target = ToBeat;
        } else if (s.theirs >= NthHighestCardBit(v.TheirLongest, s.ours)) {
          Target = ToBeat;
        } else {
          Alt = 0;
        }
        return;
      }
      if (s.myLen == 2 && s.pdLen >= 3 && s.mine < s.theirs) {
        Target = ToBeat;
        Alt = 0;
      }
      return;
    }

    // Partner cannot take the trick.
    Target = ToBeat;
    // Own second card does not hold RHO's second, LHO has length, and RHO has no other entry. The
    // rule ducks, keeping the win as an alternative.
    if (s.ourSecond < s.rhoSecond && s.myLen >= s.lhoLen && s.lhoLen >= 2 &&
        (noTrump || s.pdLen >= 2) && !OtherEntry(rho, G.SuitLed)) {
      Target = LowThreshold;
      Alt = ToBeat;
      return;
    }
    // LHO's top card reaches own second card, so only own top card is sure to beat LHO.
    if (s.lhos >= s.mySecond) {
      if (s.rhos >= s.mine || s.pards >= s.rhos || s.pdLen < 2) {
        if (s.pards >= s.lhos || (s.rhos | s.lhoSecond) >= s.pards || s.pdLen <= 1 ||
            s.lhoLen == 1) {
          // A singleton RHO without another entry leads to a duck, keeping the win as the
          // alternative.
          if (s.rhoLen == 1 && !OtherEntry(rho, G.SuitLed)) {
            Target = LowThreshold;
            Alt = ToBeat;
            return;
          }
          if ((s.pdLen == 1 && s.pards < s.lhoSecond && !noTrump) || s.lhoLen == 1)
            Alt = 0;
          else if (s.myLen >= 4)
            Alt = s.myThird;
          return;
        }
        if (s.rhoLen != 0 && s.pards >= wc) {
          // Own second card is above the card led and well below own top. Own second is tried
          // first, and winning over LHO is the alternative.
          if (wc < s.mySecond && 2 * s.mySecond < s.mine && s.mine < ToBeat) {
            Target = s.mySecond;
            Alt = ToBeat;
            return;
          }
          if (s.myLen != s.lhoLen || s.myLen < s.rhoLen) {
            Target = LowThreshold;
            Alt = ToBeat;
          }
          return;
        }
        Alt = 0;
        return;
      }
      // RHO's top is below own, partner's below RHO's, and partner has length.
      if (Target >= s.mySecond && (CanRuffSomething(rho) || s.mySecond < s.theirs - s.lhoSecond) &&
          PositiveTricks() < TricksNeeded()) {
        if ((s.lhoLen == 1 && !noTrump && v.LhoTrumps() != 0) || s.lhoSecond < s.mySecond) return;
        Alt = Target;
        Target = LowThreshold;
        return;
      }
      Alt = 0;
      return;
    }
    // Own second card beats LHO too.
    if (noTrump) {
      // Without trumps, ducking stays as the alternative unless this is declarer and LHO is a
      // singleton or RHO is void.
      if (G.SeatToPlay != G.Declarer || (s.lhoLen != 1 && s.rhoLen != 0)) {
        Alt = LowThreshold;
        return;
      }
    } else if (s.lhoLen > 2 && s.rhoLen > 1 && s.myLen > 2 && G.CardsPlayed > 20) {
      return;
    }
    Alt = 0;
    return;
  }

  // LHO holds a card above own top card.
  if (s.lhoLen != 1) {
    if (s.pdLen == 1 && wc < s.pards) {
      if (s.myLen > 2 && Min(s.lhoSecond, s.pards) < s.mySecond) {
        Target = s.mySecond;
        return;
      }
      Alt = 0;
      return;
    }
    if (s.myLen == 2) {
      // If the opponents' third card is below own top card, a doubleton plays low and keeps
      // covering as the alternative.
      if (s.theirThird < s.mine) {
        Target = LowThreshold;
        Alt = wc;
        return;
      }
      Target = wc;
      if (s.lhoLen == 2 && s.rhoLen > 1 && s.pards < s.rhos) return;
      Alt = 0;
      return;
    }
    // This branch covers a ten or higher led. Covering is chosen when either of the next two
    // opponent cards below it would fall below own second card, or below partner's top card when
    // partner has length.
    if (wc >= TenBit) {
      // Cover an honour led unless the cards below it leave own or partner's cards good.
      const RankMask g = NextBelow(s.theirs, wc);
      // Each call tests one opponent card. A result of zero from NextBelow passes whenever own
      // second or partner's top card exists.
      const auto promotes = [&](RankMask c) {
        return c < s.mySecond || (s.pdLen > 1 && c < s.pards);
      };
      if (promotes(g) || promotes(NextBelow(s.theirs, g))) {
        Target = wc;
        Alt = LowThreshold;
      } else {
        Alt = wc;
        Target = LowThreshold;
      }
      return;
    }
    if (s.mine >= LowestCardBit(s.lhos) &&
        (s.lhoLen < s.myLen || s.mine >= NthHighestCardBit(s.myLen, s.lhos)) &&
        (s.pdLen != 1 || ToBeat >= s.pards)) {
      if (SolidSecond()) {
        // The bit one rank above own second card is in the holding exactly when the top two cards
        // touch.
        const bool topTwoTouch = (s.mine & (s.mySecond * 2)) != 0;
        if (topTwoTouch && !NothingBetween(s.mine, s.pards, s.lhos)) {
          Target = LhoBelowMyTop() | wc;
          if (s.myLen > 2 && s.pards < s.myThird) Alt = 0;
          return;
        }
        // Own second card sits directly below the card led, so covering keeps that sequence.
        if (s.mySecond * 2 == RankBit(wc)) {
          Target = wc;
          return;
        }
        if ((s.rhos | s.lhoSecond) >= s.pards) {
          Alt = LhoBelowMyTop() | wc;
          return;
        }
        Target = wc;
      } else {
        if (s.mine < s.theirSecond) {
          LowCoverRule();
          return;
        }
        if (wc >= s.pards || !NothingBetween(s.mine, s.pards, s.lhos)) {
          if (s.lhoSecond < s.mySecond) {
            Target = s.lhoSecond | wc;
            if (SuitCount() == 12 && (s.rhos | s.lhoSecond) < NthHighestCardBit(3, s.ours)) {
              Alt = Target;
              Target = s.rhos;
              return;
            }
            // Opponents hold the second-best card over both partner and own second card, so the
            // current Target stands with low as the alternative.
            if (s.theirSecond >= (s.pards | s.mySecond)) return;
          } else {
            const RankMask lhoThird = NthHighestCardBit(3, s.lhos);
            if (s.lhoSecond < s.mine && s.lhoLen > 2 && lhoThird < s.mySecond) {
              // LHO's third card is below own second card, so the threshold is whichever of the
              // card led and LHO's third card is higher.
              Target = Max(wc, lhoThird);
              return;
            }
            if (s.lhoSecond < s.pards && wc < s.pards) {
              // Partner's top card beats LHO's second card and the card led. Whether winning is
              // kept as an alternative depends on whether LHO's top card also falls below
              // partner's top.
              Alt = s.lhos >= s.pards ? 0 : wc;
              return;
            }
            if (s.myLen >= v.TheirLongest || s.mine >= NthHighestCardBit(s.myLen, s.theirs)) {
              if (s.pards >= wc || s.pdLen < 3 || s.lhoLen < 3 || s.theirThird >= s.pards) {
                if (s.pards < wc || (s.pdLen > 1 && s.pards / s.mine > 2) ||
                    (s.lhos < s.pards && wc >= JackBit)) {
                  // A void partner cannot help, so low is played directly without DuckRule.
                  if (s.pdLen != 0)
                    DuckRule();
                  else
                    Target = LowThreshold;
                } else if (s.lhoSecond < s.mySecond) {
                  Target = s.lhoSecond | wc;
                }
                return;
              }
              // The rule wins the trick and, on reaching the end of the block, offers no
              // alternative.
              Target = wc;
            }
          }
        }
      }
      Alt = 0;
      return;
    }
  }
  // Every path that reaches here plays low, or keeps a Target set above, with no alternative.
  Alt = 0;
}

void PlayEngine::LowCoverRule() {
  const TSuitView& v = *CurrentView;
  const Seen s(v);
  const std::int32_t wc = G.WinningCard;
  const RankMask lhoThird = NthHighestCardBit(3, s.lhos);
  // The first threshold is low when LHO has fewer than three cards or LHO's third card beats own
  // top card. Otherwise it is LHO's third card.
  Alt = (s.lhoLen < 3 || s.mine < lhoThird) ? LowThreshold : lhoThird;
  std::int32_t b = Alt;
  std::int32_t e;
  // Either partner already sits over these cards with more length, or own second card is above
  // RHO's second. In both cases covering just the card led is enough.
  if (((b | s.rhos) < s.pards && s.myLen < s.pdLen) || (b | s.rhoSecond) < s.mySecond) {
    e = wc;
  } else if (s.rhoLen != 0 && s.lhoLen > 2) {
    b = Max(b, wc);
    Target = b;
    e = LowThreshold;
    // The raised threshold must not be a jack for this branch. CardRank returns the rank number,
    // and JackRank is 11.
    if ((b >= s.pards || s.myLen < s.pdLen) && CardRank(static_cast<unsigned>(b)) != JackRank) {
      if (s.mine >= b) {
        // Own second card beats the threshold, but partner is below both the card led and LHO's
        // second. The hand either gives up the alternative or keeps low as it.
        if (Alt < s.mySecond && s.pards < Max(wc, s.lhoSecond)) {
          const bool giveUp =
              s.myLen < s.lhoLen ||
              ((v.TheirLongest < 3 || s.mine >= s.theirThird) && s.mine < s.theirSecond);
          Alt = giveUp ? 0 : LowThreshold;
          return;
        }
        const RankMask w = RankBit(wc);
        // This tests whether RHO holds a card one rank above or below the card led. For example,
        // with a jack led, it looks for RHO's queen or ten.
        if ((s.rhos & ((w >> 1) | (w << 1))) != 0) {
          if (s.myLen > 2 && Alt < s.mine) Target = LowThreshold;
          Alt = Target;
        } else {
          Alt = 0;
          if (s.myLen >= 3) Target = LowThreshold;
        }
        return;
      }
      if (s.myLen >= 3) e = wc >= s.myThird ? LowThreshold : wc;
    }
  } else {
    e = LowThreshold;
    if (s.pards < (wc | s.lhoSecond) && s.lhoLen > 2 && s.pards < b && b < s.mine && b < s.mySecond)
      e = b;
  }
  // Each branch that reaches here has chosen e as the card to beat and leaves no alternative.
  Target = e;
  Alt = 0;
}

void PlayEngine::DuckRule() {
  const TSuitView& v = *CurrentView;
  const Seen s(v);
  const std::int32_t wc = G.WinningCard;
  const TSeat partner = PartnerOf(G.SeatToPlay);
  const TSeat rho = static_cast<TSeat>((G.SeatToPlay + 3) & 3);
  // The default is to beat the card led and the LHO card the helper names. Paths that fall through
  // reset Target to low at the end.
  Target = LhoBelowMyTop() | wc;
  if (s.rhoLen != 0 || s.pards >= s.lhoSecond) {
    if (s.pdLen != 0 || partner == G.Dummy) {
      std::int32_t f;
      // This checks two cases. The first is dummy on the right with an honour led and its second
      // card touching it. The second is a void RHO where partner's cards other than the lowest,
      // together with own second card, are all below LHO's second.
      if ((rho == G.Dummy && wc >= JackBit && Adjacent(s.rhoSecond, RankBit(wc))) ||
          (s.rhoLen == 0 && ((s.pards & ~LowestCardBit(s.pards)) | s.mySecond) < s.lhoSecond)) {
        f = Target;
      } else {
        // With a doubleton and an honour led, the rule keeps the default win. The alternative is
        // dropped only when RHO is void.
        if (s.myLen == 2 && wc >= JackBit) {
          if (s.rhoLen == 0) Alt = 0;
          return;
        }
        f = 0;
        // Returning early here leaves Target on the win with low as the alternative.
        if (s.rhoLen >= s.lhoLen - 1 || (s.pards | s.mySecond) >= s.lhoSecond) {
          if ((s.pards | s.lhoSecond | s.rhos) >= s.mine ||
              (s.pdLen > 2 && v.TheirLongest > 2 && s.theirThird < s.pards))
            return;
          f = Target;
        }
      }
      Alt = f;
    } else if (s.mySecond * 2 == RankBit(wc) || s.mySecond >= s.theirThird) {
      if (wc < JackBit) Alt = 0;
      return;
    }
  }
  Target = LowThreshold;
}

// ---- Third hand --------------------------------------------------------------------------------

void PlayEngine::ThirdHand() {
  const TSuitView& v = *CurrentView;
  const Seen s(v);
  const std::int32_t wc = G.WinningCard;
  const TSeat partner = PartnerOf(G.SeatToPlay);
  const TSeat rho = static_cast<TSeat>((G.SeatToPlay + 3) & 3);
  const bool noTrump = NoTrumpContract();
  // d is the rounds needed to exhaust both opponents, counting RHO one longer. For example, LHO 3
  // and RHO 2 give 3, and LHO 2 and RHO 3 give 4.
  const int d = Max(s.lhoLen, s.rhoLen + 1);
  const RankMask b = LowestCardBit(s.lhos);

  // LHO's singleton beats everything own hand holds.
  if (s.mine < s.lhos && s.lhoLen == 1) {
    Alt = 0;
    // Own cards are kept so the hand can still beat the opponents' longest holding. For example,
    // with TheirLongest 2 and K-9-5-3, the threshold is the 5.
    if (v.TheirLongest < s.myLen) Target = NthHighestCardBit(v.TheirLongest + 1, s.mine);
    return;
  }
  ToBeat = s.lhos | wc;
  // OverLhoRule reads LhoThird, so it must be set before that rule can run.
  LhoThird = NthHighestCardBit(3, s.lhos);

  // Partner is void with trumps and the opponents are winning, so the trick is won now.
  if (OppWinning && !noTrump && s.pdLen == 0 && v.PdTrumps() != 0 && s.myLen > 1 &&
      ToBeat < s.mine) {
    // Partner could ruff the next round: win now.
    Target = ToBeat;
    Alt = 0;
  } else if (s.myLen == 2 && s.pdLen >= Max(2, v.TheirLongest) && (s.theirs - b) < s.pards) {
    // Doubleton opposite partner's long winners: unblock.
    if (G.SuitLed != G.Trump || (s.lhoLen != 2 && s.rhoLen != 1) || ToBeat >= s.mine) {
      if (ToBeat < s.mySecond && s.pdSecond < s.theirSecond) {
        Target = s.mySecond;
        Alt = s.top;
        return;
      }
      // One rank above own second card is, with a doubleton, own top card, so the higher card
      // goes.
      Target = 2 * s.mySecond;
      Alt = (s.pdSecond < s.theirs && ToBeat < s.mine) ? ToBeat : 0;
    } else {
      Alt = ToBeat;
    }
  } else if (OppWinning) {
    // RHO is winning the trick.
    if (ToBeat < s.mine) {
      Target = ToBeat;
      // The trick is won outright with no alternative in two cases: when one trick is all that is
      // needed, or when partnership length runs the opponents out below own second card and LHO
      // cannot ruff.
      if (TricksNeeded() == 1 ||
          (Target < s.mySecond && v.TheirLongest > 1 &&
           s.theirs < NthHighestCardBit(v.OurLongest, s.ours) && !v.LhoCanRuff)) {
        Alt = 0;
        return;
      }
      if (SuitCount() == 11) {
        const int h = Max(s.rhoLen, s.lhoLen - 1);
        if (Max(s.pdLen, s.myLen - 1) >= h && s.theirs < NthHighestCardBit(h + 1, s.ours)) {
          Target = Max(ToBeat, Min(s.theirs, s.top));
          Alt = 0;
          return;
        }
        if (!noTrump && v.MyTrumpLen() > 0 && CanRuffSomething(G.SeatToPlay) &&
            PdEntriesTotal > 0 && DefenderToMove()) {
          Target = wc;
        } else if (rho == G.Dummy && s.lhos < s.myThird) {
          Target = Max(s.myThird, ToBeat);
        } else {
          Target = ToBeat;
          if (s.pards < s.lhos) Alt = wc | s.lhoSecond | s.mySecond;
        }
        return;
      }
      if (ToBeat < s.mySecond || (s.lhoLen == 0 && !noTrump) || (s.pards | s.mySecond) >= s.rhos ||
          s.theirSecond >= s.mySecond)
        Alt = 0;
      // When no alternative remains, the winning card is raised to own d-th card, if the hand is
      // longer than d.
      if (Alt == 0 && d < s.myLen) Target = Max(Target, NthHighestCardBit(d, s.mine));
    } else if (wc < JackBit) {
      // The card led is below a jack.
      if (s.lhoSecond < s.mySecond) {
        Target = s.lhoSecond | wc;
        Alt = 0;
      } else if (s.mine < b || (s.lhoLen == 2 && s.ourSecond < s.lhoSecond)) {
        Alt = 0;
      } else if (s.rhoLen < 2 && s.lhoLen > 2 && s.pards < s.mine && s.theirThird < s.mine &&
                 s.theirThird >= s.mySecond) {
        Target = LowThreshold;
        Alt = LhoBelowMyTop() | wc;
      } else {
        Target = LhoBelowMyTop() | wc;
        Alt = 0;
      }
    } else {
      Target = wc;
      if ((s.rhos | s.lhoSecond) < (s.pards | s.mySecond) || s.rhos < s.pards || s.lhos < s.pards)
        Alt = 0;
    }
  } else if (s.lhos < wc && v.MyLow < wc) {
    // Partner's card beats LHO and own hand can play under it.
    if (v.LhoCanRuff) {
      Alt = 0;
    } else if (s.pdLen != 0) {
      // This branch needs own second card above the card led and d under three, and uses
      // RhoSecondCounts to check that RHO's second card is placed between the led card, LHO's
      // cards and own top card.
      if (wc < s.mySecond && d < 3 && RhoSecondCounts()) {
        Target = s.rhoSecond;
      } else if (CanRuffSomething(partner)) {
        // Partner can ruff something. A defender, or a hand facing no opponent cards, wins
        // outright; declarer only keeps the win as an alternative.
        if (DefenderToMove() || v.TheirLongest == 0)
          Target = wc | s.lhos;
        else
          Alt = wc | s.lhos;
      } else if (s.mySecond < LowestCardBit(s.pards)) {
        Alt = wc | s.lhos;
      } else if (s.mySecond < s.rhos || d >= s.myLen) {
        Alt = 0;
      } else {
        Target = NthHighestCardBit(d + 1, s.mine);
      }
    } else if (s.theirs < s.mySecond && !OtherEntry(G.SeatToPlay, G.SuitLed)) {
      // Partner is out of the suit and own hand has no other way in: take over.
      Target = ToBeat;
    } else if (G.SuitLed == G.Trump && s.theirs != 0) {
      Alt = wc;
    } else if (s.mySecond < (s.rhos | s.lhoSecond)) {
      if (PdVoidNoTrumps())
        Alt = wc;
      else if (wc < s.mySecond && !OtherEntry(G.SeatToPlay, G.SuitLed))
        Target = wc;
      else
        Alt = OtherEntry(G.SeatToPlay, G.SuitLed) ? 0 : ToBeat;
    } else if (IDrawThem()) {
      Target = wc;
      Alt = 0;
    } else {
      Alt = OtherEntry(G.SeatToPlay, G.SuitLed) ? 0 : wc;
    }
    // For the defenders only, a plain low play with length on both sides becomes own second card
    // with low as the alternative.
    if (Target == LowThreshold && Alt == 0 && SuitCount() == 11 && s.pdLen > 1 && s.myLen > 2 &&
        DefenderToMove()) {
      Target = s.mySecond;
      Alt = LowThreshold;
    }
  } else if (s.lhos >= s.mine) {
    OverLhoRule();
    // If no LHO card lies between the card the threshold picks and the card led, playing higher
    // gains nothing, so the hand plays low.
    if (NothingBetween(CheapestAtLeast(Target), wc, s.lhos)) Target = LowThreshold;
  } else if (s.lhoLen == 1 || (s.lhoLen == 2 && s.mine < s.rhos) || (!noTrump && s.rhoLen == 0)) {
    // LHO is short, or RHO is void in a trump contract. The trick is won, raised to own d-th card
    // when the hand is long enough.
    Target = wc | s.lhos;
    if (d < s.myLen) Target = Max(Target, NthHighestCardBit(d, s.mine));
    if (noTrump && s.pdLen == 1 && Max(s.lhoLen - 1, s.rhoLen) == 1) {
      Alt = Target;
      Target = LowThreshold;
    } else {
      Alt = 0;
    }
  } else if (v.TheirLongest != 0) {
    if (d < s.myLen && s.pdLen != 0 && (s.pards | s.mySecond) < s.lhoSecond) {
      Alt = ToBeat;
      if (G.WinningSeat == partner && s.lhoSecond < wc)
        Target = LowThreshold;
      else
        Target = (v.TheirLongest < s.myLen && noTrump) ? LowThreshold : s.lhoSecond;
      if (s.pdLen < 2 && s.mine < s.rhos && !noTrump && v.PdTrumps() != 0) {
        Alt = Target;
        Target = ToBeat;
      }
    } else if (s.myLen == 2 && ToBeat < s.mySecond && s.pards < (s.theirs & ~b)) {
      Target = ToBeat;
      Alt = 0;
    } else if (s.myLen == 2 && (ToBeat - b) < s.pards) {
      Target = s.top;
      Alt = 0;
    } else if (s.lhoSecond < wc && s.rhos < s.mine && (s.pards | s.mySecond) < s.rhos) {
      Alt = LowThreshold;
      Target = ToBeat;
    } else if (s.ourSecond < s.lhos && s.lhoSecond < wc && s.rhos < s.mine &&
               s.mySecond < (s.lhos | s.rhos)) {
      if (s.rhos == 0 || CanRuffSomething(partner))
        Target = ToBeat;
      else
        Alt = ToBeat;
    } else if (noTrump && s.pdLen != 0 && s.mine == v.MyDealt() && s.myLen > 1) {
      Alt = LowThreshold;
      Target = ToBeat;
    } else {
      Alt = 0;
      const RankMask dth = NthHighestCardBit(d, s.mine);
      if (d < s.myLen && s.theirs < dth) {
        Target = dth;
      } else {
        Target = ToBeat;
        if (s.rhoSecond < s.mySecond && s.pards < s.lhos && s.mySecond < s.theirs)
          Alt = s.lhoSecond;
      }
    }
  } else {
    // The opponents are void here, so the hand plays low if partner still holds cards and
    // otherwise beats the card led.
    Target = s.pdLen != 0 ? LowThreshold : wc;
  }

  // The alternative against LHO's cards.
  if (Alt != 0) {
    // A Target under 5 means the first candidate plays low.
    if (Target < 5) {
      // A low alternative becomes the cheapest own card over LHO's top card whenever own top card
      // beats it.
      if (Alt == LowThreshold && s.lhos < s.mine) Alt = s.lhos;
    } else if (ToBeat < Target && wc < s.lhos && s.lhoSecond < s.mySecond) {
      if (s.lhoLen == 1) {
        Alt = 0;
      } else {
        Alt = s.mySecond;
        if (s.myLen >= 3) {
          // Own lowest card, with its suit, becomes a third candidate, and the fourth slot is
          // cleared.
          Candidates[2] = static_cast<CardWord>(G.SuitLed | v.MyLow);
          Candidates[3] = 0;
        }
      }
    }
  }
}

void PlayEngine::OverLhoRule() {
  const Seen s(*CurrentView);
  // Alt is always cleared here, so this rule only moves Target.
  Alt = 0;
  if (s.mine < s.lhoSecond && s.lhoLen > 2) {
    // Own top card is below LHO's second and LHO is long. The rule aims at LHO's third card,
    // capped at own top, only when partner's top or own second card lies above that third card.
    Target = LhoThird < (s.pards | s.mySecond) ? Min(LhoThird, s.mine) : LowThreshold;
    return;
  }
  if (s.lhoSecond >= (s.pards | s.mySecond) || s.mine < s.lhoSecond) {
    if (LhoThird < s.mySecond) {
      Target = s.mySecond;
    } else if (s.pdLen < 2 || LhoThird >= s.pards || s.lhoSecond >= s.mine) {
      // Returning here leaves Target at the two, so the hand plays low.
      return;
    } else {
      Target = s.lhoSecond;
    }
    return;
  }
  Target = s.lhoSecond;
}

// ---- Fourth hand -------------------------------------------------------------------------------

void PlayEngine::FourthHand() {
  const TSuitView& v = *CurrentView;
  const Seen s(v);
  const std::int32_t wc = G.WinningCard;
  const TSeat lho = NextSeat(G.SeatToPlay);
  const TSeat rho = static_cast<TSeat>((G.SeatToPlay + 3) & 3);
  const bool noTrump = NoTrumpContract();

  if (OppWinning) {
    Target = wc;
    // In a no-trump contract, only from the third trick on, or once the estimate shows three or
    // more tricks, is the hold-up test reached. Otherwise the defaults stand: win first, low as
    // the alternative.
    if (!noTrump || G.TricksDone >= 2 || v.Tricks >= 3) {
      if (s.pdLen != 0 || noTrump || v.PdTrumps() == 0) {
        if (s.myLen == 2 && s.pdLen > 2 && v.TheirLongest <= 2 && s.theirs < s.pards) {
          // A doubleton under partner's long winners, with opponents holding at most two cards
          // here, plays its top card.
          Target = s.mine;
        } else if (wc >= s.mySecond && s.theirs >= s.mySecond && s.theirs >= s.pards) {
          // Only own top card wins: consider holding it up.
          if (s.ourSecond < s.theirSecond) {
            if (s.ours >= s.theirs && s.ours >= s.theirSecond) {
              const bool lhoWins = G.WinningSeat == lho, rhoWins = G.WinningSeat == rho;
              bool holdUp = false;
              // A hold-up suits these holdings when the opponent still able to return the suit has
              // no other entry.
              if (s.lhoLen < s.myLen && s.myLen <= s.rhoLen && !OtherEntry(rho, G.SuitLed))
                holdUp = true;
              else if (s.rhoLen < s.myLen && s.myLen < s.lhoLen && !OtherEntry(lho, G.SuitLed))
                holdUp = true;
              else if (s.myLen == 2)
                holdUp = (lhoWins && s.rhoLen < s.lhoLen && s.myLen >= s.rhoLen &&
                          !OtherEntry(lho, G.SuitLed)) ||
                         (rhoWins && s.lhoLen < s.rhoLen && s.myLen >= s.lhoLen &&
                          !OtherEntry(rho, G.SuitLed));
              else if ((s.rhoLen != 0 || !rhoWins) && (s.lhoLen != 0 || !lhoWins))
                holdUp = (noTrump && Max(s.pdLen, s.myLen - 1) < v.TheirLongest) ||
                         (NthHighestCardBit(3, s.ours) < s.theirThird &&
                          (s.lhoLen == 1 || s.rhoLen == 1));
              // Holding up returns with Alt still at the two, so a low card is kept as the second
              // candidate.
              if (holdUp) return;
            }
          } else if ((s.myLen != 2 || s.theirSecond >= s.pards || s.ours >= s.lhos) &&
                     (v.TheirLongest >= v.OurLongest || noTrump)) {
            return;
          }
        }
      }
      // Reaching this point means the hand simply wins, with no alternative.
      Alt = 0;
    }
    return;
  }

  // Partner is winning the trick.
  if (s.myLen == 2 && s.pdLen > 1 && s.mine < s.pards && s.theirSecond < s.pdSecond) {
    Target = wc;  // overtake to unblock
  } else if (!noTrump && v.PdTrumps() == 0 && (v.LhoTrumps() | v.RhoTrumps()) < v.MyTrumps()) {
    // Partner is void in trumps and own trumps outrank the opponents'. The rule plays low, keeping
    // an overtake as the alternative.
    Alt = wc;
  } else if (s.pdLen == 0 && v.PdCanRuff && v.PdTrumpLen() < v.MyTrumpLen()) {
    // Partner is void here and can ruff with fewer trumps than own hand. The rule overtakes first,
    // with low as the alternative.
    Target = wc;
    Alt = LowThreshold;
  } else if (StrandedWinner(G.SeatToPlay, G.SuitLed)) {
    Alt = wc;
  }
}

// ---- Helpers -----------------------------------------------------------------------------------

CardWord PlayEngine::AdjustCard(CardWord card) {
  const RankMask mine = CurrentView->Mine();
  RankMask c = RankBit(card);
  // A defender steps down through touching own cards to the lowest; declarer's side steps up to
  // the highest. For example, a defender holding Q-J-10 with the queen chosen plays the ten.
  if (!HighPlay) {
    // Defenders play the lowest of touching cards, declarer's side the highest.
    if (DefenderToMove()) {
      while (c > 4 && (mine & (c >> 1)) != 0) c >>= 1;
    } else {
      while (c < AceBit && (mine & (c << 1)) != 0) c <<= 1;
    }
  } else if ((mine & (c << 1)) != 0) {
    // With HighPlay set, the card moves up exactly one rank, and only if own hand holds that card.
    c <<= 1;
  }
  // The adjusted rank bit is turned back into a card word of the suit led.
  return static_cast<CardWord>(c | G.SuitLed);
}

bool PlayEngine::Equivalent(CardWord a, CardWord b) const {
  const TSuitView& v = *CurrentView;
  const RankMask ra = RankBit(a), rb = RankBit(b);
  const RankMask low = Min(ra, rb), high = Max(ra, rb);
  // Own cards and cards already played do not separate two cards. Only opponents' cards, partner's
  // cards or the card winning the trick do.
  const RankMask outstanding = v.Theirs | v.Pards() | RankBit(G.WinningCard);
  for (RankMask r = low << 1; r < high; r <<= 1) {
    if ((outstanding & r) != 0) return false;
  }
  return true;
}

void PlayEngine::MergeCandidates() {
  const CardWord c0 = Candidates[0], c1 = Candidates[1];
  if (c1 != c0 && !Equivalent(c0, c1)) return;
  // When two candidates merge, a defender keeps the lower card and declarer's side the higher.
  Candidates[0] = DefenderToMove() ? Min(c0, c1) : Max(c0, c1);
  Candidates[1] = 0;
}

void PlayEngine::DoubletonSignal() {
  const RankMask mine = CurrentView->Mine();
  const RankMask c = RankBit(Candidates[0]);
  // A holding of three times c is exactly c plus the card one rank above it. For example, 10-9 is
  // 1536, and 1536 minus the 9 (512) is 1024.
  if (mine / 2 >= c && mine - c == c * 2) HighPlay = true;
}

bool PlayEngine::PdDrawsThem() const {
  const TSuitView& v = *CurrentView;
  const RankMask pards = v.Pards();
  const int lhoLen = v.LhoLen(), rhoLen = v.RhoLen();
  // Partner's rhoLen-th card must beat all of RHO's cards, and partner's (lhoLen-1)th card must
  // beat all of LHO's. LHO thus keeps at most one card above partner's winners.
  return (rhoLen == 0 || v.Rhos() < NthHighestCardBit(rhoLen, pards)) &&
         (lhoLen <= 1 || v.Lhos() < NthHighestCardBit(lhoLen - 1, pards));
}

RankMask PlayEngine::NextBelow(RankMask set, RankMask c) {
  // This finds the highest card of the set strictly below c's top rank. The &~3 drops any suit
  // bits, and the result is 0 when nothing lies below.
  const RankMask below = set & ~3 & (HighestCardBit(c) - 1);
  return below == 0 ? 0 : HighestCardBit(below);
}

bool PlayEngine::NothingBetween(RankMask a, RankMask b, RankMask c) {
  const RankMask ha = HighestCardBit(a), hb = HighestCardBit(b);
  // Adjacent ranks have no gap. Otherwise every rank strictly between the two top cards is checked
  // against c.
  if (Adjacent(ha, hb)) return true;
  const RankMask low = Min(ha, hb), high = Max(ha, hb);
  for (RankMask r = low << 1; r < high; r <<= 1) {
    if ((c & r) != 0) return false;
  }
  return true;
}

bool PlayEngine::SolidSecond() const {
  const TSuitView& v = *CurrentView;
  const RankMask mySecond = v.MySecond;
  // Own hand has three or more cards and own second card beats partner's top and LHO's second.
  // That makes own second card good.
  if (v.MyLen() > 2 && (v.Pards() | v.LhoSecond) < mySecond) return true;
  if ((v.Mine() & (mySecond * 2)) == 0) return false;  // own top two cards do not touch
  // The second card counts as solid when it is a ten or higher, or when it sits above the card led
  // and partner's top while RHO has at most one card.
  return mySecond > NineBit ||
         (v.Pards() < G.WinningCard && G.WinningCard < mySecond && v.RhoLen() <= 1);
}

bool PlayEngine::PdVoidNoTrumps() const {
  const TSuitView& v = *CurrentView;
  // This requires a trump contract in which both opponents hold trumps and partner holds neither
  // trumps nor this suit.
  return !NoTrumpContract() && v.RhoTrumps() != 0 && v.LhoTrumps() != 0 && v.PdTrumps() == 0 &&
         v.PdLen() == 0;
}

bool PlayEngine::CanRuffSomething(TSeat seat) const {
  if (NoTrumpContract()) return false;
  const THands& hand = G.Hands[seat];
  const THands& next = G.Hands[NextSeat(seat)];
  const RankMask trumps = hand.Suits[G.Trump].Holding;
  if (trumps == 0) return false;
  const RankMask nextTrumps = next.Suits[G.Trump].Holding;
  for (TSuit s = 0; s < 4; ++s) {
    if (s == G.Trump || hand.Suits[s].Length != 0) continue;
    // The seat holds trumps and is void in a side suit. Ruffing counts when the next seat still
    // follows that suit, or when the seat's top trump beats the next seat's.
    if (next.Suits[s].Length > 0 || trumps > nextTrumps) return true;
  }
  return false;
}

bool PlayEngine::RhoSecondCounts() const {
  const TSuitView& v = *CurrentView;
  // When dummy is on the right, RHO's second card is never relied on.
  if (static_cast<TSeat>((G.SeatToPlay + 3) & 3) == G.Dummy) return false;
  return v.Lhos() < v.RhoSecond && G.WinningCard < v.RhoSecond && v.RhoSecond < v.Mine();
}

bool PlayEngine::IDrawThem() const {
  const TSuitView& v = *CurrentView;
  const int myLen = v.MyLen(), lhoLen = v.LhoLen(), rhoLen = v.RhoLen();
  // Own length must cover LHO's and be longer than RHO's. Own cards at those depths must then beat
  // each opponent's whole holding.
  if (myLen < lhoLen || myLen - 1 < rhoLen) return false;
  const RankMask mine = v.Mine();
  return (lhoLen == 0 || v.Lhos() < NthHighestCardBit(lhoLen, mine)) &&
         (rhoLen == 0 || v.Rhos() < NthHighestCardBit(rhoLen, mine));
}

// Estimate re-points CurrentView for each suit and skips suits whose key has not changed. The
// saved pointer is restored so the caller's view is current again. Only positive suit estimates
// count toward the sum.
int PlayEngine::PositiveTricks() {
  TSuitView* const saved = CurrentView;
  int sum = 0;
  for (TSuit s = 0; s < 4; ++s) {
    Estimate(s);
    sum += Max(0, CurrentView->Tricks);
  }
  CurrentView = saved;
  return sum;
}

}  // namespace karvane
