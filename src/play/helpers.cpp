// Shared play helpers: card pickers, high-card play, entries between partners and the small counts
// and predicates the decision rules use.
#include "play/play_engine.h"

namespace karvane {

namespace {

// Each rank is one bit at its rank number, so the ace is bit 14 and the two is bit 2 (TwoBit is
// 4). Two disjoint holdings therefore compare as integers by their highest card, which is why
// whole masks are compared with < and >= throughout.
constexpr RankMask AceBit = 1 << 14, JackBit = 1 << 11, TenBit = 1 << 10, EightBit = 1 << 8;
constexpr RankMask TwoBit = 4;
// QueenJack (4096 + 2048) is exactly queen and jack; KingQueen (8192 + 4096) is exactly king and
// queen.
constexpr RankMask QueenJack = 6144, KingQueen = 12288;

}  // namespace

// ---- Card pickers ----------------------------------------------------------------------------

RankMask PlayEngine::CheapestAtLeast(RankMask t) const {
  const TSuitView& v = *CurrentView;
  // The lowest card already reaches t, so no search is needed.
  if (v.MyLow >= t) return v.MyLow;
  const RankMask mine = v.Mine();
  // No card of the holding reaches t, so the lowest card is given up instead.
  if (mine < t) return v.MyLow;
  // Clears every bit below t's top card and takes the lowest one left. For example, with K-9-4 and
  // t the jack, 4 and 9 are cleared and the king is returned.
  return LowestCardBit(mine & ~(HighestCardBit(t) - 1));
}

RankMask PlayEngine::TopOfSequence(RankMask c) const {
  const RankMask mine = CurrentView->Mine();
  while (c < AceBit && (mine & (c * 2)) != 0) c *= 2;
  return c;
}

RankMask PlayEngine::LhoBelowMyTop() const {
  const TSuitView& v = *CurrentView;
  const RankMask lhos = v.Lhos();
  // Scans down from one rank below my top card and returns LHO's highest card below it. The two is
  // never tested in the loop; it is also the result when nothing is found.
  for (RankMask r = HighestCardBit(v.Mine()) >> 1; r > TwoBit; r >>= 1) {
    if ((lhos & r) != 0) return r;
  }
  return TwoBit;
}

bool PlayEngine::HighCardPlay(TSuit suit, CardWord& card) {
  RefreshView(G.SeatToPlay, suit);
  const TSuitView& v = *CurrentView;
  const RankMask mine = v.Mine(), pards = v.Pards(), lhos = v.Lhos(), rhos = v.Rhos();
  const int myLen = v.MyLen(), pdLen = v.PdLen(), lhoLen = v.LhoLen(), rhoLen = v.RhoLen();
  const TSeat partner = PartnerOf(G.SeatToPlay);
  const int position = G.TrickPosition;

  bool want = false;
  // Only a defender outside trumps can want a high play; otherwise pick stays 0 and the result is
  // false.
  if (DefenderToMove() && suit != G.Trump) {
    // mine <= 4095 means the top card is at most the jack, since 4095 covers every bit below the
    // queen.
    if (myLen == 2 && pdLen >= 2 && (mine <= 4095 || mine == QueenJack || mine == KingQueen) &&
        mine < v.TheirSecond)
      want = true;
    else if (v.Theirs < mine || (v.TheirSecond < mine && pards < v.Theirs))
      want = true;
    else
      want = myLen == 2;
  }
  // At most one card of the suit played so far.
  bool result = want && v.SuitSlot->StartLength - 2 < myLen;
  // A doubleton that already beats their top, or beats their second while partner's second does
  // not, is not played high here.
  if (result && myLen == 2 &&
      (v.Theirs < mine || (v.TheirSecond < mine && v.PdSecond < v.TheirSecond)))
    result = false;

  RankMask pick = 0;
  if (result) {
    int c = v.TheirLongest;
    // In second or third seat on the led suit, the count comes from the opponents' lengths rather
    // than TheirLongest.
    if (suit == G.SuitLed && (position == 2 || position == 3)) c = Max(rhoLen, lhoLen - 1);
    // The third card is read from the holding itself, so no estimate need have run first.
    const RankMask myThird = NthHighestCardBit(3, mine);
    // For example, with four cards and TheirLongest 2, c becomes 3 and e = min(3, 3) = 3, so the
    // third-highest card is picked.
    if (c < myLen)
      c += 1;
    else
      c = (myLen < 5 || myThird >= TenBit) ? myLen - 1 : 3;
    int e = Min(myLen - 1, c);
    // With e == 1 the top card would be picked; a singleton partner card above my second card
    // moves the pick down to the second card.
    if (e == 1 && pdLen == 1 && v.MySecond < pards) e = 2;
    pick = NthHighestCardBit(e, mine);

    // Partner is already winning below the pick, and the trick is either complete after me or LHO
    // cannot beat the winning card, so a high card would waste a winner.
    if (G.WinningCard < pick && G.WinningSeat == partner &&
        (position == 4 || (position == 3 && lhos < G.WinningCard))) {
      result = false;
    } else if (pick <= JackBit || (myLen & 1) != 0 || mine == QueenJack || mine == KingQueen ||
               v.TheirLongest < 3) {
      // A three-card holding never plays its eight or higher through this rule.
      if (myLen == 3 && pick >= EightBit) result = false;
      if (myLen == 2 && pick == JackBit) {
        // CardRank above 11 means a queen or higher is winning the trick.
        if (position == 3 && CardRank(static_cast<unsigned>(G.WinningCard)) > 11)
          result = G.WinningSeat == partner || rhos > JackBit || lhos > JackBit;
        else
          result = false;
      }
      // Partner is shorter and the opponents hold the top card. The play is cancelled when my
      // length is exactly one more than the relevant opponent count.
      if (pdLen < myLen && v.Theirs >= mine) {
        if ((position == 4 && myLen == v.TheirLongest + 1) ||
            (position < 4 && Max(lhoLen, rhoLen + 1) == myLen))
          result = false;
      }
    } else {
      // An even length whose pick is above the jack is not played high unless it is exactly QJ or
      // KQ or TheirLongest is below 3.
      result = false;
    }
    // The pick is raised to the top of its touching cards.
    pick = TopOfSequence(pick);
  }
  // With no high play, pick is 0 and card carries only the suit bits.
  card = static_cast<CardWord>(pick | suit);
  HighPlay = result;
  return result;
}

// ---- Counts ----------------------------------------------------------------------------------

int PlayEngine::SuitCount() const {
  const TSuitView& v = *CurrentView;
  // The four remaining lengths, not the dealt ones.
  return v.MyLen() + v.PdLen() + v.LhoLen() + v.RhoLen();
}

int PlayEngine::OppShortest() const { return Min(CurrentView->LhoLen(), CurrentView->RhoLen()); }

RankMask PlayEngine::OtherLongHonours() const {
  const TSuitView& v = *CurrentView;
  // An opponent with a single card contributes nothing to the mask.
  return (v.LhoLen() >= 2 ? v.Lhos() : 0) | (v.RhoLen() >= 2 ? v.Rhos() : 0);
}

int PlayEngine::SideTricks() const {
  // Defenders' tricks are the tricks played minus declarer's.
  return DefenderToMove() ? G.TricksDone - G.DeclarerTricks : G.DeclarerTricks;
}

int PlayEngine::TricksNeeded() const {
  // Defenders need 13 - (level + 6) + 1 = 8 - level tricks. For example, against a 4-level
  // contract with 1 trick won, they need 3 more.
  if (DefenderToMove()) return 8 - G.ContractLevel - SideTricks();
  return G.ContractLevel + 6 - G.DeclarerTricks;
}

RankMask PlayEngine::OurTrumps() const { return CurrentView->MyTrumps() | CurrentView->PdTrumps(); }

RankMask PlayEngine::TheirTrumps() const {
  return CurrentView->LhoTrumps() | CurrentView->RhoTrumps();
}

// ---- Entries ---------------------------------------------------------------------------------

bool PlayEngine::EntryFromPartner(TSeat seat, TSuit suit) {
  RefreshView(seat, suit);
  const TSuitView& v = *CurrentView;
  // Partner needs a card of the suit to lead it.
  if (v.PdLen() == 0) return false;
  if (v.ICanRuff) return true;
  const RankMask mine = v.Mine();
  // My holding beats, as a mask, partner's lowest card together with all of the opponents' cards.
  if (mine > (LowestCardBit(v.Pards()) | v.Theirs)) return true;
  return v.TheirSecond < v.MySecond && v.Lhos() < mine && v.PdLen() >= 2;
}

bool PlayEngine::AnyEntry(TSeat seat, TSuit suit) {
  bool found = false;
  // Tests the given suit first and then the other three, wrapping with & 3, and stops at the first
  // suit that works. Each test repoints CurrentView.
  for (int i = 0; i < 4 && !found; ++i) found = EntryFromPartner(seat, (suit + i) & 3);
  // Resets CurrentView to the seat to play's view of suit, whatever view was current before the
  // call.
  CurrentView = &Views[G.SeatToPlay][suit];
  return found;
}

bool PlayEngine::OtherEntry(TSeat seat, TSuit suit) {
  bool found = false;
  for (int i = 1; i < 4 && !found; ++i) found = EntryFromPartner(seat, (suit + i) & 3);
  CurrentView = &Views[G.SeatToPlay][suit];
  return found;
}

bool PlayEngine::StrandedWinner(TSeat seat, TSuit suit) {
  if (OtherEntry(seat, suit)) return false;
  bool stranded = false;
  for (int i = 1; i < 4 && !stranded; ++i) {
    RefreshView(seat, (suit + i) & 3);
    const TSuitView& v = *CurrentView;
    stranded = v.PdLen() == 0 && v.Theirs < v.Mine();
  }
  CurrentView = &Views[G.SeatToPlay][suit];
  return stranded;
}

bool PlayEngine::ReachesPartner(TSuit suit, bool fromLho) {
  // Unlike the entry helpers, this restores the exact view that was current before the call.
  TSuitView* const saved = CurrentView;
  bool reaches = false;
  for (int i = 1; i < 4 && !reaches; ++i) {
    RefreshView(G.SeatToPlay, (suit + i) & 3);
    const TSuitView& v = *CurrentView;
    reaches =
        fromLho ? (v.Ours < v.Rhos() && v.LhoLen() > 1) : (v.Ours < v.Lhos() && v.RhoLen() > 1);
  }
  CurrentView = saved;
  return reaches;
}

bool PlayEngine::LhoReachesRho(TSuit suit) { return ReachesPartner(suit, true); }
bool PlayEngine::RhoReachesLho(TSuit suit) { return ReachesPartner(suit, false); }

// ---- Ruffing -----------------------------------------------------------------------------------

bool PlayEngine::PdCanRuffSide() const {
  if (NoTrumpContract() || CurrentView->PdTrumps() == 0) return false;
  const THands& me = G.Hands[CurrentView->Seat];
  const THands& pd = G.Hands[me.Partner];
  // Side suits only: the first one where this seat still holds cards and partner is void gives
  // true.
  for (int i = 1; i < 4; ++i) {
    const TSuit s = static_cast<TSuit>((G.Trump + i) & 3);
    if (me.Suits[s].Length > 0 && pd.Suits[s].Length == 0) return true;
  }
  return false;
}

bool PlayEngine::RhoKeepsTrump() const {
  const TSuitView& v = *CurrentView;
  const RankMask ours = OurTrumps(), rhos = v.RhoTrumps();
  // Any one condition is enough. OurTrumpLen and TheirTrumpTricks are members, so they must be set
  // before this is called.
  return OurTrumpLen < v.RhoTrumpLen() || ours < rhos || ours < LowestCardBit(rhos) ||
         v.RhoTrumpLen() == TheirTrumpTricks;
}

bool PlayEngine::LhoKeepsTrump() const {
  const TSuitView& v = *CurrentView;
  const RankMask ours = OurTrumps(), lhos = v.LhoTrumps();
  return OurTrumpLen < v.LhoTrumpLen() || ours < lhos || ours < LowestCardBit(lhos) ||
         v.LhoTrumpLen() == TheirTrumpTricks;
}

bool PlayEngine::OppRuffThreat() const {
  const TSuitView& v = *CurrentView;
  if (NoTrumpContract() || OurTrumpLen <= 0) return false;
  // The threat counts only when exactly one opponent can ruff and that opponent keeps a trump.
  return (v.RhoCanRuff && RhoKeepsTrump() && !v.LhoCanRuff) ||
         (v.LhoCanRuff && LhoKeepsTrump() && !v.RhoCanRuff);
}

}  // namespace karvane
