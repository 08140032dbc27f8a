/*
 * Checks the board database read from KarvaneINI.txt. BoardKey builds "section.board" keys,
 * CountBoards counts a section's boards by probing, and ReadBoard returns a board's lines, deal
 * text, dealer and vulnerability, or nothing. The fixture's own data is checked so that other
 * tests can rely on it. Reloading from an unreadable folder must empty the database, and a damaged
 * or missing deal makes its board unavailable and is reported. WrittenDatabase writes its own file
 * into a fresh temporary folder for layouts the fixture lacks.
 */
#include "boards/board_database.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/hands.h"

namespace karvane {
namespace {

// The four checks fit section = 4 × first + second + 1. For (2, 3, 24) that is 4·2 + 3 + 1 = 12,
// giving "12.24".
TEST(BoardKey, SectionAndBoard) {
  EXPECT_EQ(BoardKey(0, 0, 1), "1.1");
  EXPECT_EQ(BoardKey(2, 3, 24), "12.24");
  EXPECT_EQ(BoardKey(1, 0, 36), "5.36");
  EXPECT_EQ(BoardKey(0, 1, 10), "2.10");
}

class FixtureDatabase : public testing::Test {
 protected:
  void SetUp() override {
    db_.LoadBoardDatabase(FolderResources(KARVANE_FIXTURES),
                          [this](const std::string& m) { messages_.push_back(m); });
  }
  BoardDatabase db_;
  std::vector<std::string> messages_;
};

// The fixture holds boards 1.1 to 1.3 and 2.1 to 2.2, and nothing in section 3 or section 12.
TEST_F(FixtureDatabase, CountsBoardsByProbing) {
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(db_.CountBoards(0, 0), 3);
  EXPECT_EQ(db_.CountBoards(0, 1), 2);
  EXPECT_EQ(db_.CountBoards(0, 2), 0);
  EXPECT_EQ(db_.CountBoards(2, 3), 0);
}

// DealText has its "Deal=" prefix removed. Its 69 characters are "E:", four hands of 13 cards with
// 3 dots each (4 × 16 = 64), and 3 spaces. Lines keeps every non-empty line in file order, key
// lines included. From these tests, vulnerability 1 is north-south, 2 east-west and 3 both.
TEST_F(FixtureDatabase, ReadsLinesDealerVulnerabilityAndDeal) {
  const auto board = db_.ReadBoard(0, 0, 2);
  ASSERT_TRUE(board.has_value());
  EXPECT_EQ(board->Dealer, South);
  EXPECT_EQ(board->Vulnerability, 2);
  EXPECT_EQ(board->DealText.substr(0, 2), "E:");
  EXPECT_EQ(board->DealText.size(), 69u);
  ASSERT_EQ(board->Lines.size(), 10u);  // seven results, then the three key lines
  EXPECT_EQ(board->Lines[0], "1,E,5HX,10,200");
  EXPECT_EQ(board->Lines[7].substr(0, 5), "Deal=");
  EXPECT_EQ(board->Lines[8], "Dealer=S");
  EXPECT_EQ(board->Lines[9], "Vulnerable=EW");
}

struct KeyLineCase {
  const char* key;
  TSeat dealer;
  TVulnerability vulnerability;
};

// Key names and values are read without regard to case. A dealer letter outside N, E, S, W, or a
// missing line, reads as North with vulnerability 0.
TEST_F(FixtureDatabase, KeyLinesReadWithoutRegardToCase) {
  const KeyLineCase cases[] = {
      {"1.1", North, 0},  // "NONE"
      {"1.3", North, 1},  // dealer "x" outside NESW; vulnerability "n-s"
      {"2.1", West, 3},
      {"2.2", North, 0},  // no Dealer= or Vulnerable= line at all
  };
  for (const auto& c : cases) {
    const auto board = db_.ReadBoard(c.key);
    ASSERT_TRUE(board.has_value()) << c.key;
    EXPECT_EQ(board->Dealer, c.dealer) << c.key;
    EXPECT_EQ(board->Vulnerability, c.vulnerability) << c.key;
  }
}

// Passed-out results stay in Lines as written, in either case.
TEST_F(FixtureDatabase, PassedOutLinesAreOrdinaryResultLines) {
  const auto board = db_.ReadBoard("1.3");
  ASSERT_TRUE(board.has_value());
  EXPECT_EQ(board->Lines[2], "1,-,PASS,-,0");
  EXPECT_EQ(board->Lines[3], "1,E,Pass,0,0");
}

// Other tests deal these boards and score against their results, so the fixture itself must hold
// real deals and a full field. Board 2.2 lacks its Dealer= and Vulnerable= lines on purpose.
TEST_F(FixtureDatabase, EveryBoardHoldsARealDealAndAFieldOfTwenty) {
  const struct {
    const char* key;
    std::size_t keyLines;
  } boards[] = {{"1.1", 3}, {"1.2", 3}, {"1.3", 3}, {"2.1", 3}, {"2.2", 1}};
  for (const auto& b : boards) {
    const auto board = db_.ReadBoard(b.key);
    ASSERT_TRUE(board.has_value()) << b.key;
    ASSERT_EQ(board->DealText.size(), 69u) << b.key;
    DealArray deal{};
    ParseDeal(board->DealText, deal);
    RankMask all[4] = {};
    int cards = 0;
    for (const auto& hand : deal) {
      int inHand = 0;
      for (TSuit suit = 0; suit < 4; ++suit) {
        EXPECT_EQ(all[suit] & hand[suit], 0) << b.key << ": a card dealt twice";
        all[suit] |= hand[suit];
        inHand += CountCards(hand[suit]);
      }
      EXPECT_EQ(inHand, 13) << b.key;
      cards += inHand;
    }
    EXPECT_EQ(cards, 52) << b.key;
    ASSERT_GT(board->Lines.size(), b.keyLines) << b.key;
    int tables = 0;
    // The bound is written as i + keyLines < size so the unsigned sum cannot wrap. std::stoi reads
    // the leading count and stops at the first comma.
    for (std::size_t i = 0; i + b.keyLines < board->Lines.size(); ++i)
      tables += std::stoi(board->Lines[i]);
    EXPECT_EQ(tables, 20) << b.key;
  }
}

// A board past the count (1.4), a section with no boards, and an empty key all read as missing.
TEST_F(FixtureDatabase, MissingBoards) {
  EXPECT_FALSE(db_.ReadBoard(0, 0, 4).has_value());
  EXPECT_FALSE(db_.ReadBoard(2, 3, 24).has_value());
  EXPECT_FALSE(db_.ReadBoard("").has_value());
}

// A database that cannot be read reports why and holds no boards, even when an earlier load had
// filled it.
TEST(BoardDatabase, UnreadableResourceLeavesItEmpty) {
  namespace fs = std::filesystem;
  char pattern[] = "/tmp/karvane-boards-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const fs::path empty = pattern;
  // An empty KarvaneINI.txt is what produces the "size = 0" message, as opposed to a missing
  // folder.
  std::ofstream(empty / "KarvaneINI.txt").close();

  const struct {
    fs::path folder;
    const char* message;
  } cases[] = {
      {fs::path(KARVANE_FIXTURES) / "no-such-folder", "Could not find the resource"},
      {empty, "Nothing to load - size = 0"},
  };
  for (const auto& c : cases) {
    BoardDatabase db;
    db.LoadBoardDatabase(FolderResources(KARVANE_FIXTURES), [](const std::string&) {});
    ASSERT_EQ(db.CountBoards(0, 0), 3);
    std::vector<std::string> messages;
    db.LoadBoardDatabase(FolderResources(c.folder),
                         [&](const std::string& m) { messages.push_back(m); });
    EXPECT_EQ(messages, std::vector<std::string>{c.message});
    EXPECT_EQ(db.CountBoards(0, 0), 0) << c.message;
    EXPECT_FALSE(db.ReadBoard(0, 0, 1).has_value()) << c.message;
    EXPECT_FALSE(db.ReadBoard("1.2").has_value()) << c.message;
  }
  fs::remove_all(empty);
}

// A database written on the spot, for layouts the fixture does not hold.
class WrittenDatabase : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/karvane-boards-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // The lines are written in binary mode with CRLF ends, so the bytes reach the file untranslated.
  // The stream is closed before loading so everything is on disk.
  void Load(const std::vector<std::string>& lines) {
    std::ofstream out(folder_ / "KarvaneINI.txt", std::ios::binary);
    for (const auto& line : lines) out << line << "\r\n";
    out.close();
    db_.LoadBoardDatabase(FolderResources(folder_),
                          [this](const std::string& m) { messages_.push_back(m); });
  }

  std::filesystem::path folder_;
  BoardDatabase db_;
  std::vector<std::string> messages_;
};

constexpr const char* Deal =
    "Deal=N:985432.KJ3.A3.AQ AK.T4.QJT987.765 QJ.876.K62.KT942 T76.AQ952.54.J83";

// Section 3 has 3.1 and 3.2 but no 3.3, so it counts 2 even though 3.4 exists. Section 4 counts 2
// although [4.1] has no lines, and that board reads as missing. No [1.x] key means section (0, 0)
// counts 0.
TEST_F(WrittenDatabase, CountStopsAtTheFirstMissingBoard) {
  Load({"[3.1]", "20,N,1C,7,70", "", "[3.2]", "20,N,1C,7,70", "", "[3.4]", "20,N,1C,7,70", "",
        "[30.1]", "20,N,1C,7,70", "", "[4.1]", "", "[4.2]", "20,N,1C,7,70", Deal});
  EXPECT_EQ(db_.CountBoards(0, 2), 2);
  EXPECT_EQ(db_.CountBoards(0, 3), 2);               // a section without lines still counts ...
  EXPECT_FALSE(db_.ReadBoard(0, 3, 1).has_value());  // ... but reads as missing
  EXPECT_TRUE(db_.ReadBoard(0, 3, 2).has_value());
  EXPECT_EQ(db_.CountBoards(0, 0), 0);
}

// Each case reloads the same folder with one Dealer= and Vulnerable= pair. Trailing empty lines
// are not kept in Lines, and the key lines appear there exactly as written.
TEST_F(WrittenDatabase, DealerAndVulnerabilityValues) {
  const struct {
    const char* dealer;
    const char* vulnerable;
    TSeat seat;
    TVulnerability vulnerability;
  } cases[] = {
      {"Dealer=e", "Vulnerable=e-w", East, 2},   {"dealer=W", "VULNERABLE=ns", West, 1},
      {"Dealer=S", "Vulnerable=Both", South, 3}, {"Dealer=", "Vulnerable=", North, 0},
      {"Dealer=Q", "Vulnerable=none", North, 0}, {"Dealer=N", "Vulnerable=N/S", North, 0},
  };
  for (const auto& c : cases) {
    Load({"[1.1]", "20,N,1C,7,70", Deal, c.dealer, c.vulnerable, "", ""});
    const auto board = db_.ReadBoard(0, 0, 1);
    ASSERT_TRUE(board.has_value()) << c.dealer;
    EXPECT_EQ(board->Dealer, c.seat) << c.dealer;
    EXPECT_EQ(board->Vulnerability, c.vulnerability) << c.vulnerable;
    EXPECT_EQ("Deal=" + board->DealText, Deal);
    EXPECT_EQ(board->Lines,
              (std::vector<std::string>{"20,N,1C,7,70", Deal, c.dealer, c.vulnerable}));
  }
  EXPECT_TRUE(messages_.empty());
}

// A deal that is not 52 distinct cards, 13 a hand, makes the board unavailable with the board's
// error message; the other boards read as before.
TEST_F(WrittenDatabase, BoardWithADamagedDealIsReportedAndUnavailable) {
  Load({"[1.1]", "20,N,1C,7,70", "Deal=N:.AA", "", "[1.2]", "20,N,1C,7,70", "", "[1.3]",
        "20,N,1C,7,70", Deal});
  EXPECT_EQ(db_.CountBoards(0, 0), 3);
  EXPECT_FALSE(db_.ReadBoard(0, 0, 1).has_value());
  EXPECT_FALSE(db_.ReadBoard(0, 0, 2).has_value());  // no Deal= line at all
  EXPECT_TRUE(db_.ReadBoard(0, 0, 3).has_value());
  EXPECT_EQ(messages_, (std::vector<std::string>{"Error on hand 1.1\nDeal=N:.AA",
                                                 "Error on hand 1.2\nDeal="}));
}

}  // namespace
}  // namespace karvane
