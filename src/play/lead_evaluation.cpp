// Lead evaluation: surveys every suit before the seat on lead picks one, leaving the totals for
// the later decisions, and the small predicates the suit scores use.
#include "play/play_engine.h"

namespace karvane {

namespace {

constexpr RankMask TenBit = 1 << 10;

int Abs(int x) { return x < 0 ? -x : x; }

}  // namespace

void PlayEngine::EvaluateLeads() {
  const TSeat me = G.SeatToPlay;
  const TSeat partner = PartnerOf(me);
  const bool noTrump = NoTrumpContract();
  const bool defender = DefenderToMove();
  const int tricksLeft = 13 - G.TricksDone;

  SureTricks = TheirSureTricks = SideSureTricks = TrumpTricksOurs = PdVoidTricks = 0;
  MyEntriesTotal = PdEntriesTotal = LhoEntriesTotal = RhoEntriesTotal = 0;
  MyRuffSuits = PdRuffSuits = 0;
  TheirTrumpLen = OurTrumpLen = TheirTrumpTricks = 0;
  MyTrumpTop = PdTrumpTop = SecondWinner = ReachPd = ShortRuff = OppRuffRisk = false;
  FinesseShort = AnyFinesse = BoostFlag = false;
  MyShortest = PdShortest = 13;
  OppShortLast = 0;
  PenaltyMark = 0;
  TricksToGo = TricksNeeded();
  // Every pass starts at the trump suit, so the trump totals are known before the side suits.
  const TSuit first = noTrump ? Clubs : static_cast<TSuit>(G.Trump);

  // First pass: estimates, entries and ruffing suits.
  for (int i = 0; i < 4; ++i) {
    const TSuit b = static_cast<TSuit>((first + i) & 3);
    Estimate(b);
    TSuitView& v = Views[me][b];
    if (!SecondWinner && v.OurSecond < v.Theirs && v.TheirSecond < v.OurSecond) SecondWinner = true;
    Views[partner][b].AllWin = v.AllWin;
    MyEntriesTotal += Min(v.PdLen(), v.MyEntries);
    PdEntriesTotal += Min(v.MyLen(), v.PdEntries);
    LhoEntriesTotal += Min(v.RhoLen(), v.LhoEntries);
    RhoEntriesTotal += Min(v.LhoLen(), v.RhoEntries);
    if (v.TrickSum > 0 && b != G.Trump && v.MyLen() == 0) PdVoidTricks += v.TrickSum;
    if (v.PdCanRuff) {
      ++PdEntriesTotal;
      ++PdRuffSuits;
    }
    if (v.ICanRuff) {
      ++MyEntriesTotal;
      ++MyRuffSuits;
    }
  }

  // Second pass: sure tricks of both sides, the trump situation and the ruffing risks.
  for (int i = 0; i < 4; ++i) {
    const TSuit b = static_cast<TSuit>((first + i) & 3);
    TSuitView& v = Views[me][b];
    const bool isTrump = b == G.Trump;
    const int myLen = v.MyLen(), pdLen = v.PdLen(), lhoLen = v.LhoLen(), rhoLen = v.RhoLen();

    // Partner's tricks in our void suit count only if partner can get in to cash them.
    if (PdVoidTricks > 0 && myLen == 0 && v.TrickSum > 0) {
      if (v.Tricks > 0 && v.Tricks < v.TrickSum && Abs(v.Tricks2) >= PdEntriesTotal)
        PdVoidTricks -= v.Tricks3;
      else if (v.Tricks <= 0 && Abs(v.Tricks) >= PdEntriesTotal)
        PdVoidTricks = 0;
    }
    if (v.Finesse > 0) AnyFinesse = true;

    const int estimated = v.Tricks;
    if (v.Tricks > 0) {
      if (myLen == 0 && PdEntriesTotal == 0 && !noTrump && v.PdTrumps() == 0)
        v.Tricks = 0;  // partner's winners with no way to reach them
      else if (v.Finesse == 1 && v.Tricks < v.OurLongest && v.Theirs < v.Pards() && myLen > 1)
        FinesseShort = true;
      SureTricks += v.Tricks;
      if (!isTrump) SideSureTricks += v.Tricks;
    } else if (v.Tricks < 0) {
      // A ruff cuts their run short.
      if (!noTrump && !isTrump) {
        if (v.PdTrumpLen() != 0) v.Tricks = Max(v.Tricks, -pdLen);
        if (v.MyTrumpLen() != 0) v.Tricks = Max(v.Tricks, -myLen);
      }
      TheirSureTricks -= v.Tricks;
    }
    // The adjusted figure stays for this lead decision, but the next estimate of the suit must
    // start again from the cards: a cached adjusted figure would change the next evaluation of
    // this same position.
    if (v.Tricks != estimated) v.EstimateKey = -1;

    if (isTrump) {
      MyTrumpTop = (v.Rhos() | v.LhoSecond) < v.Mine();
      PdTrumpTop = (v.Lhos() | v.RhoSecond) < v.Pards();
      TheirTrumpTricks = -v.Tricks;
    }

    if (!ReachPd && ((v.Finesse < 0 && v.Lhos() < v.Mine()) ||
                     (myLen == 0 && ((v.Theirs < v.Pards() && !isTrump) ||
                                     (!noTrump && v.MyTrumpLen() != 0 && !BothRuff())))))
      ReachPd = true;

    OppShortLast = Min(lhoLen, rhoLen);

    if (isTrump) {
      if (v.Tricks > 0) TrumpTricksOurs = v.Tricks;
      TheirTrumpLen = Max(v.RhoTrumpLen(), v.LhoTrumpLen());
      OurTrumpLen = Max(v.MyTrumpLen(), v.PdTrumpLen());
      continue;
    }

    if (pdLen > 0 && pdLen < PdShortest && v.PdLow < v.Theirs) PdShortest = pdLen;

    if (v.AllWin || v.Tricks >= rhoLen || v.Tricks >= lhoLen || noTrump) {
      ShortRuff = false;
      OppRuffRisk = false;
    } else {
      const int myTrumpLen = v.MyTrumpLen(), pdTrumpLen = v.PdTrumpLen();
      if ((myTrumpLen != 0 && myLen < pdLen && v.Tricks < pdLen &&
           (defender || pdTrumpLen >= myTrumpLen) &&
           (TheirTrumpLen == 0 || myLen < Min(rhoLen, lhoLen))) ||
          (pdTrumpLen != 0 && pdLen < myLen && v.Tricks < myLen &&
           (defender || myTrumpLen >= pdTrumpLen)))
        ShortRuff = true;

      if (v.LhoCanRuff || (v.RhoCanRuff && (!v.ICanRuff || v.MyTrumps() < v.RhoTrumps()))) {
        OppRuffRisk = true;
      } else if (!OppRuffRisk) {
        // One opponent is short and holds trumps; the other can win the suit or be reached.
        const bool rhoShort =
            rhoLen == 1 && v.RhoTrumpLen() != 0 && lhoLen > 1 && ReachOrBeat(NextSeat(me), b);
        const bool lhoShort = !rhoShort && lhoLen == 1 && v.LhoTrumpLen() != 0 && rhoLen > 1 &&
                              ReachOrBeat(PartnerOf(NextSeat(me)), b);
        if (rhoShort || lhoShort) {
          if (defender)
            OppRuffRisk = (lhoLen == 1 && v.LhoTrumpLen() < v.RhoTrumpLen()) ||
                          (rhoLen == 1 && v.RhoTrumpLen() < v.LhoTrumpLen());
          else
            OppRuffRisk = v.Ours < v.Theirs;
        }
      }
    }

    if (myLen > 0 && myLen < MyShortest && v.MyLow < v.Theirs) MyShortest = myLen;
  }

  if (SureTricks >= tricksLeft) ShortRuff = false;

  // Third pass: the suit scores and their adjustments for the race of sure tricks.
  TrumpVoid = false;
  for (int i = 0; i < 4; ++i) {
    const TSuit b = static_cast<TSuit>((first + i) & 3);
    TSuitView& v = Views[me][b];
    const bool isTrump = b == G.Trump;
    PenaltyMark = 0;

    if (v.MyLen() == 0) {
      v.LeadScore = -1000;
      if (!noTrump && v.MyTrumpLen() != 0) {
        if (defender)
          TrumpVoid = true;
        else
          TrumpVoid =
              TrumpVoid || (v.PdTrumpLen() >= v.MyTrumpLen() && v.MyTrumpLen() < TheirTrumpLen);
      }
      continue;
    }

    if (isTrump && v.Tricks < 0 && OurTrumpLen > TheirTrumpLen) {
      SureTricks += v.Tricks2;
      ShortRuff = ShortRuff && SureTricks < TricksToGo;
    }
    CurrentView = &v;
    int score = defender ? DefenderSuitScore(b) : DeclarerSuitScore(b);
    if (v.Tricks > 0 && v.Theirs < v.Pards() && PdEntriesTotal < MyEntriesTotal &&
        v.Mine() < v.Theirs && score > 200)
      score -= 100;
    if (TheirSureTricks < tricksLeft || SideSureTricks <= 0) {
      if (noTrump && DefenderMargin() >= TheirSureTricks && v.Tricks2 > 0 && v.Finesse >= 0 &&
          v.Tricks > 0)
        score += 100 * v.Tricks2;
      else if (isTrump && v.Tricks == 12 - G.TricksDone)
        score += 200;
      else if (defender && G.ContractCall > 16 && v.Tricks > 0 && v.Tricks >= TricksToGo &&
               score > 150)
        score += 300;
    } else {
      // They have enough sure tricks to beat us, and we have side winners: cash what we can.
      score += (v.Tricks > 0 || v.PdCanRuff) ? 200 : -100;
    }
    v.LeadScore = Max(1, score);
  }

  SecondWinner = SecondWinner && TheirSureTricks < SureTricks && SureTricks < tricksLeft &&
                 SureTricks + TheirSureTricks >= tricksLeft;

  if (TheirTrumpLen != 0) return;

  // Fourth pass, with no trumps out against us: favour cashing and establishing.
  for (TSuit b = 0; b < 4; ++b) {
    TSuitView& v = Views[me][b];
    if (v.LeadScore <= 0 || v.Finesse < 0) continue;
    const bool isTrump = b == G.Trump;
    if (!isTrump && SureTricks >= 12 - G.TricksDone && (noTrump || !v.PdCanRuff) && v.Tricks <= 0 &&
        G.CardsPlayed < 20)
      v.LeadScore = 1;
    if (SecondWinner && MyEntriesTotal == 0 && v.Pards() < v.Mine()) {
      v.LeadScore += v.Tricks + 200;
    } else if (!isTrump && v.LeadScore > 1) {
      if (MyEntriesTotal == 0 && v.Tricks > 0 && v.Theirs < v.Mine())
        v.LeadScore += 220;
      else if (v.Tricks > 0 && SureTricks >= TricksToGo && !(v.Finesse <= 0 && FinesseShort))
        v.LeadScore += 200;
      else if (TricksToGo == SureTricks + 1 && v.Tricks2 > 0 && SureTricks - v.Tricks < 13 &&
               v.Finesse >= 0)
        v.LeadScore += 50;
      if (TrumpVoid && v.PdTops) v.LeadScore += 150;
    }
    v.LeadScore = Max(1, v.LeadScore);
  }
}

int PlayEngine::FallbackScore(TSuit suit) {
  const TSuitView& v = *CurrentView;
  const TSeat me = v.Seat;
  const TSeat lho = NextSeat(me), rho = PartnerOf(lho);
  const RankMask mine = v.Mine(), pards = v.Pards(), lhos = v.Lhos(), rhos = v.Rhos();
  const int myLen = v.MyLen(), lhoLen = v.LhoLen(), rhoLen = v.RhoLen();
  const int tricks = v.Tricks, tricks2 = v.Tricks2, finesse = v.Finesse;
  const RankMask ours = v.Ours, pdSecond = v.PdSecond, lhoSecond = v.LhoSecond;

  int r;
  if (tricks <= G.TricksDone - 13 || (ours < rhos && lhoLen == 0 && !OtherEntry(rho, suit)) ||
      (ours < lhos && rhoLen == 0 && !OtherEntry(lho, suit)))
    r = 1;  // a dead loser: they take every remaining trick in it
  else if (tricks2 == 0)
    r = 110;
  else if ((lhoLen == 1 && ours < lhos && rhoLen > 1) || (rhoLen == 1 && ours < rhos && lhoLen > 1))
    r = 120;
  else if (mine > TenBit && rhos > TenBit && mine / rhos <= 2)
    r = 50;
  else if (mine < rhos && rhos / 4 < mine)
    r = myLen == 1 ? 50 : myLen;
  else if (lhos < pards && pards < rhos && (mine | pdSecond) < lhoSecond)
    r = 40;
  else
    r = 10 * tricks2 + 96;

  if (finesse < 0) return r / 2;
  if (finesse > 0) return r + 20;
  return r;
}

int PlayEngine::TricksNeededLess1() const { return TricksNeeded() - 1; }

bool PlayEngine::OppRuffAfter(int n) const {
  const TSuitView& v = *CurrentView;
  return (v.RhoTrumpLen() != 0 && n >= v.RhoLen()) || (v.LhoTrumpLen() != 0 && n >= v.LhoLen());
}

bool PlayEngine::TrumpControlOther() {
  if (NoTrumpContract()) return false;
  for (int i = 1; i < 4; ++i) {
    const TSuit s = static_cast<TSuit>((G.Trump + i) & 3);
    const TSuitView& w = Views[G.SeatToPlay][s];
    if (w.Finesse == 1) continue;
    const int myLen = w.MyLen(), pdLen = w.PdLen();
    int f;
    if (w.Tricks >= pdLen && pdLen < myLen)
      f = pdLen;
    else if (w.Tricks >= myLen && myLen < pdLen)
      f = myLen;
    else
      continue;
    if (!OppRuffAfter(f)) return true;
  }
  return false;
}

bool PlayEngine::BothOppsHold() const { return CurrentView->LhoLen() * CurrentView->RhoLen() != 0; }

bool PlayEngine::DropSingleton() const {
  const TSuitView& v = *CurrentView;
  return v.Theirs < v.Ours &&
         ((v.LhoLen() == 1 && v.OurSecond < v.Lhos() && v.RhoSecond < v.OurSecond) ||
          (v.RhoLen() == 1 && v.OurSecond < v.Rhos() && v.LhoSecond < v.OurSecond));
}

bool PlayEngine::BlockingWinner() const {
  const TSuitView& v = *CurrentView;
  if (v.Tricks <= 1 || !v.AllWin) return false;
  if (v.MyLen() == 1) return PdEntriesTotal < 2 && (LowestCardBit(v.Pards()) | v.Theirs) < v.Mine();
  return v.PdLen() == 1 && MyEntriesTotal < 2 && v.Theirs < v.Pards();
}

bool PlayEngine::OutlastNoTrump() const {
  const TSuitView& v = *CurrentView;
  const int a = Min(v.MyLen(), v.PdLen());
  return (a >= v.LhoLen() && v.LhoTrumpLen() == 0) || (a >= v.RhoLen() && v.RhoTrumpLen() == 0);
}

bool PlayEngine::RuffInShort(TSuit suit) {
  TSuitView& v = *CurrentView;
  const int myLen = v.MyLen(), pdLen = v.PdLen();
  if (NoTrumpContract() || v.Tricks < Min(pdLen, myLen)) return false;
  if (pdLen < myLen)
    return v.PdTrumpLen() != 0 && (v.MyTrumpLen() >= v.PdTrumpLen() || v.MyTrumpLen() == 0) &&
           (pdLen < OppShortLast || OutlastNoTrump() || OppRuffThreat());
  if (myLen < pdLen) {
    if (v.Theirs >= v.Pards() && !OtherEntry(PartnerOf(v.Seat), suit)) return false;
    return v.MyTrumpLen() != 0 && (myLen < OppShortLast || OutlastNoTrump());
  }
  return false;
}

bool PlayEngine::PdRuffValue() const {
  const TSuitView& v = *CurrentView;
  const int pdLen = v.PdLen(), lhoLen = v.LhoLen(), rhoLen = v.RhoLen();
  if (v.PdTrumpLen() == 0 || pdLen <= 0 || pdLen >= 3 || pdLen >= v.MyLen()) return false;
  bool r;
  if (pdLen < Min(rhoLen, lhoLen) || TheirTrumpLen == 0)
    r = true;
  else if (pdLen >= lhoLen && v.LhoTrumpLen() != 0 && !LhoKeepsTrump() &&
           v.LhoTrumps() >= v.PdTrumps())
    r = false;
  else
    r = pdLen < rhoLen || v.RhoTrumpLen() == 0 || RhoKeepsTrump() || v.RhoTrumps() < v.PdTrumps();
  if (!r) return false;
  return TheirTrumpLen >= v.PdTrumpLen() ? (PdTrumpTop || MyTrumpTop) : true;
}

bool PlayEngine::MyRuffValue() const {
  const TSuitView& v = *CurrentView;
  const int myLen = v.MyLen();
  const bool r = !NoTrumpContract() && v.MyTrumpLen() >= v.PdTrumpLen() && v.MyTrumpLen() != 0 &&
                 myLen <= 2 && myLen < v.PdLen() &&
                 !(myLen >= v.RhoLen() && v.RhoTrumpLen() != 0) &&
                 !(myLen >= v.LhoLen() && v.LhoTrumpLen() != 0);
  if (!r) return false;
  return TheirTrumpLen >= v.PdTrumpLen() ? (PdTrumpTop || MyTrumpTop) : true;
}

int PlayEngine::TrumpAdjust(int a) const {
  const TSuitView& v = *CurrentView;
  const int pdTrumpLen = v.PdTrumpLen();
  if (pdTrumpLen < v.MyTrumpLen())
    a += 150;
  else if (pdTrumpLen < TheirTrumpLen)
    a += 50;
  else if (v.Theirs >= v.Mine() || v.RhoTrumpLen() != 0 || v.LhoTrumpLen() < 2 || pdTrumpLen < 2)
    a -= 150;
  else if (NthHighestCardBit(2, v.PdTrumps()) < v.LhoTrumps())
    a += 300;
  else
    a -= 150;
  if (pdTrumpLen != 1) a += 10;
  return a;
}

bool PlayEngine::MyVoidOrFit(TSuit suit) const {
  if (suit == G.Trump) return false;
  const TSuitView& v = *CurrentView;
  return v.PdLen() == 0 || (v.PdLen() == 1 && v.Tricks >= 2 && v.LhoLen() >= 3 && v.RhoLen() >= 3);
}

bool PlayEngine::OppRuffFirst() const {
  const TSuitView& v = *CurrentView;
  if (v.LhoTrumpLen() < v.RhoTrumpLen()) return v.LhoCanRuff;
  if (v.RhoTrumpLen() < v.LhoTrumpLen()) return v.RhoCanRuff;
  return false;
}

bool PlayEngine::ShortTrumpRuff() {
  const TSuitView& v = *CurrentView;
  const int myTrumpLen = v.MyTrumpLen(), pdTrumpLen = v.PdTrumpLen();
  TSeat shortHand;
  if (pdTrumpLen > 0 && pdTrumpLen < myTrumpLen)
    shortHand = PartnerOf(v.Seat);
  else if (myTrumpLen > 0 && myTrumpLen < pdTrumpLen)
    shortHand = v.Seat;
  else
    return false;
  for (int i = 1; i < 4; ++i) {
    const TSuitView& w = Views[shortHand][(G.Trump + i) & 3];
    if (w.MyLen() < w.PdLen() && w.Tricks < w.PdLen()) return true;
  }
  return false;
}

bool PlayEngine::OppSingletonUnder() const {
  const TSuitView& v = *CurrentView;
  return (v.RhoLen() == 1 && v.Lhos() < v.Rhos()) || (v.LhoLen() == 1 && v.Rhos() < v.Lhos());
}

bool PlayEngine::OppTrumpPartnerSingleton(TSuit) const {
  const TSuitView& v = *CurrentView;
  const bool lhoShorter = v.LhoTrumpLen() < v.RhoTrumpLen();
  const int partnerOfShorterLen = lhoShorter ? v.RhoLen() : v.LhoLen();
  // Measured in trumps, not seats: the side with fewer trumps runs out first, so the rule
  // holds only while their side is the shorter one.
  const bool weHoldMoreTrumps = v.LhoTrumpLen() + v.RhoTrumpLen() < v.MyTrumpLen() + v.PdTrumpLen();
  return v.Tricks < -1 && partnerOfShorterLen == 1 && weHoldMoreTrumps;
}

bool PlayEngine::LhoOverruffsPd() const {
  const TSuitView& v = *CurrentView;
  const int lhoTrumpLen = v.LhoTrumpLen(), pdTrumpLen = v.PdTrumpLen();
  const RankMask lhoTrumps = v.LhoTrumps(), pdTrumps = v.PdTrumps();
  if (lhoTrumpLen < pdTrumpLen) return false;
  if (pdTrumps >= NthHighestCardBit(pdTrumpLen, lhoTrumps)) return false;
  if (lhoTrumpLen != pdTrumpLen && NthHighestCardBit(pdTrumpLen + 1, lhoTrumps) >= pdTrumps)
    return false;
  return true;
}

TSuit PlayEngine::OpeningLeadSuit() const { return CardSuit(G.PlayRecord[0].Card); }

int PlayEngine::DefenderMargin() const {
  return G.DeclarerTricks - G.ContractLevel - G.TricksDone + 7;
}

bool PlayEngine::ReachOrBeat(TSeat seat, TSuit suit) {
  // Refreshed first: the seat's view may not have been looked at since cards were played.
  RefreshView(seat, suit);
  const TSuitView& w = *CurrentView;
  const bool beats = (w.Pards() | w.Theirs) < w.Mine();
  CurrentView = &Views[G.SeatToPlay][suit];
  return beats || OtherEntry(seat, suit);
}

bool PlayEngine::BothRuff() const { return MyRuffSuits > 0 && PdRuffSuits > 0; }

}  // namespace karvane
