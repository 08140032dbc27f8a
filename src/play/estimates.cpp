// Suit trick estimates: simulated cashing and establishing on working copies of the holdings,
// and Estimate, which fills a view's analysis fields in three phases of play.
#include "play/play_engine.h"

namespace karvane {

void PlayEngine::PlayLowest(RankMask& holding, int& length) {
  if (length <= 0) return;
  holding &= ~LowestCardBit(holding);
  --length;
}

void PlayEngine::PlayHighest(RankMask& holding, int& length) {
  if (length <= 0) return;
  holding &= ~HighestCardBit(holding);
  --length;
}

int PlayEngine::CashCount(TSuit suit, RankMask& a, int& aLen, RankMask& b, int& bLen, RankMask& y,
                          int& yLen, RankMask& x, int& xLen) {
  const TSuitView& v = *CurrentView;
  // The ruff test stays tied to LHO's and RHO's trumps whichever side is cashing.
  const bool sideSuit = suit != G.Trump && !NoTrumpContract();
  const bool lhoHasTrumps = v.LhoTrumpLen() > 0, rhoHasTrumps = v.RhoTrumpLen() > 0;
  int count = 0;
  for (;;) {
    if ((a | b) <= (x | y)) break;
    if (sideSuit && ((lhoHasTrumps && yLen == 0) || (rhoHasTrumps && xLen == 0))) break;
    if (bLen == 1 && b > (x | y)) {
      PlayHighest(b, bLen);
      PlayLowest(a, aLen);
    } else if (a > b || (aLen == 1 && a > (x | y))) {
      PlayHighest(a, aLen);
      PlayLowest(b, bLen);
    } else {
      PlayHighest(b, bLen);
      PlayLowest(a, aLen);
    }
    PlayLowest(y, yLen);
    PlayLowest(x, xLen);
    ++count;
  }
  return count;
}

int PlayEngine::CashOurs(TSuit suit) {
  return CashCount(suit, WMine, WMyLen, WPards, WPdLen, WLhos, WLhoLen, WRhos, WRhoLen);
}

int PlayEngine::CashTheirs(TSuit suit) {
  return CashCount(suit, WLhos, WLhoLen, WRhos, WRhoLen, WMine, WMyLen, WPards, WPdLen);
}

int PlayEngine::EstablishCount(TSuit suit, int finesse) {
  TSuitView& v = *CurrentView;
  const bool sideSuit = suit != G.Trump && !NoTrumpContract();
  const bool lhoHasTrumps = v.LhoTrumpLen() > 0, rhoHasTrumps = v.RhoTrumpLen() > 0;
  const bool notLead = G.TrickPosition != 1;
  RankMask theirs = WLhos | WRhos;
  int count = 0;
  bool g = false, h = false;  // LHO / RHO must play high: they keep their values between tricks
  while (theirs < WMine + WPards) {
    if (sideSuit && ((lhoHasTrumps && WLhoLen == 0) || (rhoHasTrumps && WRhoLen == 0))) break;
    if (WPdLen < WMyLen && theirs < WPards) {
      RankMask pdCard;
      if (finesse > 0 && WRhos < v.PdSecond && WRhos < v.PdThird)
        pdCard = v.PdThird;
      else if (finesse > 0 && WRhos < v.PdSecond)
        pdCard = v.PdSecond;
      else
        pdCard = HighestCardBit(WPards);
      g = notLead && pdCard > WRhos;
      WPards &= ~pdCard;
      if (WMyLen > 0) ++v.PdEntries;
      --WPdLen;
      PlayLowest(WMine, WMyLen);
    } else if (theirs < WMine || WMine > WPards) {
      const RankMask myCard = HighestCardBit(WMine);
      h = notLead && myCard > WLhos;
      if (theirs < myCard) ++v.MyEntries;
      WMine &= ~myCard;
      --WMyLen;
      PlayLowest(WPards, WPdLen);
    } else {
      const RankMask pdCard =
          (finesse > 0 && WRhos < v.PdSecond) ? v.PdSecond : HighestCardBit(WPards);
      WPards &= ~pdCard;
      if (WMyLen > 0) ++v.PdEntries;
      --WPdLen;
      PlayLowest(WMine, WMyLen);
    }
    if (g)
      PlayHighest(WLhos, WLhoLen);
    else
      PlayLowest(WLhos, WLhoLen);
    if (h)
      PlayHighest(WRhos, WRhoLen);
    else
      PlayLowest(WRhos, WRhoLen);
    ++count;
    theirs = WRhos | WLhos;
    finesse = 0;  // the finesse applies to the first trick only
  }
  return count;
}

void PlayEngine::Estimate(TSuit suit) {
  RefreshView(G.SeatToPlay, suit);
  TSuitView& v = *CurrentView;
  // The key holds only this suit's and the trump cards: the reach through other suits, the trick
  // position and TheirTrumpLen are taken as they were when the figures were made.
  if ((v.Ours | v.Theirs) == v.EstimateKey && v.TrumpKey == v.EstimateTrumpKey) return;

  v.EstimateTrumpKey = v.TrumpKey;
  v.EstimateKey = v.Theirs | v.Ours;
  v.Tricks = 0;
  v.PdEntries = v.MyEntries = v.LhoEntries = v.RhoEntries = 0;
  v.PdTops = v.Theirs < v.Pards();
  v.PdLow = LowestCardBit(v.Pards());
  v.TheirThird = NthHighestCardBit(3, v.Theirs);
  v.MyThird = NthHighestCardBit(3, v.Mine());
  v.PdThird = NthHighestCardBit(3, v.Pards());
  v.Finesse = HonourTest();
  v.SecondFinesse = SecondRoundTest();
  v.Tricks2 = 0;
  v.Tricks3 = 0;

  const RankMask mine = v.Mine(), pards = v.Pards(), lhos = v.Lhos(), rhos = v.Rhos();
  if (v.OppCanRuff && v.Theirs > v.Ours) {
    // Ruffed: they win one or two tricks at once.
    v.Tricks = v.TheirSecond > v.Ours ? -2 : -1;
    if (v.RhoCanRuff)
      v.RhoEntries = -v.Tricks;
    else
      v.LhoEntries = -v.Tricks;
  } else if (!NoTrumpContract() &&
             (v.TheirLongest == 0 || (v.TheirLongest == 1 && v.Ours > v.Theirs && !v.OppCanRuff))) {
    // Drawn: the opponents have (almost) no cards here.
    if (TheirTrumpLen == 0) {
      v.Tricks = v.OurLongest;
      if (pards > v.MyLow) v.PdEntries = 1;
      if (mine > v.PdLow) v.MyEntries = 1;
    } else {
      if (v.RhoTrumps() != 0) v.Tricks = v.RhoLen();
      if (v.LhoTrumps() != 0) v.Tricks = Min(v.Tricks, v.LhoLen());
    }
  } else if (v.OurLongest == 0 || (v.OurLongest == 1 && v.Ours < v.Theirs)) {
    v.Tricks = -v.TheirLongest;
    if (rhos > lhos)
      v.RhoEntries = 1;
    else
      v.LhoEntries = 1;
    if (v.RhoSecond > v.LhoSecond)
      v.RhoEntries += v.TheirLongest - 1;
    else
      v.LhoEntries += v.TheirLongest - 1;
  } else {
    WMine = mine;
    WPards = pards;
    WLhos = lhos;
    WRhos = rhos;
    WMyLen = v.MyLen();
    WPdLen = v.PdLen();
    WLhoLen = v.LhoLen();
    WRhoLen = v.RhoLen();
    if (v.Finesse > 0 && WLhos > WPards) {
      // The finesse loses to LHO first.
      PlayLowest(WPards, WPdLen);
      PlayLowest(WMine, WMyLen);
      PlayHighest(WLhos, WLhoLen);
      PlayLowest(WRhos, WRhoLen);
      v.Tricks = -1;
      v.RhoEntries += 1;
      v.Tricks2 = CashOurs(suit);
      v.Tricks3 = -CashTheirs(suit);
    } else if ((WLhos | WRhos) < v.Ours) {
      const int h = EstablishCount(suit, v.Finesse);
      v.Tricks = h;
      if (mine > pards)
        v.MyEntries = h;
      else
        v.PdEntries = h;
      // LhoReachesRho/RhoReachesLho move CurrentView and put it back; v stays this view.
      if ((WLhoLen > 0 || LhoReachesRho(suit)) && (WRhoLen > 0 || RhoReachesLho(suit))) {
        v.Tricks2 = -CashTheirs(suit);
        v.Tricks3 = CashOurs(suit);
      } else {
        v.Tricks2 = 0;
        v.Tricks3 = 0;
      }
      if (G.TrickPosition != 1 && mine > rhos && lhos < v.MySecond &&
          v.MyLen() > v.Tricks - v.Tricks2) {
        v.Tricks2 -= 1;
        v.Tricks3 += 1;
      }
    } else {
      v.Tricks = -CashTheirs(suit);
      v.Tricks2 = CashOurs(suit);
      // Kept as the rule reads: the higher opponent's entry count takes Tricks itself (<= 0).
      if (rhos > lhos)
        v.RhoEntries = v.Tricks;
      else
        v.LhoEntries = v.Tricks;
      if (v.Tricks2 > 0 && v.Tricks == -1) {
        if (mine > v.TheirSecond) v.MyEntries += 1;
        if (pards > v.TheirSecond) v.PdEntries += 1;
      }
      v.Tricks3 = -CashTheirs(suit);
    }
  }
  v.TrickSum = v.Tricks + v.Tricks2 + v.Tricks3;
  if (v.OppCanRuff && v.Tricks > 0) v.Tricks = 0;
  v.AllWin = v.Tricks >= v.OurLongest;
  v.TricksOverPd = v.Tricks - v.PdLen();
}

}  // namespace karvane
