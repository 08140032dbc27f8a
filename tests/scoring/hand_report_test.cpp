/*
 * Checks the hand report helpers. The auction is laid out in lines of four seats from North to
 * West, and call texts are rewritten with alerts numbered in order. MakeHandReportData gathers the
 * board from the Game, the ScoredBoard, the session text and an optional reading of the calls. The
 * play is arranged in columns from the opening leader to declarer, marking each trick's winner by
 * side.
 */
#include "scoring/hand_report.h"

#include <gtest/gtest.h>

#include "core/text_forms.h"

namespace karvane {
namespace {

PlayRecordEntry Card(const char* text, TSeat seat) { return {TextToCard(text), seat}; }

TEST(HandReport, AuctionLinesBeginAtTheDealerAndBreakAfterWest) {
  struct Case {
    std::size_t calls;
    TSeat dealer;
    int lines;
  };
  // The first line starts in the dealer's column. With West dealing, the first line holds one
  // call, so 6 calls take W | N E S W | N, which is 3 lines.
  const Case cases[] = {
      {9, West, 3},                  // W | N E S W | N E S W
      {6, West, 3},                  // W | N E S W | N: the last call needs a third line
      {2, West, 2},                  // W | N
      {4, North, 1},                 // N E S W
      {5, North, 2}, {4, South, 2},  // S W | N E
      {0, North, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AuctionLines(c.calls, c.dealer), c.lines)
        << c.calls << " calls, dealer " << +c.dealer;
}

TEST(HandReport, CallsArePlacedMarkedAndNumberedByAlert) {
  const std::vector<ReportCall> calls = ReportAuction(
      {"1C(!)", "X", "---", "2~D(!)", "XX", "P", "Pass", "", "3N", "Dbl", "X(!)"}, South);
  const std::vector<ReportCall> expected = {
      {0, South, "1~C(1)", 1, 0}, {0, West, "Dbl", 0, 1},  {1, East, "2~D(2)", 2, 3},
      {1, South, "ReDbl", 0, 4},  {1, West, "Pass", 0, 5}, {2, North, "Pass", 0, 6},
      {2, South, "3~N", 0, 8},    {2, West, "Dbl", 0, 9},  {3, North, "Dbl(3)", 3, 10},
  };
  ASSERT_EQ(calls.size(), expected.size());
  for (std::size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].Line, expected[i].Line) << i;
    EXPECT_EQ(calls[i].Seat, expected[i].Seat) << i;
    EXPECT_EQ(calls[i].Text, expected[i].Text) << i;
    EXPECT_EQ(calls[i].Alert, expected[i].Alert) << i;
    EXPECT_EQ(calls[i].Index, expected[i].Index) << i;
  }
}

// A call whose meaning is alerted gets "(!)" added, and the meanings are passed through unchanged.
TEST(HandReport, TheTablesReadingMarksTheAlertedCalls) {
  Game game;
  game.CallsSoFar = {"1N", "P", "2C", "P", "2D", "P", "3N", "P", "P", "P"};
  std::vector<bidding::CallMeaning> meanings(game.CallsSoFar.size());
  meanings[2].Alerted = true;  // Stayman
  meanings[4].Alerted = true;  // no major
  const HandReportData data = MakeHandReportData(game, ScoredBoard{}, "Finals - A", meanings);
  EXPECT_EQ(data.Calls,
            (std::vector<std::string>{"1N", "P", "2C(!)", "P", "2D(!)", "P", "3N", "P", "P", "P"}));
  EXPECT_EQ(data.Meanings, meanings);
  // Without a reading nothing is marked; a shorter reading marks what it covers.
  EXPECT_EQ(MakeHandReportData(game, ScoredBoard{}, "").Calls, game.CallsSoFar);
  meanings.resize(3);
  EXPECT_EQ(MakeHandReportData(game, ScoredBoard{}, "", meanings).Calls[2], "2C(!)");
}

// Columns start left of the declarer, with the opening leader, and run round so the declarer comes
// last.
TEST(HandReport, PlayColumnsRunFromTheOpeningLeaderToDeclarer) {
  EXPECT_EQ(PlayColumnSeats(South), (std::array<TSeat, 4>{West, North, East, South}));
  EXPECT_EQ(PlayColumnSeats(West), (std::array<TSeat, 4>{North, East, South, West}));
}

// Each trick is given in column order. The winner's card gets "+" when declarer's side won it and
// "-" when the defenders did. An unfinished trick leaves empty cells and no mark. In the second
// case North's 7D wins, because West's AH is a discard under no trump.
TEST(HandReport, TricksMarkTheWinnerByTheSideThatWonIt) {
  struct Case {
    const char* name;
    TSeat declarer;
    TStrain trump;
    std::vector<PlayRecordEntry> play;
    std::vector<ReportTrick> tricks;
  };
  const Case cases[] = {
      {"hearts by South: a top card, a defender's trump, a ruff, a trick begun",
       South,
       Hearts,
       {Card("KS", West), Card("2S", North), Card("5S", East), Card("AS", South), Card("3H", South),
        Card("4H", West), Card("KH", North), Card("AH", East), Card("2C", East), Card("5H", South),
        Card("3C", West), Card("4C", North), Card("QD", South), Card("2D", West)},
       {{"K~S", "2~S", "5~S", "A~S+"},
        {"4~H", "K~H", "A~H-", "3~H"},
        {"3~C", "4~C", "2~C", "5~H+"},
        {"2~D", "", "", "Q~D"}}},
      {"no trump by East: a high discard does not win",
       East,
       NoTrump,
       {Card("5D", South), Card("AH", West), Card("7D", North), Card("6D", East)},
       {{"5~D", "A~H", "7~D-", "6~D"}}},
      {"no play", North, Spades, {}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReportPlay(c.play, c.declarer, c.trump), c.tricks) << c.name;
}

// Only the first CardsPlayed entries of PlayRecord are reported, so the third card set here must
// not appear. The deal comes from DealText through LoadDeal and is indexed by seat, then suit.
TEST(HandReport, TakesTheBoardFromTheGameAsScored) {
  Game game;
  game.DealText = "N:KT5.AJ8543.KJ.K5 Q6432.T62.7.T973 AJ9.Q9.QT963.862 87.K7.A8542.AQJ4";
  game.LoadDeal();
  game.BoardNumber = 7;
  game.Dealer = East;
  game.Vulnerability = 2;
  game.CallsSoFar = {"P", "1H", "P", "4H", "P", "P", "P"};
  game.PlayRecord[0] = Card("AD", East);
  game.PlayRecord[1] = Card("QD", South);
  game.PlayRecord[2] = Card("2C", West);  // beyond the cards played: not reported
  game.CardsPlayed = 2;
  ScoredBoard scored;
  scored.Result = {BidCode(4, Hearts), 0, South, 10, 420};
  scored.MatchpointsText = "13.5";
  scored.Table.UserRow = 0;
  scored.Table.Rows.push_back({});

  const HandReportData data = MakeHandReportData(game, scored, "Qualification - A");
  EXPECT_EQ(data.SessionText, "Qualification - A");
  EXPECT_EQ(data.BoardNumber, 7);
  EXPECT_EQ(data.Dealer, East);
  EXPECT_EQ(data.Vulnerability, 2);
  EXPECT_EQ(HoldingToText(Spades, data.Deal[North][Spades], false), "S:KT5");
  EXPECT_EQ(data.Calls, game.CallsSoFar);
  EXPECT_EQ(data.Result.Score, 420);
  EXPECT_EQ(data.MatchpointsText, "13.5");
  ASSERT_EQ(data.Play.size(), 2u);
  EXPECT_EQ(data.Play[1].Card, TextToCard("QD"));
  EXPECT_EQ(data.Field.UserRow, 0);
}

}  // namespace
}  // namespace karvane
