/*
 * Checks ScoreFile, which keeps one player's board results as a sorted ScoreList and mirrors it in
 * the player's name plus .scr inside a given folder. OpenScoreFile loads the file and reports
 * damaged lines through a callback, SaveScr replaces a board's entry and has the file on disk
 * before it returns, and CloseScoreFile writes the list back; SessionTotal, IsBoardPlayed and
 * FindEntry read the list. Also tested are the line format through ScoreLine and ParseScoreLine,
 * ScoreList's ordering and name lookup, and PlayerNameProblem, which refuses names that are no
 * plain file name.
 */
#include "scoring/score_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "scoring/matchpoints.h"

namespace karvane {
namespace {

namespace fs = std::filesystem;

// Gives each test a fresh folder under /tmp and removes it afterwards, taking errors into an
// error_code so a failed removal does not throw.
class ScoreFolder : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the trailing XXXXXX in place, so the pattern has to be a writable array.
    char pattern[] = "/tmp/karvane-scoring-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  static std::string Read(const fs::path& p) {
    // Binary mode keeps the CRLF line ends the expected file texts contain.
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Lists every file and folder below the root, relative and sorted, so a test can prove nothing
  // extra was written.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(root_))
      names.push_back(fs::relative(e.path(), root_).string());
    std::sort(names.begin(), names.end());
    return names;
  }
  ScoreFile MakeScoreFile() {
    // Each reported problem is kept in English so tests can search it for file names and lines.
    return ScoreFile(root_, [this](const Problem& m) { messages_.push_back(m.English()); });
  }
  // Saves a board of Qualification A as the end of a board does.
  std::string Save(ScoreFile& file, int board, const BoardResult& result, double mp,
                   char separator = '.') {
    // Event 0, session 0 is section 1, so board n is saved under key 1.n; lastSaved_ is passed so
    // SaveScr can update it.
    return file.SaveScr(0, 0, board, result, mp, MatchpointsText(mp, separator), lastSaved_)
        .English();
  }

  fs::path root_;
  std::vector<std::string> messages_;
  int lastSaved_ = 0;
};

const BoardResult WestThreeDiamondsDoubled = {BidCode(3, Diamonds), 1, West, 9, -470};
const BoardResult SouthFourHearts = {BidCode(4, Hearts), 0, South, 10, 420};

TEST_F(ScoreFolder, SessionTotalSkipsDamagedLinesReportedOnceAndKeptInTheFile) {
  const fs::path fixture = fs::path(KARVANE_FIXTURES) / "scoring_session.scr";
  fs::copy_file(fixture, root_ / "Ann.scr");
  ScoreFile file = MakeScoreFile();
  // Opening succeeds despite the damaged lines; they are reported once, in one message that names
  // the file and puts each line after a newline.
  EXPECT_EQ(file.OpenScoreFile("Ann"), "");
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find("Ann.scr"), std::string::npos);
  EXPECT_NE(messages_[0].find("\n1.4=N,4~S,10,420"), std::string::npos);
  EXPECT_NE(messages_[0].find("\nscribbled by hand"), std::string::npos);

  // 5.5 + 12 - 2.5 (written with a decimal comma) + 1 from board 37; board 38 is beyond a session.
  const SessionTotals totals = file.SessionTotal(0, 0);
  EXPECT_DOUBLE_EQ(totals.Matchpoints, 16);
  EXPECT_EQ(totals.Boards, 4);
  EXPECT_EQ(file.SessionTotal(0, 1).Boards, 1);
  EXPECT_EQ(file.SessionTotal(2, 3).Boards, 0);

  // Board 1 counts as played in sessions 0 and 1 of event 0 because those are different keys, 1.1
  // and 2.1.
  EXPECT_TRUE(file.IsBoardPlayed(0, 0, 1));
  EXPECT_TRUE(file.IsBoardPlayed(0, 1, 1));
  EXPECT_FALSE(file.IsBoardPlayed(0, 0, 4));  // its line is damaged
  EXPECT_FALSE(file.IsBoardPlayed(0, 0, 5));

  // Totals read again report nothing more, and the damaged lines go back unchanged.
  file.SessionTotal(0, 0);
  EXPECT_EQ(messages_.size(), 1u);
  EXPECT_EQ(file.CloseScoreFile(), "");
  EXPECT_EQ(Read(root_ / "Ann.scr"), Read(fixture));
}

TEST_F(ScoreFolder, EverySavedBoardIsOnDiskWhenSaveReturns) {
  ScoreFile file = MakeScoreFile();
  ASSERT_EQ(file.OpenScoreFile("Karvane"), "");
  EXPECT_EQ(Save(file, 1, WestThreeDiamondsDoubled, 5.5), "");
  // No close: a program killed here has lost nothing.
  EXPECT_EQ(Read(root_ / "Karvane.scr"), "1.1=W,3~DX,9,-470,\"5.5\"\r\n");
  EXPECT_EQ(Save(file, 2, SouthFourHearts, 12), "");
  // Lines stay in key order and end in CRLF; 5.5 is quoted, 12 is not.
  EXPECT_EQ(Read(root_ / "Karvane.scr"), "1.1=W,3~DX,9,-470,\"5.5\"\r\n1.2=S,4~H,10,420,12\r\n");
  EXPECT_EQ(Files(), (std::vector<std::string>{"Karvane.scr"}));  // no temporary file left

  // A second ScoreFile on the same folder must read both boards back, 5.5 + 12 = 17.5, and report
  // no problem.
  ScoreFile again = MakeScoreFile();
  ASSERT_EQ(again.OpenScoreFile("Karvane"), "");
  EXPECT_TRUE(again.IsBoardPlayed(0, 0, 1));
  EXPECT_TRUE(again.IsBoardPlayed(0, 0, 2));
  EXPECT_FALSE(again.IsBoardPlayed(0, 0, 3));
  EXPECT_DOUBLE_EQ(again.SessionTotal(0, 0).Matchpoints, 17.5);
  EXPECT_TRUE(messages_.empty());
}

TEST_F(ScoreFolder, ReplayedBoardReplacesItsEntry) {
  ScoreFile file = MakeScoreFile();
  ASSERT_EQ(file.OpenScoreFile("Bo"), "");
  ASSERT_EQ(Save(file, 5, WestThreeDiamondsDoubled, 5.5), "");
  // lastSaved_ follows the board just saved, so after boards 5, 6 and 5 again it is 5.
  EXPECT_EQ(lastSaved_, 5);
  ASSERT_EQ(Save(file, 6, WestThreeDiamondsDoubled, 3), "");
  ASSERT_EQ(Save(file, 5, SouthFourHearts, 17), "");
  EXPECT_EQ(lastSaved_, 5);
  // The replayed board keeps a single line, holding the new result, and the board count stays 2.
  EXPECT_EQ(file.List().Lines(),
            (std::vector<std::string>{"1.5=S,4~H,10,420,17", "1.6=W,3~DX,9,-470,3"}));
  EXPECT_EQ(file.FindEntry("1.5")->Score, 420);
  EXPECT_EQ(file.SessionTotal(0, 0).Boards, 2);
}

TEST_F(ScoreFolder, HandEditedDuplicateKeysAllGiveWayToTheNewResult) {
  // Three lines share key 1.1, the last of them unreadable.
  std::ofstream(root_ / "Cy.scr", std::ios::binary)
      << "1.1=N,1~C,7,70,1\r\n1.1=N,1~C,8,90,2\r\n1.1=broken\r\n";
  ScoreFile file = MakeScoreFile();
  ASSERT_EQ(file.OpenScoreFile("Cy"), "");
  EXPECT_EQ(file.SessionTotal(0, 0).Boards, 1);  // one entry per board, the first readable
  EXPECT_DOUBLE_EQ(file.SessionTotal(0, 0).Matchpoints, 1);
  // Saving board 1 removes every line with that key, the broken one included.
  ASSERT_EQ(Save(file, 1, SouthFourHearts, 4), "");
  EXPECT_EQ(file.List().Lines(), (std::vector<std::string>{"1.1=S,4~H,10,420,4"}));
}

TEST_F(ScoreFolder, MatchpointsAreQuotedOnlyWhenNotWhole) {
  struct Case {
    BoardResult result;
    double mp;
    char separator;
    const char* line;
  };
  // Matchpoints are quoted only when they have a fraction, so a decimal comma stays inside one
  // field; reading each line back must give the same matchpoints and score.
  const Case cases[] = {
      {SouthFourHearts, 12, '.', "1.1=S,4~H,10,420,12"},
      {SouthFourHearts, 12.5, '.', "1.1=S,4~H,10,420,\"12.5\""},
      {SouthFourHearts, 12.5, ',', "1.1=S,4~H,10,420,\"12,5\""},
      {SouthFourHearts, -3, ',', "1.1=S,4~H,10,420,-3"},
      {{BidCode(7, NoTrump), 2, North, 13, 2980}, 20, '.', "1.1=N,7~NXX,13,2980,20"},
      {{CallPass, 0, East, 0, 0}, 10, '.', "1.1=-,Pass,-,0,10"},
  };
  for (const Case& c : cases) {
    const std::string line = ScoreLine("1.1", c.result, c.mp, MatchpointsText(c.mp, c.separator));
    EXPECT_EQ(line, c.line);
    const auto entry = ParseScoreLine(line);
    ASSERT_TRUE(entry.has_value()) << line;
    EXPECT_DOUBLE_EQ(entry->Matchpoints, c.mp) << line;
    EXPECT_EQ(entry->Score, c.result.Score) << line;
  }
}

TEST(ParseScoreLine, RefusesDamagedLines) {
  // Refused: missing or extra fields (an unquoted 5,5 splits in two), a score that is no integer,
  // matchpoints such as five, 1e3 or an empty quoted value, an empty key, and keys with no number
  // before the dot or no dot at all.
  for (const char* line :
       {"", "1.1", "1.1=W,3~DX,9,-470", "1.1=W,3~DX,9,-470,5,5", "1.1=W,3~DX,9,x,5",
        "1.1=W,3~DX,9,-470,five", "=W,3~DX,9,-470,5", "a.1=W,3~DX,9,-470,5", "11=W,3~DX,9,-470,5",
        "1.1=W,3~DX,9,-470,1e3", "1.1=W,3~DX,9,-470,\"\""})
    EXPECT_FALSE(ParseScoreLine(line).has_value()) << '"' << line << '"';
  const auto entry = ParseScoreLine("12.24=W,3~DX,9,-470,\"5.5\"");
  ASSERT_TRUE(entry.has_value());
  // Declarer, contract and tricks are kept as the text read, not converted.
  EXPECT_EQ(entry->Key, "12.24");
  EXPECT_EQ(entry->Declarer, "W");
  EXPECT_EQ(entry->Contract, "3~DX");
  EXPECT_EQ(entry->Tricks, "9");
}

TEST(ScoreList, StaysSortedOnceMarkedAndFindsNamesWithoutRegardToCase) {
  // Before MarkSorted, Add appends and keeps duplicates; after it, lines are held in text order,
  // so 1.10 comes before 1.2, and an added line equal to one held without regard to case is
  // dropped.
  ScoreList list;
  list.Add("b=2");
  list.Add("A=1");
  list.Add("b=2");
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"b=2", "A=1", "b=2"}));
  list.MarkSorted();
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"A=1", "b=2", "b=2"}));
  list.Add("a=1");  // equal to a line held, without regard to case
  list.Add("1.10=x");
  list.Add("1.2=y");
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"1.10=x", "1.2=y", "A=1", "b=2", "b=2"}));
  // A name is the text before =, matched in full without regard to case, so 1.1 does not find
  // 1.10.
  EXPECT_EQ(list.IndexOfName("B"), 3);
  EXPECT_EQ(list.IndexOfName("1.1"), -1);
  // Both b=2 lines go, since no b is found afterwards.
  list.DeleteName("B");
  EXPECT_EQ(list.IndexOfName("b"), -1);
  // Assign on a sorted list sorts the lines and keeps only the first of those equal without regard
  // to case.
  list.Assign({"z=1", "y=1", "Z=1"});
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"y=1", "z=1"}));
}

TEST(PlayerNameProblem, RefusesNamesThatAreNoSafeFileName) {
  // Allowed: up to 26 bytes, spaces, a byte above 127, a single inner full stop, and words that
  // only begin like device names.
  for (const char* good : {"Karvane", "Ann Smith", "S\xF8ren", "J.R", "ab_c-1", "Com", "COM0",
                           "console", "12345678901234567890123456"})
    EXPECT_EQ(PlayerNameProblem(good), "") << good;
  struct Bad {
    std::string name;
    const char* reasonPart;
  };
  // Each reason must contain its part: the character named in quotes, or a word for the length,
  // control characters, a leading full stop or a reserved device name in any case.
  const Bad bad[] = {
      {"", "empty"},
      {"123456789012345678901234567", "longer than 26"},
      {"../evil", "\"/\""},
      {"a/b", "\"/\""},
      {"a\\b", "\"\\\""},
      {"..", "\"..\""},
      {"a..b", "\"..\""},
      {".hidden", "full stop"},
      {"tab\there", "control"},
      {std::string("nul\0x", 5), "control"},
      {"del\x7f", "control"},
      {"what?", "\"?\""},
      {"c:x", "\":\""},
      {"a*b", "\"*\""},
      {"say\"", "\"\"\""},
      {"x<y>", "\"<\""},
      {"a|b", "\"|\""},
      {"CON", "reserved"},
      {"nul", "reserved"},
      {"Lpt1", "reserved"},
      {"com9", "reserved"},
  };
  for (const Bad& b : bad) {
    const std::string reason = PlayerNameProblem(b.name).English();
    EXPECT_NE(reason.find(b.reasonPart), std::string::npos) << b.name << ": " << reason;
  }
}

TEST_F(ScoreFolder, RefusedNameReadsAndWritesNothing) {
  fs::create_directories(root_ / "data");
  // A null problem callback is accepted here.
  ScoreFile file(root_ / "data", nullptr);
  // The name is refused with a reason naming the slash; afterwards saving and closing report
  // errors and only the data folder exists.
  const std::string error = file.OpenScoreFile("../outside").English();
  EXPECT_NE(error.find("\"/\""), std::string::npos) << error;
  EXPECT_TRUE(file.List().Lines().empty());
  EXPECT_NE(Save(file, 1, SouthFourHearts, 12), "");
  EXPECT_NE(file.CloseScoreFile(), "");
  EXPECT_EQ(Files(), (std::vector<std::string>{"data"}));
}

TEST_F(ScoreFolder, EmptyNameKeepsResultsInMemoryOnly) {
  ScoreFile file = MakeScoreFile();
  // An empty name opens no file: saving and closing succeed and keep results in memory only.
  EXPECT_EQ(file.OpenScoreFile(""), "");
  EXPECT_EQ(Save(file, 1, SouthFourHearts, 12), "");
  EXPECT_EQ(file.CloseScoreFile(), "");
  EXPECT_TRUE(file.IsBoardPlayed(0, 0, 1));
  EXPECT_TRUE(Files().empty());
}

TEST_F(ScoreFolder, UnreadableFileIsReportedAndNeverOverwritten) {
  // A folder where the file should be: opening it works, reading it does not.
  fs::create_directory(root_ / "Dee.scr");
  std::ofstream(root_ / "Dee.scr" / "keep") << "x";
  ScoreFile file = MakeScoreFile();
  // Opening reports the unreadable file by name, and the save then refuses to write over it while
  // still recording the board in memory.
  const std::string error = file.OpenScoreFile("Dee").English();
  EXPECT_NE(error.find("Dee.scr"), std::string::npos) << error;
  const std::string saveError = Save(file, 1, SouthFourHearts, 12);
  EXPECT_NE(saveError.find("Dee.scr"), std::string::npos) << saveError;
  EXPECT_NE(saveError.find("not written"), std::string::npos) << saveError;
  EXPECT_TRUE(file.IsBoardPlayed(0, 0, 1));  // still scored in memory
  EXPECT_TRUE(fs::exists(root_ / "Dee.scr" / "keep"));
}

TEST_F(ScoreFolder, WriteErrorNamesTheFile) {
  // The folder does not exist, so opening finds no file and starts empty, while writing fails.
  ScoreFile file(root_ / "missing", nullptr);
  ASSERT_EQ(file.OpenScoreFile("Eve"), "");  // no file yet: an empty history
  const std::string error = file.SaveScr(0, 0, 1, SouthFourHearts, 12, "12", lastSaved_).English();
  EXPECT_NE(error.find("Eve.scr"), std::string::npos) << error;
  // A failed write still updates lastSaved_ and the in-memory entry.
  EXPECT_EQ(lastSaved_, 1);
  EXPECT_TRUE(file.IsBoardPlayed(0, 0, 1));
}

TEST_F(ScoreFolder, ChangingPlayerLoadsTheOtherHistory) {
  std::ofstream(root_ / "Fay.scr", std::ios::binary) << "3.3=N,2~S,8,110,15\r\n";
  ScoreFile file = MakeScoreFile();
  ASSERT_EQ(file.OpenScoreFile("Gus"), "");
  ASSERT_EQ(Save(file, 1, SouthFourHearts, 12), "");
  // Closing writes Gus's history, and opening Fay replaces what is in memory with Fay's file.
  ASSERT_EQ(file.CloseScoreFile(), "");
  ASSERT_EQ(file.OpenScoreFile("Fay"), "");
  EXPECT_FALSE(file.IsBoardPlayed(0, 0, 1));
  EXPECT_TRUE(file.IsBoardPlayed(0, 2, 3));
  EXPECT_EQ(file.FilePath(), root_ / "Fay.scr");
  EXPECT_EQ(Read(root_ / "Gus.scr"), "1.1=S,4~H,10,420,12\r\n");
}

}  // namespace
}  // namespace karvane
