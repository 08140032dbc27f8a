#include "simulation/expert_player.h"

#include <gtest/gtest.h>

#include "bidding/engine/hand_facts.h"
#include "core/text_forms.h"
#include "play/play_engine.h"
#include "simulation/deal_sampler.h"
#include "simulation/random_deal.h"

namespace karvane {
namespace {

using bidding::HoldingFromText;

// A game at the start of the play, as the table sets it up.
struct Table {
  Game G;
  PlayEngine E{G};

  Table(const DealArray& deal, TSeat declarer, int level, TStrain trump) {
    G.DealHoldings = deal;
    G.Declarer = declarer;
    G.Dummy = PartnerOf(declarer);
    G.Trump = trump;
    G.ContractLevel = static_cast<std::uint8_t>(level);
    G.ContractCall = BidCode(level, trump);
    G.GamePhase = PhasePlay;
    G.HumanSeats = 0;
    for (TSeat seat = 0; seat < 4; ++seat) {
      for (TSuit s = 0; s < 4; ++s)
        G.Hands[seat].Suits[s].Holding = G.Hands[seat].Suits[s].DealtHolding = deal[seat][s];
      G.Hands[seat].Evaluate();
      G.Hands[seat].Human = false;
      G.Hands[seat].LayoutCards(G.GamePhase, G.Trump);
    }
    E.Fatal = [](const std::string& text) { throw std::logic_error(text); };
    E.SetUpPlay(4);
  }
  void Play(const std::vector<CardWord>& cards) {
    for (CardWord c : cards) E.PlayCard(c);
  }
  std::vector<CardWord> Cards() const {
    std::vector<CardWord> cards;
    for (int i = 0; i < G.CardsPlayed; ++i) cards.push_back(G.PlayRecord[i].Card);
    return cards;
  }
};

// Another deal that looks the same to the seat to play in table: the cards it cannot see are
// dealt again at random within what it has seen (played cards, voids shown).
DealArray Scrambled(const Game& game, std::uint64_t seed) {
  const PlayView view = MakePlayView(game, nullptr);
  SampleLimits limits;
  limits.Known[view.Viewer] = view.Own;
  if (view.DummyFaced) limits.Known[view.DummySeat()] = view.Dummy;
  for (const SeenCard& p : view.Played) {
    limits.Played[p.Seat][CardSuit(p.Card)] |= static_cast<RankMask>(p.Card & ~3u);
    --limits.Held[p.Seat];
  }
  limits.ShownOut = view.ShownOut;
  DealSampler sampler(limits, seed);
  DealArray deal = sampler.Next();
  for (TSeat seat = 0; seat < 4; ++seat)
    for (TSuit s = 0; s < 4; ++s) deal[seat][s] |= limits.Played[seat][s];
  return deal;
}

DealArray Deal(const char* n, const char* e, const char* s, const char* w) {
  return {HoldingFromText(n), HoldingFromText(e), HoldingFromText(s), HoldingFromText(w)};
}

ExpertOptions Quick(int layouts = 8) {
  ExpertOptions options;
  options.Layouts = layouts;
  return options;
}

// Two deals that agree on all one seat can see give it the same view and the same card, for
// declarer in hand and in dummy and for each defender, early and late in the play.
TEST(ExpertPlayer, SameViewSameCard) {
  PortableRandom random(41);
  struct Case {
    TSeat Declarer;
    int Level;
    TStrain Trump;
    int Played;
  };
  const Case cases[] = {
      {South, 4, Spades, 1},   {South, 3, NoTrump, 6}, {East, 2, Hearts, 13},
      {West, 5, Diamonds, 23}, {North, 1, Clubs, 34},
  };
  ExpertPlayer player(Quick());
  for (const auto& c : cases) {
    const DealArray deal = RandomDeal(random);
    Table a(deal, c.Declarer, c.Level, c.Trump);
    // The classic engine plays the first cards.
    for (int i = 0; i < c.Played; ++i) {
      int score = 0;
      a.E.StartTrickSearch();
      a.E.PlayCard(a.E.GetCard(score));
    }
    const PlayView view = MakePlayView(a.G, nullptr);
    const CardWord card = player.Choose(view).Card;
    for (std::uint64_t seed = 1; seed <= 2; ++seed) {
      Table b(Scrambled(a.G, seed), c.Declarer, c.Level, c.Trump);
      b.Play(a.Cards());
      const PlayView other = MakePlayView(b.G, nullptr);
      ASSERT_EQ(other, view) << "card " << c.Played + 1;
      EXPECT_EQ(player.Choose(other).Card, card) << "card " << c.Played + 1;
    }
  }
}

// A whole board played by the expert in every seat, once as dealt and once with the cards hidden
// from the seat to play dealt again before each of its decisions: the same play.
TEST(ExpertPlayer, HiddenCardsScrambledBeforeEveryDecisionChangeNoCard) {
  PortableRandom random(7);
  const DealArray deal = RandomDeal(random);
  ExpertPlayer player(Quick(4));
  Table plain(deal, West, 4, Hearts);
  Table check(deal, West, 4, Hearts);
  for (int n = 0; n < 52; ++n) {
    const CardWord card = player.Choose(MakePlayView(plain.G, nullptr)).Card;
    Table scrambled(Scrambled(check.G, static_cast<std::uint64_t>(n) + 100), West, 4, Hearts);
    scrambled.Play(check.Cards());
    ASSERT_EQ(player.Choose(MakePlayView(scrambled.G, nullptr)).Card, card) << "card " << n + 1;
    plain.E.PlayCard(card);
    check.E.PlayCard(card);
  }
  EXPECT_EQ(plain.G.TricksDone, 13);
}

// The view holds the seat's own cards, dummy's only once the lead is faced, and the voids shown.
TEST(MakePlayView, SeesOwnCardsDummyAfterTheLeadAndVoids) {
  const DealArray deal =
      Deal("AKQ2.K73.82.J654", "J9.QJT9.AK53.AQ3", "T8765.A82.QJ9.K2", "43.654.T764.T987");
  Table t(deal, South, 4, Spades);
  PlayView v = MakePlayView(t.G, nullptr);
  EXPECT_EQ(v.Viewer, West);
  EXPECT_EQ(v.Own, deal[West]);
  EXPECT_FALSE(v.DummyFaced);
  EXPECT_EQ(v.Dummy, (std::array<RankMask, 4>{}));

  // West leads; dummy is faced and declarer chooses its card.
  t.Play({TextToCard("4S")});
  v = MakePlayView(t.G, nullptr);
  EXPECT_EQ(v.ToPlay, North);
  EXPECT_EQ(v.Viewer, South);
  EXPECT_EQ(v.Own, deal[South]);
  EXPECT_TRUE(v.DummyFaced);
  EXPECT_EQ(v.Dummy, HoldingFromText("AKQ2.K73.82.J654"));
  EXPECT_EQ(v.ShownOut, (std::array<unsigned, 4>{}));

  // East shows out of spades on the third round.
  t.Play({TextToCard("2S"), TextToCard("9S"), TextToCard("TS"), TextToCard("6S"), TextToCard("3S"),
          TextToCard("AS"), TextToCard("JS"), TextToCard("KS"), TextToCard("3C")});
  v = MakePlayView(t.G, nullptr);
  EXPECT_EQ(v.ToPlay, South);
  EXPECT_EQ(v.Own, HoldingFromText("875.A82.QJ9.K2"));
  EXPECT_EQ(v.Dummy, HoldingFromText("Q.K73.82.J654"));
  EXPECT_EQ(v.ShownOut[East], 1u << Spades);
  EXPECT_EQ(v.Played.size(), 10u);
  EXPECT_EQ(v.Played[9].Seat, East);
}

// The contract weighs in: a card that makes the contract on every layout beats one that takes
// the same tricks on average but makes only on half of them; without the weight they tie and
// the lower card is played.
TEST(ExpertPlayer, WeighsTheContractAgainstAverageTricks) {
  const DealArray deal =
      Deal("AKQ2.K73.82.J654", "J9.QJT9.AK53.AQ3", "T8765.A82.QJ9.K2", "43.654.T764.T987");
  Table t(deal, South, 3, NoTrump);
  t.Play({TextToCard("3S"), TextToCard("2S"), TextToCard("JS")});
  // South may play T8765 of spades: the solver says the 5 takes 9 tricks from here on every
  // layout, the T 10 on even layouts and 8 on odd ones.
  const CardWord five = TextToCard("5S"), ten = TextToCard("TS");
  const LayoutSolver solver = [&](const std::vector<LayoutPosition>& positions) {
    std::vector<std::vector<CardValue>> out;
    for (std::size_t i = 0; i < positions.size(); ++i) {
      std::vector<CardValue> values;
      for (const char* c : {"8S", "7S", "6S"}) values.push_back({TextToCard(c), 7});
      values.push_back({five, 9});
      values.push_back({ten, i % 2 == 0 ? 10 : 8});
      out.push_back(values);
    }
    return out;
  };
  ExpertOptions options = Quick();
  ExpertPlayer weighed(options, solver);
  const ExpertChoice choice = weighed.Choose(MakePlayView(t.G, nullptr));
  EXPECT_EQ(choice.Card, five);
  EXPECT_EQ(choice.Layouts, 8);
  ASSERT_EQ(choice.Cards.size(), 5u);
  EXPECT_EQ(choice.Cards[0].Card, five);
  EXPECT_DOUBLE_EQ(choice.Cards[0].Tricks, 9);
  EXPECT_DOUBLE_EQ(choice.Cards[0].Makes, 1);
  EXPECT_EQ(choice.Cards[1].Card, ten);
  EXPECT_DOUBLE_EQ(choice.Cards[1].Tricks, 9);
  EXPECT_DOUBLE_EQ(choice.Cards[1].Makes, 0.5);

  options.ContractWeight = 0;
  ExpertPlayer tricksOnly(options, solver);
  const ExpertChoice tie = tricksOnly.Choose(MakePlayView(t.G, nullptr));
  EXPECT_TRUE(tie.Card == five || tie.Card == ten);
  EXPECT_DOUBLE_EQ(tie.Cards[0].Score, tie.Cards[1].Score);
}

}  // namespace
}  // namespace karvane
