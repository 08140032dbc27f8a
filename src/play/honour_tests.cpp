// Honour-position tests on the current view: where the missing honours lie relative to ours,
// for the first round (HonourTest) and the second (SecondRoundTest), and the count of top cards.
// Each rule list is tried in its order; the first rule that applies gives the answer.
#include "play/play_engine.h"

namespace karvane {

namespace {

constexpr RankMask Ace = 1 << 14, King = 1 << 13, Queen = 1 << 12, Jack = 1 << 11;

// Short alias used by the rule lists below.
RankMask Nth(int n, RankMask m) { return NthHighestCardBit(n, m); }

}  // namespace

// Returns 1, 0, -1 or -2, and the lead choice reads the result through the view's Finesse. The
// tests use only the current view, so RefreshView must have pointed it at the right seat and suit.
int PlayEngine::HonourTest() {
  const TSuitView& v = *CurrentView;
  const RankMask mine = v.Mine(), pards = v.Pards(), lhos = v.Lhos(), rhos = v.Rhos();
  const RankMask ours = v.Ours, theirs = v.Theirs;
  const RankMask mySecond = v.MySecond, pdSecond = v.PdSecond, ourSecond = v.OurSecond;
  const RankMask theirSecond = v.TheirSecond, lhoSecond = v.LhoSecond, rhoSecond = v.RhoSecond;
  const RankMask myThird = v.MyThird, pdThird = v.PdThird, theirThird = v.TheirThird;
  const int myLen = v.MyLen(), pdLen = v.PdLen(), lhoLen = v.LhoLen(), rhoLen = v.RhoLen();
  const int ourLongest = v.OurLongest, theirLongest = v.TheirLongest;
  // k is the number of rounds both sides can follow.
  const int k = Min(ourLongest, theirLongest);

  // 1, 2: nothing to finesse.
  if (theirLongest <= 1 || ourLongest <= 1) return 0;
  // Our k-th highest card beats their top, so we win every round they follow. For example, with
  // ours A-K-Q, both longest lengths 3 and theirs J, Nth(3) is the queen and the result is 0.
  if (theirs < Nth(k, ours)) return 0;
  // The mirror case: their k-th card beats our top.
  if (ours < Nth(k, theirs)) return 0;
  // 3
  if ((rhos | theirSecond) < pdSecond && pdSecond < lhos && lhos < pards) return 1;
  // 4
  if (theirs < pards && theirSecond < pdSecond && pdSecond < rhos && mine < theirs) return -1;
  // 5
  if ((rhos | theirSecond) < mySecond && mySecond < lhos && lhoLen >= 2 && lhos < mine &&
      pards < theirs)
    return -1;
  // 6
  if (myLen > 2 && ours < theirSecond && theirThird < ourSecond)
    return theirSecond >= Nth(3, ours) ? -1 : 0;
  // 7
  if ((lhos | pards) < mine && rhos >= mine && myLen > 1 && rhoLen > 1 && pards < theirSecond &&
      2 * mySecond < mine / 2)
    return -2;
  // 8
  if ((lhos | theirSecond) < mySecond && mySecond < rhos && rhos < mine && rhoLen > 1)
    return theirs >= pards ? -1 : 0;
  // 9
  if (mine < theirs && (rhos | theirSecond) < pards && pards < lhos && pdLen > 1 && lhoLen > 1)
    return 1;
  // 10 (kept in its place, though rule 7 already holds for every layout that meets it)
  if ((lhos | theirSecond) < mine && mine < rhos && pards < rhoSecond && ourSecond < theirSecond &&
      myLen >= 2 && rhoLen >= 2)
    return -1;
  // 11
  if (theirSecond < mine && rhos < mine && lhoLen > 1 && mine < lhos) {
    // Rule 11 always returns, so the rules after it only see layouts where RHO or their second
    // card is not below my top, or LHO is not above it.
    if (theirSecond < mySecond && theirs < pards) return 1;
    if (theirSecond < ourSecond && (pards & ourSecond) != 0 && (ourSecond < lhos || theirs < pards))
      return 1;
    if (theirs >= pards || myLen < 2) {
      if (theirSecond < pards) return 0;
      return rhoLen == 1 ? 0 : -1;
    }
    return -1;
  }
  // 12 (when its either/or fails, the list goes on)
  if (lhos < pards && pards < rhos && rhoLen > 1 && mySecond < theirSecond &&
      ((pdSecond < rhoSecond && pdLen > 1) ||
       (theirSecond < pards && lhoLen > 1 && mySecond < theirSecond && pdSecond < theirSecond))) {
    // The union of the two opponents' second cards compares as the higher of them.
    const RankMask second = rhoSecond | lhoSecond;
    if (second < pdSecond || (second < mine && second < mySecond)) return 1;
    if (theirs < mine && myLen == 1) return 0;
    if (ours < theirSecond && (theirLongest < 3 || Nth(4, theirs) < ourSecond)) return 0;
    return theirSecond >= ourSecond ? -1 : 0;
  }
  // 13
  if (pdLen >= 3 && theirs < pdSecond && (rhos | pdThird) < lhos && myLen > 0 && rhos < pdThird)
    return 1;
  // 14
  if (myLen >= 3 && theirs < mySecond && rhoLen >= 3 && (lhos | myThird) < rhos && pdLen > 0 &&
      pards < theirs && lhos < myThird)
    return -1;
  // 15
  if (pdLen >= 3 &&
      (((mine | theirs) < pards && (mine | rhos) < pdSecond && pdSecond < lhoSecond) ||
       ((rhos | theirSecond) < pards && mine < theirs && theirThird < mySecond)))
    return 1;
  // 16
  if ((rhos | pards) < mine && ours < lhos && lhoLen > 1) {
    // 0 when LHO's card among our longest length still beats ours, when their second falls under
    // partner or my second, or when their third is low enough.
    if (ours < Nth(ourLongest, lhos) || theirSecond < (pards | mySecond) ||
        (ours < lhoSecond && (theirLongest < 3 || theirThird < (myThird | pdSecond))))
      return 0;
    return mine >= Nth(myLen, theirs) ? -1 : 0;
  }
  // 17
  if ((ours < rhos && (lhos | rhoSecond) < pards && theirSecond < pdSecond) ||
      (v.LhoCanRuff && rhos < pards))
    return 1;
  // 18
  if ((lhos | rhoSecond) < mine && mine < rhos && rhoLen >= 2 && mySecond < rhoSecond) return -1;
  // 19
  if (theirLongest > 2 && myLen > 2 && ours < theirSecond && pards < mySecond)
    return (theirThird >= mine || (lhos & theirThird) == 0) ? 0 : -1;
  // 20
  if ((mine & (Ace | King)) == (Ace | King) && (lhos & Queen) != 0 && (pards & Jack) != 0 &&
      myLen > 3 && lhoLen > 2 && pdLen > 1)
    return 1;
  // 21
  if (mine >= theirs || pdLen < 3 || pards >= lhos || pards >= rhos || theirSecond >= pards) {
    // Rule 21 catches every layout that fails the final pattern.
    if (rhos >= mine || myLen < 4) return 0;
    if (pdSecond >= rhos || lhos >= pdSecond) return 0;
    return -1;
  }
  // Reached only with partner holding three or more cards, both opponents' tops above partner's,
  // their second below partner's top, and my top below theirs.
  return (Nth(3, rhos) < pdSecond && rhoSecond < pdSecond) ? 1 : -1;
}

int PlayEngine::SecondRoundTest() {
  const TSuitView& v = *CurrentView;
  const RankMask mine = v.Mine(), pards = v.Pards(), lhos = v.Lhos(), rhos = v.Rhos();
  const RankMask ours = v.Ours, theirs = v.Theirs;
  const int pdLen = v.PdLen(), lhoLen = v.LhoLen(), rhoLen = v.RhoLen();

  // Their top below our second means we take two rounds; with partner holding one card or none
  // there is no second-round choice.
  if (theirs < v.OurSecond || pdLen <= 1) return 0;
  if (pdLen == 2 && Adjacent(v.PdSecond, HighestCardBit(mine))) return 0;
  // Our top cards cover our own longest length, or the opponents' length when ours is at least as
  // long.
  if (theirs < Nth(v.OurLongest, ours)) return 0;
  if (v.OurLongest >= v.TheirLongest && theirs < Nth(v.TheirLongest, ours)) return 0;
  // A singleton opponent card above ours falls on the first round.
  if (rhoLen == 1 && ours < rhos) return 0;
  if (lhoLen == 1 && ours < lhos) return 0;
  if ((theirs < pards || v.PdCanRuff) && v.MySecond < lhos && v.TheirSecond < v.MySecond &&
      (lhoLen > 2 || (lhoLen == 2 && v.PdSecond < lhos)))
    return 1;
  if ((theirs < mine || v.ICanRuff) && v.PdSecond < rhos && v.TheirSecond < v.PdSecond &&
      (rhoLen > 2 || (rhoLen == 2 && v.MySecond < rhos)))
    return -1;
  // Fallback: 1 only when both RHO's top and LHO's second lie below my second and LHO's top is
  // below partner's.
  if ((rhos | v.LhoSecond) >= v.MySecond || lhos >= pards) return 0;
  return 1;
}

void PlayEngine::CountTops() {
  TSuitView& v = *CurrentView;
  int count = 0;
  if (v.Theirs < v.Ours) {
    // Counts our cards from the ace down until the first opponent card. For example, with ours
    // A-K-10 and theirs Q-J, the ace and king count and the queen stops the loop, giving 2, capped
    // by OurLongest.
    for (RankMask r = Ace; r >= 4 && (v.Theirs & r) == 0; r >>= 1) {
      if ((v.Ours & r) != 0) ++count;
    }
    v.TopCount = Min(v.OurLongest, count);
  } else {
    for (RankMask r = Ace; r >= 4 && (v.Ours & r) == 0; r >>= 1) {
      if ((v.Theirs & r) != 0) ++count;
    }
    // The count is negative when the opponents hold the top card, and it is capped by their
    // longest length.
    v.TopCount = -Min(v.TheirLongest, count);
  }
}

}  // namespace karvane
