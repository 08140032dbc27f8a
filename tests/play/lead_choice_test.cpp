// The lead: the card (and alternative) chosen in one suit for layouts worked out by hand, the
// small helpers behind that choice, and the candidate list built from the ranked suits.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <random>
#include <string>

#include "play/play_engine.h"
#include "play_test_support.h"

namespace karvane {
namespace {

using testing::Ranks;
using testing::SetHolding;

CardWord Card(const char* rank, TSuit suit = Hearts) {
  return static_cast<CardWord>(Ranks(rank) | suit);
}

std::string CardText(CardWord c) {
  if (c == 0) return "none";
  return std::string(1, RankChars[CardRank(c)]) + std::string(StrainLetters[CardSuit(c)]);
}

// Hearts seen from North, who is on lead: as a defender (declarer West) or for declarer's side
// (declarer South, North on lead). Trumps are spades; clubs may give a way between the hands.
struct LeadLayout {
  bool defender;
  const char* mine;
  const char* pards;
  const char* lhos;
  const char* rhos;
  TStrain trump = NoTrump;
  std::array<const char*, 4> trumps{"", "", "", ""};  // mine, partner, LHO, RHO
  std::array<const char*, 4> clubs{"", "", "", ""};
};

class LeadFixture {
 public:
  explicit LeadFixture(const LeadLayout& l) {
    game.Declarer = l.defender ? West : South;
    game.Trump = l.trump;
    game.ContractLevel = 3;
    // North, East (LHO), South (partner), West (RHO).
    const std::array<const char*, 4> hearts{l.mine, l.lhos, l.pards, l.rhos};
    const std::array<const char*, 4> trumps{l.trumps[0], l.trumps[2], l.trumps[1], l.trumps[3]};
    const std::array<const char*, 4> clubs{l.clubs[0], l.clubs[2], l.clubs[1], l.clubs[3]};
    for (TSeat seat = 0; seat < 4; ++seat) {
      SetHolding(game, seat, Hearts, hearts[seat]);
      SetHolding(game, seat, Clubs, clubs[seat]);
      if (l.trump != NoTrump) SetHolding(game, seat, l.trump, trumps[seat]);
    }
    engine.SetUpPlay();
    game.SeatToPlay = North;
    game.UpdateTurn();
    // The totals as a lead evaluation with nothing special to report leaves them.
    const auto len = [](const char* r) { return CountCards(Ranks(r)); };
    engine.OurTrumpLen = std::max(len(l.trumps[0]), len(l.trumps[1]));
    engine.TheirTrumpLen = std::max(len(l.trumps[2]), len(l.trumps[3]));
    engine.SureTricks = 0;
    engine.TricksToGo = 1;
    for (TSuit s = 0; s < 4; ++s) engine.Estimate(s);
    engine.Estimate(Hearts);
  }
  Game game;
  PlayEngine engine{game};
};

// ---- The card in one suit ---------------------------------------------------------------------

struct SuitCase {
  const char* name;
  LeadLayout layout;
  bool allowAlt;
  const char* card;
  const char* alternative;  // "" for none
};

void PrintTo(const SuitCase& c, std::ostream* os) { *os << c.name; }

class LeadCardInSuitTest : public ::testing::TestWithParam<SuitCase> {};

TEST_P(LeadCardInSuitTest, CardAndAlternative) {
  const SuitCase& c = GetParam();
  LeadFixture f(c.layout);
  CardWord alternative = 1;
  const CardWord card = f.engine.LeadCardInSuit(Hearts, c.allowAlt, alternative);
  EXPECT_EQ(CardText(card), CardText(Card(c.card)));
  const CardWord expected = *c.alternative ? Card(c.alternative) : 0;
  EXPECT_EQ(CardText(alternative), CardText(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, LeadCardInSuitTest,
    ::testing::Values(
        SuitCase{"SingletonIsLedAsItself", {true, "K", "A32", "Q54", "J76"}, true, "K", ""},
        SuitCase{"NobodyElseHoldsTheSuit", {true, "Q32", "", "", ""}, true, "Q", ""},
        // Every own card below partner's lowest: a defender with an even number unblocks when
        // partner holds two or more; otherwise the lowest card goes.
        SuitCase{
            "BelowPartnerDefenderEvenLeadsTop", {true, "32", "AK4", "QJ5", "T98"}, true, "3", ""},
        SuitCase{
            "BelowPartnerSingletonPartnerLeadsLow", {true, "32", "A", "QJ5", "T98"}, true, "2", ""},
        SuitCase{
            "BelowPartnerOddLengthLeadsLow", {true, "432", "AK5", "QJ6", "T98"}, true, "2", ""},
        SuitCase{
            "BelowPartnerForDeclarerLeadsLow", {false, "32", "AK4", "QJ5", "T98"}, true, "2", ""},
        // Ace-king: the high card is the ace (the king is one rank below); a defender leads the
        // king instead. Two winners and a loser first, then a solid suit.
        SuitCase{"DefenderAceKingLeadsKing", {true, "AK72", "863", "QJ5", "T94"}, true, "K", ""},
        SuitCase{"DeclarerAceKingLeadsAce", {false, "AK72", "863", "QJ5", "T94"}, true, "A", ""},
        SuitCase{"DefenderSolidSuitLeadsKing", {true, "AKQ2", "543", "76", "98"}, true, "K", ""},
        SuitCase{"DeclarerSolidSuitLeadsAce", {false, "AKQ2", "543", "76", "98"}, true, "A", ""},
        // Partner is void with trumps and their queen-jack stand third. With the choice firm
        // (no alternatives) the ruff lead is the top card itself, the ace: the king rule does not
        // reach it. Left open, the high card of ace-king goes, which a defender makes the king.
        SuitCase{"DefenderRuffLeadFromAceKingIsTheAce",
                 {true, "AK2", "", "Q54", "J76", Spades, {"", "73", "", "A9"}},
                 false,
                 "A",
                 ""},
        SuitCase{"DefenderAceKingOpenChoiceLeadsKing",
                 {true, "AK2", "", "Q54", "J76", Spades, {"", "73", "", "A9"}},
                 true,
                 "K",
                 ""},
        // All below their top three: low, and the 2 goes up the run to the 3.
        SuitCase{"LowCardFromTheTopOfItsRun", {true, "932", "876", "AKQ", "JT54"}, true, "3", ""},
        // King-queen over LHO: the low card (the third-highest, above both opponents' thirds)
        // with the king as the alternative, only where alternatives are allowed.
        SuitCase{"LowLeadWithHighAlternative", {true, "KQ5", "84", "76", "A2"}, true, "5", "K"},
        SuitCase{"NoAlternativeUnlessAllowed", {true, "KQ5", "84", "76", "A2"}, false, "5", ""},
        // RHO's singleton 4 is covered by the cheapest card above it, the 8, with the low card as
        // the alternative; without alternatives the choice is firm and stays low.
        SuitCase{
            "CoverRhoSingletonWithAlternative", {true, "J82", "653", "AKQ7", "4"}, true, "8", "2"},
        SuitCase{"WithoutAlternativeNoCover", {true, "J82", "653", "AKQ7", "4"}, false, "2", ""},
        // Partner is void with trumps: the defender's card for a ruff. With no way back to
        // partner in clubs it is the second card (the suit holds the ten); with a club entry it
        // is the lowest.
        SuitCase{"RuffLeadWithoutEntry",
                 {true, "T532", "", "A7", "K6", Spades, {"JT", "73", "", "A9"}},
                 false,
                 "5",
                 ""},
        SuitCase{
            "RuffLeadWithClubEntry",
            {true, "T532", "", "A7", "K6", Spades, {"JT", "73", "", "A9"}, {"A", "2", "43", "5"}},
            false,
            "2",
            ""}),
    [](const ::testing::TestParamInfo<SuitCase>& info) { return std::string(info.param.name); });

TEST(LeadCardInSuit, VoidSuitGivesNoCard) {
  LeadFixture f({true, "", "A32", "Q54", "J76"});
  CardWord alternative = 1;
  EXPECT_EQ(f.engine.LeadCardInSuit(Hearts, true, alternative), 0);
  EXPECT_EQ(alternative, 0);
}

// ---- Helpers ----------------------------------------------------------------------------------

TEST(LeadHelpers, LeadLowRule) {
  struct Case {
    const char *mine, *pards, *lhos, *rhos;
    bool lowExpected;
  };
  const Case cases[] = {
      // LHO's singleton ace beats all our cards.
      {"32", "654", "A", "KQ", true},
      // ... but a doubleton opposite partner's three with honours above the other long hand
      // goes high.
      {"32", "QJ4", "A", "65", false},
      // All own cards below partner's.
      {"32", "654", "AK", "Q7", true},
      // Shorter than partner and above both opponents.
      {"A2", "654", "K3", "Q7", false},
      // Doubleton opposite partner's doubleton: low when partner holds the top.
      {"K3", "A2", "54", "76", true},
      // Doubleton opposite a singleton: low only when the opponents hold more than one each.
      {"K3", "2", "54", "76", true},
      {"K3", "2", "5", "7", false},
      // Three cards and partner's honours above RHO's.
      {"Q43", "K52", "A76", "J98", true},
      {"Q43", "K52", "J76", "A98", false},
      // Both top cards are theirs.
      {"743", "652", "AK8", "QJ9", true},
  };
  for (const Case& c : cases) {
    LeadFixture f({true, c.mine, c.pards, c.lhos, c.rhos});
    f.engine.LeadLow = !c.lowExpected;
    f.engine.LeadLowRule();
    EXPECT_EQ(f.engine.LeadLow, c.lowExpected)
        << c.mine << " " << c.pards << " " << c.lhos << " " << c.rhos;
  }
}

TEST(LeadHelpers, NextSuitWorthless) {
  struct Case {
    int filled, next, best, tableCardsPlayed;
    bool expected;
  };
  const Case cases[] = {
      {1, 0, 500, 30, true},   // nothing to lead there, however late
      {1, 1, 900, 20, false},  // late in the play every held suit is worth a look
      {1, 2, 2, 0, true},      // barely scored
      {2, 79, 80, 0, true},    // two candidates already and a weak next suit
      {1, 79, 80, 0, false},   // only one so far
      {2, 80, 80, 0, false},    {1, 249, 450, 0, true},  // more than 4 x 50 behind the best suit
      {1, 249, 449, 0, false},                           // exactly 200 behind
      {1, 250, 1000, 0, false},                          // good enough on its own
  };
  for (const Case& c : cases) {
    LeadFixture f({true, "K2", "A3", "Q4", "J5"});
    f.engine.SkillLevel = 4;
    f.game.TableCardsPlayed = static_cast<std::uint8_t>(c.tableCardsPlayed);
    EXPECT_EQ(f.engine.NextSuitWorthless(c.filled, c.next, c.best), c.expected)
        << c.filled << " " << c.next << " " << c.best << " " << c.tableCardsPlayed;
  }
  LeadFixture f({true, "K2", "A3", "Q4", "J5"});
  f.engine.SkillLevel = 10;  // a stronger player looks further down the list
  EXPECT_FALSE(f.engine.NextSuitWorthless(1, 249, 450));
}

TEST(LeadHelpers, NoGapToPd) {
  LeadFixture f({true, "K2", "A3", "Q4", "J5"});
  struct Case {
    const char *top, *pards, *theirs;
    bool expected;
  };
  const Case cases[] = {
      {"K", "Q2", "", true},    // partner's queen right below
      {"K", "52", "Q", false},  // their queen between
      {"K", "J2", "T3", true},  // their cards all below partner's jack
      {"9", "", "3", false},    // partner void: any card of theirs below is a gap
      {"9", "", "", true},
  };
  for (const Case& c : cases) {
    f.engine.TopCard = Ranks(c.top);
    EXPECT_EQ(f.engine.NoGapToPd(Ranks(c.pards), Ranks(c.theirs)), c.expected)
        << c.top << " " << c.pards << " " << c.theirs;
  }
}

TEST(LeadHelpers, TopOfRun) {
  LeadFixture f({true, "AKJT732", "", "Q", "4"});
  struct Case {
    const char *from, *expected;
  };
  for (const Case& c :
       {Case{"2", "3"}, Case{"T", "J"}, Case{"7", "7"}, Case{"K", "A"}, Case{"T2", "3"}})
    EXPECT_EQ(f.engine.TopOfRun(Ranks(c.from)), Ranks(c.expected)) << c.from;
}

TEST(LeadHelpers, CoverCard) {
  // LHO's two top cards are above ours and partner's: the singleton is covered by the top of
  // the cheapest own sequence above it.
  LeadFixture f({true, "QJ3", "92", "AK5", "T"});
  f.engine.LeadLow = true;
  f.engine.Decided = false;
  EXPECT_EQ(f.engine.CoverCard(Ranks("T")), Ranks("Q"));
  EXPECT_FALSE(f.engine.LeadLow);
  EXPECT_FALSE(f.engine.Decided);

  // Nothing of ours is above it: the low card, and the choice is firm.
  f.engine.LeadLow = true;
  EXPECT_EQ(f.engine.CoverCard(Ranks("A")), Ranks("3"));
  EXPECT_TRUE(f.engine.LeadLow);
  EXPECT_TRUE(f.engine.Decided);

  // A singleton below partner's lowest card is not covered.
  LeadFixture p({true, "QJ3", "95", "AK2", "4"});
  p.engine.Decided = false;
  EXPECT_EQ(p.engine.CoverCard(Ranks("4")), Ranks("3"));
  EXPECT_TRUE(p.engine.Decided);

  // LHO's second card does not beat ours: no cover.
  LeadFixture g({true, "QJ3", "92", "A65", "T"});
  g.engine.LeadLow = true;
  g.engine.Decided = false;
  EXPECT_EQ(g.engine.CoverCard(Ranks("T")), Ranks("3"));
  EXPECT_TRUE(g.engine.LeadLow);
  EXPECT_TRUE(g.engine.Decided);
}

TEST(LeadHelpers, OtherBadFinesse) {
  LeadFixture f({false, "K2", "A3", "Q4", "J5", Spades, {"2", "3", "4", "5"}});
  auto& views = f.engine.Views[North];
  EXPECT_FALSE(f.engine.OtherBadFinesse(Hearts));
  views[Diamonds].Finesse = -2;  // only a plain losing finesse counts
  EXPECT_FALSE(f.engine.OtherBadFinesse(Hearts));
  views[Diamonds].Finesse = -1;
  EXPECT_TRUE(f.engine.OtherBadFinesse(Hearts));
  EXPECT_FALSE(f.engine.OtherBadFinesse(Spades));  // never for the trump suit
  views[Diamonds].Finesse = 0;
  views[Clubs].SecondFinesse = -1;
  EXPECT_TRUE(f.engine.OtherBadFinesse(Hearts));
  views[Clubs].SecondFinesse = 0;
  views[Spades].Finesse = -1;  // the trump suit is one of the others
  EXPECT_TRUE(f.engine.OtherBadFinesse(Hearts));
  views[Hearts].Finesse = -1;  // but not the suit itself
  views[Spades].Finesse = 0;
  EXPECT_FALSE(f.engine.OtherBadFinesse(Hearts));

  // Never for a defender, nor in no trump.
  LeadFixture d({true, "K2", "A3", "Q4", "J5", Spades, {"2", "3", "4", "5"}});
  d.engine.Views[North][Diamonds].Finesse = -1;
  EXPECT_FALSE(d.engine.OtherBadFinesse(Hearts));
  LeadFixture n({false, "K2", "A3", "Q4", "J5"});
  n.engine.Views[North][Diamonds].Finesse = -1;
  EXPECT_FALSE(n.engine.OtherBadFinesse(Hearts));
}

// ---- The candidate list -----------------------------------------------------------------------

class LeadChoiceTest : public ::testing::Test {
 protected:
  // North on lead with the given holdings per seat and suit (clubs, diamonds, hearts, spades).
  void Deal(TSeat declarer, const std::array<std::array<const char*, 4>, 4>& hands,
            int cardsPlayed = 0) {
    game.Declarer = declarer;
    game.Trump = NoTrump;
    game.ContractLevel = 3;
    for (TSeat seat = 0; seat < 4; ++seat)
      for (TSuit s = 0; s < 4; ++s) SetHolding(game, seat, s, hands[seat][s]);
    engine.SetUpPlay();
    game.CardsPlayed = static_cast<std::uint8_t>(cardsPlayed);
    game.TableCardsPlayed = game.CardsPlayed;
    game.TricksDone = cardsPlayed / 4;
    game.DeclarerTricks = game.TricksDone / 2;
    game.SeatToPlay = North;
    game.UpdateTurn();
  }
  std::string Candidates() const {
    std::string text;
    for (CardWord c : engine.Candidates) text += CardText(c) + " ";
    return text;
  }
  Game game;
  PlayEngine engine{game};
};

TEST_F(LeadChoiceTest, SingleSuitHandFillsOneCandidate) {
  Deal(West, {{{"", "", "KQ5", ""},
               {"A2", "K3", "76", "Q4"},
               {"K3", "A2", "84", "J5"},
               {"Q4", "J5", "A2", "K3"}}});
  engine.LeadChoice();
  EXPECT_EQ(CardSuit(engine.Candidates[0]), Hearts) << Candidates();
  EXPECT_NE(Ranks("KQ5") & engine.Candidates[0] & ~3, 0) << Candidates();
  for (int i = 1; i < 5; ++i) EXPECT_EQ(engine.Candidates[i], 0) << Candidates();
}

TEST_F(LeadChoiceTest, AlternativeOnlyOnceTheDefendersMayTryOne) {
  // King-queen-five over LHO gives the 5 with the king as the alternative (see the layouts
  // above); a defender at the first trick tries only the 5, dummy may try both.
  const std::array<std::array<const char*, 4>, 4> hands{
      {{"", "", "KQ5", ""}, {"", "", "76", ""}, {"", "", "84", ""}, {"", "", "A2", ""}}};
  Deal(West, hands);
  engine.LeadChoice();
  EXPECT_EQ(Candidates(), "5H none none none none ");
  Deal(South, hands);
  engine.LeadChoice();
  EXPECT_EQ(Candidates(), "5H KH none none none ");
}

TEST_F(LeadChoiceTest, EqualScoresLeadTheHigherSuitFirst) {
  // Hearts and diamonds are laid out alike in every hand, so they score alike (and well above
  // the point where a second suit is not worth a look): hearts first, then the same card in
  // diamonds.
  Deal(West, {{{"", "K73", "K73", ""},
               {"", "A84", "A84", ""},
               {"", "Q95", "Q95", ""},
               {"", "JT62", "JT62", ""}}});
  engine.LeadChoice();
  EXPECT_EQ(engine.View(North, Hearts).LeadScore, engine.View(North, Diamonds).LeadScore);
  ASSERT_EQ(CardSuit(engine.Candidates[0]), Hearts) << Candidates();
  EXPECT_EQ(engine.Candidates[1], (engine.Candidates[0] & ~3) | Diamonds) << Candidates();
  EXPECT_EQ(engine.Candidates[2], 0) << Candidates();
}

TEST_F(LeadChoiceTest, FiveCandidatesWithTheBestSuitsAlternativeMovedBack) {
  // Late in the play (trick 7) three suits contribute and the second suit may offer an
  // alternative too. Hearts and diamonds are alike (5 with the king as alternative) and score
  // above the club singleton. The hearts king moves behind the diamond leads.
  Deal(West,
       {{{"8", "KQ5", "KQ5", ""},
         {"T43", "76", "76", ""},
         {"976", "84", "84", ""},
         {"J52", "A2", "A2", ""}}},
       24);
  engine.LeadChoice();
  ASSERT_GT(engine.View(North, Hearts).LeadScore, engine.View(North, Clubs).LeadScore);
  EXPECT_EQ(Candidates(), "5H 5D KD KH 8C ");
}

// The card in each suit is chosen on the figures the lead evaluation left, not on a fresh
// estimate. Spades trumps, South declares, North (dummy) on lead after seven tricks. Hearts:
// North's K-Q-2 against West's A-4-3, partner void with trumps, so the evaluation cuts their run to
// what partner's ruff allows (Tricks 0, not the raw -1). With Tricks 0 the low lead is not firm,
// and the king stays in as the alternative.
TEST(LeadChoiceEnding, CardChosenOnTheFiguresTheEvaluationLeft) {
  Game game;
  PlayEngine engine(game);
  testing::ThrowOnFailure(engine);
  testing::SetUpEnding(game, engine, {"AKQ.KQ2..", "2..JT9.54", "JT9..AKQ.", ".A43.876."}, South,
                       Spades, North, 4);
  engine.LeadChoice();
  const TSuitView& hearts = engine.View(North, Hearts);
  EXPECT_EQ(hearts.Tricks, 0);
  std::string candidates;
  for (CardWord c : engine.Candidates) candidates += CardText(c) + " ";
  EXPECT_EQ(candidates, "AS 2H KH none none ");

  // The evaluation left the hearts figure adjusted; the next estimate starts from the cards again.
  engine.Estimate(Hearts);
  EXPECT_EQ(engine.View(North, Hearts).Tricks, -1);
  engine.LeadChoice();
  std::string again;
  for (CardWord c : engine.Candidates) again += CardText(c) + " ";
  EXPECT_EQ(again, candidates);
}

// ---- Any position ------------------------------------------------------------------------------

TEST(LeadChoiceInvariants, CandidatesAreHeldDistinctAndAtMostFive) {
  std::mt19937 rng(20261211);
  for (int deal = 0; deal < 200; ++deal) {
    Game game;
    PlayEngine engine(game);
    testing::ThrowOnFailure(engine);
    testing::DealRandomly(game, rng);
    game.Declarer = static_cast<TSeat>(rng() % 4);
    game.Trump = static_cast<TStrain>(rng() % 5);
    game.ContractLevel = static_cast<std::uint8_t>(1 + rng() % 7);
    engine.SetUpPlay();
    while (game.CardsPlayed < 52) {
      const THands& hand = *game.CurrentHand;
      CardWord card = 0;
      if (game.TrickPosition == 1) {
        game.TableCardsPlayed = game.CardsPlayed;
        const TSeat seat = game.SeatToPlay;
        const auto before = hand.Suits;
        engine.LeadChoice();
        const auto& c = engine.Candidates;
        const std::string where =
            "deal " + std::to_string(deal) + " card " + std::to_string(game.CardsPlayed);
        ASSERT_NE(c[0], 0) << where;
        int n = 0;
        while (n < 5 && c[n] != 0) ++n;
        for (int i = n; i < 5; ++i) EXPECT_EQ(c[i], 0) << where;
        for (int i = 0; i < n; ++i) {
          const RankMask rank = c[i] & ~3;
          EXPECT_EQ(CountCards(rank), 1) << where;
          EXPECT_NE(hand.Suits[CardSuit(c[i])].Holding & rank, 0) << where << " " << CardText(c[i]);
          for (int j = 0; j < i; ++j) EXPECT_NE(c[i], c[j]) << where;
        }
        EXPECT_EQ(game.SeatToPlay, seat);
        for (TSuit s = 0; s < 4; ++s) EXPECT_EQ(hand.Suits[s].Holding, before[s].Holding);
        card = c[0];
      } else {
        card = testing::RandomLegalCard(game, rng);
      }
      if (::testing::Test::HasFailure()) return;
      engine.PlayCard(card);
    }
  }
}

}  // namespace
}  // namespace karvane
