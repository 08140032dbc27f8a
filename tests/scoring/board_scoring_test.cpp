#include "scoring/board_scoring.h"

#include <gtest/gtest.h>

namespace karvane {
namespace {

const std::vector<std::string> Board = {
    "1,S,4H,11,450", "5,N,4H,10,420",
    "1,E,3DX,7,300", "12,E,3D,9,-110",
    "1,-,PASS,-,0",  "Deal=N:985432.KJ3.A3.AQ AK.T4.QJT987.765 QJ.876.K62.KT942 T76.AQ952.54.J83",
    "Dealer=S",      "Vulnerable=NONE"};

struct BoardCase {
  const char* name;
  TCallCode call;
  TDoubled doubled;
  TSeat declarer;
  TVulnerability vulnerability;
  int tricks;
  int score;
  bool merged;
  double matchpoints;           // against the 20 tables of Board
  const char* matchpointsText;  // decimal comma
  int scale = 1;                // "1, 1/2, 0"
  friend void PrintTo(const BoardCase& c, std::ostream* os) { *os << c.name; }
};

class ScoreBoardTest : public testing::TestWithParam<BoardCase> {};

TEST_P(ScoreBoardTest, FromTheGameState) {
  const BoardCase& c = GetParam();
  Game game;
  game.ContractCall = c.call;
  game.Doubled = c.doubled;
  game.Declarer = c.declarer;
  game.Vulnerability = c.vulnerability;
  game.DeclarerTricks = c.tricks;
  std::vector<std::string> messages;
  const ScoredBoard b =
      ScoreBoard(game, Board, c.scale, ',', [&](const std::string& m) { messages.push_back(m); });
  // The result is the game's contract as played.
  EXPECT_EQ(b.Result.ContractCall, c.call);
  EXPECT_EQ(b.Result.Doubled, c.doubled);
  EXPECT_EQ(b.Result.Declarer, c.declarer);
  EXPECT_EQ(b.Result.DeclarerTricks, c.tricks);
  EXPECT_EQ(b.Result.Score, c.score);
  EXPECT_EQ(b.Table.Merged, c.merged);
  EXPECT_DOUBLE_EQ(b.Matchpoints, c.matchpoints);
  EXPECT_EQ(b.MatchpointsText, c.matchpointsText);
  EXPECT_TRUE(messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Results, ScoreBoardTest,
    testing::Values(
        // East two down doubled, nobody vulnerable: the stored "1,E,3DX,7,300". It beats the
        // 13 tables at 0 and -110 and ties the one at 300: 13 + 1/2.
        BoardCase{"ThreeDiamondsDoubledDown", BidCode(3, Diamonds), 1, East, 0, 7, 300, true, 13.5,
                  "13,5"},
        // On the scale "1, 0, -1" the same result is 13 won, 1 tied and 6 lost: 7.
        BoardCase{"ThreeDiamondsDoubledDownWinTieLoss", BidCode(3, Diamonds), 1, East, 0, 7, 300,
                  true, 7, "7", 0},
        // East-West vulnerable: the same result is worth 500 and beats the whole field.
        BoardCase{"DownVulnerable", BidCode(3, Diamonds), 1, East, 2, 7, 500, false, 20, "20"},
        BoardCase{"FourHearts", BidCode(4, Hearts), 0, North, 1, 10, 620, false, 20, "20"},
        // 420 beats 14 tables and ties 5: 14 + 5/2.
        BoardCase{"FourHeartsNotVulnerable", BidCode(4, Hearts), 0, North, 2, 10, 420, true, 16.5,
                  "16,5"},
        // 0 beats the 12 tables at -110 and ties the passed-out one.
        BoardCase{"PassedOut", CallPass, 0, West, 3, 0, 0, true, 12.5, "12,5"}),
    [](const testing::TestParamInfo<BoardCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace karvane
