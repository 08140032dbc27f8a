// Opening lead: scores each suit of the leader's hand by a table of holdings and leads from the
// best one. The leader sees only its own hand, so every rule reads the leader's suit data alone.
#include <cmath>

#include "play/play_engine.h"

namespace karvane {

namespace {

constexpr int Ten = 10, Jack = 11, Queen = 12, King = 13, Ace = 14;

// num / den rounded to the nearest integer, halves to the even neighbour; den > 0. Integer
// arithmetic keeps exact halves exact (0.3 * 5 is not 1.5 in binary floating point).
int RoundHalfEven(int num, int den) {
  int q = num / den, r = num % den;
  if (r < 0) {  // floor division, so 0 <= r < den
    --q;
    r += den;
  }
  if (2 * r > den || (2 * r == den && (q & 1) != 0)) ++q;
  return q;
}

// The blend factor in tenths: it only ever takes the values 0.0 .. 0.3 in steps of 0.1.
int MixTenths(double mix) { return static_cast<int>(std::lround(mix * 10)); }

}  // namespace

void PlayEngine::OpeningLead() {
  const THands& hand = G.Hands[G.SeatToPlay];
  // The blend leans towards each suit's hi value the fewer points the leader holds; a high
  // contract reached in a short auction adds a step.
  const int bonus = (G.CallCount <= 11 && G.ContractLevel > 3) ? 1 : 0;
  const int g = bonus - 3 - hand.HCP / 4;
  OpeningMix = (5 + Min(Max(g, -5), 5)) / 10.0;

  CardWord lead = 0;
  int best = -101;
  for (TSuit s = Clubs; s <= Spades; ++s) {
    if (hand.Suits[s].Length == 0) continue;
    SuitLeadScore(s);
    if (OpenScore >= best) {  // a later suit wins ties
      lead = static_cast<CardWord>(OpenRank | s);
      best = OpenScore;
    }
  }
  if (lead != 0 && G.ContractLevel > 5) {
    // Against a slam an ace without its king is cashed rather than underled.
    const TSuit s = CardSuit(lead);
    const TSuitData& sd = hand.Suits[s];
    if (sd.HasRank(Ace) && !sd.HasRank(King)) lead = MakeCard(Ace, s);
  }
  G.SelectedCard = lead;
}

void PlayEngine::SuitLeadScore(TSuit suit) {
  RefreshView(G.SeatToPlay, suit);
  const TSuitView& v = *CurrentView;
  const TSuitData& sd = *v.SuitSlot;
  const int len = v.MyLen();
  TopRank = sd.NthHighestRank(1);
  SecondRank = sd.NthHighestRank(2);
  if (len == 0) {
    // Nothing to lead here: a score no held suit can lose to.
    OpenScore = -1000;
    OpenRank = 0;
    return;
  }
  if (len >= 3) {
    BottomRank = sd.LowestRank();
    if (G.ContractLevel == 7 && TopRank == Ace) {
      ScoreSuit(suit, Ace, 25 - len, 25 - len);
    } else if (len == 3) {
      ThreeCardScore(suit);
    } else if (NoTrumpContract()) {
      NoTrumpLongScore(suit);
    } else {
      LongSuitScore(suit);
    }
    return;
  }
  const bool noRuff = NoTrumpContract() || v.MyTrumpLen() == 0;
  int lo;
  if (len == 1) {
    if (TopRank == Ace)
      lo = 4;
    else if (TopRank >= Queen)
      lo = 14 - TopRank;
    else
      lo = 9;
    if (noRuff) lo = Max(1, lo - 10);
  } else {
    if (TopRank == Ace)
      lo = 3;
    else if (TopRank == King)
      lo = 0;
    else
      lo = 14 - TopRank;
    if (noRuff) lo = Max(1, lo - 6);
  }
  ScoreSuit(suit, TopRank, lo + 4, lo);
}

void PlayEngine::ScoreSuit(TSuit suit, int rank, int hi, int lo) {
  const THands& hand = G.Hands[G.SeatToPlay];
  const TSuitData& sd = hand.Suits[suit];
  const int len = sd.Length;
  if (TopRank == Ace && G.ContractLevel == 7) {
    OpenScore = 50;
  } else {
    OpenScore = RoundHalfEven((hi - lo) * MixTenths(OpeningMix) + lo * 10, 10);
    if (suit == G.Trump) {
      if (TopRank == Queen || TopRank == King) {
        OpenScore = -10;
      } else if (len >= 3) {
        OpenScore += 3 - len;
      } else if (SecondRank <= Ten) {
        OpenScore = Max(OpenScore, lo + 3);
      } else {
        OpenScore = 1;
      }
    }
    if (suit != G.Trump && SecondRank != King && sd.HasTenace()) OpenScore -= 9;
    if (TopRank == Jack && len > 2) OpenScore -= 3;
    OpenScore += 3;
    if (NoTrumpContract()) {
      if (hand.HCP > (3 * G.ContractLevel + 26) / 2) OpenScore += 1;
      if (len > 4) {
        // HonourCount moves in halves (the ten counts half), so count in halves.
        const int halves = static_cast<int>(std::lround(2 * sd.HonourCount()));
        OpenScore += 2 * len + RoundHalfEven(3 * halves, 2);
      }
    }
  }
  OpenRank = static_cast<RankMask>(1u << rank);
}

void PlayEngine::ThreeCardScore(TSuit suit) {
  if (TopRank <= 9) {
    ScoreSuit(suit, TopRank, 2, 8);
  } else if (TopRank == Ace && SecondRank <= Ten) {
    ScoreSuit(suit, Ace, 4, 1);
  } else if (TopRank == Ace && SecondRank == King) {
    ScoreSuit(suit, King, 15, 12);
  } else if (TopRank == Ace && NoTrumpContract()) {
    ScoreSuit(suit, SecondRank, SecondRank == Jack ? 3 : 4, 1);
  } else if (TopRank == Ace) {
    ScoreSuit(suit, Ace, 10, 1);
  } else if (TopRank == SecondRank + 1 && BottomRank >= SecondRank - 2) {
    ScoreSuit(suit, TopRank, TopRank, TopRank);
  } else if (TopRank == Ten) {
    ScoreSuit(suit, BottomRank, 3, 5);
  } else if (TopRank == Jack) {
    ScoreSuit(suit, BottomRank, 1, 0);
  } else if (TopRank == Queen) {
    ScoreSuit(suit, BottomRank, 6, 6);
  } else {
    ScoreSuit(suit, BottomRank, 10, 5);
  }
}

void PlayEngine::LongSuitScore(TSuit suit) {
  const TSuitData& sd = G.Hands[G.SeatToPlay].Suits[suit];
  const int len = sd.Length;
  ThirdRank = sd.NthHighestRank(3);
  FourthRank = sd.NthHighestRank(4);
  OpenBase =
      TopRank - SecondRank == 2 ? sd.HonourPoints() + 1 : 4 * Max(len - 4, 0) + sd.HonourPoints();
  const int b = OpenBase;
  if (TopRank <= 9) {
    ScoreSuit(suit, TopRank, 5, 5);
  } else if (TopRank == Ace && SecondRank != King) {
    if (SecondRank == Queen)
      ScoreSuit(suit, Ace, 3, 0);
    else
      ScoreSuit(suit, Ace, 7, 1);
  } else if (TopRank == Ace) {
    if (ThirdRank != Queen && G.ContractLevel <= 3)
      ScoreSuit(suit, King, 2 * len - 2, 2 * len - 3);
    else
      ScoreSuit(suit, King, 25, 18);
  } else if (TopRank == SecondRank + 1 && ThirdRank >= SecondRank - 2) {
    ScoreSuit(suit, TopRank, TopRank + 4, TopRank);
    OpenScore += 12;
  } else if ((TopRank > Jack && SecondRank == Ten && ThirdRank == 9) ||
             (TopRank == King && SecondRank == Jack && ThirdRank == Ten)) {
    ScoreSuit(suit, SecondRank, 15, 1);
  } else if (TopRank == King && SecondRank == Queen) {
    ScoreSuit(suit, King, 13, 2);
  } else if (TopRank == Jack) {
    ScoreSuit(suit, FourthRank, b + 1, b + 1);
  } else if (TopRank == Queen) {
    ScoreSuit(suit, FourthRank, b + 5, b + 1);
  } else if (TopRank == King) {
    ScoreSuit(suit, FourthRank, b + 4, b + 2);
  } else if (suit != G.Trump) {
    ScoreSuit(suit, Ten, b + 2, b + 8);
  } else {
    ScoreSuit(suit, FourthRank, b + 4, b + 8);
  }
}

void PlayEngine::NoTrumpLongScore(TSuit suit) {
  const TSuitData& sd = G.Hands[G.SeatToPlay].Suits[suit];
  const int m = sd.Length;
  ThirdRank = sd.NthHighestRank(3);
  FourthRank = sd.NthHighestRank(4);
  OpenBase = 2 * (3 + m) + sd.HonourPoints() - 3;
  if ((TopRank == Ace && SecondRank == Queen) || (TopRank == King && SecondRank == Jack))
    OpenBase -= 3;
  const int c = OpenBase;
  if (TopRank == Ace && (SecondRank == Jack || SecondRank == Ten) && ThirdRank == SecondRank - 1) {
    ScoreSuit(suit, SecondRank, 2 * m + 2, 2 * m - 3);
  } else if (TopRank == Ace && SecondRank == Queen && ThirdRank == Jack) {
    ScoreSuit(suit, Ace, 2 * m + 2, 2 * m);
  } else if (TopRank == SecondRank + 1 && SecondRank == ThirdRank + 1) {
    ScoreSuit(suit, TopRank, 4 * m, 5 * m);
  } else {
    ScoreSuit(suit, FourthRank, c, c + 4);
  }
}

}  // namespace karvane
