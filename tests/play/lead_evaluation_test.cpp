// The survey of every suit before a lead: the totals each pass leaves for the later decisions,
// the lead scores' adjustments around the suit scores, and the small predicates the suit scores
// use. Positions are endings reached by setting the trick counts directly; only the holdings
// matter to the evaluation, so the hands need not be of equal size.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "play/play_engine.h"
#include "play_test_support.h"

namespace karvane {
namespace {

using testing::SetHolding;

// Four hands, North, East, South, West, each written "spades.hearts.diamonds.clubs".
struct Position {
  std::array<const char*, 4> hands;
  TStrain trump;
  TSeat declarer;
  int level;
  TSeat onLead;
  int tricksDone;
  int declarerTricks;
};

class LeadEvaluation : public ::testing::Test {
 protected:
  void Deal(const Position& p) {
    for (TSeat seat = 0; seat < 4; ++seat) {
      std::string_view text = p.hands[seat];
      for (int part = 0; part < 4; ++part) {
        const auto dot = text.find('.');
        SetHolding(g, seat, static_cast<TSuit>(3 - part), text.substr(0, dot));
        text = dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);
      }
    }
    g.Trump = p.trump;
    g.Declarer = p.declarer;
    g.ContractLevel = static_cast<std::uint8_t>(p.level);
    g.ContractCall = BidCode(p.level, p.trump);
    e.SetUpPlay();
    g.CardsPlayed = static_cast<std::uint8_t>(4 * p.tricksDone);
    g.TricksDone = p.tricksDone;
    g.DeclarerTricks = p.declarerTricks;
    g.SeatToPlay = g.TrickLeader = p.onLead;
    g.UpdateTurn();
  }
  TSuitView& V(TSuit s) { return e.View(g.SeatToPlay, s); }
  // The suit score alone, as the third pass asked for it (valid where nothing the suit scores
  // read changed later in the pass).
  int Base(TSuit s) {
    e.PenaltyMark = 0;
    e.CurrentView = &V(s);
    return e.DefenderToMove() ? e.DefenderSuitScore(s) : e.DeclarerSuitScore(s);
  }
  Game g;
  PlayEngine e{g};
};

// No trump, North (a defender) on lead after nine tricks, defenders with two of them in 2NT.
// Clubs: North void, partner's K-Q-J behind East's singleton ace: they take one, partner two.
// Diamonds: North's A-K-Q, nobody else holds one. Hearts: gone. Spades: North's 5 against A, K.
constexpr Position NoTrumpEnding{
    {"5..AKQ.", "A...A", "...KQJ", "K...2"}, NoTrump, West, 2, North, 9, 7};

TEST_F(LeadEvaluation, NoTrumpTotals) {
  Deal(NoTrumpEnding);
  e.EvaluateLeads();

  EXPECT_EQ(V(Clubs).Tricks, -1);
  EXPECT_EQ(V(Clubs).TrickSum, 1);
  EXPECT_EQ(V(Diamonds).Tricks, 3);
  EXPECT_EQ(V(Spades).Tricks, -1);

  EXPECT_EQ(e.SureTricks, 3);
  EXPECT_EQ(e.SideSureTricks, 3);
  EXPECT_EQ(e.TheirSureTricks, 2);
  EXPECT_EQ(e.TricksToGo, 4);  // 8 - 2 - the two tricks taken
  // Clubs gave partner a trick in North's void, but LHO's ace wins first and partner has no
  // entry: the count is dropped.
  EXPECT_EQ(e.PdVoidTricks, 0);
  EXPECT_EQ(e.MyEntriesTotal, 0);  // diamonds run in North's hand alone
  EXPECT_EQ(e.PdEntriesTotal, 0);
  EXPECT_EQ(e.LhoEntriesTotal, 0);  // -1 in clubs (the loser's count kept as estimated), +1 spades
  EXPECT_EQ(e.RhoEntriesTotal, 0);
  EXPECT_EQ(e.MyShortest, 1);    // the spade five, below their cards
  EXPECT_EQ(e.PdShortest, 3);    // partner's clubs, the jack below the ace
  EXPECT_EQ(e.OppShortLast, 1);  // spades, the last suit surveyed
  EXPECT_FALSE(e.ReachPd);
  EXPECT_FALSE(e.FinesseShort);
  EXPECT_FALSE(e.AnyFinesse);
  // Clubs: partner's queen sits between the ace and the two; the race (3 sure tricks against 2
  // with 4 to play) keeps it.
  EXPECT_TRUE(e.SecondWinner);

  // Nothing about trumps in no trump.
  EXPECT_EQ(e.TheirTrumpLen, 0);
  EXPECT_EQ(e.OurTrumpLen, 0);
  EXPECT_EQ(e.TheirTrumpTricks, 0);
  EXPECT_EQ(e.TrumpTricksOurs, 0);
  EXPECT_EQ(e.MyRuffSuits, 0);
  EXPECT_EQ(e.PdRuffSuits, 0);
  EXPECT_FALSE(e.MyTrumpTop);
  EXPECT_FALSE(e.PdTrumpTop);
  EXPECT_FALSE(e.ShortRuff);
  EXPECT_FALSE(e.OppRuffRisk);
  EXPECT_FALSE(e.TrumpVoid);

  // Partner's views learn which suits are all winners.
  EXPECT_TRUE(e.View(South, Diamonds).AllWin);
  EXPECT_FALSE(e.View(South, Clubs).AllWin);

  EXPECT_EQ(V(Clubs).LeadScore, -1000);
  EXPECT_EQ(V(Hearts).LeadScore, -1000);
  // Diamonds, all winners in no trump: 900 + 200, and 15 for each of the three tricks, 1145.
  // Spades, the five under LHO's singleton ace: a loser worth 95. The fourth pass runs in no
  // trump: with a second winner and no entry to North, every suit North holds gains its tricks
  // and 200.
  EXPECT_EQ(V(Diamonds).LeadScore, 1145 + 3 + 200);
  EXPECT_EQ(V(Spades).LeadScore, 95 - 1 + 200);
}

// Spades trumps, North on lead for declarer South (4S, seven tricks of nine taken).
// Spades AK / 54 against the single Q and J; hearts 2 / 4 against A-K-Q and 3; diamonds void in
// both our hands (both can ruff) against T-9 and 8; clubs 3-2 / 4 against the ace, RHO void.
constexpr Position TrumpEnding{
    {"AK.2..32", "J.AKQ.T9.A", "54.4..4", "Q.3.8."}, Spades, South, 4, North, 9, 7};

TEST_F(LeadEvaluation, TrumpTotals) {
  Deal(TrumpEnding);
  e.EvaluateLeads();

  EXPECT_EQ(e.TheirTrumpLen, 1);
  EXPECT_EQ(e.OurTrumpLen, 2);
  EXPECT_EQ(e.TrumpTricksOurs, 2);
  EXPECT_EQ(e.TheirTrumpTricks, -2);
  EXPECT_TRUE(e.MyTrumpTop);   // AK over RHO's queen
  EXPECT_FALSE(e.PdTrumpTop);  // 54 under LHO's jack

  // The opponents' tricks are cut to what a ruff lets them take: hearts by partner's and own
  // singleton, diamonds (both our hands void) to nothing, clubs stay at RHO's ruff.
  EXPECT_EQ(V(Hearts).Tricks, -1);
  EXPECT_EQ(V(Diamonds).Tricks, 0);
  EXPECT_EQ(V(Clubs).Tricks, -1);
  EXPECT_EQ(e.TheirSureTricks, 2);
  EXPECT_EQ(e.SureTricks, 2);
  EXPECT_EQ(e.SideSureTricks, 0);

  // Entries: own trump ace-king over partner's low trumps, the diamond ruffs for both hands;
  // RHO's club ruff; LHO's top diamonds and hearts.
  EXPECT_EQ(e.MyEntriesTotal, 2);
  EXPECT_EQ(e.PdEntriesTotal, 1);
  EXPECT_EQ(e.LhoEntriesTotal, 2);
  EXPECT_EQ(e.RhoEntriesTotal, 1);
  EXPECT_EQ(e.MyRuffSuits, 1);
  EXPECT_EQ(e.PdRuffSuits, 1);
  EXPECT_TRUE(e.BothRuff());

  // Clubs: partner's singleton can ruff the third round; RHO can ruff already.
  EXPECT_TRUE(e.ShortRuff);
  EXPECT_TRUE(e.OppRuffRisk);
  EXPECT_FALSE(e.ReachPd);  // the void is shared, both hands can ruff
  EXPECT_EQ(e.PdShortest, 1);
  EXPECT_EQ(e.MyShortest, 1);
  EXPECT_EQ(e.OppShortLast, 1);
  EXPECT_FALSE(e.SecondWinner);  // set by clubs, dropped: our sure tricks do not lead theirs
  EXPECT_FALSE(e.TrumpVoid);

  EXPECT_EQ(V(Diamonds).LeadScore, -1000);
  EXPECT_GE(V(Spades).LeadScore, 1);
  // The opponents still hold a trump: no fourth pass. Clubs: RHO ruffs, and we hold more trumps
  // than they do, 1. Hearts: their run is cut to RHO's one card, and RHO holds a single trump,
  // 50.
  EXPECT_EQ(V(Clubs).LeadScore, 1);
  EXPECT_EQ(V(Hearts).LeadScore, 50);
}

// Partner's diamond A-K in North's void count nothing while partner has no entry and no trump.
TEST_F(LeadEvaluation, PartnersWinnersWithoutAWayAcross) {
  const Position p{{"A.32..5", "2.A.3.4", ".4.AK.", ".K.2.3"}, Spades, North, 4, North, 9, 7};
  Deal(p);
  e.EvaluateLeads();
  EXPECT_EQ(V(Diamonds).Tricks, 0);
  EXPECT_EQ(V(Diamonds).TrickSum, 2);
  EXPECT_EQ(e.SureTricks, 2);  // the trump ace and the club five
  EXPECT_EQ(e.SideSureTricks, 1);
  EXPECT_EQ(e.TheirSureTricks, 1);
  EXPECT_EQ(e.PdVoidTricks, 2);
  EXPECT_EQ(e.MyEntriesTotal, 1);  // North's diamond ruff
  EXPECT_EQ(e.PdEntriesTotal, 0);
  EXPECT_TRUE(e.ReachPd);  // partner's diamonds are above theirs
  EXPECT_EQ(e.MyShortest, 2);
  EXPECT_EQ(e.PdShortest, 1);

  // The same position evaluated again (as the search does) gives the same figures, although
  // the diamond estimate was left adjusted.
  e.EvaluateLeads();
  EXPECT_EQ(V(Diamonds).Tricks, 0);
  EXPECT_EQ(e.PdVoidTricks, 2);
  EXPECT_EQ(e.SureTricks, 2);

  // With a trump partner may get in after all: the diamonds count.
  Position withTrump = p;
  withTrump.hands[South] = "3.4.AK.";
  Deal(withTrump);
  e.EvaluateLeads();
  EXPECT_EQ(V(Diamonds).Tricks, 2);
  EXPECT_EQ(e.SureTricks, 4);
}

// Partner's tricks in North's void are cut by the tricks that only come after the opponents'.
TEST_F(LeadEvaluation, PdVoidTricksLessTheLateOnes) {
  // Clubs: partner's A-K drop East's and West's singletons (two tricks). Hearts: partner's ace,
  // then RHO's king, then partner's 9 and 8 (1 - 1 + 2).
  const Position p{{"5432...", "6.32..3", ".A987..AK", "7.KQ..2"}, NoTrump, West, 2, North, 9, 7};
  Deal(p);
  e.EvaluateLeads();
  ASSERT_EQ(V(Clubs).TrickSum, 2);
  ASSERT_EQ(V(Hearts).Tricks, 1);
  ASSERT_EQ(V(Hearts).Tricks2, -1);
  ASSERT_EQ(V(Hearts).Tricks3, 2);
  EXPECT_EQ(e.PdEntriesTotal, 0);
  EXPECT_EQ(e.PdVoidTricks, 2);  // 2 + 2, less hearts' last two
  EXPECT_EQ(e.PdShortest, 4);    // hearts: partner's 7 is below their cards, clubs' king is not
}

// Spades trumps, North on lead as a defender in 2S after nine tricks, defenders with three.
// North: spade ace, K-Q of hearts against A-2 and 3, diamond and club winners; partner holds
// nothing. Their ace of hearts is their only sure trick; the queen is a second winner.
constexpr Position SecondWinnerEnding{
    {"A.KQ.A.5", "2.A2.2.4", "...", ".3.3.3"}, Spades, West, 2, North, 9, 6};

// The side suits score alike either way: the club and diamond winners 400, and 300 as the
// three sure tricks are the three the defenders need, 700; the hearts, a loser, just the 300.
TEST_F(LeadEvaluation, FourthPassOnlyWhenTheyHaveNoTrumps) {
  for (const bool eastHasTrump : {true, false}) {
    SCOPED_TRACE(eastHasTrump ? "East holds the spade two" : "East holds no spade");
    Position p = SecondWinnerEnding;
    if (!eastHasTrump) p.hands[East] = ".A2.2.4";
    Deal(p);
    e.EvaluateLeads();
    EXPECT_EQ(e.SureTricks, 3);
    EXPECT_EQ(e.TheirSureTricks, 1);
    EXPECT_EQ(e.MyEntriesTotal, 0);
    EXPECT_TRUE(e.SecondWinner);
    if (eastHasTrump) {
      // East's trump: the defenders' trump score is only its base 5, and no fourth pass.
      EXPECT_EQ(e.TheirTrumpLen, 1);
      EXPECT_EQ(V(Spades).LeadScore, 5);
      EXPECT_EQ(V(Clubs).LeadScore, 700);
      EXPECT_EQ(V(Diamonds).LeadScore, 700);
      EXPECT_EQ(V(Hearts).LeadScore, 300);
    } else {
      // The trump ace is a plain winner, 240 + 200. With the second winner and no entry to
      // North, the fourth pass adds each suit's tricks and 200.
      EXPECT_EQ(e.TheirTrumpLen, 0);
      EXPECT_EQ(V(Spades).LeadScore, 440 + 1 + 200);
      EXPECT_EQ(V(Clubs).LeadScore, 700 + 1 + 200);
      EXPECT_EQ(V(Diamonds).LeadScore, 700 + 1 + 200);
      EXPECT_EQ(V(Hearts).LeadScore, 300 - 1 + 200);
    }
  }
}

// When they have enough sure tricks to beat us and we have side winners, winners gain 200 and
// losers lose 100.
TEST_F(LeadEvaluation, TheirSureTricksFavourCashing) {
  // North declares 1NT, four tricks taken, two to play: North's heart ace against their A-K of
  // clubs.
  const Position p{{".A..2", ".2..AK", ".4..3", ".3..Q"}, NoTrump, North, 1, North, 11, 4};
  Deal(p);
  e.EvaluateLeads();
  ASSERT_EQ(e.TheirSureTricks, 2);
  ASSERT_EQ(e.SideSureTricks, 1);
  // Hearts: the ace is declarer's only sure trick, 275, and 200 as the sure tricks of both sides
  // are more than the tricks left. Clubs: a loser with our trick in hand, 3.
  EXPECT_EQ(V(Hearts).LeadScore, 275 + 200 + 200);
  EXPECT_EQ(V(Clubs).LeadScore, 1);  // 3 - 100, raised to 1
}

// The same race with spades trumps: a suit partner can ruff counts as a winner. North declares
// with two tricks to play; their diamond A-K take both (partner's 3-2 cannot ruff them), North
// holds the heart ace. Clubs: North's 2 against the A-K and queen, partner void.
TEST_F(LeadEvaluation, TheirSureTricksPartnersRuffCountsAsAWinner) {
  for (const bool partnerHasTrump : {true, false}) {
    SCOPED_TRACE(partnerHasTrump ? "partner holds a trump" : "partner holds no trump");
    const char* south = partnerHasTrump ? "5.4.32." : ".4.32.";
    Deal({{".A..2", ".2.AK.AK", south, ".3.QJ.Q"}, Spades, North, 1, North, 11, 4});
    e.EvaluateLeads();
    ASSERT_EQ(e.TheirSureTricks, partnerHasTrump ? 2 : 4);
    ASSERT_EQ(e.SideSureTricks, 1);
    ASSERT_FALSE(e.SecondWinner);
    ASSERT_EQ(V(Clubs).PdCanRuff, partnerHasTrump);
    // Clubs score 3 either way: + 200 for partner's ruff, or 3 - 100 raised to 1 without it.
    EXPECT_EQ(V(Clubs).LeadScore, partnerHasTrump ? 3 + 200 : 1);
    // Hearts: the ace, 275, or 300 over partner's cards with the clubs under control by the
    // ruff; + 200 as both sides' sure tricks are more than the tricks left; + 200 in the race.
    EXPECT_EQ(V(Hearts).LeadScore, (partnerHasTrump ? 300 : 275) + 200 + 200);
  }
}

// The trumps are worth leading when they take every trick but one.
TEST_F(LeadEvaluation, TrumpsThatTakeAllButOneTrick) {
  // North defends 2S holding the only trumps, A-K, and a losing heart.
  for (const int tricksDone : {10, 9}) {
    SCOPED_TRACE("tricks done: " + std::to_string(tricksDone));
    Deal({{"AK.3..", ".A..", ".2..", ".4.."}, Spades, West, 2, North, tricksDone, 5});
    e.EvaluateLeads();
    ASSERT_EQ(V(Spades).Tricks, 2);
    ASSERT_EQ(e.TheirSureTricks, 1);
    ASSERT_FALSE(e.SecondWinner);
    EXPECT_TRUE(e.TrumpVoid);  // a defender void in clubs and diamonds with trumps
    // All winners for a defender with ruffs as entries: 240. With one trick needed to beat
    // the contract, 400 more, and 200 as the trumps take all but the last trick.
    EXPECT_EQ(V(Spades).LeadScore, tricksDone == 10 ? 240 + 400 + 200 : 240);
  }
}

// Early in the play, with enough sure tricks for the rest, a suit that wins nothing is not led.
TEST_F(LeadEvaluation, SureOfTheRestEarlyALosingSuitScoresOne) {
  const Position p{
      {"AKQJT9.AK..32", "87.Q.A.AK", "..5.", "65.J.2.Q"}, NoTrump, North, 3, North, 4, 4};
  Deal(p);
  e.EvaluateLeads();
  ASSERT_EQ(e.SureTricks, 8);
  ASSERT_FALSE(e.SecondWinner);
  EXPECT_EQ(V(Clubs).Tricks, -2);
  EXPECT_EQ(V(Clubs).LeadScore, 1);
  EXPECT_EQ(V(Diamonds).LeadScore, -1000);
}

// Partner's winners in a suit where own cards lie below theirs lose 100 when own hand, not
// partner's, holds the entries. No trump, North declares 3NT with two tricks of four taken.
// Hearts: own 2 opposite partner's A-K-Q against 5-4-3 and 7-6, three tricks; the singleton
// under three tricks with the opponents' spades two-two makes the declarer's score 450.
// Diamonds A-K opposite 3-2: two entries to whichever hand holds the ace-king.
TEST_F(LeadEvaluation, PartnersWinnersCutWhenTheEntriesAreOwn) {
  struct Case {
    const char* north;
    const char* south;
    int hearts;
  };
  for (const Case& c : {Case{".2.AK.", ".AKQ.32.", 350}, Case{".2.32.", ".AKQ.AK.", 450}}) {
    SCOPED_TRACE(c.north);
    Deal({{c.north, "AK.543.54.", c.south, "QJ.76.76."}, NoTrump, North, 3, North, 4, 2});
    e.EvaluateLeads();
    ASSERT_EQ(V(Hearts).Tricks, 3);
    ASSERT_EQ(e.SureTricks, 5);
    ASSERT_EQ(e.TheirSureTricks, 2);
    EXPECT_EQ(Base(Hearts), 450);
    EXPECT_EQ(V(Hearts).LeadScore, c.hearts);
  }
}

// A defender in a contract above 3S gains 300 for a suit that takes the tricks still needed.
// Spades trumps held by the opponents; North's hearts A-K opposite the 2 against 4-3 and 6-5
// take two tricks; nine tricks played.
TEST_F(LeadEvaluation, DefenderAgainstAHighContractCashesTheSettingTricks) {
  struct Case {
    int level;
    int declarerTricks;
    int hearts;
  };
  for (const Case& c : {Case{4, 7, 1000},    // two to beat 4S: 400 + 300, and 300 more
                        Case{3, 6, 700},     // two to beat 3S: the contract is not high enough
                        Case{4, 8, 400}}) {  // three to beat 4S: the two tricks are not enough
    SCOPED_TRACE(std::to_string(c.level) + "S, declarer with " + std::to_string(c.declarerTricks));
    Deal({{".AK..", "32.43..", ".2..", "AK.65.."},
          Spades,
          West,
          c.level,
          North,
          9,
          c.declarerTricks});
    e.EvaluateLeads();
    ASSERT_EQ(V(Hearts).Tricks, 2);
    ASSERT_EQ(e.TheirSureTricks, 2);
    ASSERT_EQ(e.TheirTrumpLen, 2);  // no fourth pass
    EXPECT_EQ(V(Hearts).LeadScore, c.hearts);
  }
}

// The fourth pass (nobody against us holds a trump): cashing bonuses on top of the suit scores.
// No trump unless stated, North declares 3NT after nine tricks. Hearts: North's A-K against
// 3-2 and 5-4 (or 4-3 and 6-5 when partner holds the two), two tricks.
struct FourthPassCase {
  const char* name;
  Position position;
  TSuit suit;
  int suitScore;  // the suit score as the third pass left it
  int bonus;
};

class FourthPass : public LeadEvaluation, public ::testing::WithParamInterface<FourthPassCase> {};

TEST_P(FourthPass, AddsItsBonusToTheSuitScore) {
  const FourthPassCase& c = GetParam();
  Deal(c.position);
  e.EvaluateLeads();
  ASSERT_EQ(e.TheirTrumpLen, 0);
  ASSERT_FALSE(e.SecondWinner);
  ASSERT_GE(V(c.suit).Finesse, 0);
  EXPECT_EQ(V(c.suit).LeadScore, c.suitScore + c.bonus);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, FourthPass,
    ::testing::Values(
        // Partner void: winners in own hand with no entry to it. A winning suit scores 275;
        // + 220.
        FourthPassCase{"WinnersWithoutAnEntry",
                       {{".AK..", ".32..", "...", ".54.."}, NoTrump, North, 3, North, 9, 6},
                       Hearts,
                       275,
                       220},
        // Partner's two gives own hand an entry; the two sure tricks are the two still
        // needed: 275 + 200.
        FourthPassCase{"WinnersThatMakeTheContract",
                       {{".AK..", ".43..", ".2..", ".65.."}, NoTrump, North, 3, North, 9, 7},
                       Hearts,
                       275,
                       200},
        // Three still needed: nothing.
        FourthPassCase{"WinnersShortOfTheContract",
                       {{".AK..", ".43..", ".2..", ".65.."}, NoTrump, North, 3, North, 9, 6},
                       Hearts,
                       275,
                       0},
        // Diamonds K-Q opposite 3-2 against 6-5 and West's A-4: one lost, then one won, 165.
        // With one trick needed beyond the two sure ones: + 50.
        FourthPassCase{
            "OneTrickShortAndTheSuitGivesOne",
            {{".AK.KQ.", ".43.65.", ".2.32.", ".65.A4."}, NoTrump, North, 3, North, 9, 6},
            Diamonds,
            165,
            50},
        FourthPassCase{
            "OneTrickShortTheWinnersDoNotHelp",
            {{".AK.KQ.", ".43.65.", ".2.32.", ".65.A4."}, NoTrump, North, 3, North, 9, 6},
            Hearts,
            275,
            0},
        // Spades: partner's A-Q-10 over East's king, a finesse for two of three tricks. The
        // finesse the short hand must take keeps the bonus from the suits without one (hearts:
        // 450, partner's singleton shorter than the run and than the opponents' spades), ...
        FourthPassCase{
            "FinesseElsewhereNoBonus",
            {{"432.AK..", "K65.43..", "AQT.2..", "987.65.."}, NoTrump, North, 3, North, 9, 7},
            Hearts,
            450,
            0},
        // ... but not from the finesse suit itself (200 + 100 over partner's cards, - 25 for
        // the trick RHO gets back, + 100 for the finesse in the short hand: 375).
        FourthPassCase{
            "TheFinesseSuitKeepsItsBonus",
            {{"432.AK..", "K65.43..", "AQT.2..", "987.65.."}, NoTrump, North, 3, North, 9, 7},
            Spades,
            375,
            200},
        // Spades trumps, North defends 2S holding the only trump and void in clubs and
        // diamonds; partner's A-K of hearts make three sure tricks, the three needed. Suit
        // score: 400 for winners, + 300 for the tricks needed, doubled as the way to partner
        // and partner's tops, 1400. Then 200, and 150 for partner's tops while North can ruff.
        FourthPassCase{"PartnersTopsWithAVoidToRuff",
                       {{"A.32..", ".54..", ".AK..", ".76.."}, Spades, West, 2, North, 9, 6},
                       Hearts,
                       1400,
                       350},
        // Partner holds the trump: North has no ruff and no way to partner, 400 + 300.
        FourthPassCase{"PartnersTopsPartnerHoldsTheTrump",
                       {{".32..", ".54..", "A.AK..", ".76.."}, Spades, West, 2, North, 9, 6},
                       Hearts,
                       700,
                       200},
        // North's own tops: nothing doubled, nothing for the void.
        FourthPassCase{"OwnTopsWithAVoidToRuff",
                       {{"A.AK..", ".54..", ".32..", ".76.."}, Spades, West, 2, North, 9, 6},
                       Hearts,
                       700,
                       200}),
    [](const auto& info) { return std::string(info.param.name); });

// Hearts trumps, North on lead for declarer South in 4H after nine tricks. Trumps K-Q-3 / 2
// against the single ace and 4: one loser, then two winners. Clubs A-3-2 opposite partner's
// singleton: partner can ruff the rest. Spades and diamonds: one loser each.
struct ShortRuffCase {
  int tricksDone;
  int declarerTricks;
  bool shortRuff;
};

class ShortRuffAfterTheRace : public LeadEvaluation,
                              public ::testing::WithParamInterface<ShortRuffCase> {};

TEST_P(ShortRuffAfterTheRace, KeptOnlyWhileMoreTricksAreNeeded) {
  const ShortRuffCase& c = GetParam();
  Deal({{"5.KQ3.2.A32", "Q.A.A.KQ5", "6.2.3.4", "J.4.K.J76"},
        Hearts,
        South,
        4,
        North,
        c.tricksDone,
        c.declarerTricks});
  e.EvaluateLeads();
  ASSERT_EQ(V(Hearts).Tricks, -1);
  ASSERT_EQ(V(Hearts).Tricks2, 2);
  EXPECT_EQ(V(Clubs).Tricks, 1);
  EXPECT_EQ(e.TheirSureTricks, 3);
  // The trump winners after the lost trump count once the trumps are surveyed again.
  EXPECT_EQ(e.SureTricks, 3);
  EXPECT_EQ(e.ShortRuff, c.shortRuff);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, ShortRuffAfterTheRace,
    ::testing::Values(ShortRuffCase{9, 6, true},    // 4 more tricks needed, 3 sure
                      ShortRuffCase{9, 7, false},   // the 3 sure tricks are enough
                      ShortRuffCase{12, 0, false},  // our one sure trick covers the last trick
                      ShortRuffCase{9, 0, true}));

TEST_F(LeadEvaluation, FinessePositionInTheShortHand) {
  // Partner's A-Q-10 over LHO's king: the queen finesse wins, two of three tricks are sure.
  Deal({{".432..", ".K65..", ".AQT..", ".987.."}, NoTrump, West, 3, North, 10, 5});
  e.EvaluateLeads();
  ASSERT_EQ(V(Hearts).Finesse, 1);
  EXPECT_EQ(V(Hearts).Tricks, 2);
  EXPECT_EQ(e.SureTricks, 2);
  EXPECT_TRUE(e.AnyFinesse);
  EXPECT_TRUE(e.FinesseShort);
}

// Hearts: North's 3-2 and partner's 4 against LHO's A-K-5 and RHO's singleton queen; RHO, with
// a trump, can ruff the next round once LHO is in, and LHO holds the top hearts.
struct RuffRiskCase {
  const char* name;
  TSeat declarer;
  const char* east;
  const char* west;
  bool oppRuffRisk;
  bool trumpVoid;
};

class OpponentRuffRisk : public LeadEvaluation,
                         public ::testing::WithParamInterface<RuffRiskCase> {};

TEST_P(OpponentRuffRisk, WhenTheShortOpponentCanBeReached) {
  const RuffRiskCase& c = GetParam();
  Deal({{"AK.32..", c.east, "Q.4..", c.west}, Spades, c.declarer, 4, North, 9, 5});
  e.EvaluateLeads();
  ASSERT_EQ(V(Hearts).Tricks, -1);
  EXPECT_EQ(e.OppRuffRisk, c.oppRuffRisk);
  // North, void in clubs and diamonds, holds trumps.
  EXPECT_EQ(e.TrumpVoid, c.trumpVoid);
  EXPECT_EQ(V(Clubs).LeadScore, -1000);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, OpponentRuffRisk,
    ::testing::Values(
        // Defending: only when the short opponent also has the fewer trumps.
        RuffRiskCase{"DefenderShortOpponentLongerTrumps", West, "J.AK5..", "T9.Q..", false, true},
        RuffRiskCase{"DefenderShortOpponentFewerTrumps", West, "J9.AK5..", "T.Q..", true, true},
        // Declaring: whenever they hold the top of the suit. North's partner has fewer trumps,
        // so North's voids do not make a trump void worth playing for.
        RuffRiskCase{"Declarer", South, "J.AK5..", "T9.Q..", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Predicates --------------------------------------------------------------------------

using Layout = testing::SuitLayout;

struct PredicateCase {
  const char* name;
  Layout layout;  // hearts from North's side, declarer West
  std::function<void(Game&, PlayEngine&)> setUp;
  std::function<int(PlayEngine&)> predicate;
  int expected;
};

class LeadPredicates : public ::testing::TestWithParam<PredicateCase> {};

TEST_P(LeadPredicates, OnSmallLayouts) {
  const PredicateCase& c = GetParam();
  Game game;
  PlayEngine engine(game);
  testing::DealLayout(game, engine, c.layout);
  engine.Estimate(Hearts);
  if (c.setUp) c.setUp(game, engine);
  engine.CurrentView = &engine.View(North, Hearts);
  EXPECT_EQ(c.predicate(engine), c.expected);
}

void Nothing(Game&, PlayEngine&) {}
auto Set(int PlayEngine::*field, int value) {
  return [=](Game&, PlayEngine& e) { e.*field = value; };
}
auto SetFlag(bool PlayEngine::*field, bool value) {
  return [=](Game&, PlayEngine& e) { e.*field = value; };
}

// Spades trumps, the usual split: own A-K, partner's queen, LHO's jack, RHO's ten.
constexpr std::array<const char*, 4> OneEach{"AK", "Q", "J", "T"};

// Diamonds A-K opposite partner's singleton: two tricks, then partner ruffs (the estimate as
// given, with the finesse figure); hearts is the suit being scored, its lengths decide whether an
// opponent ruffs first.
auto DiamondsRunTwo(int finesse) {
  return [=](Game& g, PlayEngine& e) {
    SetHolding(g, North, Diamonds, "AK");
    SetHolding(g, South, Diamonds, "2");
    TSuitView& d = e.View(North, Diamonds);
    d.Tricks = 2;
    d.Finesse = finesse;
  };
}
int TrumpControlOther(PlayEngine& e) { return int{e.TrumpControlOther()}; }

const PredicateCase Predicates[] = {
    {"OppRuffAfterLhoShort",
     {"AK", "2", "3", "54", Spades, {"A", "", "2", ""}},
     Nothing,
     [](PlayEngine& e) { return int{e.OppRuffAfter(1)}; },
     1},
    {"OppRuffAfterNotYet",
     {"AK", "2", "3", "54", Spades, {"A", "", "2", ""}},
     Nothing,
     [](PlayEngine& e) { return int{e.OppRuffAfter(0)}; },
     0},
    {"BothOppsHold",
     {"AK", "2", "3", "54"},
     Nothing,
     [](PlayEngine& e) { return int{e.BothOppsHold()}; },
     1},
    {"BothOppsHoldOneVoid",
     {"AK", "2", "3", ""},
     Nothing,
     [](PlayEngine& e) { return int{e.BothOppsHold()}; },
     0},
    // LHO's singleton king falls under the ace, partner's queen then beats RHO's cards.
    {"DropSingleton",
     {"AQ2", "3", "K", "54"},
     Nothing,
     [](PlayEngine& e) { return int{e.DropSingleton()}; },
     1},
    {"DropSingletonKingGuarded",
     {"AQ2", "3", "KJ", "54"},
     Nothing,
     [](PlayEngine& e) { return int{e.DropSingleton()}; },
     0},
    // Own singleton ace blocks partner's K-Q with no entry to partner.
    {"BlockingWinner",
     {"A", "KQ2", "43", "65"},
     Nothing,
     [](PlayEngine& e) { return int{e.BlockingWinner()}; },
     1},
    {"BlockingWinnerPartnerHasEntries",
     {"A", "KQ2", "43", "65"},
     Set(&PlayEngine::PdEntriesTotal, 2),
     [](PlayEngine& e) { return int{e.BlockingWinner()}; },
     0},
    {"OutlastNoTrumpLhoOut",
     {"AK", "QJ", "32", "4", Spades, {"A", "K", "", "Q"}},
     Nothing,
     [](PlayEngine& e) { return int{e.OutlastNoTrump()}; },
     1},
    {"OutlastNoTrumpLhoLonger",
     {"AK", "QJ", "532", "4", Spades, {"A", "K", "", "Q"}},
     Nothing,
     [](PlayEngine& e) { return int{e.OutlastNoTrump()}; },
     0},
    // A-K win two hearts before RHO ruffs; partner's singleton can ruff the third.
    {"RuffInShortPartner",
     {"AKQ", "2", "543", "76", Spades, OneEach},
     Set(&PlayEngine::OppShortLast, 2),
     [](PlayEngine& e) { return int{e.RuffInShort(Hearts)}; },
     1},
    {"RuffInShortPartnerNotShortEnough",
     {"AKQ", "2", "543", "76", Spades, OneEach},
     [](Game&, PlayEngine& e) {
       e.OppShortLast = 1;
       e.OurTrumpLen = 2;
     },
     [](PlayEngine& e) { return int{e.RuffInShort(Hearts)}; },
     0},
    // Own singleton under partner's A-K-Q: own hand ruffs, partner's winners need no entry.
    {"RuffInShortOwnHand",
     {"2", "AKQ", "543", "76", Spades, OneEach},
     Set(&PlayEngine::OppShortLast, 2),
     [](PlayEngine& e) { return int{e.RuffInShort(Hearts)}; },
     1},
    // Own ace wins one; partner's 4-3-2 lie below theirs and partner cannot be reached.
    {"RuffInShortPartnerUnreachable",
     {"A", "432", "K5", "76", Spades, OneEach},
     Set(&PlayEngine::OppShortLast, 2),
     [](PlayEngine& e) { return int{e.RuffInShort(Hearts)}; },
     0},
    {"RuffInShortNoTrump",
     {"AKQ", "2", "543", "76"},
     Set(&PlayEngine::OppShortLast, 2),
     [](PlayEngine& e) { return int{e.RuffInShort(Hearts)}; },
     0},
    {"PdRuffValueNeedsATopTrump",
     {"AKQ", "2", "543", "76", Spades, OneEach, 1},
     Nothing,
     [](PlayEngine& e) { return int{e.PdRuffValue()}; },
     0},
    {"PdRuffValueWithMyTrumpTop",
     {"AKQ", "2", "543", "76", Spades, OneEach, 1},
     SetFlag(&PlayEngine::MyTrumpTop, true),
     [](PlayEngine& e) { return int{e.PdRuffValue()}; },
     1},
    {"PdRuffValueTheyHaveNoTrumps",
     {"AKQ", "2", "543", "76", Spades, OneEach, 0},
     Nothing,
     [](PlayEngine& e) { return int{e.PdRuffValue()}; },
     1},
    {"PdRuffValuePartnerTooLong",
     {"AKQ9", "J32", "54", "76", Spades, OneEach, 0},
     Nothing,
     [](PlayEngine& e) { return int{e.PdRuffValue()}; },
     0},
    // LHO, as short as partner, overruffs with the king and does not have to keep it.
    {"PdRuffValueLhoOverruffs",
     {"AK3", "2", "5", "764", Spades, {"A", "2", "K", "Q"}, 1},
     [](Game&, PlayEngine& e) {
       e.OurTrumpLen = 1;
       e.MyTrumpTop = true;
     },
     [](PlayEngine& e) { return int{e.PdRuffValue()}; },
     0},
    {"PdRuffValueLhoBelowPartner",
     {"AK3", "2", "5", "764", Spades, {"A", "J", "T", "Q"}, 1},
     [](Game&, PlayEngine& e) {
       e.OurTrumpLen = 1;
       e.MyTrumpTop = true;
     },
     [](PlayEngine& e) { return int{e.PdRuffValue()}; },
     1},
    {"MyRuffValueNeedsATopTrump",
     {"2", "AKQ", "543", "76", Spades, OneEach, 1},
     Nothing,
     [](PlayEngine& e) { return int{e.MyRuffValue()}; },
     0},
    {"MyRuffValueTheyHaveNoTrumps",
     {"2", "AKQ", "543", "76", Spades, OneEach, 0},
     Nothing,
     [](PlayEngine& e) { return int{e.MyRuffValue()}; },
     1},
    {"MyRuffValueRhoRuffsFirst",
     {"2", "AKQ", "543", "7", Spades, OneEach, 0},
     Nothing,
     [](PlayEngine& e) { return int{e.MyRuffValue()}; },
     0},
    {"MyRuffValueNoTrump",
     {"2", "AKQ", "543", "76"},
     Nothing,
     [](PlayEngine& e) { return int{e.MyRuffValue()}; },
     0},
    {"TrumpAdjustPartnerShorter",
     {"AK", "2", "3", "54", Spades, {"AK", "", "J", "T"}},
     Nothing,
     [](PlayEngine& e) { return e.TrumpAdjust(100); },
     260},
    {"TrumpAdjustPartnerShorterThanThem",
     {"AK", "2", "3", "54", Spades, {"A", "Q", "J", "T"}, 2},
     Nothing,
     [](PlayEngine& e) { return e.TrumpAdjust(100); },
     150},
    {"TrumpAdjustRhoHoldsTrumps",
     {"AK", "2", "3", "54", Spades, {"A", "QJ", "T", "9"}, 1},
     Nothing,
     [](PlayEngine& e) { return e.TrumpAdjust(100); },
     -40},
    // Partner's second trump is below LHO's: LHO cannot overruff profitably.
    {"TrumpAdjustPartnerOverLho",
     {"AK", "5", "32", "", Spades, {"A", "K3", "QJ", ""}, 2},
     Nothing,
     [](PlayEngine& e) { return e.TrumpAdjust(100); },
     410},
    {"TrumpAdjustLhoOverPartnersSecond",
     {"AK", "2", "43", "", Spades, {"A", "KQ", "J3", ""}, 2},
     Nothing,
     [](PlayEngine& e) { return e.TrumpAdjust(100); },
     -40},
    {"MyVoidOrFitPartnerVoid",
     {"AK", "", "3", "54"},
     Nothing,
     [](PlayEngine& e) { return int{e.MyVoidOrFit(Hearts)}; },
     1},
    {"MyVoidOrFitSingletonOppositeLength",
     {"AKQ2", "3", "654", "987"},
     Nothing,
     [](PlayEngine& e) { return int{e.MyVoidOrFit(Hearts)}; },
     1},
    {"MyVoidOrFitRhoShort",
     {"AKQ2", "3", "654", "98"},
     Nothing,
     [](PlayEngine& e) { return int{e.MyVoidOrFit(Hearts)}; },
     0},
    {"MyVoidOrFitTrumpSuit",
     {"AK", "", "3", "54", Hearts, {"AK", "", "3", "54"}},
     Nothing,
     [](PlayEngine& e) { return int{e.MyVoidOrFit(Hearts)}; },
     0},
    {"OppRuffFirstShorterLhoVoid",
     {"AK", "2", "", "54", Spades, {"A", "", "2", "KQ"}},
     Nothing,
     [](PlayEngine& e) { return int{e.OppRuffFirst()}; },
     1},
    {"OppRuffFirstEqualTrumps",
     {"AK", "2", "", "54", Spades, {"A", "", "2", "K"}},
     Nothing,
     [](PlayEngine& e) { return int{e.OppRuffFirst()}; },
     0},
    // Partner, with fewer trumps, is short in hearts opposite own length.
    {"ShortTrumpRuffPartner",
     {"AKQ", "2", "543", "76", Spades, OneEach},
     Nothing,
     [](PlayEngine& e) { return int{e.ShortTrumpRuff()}; },
     1},
    {"ShortTrumpRuffEqualTrumps",
     {"AKQ", "2", "543", "76", Spades, {"A", "Q", "J", "T"}},
     Nothing,
     [](PlayEngine& e) { return int{e.ShortTrumpRuff()}; },
     0},
    {"OppSingletonUnderRho",
     {"32", "4", "65", "K"},
     Nothing,
     [](PlayEngine& e) { return int{e.OppSingletonUnder()}; },
     1},
    {"OppSingletonAboveLhos",
     {"32", "4", "K5", "6"},
     Nothing,
     [](PlayEngine& e) { return int{e.OppSingletonUnder()}; },
     0},
    // They take two hearts; LHO has fewer trumps and RHO a singleton; our four trumps to their
    // three.
    {"OppTrumpPartnerSingleton",
     {"32", "54", "AK6", "Q", Spades, {"AK8", "Q", "J", "T9"}},
     Nothing,
     [](PlayEngine& e) { return int{e.OppTrumpPartnerSingleton(Hearts)}; },
     1},
    {"OppTrumpPartnerSingletonEqualTrumps",
     {"32", "54", "AK6", "Q", Spades, {"AK", "Q", "J", "T9"}},
     Nothing,
     [](PlayEngine& e) { return int{e.OppTrumpPartnerSingleton(Hearts)}; },
     0},
    {"OppTrumpPartnerSingletonOneLoser",
     {"32", "4", "AK6", "Q", Spades, {"AK8", "Q", "J", "T9"}},
     Nothing,
     [](PlayEngine& e) { return int{e.OppTrumpPartnerSingleton(Hearts)}; },
     0},
    {"LhoOverruffsPdSameLength",
     {"AK", "", "3", "54", Spades, {"A", "5", "K", ""}},
     Nothing,
     [](PlayEngine& e) { return int{e.LhoOverruffsPd()}; },
     1},
    {"LhoOverruffsPdWithASpareLow",
     {"AK", "", "3", "54", Spades, {"A", "5", "K2", ""}},
     Nothing,
     [](PlayEngine& e) { return int{e.LhoOverruffsPd()}; },
     1},
    {"LhoOverruffsPdSpareAbovePartner",
     {"AK", "", "3", "54", Spades, {"A", "5", "K7", ""}},
     Nothing,
     [](PlayEngine& e) { return int{e.LhoOverruffsPd()}; },
     0},
    {"LhoOverruffsPdPartnerHigher",
     {"AK", "", "3", "54", Spades, {"A", "Q", "J", ""}},
     Nothing,
     [](PlayEngine& e) { return int{e.LhoOverruffsPd()}; },
     0},
    {"LhoOverruffsPdLhoShorter",
     {"AK", "", "3", "54", Spades, {"A", "Q5", "K", ""}},
     Nothing,
     [](PlayEngine& e) { return int{e.LhoOverruffsPd()}; },
     0},
    // East holds the top heart.
    {"ReachOrBeatByTheTopCard",
     {"K", "", "A", "2"},
     Nothing,
     [](PlayEngine& e) { return int{e.ReachOrBeat(East, Hearts)}; },
     1},
    // East's king is below North's ace (a view never looked at before must not miss it).
    {"ReachOrBeatNeither",
     {"A", "", "K", "2"},
     Nothing,
     [](PlayEngine& e) { return int{e.ReachOrBeat(East, Hearts)}; },
     0},
    // West can lead a club to East's club ace.
    {"ReachOrBeatThroughAnotherSuit",
     {"A", "", "K", "2"},
     [](Game& g, PlayEngine&) {
       SetHolding(g, East, Clubs, "A");
       SetHolding(g, West, Clubs, "3");
     },
     [](PlayEngine& e) { return int{e.ReachOrBeat(East, Hearts)}; },
     1},
    // The diamonds run before RHO, with two hearts, can ruff.
    {"TrumpControlOtherSuitRunsBeforeTheyCanRuff",
     {"32", "54", "AK", "QJ", Spades, OneEach},
     DiamondsRunTwo(0),
     TrumpControlOther,
     1},
    {"TrumpControlOtherNotWhenAnOpponentIsAsShortAsTheShortHand",
     {"32", "54", "AK", "Q", Spades, OneEach},
     DiamondsRunTwo(0),
     TrumpControlOther,
     0},
    {"TrumpControlOtherNotOnAFinesse",
     {"32", "54", "AK", "QJ", Spades, OneEach},
     DiamondsRunTwo(1),
     TrumpControlOther,
     0},
    {"TrumpControlOtherNeverInNoTrump",
     {"32", "54", "AK", "QJ"},
     DiamondsRunTwo(0),
     TrumpControlOther,
     0},
};

INSTANTIATE_TEST_SUITE_P(Layouts, LeadPredicates, ::testing::ValuesIn(Predicates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LeadCounts, TricksMarginsAndTheOpeningLeadSuit) {
  Game g;
  PlayEngine e(g);
  testing::DealLayout(g, e, {"A", "", "K", "2"});  // 3-level contract, declarer West
  g.CardsPlayed = 24;
  g.TricksDone = 6;
  g.DeclarerTricks = 5;
  g.PlayRecord[0].Card = MakeCard(12, Diamonds);
  EXPECT_EQ(e.DefenderMargin(), 3);     // 5 - 3 - 6 + 7
  EXPECT_EQ(e.TricksNeededLess1(), 3);  // North defends: 8 - 3 - one trick - 1
  EXPECT_EQ(e.OpeningLeadSuit(), Diamonds);
  e.MyRuffSuits = 1;
  EXPECT_FALSE(e.BothRuff());
  e.PdRuffSuits = 2;
  EXPECT_TRUE(e.BothRuff());
}

// ---- FallbackScore -------------------------------------------------------------------------

struct FallbackCase {
  const char* name;
  Layout layout;
  int expected;
  int forcedFinesse = 9;  // 9: as estimated
};

class FallbackScoreTest : public ::testing::TestWithParam<FallbackCase> {};

TEST_P(FallbackScoreTest, ScoresALosingSuit) {
  const FallbackCase& c = GetParam();
  Game game;
  PlayEngine engine(game);
  testing::DealLayout(game, engine, c.layout);
  engine.Estimate(Hearts);
  TSuitView& v = engine.View(North, Hearts);
  if (c.forcedFinesse != 9) v.Finesse = c.forcedFinesse;
  EXPECT_EQ(engine.FallbackScore(Hearts), c.expected);
  EXPECT_EQ(engine.CurrentView, &v);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, FallbackScoreTest,
    ::testing::Values(
        // RHO's A-K-Q take every heart, LHO is void and cannot reach RHO elsewhere.
        FallbackCase{"DeadLoser", {"32", "4", "", "AKQ"}, 1},
        // They cash two; nothing of ours is left to win.
        FallbackCase{"NothingAfterwards", {"32", "4", "5", "AK"}, 110},
        FallbackCase{"NothingAfterwardsFinesseFavours", {"32", "4", "5", "AK"}, 130, 1},
        FallbackCase{"NothingAfterwardsFinesseFails", {"32", "4", "5", "AK"}, 55, -1},
        // LHO's singleton ace over all our cards, RHO with more: North's queen wins later.
        FallbackCase{"OpponentsSingletonTop", {"Q32", "4", "A", "K5"}, 120},
        // North's queen close under RHO's ace-king.
        FallbackCase{"HonourUnderRhosHonours", {"Q32", "4", "54", "AK"}, 50},
        // North's eight just below RHO's nine: scored by North's length.
        FallbackCase{"JustBelowRho", {"872", "4", "T5", "93"}, 3},
        // Partner's queen between LHO's J-T and RHO's A-K, North's cards below LHO's ten.
        FallbackCase{"PartnerBetween", {"98", "Q32", "JT", "AK"}, 40},
        FallbackCase{"ByLaterTricks", {"98", "Q32", "J4", "AK"}, 106}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Random positions ----------------------------------------------------------------------

// Everything an evaluation leaves for the decisions after it.
std::vector<int> Figures(const PlayEngine& e, TSeat seat) {
  std::vector<int> f{e.SureTricks,      e.TheirSureTricks, e.SideSureTricks,   e.TrumpTricksOurs,
                     e.PdVoidTricks,    e.TricksToGo,      e.MyEntriesTotal,   e.PdEntriesTotal,
                     e.LhoEntriesTotal, e.RhoEntriesTotal, e.MyRuffSuits,      e.PdRuffSuits,
                     e.TheirTrumpLen,   e.OurTrumpLen,     e.TheirTrumpTricks, e.MyTrumpTop,
                     e.PdTrumpTop,      e.SecondWinner,    e.ReachPd,          e.ShortRuff,
                     e.OppRuffRisk,     e.MyShortest,      e.PdShortest,       e.OppShortLast,
                     e.FinesseShort,    e.AnyFinesse,      e.BoostFlag,        e.TrumpVoid};
  for (const TSuitView& v : e.Views[seat]) f.insert(f.end(), {v.LeadScore, v.Tricks, v.TrickSum});
  return f;
}

TEST(LeadEvaluationRandom, EverySuitHeldScoresTheHandsStayAndAgainGivesTheSame) {
  std::mt19937 random(20261211);
  for (int deal = 0; deal < 300; ++deal) {
    Game g;
    PlayEngine e(g);
    testing::ThrowOnFailure(e);
    testing::DealRandomly(g, random);
    g.ContractLevel = static_cast<std::uint8_t>(1 + random() % 7);
    g.Trump = static_cast<TStrain>(random() % 5);
    g.ContractCall = BidCode(g.ContractLevel, g.Trump);
    g.Declarer = static_cast<TSeat>(random() % 4);
    e.SetUpPlay();
    const int tricks = static_cast<int>(random() % 13);
    for (int i = 0; i < 4 * tricks; ++i) e.PlayCard(testing::RandomLegalCard(g, random));
    SCOPED_TRACE("deal " + std::to_string(deal) + ", trump " + std::to_string(g.Trump) +
                 ", after " + std::to_string(tricks) + " tricks");

    std::array<std::array<RankMask, 4>, 4> holdings{};
    std::array<std::array<int, 4>, 4> lengths{};
    for (TSeat seat = 0; seat < 4; ++seat)
      for (TSuit s = 0; s < 4; ++s) {
        holdings[seat][s] = g.Hands[seat].Suits[s].Holding;
        lengths[seat][s] = g.Hands[seat].Suits[s].Length;
      }
    const TSeat onLead = g.SeatToPlay;
    const int cardsPlayed = g.CardsPlayed;

    e.EvaluateLeads();

    for (TSuit s = 0; s < 4; ++s) {
      const TSuitView& v = e.View(onLead, s);
      if (g.Hands[onLead].Suits[s].Length > 0)
        EXPECT_GE(v.LeadScore, 1) << "suit " << int{s};
      else
        EXPECT_EQ(v.LeadScore, -1000) << "suit " << int{s};
    }
    for (TSeat seat = 0; seat < 4; ++seat)
      for (TSuit s = 0; s < 4; ++s) {
        EXPECT_EQ(g.Hands[seat].Suits[s].Holding, holdings[seat][s]);
        EXPECT_EQ(g.Hands[seat].Suits[s].Length, lengths[seat][s]);
      }
    EXPECT_EQ(g.SeatToPlay, onLead);
    EXPECT_EQ(g.CardsPlayed, cardsPlayed);
    const std::vector<int> first = Figures(e, onLead);
    e.EvaluateLeads();
    EXPECT_EQ(Figures(e, onLead), first) << "a second evaluation of the same position differs";

    // The trump totals are the real trump lengths, and nothing of them in no trump.
    if (g.Trump == NoTrump) {
      EXPECT_EQ(e.TheirTrumpLen, 0);
      EXPECT_EQ(e.OurTrumpLen, 0);
      EXPECT_FALSE(e.ShortRuff);
      EXPECT_FALSE(e.OppRuffRisk);
    } else {
      const auto trumps = [&](TSeat seat) { return g.Hands[seat].Suits[g.Trump].Length; };
      EXPECT_EQ(e.OurTrumpLen, std::max(trumps(onLead), trumps(PartnerOf(onLead))));
      EXPECT_EQ(e.TheirTrumpLen,
                std::max(trumps(NextSeat(onLead)), trumps(PartnerOf(NextSeat(onLead)))));
    }
  }
}

}  // namespace
}  // namespace karvane
