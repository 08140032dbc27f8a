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
  const char* matchpointsText;  // scale "1, 1/2, 0", decimal comma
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
      ScoreBoard(game, Board, 1, ',', [&](const std::string& m) { messages.push_back(m); });
  EXPECT_EQ(b.Result.Score, c.score);
  EXPECT_EQ(b.Table.Merged, c.merged);
  EXPECT_EQ(b.MatchpointsText, c.matchpointsText);
  EXPECT_TRUE(messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Results, ScoreBoardTest,
    testing::Values(
        // East two down doubled, nobody vulnerable: the stored "1,E,3DX,7,300".
        BoardCase{"ThreeDiamondsDoubledDown", BidCode(3, Diamonds), 1, East, 0, 7, 300, true,
                  "13,5"},
        // East-West vulnerable: the same result is worth 500 and beats the whole field.
        BoardCase{"DownVulnerable", BidCode(3, Diamonds), 1, East, 2, 7, 500, false, "20"},
        BoardCase{"FourHearts", BidCode(4, Hearts), 0, North, 1, 10, 620, false, "20"},
        BoardCase{"FourHeartsNotVulnerable", BidCode(4, Hearts), 0, North, 2, 10, 420, true,
                  "16,5"},
        BoardCase{"PassedOut", CallPass, 0, West, 3, 0, 0, true, "12,5"}),
    [](const testing::TestParamInfo<BoardCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace karvane
