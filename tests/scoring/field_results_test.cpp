/*
 * Checks BuildFieldResultTable, which reads a section of stored result lines (count, declarer,
 * contract, tricks, score) followed by key lines and places the user's own BoardResult among them.
 * Rows come out from the highest score down. The user either joins a line with the same text,
 * raising its count, or gets a row of its own. The tests also cover GetMPScore and
 * MatchpointPercentage on that table, the message for each bad line, the texts UserEntry builds,
 * and the cells, headings and colours used to show the table.
 */
#include "scoring/field_results.h"

#include <gtest/gtest.h>

#include <numeric>

#include "scoring/matchpoints.h"

namespace karvane {
namespace {

// Every section built here ends with these deal, dealer and vulnerability lines, after its result
// lines.
const std::vector<std::string> KeyLines = {
    "Deal=N:985432.KJ3.A3.AQ AK.T4.QJT987.765 QJ.876.K62.KT942 T76.AQ952.54.J83", "Dealer=N",
    "Vulnerable=NONE"};

std::vector<std::string> Section(std::vector<std::string> results) {
  results.insert(results.end(), KeyLines.begin(), KeyLines.end());
  return results;
}

// The score is given as it stands, not computed from the contract, so each test fixes the number
// it compares against.
BoardResult Made(TSeat declarer, int level, TStrain strain, TDoubled doubled, int tricks,
                 int score) {
  return {BidCode(level, strain), doubled, declarer, tricks, score};
}

BoardResult PassedOut() { return {CallPass, 0, North, 0, 0}; }

// A field of 20 tables plus the user gives 21, whether the user merged into a row or not.
int TotalCount(const FieldResultTable& t) {
  return std::accumulate(t.Rows.begin(), t.Rows.end(), 0,
                         [](int sum, const FieldResultRow& r) { return sum + r.Count; });
}

class FieldTable : public testing::Test {
 protected:
  // Every reported message goes into messages_, so a test can require that there are none or
  // exactly one.
  FieldResultTable Build(const std::vector<std::string>& results, const BoardResult& user) {
    return BuildFieldResultTable(Section(results), user,
                                 [this](const std::string& m) { messages_.push_back(m); });
  }
  std::vector<std::string> messages_;
};

// The user's 4H by South for 420 has the same text as "5,S,4H,10,420", so that row's count becomes
// 5 + 1 = 6. The total is 3 + 1 + 5 + 7 + 4 + 1 = 21.
TEST_F(FieldTable, EqualFieldResultTakesTheUserAndRowsRunFromHighestScore) {
  const FieldResultTable t =
      Build({"3,E,3DX,7,300", "1,E,4SX,10,-590", "5,S,4H,10,420", "7,S,4H,11,450", "4,N,3N,9,400"},
            Made(South, 4, Hearts, 0, 10, 420));
  ASSERT_EQ(t.Rows.size(), 5u);
  EXPECT_TRUE(t.Merged);
  EXPECT_EQ(t.UserRow, 1);
  EXPECT_EQ(t.Rows[1].Count, 6);
  std::vector<int> scores;
  for (const auto& r : t.Rows) scores.push_back(r.Score);
  EXPECT_EQ(scores, (std::vector<int>{450, 420, 400, 300, -590}));
  EXPECT_EQ(TotalCount(t), 21);
  // Keys equal 20000 minus the score as five digits: -590 gives "20590". The same holds for 2980
  // ("17020") and 7600 ("12400") below.
  EXPECT_EQ(t.Rows[4].Key, "20590");
  EXPECT_TRUE(messages_.empty());
}

// The rows are 420 by North (12), the user's 420 by South (1) and -50 (8): 12 + 1 + 8 = 21.
TEST_F(FieldTable, DifferentResultGetsARowOfItsOwn) {
  // Same score, other declarer: a tie, but not the same result.
  const FieldResultTable t =
      Build({"12,N,4H,10,420", "8,S,4H,9,-50"}, Made(South, 4, Hearts, 0, 10, 420));
  ASSERT_EQ(t.Rows.size(), 3u);
  EXPECT_FALSE(t.Merged);
  EXPECT_EQ(t.Rows[t.UserRow].Declarer, "S");
  EXPECT_EQ(t.Rows[t.UserRow].Count, 1);
  EXPECT_EQ(TotalCount(t), 21);
}

TEST_F(FieldTable, PassedOutBoardMergesOnlyWithTheStoredPassedOutForm) {
  // "1,-,PASS,-,0" is the user's own form; "1,E,Pass,0,0" scores the same but is another text.
  const FieldResultTable same = Build({"19,N,1N,6,-50", "1,-,PASS,-,0"}, PassedOut());
  EXPECT_TRUE(same.Merged);
  EXPECT_EQ(same.Rows[same.UserRow].Count, 2);

  const FieldResultTable other = Build({"19,N,1N,6,-50", "1,E,Pass,0,0"}, PassedOut());
  EXPECT_FALSE(other.Merged);
  ASSERT_EQ(other.Rows.size(), 3u);
  // Equal scores sort on the rest of the text: "-" before "E".
  EXPECT_EQ(other.UserRow, 0);
  EXPECT_EQ(other.Rows[0].Contract, "PASS");
  EXPECT_EQ(other.Rows[1].Contract, "Pass");
  // Both rows score 0, so the user ties the one table that passed it out.
  EXPECT_DOUBLE_EQ(GetMPScore(other, 0, 1), 19 + 0.5);
}

// With two equal lines of 10, the user joins only the first, giving 11 and 10. Against the 20
// other tables the user ties them all, so scale 1 gives 20 * 1/2 = 10.
TEST_F(FieldTable, UserJoinsOnlyTheFirstOfTwoEqualLines) {
  const FieldResultTable t =
      Build({"10,S,4H,10,420", "10,S,4H,10,420"}, Made(South, 4, Hearts, 0, 10, 420));
  EXPECT_EQ(TotalCount(t), 21);
  EXPECT_DOUBLE_EQ(GetMPScore(t, 420, 1), 10);
}

// Doubling shows as X or XX after the level and strain, with N for no trump.
TEST_F(FieldTable, UserEntryTexts) {
  EXPECT_EQ(UserEntry(Made(West, 3, Diamonds, 1, 7, 300)).Contract, "3DX");
  EXPECT_EQ(UserEntry(Made(North, 7, NoTrump, 2, 13, 2980)).Contract, "7NXX");
  EXPECT_EQ(UserEntry(Made(North, 7, NoTrump, 2, 13, 2980)).Key, "17020");
  EXPECT_EQ(UserEntry(Made(East, 7, NoTrump, 2, 0, 7600)).Key, "12400");
  const FieldResultRow pass = UserEntry(PassedOut());
  EXPECT_EQ(pass.Declarer + pass.Contract + pass.Tricks, "-PASS-");
  EXPECT_EQ(pass.Key, "20000");
}

// kept tells whether the bad line still becomes a row of the table.
struct BadLineCase {
  const char* line;
  bool kept;
  const char* message;
};

class FieldTableBadLine : public FieldTable, public testing::WithParamInterface<BadLineCase> {};

// The user's 3N by North for 400 loses to the 19 tables at 420. If the bad line is kept it scores
// 300 and the user beats it, giving 1 on scale 1; otherwise 0. The message names the hand by its
// place in the section and repeats the line.
TEST_P(FieldTableBadLine, IsReportedOnceAndUsedOnlyWhenItCanBeScored) {
  const BadLineCase& c = GetParam();
  const FieldResultTable t = Build({"19,S,4H,10,420", c.line}, Made(North, 3, NoTrump, 0, 9, 400));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], c.message);
  EXPECT_EQ(t.Rows.size(), c.kept ? 3u : 2u);
  // Whatever was left out, the table still scores.
  EXPECT_DOUBLE_EQ(GetMPScore(t, 400, 1), c.kept ? 1 : 0);
}

// In the last case the message gives the line with the field that holds a space in quotes.
INSTANTIATE_TEST_SUITE_P(
    Lines, FieldTableBadLine,
    testing::Values(BadLineCase{"1,E,3DX,7", false, "Error on hand 2\n1,E,3DX,7"},
                    BadLineCase{"1,E,3DX,7,300,9", true, "Error on hand 2\n1,E,3DX,7,300,9"},
                    BadLineCase{"one,E,3DX,7,300", false, "Error on hand 2\none,E,3DX,7,300"},
                    BadLineCase{"1,E,3DX,7,3OO", false, "Error on hand 2\n1,E,3DX,7,3OO"},
                    BadLineCase{"0,E,3DX,7,300", false, "Error on hand 2\n0,E,3DX,7,300"},
                    BadLineCase{"1,E,3DX,7,99999", false, "Error on hand 2\n1,E,3DX,7,99999"},
                    BadLineCase{"1,E,3DX,7,-7601", false, "Error on hand 2\n1,E,3DX,7,-7601"},
                    // the user's own result: a count at the top of int would overflow on merging
                    BadLineCase{"2147483647,N,3N,9,400", false,
                                "Error on hand 2\n2147483647,N,3N,9,400"},
                    BadLineCase{"21,N,3N,9,400", false, "Error on hand 2\n21,N,3N,9,400"},
                    BadLineCase{"1,E,3D X,7", false, "Error on hand 2\n1,E,\"3D X\",7"}));

// The quoted count "20" is read as 20, and the user merges into that row, giving 21.
TEST_F(FieldTable, QuotedFieldsAreRead) {
  const FieldResultTable t =
      Build({"\"20\",\"S\",4H,\"10\",\"420\""}, Made(South, 4, Hearts, 0, 10, 420));
  EXPECT_TRUE(messages_.empty());
  ASSERT_EQ(t.Rows.size(), 1u);
  EXPECT_EQ(t.Rows[0].Count, 21);
}

// A null reporter is accepted. With no result lines, or no lines at all, the table holds only the
// user's row, and scale 2 gives 0 against the empty field.
TEST_F(FieldTable, SectionWithoutResultLinesHoldsOnlyTheUser) {
  const FieldResultTable t = BuildFieldResultTable(KeyLines, PassedOut(), nullptr);
  ASSERT_EQ(t.Rows.size(), 1u);
  EXPECT_EQ(t.UserRow, 0);
  EXPECT_DOUBLE_EQ(GetMPScore(t, 0, 2), 0);
  EXPECT_EQ(BuildFieldResultTable({}, PassedOut(), nullptr).Rows.size(), 1u);
}

// After sorting, the rows are 420, 300, 80, PASS, Pass and -1000. Column 1 takes the first letter
// of the given seat name, so East is "\xD8" in Danish and West is "V". The lowercase "n" and the
// passed-out "-" both show as "-". Column 2 puts "~" between level and strain, and the score gets
// two trailing spaces.
TEST_F(FieldTable, CellsFollowTheLanguageOfTheSeatNames) {
  const FieldResultTable t =
      Build({"1,E,3DX,7,300", "1,-,PASS,-,0", "1,E,Pass,0,0", "1,n,1S,7,80", "16,W,7NXX,6,-1000"},
            Made(South, 4, Hearts, 0, 10, 420));
  const std::array<std::string, 4> english = {"North", "East", "South", "West"};
  const std::array<std::string, 4> danish = {"Nord", "\xD8st", "Syd", "Vest"};
  struct Cells {
    std::string by, contract, tricks, score;
  };
  std::vector<Cells> seen;
  for (const auto& row : t.Rows)
    seen.push_back({FieldResultCell(row, 1, danish), FieldResultCell(row, 2, english),
                    FieldResultCell(row, 3, english), FieldResultCell(row, 4, english)});
  ASSERT_EQ(seen.size(), 6u);
  const std::vector<std::array<std::string, 4>> expected = {
      {"S", "4~H", "10", "420  "}, {"\xD8", "3~DX", "7", "300  "}, {"-", "1~S", "7", "80  "},
      {"-", "PASS", "-", "0  "},   {"\xD8", "Pass", "0", "0  "},   {"V", "7~NXX", "6", "-1000  "}};
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].by, expected[i][0]) << i;
    EXPECT_EQ(seen[i].contract, expected[i][1]) << i;
    EXPECT_EQ(seen[i].tricks, expected[i][2]) << i;
    EXPECT_EQ(seen[i].score, expected[i][3]) << i;
  }
  EXPECT_EQ(FieldResultCell(t.Rows[0], 0, english), "1");
  EXPECT_EQ(FieldResultCell(t.Rows[0], 1, english), "S");
  EXPECT_EQ(FieldResultRowColour(t, t.UserRow), UserRowColour);
  EXPECT_EQ(FieldResultRowColour(t, t.UserRow + 1), FieldRowColour);
  EXPECT_EQ(UserRowColour, 0x00BE9BFF);
}

// A "No " caption is put in front of the given ones.
TEST(FieldResultHeadings, EachCaptionTakesATrailingSpace) {
  const auto h = FieldResultHeadings({"By", "Contract", "Tricks", "Score"});
  EXPECT_EQ(h, (std::array<std::string, 5>{"No ", "By ", "Contract ", "Tricks ", "Score "}));
}

// The user (4H by South, 420) against a field of 20 tables.
struct FieldCase {
  const char* name;
  std::vector<std::string> field;
  std::array<double, 4> matchpoints;  // on scales 0..3
  double percentage;                  // the same on every scale
};

class MatchpointsAgainstField : public testing::TestWithParam<FieldCase> {};

// From the cases, the scales count win, tie and loss as 1/0/-1, 1/½/0, 2/1/0 and ½/0/-½. In
// "Mixed" the user beats 12 tables, ties 3 and loses to 5, giving 7, 13.5, 27 and 3.5. 13.5 out of
// 20 is 67.5 percent.
TEST_P(MatchpointsAgainstField, OnEveryScale) {
  const FieldCase& c = GetParam();
  const FieldResultTable t =
      BuildFieldResultTable(Section(c.field), Made(South, 4, Hearts, 0, 10, 420), nullptr);
  for (int scale = 0; scale < 4; ++scale) {
    const double mp = GetMPScore(t, 420, scale);
    EXPECT_DOUBLE_EQ(mp, c.matchpoints[scale]) << "scale " << scale;
    EXPECT_DOUBLE_EQ(MatchpointPercentage(scale, 1, mp), c.percentage) << "scale " << scale;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, MatchpointsAgainstField,
    testing::Values(FieldCase{"AllBelow", {"20,S,4H,9,-50"}, {20, 20, 40, 10}, 100},
                    FieldCase{"AllAbove", {"20,S,4H,11,450"}, {-20, 0, 0, -10}, 0},
                    FieldCase{"AllTieMerged", {"20,S,4H,10,420"}, {0, 10, 20, 0}, 50},
                    FieldCase{"AllTieOwnRow", {"20,N,4H,10,420"}, {0, 10, 20, 0}, 50},
                    FieldCase{"Mixed",
                              {"12,S,4H,9,-50", "3,N,4H,10,420", "5,S,4H,11,450"},
                              {7, 13.5, 27, 3.5},
                              67.5}),
    [](const testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace karvane
