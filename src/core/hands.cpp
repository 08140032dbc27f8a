#include "core/hands.h"

#include <bit>

#include "core/text_forms.h"

namespace karvane {

RankMask RankBitFromChar(char ch) {
  if (ch > '9') {
    static constexpr std::string_view honours = "TJQKA";
    const auto pos = honours.find(ch);
    // Only rank characters occur in the board data; anything else adds nothing.
    if (pos == std::string_view::npos) return 0;
    return RankMask{1} << (10 + pos);
  }
  const int value = ch - '0';
  if (value < 2 || value > 9) return 0;
  return RankMask{1} << value;
}

bool ParseDeal(std::string_view text, DealArray& holdings) {
  holdings = DealArray{};
  // A seat letter and a colon; a damaged letter would otherwise deal the hands to the wrong seats.
  if (text.size() < 2 || text[1] != ':' ||
      std::string_view("NESWnesw").find(text[0]) == std::string_view::npos)
    return false;
  TSeat seat = static_cast<TSeat>((SeatFromLetter(text) + 3) & 3);
  TSuit suit = Spades;
  int hands = 0;
  int dots = 3;  // the "hand" before the colon is complete by definition
  bool complete = true;
  for (std::size_t i = 1; i < 69 && complete; ++i) {
    // Every complete deal text fills all 68 places, so a short one cannot be a deal.
    if (i >= text.size()) {
      complete = false;
      break;
    }
    const char ch = text[i];
    if (ch == ' ' || ch == ':') {
      // The colon only after the seat letter, and each hand ends after its clubs.
      if ((ch == ':') != (i == 1) || dots != 3) complete = false;
      seat = NextSeat(seat);
      suit = Spades;
      dots = 0;
      ++hands;
    } else if (ch == '.') {
      if (suit == Clubs) complete = false;
      suit = PrevSuit(suit);
      ++dots;
    } else {
      // Ranks are set, never added: a repeated rank must not carry into the next one.
      const RankMask bit = RankBitFromChar(ch);
      if (bit == 0 || (holdings[seat][suit] & bit) != 0) complete = false;
      holdings[seat][suit] |= bit;
    }
  }
  if (hands != 4 || dots != 3) complete = false;
  // Thirteen cards a hand and no card in two hands: the 52 cards of the deck.
  std::array<RankMask, 4> dealt{};
  for (TSeat s = 0; s < 4 && complete; ++s) {
    int cards = 0;
    for (TSuit t = 0; t < 4; ++t) {
      if ((dealt[t] & holdings[s][t]) != 0) complete = false;
      dealt[t] |= holdings[s][t];
      cards += CountCards(holdings[s][t]);
    }
    if (cards != 13) complete = false;
  }
  if (!complete) holdings = DealArray{};
  return complete;
}

int TSuitData::HonourPoints() const {
  if (Holding < 2048) return 0;
  return (HasRank(11) ? 1 : 0) + (HasRank(12) ? 2 : 0) + (HasRank(13) ? 3 : 0) +
         (HasRank(14) ? 4 : 0);
}

double TSuitData::HonourCount() const {
  double count = HasRank(10) ? 0.5 : 0.0;
  for (int r = 11; r <= 14; ++r) count += HasRank(r) ? 1.0 : 0.0;
  return count;
}

TRank TSuitData::NthHighestRank(int n) const {
  if (n <= 0) return 14;
  if (n > Length) return 2;
  const RankMask bit = NthHighestCardBit(n, Holding);
  return bit == 0 ? 2 : CardRank(static_cast<unsigned>(bit));
}

bool TSuitData::HasTenace() const {
  if (Length <= 1) return false;
  if (HasRank(13) && !HasRank(14) && !HasRank(12)) return true;
  return NthHighestRank(1) - NthHighestRank(2) == 2;
}

THands::THands(TSeat seat)
    : Partner(PartnerOf(seat)),
      RHO(PartnerOf(NextSeat(seat))),
      LHO(NextSeat(seat)),
      SeatName(SeatNames[seat]),
      Suits{TSuitData(0), TSuitData(1), TSuitData(2), TSuitData(3)},
      Side(SideOf(seat)),
      Seat(seat) {}

TSuit THands::DisplaySuit(int i, int gamePhase, TStrain trump) const {
  static constexpr TSuit rows[4][4] = {
      {Clubs, Hearts, Spades, Diamonds},
      {Diamonds, Spades, Hearts, Clubs},
      {Hearts, Spades, Diamonds, Clubs},
      {Spades, Hearts, Clubs, Diamonds},
  };
  const int row = (gamePhase == 0 || trump > 3) ? 3 : trump;
  const int position = Seat == West ? 3 - i : i;
  return rows[row][position];
}

void THands::LayoutCards(int gamePhase, TStrain trump) {
  ShowSelection = false;
  CardOnTable = 0;
  int k = 0;
  for (int i = 0; i < 4; ++i) {
    TSuitData& sd = Suits[DisplaySuit(i, gamePhase, trump)];
    RankMask m = sd.Holding;
    sd.Length = sd.CountCards();
    while ((m & ~3) != 0 && k < 13) {
      const auto w = static_cast<CardWord>(HighestCardBit(m) | sd.Suit);
      CardSlot& card = Cards[k++];
      card.Suit = sd.Suit;
      card.Word = w;
      card.Rank = CardRank(w);
      card.Hilite = false;
      card.Played = false;
      card.Enabled = false;
      card.ShowBack = !FaceUp;
      card.Visible = false;
      m ^= HighestCardBit(m);
    }
  }
  // Slots past the cards held keep nothing from an earlier board.
  for (; k < 13; ++k) Cards[k] = CardSlot{};
}

void THands::Evaluate() {
  HCP = 0;
  for (auto& sd : Suits) {
    sd.Length = sd.CountCards();
    HCP += sd.HonourPoints();
  }
}

int THands::IndexOfCard(CardWord w) const {
  for (int k = 0; k < 13; ++k) {
    if (Cards[k].Word == w) return k + 1;
  }
  return 0;
}

TSuit THands::FirstSuitWithCards(int cardsPlayed, TSuit winningSuit) const {
  if (cardsPlayed > 0 && winningSuit <= 3 && Suits[winningSuit].Holding != 0) return winningSuit;
  for (TSuit s = 0; s < 4; ++s) {
    if (Suits[s].Holding != 0) return s;
  }
  return Clubs;
}

void THands::SetTablePosition(int panelLeft, int panelTop) {
  TableLeft = panelLeft + PlayedCardOffsets[Seat].Left;
  TableTop = panelTop + PlayedCardOffsets[Seat].Top;
}

}  // namespace karvane
