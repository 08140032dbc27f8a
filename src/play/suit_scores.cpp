// Suit scores for a lead: the decision lists that weigh each suit for the seat on lead. Every list
// reads the seat's own view of the suit as the lead evaluation estimated it, together with the
// evaluation's totals; within a list the first rule that matches decides. The numbers are the
// engine's fixed weights.
#include "play/play_engine.h"

namespace karvane {

namespace {

// Single-rank masks for the ace and king tests. They match holdings in which a higher rank has a
// higher bit.
constexpr RankMask AceBit = 1 << 14, KingBit = 1 << 13;

// The seat's own view of the suit, made current so the predicates read it too.
TSuitView& ScoredView(PlayEngine& e, TSuit suit) {
  // Every scorer starts here. Nested scorers move CurrentView as well, which is why callers set it
  // back to their own view after calling one.
  e.CurrentView = &e.View(e.G.SeatToPlay, suit);
  return *e.CurrentView;
}

// These two look at other suits' views; the view being scored is put back afterwards.
bool ControlElsewhere(PlayEngine& e) {
  TSuitView* const saved = e.CurrentView;
  const bool result = e.TrumpControlOther();
  e.CurrentView = saved;
  return result;
}

// This saves and restores CurrentView, like ControlElsewhere.
bool ShortHandRuffs(PlayEngine& e) {
  TSuitView* const saved = e.CurrentView;
  const bool result = e.ShortTrumpRuff();
  e.CurrentView = saved;
  return result;
}

TSeat LhoOf(TSeat seat) { return NextSeat(seat); }
// For example, seat 0 has seat 3 on its right.
TSeat RhoOf(TSeat seat) { return static_cast<TSeat>((seat + 3) & 3); }

// The first test needs either opponent to hold a trump; the second needs both to.
bool OppsHoldTrumps(const TSuitView& v) { return v.LhoTrumpLen() + v.RhoTrumpLen() > 0; }
bool BothOppsHoldTrumps(const TSuitView& v) { return v.LhoTrumpLen() != 0 && v.RhoTrumpLen() != 0; }

}  // namespace

// ---- Defenders ---------------------------------------------------------------------------------

int PlayEngine::DefenderSuitScore(TSuit suit) {
  TSuitView& v = ScoredView(*this, suit);
  int score = 0;
  // A trump contract tries the side-suit list or the trump list first. A trump suit the opponents
  // have none of scores 1 if partner has trumps. Any 0, including a 0 from the side-suit list,
  // falls through to GeneralScore.
  if (!NoTrumpContract()) {
    if (suit != G.Trump)
      score = DefenderSideScore(suit);
    else if (OppsHoldTrumps(v))
      score = DefenderTrumpScore(suit);
    else if (v.PdTrumpLen() != 0)
      score = 1;
  }
  if (score == 0) score = GeneralScore(suit);
  // Partner's opening-lead suit, returned: only once a card has been led.
  if (G.CardsPlayed > 0 && suit == OpeningLeadSuit() && G.Declarer == LhoOf(G.SeatToPlay))
    score += 10;
  return score;
}

int PlayEngine::DefenderTrumpScore(TSuit suit) {
  TSuitView& v = ScoredView(*this, suit);
  const int finesse = v.Finesse;
  // The holdings are disjoint rank masks, so comparing two as integers tells whose top card is
  // higher. For example, rhos < mine means my highest card beats RHO's.
  const RankMask mine = v.Mine(), rhos = v.Rhos();
  int r = 5;
  // In the trump view these are trump lengths. If either opponent is void in trumps, the suit
  // keeps the base of 5 before any ruff bonuses.
  if (v.RhoLen() != 0 && v.LhoLen() != 0) {
    if (finesse > 0 && v.OurLongest >= v.TheirLongest - 1) {
      r = 200;
    } else if (OppRuffRisk) {
      if (ShortRuff) {
        r = 1;
      } else if (finesse < 0) {
        r = rhos < mine ? 10 : 1;
      } else if (v.Theirs < v.Ours) {
        BoostFlag = true;
        r = 500;
      } else if (v.Tricks2 > 0) {
        r = 400;
      } else {
        // With the holding below the fixed bound, finesse 1 gives 530 and finesse -1 gives 230.
        r = mine < 4097 ? 150 * finesse + 380 : 20;
      }
    } else if (finesse < 0) {
      r = -100;
    } else if (v.PdLen() != 0 || v.Theirs <= 0) {
      if (v.Theirs < v.Ours && v.TheirSecond < v.OurSecond)
        r = SuitCount() == 13 ? 10 : 100;
      else
        r = 50 * finesse + 50;
    } else {
      r = 300;
      if (!OppSingletonUnder()) {
        if (v.MyLen() > 1 && v.TheirSecond < v.MySecond)
          r = 50;
        else if (v.Theirs < v.Ours)
          r = v.TheirLongest > 2 ? 200 : 350;
        else
          r = 100 * Max(v.MyLen() - (v.TheirLongest - 1), 0) + 100;
      }
      // The doubling belongs to this last branch only, as the rule is laid out.
      if (BothOppsHold()) r *= 2;
    }
  }

  const int lhoTrumps = v.LhoTrumpLen(), rhoTrumps = v.RhoTrumpLen();
  const bool shortOpponent =
      (lhoTrumps >= 3 && lhoTrumps < rhoTrumps) || (rhoTrumps >= 3 && rhoTrumps < lhoTrumps);
  // Ruff bonuses apply only when our side has no fewer trumps than theirs, and no opponent with
  // three or more trumps is shorter than the other.
  if (!(OurTrumpLen < TheirTrumpLen || shortOpponent)) {
    for (TSuit i = 0; i < 4; ++i) {
      if (i == suit) continue;
      CurrentView = &v;  // the first ruff test reads the trump view
      // Each other suit adds at most one bonus. For example, finesse 1 adds 500 here, or 350 below
      // for a short-trumped opponent with a singleton.
      if (OppRuffFirst()) {
        r += 200 * finesse + 300;
        continue;
      }
      const TSuitView& w = View(G.SeatToPlay, i);
      const bool lhoShort = w.LhoLen() == 1 && w.RhoLen() >= 2 && w.Lhos() < w.Ours &&
                            0 < w.LhoTrumpLen() && w.LhoTrumpLen() < w.RhoTrumpLen();
      const bool rhoShort = w.RhoLen() == 1 && w.LhoLen() >= 2 && w.Rhos() < w.Ours &&
                            0 < w.RhoTrumpLen() && w.RhoTrumpLen() < w.LhoTrumpLen();
      if (lhoShort || rhoShort) r += 150 * finesse + 200;
    }
    CurrentView = &v;
  }
  return r;
}

// The first matching rule gives s. Then 300 is added when sure tricks cover the tricks still
// needed, and after that s is doubled or halved.
int PlayEngine::DefenderSideScore(TSuit suit) {
  TSuitView& v = ScoredView(*this, suit);
  const int finesse = v.Finesse;
  const RankMask mine = v.Mine(), pards = v.Pards(), lhos = v.Lhos(), rhos = v.Rhos();
  const RankMask pdTrumps = v.PdTrumps(), lhoTrumps = v.LhoTrumps(), rhoTrumps = v.RhoTrumps();
  const TSeat lho = LhoOf(G.SeatToPlay), rho = RhoOf(G.SeatToPlay);
  int s;
  if (v.LhoCanRuff && v.RhoCanRuff) {
    // When both opponents can ruff, the suit scores 10. It scores 300 only if partner can ruff
    // too, with trumps above RHO's, and LhoOverruffsPd holds.
    s = (v.PdCanRuff && rhoTrumps < pdTrumps && LhoOverruffsPd()) ? 300 : 10;
  } else if (OppRuffFirst()) {
    if (v.LhoCanRuff) {
      if (v.LhoTrumpLen() == 1 && (pdTrumps | rhoTrumps) < lhoTrumps)
        s = 400;
      else if (v.PdCanRuff && LhoOverruffsPd())
        s = 300;
      else if (v.Theirs < pards)
        s = 10 * finesse + 30;
      else if (v.PdCanRuff && lhoTrumps < pdTrumps)
        s = 350;
      else
        s = 10;
    } else {
      if (v.PdCanRuff && v.PdTrumpLen() < TheirTrumpLen && rhoTrumps < pdTrumps)
        s = 300;
      else if (v.Theirs < v.Ours && v.TheirLongest == 1)
        s = 60 * finesse + 150;
      else if (v.TheirSecond < v.OurSecond)
        s = 60 * finesse + 150;
      else
        s = 10;
    }
  } else if (v.PdCanRuff && (v.MyLen() > 2 || mine < v.Theirs) && !v.OppCanRuff) {
    // Read as: (Theirs >= Mine or TrickSum > 0), their trumps below partner's, partner one trump.
    s = ((v.Theirs >= mine || v.TrickSum > 0) && TheirTrumps() < pdTrumps && v.PdTrumpLen() == 1)
            ? 50
            : 400;
  } else if (v.PdCanRuff && mine < v.Theirs) {
    const bool overruffed =
        (v.RhoCanRuff && rhoTrumps >= pdTrumps) || (v.LhoCanRuff && lhoTrumps >= pdTrumps);
    // For example, partner ruffing with no more trumps than the opponents, with no overruff, gives
    // 400.
    s = (overruffed && v.PdTrumpLen() >= TheirTrumpLen) ? 300 : 400;
  } else if (v.Theirs < v.Ours && v.OppCanRuff && TheirTrumpLen >= OurTrumpLen) {
    if ((pards | v.MySecond) < v.TheirSecond)
      s = 70;
    else if (BothOppsHoldTrumps(v))
      s = (v.LhoCanRuff && lhos < pards) ? 100 : 100 * finesse + 11;
    else
      s = finesse < 0 ? 100 : 350;
  } else if ((v.Ours < lhos && !AnyEntry(lho, suit)) || (v.Ours < rhos && !AnyEntry(rho, suit))) {
    s = 10;
  } else if (!v.OppCanRuff) {
    if (v.PdTrumpLen() != 0 && v.Theirs < mine && v.PdLen() == 1 && v.MyLen() > 1) {
      s = (v.PdTrumpLen() < TheirTrumpLen && pdTrumps < TheirTrumps()) ? 420 : 275;
    } else if (v.Tricks >= v.TheirLongest ||
               (v.Theirs < mine && v.PdLen() == 0 && OppShortLast > 0) || v.Tricks > 1) {
      s = 400;
    } else if ((v.MyTrumpLen() != 0 && v.Theirs < pards && v.MyLen() == 1 && v.PdLen() > 1) ||
               OppTrumpPartnerSingleton(suit)) {
      s = 275;
    } else {
      s = 0;
    }
  } else if (OurTrumpLen == TheirTrumpLen && v.Theirs < v.Ours) {
    s = 200 * finesse + 150;
  } else if (v.OurLongest == 1 && ((v.RhoLen() > 1 && OtherEntry(rho, suit)) ||
                                   (v.LhoLen() > 1 && OtherEntry(lho, suit)))) {
    s = 20;
  } else if (rhos < mine && v.LhoCanRuff) {
    s = 10;
  } else if (lhos >= mine) {
    s = 100 * finesse + 150;
  } else if (v.RhoCanRuff) {
    s = 10;
  } else {
    s = 100 * finesse + 150;
  }

  if (SureTricks >= TricksToGo) s += 300;
  // The halving is the alternative to the doubling only; the bonus above stands on its own.
  if (ReachPd && v.Theirs < pards)
    s *= 2;
  else if (finesse < 0 && v.PdLen() != 0 && v.Tricks < 2)
    s = Min(60, s / 2);
  return s;
}

// ---- Both sides --------------------------------------------------------------------------------

int PlayEngine::GeneralScore(TSuit suit) {
  // Shared by both sides, as the fallback when a side's own list gives 0. The first matching rule
  // sets a. The adjustments after the chain apply in every case, and one of them also sets
  // PenaltyMark.
  TSuitView& v = ScoredView(*this, suit);
  const bool noTrump = NoTrumpContract();
  const int finesse = v.Finesse, tricks = v.Tricks;
  const RankMask mine = v.Mine(), pards = v.Pards(), lhos = v.Lhos(), rhos = v.Rhos();
  int a;
  if (tricks == 0 && RuffInShort(suit)) {
    a = 480;
  } else if (tricks < 0) {
    if (v.PdCanRuff) {
      if (TheirTrumpLen < v.PdTrumpLen())
        a = 100;
      else if (v.PdTrumpLen() < v.MyTrumpLen() || DefenderToMove())
        a = 250;
      else
        a = 150;
    } else {
      // LosingSuitScore also scores this suit, so pointing CurrentView back at v only restores the
      // same view.
      a = LosingSuitScore(suit);
      CurrentView = &v;
    }
  } else if (ShortRuff && !noTrump && suit != G.Trump && TheirTrumpLen >= v.MyTrumpLen() &&
             v.MyTrumpLen() > 1 && v.Theirs < pards && finesse >= 0) {
    a = 50 * finesse + 400;
  } else if (v.AllWin) {
    int c;
    if (!noTrump)
      c = 150 * finesse + 240;
    else if (v.OurLongest < v.TheirLongest)
      c = 10 * finesse + 80;
    else
      c = finesse < 0 ? 120 : 900;
    // For example, a trump contract with finesse 1 gives c = 390 and a = 590. It falls to 490 or
    // 390 when the extra test below applies.
    a = c + 200;
    if (v.TheirLongest != 1 && (MyEntriesTotal != 0 || pards >= mine || finesse < 0))
      a = BlockingWinner() ? c + 100 : c;
  } else if (v.PdTops && v.PdSecond < lhos && (rhos | v.LhoSecond) < v.PdSecond) {
    a = finesse == 1 ? 10 * v.Tricks2 + 240 : tricks + 220;
  } else if (DropSingleton()) {
    if (v.PdLen() != 0 || tricks < MyEntriesTotal)
      a = tricks + 230;
    else
      a = 100 * finesse + 325;
  } else if (MyEntriesTotal != 0 || v.Theirs >= mine || (noTrump && v.Tricks2 < -1)) {
    if (v.LhoCanRuff && v.RhoCanRuff) {
      a = 10;
    } else if (v.OppCanRuff) {
      // The score is 50 when the opponent able to ruff holds more trumps than the other one,
      // otherwise 20.
      a = ((v.LhoCanRuff && v.RhoTrumpLen() < v.LhoTrumpLen()) ||
           (v.RhoCanRuff && v.LhoTrumpLen() < v.RhoTrumpLen()))
              ? 50
              : 20;
      if (v.LhoCanRuff && v.PdCanRuff && v.LhoTrumps() < v.PdTrumps())
        a += v.MyTrumpLen() >= v.PdTrumpLen() ? 350 : 250;
      // For example, 20 becomes 100 when our side holds no trumps.
      if (OurTrumpLen == 0) a += 80;
    } else if (v.PdCanRuff) {
      a = v.MyTrumpLen() < v.PdTrumpLen() ? 50 : 250;
    } else if (PdEntriesTotal == 1 && v.MyLen() == 1 && v.Theirs < mine && v.Theirs < pards &&
               v.PdLen() > 1) {
      a = 320;
    } else if (noTrump && v.Theirs < pards && PdVoidTricks > 0) {
      a = 25 * v.Tricks2 + 500;
    } else if (v.TrickSum <= 1 &&
               (tricks <= 0 || v.Theirs >= mine || OtherEntry(G.SeatToPlay, suit))) {
      if (finesse == -2) {
        a = 10;
      } else if (tricks > 1 &&
                 ((v.MyLen() == 1 && v.Theirs < mine) || (v.PdLen() == 1 && v.Theirs < pards))) {
        a = 100 * tricks + 50;
      } else if (0 < TheirTrumpLen && TheirTrumpLen < OurTrumpLen && suit != G.Trump) {
        a = tricks + 100 * finesse + 20;
      } else if (finesse < 0) {
        a = 50;
      } else if (v.TheirLongest < v.OurLongest && v.Tricks2 == -1) {
        a = (v.MyLen() == v.OurLongest && MyEntriesTotal > 0) ? 325 : 125;
      } else if (tricks == 1 && TheirSureTricks >= 13 - G.TricksDone) {
        a = 450;
      } else {
        a = 25 * v.TrickSum + 80;
      }
    } else if (noTrump && v.TrickSum < 0) {
      a = 20 * tricks;
    } else if (v.PdLen() == 0 && tricks >= MyEntriesTotal) {
      a = 100 * finesse + 350;
    } else if (noTrump && MyEntriesTotal > 0) {
      // For example, TrickSum 1, finesse 0 and Tricks2 1 give 40 + 0 + 50 + 200 = 290.
      a = 40 * v.TrickSum + 150 * finesse + 50 * v.Tricks2 + 200;
      if (PdEntriesTotal > 0 && finesse < 0)
        a = Min(10, a - 50);
      else if (v.Tricks3 > 1 && v.TrickSum > 0)
        a += 100 * v.Tricks3;
    } else if (v.Theirs < pards && v.PdSecond < rhos && (mine | v.PdSecond) < lhos && rhos < mine) {
      a = 40;
    } else if (DefenderToMove()) {
      a = 60 * finesse + 80;
    } else {
      a = 30 * v.TrickSum + 60 * finesse + 80;
    }
  } else {
    a = v.OurSecond < v.TheirSecond ? 100 : 320;
  }

  if (noTrump && v.OurLongest >= v.TheirLongest && v.TrickSum > 0) {
    if (finesse < 0)
      a -= 20;
    else
      a += 15 * v.TrickSum + 70 * finesse;
  }
  if (finesse == -1 || v.SecondFinesse == -1) {
    // PenaltyMark is a member. DeclarerSuitScore adds 150 to it later, so this call can lift
    // another suit's score.
    PenaltyMark = 100;
    if (v.TrickSum <= 0)
      a -= 10;
    else if (v.TrickSum == 1)
      a -= Min(100, a / 2);
    else
      a -= 20;
  } else if (noTrump && ((MyEntriesTotal > 0 && v.TheirLongest < v.MyLen()) ||
                         (PdEntriesTotal > 0 && v.TheirLongest < v.PdLen()))) {
    a += 60;
  }
  // When defending and needing one more trick, a suit with sure tricks gains 400.
  if (DefenderToMove() && TricksNeeded() == 1 && tricks > 0) a += 400;
  return a;
}

// Called from GeneralScore when tricks are negative and partner cannot ruff. After the chain come
// the no-trump length rule, a floor of 5, BoostFlag's 300, and a fallback score for anything below
// 1.
int PlayEngine::LosingSuitScore(TSuit suit) {
  TSuitView& v = ScoredView(*this, suit);
  const bool noTrump = NoTrumpContract();
  const int finesse = v.Finesse, tricks = v.Tricks, tricks2 = v.Tricks2, tricks3 = v.Tricks3;
  const RankMask mine = v.Mine(), pards = v.Pards(), lhos = v.Lhos(), rhos = v.Rhos();
  const TSeat partner = PartnerOf(G.SeatToPlay);
  int e;
  if (tricks2 < 1 || (finesse < 0 && tricks2 < 3)) {
    e = 130;
    if (v.Theirs >= mine || v.PdTops || (v.LhoLen() > 0 && v.RhoLen() > 0)) {
      if ((v.Ours < lhos && v.LhoLen() == 1) || (v.Ours < rhos && v.RhoLen() == 1))
        e = v.OurLongest < 2 ? 95 : 150;
      else if (lhos < mine && mine < rhos && finesse != 0)
        e = 100 * v.TrickSum + 100 * finesse + 80;
      else if (v.OurLongest == 1)
        e = 100;
      else if (DefenderToMove() && v.PdLen() < 3 && !noTrump && v.PdTrumpLen() > 1)
        e = 50 * finesse + 120;
      else if (pards < 1025)
        e = 70 * finesse + 100;
      else if ((pards & KingBit) != 0 && (lhos & AceBit) != 0)
        e = (rhos < mine && mine < v.LhoSecond) ? 113 : 163;
      else
        e = 50;
    }
  } else if (tricks2 > 2 && noTrump && AnyEntry(G.SeatToPlay, suit)) {
    e = 90 * tricks2 + 20 * tricks;
  } else if (noTrump && v.TheirLongest < v.PdLen() && OtherEntry(partner, suit)) {
    e = 400;
  } else if (v.RhoSecond < v.MySecond && v.MySecond < lhos) {
    // For example, Tricks2 3, finesse 0 and Tricks3 1 give 105 + 0 - 10 = 95.
    e = (tricks2 < 2 ? 10 * tricks2 : 35 * tricks2) + 100 * finesse - 10 * tricks3;
    if (tricks == -1 &&
        ((!noTrump && TheirTrumpLen < v.MyTrumpLen()) || OtherEntry(G.SeatToPlay, suit)))
      e += 100;
  } else if ((PdEntriesTotal + tricks < 0 || tricks + v.PdLen() < 1) &&
             (MyEntriesTotal + tricks < 0 || tricks + v.MyLen() < 1)) {
    if (MyEntriesTotal > 0 && v.TheirLongest == 1) {
      e = 300;
    } else if ((rhos | v.LhoSecond) < mine && pards < v.LhoSecond) {
      e = v.TheirSecond < v.MySecond ? 250 : 20;
    } else if (pards < rhos && rhos < mine) {
      e = 10 * v.TrickSum + 50;
    } else if (v.PdSecond < rhos && rhos < pards && pards < lhos && mine < v.Theirs) {
      e = noTrump ? 30 * v.TrickSum + 150 : 30 * v.TrickSum;
    } else if (noTrump && v.TheirLongest < v.OurLongest &&
               ((v.PdLen() < v.MyLen() && MyEntriesTotal > 1) || OtherEntry(partner, suit))) {
      // This can go below zero. For example, Tricks2 1, finesse 0 and tricks -2 give -200, which
      // then falls to FallbackScore unless the floor of 5 applies.
      e = 200 * (tricks2 + finesse + tricks);
    } else {
      e = 30 * tricks + 20 * tricks2 + 10 * tricks3 + 100 * finesse + 130;
    }
  } else {
    e = 30 * tricks2 + 50 * finesse - 10 * tricks3 + 140;
  }
  CurrentView = &v;

  if (noTrump) {
    // Read as: the halving is the alternative to the whole test, not to the length comparison.
    if (v.TrickSum >= 0 || SureTricks + tricks > 0 || DefenderToMove()) {
      // For example, our longest 5 against their longest 3 keeps e at 40 or more.
      if (v.TheirLongest < v.OurLongest) e = Max(e, 20 * (v.OurLongest - v.TheirLongest));
    } else {
      e /= 2;
    }
  }
  if (v.OurLongest >= v.TheirLongest && TheirTrumpLen < OurTrumpLen) e = Max(e, 5);
  // BoostFlag is set when DefenderTrumpScore takes its 500 case, and it adds 300 here while it
  // stays set.
  if (BoostFlag) e += 300;
  if (e < 1) return FallbackScore(suit);
  return e;
}

// ---- Declarer's side ---------------------------------------------------------------------------

int PlayEngine::TrumpSuitScore() {
  if (NoTrumpContract()) return 0;  // no trump suit to score (and no view numbered 4)
  TSuitView& v = ScoredView(*this, static_cast<TSuit>(G.Trump));
  const int finesse = v.Finesse;
  const RankMask lhos = v.Lhos(), rhos = v.Rhos(), pards = v.Pards();
  const TSeat partner = PartnerOf(G.SeatToPlay);
  int r;
  // These are trump lengths. The score is 300 only when each opponent holds exactly one trump.
  if (OppsHoldTrumps(v)) {
    if (v.TheirLongest == 1 && v.Ours < v.Theirs && v.OurLongest > 1) {
      r = v.RhoLen() + v.LhoLen() == 2 ? 300 : 50;
    } else if (v.AllWin && SureTricks >= 12 - G.TricksDone) {
      r = ((finesse < 0 && v.PdLen() != 0) || ShortRuff) ? 50 : 405;
    } else {
      // LengthEdge is kept in a member, and the closing test reads it again.
      LengthEdge = v.OurLongest - v.TheirLongest;
      if (v.MyLen() < v.PdLen() && ShortRuff && OtherEntry(partner, static_cast<TSuit>(G.Trump))) {
        r = 100;
      } else if (LengthEdge < 0) {
        r = BothOppsHoldTrumps(v) ? 100 : -100;
      } else if (LengthEdge == 0) {
        if (v.AllWin)
          r = (v.OurLongest == 1 && v.TheirLongest == 1) ? 60 : 300;
        else
          r = BothOppsHold() ? 200 : 10;
      } else {
        if (v.AllWin && (v.SecondFinesse == 1 || finesse == 1)) {
          r = 300;
        } else if (finesse == -2) {
          r = 30;
        } else if (v.SecondFinesse == -1 || finesse == -1) {
          r = BothOppsHold() ? 180 : 70;
          PenaltyMark = 100;
        } else if (v.Ours < lhos && rhos < pards) {
          r = 280;
        } else if (v.MySecond < rhos) {
          r = 20 * LengthEdge + 260;
        } else if (v.Theirs < v.Ours) {
          r = 40 * v.Tricks + 230;
        } else {
          r = 280;
        }
        if (BothOppsHold()) r += 30;
      }
    }
  } else {
    r = 2;
    if (ReachPd && v.MyLow < pards && !PdCanRuffSide())
      r = OtherEntry(partner, static_cast<TSuit>(G.Trump)) ? 2 : 500;
  }
  CurrentView = &v;

  // A high score with an opponent ruff risk gains 50. Otherwise a negative finesse caps the score:
  // 300 becomes Min(290, 50) = 50.
  if (OppRuffRisk && r > 100) {
    r += 50;
  } else if (r >= 0) {
    if (finesse < 0) {
      r = Min(r - 10, 50);
    } else if (r <= 150 || SureTricks != TricksToGo || (finesse <= 0 && FinesseShort) ||
               TheirTrumpLen <= 0) {
      // One chain under the test above: nothing is added when the test fails.
      if (finesse > 0)
        r += 150;
      else if (v.Tricks < v.TheirLongest)
        r += 100;
      else
        r = Max(r + 150, 450);
    }
  }

  // Both returns in this test skip nothing else, since the scoring is complete. For example, r =
  // 200 with enough tricks becomes Max(300, 450) = 450.
  if (ShortRuff || LengthEdge <= 0 || v.TheirLongest <= 0) {
    if (v.Ours < v.Theirs && ControlElsewhere(*this)) return 50;
    if (ShortRuff && v.MyTrumpLen() >= v.PdTrumpLen()) return Min(r - 50, 300);
  } else if (v.Tricks >= v.TheirLongest) {
    // The guard covers both the bonus and the floor.
    r += 100;
    return Max(r, 450);
  }
  return r;
}

// In a suit contract, the trump suit starts from TrumpSuitScore. A side suit goes through one of
// three branches: winners with no opponent ruff; no tricks, no enemy trumps, or both opponents
// holding trumps; or winners with exactly one opponent void in trumps. After that come the
// partner-void override, the fallback for b == 0, and the finesse adjustments.
int PlayEngine::DeclarerSuitScore(TSuit suit) {
  TSuitView& v = ScoredView(*this, suit);
  const bool noTrump = NoTrumpContract();
  const bool sideSuit = suit != G.Trump;
  const int finesse = v.Finesse, tricks = v.Tricks;
  const RankMask mine = v.Mine(), pards = v.Pards(), lhos = v.Lhos(), rhos = v.Rhos();
  const RankMask myTrumps = v.MyTrumps(), pdTrumps = v.PdTrumps();
  const RankMask lhoTrumps = v.LhoTrumps(), rhoTrumps = v.RhoTrumps();
  const int myLen = v.MyLen(), pdLen = v.PdLen(), lhoLen = v.LhoLen(), rhoLen = v.RhoLen();
  const int myTrumpLen = v.MyTrumpLen(), pdTrumpLen = v.PdTrumpLen();
  const int lhoTrumpLen = v.LhoTrumpLen(), rhoTrumpLen = v.RhoTrumpLen();
  const TSeat partner = PartnerOf(G.SeatToPlay);

  int b = 0;
  if (!noTrump && !sideSuit) {
    b = TrumpSuitScore();
    CurrentView = &v;
  }

  if (sideSuit && tricks > 0 && !v.OppCanRuff) {
    if (tricks >= myLen || pdTrumps == 0 || (lhoTrumps != 0 && pdLen >= lhoLen) ||
        (rhoTrumps != 0 && pdLen >= rhoLen)) {
      // This case applies when a hand shorter than the suit's trick count is also shorter than the
      // opponents' shortest suit.
      if ((pdLen < tricks && pdLen < OppShortLast) || (myLen < tricks && myLen < OppShortLast)) {
        if (TheirTrumpLen == 0)
          b = (pdLen != 0 || OtherEntry(G.SeatToPlay, suit)) ? 450 : 500;
        else if (OurTrumpLen < TheirTrumpLen)
          b = 400;
        else if (ShortHandRuffs(*this) || MyEntriesTotal == 0)
          b = myLen < tricks ? 600 : 400;
        else
          b = 200;
      } else if (RuffInShort(suit)) {
        b = 500;
      } else if (finesse < 0 && tricks == 1 && v.TrickSum > 2) {
        b = 250;
      } else if (v.Theirs < pards && ControlElsewhere(*this)) {
        b = 300;
      } else if (v.Theirs < pards && (mine < v.LhoSecond || (mine < lhos && mine < rhos))) {
        b = 200 * finesse + 100;
      } else if (tricks == 1 && v.Tricks2 < 0) {
        b = 200 * finesse + 175;
      } else {
        b = 200 * finesse + 275;
      }
    } else if (tricks >= pdLen && pdTrumpLen < myTrumpLen && pdTrumpLen < TheirTrumpLen) {
      const RankMask theirTrumps = TheirTrumps();
      if (NthHighestCardBit(TheirTrumpLen, theirTrumps) >= pdTrumps ||
          (myTrumpLen >= TheirTrumpLen &&
           NthHighestCardBit(TheirTrumpLen, myTrumps) >= theirTrumps)) {
        // Finesse -1 returns at once, skipping every later adjustment. Otherwise finesse 0 gives
        // 600 and finesse 1 gives 1140.
        if (finesse == -1) return 540;
        b = 540 * finesse + 600;
      } else {
        b = 150 * finesse + 200;
      }
    } else if (RuffInShort(suit) && OtherEntry(G.SeatToPlay, suit)) {
      b = (AnyFinesse && finesse <= 0) ? 200 : 480;
    } else {
      b = 100 * (tricks - Min(pdLen, myLen)) + 300 * finesse + 200;
    }
    CurrentView = &v;

    // For example, 9 sure tricks, 3 tricks done and 2 for the opponents make 14, so 200 is added.
    if (SureTricks + G.TricksDone + TheirSureTricks > 13) b += 200;
    // Weak scores are halved when trumps are not drawn, an opponent holds a singleton, and control
    // elsewhere fails. Otherwise strong scores lose 25 for each point of negative Tricks2.
    if (b < 300 && TheirTrumpLen > 1 && OurTrumpLen >= TheirTrumpLen &&
        (lhoLen == 1 || rhoLen == 1) && myTrumpLen != 0 && !ControlElsewhere(*this))
      b /= 2;
    else if (b > 100 && v.Tricks2 < 0)
      b += 25 * v.Tricks2;
  } else if (sideSuit && (tricks <= 0 || TheirTrumpLen <= 0 || BothOppsHoldTrumps(v))) {
    if (SureTricks >= 12 - G.TricksDone && TheirTrumpLen == 0) {
      b = tricks + 350;
      const bool singletonWinner =
          (myLen == 1 && v.Theirs < mine) || (pdLen == 1 && v.Theirs < pards);
      if (!singletonWinner) {
        if (lhoLen == 0 && rhoLen == 0) {
          b = tricks + 320;
        } else if (tricks > 0) {
          b = tricks + 300;
        } else if (v.PdCanRuff) {
          // Read as: partner's ruff is worth 300 unless partner is the longer trump hand.
          if (pdTrumpLen >= myTrumpLen)
            b = ((v.TheirLongest < v.OurLongest && pdTrumpLen >= v.TheirLongest) ||
                 v.TheirSecond < v.MySecond)
                    ? 250
                    : 3;
          else
            b = 300;
        } else {
          b = 3;
        }
      }
    } else if (v.OppCanRuff) {
      if (v.LhoCanRuff && v.RhoCanRuff) {
        b = 10;
      } else if (OppRuffThreat()) {
        b = MyEntriesTotal != 0 ? 350 : 450;
      } else if (!v.PdCanRuff) {
        if (TheirTrumpLen < OurTrumpLen)
          b = 1;
        else if (OurTrumpLen == 1)
          b = 50;
        else
          b = 10;
      } else if ((v.RhoCanRuff && rhoTrumps < pdTrumps) ||
                 (v.LhoCanRuff && NthHighestCardBit(lhoTrumpLen, lhoTrumps) < pdTrumps)) {
        b = TrumpAdjust(100);
      } else {
        b = 1;
      }
    } else if (tricks >= PdShortest && (MyVoidOrFit(suit) || tricks - myLen >= MyShortest) &&
               Min(myLen, pdLen) < Min(rhoLen, lhoLen)) {
      b = TheirTrumpLen <= 0 ? 400 : 350;
    } else if (v.AllWin && finesse != -1) {
      const RankMask ourTrumps = OurTrumps();
      const bool lowSingleTrump = (lhoTrumpLen == 1 && lhoTrumps < ourTrumps) ||
                                  (rhoTrumpLen == 1 && rhoTrumps < ourTrumps);
      if (myLen > 1 && pdLen > 1 && lowSingleTrump)
        b = PenaltyMark + 150;
      else if (TheirTrumpLen == 0)
        b = 400;
      else if (ControlElsewhere(*this))
        b = 500;
      else
        b = 180;
    } else if (finesse == 1) {
      if (v.Theirs >= pards) {
        // This suit's own finesse must not count against the control test.
        v.Finesse = 0;
        const bool control = ControlElsewhere(*this);
        v.Finesse = finesse;
        b = control ? 390 : 200;
      } else {
        b = 380;
      }
    } else if (v.PdCanRuff) {
      if (pdTrumpLen < myTrumpLen)
        b = 540;
      else if (pdTrumpLen == myTrumpLen)
        b = 330;
      else if (v.Tricks2 > 0)
        b = 400;
      else if (ShortRuff && myTrumpLen < pdTrumpLen)
        b = 200;
      else if (TheirTrumpLen < OurTrumpLen)
        b = 50;
      else
        b = 100 * (pdTrumpLen - TheirTrumpLen);
    } else if ((lhoLen + tricks <= 0 && 0 < lhoTrumpLen && lhoTrumpLen <= OurTrumpLen) ||
               (rhoLen + tricks <= 0 && 0 < rhoTrumpLen && rhoTrumpLen <= OurTrumpLen)) {
      b = 50;
    } else if (PdRuffValue()) {
      const bool manyEntriesOrFewTricks = MyEntriesTotal > 1 || v.TrickSum < 3;
      // Each case goes through TrumpAdjust except the direct score of 50 * finesse + 160.
      if (tricks >= pdLen) {
        b = TrumpAdjust(250);
      } else if (v.TheirLongest < MyEntriesTotal && pdTrumpLen >= v.TheirLongest) {
        b = TrumpAdjust(350);
      } else if (TricksNeededLess1() >= pdLen - tricks) {
        b = TrumpAdjust(200);
      } else if (pdTrumpLen < myTrumpLen) {
        b = View(G.SeatToPlay, static_cast<TSuit>(G.Trump)).AllWin ? TrumpAdjust(400)
                                                                   : TrumpAdjust(350);
        if (pdLen > 1) b -= 200;
      } else if (lhos < mine && v.RhoSecond < mine) {
        if (MyEntriesTotal != 0 || TheirTrumpLen < myTrumpLen)
          b = manyEntriesOrFewTricks ? 50 * finesse + 160 : TrumpAdjust(40 * v.TrickSum + 200);
        else
          b = TrumpAdjust(300);
      } else if (MyEntriesTotal + myTrumpLen <= 0 ||
                 (v.TheirLongest >= myLen && v.TheirSecond >= v.MySecond)) {
        b = manyEntriesOrFewTricks ? TrumpAdjust(120) : TrumpAdjust(40 * v.TrickSum + 200);
      } else {
        b = TrumpAdjust(300);
      }
      // A partner singleton with a negative finesse never scores below 30.
      if (pdLen == 1 && finesse < 0) b = Max(b, 30);
    } else {
      b = 0;
      if (MyRuffValue()) {
        if (tricks < myLen) {
          if (TricksNeededLess1() < myLen - tricks)
            b = 0;
          else
            b = myTrumpLen < pdTrumpLen ? TrumpAdjust(350) : TrumpAdjust(160);
        } else {
          b = myTrumpLen < pdTrumpLen ? TrumpAdjust(400) : TrumpAdjust(250);
        }
      }
    }
    CurrentView = &v;
  } else if (sideSuit && tricks > 0 && v.OppCanRuff && OppsHoldTrumps(v) &&
             (lhoTrumpLen == 0 || rhoTrumpLen == 0)) {
    if (lhoTrumpLen == 0)
      b = OurTrumps() < rhoTrumps ? 250 : 1;
    else if (pdLen != 0 && OurTrumps() >= lhoTrumps)
      b = OurTrumpLen < lhoTrumpLen ? 300 : 1;
    else
      b = 400;
  }

  // When partner is void and the suit has tricks, this replaces the score. For example, no trump
  // with 2 tricks done, our longest 5 against their 3, gives 600; otherwise the score is Max(400,
  // b + 100).
  if (PdVoidTricks > 0 && sideSuit) {
    if (tricks > 0) {
      if (G.TricksDone <= 3 && v.TheirLongest < v.OurLongest && noTrump)
        b = 100 * (v.OurLongest - v.TheirLongest) + 400;
      else
        b = Max(400, b + 100);
      // For example, Tricks2 -2 takes off 150.
      if (v.Tricks2 < -1) b += 75 * v.Tricks2;
    } else if (v.Tricks2 > 0) {
      const bool reachWinner =
          (v.TheirSecond < mine && (pdLen > 1 || OtherEntry(G.SeatToPlay, suit))) ||
          (v.TheirSecond < pards && (myLen > 1 || OtherEntry(partner, suit)));
      b = reachWinner ? Max(350, b + 100) : 40;
      CurrentView = &v;
    }
  }

  if (b == 0) {
    // Read as: 200 only when MyLen = PdLen = Tricks = 1; every other case takes the list below.
    if (myLen == 1 && pdLen == 1 && tricks == 1) {
      b = 200;
    } else if (MyEntriesTotal == tricks && pdLen == 0) {
      // This applies when my entries equal the suit's tricks and partner is void.
      b = (v.Tricks2 == 0 || (!noTrump && pdTrumpLen != 0)) ? 700 : 400;
    } else if (tricks != v.OurLongest || tricks <= 0 || (!noTrump && v.OppCanRuff)) {
      if (tricks >= PdShortest && !noTrump && tricks > 0 &&
          (MyVoidOrFit(suit) || tricks - myLen >= MyShortest)) {
        b = 275;
      } else if (v.Tricks2 <= 0 || finesse < 0) {
        // GeneralScore moves CurrentView, so it is pointed back at v before v is read.
        b = GeneralScore(suit);
        CurrentView = &v;
        if (tricks <= 0 || noTrump)
          b += 7 * v.Tricks2;
        else if (myTrumpLen < pdTrumpLen && v.ICanRuff)
          b += tricks < myLen ? 20 : 150;
        else if (v.AllWin)
          b += 15;
      } else {
        if (rhoLen == 1 && lhoLen == 1)
          b = 350;
        else if (finesse > 0 && tricks == -1 && SureTricks + TheirSureTricks < 13 - G.TricksDone)
          b = 300;
        else if (noTrump)
          b = 180 * Min(2, v.TrickSum) + 165;
        else
          b = 100 * Min(2, v.Tricks2) + 150;
        // The adjustments apply to each of the three values above.
        if (!noTrump && finesse == 0 && TheirTrumpLen > 0) b -= 100;
        if (noTrump && v.TheirLongest < v.OurLongest) b += 100;
        // For example, 4 tricks done and 6 still to go leave 3. If the opponents' sure tricks are
        // 4, then 350 becomes 35.
        if (13 - G.TricksDone - TricksToGo < TheirSureTricks) b /= 10;
      }
    } else {
      // The 900 stands only when the suit has a blocking winner, the finesse is not negative, and
      // in no trump our side is not shorter.
      b = 900;
      if ((noTrump && v.OurLongest < v.TheirLongest) || finesse < 0 || !BlockingWinner()) {
        if (finesse < 0)
          b = 100;
        else
          b = tricks == v.TrickSum ? 100 * finesse + 440 : 100 * finesse + 240;
        // The additions apply whichever of the values above was taken.
        if (noTrump && tricks != v.TrickSum && !v.AllWin) b += 200 * v.TrickSum;
        if (pdLen == 0) b += 50;
      }
    }
  }

  // A negative finesse with no ruff by partner cuts the score. With entries, 400 becomes 100; with
  // no entries, the score is capped at 300.
  if (finesse < 0 && !v.PdCanRuff && v.TrickSum < tricks)
    b = MyEntriesTotal != 0 ? Min(100, b / 2) : Min(b, 300);
  if (FinesseShort && finesse > 0) b += 100;
  return b;
}

}  // namespace karvane
