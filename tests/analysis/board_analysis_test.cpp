#include <gtest/gtest.h>

#include "analysis/board_analysis.h"
#include "analysis/solver.h"
#include "analysis_test_support.h"

namespace karvane {
namespace {

using test::Board;
using test::Card;

// Three-card endings in no trump, South declaring and West leading.
//
// A: North AQ of spades and the two of clubs, East 76 of spades and the three of clubs, South 32
// of spades and the ace of diamonds, West K5 of spades and the jack of diamonds. Leading a spade
// holds North-South to two tricks (the king takes the ace or is caught, and East's club three
// beats North's club two at the end). The diamond jack lets South in to lead towards the AQ:
// three tricks, unless North then goes up with the ace instead of finessing the queen.
//
// B: North AQ of spades and the two of diamonds, East K4 of spades and the three of diamonds,
// South 32 of spades and the ace of diamonds, West 65 of spades and the four of diamonds. East's
// king sits over the queen: two tricks for North-South however they play, unless East throws the
// king under the ace.
struct CostlyCard {
  int Index;
  int Cost;
  std::vector<CardWord> Better;
};

struct Ending {
  const char* Name;
  const char* Deal;
  const char* Play;
  int Before;  // declarer's side's tricks before the lead
  int After;   // and after the last card
  std::vector<CostlyCard> Costly;
};

const Ending Endings[] = {
    {"finesse refused after a gift",
     "N:AQ...2 76...3 32..A. K5..J.",
     "WDJ NC2 EC3 SDA  SS2 WS5 NSA ES6  NSQ ES7 SS3 WSK",
     2,
     2,
     {{0, 1, {Card("SK"), Card("S5")}}, {6, 1, {Card("SQ")}}}},
    {"king thrown under the ace",
     "N:AQ..2. K4..3. 32..A. 65..4.",
     "WD4 ND2 ED3 SDA  SS2 WS5 NSA ESK  NSQ ES4 SS3 WS6",
     2,
     3,
     {{7, 1, {Card("S4")}}}},
};

TEST(CardPlay, CostlyCardsOfShortEndings) {
  for (const Ending& e : Endings) {
    SCOPED_TRACE(e.Name);
    const FinishedBoard board = Board(e.Deal, BidCode(1, NoTrump), South, e.Play);
    const auto analysis = AnalyseCardPlay(board);
    ASSERT_TRUE(analysis.has_value());
    EXPECT_EQ(analysis->Problem, "");
    ASSERT_EQ(analysis->Cards.size(), 12u);
    EXPECT_EQ(analysis->Cards.front().TricksBefore, e.Before);
    EXPECT_EQ(analysis->Cards.back().TricksAfter, e.After);
    std::size_t next = 0;
    for (int i = 0; i < 12; ++i) {
      const CardAnalysis& card = analysis->Cards[i];
      EXPECT_EQ(card.Card, board.Play[i].Card);
      EXPECT_EQ(card.Seat, board.Play[i].Seat);
      if (i > 0) {
        EXPECT_EQ(card.TricksBefore, analysis->Cards[i - 1].TricksAfter);
      }
      if (next < e.Costly.size() && e.Costly[next].Index == i) {
        EXPECT_EQ(card.Cost, e.Costly[next].Cost) << "card " << i;
        EXPECT_EQ(card.Better, e.Costly[next].Better) << "card " << i;
        EXPECT_EQ(BetterCards(board, i), e.Costly[next].Better) << "card " << i;
        ++next;
      } else {
        EXPECT_EQ(card.Cost, 0) << "card " << i;
        EXPECT_TRUE(card.Better.empty()) << "card " << i;
      }
    }
  }
}

TEST(CardPlay, BetterCardsOnlyWhenAsked) {
  const Ending& e = Endings[0];
  const auto analysis = AnalyseCardPlay(Board(e.Deal, BidCode(1, NoTrump), South, e.Play),
                                        AnalysisOptions{.FindBetterCards = false});
  ASSERT_TRUE(analysis.has_value());
  EXPECT_EQ(analysis->Cards[6].Cost, 1);
  EXPECT_TRUE(analysis->Cards[6].Better.empty());
}

TEST(CardPlay, IllegalPlaysAreNamedNotAnalysed) {
  const Ending& e = Endings[0];
  const struct {
    const char* play;
    const char* problem;
  } cases[] = {
      {"NSA", "card 1 (AS) is played by North instead of West"},
      {"WSA", "card 1 (AS) is not in West's hand"},
      {"WS5 NC2", "card 2 (2C): North does not follow suit"},
      {"WDJ NC2 EC3 SDA WS5", "card 5 (5S) is played by West instead of South"},
  };
  for (const auto& c : cases) {
    const auto analysis = AnalyseCardPlay(Board(e.Deal, BidCode(1, NoTrump), South, c.play));
    ASSERT_TRUE(analysis.has_value());
    EXPECT_EQ(analysis->Problem, c.problem);
    EXPECT_TRUE(analysis->Cards.empty());
  }
  FinishedBoard notACard = Board(e.Deal, BidCode(1, NoTrump), South);
  notACard.Play = {{0x6000 | 3, West}};
  EXPECT_EQ(AnalyseCardPlay(notACard)->Problem, "card 1 (?) is not a card");
}

constexpr const char* FullDeal =
    "N:KT5.AJ8543.KJ.K5 Q6432.T62.7.T973 AJ9.Q9.QT963.862 87.K7.A8542.AQJ4";

// A whole board played by a careless rule (always the lowest legal card): every card's value
// moves the right way for its side, the costs add up to the difference between double dummy and
// the result, and every costly card has better cards that exclude it.
TEST(BoardAnalysis, WholeBoardPlayedBadly) {
  FinishedBoard board = Board(FullDeal, BidCode(4, Hearts), North);
  test::PlayOut(board, [](const PlayReplay&, const std::vector<CardWord>& legal) {
    CardWord lowest = legal.front();
    for (CardWord w : legal) {
      if (CardRank(w) < CardRank(lowest)) lowest = w;
    }
    return lowest;
  });
  const auto analysis = AnalyseBoard(board);
  ASSERT_TRUE(analysis.has_value());
  ASSERT_TRUE(analysis->ContractTricks.has_value());
  EXPECT_EQ(*analysis->ContractTricks, analysis->Table.Tricks[Hearts][North]);
  ASSERT_EQ(analysis->Play.size(), 52u);
  EXPECT_EQ(analysis->Play.front().TricksBefore, *analysis->ContractTricks);
  EXPECT_EQ(analysis->Play.back().TricksAfter, board.DeclarerTricks);
  EXPECT_EQ(analysis->TricksLost(NorthSouth) - analysis->TricksLost(EastWest),
            *analysis->ContractTricks - board.DeclarerTricks);
  int costly = 0;
  for (std::size_t i = 0; i < 52; ++i) {
    const CardAnalysis& card = analysis->Play[i];
    const int change = card.TricksAfter - card.TricksBefore;
    if (SideOf(card.Seat) == NorthSouth) {
      EXPECT_LE(change, 0) << i;
    } else {
      EXPECT_GE(change, 0) << i;
    }
    EXPECT_EQ(card.Cost, std::abs(change)) << i;
    if (card.Cost > 0) {
      ++costly;
      EXPECT_FALSE(card.Better.empty()) << i;
      EXPECT_EQ(std::find(card.Better.begin(), card.Better.end(), card.Card), card.Better.end());
    }
  }
  EXPECT_GT(costly, 0);
}

// Played double-dummy best by every seat: no card costs anything and the result is the table's.
TEST(BoardAnalysis, WholeBoardPlayedBest) {
  FinishedBoard board = Board(FullDeal, BidCode(3, NoTrump), South);
  test::PlayOut(board, [&](const PlayReplay& replay, const std::vector<CardWord>& legal) {
    const auto values = SolvePosition(replay.Remaining(), NoTrump, replay.Leader(), replay.Trick());
    CardValue best{legal.front(), -1};
    for (const CardValue& v : values) {
      if (v.Tricks > best.Tricks) best = v;
    }
    return best.Card;
  });
  const auto analysis = AnalyseBoard(board);
  ASSERT_TRUE(analysis.has_value());
  EXPECT_EQ(board.DeclarerTricks, analysis->Table.Tricks[NoTrump][South]);
  EXPECT_EQ(analysis->TricksLost(NorthSouth), 0);
  EXPECT_EQ(analysis->TricksLost(EastWest), 0);
}

TEST(BoardAnalysis, SkippedPlayAndPassedOutGiveTableAndParOnly) {
  FinishedBoard skipped = Board(FullDeal, BidCode(2, Spades), East);
  skipped.DeclarerTricks = 8;
  const auto a = AnalyseBoard(skipped);
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(a->ContractTricks, a->Table.Tricks[Spades][East]);
  EXPECT_TRUE(a->Play.empty());
  EXPECT_EQ(a->PlayProblem, "");

  const FinishedBoard passed = Board(FullDeal, CallPass, North);
  const auto b = AnalyseBoard(passed);
  ASSERT_TRUE(b.has_value());
  EXPECT_FALSE(b->ContractTricks.has_value());
  EXPECT_TRUE(b->Play.empty());
  EXPECT_EQ(b->Table, a->Table);
  EXPECT_EQ(b->Par, SolvePar(b->Table, North, 0));
}

// The contract's double-dummy tricks are declarer's, not dummy's. East holds seven running
// diamonds: in no trump from North he leads them and North-South keep the other six tricks; from
// South, West (without a diamond) leads, and North's thirteen top cards take every trick.
TEST(BoardAnalysis, TheContractsTricksAreDeclarersNotDummys) {
  const std::string deal = "N:AKQJT.AKQJT..AKQ .32.AKQJT98.5432 98765..765432.76 432.987654..JT98";
  const struct {
    TSeat Declarer;
    int Tricks;
  } cases[] = {{North, 6}, {South, 13}};
  for (const auto& c : cases) {
    const FinishedBoard board = test::Board(deal, BidCode(3, NoTrump), c.Declarer);
    const std::optional<BoardAnalysis> analysis = AnalyseBoard(board);
    ASSERT_TRUE(analysis.has_value());
    EXPECT_EQ(analysis->Table.Tricks[NoTrump][c.Declarer], c.Tricks);
    EXPECT_EQ(analysis->ContractTricks, c.Tricks) << int(c.Declarer);
  }
}

TEST(BoardAnalysis, StopsWhenAskedAndRefusesABadDeal) {
  std::stop_source stop;
  stop.request_stop();
  EXPECT_FALSE(AnalyseBoard(Board(FullDeal, CallPass, North), {}, stop.get_token()).has_value());
  EXPECT_THROW(AnalyseBoard(Board("N:AK... - - -", CallPass, North)), SolverError);
  EXPECT_THROW(AnalyseBoard(Board("not a deal", CallPass, North)), SolverError);
  // An ending analyses its play but has no table.
  EXPECT_THROW(AnalyseBoard(Board(Endings[0].Deal, BidCode(1, NoTrump), South)), SolverError);
  // Hands of different sizes make no position.
  EXPECT_THROW(AnalyseCardPlay(Board("N:AQ...2 76... 32..A. K5..J.", BidCode(1, NoTrump), South)),
               SolverError);
}

TEST(FinishedBoardOf, TakesWhatTheGameHolds) {
  Game game;
  game.DealText = FullDeal;
  game.Dealer = East;
  game.Vulnerability = 2;
  game.CallsSoFar = {"P", "1H", "P", "4H", "P", "P", "P"};
  game.ContractCall = BidCode(4, Hearts);
  game.Doubled = 0;
  game.Declarer = South;
  game.DeclarerTricks = 3;
  game.CardsPlayed = 2;
  game.PlayRecord[0] = {Card("SQ"), West};
  game.PlayRecord[1] = {Card("S5"), North};
  const FinishedBoard board = FinishedBoardOf(game, "3.7");
  EXPECT_EQ(board.BoardKey, "3.7");
  EXPECT_EQ(board.DealText, FullDeal);
  EXPECT_EQ(board.Dealer, East);
  EXPECT_EQ(board.Vulnerability, 2);
  EXPECT_EQ(board.Auction,
            (std::vector<TCallCode>{CallPass, BidCode(1, Hearts), CallPass, BidCode(4, Hearts),
                                    CallPass, CallPass, CallPass}));
  EXPECT_EQ(board.ContractCall, BidCode(4, Hearts));
  EXPECT_EQ(board.Declarer, South);
  EXPECT_EQ(board.DeclarerTricks, 3);
  EXPECT_EQ(board.Play, (std::vector<PlayedCard>{{Card("SQ"), West}, {Card("S5"), North}}));

  game.ContractCall = CallPass;
  const FinishedBoard passed = FinishedBoardOf(game, "3.7");
  EXPECT_TRUE(passed.PassedOut());
  EXPECT_TRUE(passed.Play.empty());
  EXPECT_EQ(passed.DeclarerTricks, 0);
}

}  // namespace
}  // namespace karvane
