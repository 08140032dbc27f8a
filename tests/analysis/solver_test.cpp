#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "analysis/board_analysis.h"
#include "analysis/deal_text.h"
#include "analysis/finished_board.h"
#include "analysis/solver.h"
#include "boards/board_database.h"
#include "core/text_forms.h"
#include "scoring/contract_score.h"

namespace karvane {
namespace {

DealArray Deal(const char* text) {
  const auto deal = ReadDealText(text);
  EXPECT_TRUE(deal.has_value()) << text;
  return deal.value_or(DealArray{});
}

// Every seat holds one whole suit: North spades, East hearts, South diamonds, West clubs. In a
// suit the side holding it takes all thirteen (the holder ruffs or cashes every trick); in no
// trump the opening leader runs his suit, so declarer takes nothing.
constexpr const char* OneSuitEach =
    "N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432";

TEST(TrickTable, OneSuitEach) {
  TrickTable expected;
  expected.Tricks[Spades] = {13, 0, 13, 0};
  expected.Tricks[Hearts] = {0, 13, 0, 13};
  expected.Tricks[Diamonds] = {13, 0, 13, 0};
  expected.Tricks[Clubs] = {0, 13, 0, 13};
  expected.Tricks[NoTrump] = {0, 0, 0, 0};
  EXPECT_EQ(SolveTrickTable(Deal(OneSuitEach)), expected);
}

// North holds the top three or four cards of every suit, so in no trump North-South take every
// trick whoever leads, and East-West none.
TEST(TrickTable, TopCardsInNoTrump) {
  const TrickTable table = SolveTrickTable(
      Deal("N:AKQJ.AKQ.AKQ.AKQ T98765432.JT98.. .765432.JT98765. ..432.JT98765432"));
  EXPECT_EQ(table.Tricks[NoTrump], (std::array<int, 4>{13, 0, 13, 0}));
}

TEST(TrickTable, DoesNotDependOnTheFirstSeatOfTheText) {
  const DealArray deal =
      Deal("N:KT5.AJ8543.KJ.K5 Q6432.T62.7.T973 AJ9.Q9.QT963.862 87.K7.A8542.AQJ4");
  EXPECT_EQ(SolveTrickTable(Deal(DealToText(deal, East).c_str())), SolveTrickTable(deal));
}

TEST(Par, OneSuitEach) {
  // Both sides make a grand slam; North-South's spades outrank East-West's hearts and a sacrifice
  // in seven no trump would go thirteen down, so par is seven spades by either of them.
  const TrickTable table = SolveTrickTable(Deal(OneSuitEach));
  const struct {
    TSeat dealer;
    TVulnerability vulnerability;
    std::int32_t score;
  } cases[] = {{North, 0, 1510}, {East, 0, 1510}, {West, 3, 2210}, {South, 1, 2210}};
  for (const auto& c : cases) {
    const ParResult par = SolvePar(table, c.dealer, c.vulnerability);
    EXPECT_EQ(par.Score, c.score);
    ASSERT_EQ(par.Contracts.size(), 1u);
    EXPECT_EQ(par.Contracts[0],
              (ParContract{BidCode(7, Spades), 0, (1 << North) | (1 << South), 0, 0}));
    EXPECT_EQ(ParDisplayText(par), "7~S NS +" + std::to_string(c.score));
  }
}

TEST(Par, ScoreIsWhatTheParContractScores) {
  const DealArray deal =
      Deal("N:KT5.AJ8543.KJ.K5 Q6432.T62.7.T973 AJ9.Q9.QT963.862 87.K7.A8542.AQJ4");
  const TrickTable table = SolveTrickTable(deal);
  for (TVulnerability vulnerability = 0; vulnerability < 4; ++vulnerability) {
    const ParResult par = SolvePar(table, North, vulnerability);
    ASSERT_FALSE(par.Contracts.empty());
    for (const ParContract& contract : par.Contracts) {
      for (TSeat seat = 0; seat < 4; ++seat) {
        if (!(contract.Seats & (1 << seat))) continue;
        const int tricks = table.Tricks[CallStrain(contract.Call)][seat];
        EXPECT_EQ(tricks,
                  CallLevel(contract.Call) + 6 + contract.Overtricks - contract.Undertricks);
        EXPECT_EQ(ContractScore(contract.Call, contract.Doubled, seat,
                                IsVulnerable(SideOf(seat), vulnerability), tricks),
                  par.Score);
      }
    }
  }
}

TEST(Par, DisplayText) {
  EXPECT_EQ(ParDisplayText({}), "Pass 0");
  EXPECT_EQ(ParDisplayText({620, {{BidCode(4, Spades), 0, 1 << North, 0, 0}}}), "4~S N +620");
  EXPECT_EQ(ParDisplayText({300,
                            {{BidCode(5, Diamonds), 1, (1 << East) | (1 << West), 0, 2},
                             {BidCode(5, Clubs), 1, 1 << West, 0, 2}}}),
            "5~DX-2 EW, 5~CX-2 W +300");
  EXPECT_EQ(ParDisplayText({-430, {{BidCode(3, NoTrump), 0, 1 << East, 1, 0}}}), "3~N+1 E -430");
}

// Refused before they reach libdds, which would write a dump file into the working folder.
TEST(SolverErrors, BadPositionsAreRefusedBeforeTheLibrary) {
  const DealArray full = Deal(OneSuitEach);
  DealArray shortHand = full;
  shortHand[North][Spades] &= ~(1 << 14);
  DealArray twice = full;
  twice[East][Spades] |= 1 << 14;
  DealArray noRank = full;
  noRank[South][Clubs] |= 1;
  const CardWord aceOfSpades = MakeCard(14, Spades);
  const struct {
    const char* name;
    std::function<void()> call;
    const char* message;
  } cases[] = {
      {"short hand", [&] { SolvePosition(shortHand, NoTrump, East, {}); },
       "SolveBoard: the hands do not hold the right number of cards"},
      {"card twice", [&] { SolvePosition(twice, NoTrump, East, {}); },
       "SolveBoard: a card in two hands"},
      {"rank bit 0", [&] { AnalysePlay(noRank, NoTrump, East, {}); },
       "AnalysePlayBin: a rank that does not exist"},
      {"played and held",
       [&] {
         const CardWord trick[] = {aceOfSpades};
         SolvePosition(full, NoTrump, North, trick);
       },
       "SolveBoard: a card both played and held"},
      {"table of an ending", [&] { SolveTrickTable(Deal("N:A... K... Q... J...")); },
       "CalcDDtable: the deal is not a full deal"},
  };
  const auto dump = std::filesystem::current_path() / "dump.txt";
  const bool dumpBefore = std::filesystem::exists(dump);
  for (const auto& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << c.name << ": no error";
    } catch (const SolverError& error) {
      EXPECT_EQ(std::string(error.what()), c.message) << c.name;
    }
  }
  EXPECT_EQ(std::filesystem::exists(dump), dumpBefore);
  // The shortened hand with the ace on the table as the lead is a sound position.
  const CardWord lead[] = {aceOfSpades};
  EXPECT_FALSE(SolvePosition(shortHand, NoTrump, North, lead).empty());
}

std::string ReadResource(const std::string& name) {
  std::ifstream in(std::string(KARVANE_RESOURCES_DIR) + "/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  while (true) {
    const std::size_t at = text.find(separator);
    parts.emplace_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

// The shipped tournament was made with the same library: the auction databases store East-West's
// double-dummy tricks after each of their contracts, and every field result lies within two
// tricks of double dummy. Checked on boards 3 to 10 of the first session (the results of 1.1 and
// 1.2 were set by hand to fit the program's documentation).
TEST(TrickTable, AgreesWithTheShippedTournament) {
  BoardDatabase database;
  database.LoadBoardDatabase(FolderResources(KARVANE_RESOURCES_DIR), nullptr);
  ASSERT_GE(database.CountBoards(0, 0), 10);
  std::map<std::string, TrickTable> tables;
  std::map<std::string, TSeat> dealers;
  for (int number = 3; number <= 10; ++number) {
    const auto board = database.ReadBoard(0, 0, number);
    ASSERT_TRUE(board.has_value());
    const std::string key = BoardKey(0, 0, number);
    const TrickTable table = SolveTrickTable(Deal(board->DealText.c_str()));
    tables[key] = table;
    dealers[key] = board->Dealer;
    for (std::size_t i = 0; i + 3 < board->Lines.size(); ++i) {
      const auto fields = Split(board->Lines[i], ',');
      ASSERT_EQ(fields.size(), 5u);
      if (fields[1] == "-" || fields[2].size() < 2 || fields[2][0] < '1' || fields[2][0] > '7')
        continue;
      const int dd = table.Tricks[SuitFromLetter(fields[2][1])][SeatFromLetter(fields[1])];
      EXPECT_LE(std::abs(std::stoi(fields[3]) - dd), 2) << key << " " << board->Lines[i];
    }
  }
  int checked = 0;
  for (const char* system :
       {"StdAmSeq", "StdEngSeq", "AcolPlusSeq", "DanishSeq", "NorwegianSeq", "ModernStandard"}) {
    std::string section;
    for (std::string line : Split(ReadResource(std::string(system) + ".txt"), '\n')) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.starts_with('[')) section = line.substr(1, line.find(']') - 1);
      const std::size_t at = line.find("EWTricks: ");
      if (at == std::string::npos || !tables.contains(section)) continue;
      std::vector<TCallCode> calls;
      for (const std::string& call : Split(line.substr(0, line.find(' ')), ','))
        calls.push_back(TextToCall(call));
      const AuctionResult contract = AuctionContract(dealers[section], calls);
      ASSERT_TRUE(IsBid(contract.ContractCall)) << section << " " << line;
      EXPECT_EQ(tables[section].Tricks[CallStrain(contract.ContractCall)][contract.Declarer],
                std::stoi(line.substr(at + 10)))
          << system << " " << section << " " << line;
      ++checked;
    }
  }
  EXPECT_GT(checked, 10);
}

}  // namespace
}  // namespace karvane
