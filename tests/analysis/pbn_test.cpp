/*
 * Tests PBN writing and reading. PbnGameText writes one game in the export form with CRLF line
 * ends, and ReadPbn gives each game back as a FinishedBoard with its raw tags and a list of
 * problems. Round trips must return the boards written, other programs' files must be read through
 * their common variations, and a bad tag must be named without losing the rest of the game. With
 * true as second argument, ReadPbn reads a history file: a game not closed by its empty line is
 * reported as IncompleteTail and left out.
 */
#include <gtest/gtest.h>

#include "analysis/pbn.h"
#include "analysis_test_support.h"
#include "core/text_forms.h"

namespace karvane {
namespace {

using test::Card;

// Hands in North, East, South, West order.
constexpr const char* FullDeal =
    "N:KT5.AJ8543.KJ.K5 Q6432.T62.7.T973 AJ9.Q9.QT963.862 87.K7.A8542.AQJ4";

std::vector<TCallCode> Calls(std::initializer_list<const char*> texts) {
  std::vector<TCallCode> calls;
  for (const char* t : texts) calls.push_back(TextToCall(t));
  return calls;
}

// A redoubled 1S by South after East deals, with seven cards played, so the second trick stops
// after three.
FinishedBoard Redoubled() {
  FinishedBoard b = test::Board(FullDeal, BidCode(1, Spades), South, "WDA NDJ ED7 SD3 WCA NC5 EC3");
  b.Event = "Qualification A";
  b.Date = "2025.03.14";
  b.BoardKey = "1.5";
  // Players are indexed by seat, so the third entry is South's; its quote and backslash test
  // escaping.
  b.Players = {"Computer", "Computer", "Anne \"Ace\" B\\", "Computer"};
  b.Dealer = East;
  // Vulnerability 3 is written as All.
  b.Vulnerability = 3;
  b.Auction = Calls({"P", "1S", "X", "XX", "P", "P", "P"});
  b.Doubled = 2;
  b.DeclarerTricks = 7;
  b.Score = 720;
  b.Matchpoints = 13.5;
  b.MatchpointPercentage = 67.5;
  // Par is 620 for North-South, reached as 4S by either of them or 4H by North only. The seat mask
  // says who may declare each contract.
  b.Par = ParResult{620,
                    {{BidCode(4, Spades), 0, (1 << North) | (1 << South), 0, 0},
                     {BidCode(4, Hearts), 0, 1 << North, 0, 0}}};
  return b;
}

TEST(PbnWriter, OneGameInExportForm) {
  // Tags come in a fixed order. The Board tag shows only the part of BoardKey after the dot, while
  // BoardKey keeps it whole. The auction goes four calls per line from the dealer and the play one
  // trick per line from the opening leader, with - for unplayed cards and * closing the play.
  const std::string expected =
      "[Event \"Qualification A\"]\r\n"
      "[Site \"Karvane\"]\r\n"
      "[Date \"2025.03.14\"]\r\n"
      "[Board \"5\"]\r\n"
      "[West \"Computer\"]\r\n"
      "[North \"Computer\"]\r\n"
      "[East \"Computer\"]\r\n"
      "[South \"Anne \\\"Ace\\\" B\\\\\"]\r\n"
      "[Dealer \"E\"]\r\n"
      "[Vulnerable \"All\"]\r\n"
      "[Deal \"N:KT5.AJ8543.KJ.K5 Q6432.T62.7.T973 AJ9.Q9.QT963.862 87.K7.A8542.AQJ4\"]\r\n"
      "[Scoring \"MP\"]\r\n"
      "[Declarer \"S\"]\r\n"
      "[Contract \"1SXX\"]\r\n"
      "[Result \"7\"]\r\n"
      "[Auction \"E\"]\r\n"
      "Pass 1S X XX\r\n"
      "Pass Pass Pass\r\n"
      "[Play \"W\"]\r\n"
      "DA DJ D7 D3\r\n"
      "CA C5 C3 -\r\n"
      "*\r\n"
      "[Score \"NS 720\"]\r\n"
      "[ScoreMP \"NS 13.5\"]\r\n"
      "[ScorePercentage \"NS 67.5\"]\r\n"
      "[OptimumScore \"NS 620\"]\r\n"
      "[ParContract \"NS 4S; N 4H\"]\r\n"
      "[BoardKey \"1.5\"]\r\n"
      "\r\n";
  EXPECT_EQ(PbnGameText(Redoubled()), expected);
}

TEST(PbnWriter, TokenTexts) {
  EXPECT_EQ(PbnCallText(CallPass), "Pass");
  EXPECT_EQ(PbnCallText(CallDouble), "X");
  EXPECT_EQ(PbnCallText(CallRedouble), "XX");
  EXPECT_EQ(PbnCallText(BidCode(1, Clubs)), "1C");
  EXPECT_EQ(PbnCallText(BidCode(7, NoTrump)), "7NT");
  EXPECT_EQ(PbnContractText(BidCode(3, NoTrump), 1), "3NTX");
  EXPECT_EQ(PbnContractText(CallPass, 0), "Pass");
  EXPECT_EQ(PbnCardText(Card("HT")), "HT");
  EXPECT_EQ(PbnParContractText({}), "Pass");
  // The fourth and fifth par fields are overtricks and undertricks: {5D, doubled, West, 0, 2}
  // becomes W 5DX-2.
  EXPECT_EQ(PbnParContractText({500,
                                {{BidCode(5, Diamonds), 1, 1 << West, 0, 2},
                                 {BidCode(3, NoTrump), 0, 1 << South, 1, 0}}}),
            "W 5DX-2; S 3NT+1");
  EXPECT_EQ(PbnSideNumber(-100), "NS -100");
  // Side numbers are shown from North-South, and 2/3 keeps enough digits to read back as the same
  // double.
  EXPECT_EQ(PbnSideNumber(2.0 / 3.0), "NS 0.6666666666666666");
}

// What the writer writes, the reader gives back unchanged, for every kind of board the table
// finishes.
TEST(PbnReader, ReadsBackWhatIsWritten) {
  // A fully played, doubled 4S by West, with a negative matchpoint value and a fractional
  // percentage, checks that these numbers survive the round trip.
  FinishedBoard played = test::Board(FullDeal, BidCode(4, Spades), West);
  test::PlayOut(played, [](const PlayReplay&, const std::vector<CardWord>& legal) {
    // Taking the middle legal card makes the play the same on every run.
    return legal[legal.size() / 2];
  });
  played.Auction = Calls({"P", "P", "1S", "X", "4S", "X", "P", "P", "P"});
  played.Doubled = 1;
  played.Dealer = North;
  played.Vulnerability = 1;
  played.Score = 500;
  played.Matchpoints = -0.5;
  played.MatchpointPercentage = 100.0 / 3.0;
  played.Players = TablePlayers("Kim");
  played.BoardKey = "12.24";
  played.Event = "Finals D";
  played.Par = ParResult{-420, {{BidCode(4, Spades), 0, (1 << East) | (1 << West), 0, 0}}};

  // A passed-out board: no contract and an empty par.
  FinishedBoard passed = test::Board(FullDeal, CallPass, North);
  passed.Auction = Calls({"P", "P", "P", "P"});
  passed.Dealer = South;
  passed.BoardKey = "2.10";
  passed.Par = ParResult{};
  // A name that is only "#" stays itself after the game before, which names another player.
  passed.Players = TablePlayers("#");

  FinishedBoard skipped = Redoubled();  // redoubled, play skipped, no par
  skipped.ContractCall = BidCode(3, NoTrump);
  skipped.Declarer = West;
  skipped.Play.clear();
  skipped.Auction = Calls({"P", "P", "3N", "X", "XX", "P", "P", "P"});
  skipped.Par.reset();

  FinishedBoard midTrick = Redoubled();  // the play stops in the middle of a trick

  // Each game is read alone, then all four together as a history file after the header.
  std::string file(PbnFileHeader);
  for (const FinishedBoard* board : {&played, &passed, &skipped, &midTrick}) {
    const PbnContents one = ReadPbn(PbnGameText(*board));
    ASSERT_EQ(one.Games.size(), 1u);
    EXPECT_EQ(one.Games[0].Problems, std::vector<std::string>{});
    EXPECT_EQ(one.Games[0].Board, *board) << PbnGameText(*board);
    file += PbnGameText(*board);
  }
  // Every game here ends with its empty line, so the history read leaves nothing incomplete.
  const PbnContents all = ReadPbn(file, true);
  EXPECT_FALSE(all.IncompleteTail);
  ASSERT_EQ(all.Games.size(), 4u);
  EXPECT_EQ(all.Games[0].Board, played);
  EXPECT_EQ(all.Games[1].Board, passed);
  EXPECT_EQ(all.Games[2].Board, skipped);
  EXPECT_EQ(all.Games[3].Board, midTrick);
  // Tag gives a pointer to a tag's raw value, or null when the game has no such tag.
  EXPECT_EQ(*all.Games[1].Tag("Contract"), "Pass");
  EXPECT_EQ(all.Games[1].Tag("Unknown"), nullptr);
}

// The common tags as other programs write them: LF line ends, comments, escape lines, "#" for a
// value repeated from the game before, "AP", notes and annotations, scores from East-West's side,
// a ten written "10", no BoardKey (the board number stands in for it), and a contract and
// declarer given only by the auction.
TEST(PbnReader, ReadsOtherProgramsFiles) {
  // In the first game, Result NS 5 means East, declaring, took 13 - 5 = 8 tricks. The EW figures
  // are turned to North-South's: 110 becomes -110 and 40 percent becomes 60. The alert !, the note
  // reference =1= and $1 are dropped, and AP adds the three passes that end the auction.
  const std::string text =
      "% PBN 2.1\n"
      "% EXPORT\n"
      "\n"
      "[Event \"Club night\"]\n"
      "[Site \"Somewhere\"]\n"
      "[Date \"2024.11.02\"]\n"
      "[Board \"7\"]\n"
      "[West \"W. One\"]\n"
      "[North \"N. Two\"]\n"
      "[East \"E. Three\"]\n"
      "[South \"S. Four\"]\n"
      "[Dealer \"S\"]\n"
      "[Vulnerable \"Both\"]\n"
      "[Deal \"W:87.K7.A8542.AQJ4 KT5.AJ8543.KJ.K5 Q6432.T62.7.T973 AJ9.Q9.QT963.862\"]\n"
      "{ A comment that runs\n"
      "\n"
      "over an empty line. }\n"
      "[Scoring \"MPP\"]\n"
      "[Declarer \"E\"]\n"
      "[Contract \"2S\"]\n"
      "[Result \"NS 5\"] ; North-South took five\n"
      "[Auction \"S\"]\n"
      "Pass 1D! 1S =1= 2D\n"
      "2S $1 AP\n"
      "[Note \"1:five spades\"]\n"
      "[Play \"S\"]\n"
      "D3 DA DJ D7\n"
      "*\n"
      "[Score \"EW 110\"]\n"
      "[ScorePercentage \"EW 40\"]\n"
      "[OptimumScore \"EW 110\"]\n"
      "[ParContract \"EW 2S\"]\n"
      "\n"
      "[Event \"#\"]\n"
      "[Board \"8\"]\n"
      "[Dealer \"n\"]\n"
      "[Vulnerable \"Love\"]\n"
      "[Deal \"N:KT5.AJ8543.KJ.K5 Q6432.T62.7.T973 AJ9.Q9.QT963.862 87.K7.A8542.AQJ4\"]\n"
      "[Auction \"N\"]\n"
      "1NT Pass 3NT AP\n"
      "[Result \"9\"]\n"
      "[Score \"-600\"]\n"
      "[Play \"E\"]\n"
      "s2 s9 s8 s10\n";
  const PbnContents contents = ReadPbn(text);
  ASSERT_EQ(contents.Games.size(), 2u);
  const PbnGame& a = contents.Games[0];
  EXPECT_EQ(a.Problems, std::vector<std::string>{});
  EXPECT_EQ(*a.Tag("Scoring"), "MPP");
  const FinishedBoard& b = a.Board;
  EXPECT_EQ(b.Event, "Club night");
  EXPECT_EQ(b.BoardKey, "7");
  // Players come back in North, East, South, West order, whatever order the tags had.
  EXPECT_EQ(b.Players, (std::array<std::string, 4>{"N. Two", "E. Three", "S. Four", "W. One"}));
  EXPECT_EQ(b.Dealer, South);
  EXPECT_EQ(b.Vulnerability, 3);
  EXPECT_EQ(b.ContractCall, BidCode(2, Spades));
  EXPECT_EQ(b.Declarer, East);
  EXPECT_EQ(b.DeclarerTricks, 8);
  EXPECT_EQ(b.Auction, Calls({"P", "1D", "1S", "2D", "2S", "P", "P", "P"}));
  EXPECT_EQ(b.Play, test::Plays("SD3 WDA NDJ ED7"));
  EXPECT_EQ(b.Score, -110);
  EXPECT_EQ(b.MatchpointPercentage, 60);
  ASSERT_TRUE(b.Par.has_value());
  EXPECT_EQ(b.Par->Score, -110);
  EXPECT_EQ(b.Par->Contracts,
            (std::vector<ParContract>{{BidCode(2, Spades), 0, (1 << East) | (1 << West), 0, 0}}));

  // The second game takes its Event from the first through "#", reads the lowercase dealer, Love
  // as vulnerability 0, and lowercase cards with s10 as the spade ten.
  const PbnGame& c = contents.Games[1];
  EXPECT_EQ(c.Problems, std::vector<std::string>{});
  EXPECT_EQ(c.Board.Event, "Club night");
  EXPECT_EQ(c.Board.Vulnerability, 0);
  EXPECT_EQ(c.Board.ContractCall, BidCode(3, NoTrump));  // from the auction, as the declarer
  EXPECT_EQ(c.Board.Declarer, North);
  EXPECT_EQ(c.Board.Score, -600);  // a bare score is declarer's
  // East leads because North declares; the trick then runs East, South, West, North.
  EXPECT_EQ(c.Board.Play, test::Plays("ES2 SS9 WS8 NST"));
  EXPECT_FALSE(c.Board.Par.has_value());
}

// A score without "NS" or "EW" in front is the declaring side's; the board keeps North-South's.
TEST(PbnReader, ABareScoreIsTheDeclaringSides) {
  // The sign flips for an East or West declarer: E with 420 gives North-South -420, and W with -50
  // gives 50.
  const struct {
    const char* Declarer;
    const char* Score;
    std::int32_t NorthSouth;
  } cases[] = {
      {"N", "420", 420}, {"E", "420", -420}, {"S", "-50", -50}, {"W", "-50", 50}, {"E", "0", 0},
  };
  for (const auto& c : cases) {
    const std::string text =
        std::string(
            "[Board \"1\"]\n[Dealer \"N\"]\n[Deal \"N:KT5.AJ8543.KJ.K5 "
            "Q6432.T62.7.T973 AJ9.Q9.QT963.862 87.K7.A8542.AQJ4\"]\n[Declarer \"") +
        c.Declarer + "\"]\n[Contract \"4S\"]\n[Result \"10\"]\n[Score \"" + c.Score + "\"]\n";
    const PbnContents contents = ReadPbn(text);
    ASSERT_EQ(contents.Games.size(), 1u) << c.Declarer;
    EXPECT_EQ(contents.Games[0].Problems, std::vector<std::string>{}) << c.Declarer;
    EXPECT_EQ(contents.Games[0].Board.Score, c.NorthSouth) << c.Declarer << " " << c.Score;
  }
}

// Each bad tag sits among good ones. The game must carry exactly that one problem and still read
// the Board tag after it. Scores that are fractional, out of range, nan or inf are refused.
TEST(PbnReader, NamesWhatItCannotReadAndKeepsTheRest) {
  const struct {
    const char* tags;
    const char* problem;
  } cases[] = {
      {"[Contract \"9S\"]", "The Contract tag cannot be read: \"9S\""},
      {"[Dealer \"Q\"]", "The Dealer tag cannot be read: \"Q\""},
      {"[Vulnerable \"Some\"]", "The Vulnerable tag cannot be read: \"Some\""},
      {"[Contract \"4S\"][Declarer \"S\"][Result \"14\"]", "The Result tag cannot be read: \"14\""},
      {"[Auction \"N\"]\n1S 1Z", "The Auction tag cannot be read: \"N\" (\"1Z\" is not a call)"},
      {"[Dealer \"E\"][Auction \"N\"]\n1S",
       "The Auction tag cannot be read: \"N\" (it does not start with the dealer)"},
      {"[Contract \"4S\"][Declarer \"S\"][Play \"E\"]\nSA",
       "The Play tag cannot be read: \"E\" (the opening leader does not sit on declarer's left)"},
      {"[Contract \"4S\"][Declarer \"S\"][Play \"W\"]\nSZ",
       "The Play tag cannot be read: \"W\" (\"SZ\" is not a card)"},
      {"[Contract \"4S\"][Declarer \"S\"][Play \"W\"]\nS2",
       "The Play tag cannot be read: \"W\" (card 1 (2S) is not in West's hand)"},
      {"[Event \"broken]", "A tag line cannot be read: [Event \"broken]"},
      {"[Contract \"4S\"]", "The game names no declarer"},
      {"[Score \"NS 1e300\"]", "The Score tag cannot be read: \"NS 1e300\""},
      {"[Score \"NS 420.5\"]", "The Score tag cannot be read: \"NS 420.5\""},
      {"[OptimumScore \"nan\"]", "The OptimumScore tag cannot be read: \"nan\""},
      {"[ScoreMP \"NS nan\"]", "The ScoreMP tag cannot be read: \"NS nan\""},
      {"[ScorePercentage \"inf\"]", "The ScorePercentage tag cannot be read: \"inf\""},
  };
  for (const auto& c : cases) {
    const std::string text = std::string("[Site \"Here\"]\n[Deal \"") + FullDeal + "\"]\n" +
                             c.tags + "\n[Board \"3\"]\n";
    const PbnContents contents = ReadPbn(text);
    ASSERT_EQ(contents.Games.size(), 1u) << c.tags;
    EXPECT_EQ(contents.Games[0].Problems, std::vector<std::string>{c.problem}) << c.tags;
    EXPECT_EQ(contents.Games[0].Board.BoardKey, "3") << c.tags;
  }
}

TEST(PbnReader, AGameWithoutItsEmptyLine) {
  const std::string game = PbnGameText(Redoubled());
  // Dropping the last CRLF loses the empty line. A plain read still returns the game, while a
  // history read drops it as an incomplete tail.
  const std::string cut = game.substr(0, game.size() - 2);  // the empty line lost
  EXPECT_EQ(ReadPbn(cut).Games.size(), 1u);
  const PbnContents history = ReadPbn(cut, true);
  EXPECT_TRUE(history.Games.empty());
  EXPECT_TRUE(history.IncompleteTail);
  // The header alone leaves no incomplete tail, and empty text has no games.
  EXPECT_FALSE(ReadPbn(std::string(PbnFileHeader), true).IncompleteTail);
  EXPECT_TRUE(ReadPbn("").Games.empty());
}

}  // namespace
}  // namespace karvane
