// Lead choice: ranks the suits by their lead scores and picks the card to lead in the best ones,
// with an alternative card where the search should try both a high and a low lead.
#include <utility>

#include "play/play_engine.h"

namespace karvane {

namespace {

constexpr RankMask AceBit = 1 << 14, KingBit = 1 << 13, QueenBit = 1 << 12;
constexpr RankMask NineBit = 1 << 9;

// An opponent holding exactly one card in the suit holds a card above m.
bool SingletonAbove(const TSuitView& v, RankMask m) {
  // Checks each opponent separately, so a card above m held by a two-card opponent does not count.
  return (v.LhoLen() == 1 && v.Lhos() > m) || (v.RhoLen() == 1 && v.Rhos() > m);
}

// True when the two bits are touching ranks.
bool OneRankBelow(RankMask lower, RankMask upper) { return lower * 2 == upper; }

}  // namespace

void PlayEngine::LeadChoice() {
  // Runs before the LeadScore values are read below.
  EvaluateLeads();
  // Clears every slot; the reorder at the end treats 0 as an empty slot.
  Candidates.fill(0);

  // Spades first, then a stable sort by score: equal scores keep the higher-numbered suit ahead.
  std::array<TSuit, 4> order{Spades, Hearts, Diamonds, Clubs};
  std::array<int, 4> score{};
  const auto& views = Views[G.SeatToPlay];
  for (int i = 0; i < 4; ++i) score[i] = views[order[i]].LeadScore;
  for (int i = 1; i < 4; ++i) {
    // Insertion sort, descending. The strict < leaves equal scores in their earlier order. For
    // example, scores S 50, H 80, D 80, C 10 end as H, D, S, C.
    for (int j = i; j > 0 && score[j - 1] < score[j]; --j) {
      std::swap(score[j - 1], score[j]);
      std::swap(order[j - 1], order[j]);
    }
  }

  int n = 0;
  // A defender with two or fewer tricks played gets no alternative card.
  bool allow = !(DefenderToMove() && G.TricksDone <= 2);
  for (int k = 0; k < 3; ++k) {
    // A seat with no cards left has nothing to lead (never the case while the play goes on).
    if (views[order[k]].MyLen() == 0) break;
    // Only the best suit gets an alternative, or the second suit once more than 19 table cards are
    // played. Once denied, it stays denied for the later suits.
    AllowAlt = allow && (k == 0 || (G.TableCardsPlayed > 19 && k == 1));
    allow = AllowAlt;
    CardWord alternative = 0;
    Candidates[n] = LeadCardInSuit(order[k], AllowAlt, alternative);
    if (AllowAlt && alternative != 0) Candidates[++n] = alternative;
    ++n;
    // Stops when the slots are used up or the next suit scores too low. k stays below 3, so
    // score[k + 1] stays in range.
    if (n > 4 || NextSuitWorthless(n, score[k + 1], score[0])) break;
  }

  // The best suit's second card is tried after the next suit's lead.
  if (Candidates[2] != 0 && CardSuit(Candidates[1]) == order[0]) {
    // For example, [S high, S low, H, 0] becomes [S high, H, S low], and [S1, S2, H1, H2] becomes
    // [S1, H1, H2, S2].
    const CardWord alternative = Candidates[1];
    Candidates[1] = Candidates[2];
    if (Candidates[3] != 0) {
      Candidates[2] = Candidates[3];
      Candidates[3] = alternative;
    } else {
      Candidates[2] = alternative;
    }
  }
}

CardWord PlayEngine::LeadCardInSuit(TSuit suit, bool allowAlt, CardWord& alternative) {
  // The suit as the lead evaluation left it: a fresh estimate would undo its adjustments (a run
  // cut short by partner's ruff), so only the view's live values are brought up to date.
  RefreshView(G.SeatToPlay, suit);
  TSuitView& v = *CurrentView;
  AllowAlt = allowAlt;
  Decided = false;
  alternative = 0;

  const RankMask mine = v.Mine(), pards = v.Pards(), lhos = v.Lhos(), rhos = v.Rhos();
  const int myLen = v.MyLen(), pdLen = v.PdLen(), lhoLen = v.LhoLen(), rhoLen = v.RhoLen();
  const RankMask theirs = v.Theirs, ours = v.Ours;
  const bool trumpContract = !NoTrumpContract();
  const bool defender = DefenderToMove();
  const TSeat partner = PartnerOf(G.SeatToPlay);
  // TopCard is shared state: NoGapToPd, CoverCard, RuffLead and the high-card choice below all
  // read it, and CoverCard may replace it.
  TopCard = HighestCardBit(mine);
  // Nothing to lead from a void suit.
  if (myLen == 0) return 0;

  // Forced picks.
  if (myLen == 1 || pdLen + v.TheirLongest == 0) return static_cast<CardWord>(suit | TopCard);
  // The whole holding lies below partner's lowest card: lead low, or lead the top when a defender
  // with even length faces a partner holding two or more.
  if (mine < v.PdLow) {
    const RankMask pick = (pdLen > 1 && DefenderEven()) ? TopCard : v.MyLow;
    return static_cast<CardWord>(suit | pick);
  }

  // Whether to lead low to start with: partner or the opponents hold the top.
  if (myLen == 2 && myLen < pdLen) {
    // A doubleton opposite a longer partner starts high.
    LeadLow = false;
  } else if (v.AllWin && pdLen == 1 &&
             !(v.TheirLongest != 0 && pards >= theirs &&
               theirs >= NthHighestCardBit(v.TheirLongest, mine))) {
    // With a singleton partner, lead low only when partner's card tops theirs and partner has no
    // other way back.
    LeadLow = theirs < pards && StrandedWinner(partner, suit);
  } else {
    LeadLow = true;
    if (!(v.AllWin && pdLen == 2 && theirs < pards))
      LeadLow = theirs < pards || theirs >= v.MySecond;
  }

  // By the honour tests and the estimate.
  if (v.Finesse == -1 && v.PdTops && mine < theirs) {
    // The current LeadLow stands and is no longer open to the second-round checks below.
    Decided = true;
  } else if (v.SecondFinesse == 1) {
    Decided = true;
    LeadLow = false;
  } else if (v.AllWin) {
    if (v.PdTops) {
      if (mine < theirs) {
        if ((v.TheirLongest <= 1 && myLen < pdLen && v.PdSecond < mine) ||
            (myLen < pdLen && NthHighestCardBit(myLen, pards) < mine))
          LeadLow = false;
        Decided = true;
      }
      if (suit == G.Trump) {
        if (pdLen < myLen && PdEntriesTotal <= 1 && v.TheirLongest == 1 && pdLen > 1)
          LeadLow = false;
        else if (myLen < pdLen && MyEntriesTotal <= 1 && theirs < mine)
          LeadLow = v.TheirLongest == 2;
        else if (ShortRuff)
          LeadLow = false;
      } else if (myLen < pdLen) {
        LeadLow = false;
      } else if (!ReachPd && !OtherBadFinesse(suit)) {
        LeadLowRule();
      }
    } else {
      LeadLow = false;
    }
    // Choosing a high lead settles the suit unless a short ruff is pending.
    Decided = Decided || (!LeadLow && !ShortRuff);
  } else if (v.Tricks < 1) {
    if (!v.OppCanRuff || pards >= theirs || v.Finesse < 0 || pdLen < 2 || v.PdCanRuff) {
      // The whole holding lies below both opponents' lowest cards.
      if (mine < Max(LowestCardBit(lhos), LowestCardBit(rhos))) {
        LeadLowRule();
        Decided = true;
      } else if (G.CardsPlayed < 8 && mine < NineBit) {
        LeadLow = false;
      }
    } else {
      LeadLow = false;
    }
  } else {
    if (pards < theirs) LeadLow = false;
    // When both opponents hold a card at least as high as partner's top, the low lead needs
    // partner's tops, and it also needs my top below theirs or a bad finesse elsewhere.
    if (rhos >= pards && v.LhoSecond >= pards && (lhos >= pards || v.TheirSecond >= v.PdSecond))
      LeadLow = (mine < theirs || OtherBadFinesse(suit)) ? v.PdTops : false;
    if (LeadLow && mine < theirs) {
      if (SingletonAbove(v, mine)) {
        Decided = true;
      } else if (myLen == 2 && v.TheirSecond < mine && ours < theirs) {
        LeadLow = false;
      } else {
        if (v.Finesse == 1 && pdLen >= 2 && lhoLen >= 3 && rhos < mine &&
            (v.TheirSecond < mine || NthHighestCardBit(3, lhos) < v.MySecond))
          LeadLow = false;
        Decided = true;
      }
    }
    // A -2 or -1 first-round test with partner's tops and more than two cards turns the lead back
    // to low.
    if (v.Finesse < 0 && myLen > 2 && v.PdTops) LeadLow = true;
    if (v.Tricks >= pdLen && !v.PdCanRuff && !LeadLow && !SecondWinner &&
        (v.TheirSecond >= pards || pdLen < 2))
      Decided = true;
  }

  // A singleton honour of an opponent sits between partner's cards and own top.
  if ((lhoLen == 1 && pards < lhos && lhos < mine) ||
      (rhoLen == 1 && pards < rhos && rhos < mine)) {
    LeadLow = false;
    Decided = true;
  }

  // Taken from the union mask, so it is the second-highest card the two opponents hold between
  // them.
  const RankMask theirSecondHighest = NthHighestCardBit(2, theirs);
  // Only the first matching branch of this chain applies.
  if (v.SecondFinesse == 1 && lhoLen > 1 && LeadLow && pdLen != 2) {
    Decided = false;
  } else if (v.Finesse == -1 && v.MySecond < v.TheirSecond) {
    Decided = true;
  } else if (LeadLow && ours < theirs && pards < v.TheirSecond && v.TheirSecond < v.OurSecond &&
             !v.PdCanRuff) {
    LeadLow = false;
  } else if (trumpContract && v.PdCanRuff && mine < theirs) {
    if (v.TheirSecond < v.MySecond) {
      if (SingletonAbove(v, ours))
        LeadLow = true;
      else if (mine < lhos)
        LeadLow = false;
      Decided = false;
    } else {
      LeadLow = true;
      Decided = true;
    }
  } else if (pdLen != 1 || myLen < 3 || v.AllWin || SureTricks >= TricksToGo ||
             v.TheirLongest < 2 || theirSecondHighest >= pards) {
    if (myLen == 2 && (pdLen != 1 || theirs >= pards)) {
      if (SingletonAbove(v, mine)) {
        LeadLow = true;
      } else if (pdLen > 2 && (theirs < mine || (lhos < pards && pards < rhos &&
                                                 v.RhoSecond < mine && v.PdSecond < v.RhoSecond))) {
        LeadLow = false;
      } else if (PdEntriesTotal == 0 && pards < mine && v.TheirSecond < v.PdSecond) {
        LeadLow = false;
      } else if (v.TheirLongest == 1 || v.TheirSecond < v.MySecond ||
                 (myLen >= v.TheirLongest && v.TheirSecond < v.PdSecond && v.TheirSecond < mine)) {
        LeadLow = false;
        Decided = true;
      }
    }
  } else if (trumpContract && v.MyTrumpLen() == 0) {
    // Subtracting clears RHO's top and LHO's lowest from their union when present. What is left is
    // compared with my second card.
    if ((pards < rhos && theirs - HighestCardBit(rhos) - LowestCardBit(lhos) < v.MySecond) ||
        (pards < lhos && theirs - HighestCardBit(lhos) - LowestCardBit(rhos) < v.MySecond)) {
      LeadLow = true;
      Decided = false;
    }
  }

  // A ruff threat from exactly one opponent overrides every choice made so far.
  if (OppRuffThreat()) {
    LeadLow = false;
    Decided = false;
  }

  // Leading low when partner cannot win the second round.
  if (LeadLow && pards < v.MySecond && !Decided) {
    if (v.OppCanRuff && v.OurLongest >= v.TheirLongest) {
      if (NthHighestCardBit(v.TheirLongest, mine) >= theirs) {
        LeadLow = false;
        Decided = true;
      } else if (!v.PdCanRuff) {
        LeadLow = false;
      }
    } else if (v.PdCanRuff && defender) {
      if ((rhos | mine) < lhos && v.TheirSecond < v.MySecond) {
        Decided = true;
        LeadLow = false;
      } else {
        // Compare the other side suits: are the bad ones (ruffed by them, or lost without a
        // ruff of our own) below the good ones?
        int highestBad = 0, highestGood = 0;
        // Each side suit is classed in turn, so each variable ends with the highest-numbered suit
        // of its kind.
        for (TSuit s = 0; s < 4; ++s) {
          if (s == suit || s == G.Trump) continue;
          RefreshView(G.SeatToPlay, s);
          const TSuitView& o = *CurrentView;
          const bool bad = o.OppCanRuff || (o.Theirs >= o.Mine() && !o.ICanRuff);
          (bad ? highestBad : highestGood) = s;
        }
        // RefreshView repointed CurrentView, and the later steps read it.
        CurrentView = &v;
        if (highestBad < highestGood) LeadLow = false;
        Decided = true;
      }
    } else if (lhos < mine && rhoLen >= 3 && myLen >= 3 &&
               NthHighestCardBit(3, rhos) < v.MySecond && !v.PdCanRuff) {
      LeadLow = false;
    } else if ((theirs >= pards || pdLen != 1) && !SingletonAbove(v, mine) &&
               (rhos | v.LhoSecond) >= pards && !v.PdCanRuff && theirs < v.MySecond) {
      LeadLow = false;
    }
  }

  // NoGapToPd is true when no opponent card lies between my top and partner's top, so leading low
  // is settled.
  if (myLen != 2 && pdLen != 1 && !Decided && v.SecondFinesse != 1 && NoGapToPd(pards, theirs)) {
    LeadLow = true;
    Decided = true;
  } else if (AllowAlt) {
    const RankMask third = v.TheirThird;
    if ((LeadLow && theirs < v.MyLow) ||
        (v.TheirSecond < v.MySecond && v.Finesse == 1 &&
         ((lhoLen <= 2 && lhos > third) || (rhoLen <= 2 && rhos > third)))) {
      Decided = true;
    } else if (!Decided && (rhos | v.LhoSecond) < pards && pards < lhos) {
      if (v.MySecond < v.LhoSecond && mine < theirs) Decided = true;
    }
  } else {
    Decided = true;
  }

  // Cover a singleton honour of an opponent.
  if (LeadLow && !Decided && v.SecondFinesse < 1) {
    // CoverCard may switch to a high lead or settle a low one.
    if (rhoLen == 1 && lhoLen > 1 && pards < v.TheirSecond)
      TopCard = CoverCard(rhos);
    else if (lhoLen == 1 && rhos < mine)
      TopCard = CoverCard(lhos);
  }

  // Their second card falls below my second, so the low lead is reopened for an alternative.
  if (theirSecondHighest < v.MySecond && LeadLow) Decided = false;

  // The low card.
  RankMask low = 0;
  // low 0 means no low card is offered.
  if (Decided && !LeadLow) {
    low = 0;
  } else if (DefenderEven()) {
    if (pdLen < 3 || mine > 1023 || (myLen == 2 && pdLen == 1 && Adjacent(TopCard, pards))) {
      low = v.MyLow;
    } else {
      // myLen - 1 gives the second-lowest card.
      low = NthHighestCardBit(myLen - 1, mine);
      if (low > 1023 && (lhoLen == 1 || rhoLen == 1)) low = v.MyLow;
    }
  } else if (myLen >= 3 && !ReachPd && v.MyThird * 4 == TopCard) {
    // Third card times 4 equal to the top means the three top cards touch (for example Q-J-10), so
    // the top is led.
    low = TopCard;
  } else if (myLen < 3 || ReachPd) {
    low = v.MyLow;
  } else if (Max(NthHighestCardBit(3, lhos), NthHighestCardBit(3, rhos)) < v.MyThird) {
    // The third card already beats both opponents' third cards.
    low = v.MyThird;
  } else {
    low = v.MyLow;
  }

  // RuffLead repoints CurrentView and picks its own card.
  if (v.PdCanRuff && Decided && defender) return RuffLead(suit);

  // The high card.
  RankMask high = TopCard;
  if (LeadLow && Decided) {
    const RankMask nextToLowest = NthHighestCardBit(myLen - 1, mine);
    if (myLen >= pdLen || OtherLongHonours() >= pards || pards >= nextToLowest ||
        OtherEntry(partner, suit))
      return static_cast<CardWord>(suit | TopOfRun(low));
    // Partner, the longer hand, has no way back: unblock.
    LeadLow = false;
    Decided = false;
    // Leads the second-lowest card unless it touches the top, in which case the top itself is led.
    if (!OneRankBelow(nextToLowest, high)) high = nextToLowest;
  } else if (LeadLow && v.Tricks < 0 && v.Tricks2 == 0) {
    Decided = true;
  } else if (v.SecondFinesse == 1 && LeadLow && lhos < mine && lhoLen > 1 && MyEntriesTotal > 0) {
    high = v.MySecond;
  } else if (v.SecondFinesse != 1 || theirs >= pards || myLen < 3 ||
             rhos + v.LhoSecond >= v.OurSecond) {
    const RankMask aceKingQueen = AceBit | KingBit | QueenBit;
    // The king was dealt here and is gone, so the queen is led.
    if ((mine & aceKingQueen) == (AceBit | QueenBit) &&
        (v.MyDealt() & aceKingQueen) == aceKingQueen) {
      high = QueenBit;
    } else if (mine >= lhos) {
      high = OneRankBelow(v.MySecond, TopCard) ? TopCard : v.MySecond;
    }
  }

  // A defender leads the king from ace-king.
  if (defender && high == AceBit && v.MySecond == KingBit) high = KingBit;

  // TopOfRun climbs from low's bit through my touching cards. For example, with 7-6-2 and low the
  // six, the seven is led.
  if (low != 0) low = TopOfRun(low);
  if (high == low) Decided = true;
  const RankMask lead = LeadLow ? low : high;
  // An alternative is offered only when the opponents' top beats both my second card and partner's
  // second card.
  if (!Decided && AllowAlt && theirs >= v.MySecond && theirs >= v.PdSecond) {
    const RankMask other = LeadLow ? high : low;
    if (other != 0 && other != lead) alternative = static_cast<CardWord>(suit | other);
  }
  return static_cast<CardWord>(suit | lead);
}

void PlayEngine::LeadLowRule() {
  const TSuitView& v = *CurrentView;
  const RankMask mine = v.Mine(), pards = v.Pards();
  const int myLen = v.MyLen(), pdLen = v.PdLen();
  if (SingletonAbove(v, v.Ours)) {
    // A singleton opponent card above ours leads low, except from a doubleton opposite three or
    // more cards when partner's top beats the other opponent's long honours.
    LeadLow = !(myLen == 2 && pdLen > 2 && OtherLongHonours() < pards);
  } else if (mine < v.PdLow) {
    LeadLow = true;
  } else if (myLen < pdLen && v.Theirs < mine) {
    LeadLow = false;
  } else if (myLen == 2 || (pdLen == 1 && NthHighestCardBit(v.TheirLongest, mine) >= v.Theirs)) {
    if (myLen != 2 || myLen < pdLen)
      LeadLow = false;
    else if (pdLen == 2)
      LeadLow = v.Theirs < pards;
    else
      LeadLow = pdLen != 1 || v.TheirLongest > 1;
  } else if (v.Ours >= v.TheirSecond) {
    LeadLow = (mine < v.Theirs && v.Rhos() < pards) || v.Theirs < pards;
  } else {
    LeadLow = true;
  }
}

bool PlayEngine::NextSuitWorthless(int filled, int nextScore, int bestScore) const {
  if (nextScore < 1) return true;
  if (G.TableCardsPlayed >= 20) return false;
  if (nextScore < 3 || (filled > 1 && nextScore < 80)) return true;
  // For example, with best 400, next 200 and SkillLevel 2, the gap 200 exceeds 100 and the next
  // suit is dropped. From 20 table cards on, only a score below 1 stops the list.
  return nextScore < 250 && bestScore - nextScore > SkillLevel * 50;
}

bool PlayEngine::DefenderEven() const {
  return DefenderToMove() && (CurrentView->MyLen() & 1) == 0;
}

bool PlayEngine::NoGapToPd(RankMask pards, RankMask theirs) const {
  RankMask d = TopCard >> 1;
  while (d > pards && (d & theirs) == 0) d >>= 1;
  return (d & theirs) == 0;
}

RankMask PlayEngine::CoverCard(RankMask x) {
  const TSuitView& v = *CurrentView;
  // Covers only when my top reaches x, x is at least partner's lowest card, and LHO's second card
  // is at least my top and partner's second.
  if (v.Mine() >= x && x >= v.PdLow && v.LhoSecond >= (v.Mine() | v.PdSecond)) {
    LeadLow = false;
    return TopOfSequence(CheapestAtLeast(x));
  }
  // Without the cover, the low lead is settled.
  Decided = true;
  return v.MyLow;
}

RankMask PlayEngine::TopOfRun(RankMask c) const {
  const RankMask mine = CurrentView->Mine();
  // Starts from the lowest bit of c, so a mask with several cards is reduced to its lowest card.
  c = LowestCardBit(c);
  while ((mine & (c << 1)) != 0) c <<= 1;
  return c;
}

bool PlayEngine::OtherBadFinesse(TSuit suit) {
  if (NoTrumpContract() || DefenderToMove() || suit == G.Trump) return false;
  for (int i = 1; i < 4; ++i) {
    // Reads the stored tests directly, so CurrentView is not changed.
    const TSuitView& o = Views[G.SeatToPlay][(suit + i) & 3];
    if (o.SecondFinesse == -1 || o.Finesse == -1) return true;
  }
  return false;
}

CardWord PlayEngine::RuffLead(TSuit suit) {
  TSuitView& v = Views[G.SeatToPlay][suit];
  TSuit entrySuit = Spades;
  // The first suit that is neither the led suit nor trumps. At most two suits are skipped, so one
  // is always found.
  for (TSuit s = 0; s < 4; ++s) {
    if (s != suit && s != G.Trump) {
      entrySuit = s;
      break;
    }
  }
  RankMask card = TopCard;
  if (LeadLow) {
    // EntryFromPartner repoints CurrentView, so it is reset below.
    if (EntryFromPartner(G.SeatToPlay, entrySuit))
      card = v.MyLow;
    else if (v.Mine() >= 1024)
      card = v.MySecond;
  }
  CurrentView = &v;
  return static_cast<CardWord>(suit | card);
}

}  // namespace karvane
