// Ruffing and discarding: the card of a seat void in the suit led. Discard scores every suit the
// seat holds (higher: a better suit to throw from) and throws from the best one; RuffOrDiscard
// first decides whether to ruff and with which trump, and whether a discard goes first or behind
// the ruff as the alternative for the search.
#include "play/play_engine.h"

namespace karvane {

namespace {

// Bridge high-card points of a holding: ace 4, king 3, queen 2, jack 1.
int HighCardPoints(RankMask m) {
  return ((m >> 14) & 1) * 4 + ((m >> 13) & 1) * 3 + ((m >> 12) & 1) * 2 + ((m >> 11) & 1);
}

bool OnOurSide(TSeat a, TSeat b) { return ((a ^ b) & 1) == 0; }

// Score of a side suit the seat holds; the view of the suit is current and CountTops has run.
int SideSuitScore(PlayEngine& e, TSuit suit) {
  Game& g = e.G;
  TSuitView& v = e.View(g.SeatToPlay, suit);
  const RankMask mine = v.Mine(), pards = v.Pards(), lhos = v.Lhos(), rhos = v.Rhos();
  const int myLen = v.MyLen(), pdLen = v.PdLen(), rhoLen = v.RhoLen();
  const RankMask theirs = v.Theirs;
  const bool trumpContract = !e.NoTrumpContract();
  const TSeat me = g.SeatToPlay;

  // A: a singleton winner that partner cannot take over.
  if (theirs < mine && theirs != 0 && myLen == 1 && pards < theirs) {
    if (e.BestDiscard != 2) return 2;
    const bool rhoWins = g.WinningSeat == static_cast<TSeat>((me + 3) & 3);
    const bool lhoWins = g.WinningSeat == NextSeat(me);
    const bool pdWins = g.WinningSeat == PartnerOf(me);
    if ((rhoWins && 0 < rhos && rhos < mine) || (lhoWins && 0 < lhos && lhos < mine) ||
        (pdWins && pards < theirs))
      return 1;
    return 3;
  }

  // B: a doubleton whose top beats their second card but not their first.
  if (mine < theirs && myLen == 2 && v.TheirSecond < mine) {
    if (theirs < pards) {
      if (trumpContract && v.MyTrumpLen() > 0) {
        e.Estimate(suit);
        return v.Finesse > 0 ? 12 : 75;
      }
      return 30;
    }
    if (v.TheirLongest == 1) return 50;
    if ((rhos | v.LhoSecond) < pards && pdLen > 1) return 9;
    if (trumpContract && e.OurTrumpLen != 0) {
      if (v.MyTrumpLen() > 0) return 20;
      return pdLen == 0 ? 10 : 2;
    }
    return 5;
  }

  // C: every other holding.
  if (mine < theirs && v.TheirLongest >= myLen && myLen == 3 && v.TheirThird < mine) {
    // A guarded honour.
    if (trumpContract && pdLen < myLen && v.PdTrumpLen() > 0) return 20;
    return 8;
  }
  if (v.TheirLongest < myLen) {
    if (theirs < v.Ours) return e.ScoreByEstimate(suit);
    if (v.OurSecond < v.TheirSecond) return lhos < mine ? 40 : 80;
    if (v.TheirSecond < v.MyLow) return 10;
    return 16;
  }
  if (myLen == 2 && theirs < mine) {
    if (e.TheirTrumpsLeft < e.OurTrumpsLeft && pdLen > 1 && v.MyTrumpLen() > 0) {
      e.Estimate(suit);
      return v.Finesse * 20 + 35;
    }
    if (((lhos | v.RhoSecond) < v.MySecond && e.LhoEntriesTotal > 0) ||
        ((rhos | v.LhoSecond) < pards && e.RhoEntriesTotal > 0))
      return 7;
    if (((rhos | v.LhoSecond) < pards && pdLen > 1) || (rhoLen == 0 && v.LhoSecond < v.MySecond) ||
        (myLen == v.TheirLongest && pdLen < myLen))
      return 10;
    return 35;
  }
  if (myLen == 1 && mine < theirs && trumpContract && v.MyTrumpLen() > 0 && pdLen > 1)
    return (rhos | v.LhoSecond) < pards ? 20 : 85;
  if (trumpContract && v.MyTrumpLen() > 0 && v.TopCount >= myLen)
    return v.TopCount == myLen ? 5 : 60;
  if (pdLen < myLen && v.TopCount >= v.OurLongest) {
    if (!trumpContract && v.TheirLongest >= myLen && theirs < v.MyLow) return myLen;
    if (v.TheirLongest < myLen) {
      if (pdLen == 0 && !e.OtherEntry(me, suit)) return 35;
      if (!trumpContract) return 4;
      return OnOurSide(g.WinningSeat, me) ? 5 : 15;
    }
    return 5;
  }
  if (myLen == 1 && v.Tricks > 0) return 5;

  e.DiscardScore = 20 - e.LowRank;
  if (trumpContract && v.MyTrumpLen() > 0 && pdLen >= myLen) {
    if (myLen == 1 && mine < theirs) return 90;
    if (myLen - v.TopCount != 1) {
      if (e.DiscardScore > 10) {
        e.CurrentView = &v;
        return e.ScoreByTops();
      }
    } else if (myLen - 1 < v.TheirLongest) {
      return v.MyTrumpLen() < v.PdTrumpLen() ? 90 : 70;
    }
  }
  return e.DiscardScore;
}

// The card to throw from the best suit so far; the view of the suit is current.
CardWord CardToThrow(PlayEngine& e, TSuit suit) {
  const TSuitView& v = e.View(e.G.SeatToPlay, suit);
  const RankMask mine = v.Mine();
  const int myLen = v.MyLen();
  if (myLen == 1) return static_cast<CardWord>(mine | suit);
  CardWord high = 0;
  if (e.HighCardPlay(suit, high)) return high;
  // Keep the lowest card and unblock the one above it when partner's suit runs.
  const RankMask unblock = NthHighestCardBit(myLen - 1, mine);
  if (v.TopCount >= v.TheirLongest && v.Theirs < v.Pards() && v.PdLen() >= myLen &&
      unblock > v.Pards())
    return static_cast<CardWord>(unblock | suit);
  return static_cast<CardWord>(v.MyLow | suit);
}

}  // namespace

void PlayEngine::Discard() {
  HandSize = (55 - G.CardsPlayed) / 4;
  BestDiscard = -100;
  SecondDiscard = -100;
  OurTrumpsLeft = PdTrumpsLeft = TheirTrumpsLeft = 0;
  Candidates[0] = 0;

  const TSuit first = NoTrumpContract() ? Clubs : G.Trump;
  for (int i = 0; i < 4; ++i) {
    const TSuit suit = static_cast<TSuit>((first + i) & 3);
    const bool isTrump = suit == G.Trump;
    const bool held = G.CurrentHand->Suits[suit].Length > 0;
    if (!held && !isTrump) continue;
    DiscardSuit = suit;
    RefreshView(G.SeatToPlay, suit);
    CountTops();
    TSuitView& v = View(G.SeatToPlay, suit);
    if (v.MyLen() == HandSize) {
      // Nothing else left to throw.
      Candidates[0] = static_cast<CardWord>(v.MyLow | suit);
      return;
    }
    if (isTrump) {
      DiscardScore = -1;
      if (G.SuitLed == G.Trump) {
        PdTrumpsLeft = G.TrickPosition == 2 ? v.PdLen() - 1 : v.PdLen();
        LhoTrumpsLeft = G.TrickPosition >= 3 ? v.LhoLen() : v.LhoLen() - 1;
      } else {
        LhoTrumpsLeft = v.LhoLen();
      }
      TheirTrumpsLeft = Max(LhoTrumpsLeft, v.RhoTrumpLen());
      OurTrumpsLeft = Max(PdTrumpsLeft, v.MyTrumpLen());
    } else {
      LowRank = CardRank(static_cast<unsigned>(v.MyLow));
      DiscardScore = SideSuitScore(*this, suit);
    }
    if (!held) continue;
    CurrentView = &v;
    if (DiscardScore > BestDiscard) {
      SecondDiscard = BestDiscard;
      BestDiscard = DiscardScore;
      Candidates[1] = Candidates[0];
      Candidates[0] = CardToThrow(*this, suit);
    } else if (DiscardScore > SecondDiscard) {
      SecondDiscard = DiscardScore;
      Candidates[1] = static_cast<CardWord>(v.MyLow | suit);
    }
  }
  // The score may be negative: kept as its 16-bit two's complement (see StoredDiscardScore).
  Candidates[4] = static_cast<CardWord>(BestDiscard);
  if (BestDiscard - SecondDiscard > 40) Candidates[1] = 0;
}

int PlayEngine::ScoreByEstimate(TSuit suit) {
  Estimate(suit);
  TSuitView& v = View(G.SeatToPlay, suit);
  const int myLen = v.MyLen();
  if (v.OurLongest == v.Tricks && v.Tricks == myLen) {
    if (DefenderToMove() && v.TheirLongest < v.OurLongest && TheirTrumpLen > 0) return 20;
    if (AnyEntry(G.SeatToPlay, suit)) return v.PdLen() < myLen ? 4 : 30;
    return 25;
  }
  if (v.Theirs != 0 || NoTrumpContract() || v.MyTrumpLen() != 0 || AnyEntry(G.SeatToPlay, suit)) {
    if (0 < v.TopCount && v.TopCount == v.TheirLongest) return 5;
    if (v.TheirLongest < v.TopCount) {
      const bool lastTrumpFalls = G.SuitLed == G.Trump && PdWinning && TheirTrumpsLeft == 1;
      if (TheirTrumpsLeft != 0 && OurTrumpsLeft < TheirTrumpsLeft && !lastTrumpFalls)
        return v.TheirLongest < myLen ? 40 : 33;
      return 15;
    }
    if (v.TheirLongest < v.OurLongest && PdEntriesTotal > 1) return 14;
    return 30;
  }
  return 60;
}

int PlayEngine::ScoreByTops() {
  const TSuitView& v = *CurrentView;
  const int myLen = v.MyLen();
  if (v.TopCount < v.OurLongest) {
    if (myLen < 2) {
      if (PdEntriesTotal == 0) return 38;
      return v.Theirs >= v.Ours ? DiscardScore : 10;
    }
    if (v.Theirs < v.MySecond) return 12;
    if (myLen < v.PdLen() && NthHighestCardBit(myLen - 1, v.Mine()) > v.Pards()) return myLen + 25;
    if (TheirTrumps() != 0) return 4 * myLen - HighCardPoints(v.Mine()) + 15;
    if (v.Theirs < v.Pards()) return 15;
    return v.PdCanRuff ? 10 : 30;
  }
  if (myLen != 1 || PdEntriesTotal > 1 || v.TopCount < 1) {
    if (v.TopCount < myLen) {
      if (v.PdCanRuff) return 6;
      if (v.TheirLongest < myLen) return 45;
      if (v.TheirLongest == myLen) return 9;
      return 35 - 5 * v.TopCount;
    }
    if (myLen > v.TheirLongest) return 20;
    if (LowRank < 11) return 70 - myLen;
    if (myLen == 1) return 2;
    return v.Mine() < v.TheirSecond ? myLen + 20 : myLen + 10;
  }
  return 10;
}

void PlayEngine::RuffOrDiscard() {
  // Nothing to ruff with in no trump.
  if (NoTrumpContract()) {
    Discard();
    return;
  }
  const int position = G.TrickPosition;
  const TSeat me = G.SeatToPlay;
  const TSeat partner = PartnerOf(me);

  // The suit led.
  RefreshView(me, G.SuitLed);
  bool pdHolds = false, pdOver = false;
  {
    const TSuitView& led = *CurrentView;
    const RankMask lhos = led.Lhos(), pards = led.Pards();
    const RankMask winning = static_cast<RankMask>(G.WinningCard);
    if (position == 2) {
      pdOver = (lhos | winning) < pards;
      pdHolds = pdOver && !led.LhoCanRuff;
    } else if (position == 3) {
      pdHolds = G.WinningSeat == partner && lhos < winning && !led.LhoCanRuff;
    } else {
      pdHolds = G.WinningSeat == partner;
    }
  }
  const bool lhoRuffs = position < 4 && CurrentView->LhoCanRuff;
  const bool pdRuffs = position < 4 && CurrentView->PdCanRuff;

  // From here on the trump suit.
  HandSize = (55 - G.CardsPlayed) / 4;
  RefreshView(me, G.Trump);
  const TSuitView& t = View(me, G.Trump);
  const RankMask mine = t.Mine(), lhos = t.Lhos();
  const int myLen = t.MyLen();
  const bool oneMoreTrump = myLen - TheirTrumpLen == 1;
  bool offer = SkillLevel >= 5 && !pdHolds;
  const bool trickRuffed = G.WinningSuit == G.Trump;

  if (myLen == HandSize) {
    RuffNow = true;
  } else if (trickRuffed && mine < G.WinningCard) {
    RuffNow = false;
    offer = false;
  } else if (position == 2) {
    offer = true;
    if (pdRuffs && myLen >= t.PdLen())
      RuffNow = t.Theirs < LowestCardBit(t.Pards());
    else if (pdOver && lhoRuffs)
      RuffNow = false;
    else
      RuffNow = !pdOver;
  } else if (position == 3 && pdHolds && lhoRuffs) {
    RuffNow = LowestCardBit(lhos) < mine;
  } else if (position == 4) {
    RuffNow = !pdHolds;
    offer = 0 < t.Theirs && t.Theirs < mine;
  } else {
    RuffNow = !pdHolds;
  }
  // No ruff when LHO holds nothing but trumps.
  if (RuffNow && (position == 2 || position == 3)) RuffNow = t.LhoLen() != 13 - G.TricksDone;

  if (!RuffNow && !offer) {
    Discard();
    return;
  }

  // The trump that is needed: above a trump already played, and above LHO's when LHO can
  // overruff; when that is out of reach, ruff low or just above LHO's next trump below our top.
  RankMask need = trickRuffed ? static_cast<RankMask>(G.WinningCard) : 4;
  if (position != 4 && lhoRuffs) need |= lhos;
  if (mine < need && ((!pdHolds && !pdRuffs) || myLen >= t.LhoLen()))
    need = (mine < LowestCardBit(lhos) || mine <= 4) ? 4 : LhoBelowMyTop();

  CardWord ruff = 0;
  if (mine >= need) {
    const RankMask bit = (myLen == 1) ? t.MyLow : CheapestAtLeast(need);
    ruff = static_cast<CardWord>(bit | G.Trump);
  }

  if (lhoRuffs || ruff == 0 || offer) {
    Discard();
    const CardWord discard = Candidates[0];
    if (BestDiscard > 14 || ruff == 0 || offer) {
      if (pdHolds || (position == 3 && G.WinningSeat == partner && lhoRuffs && mine < lhos)) {
        Candidates[1] = ruff;
      } else if (offer && ruff != 0) {
        Candidates[1] = discard;
        Candidates[0] = ruff;
      } else if (ruff == 0) {
        Candidates[1] = 0;
      } else if (oneMoreTrump) {
        Candidates[1] = ruff;
      } else {
        Candidates[1] = discard;
        Candidates[0] = ruff;
      }
    } else {
      Candidates[0] = ruff;
      Candidates[1] = 0;
    }
  } else {
    Candidates[0] = ruff;
    Candidates[1] = 0;
  }
  if (Candidates[0] == Candidates[1]) Candidates[1] = 0;
}

}  // namespace karvane
