/*
 * Checks the matchpoint arithmetic and text helpers: MatchpointPercentage on each of the four
 * scales, the fallback for unknown scale numbers, MatchpointsText with a chosen decimal separator,
 * the one-line HandResult summary, and the comma-separated split, join and integer reading that
 * the score files depend on.
 */
#include "scoring/matchpoints.h"

#include <gtest/gtest.h>

#include "scoring/comma_text.h"

namespace karvane {
namespace {

TEST(MatchpointPercentage, ScalesMeetAtTheSamePercentage) {
  // The cases fit a per-board range of -20..20 for scale 0, 0..20 for scale 1, 0..40 for scale 2
  // and -10..10 for scale 3; for example scale 0, 4 boards, sum 10 gives 50 + 10 / 80 * 50 =
  // 56.25.
  struct Case {
    int scale;
    int boards;
    double sum;
    double expected;
  };
  const Case cases[] = {
      {0, 3, 0, 50},   {1, 3, 30, 50},  {2, 3, 60, 50},     {3, 3, 0, 50},     {0, 2, 40, 100},
      {1, 2, 40, 100}, {2, 2, 80, 100}, {3, 2, 20, 100},    {0, 2, -40, 0},    {1, 2, 0, 0},
      {2, 2, 0, 0},    {3, 2, -20, 0},  {1, 1, 13.5, 67.5}, {0, 4, 10, 56.25},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(MatchpointPercentage(c.scale, c.boards, c.sum), c.expected)
        << "scale " << c.scale << ", " << c.boards << " boards, sum " << c.sum;
}

// With zero boards there is no top to divide by, so every scale must give 50 whatever the sum.
TEST(MatchpointPercentage, NoBoardsIsHalfOnEveryScale) {
  for (int scale = 0; scale < 4; ++scale) EXPECT_EQ(MatchpointPercentage(scale, 0, 7), 50);
}

// Numbers out of range on either side get scale 0's caption, and scale 9 with sum 0 on one board
// gives 50 as scale 0 does, where scale 1 would give 0.
TEST(MatchpointScales, UnknownScaleFallsBackToTheFirst) {
  EXPECT_EQ(ScaleOf(200).Caption, "1, 0, -1");
  EXPECT_EQ(ScaleOf(-1).Caption, "1, 0, -1");
  EXPECT_EQ(ScaleOf(3).Caption, "1/2, 0, -1/2");
  EXPECT_DOUBLE_EQ(MatchpointPercentage(9, 1, 0), 50);
}

TEST(MatchpointsText, GeneralFormWithTheUsersSeparator) {
  struct Case {
    double value;
    char separator;
    const char* text;
  };
  // Whole values print without a fraction, and a third shows fifteen significant digits.
  const Case cases[] = {
      {13.5, '.', "13.5"},
      {13.5, ',', "13,5"},
      {12, '.', "12"},
      {-0.5, ',', "-0,5"},
      {0, '.', "0"},
      {-20, '.', "-20"},
      {1.0 / 3, '.', "0.333333333333333"},
      {40, ',', "40"},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchpointsText(c.value, c.separator), c.text) << c.value;
}

// A doubling count of 1 adds X and 2 adds XX after the contract, two spaces part contract and
// tricks, and a pass shows only the passed-out caption given.
TEST(HandResult, NamesDeclarerContractAndTricks) {
  const std::array<std::string, 4> english = {"North", "East", "South", "West"};
  EXPECT_EQ(
      HandResult({BidCode(3, Diamonds), 1, West, 7, 300}, english, PassedOutCaption, TricksCaption),
      "West 3~DX  7 Tricks");
  EXPECT_EQ(HandResult({BidCode(7, NoTrump), 2, North, 13, 2980}, english, PassedOutCaption,
                       TricksCaption),
            "North 7~NXX  13 Tricks");
  EXPECT_EQ(HandResult({CallPass, 0, East, 0, 0}, english, "Passet", TricksCaption), "Passet");
  // With a long name the text is cut to 30 characters, so the tricks caption is what drops out.
  const std::array<std::string, 4> longNames = {"Nordnordnordnordnord", "E", "S", "W"};
  const std::string cut = HandResult({BidCode(7, NoTrump), 2, North, 13, 2980}, longNames,
                                     PassedOutCaption, "Stiche und noch mehr");
  EXPECT_EQ(cut, "Nordnordnordnordnord 7~NXX  13");
  EXPECT_EQ(cut.size(), 30u);
}

TEST(CommaText, SplitsWithQuotes) {
  struct Case {
    const char* line;
    std::vector<std::string> fields;
  };
  // An unclosed quote takes the rest of the line, a doubled quote inside quotes is one quote, and
  // a trailing comma gives a trailing empty field.
  const Case cases[] = {
      {"", {}},
      {"1,E,3DX,7,300", {"1", "E", "3DX", "7", "300"}},
      {"1.1=W,3~DX,9,-470,\"5,5\"", {"1.1=W", "3~DX", "9", "-470", "5,5"}},
      {"a,,b,", {"a", "", "b", ""}},
      {"\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
      {"\"open", {"open"}},
      {"\"\"", {""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SplitCommaText(c.line), c.fields) << c.line;
    // Joined again, the fields split into themselves (one empty field too, which must not
    // become an empty line).
    EXPECT_EQ(SplitCommaText(JoinCommaText(c.fields)), c.fields) << c.line;
  }
  // Only fields holding a space, comma or quote are quoted on joining, with inner quotes doubled.
  EXPECT_EQ(JoinCommaText({"a", "b c", "5,5", "q\""}), "a,\"b c\",\"5,5\",\"q\"\"\"");
}

TEST(CommaText, ReadsWholeIntegersOnly) {
  int v = 0;
  EXPECT_TRUE(ReadInteger("-470", v));
  EXPECT_EQ(v, -470);
  EXPECT_TRUE(ReadInteger("+3", v));
  EXPECT_EQ(v, 3);
  // Leading or trailing spaces, a fraction, two signs, a lone sign and a value beyond int range
  // are all refused.
  for (const char* bad : {"", " 3", "3 ", "3.0", "+-3", "-", "99999999999", "x"})
    EXPECT_FALSE(ReadInteger(bad, v)) << '"' << bad << '"';
}

}  // namespace
}  // namespace karvane
