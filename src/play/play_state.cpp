// Play state: setting up the views, playing and taking back cards, refreshing a view.
#include <cstdlib>

#include "play/play_engine.h"

namespace karvane {

// CurrentView starts at the first view, so it points at a real view even before SetUpPlay runs.
// CardsLeft holds one character per card, indexed suit * 13 + (rank - 2). The default Fatal
// handler ends the process, so LogicError comes back to its caller only if that handler is
// replaced.
PlayEngine::PlayEngine(Game& game) : G(game), CurrentView(&Views[0][0]) {
  CardsLeft.assign(52, '0');
  Fatal = [](const std::string&) { std::exit(EXIT_FAILURE); };
}

// A seat can ruff a suit only while it holds no card of that suit and at least one trump. All four
// flags are worked out again on each call.
void PlayEngine::SetRuffFlags(TSuitView& v) const {
  v.ICanRuff = v.MyLen() == 0 && v.MyTrumps() != 0;
  v.PdCanRuff = v.PdLen() == 0 && v.PdTrumps() != 0;
  v.RhoCanRuff = v.RhoLen() == 0 && v.RhoTrumps() != 0;
  v.LhoCanRuff = v.LhoLen() == 0 && v.LhoTrumps() != 0;
}

// The view keeps pointers into G.Hands, not copies of the holdings. Only the keys derived from
// them are refreshed by RefreshView.
void PlayEngine::FillView(TSeat seat, TSuit suit) {
  TSuitView& v = Views[seat][suit];
  // Everything is cleared, the estimate keys too: at the start of play every suit and every
  // trump is out on each board, so a key kept from the last board could match a different deal.
  v = TSuitView{};
  auto& hands = G.Hands;
  // RHO is taken as LHO's partner, not found by stepping back one seat.
  const TSeat pd = PartnerOf(seat), lho = NextSeat(seat), rho = PartnerOf(lho);
  v.Seat = seat;
  v.Suit = suit;
  v.SuitSlot = &hands[seat].Suits[suit];
  v.PdSlot = &hands[pd].Suits[suit];
  v.LhoSlot = &hands[lho].Suits[suit];
  v.RhoSlot = &hands[rho].Suits[suit];
  // In no trump, every trump slot points at the one shared NoTrumpSlot, which SetUpPlay empties.
  // TrumpKey and the ruff flags then keep the values the clear gave them.
  if (NoTrumpContract()) {
    v.MyTrumpSlot = v.PdTrumpSlot = v.LhoTrumpSlot = v.RhoTrumpSlot = &NoTrumpSlot;
    return;
  }
  v.MyTrumpSlot = &hands[seat].Suits[G.Trump];
  v.PdTrumpSlot = &hands[pd].Suits[G.Trump];
  v.LhoTrumpSlot = &hands[lho].Suits[G.Trump];
  v.RhoTrumpSlot = &hands[rho].Suits[G.Trump];
  // TrumpKey ORs all four trump holdings, so it changes whenever any trump leaves a hand.
  v.TrumpKey = v.MyTrumps() | v.PdTrumps() | v.LhoTrumps() | v.RhoTrumps();
  SetRuffFlags(v);
  v.OppCanRuff = v.RhoCanRuff || v.LhoCanRuff;
}

// Each seat's StartLength is recorded before that seat's views are built. SeatToPlay is stepped
// through all four seats with UpdateTurn before ResetPlay gives the lead to the seat after
// declarer.
void PlayEngine::SetUpPlay(int skillLevel) {
  NoTrumpSlot = TSuitData{};
  for (TSeat seat = 0; seat < 4; ++seat) {
    G.SeatToPlay = seat;
    G.UpdateTurn();
    for (TSuit s = 0; s < 4; ++s) {
      G.Hands[seat].Suits[s].StartLength = G.Hands[seat].Suits[s].Length;
      FillView(seat, s);
    }
  }
  // Every card of the deal starts unplayed, whatever the holdings say.
  CardsLeft.assign(52, '1');
  G.SuitLed = Clubs;
  G.TableCardsPlayed = 0;
  ResetSearch();
  G.Dummy = PartnerOf(G.Declarer);
  SkillLevel = skillLevel;
  // TimeLimit is compared by TrickCompleted with elapsed steady_clock seconds. For example, skill
  // level 3 allows about 3 seconds for each root candidate.
  TimeLimit = skillLevel;
  G.TrickLeader = NextSeat(G.Declarer);
  ResetPlay();
  G.PlayRecord[0].Card = 0;
  CurrentView = &Views[G.SeatToPlay][0];
}

// Only the counters and the turn are reset; holdings and CardsLeft stay as they are.
void PlayEngine::ResetPlay() {
  G.TricksDone = 0;
  G.DeclarerTricks = 0;
  G.CardsPlayed = 0;
  G.SeatToPlay = NextSeat(G.Declarer);
  G.UpdateTurn();
}

// The message goes out through Messages before Fatal runs, so it is reported before the default
// handler exits.
void PlayEngine::LogicError() {
  const std::string text = "Logic Error! Play " + std::to_string(TrickCounter) + " round " +
                           std::to_string(G.CardsPlayed) + " Hand Number " +
                           std::to_string(G.BoardNumber);
  if (Messages) Messages(text);
  if (Fatal) Fatal(text);
}

void PlayEngine::PlayCard(CardWord card) {
  const TSuit s = CardSuit(card);
  // The two low bits of a card word are masked off to leave its rank bit.
  const RankMask bit = static_cast<RankMask>(card & ~3u);
  const TRank r = CardRank(card);
  TSuitData& sd = G.CurrentHand->Suits[s];
  // The card must be exactly one rank bit and must be held in the current hand's suit; anything
  // else is a logic error.
  if (bit == 0 || (sd.Holding & bit) != bit || CountCards(bit) != 1) {
    LogicError();
    return;  // only reached when the fatal handler lets the program go on
  }
  // For example, suit 1 and rank 14 clear index 1 * 13 + 12 = 25.
  CardsLeft[s * 13 + (r - 2)] = '0';
  --sd.Length;
  sd.Holding &= ~bit;
  G.PlayRecord[G.CardsPlayed] = {card, G.SeatToPlay};
  if (G.TrickPosition == 1) {
    G.SuitLed = s;
    G.TrickLeader = G.SeatToPlay;
    G.WinningCard = card;
    G.WinningSuit = s;
    G.WinningSeat = G.SeatToPlay;
  } else if (G.BeatsWinningCard(card, s)) {
    G.WinningCard = card;
    G.WinningSuit = s;
    G.WinningSeat = G.SeatToPlay;
  }
  if (G.TrickPosition == 4) {
    // The trick counts for declarer's side when the winner and declarer have the same low bit. For
    // example, declarer 1 and winner 3 give 1 ^ 3 = 2, and 2 & 1 = 0, so it counts.
    if (((G.WinningSeat ^ G.Declarer) & 1) == 0) ++G.DeclarerTricks;
    TrickCompleted();
    G.TrickLeader = G.WinningSeat;
    // After the 52nd card, the last trick's winner is kept in entry 52, one past the last card.
    if (G.CardsPlayed == 51) G.PlayRecord[52].Seat = G.WinningSeat;
  }
  ++G.CardsPlayed;
  // This works because each trick starts at a multiple of 4. After trick one is won by seat 3, (3
  // + 4) & 3 = 3 leads. With leader 1 and 5 cards played, (1 + 5) & 3 = 2 plays next.
  G.SeatToPlay = static_cast<TSeat>((G.TrickLeader + G.CardsPlayed) & 3);
  G.TricksDone = G.CardsPlayed / 4;
  G.UpdateTurn();
}

void PlayEngine::TakeBackTrick(bool restorePictures) {
  if (G.CardsPlayed == 0) return;  // nothing to take back; callers never ask, but stay safe
  // With TrickPosition 1 the last trick was complete, and its winner became TrickLeader. A trick
  // only partly played was never counted, so nothing is taken off for it.
  if (G.TrickPosition == 1 && ((G.TrickLeader ^ G.Declarer) & 1) == 0) --G.DeclarerTricks;
  // At least one card is undone, and undoing stops at the next multiple of 4. From 10 cards it
  // undoes two cards and stops at 8; from 8 it undoes four and stops at 4.
  do {
    --G.CardsPlayed;
    const PlayRecordEntry& e = G.PlayRecord[G.CardsPlayed];
    THands& hand = G.Hands[e.Seat];
    const TSuit s = CardSuit(e.Card);
    if (restorePictures) {
      const int k = hand.IndexOfCard(e.Card);
      if (k > 0) {
        CardSlot& slot = hand.Card(k);
        slot.Hilite = false;
        slot.Played = false;
        slot.Visible = true;
        slot.ShowBack = !hand.FaceUp;
      }
      hand.CardOnTable = 0;  // the card is back in the hand, nothing of it lies on the table
    }
    CardsLeft[s * 13 + (CardRank(e.Card) - 2)] = '1';
    TSuitData& sd = hand.Suits[s];
    ++sd.Length;
    sd.Holding |= static_cast<RankMask>(e.Card & ~3u);
  } while ((G.CardsPlayed & 3) != 0);
  // The trick's first record holds the seat that led it.
  G.TrickLeader = G.PlayRecord[G.CardsPlayed].Seat;
  G.SeatToPlay = G.TrickLeader;
  G.TricksDone = G.CardsPlayed / 4;
  G.UpdateTurn();
}

// PlayCard checks each card against the current holdings, so those cards must be back in the
// hands.
void PlayEngine::ReplayFirst(int n) {
  ResetPlay();
  for (int i = 0; i < n && i < 52; ++i) PlayCard(G.PlayRecord[i].Card);
}

bool PlayEngine::IsComputerTurn() const { return G.TableCardsPlayed < 52 && !G.CurrentHand->Human; }

// The ruff flags and TrumpKey are worked out on every call. The suit fields are rebuilt only when
// the suit's holdings have changed.
void PlayEngine::RefreshView(TSeat seat, TSuit suit) {
  TSuitView& v = Views[seat][suit];
  CurrentView = &v;
  if (!NoTrumpContract()) {
    SetRuffFlags(v);
    // Kept as the rule reads: the test is on clubs being led, whichever suit this view shows.
    if ((G.TrickPosition == 2 || G.TrickPosition == 3) && G.SuitLed == Clubs &&
        v.LhoTrumpLen() == 1)
      v.LhoCanRuff = false;
    v.OppCanRuff = v.RhoCanRuff || v.LhoCanRuff;
    v.TrumpKey = v.MyTrumps() | v.PdTrumps() | v.LhoTrumps() | v.RhoTrumps();
  }
  const RankMask mine = v.Mine(), pards = v.Pards(), lhos = v.Lhos(), rhos = v.Rhos();
  // The four holdings never share a bit, so their union loses a bit whenever a card of the suit is
  // played. A suit with no cards at all still matches the cleared HoldingKey of 0, so its fields
  // stay zero.
  if ((mine | pards | lhos | rhos) == v.HoldingKey) return;
  v.Ours = mine | pards;
  v.Theirs = rhos | lhos;
  v.HoldingKey = v.Ours | v.Theirs;
  const int myLen = v.MyLen(), pdLen = v.PdLen(), lhoLen = v.LhoLen(), rhoLen = v.RhoLen();
  v.OurLongest = Max(myLen, pdLen);
  v.TheirLongest = Max(lhoLen, rhoLen);
  v.MyLow = LowestCardBit(mine);
  v.MySecond = NthHighestCardBit(2, mine);
  v.PdSecond = NthHighestCardBit(2, pards);
  v.OurSecond = NthHighestCardBit(2, pdLen == 1 ? mine : myLen == 1 ? pards : v.Ours);
  v.RhoSecond = NthHighestCardBit(2, rhos);
  v.LhoSecond = NthHighestCardBit(2, lhos);
  v.TheirSecond = NthHighestCardBit(2, lhoLen == 1 ? rhos : rhoLen == 1 ? lhos : v.Theirs);
}

}  // namespace karvane
