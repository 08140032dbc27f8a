/*
 * Tests the bench tool: how it reads its command line, where its deals come from, its small
 * figures (percentile, decision cost, most played contract), and how it plays whole deals.
 * Argument tests go through a local wrapper around ParseArguments and check each option field or
 * the start of the error text. The deal tests cover three sources: seeded random deals, boards
 * read from a board database written to a temporary folder, and stored auctions read from the
 * fixture folder. The BenchPosition fixture loads a fixed deal into a Game and its PlayEngine,
 * then plays cards one by one to check legality and the double-dummy position. The play tests run
 * each deal twice, or on a reused engine and a fresh one, and require the same cards, hashes and
 * record counts.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <algorithm>

#include <filesystem>
#include <fstream>
#include <set>

#include "bench/bench_run.h"
#include "bench/bench_support.h"

#include "bidding/engine/auction_rules.h"
#include "core/text_forms.h"
#include "tournament/deal_generator.h"
#include "tournament/double_dummy.h"

namespace karvane::bench {
namespace {

// Lets each test pass a braced list of arguments; on failure the result is empty and error holds
// the message, which later calls overwrite.
std::optional<BenchOptions> Parse(std::vector<std::string_view> args, std::string& error) {
  return ParseArguments(args, error);
}

TEST(BenchArguments, ReadsEveryOptionInBothForms) {
  // The five flags default to false, so cases that stop early expect them unset. The cases cover
  // both the "--opt value" and "--opt=value" forms, a seed of 2^64−1 as the largest accepted
  // value, and --analysis also switching on Boards.
  const struct {
    std::vector<std::string_view> args;
    std::uint64_t seed;
    int deals;
    int start;
    std::vector<int> skills;
    bool boards = false, quality = false, session = false, help = false, analysis = false;
  } cases[] = {
      {{}, StandardSeed, StandardDeals, 0, {4, 10}, false, false, false, false},
      {{"--deals", "50", "--seed", "0"}, 0, 50, 0, {4, 10}, false, false, false, false},
      {{"--deals=7", "--seed=18446744073709551615"}, 18446744073709551615ull, 7, 0, {4, 10}},
      {{"--skill", "7"}, StandardSeed, StandardDeals, 0, {7}},
      // Repeated and listed levels join in the order given, each once.
      {{"--skill", "10", "--skill=3,10,1"}, StandardSeed, StandardDeals, 0, {10, 3, 1}},
      {{"--start", "17", "--deals", "1"}, StandardSeed, 1, 17, {4, 10}},
      {{"--boards", "--quality", "--session"},
       StandardSeed,
       StandardDeals,
       0,
       {4, 10},
       true,
       true,
       true},
      {{"-h"}, StandardSeed, StandardDeals, 0, {4, 10}, false, false, false, true},
      {{"--help"}, StandardSeed, StandardDeals, 0, {4, 10}, false, false, false, true},
      // Timing the analysis plays the boards of the database.
      {{"--analysis", "--skill", "6"},
       StandardSeed,
       StandardDeals,
       0,
       {6},
       true,
       false,
       false,
       false,
       true},
  };
  // The label names only the first argument, which is enough to tell the cases apart in a failure
  // message.
  for (const auto& c : cases) {
    std::string error;
    const auto options = Parse(c.args, error);
    const std::string label = c.args.empty() ? "(none)" : std::string(c.args[0]);
    ASSERT_TRUE(options.has_value()) << label << ": " << error;
    EXPECT_EQ(options->Seed, c.seed) << label;
    EXPECT_EQ(options->Deals, c.deals) << label;
    EXPECT_EQ(options->Start, c.start) << label;
    EXPECT_EQ(options->Skills, c.skills) << label;
    EXPECT_EQ(options->Boards, c.boards) << label;
    EXPECT_EQ(options->Quality, c.quality) << label;
    EXPECT_EQ(options->Session, c.session) << label;
    EXPECT_EQ(options->Help, c.help) << label;
    EXPECT_EQ(options->Analysis, c.analysis) << label;
  }
}

TEST(BenchArguments, EnginesAndTheExpertsSettings) {
  std::string error;
  // Engines, layouts, both ignore switches and the budget are read together; setting any of them
  // makes the run non-standard.
  auto options = Parse({"--engine", "classic,expert", "--layouts", "32", "--no-auction",
                        "--no-signals", "--budget=700"},
                       error);
  ASSERT_TRUE(options.has_value()) << error;
  EXPECT_EQ(options->Engines, (std::vector<std::string>{"classic", "expert"}));
  EXPECT_EQ(options->Layouts, 32);
  EXPECT_TRUE(options->IgnoreAuction);
  EXPECT_TRUE(options->IgnoreSignals);
  EXPECT_EQ(options->BudgetMs, 700);
  EXPECT_FALSE(options->IsStandard());
  // A repeated --engine joins lists in the order given and keeps each engine once: "expert" and
  // then "expert,classic" gives expert, classic.
  options = Parse({"--engine=expert", "--engine", "expert,classic"}, error);
  ASSERT_TRUE(options.has_value()) << error;
  EXPECT_EQ(options->Engines, (std::vector<std::string>{"expert", "classic"}));

  // Only the start of each message is compared, so a message may carry more text after the part
  // given here.
  const struct {
    std::vector<std::string_view> args;
    const char* message;
  } bad[] = {
      {{"--engine", "robot"}, "--engine: 'robot' is not classic or expert"},
      {{"--engine", "expert,"}, "--engine: '' is not"},
      {{"--layouts", "0"}, "--layouts: '0' is not a whole number from 1 to 1000"},
      {{"--budget", "x"}, "--budget: 'x' is not"},
      {{"--no-auction=1"}, "option --no-auction takes no value"},
  };
  for (const auto& c : bad) {
    EXPECT_FALSE(Parse(c.args, error).has_value()) << c.message;
    EXPECT_TRUE(error.starts_with(c.message)) << error;
  }
}

// Each board in the contract of its system's main line, or the next system's where that passes
// out, with the heaviest stored lead; boards every system passes out are left out.
TEST(BenchDeals, StoredAuctionDealsFollowTheMainLines) {
  // The fixture folder holds a small table of boards; the lambda ignores every message the loader
  // reports.
  const FolderResources resources(std::filesystem::path(KARVANE_FIXTURES) / "table");
  BoardDatabase database;
  database.LoadBoardDatabase(resources, [](const std::string&) {});
  // Only the Danish file is in the fixture; every system reads it in its place.
  const auto deals = StoredAuctionDeals(database, resources);
  // Two boards are expected, each with the contract of its main-line auction and the lead stored
  // with the most weight.
  ASSERT_EQ(deals.size(), 2u);
  EXPECT_EQ(deals[0].Label, "board 1.1");
  EXPECT_EQ(bidding::AuctionToText(deals[0].Calls), "1H,P,1S,P,2S,P,4S,P,P,P");
  EXPECT_EQ(ContractText(deals[0]).substr(0, 2), "4S");
  EXPECT_EQ(deals[0].StoredLead, TextToCard("8D"));
  EXPECT_EQ(deals[1].Label, "board 1.2");
  EXPECT_EQ(bidding::AuctionToText(deals[1].Calls), "1H,P,1S,P,2S,P,4S,P,P,P");
  EXPECT_EQ(deals[1].StoredLead, TextToCard("KC"));
  for (const auto& deal : deals) {
    // The declarer found again from the stored calls and dealer must equal the one the deal
    // records, so the two cannot drift apart.
    EXPECT_TRUE(IsCompleteDeal(deal.Holdings)) << deal.Label;
    EXPECT_EQ(bidding::FinalContract(deal.Calls, deal.Dealer).Declarer, deal.Declarer);
  }
}

// Each bad argument is named in the message: an unknown word, a missing value, a value out of
// range (deals 1 to 100000, skills 1 to 10), a seed one past 2^64−1, an empty item after a comma,
// or a value given to a flag.
TEST(BenchArguments, RejectsBadArgumentsWithAMessageNamingThem) {
  const struct {
    std::vector<std::string_view> args;
    const char* message;
  } cases[] = {
      {{"--fast"}, "unknown argument '--fast'"},
      {{"deals"}, "unknown argument 'deals'"},
      {{"--deals"}, "option --deals needs a value"},
      {{"--skill"}, "option --skill needs a value"},
      {{"--deals", "0"}, "--deals: '0' is not a whole number from 1 to 100000"},
      {{"--deals", "100001"}, "--deals: '100001' is not"},
      {{"--deals", "12x"}, "--deals: '12x' is not"},
      {{"--deals="}, "--deals: '' is not"},
      {{"--seed", "-1"}, "--seed: '-1' is not a whole number"},
      {{"--seed", "18446744073709551616"}, "--seed: '18446744073709551616' is not"},
      {{"--start", "-2"}, "--start: '-2' is not"},
      {{"--skill", "0"}, "--skill: '0' is not a skill level from 1 to 10"},
      {{"--skill", "11"}, "--skill: '11' is not a skill level"},
      {{"--skill", "4,"}, "--skill: '' is not a skill level"},
      {{"--skill", "4;10"}, "--skill: '4;10' is not"},
      {{"--quality=yes"}, "option --quality takes no value"},
      {{"--deals", "5", "--bogus"}, "unknown argument '--bogus'"},
  };
  // The check is by prefix, as above; the error string is fresh for each case.
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Parse(c.args, error).has_value()) << c.message;
    EXPECT_TRUE(error.starts_with(c.message)) << error;
  }
}

// The same skills and deal count written out explicitly still make a standard run, but the skills
// in another order do not, so their order matters; any option that changes which deals are played
// or how they are played makes the run non-standard.
TEST(BenchArguments, StandardRunIsTheDefaultDealsSkillsAndEngine) {
  const struct {
    std::vector<std::string_view> args;
    bool standard;
  } cases[] = {
      {{}, true},
      {{"--quality"}, true},  // quality adds figures, the play is the same
      {{"--skill", "4,10", "--deals", "200"}, true},
      {{"--skill", "10,4"}, false},
      {{"--deals", "100"}, false},
      {{"--seed", "1"}, false},
      {{"--start", "1"}, false},
      {{"--boards"}, false},
      {{"--session"}, false},
      {{"--analysis"}, false},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto options = Parse(c.args, error);
    ASSERT_TRUE(options.has_value()) << error;
    EXPECT_EQ(options->IsStandard(), c.standard) << (c.args.empty() ? "" : c.args[0]);
  }
}

// The expected values follow nearest rank over sorted values. A rank is ceil(p/100 × n), and it is
// never below 1. For example, 100 values at p99.5 give rank 100, {1,2} at p99 gives ceil(1.98) =
// 2, and p0 takes the smallest value; no values gives 0.
TEST(BenchPercentile, NearestRank) {
  std::vector<double> hundred;
  for (int i = 100; i >= 1; --i) hundred.push_back(i);  // unsorted on purpose
  std::vector<double> thousand;
  for (int i = 1; i <= 1000; ++i) thousand.push_back(i);
  const struct {
    std::vector<double> values;
    double p;
    double expected;
  } cases[] = {
      {{}, 99, 0},         {{5}, 99, 5},        {{5}, 0, 5},           {hundred, 99, 99},
      {hundred, 50, 50},   {hundred, 100, 100}, {hundred, 0, 1},       {hundred, 99.5, 100},
      {thousand, 99, 990}, {{3, 1, 2}, 50, 2},  {{1, 2, 3, 4}, 50, 2}, {{1, 2}, 99, 2},
  };
  // The message shows the size and p, since the value lists themselves are too long to print.
  for (const auto& c : cases)
    EXPECT_EQ(Percentile(c.values, c.p), c.expected) << c.values.size() << " values, p" << c.p;
}

// A deal depends only on the seed and its number: changing either gives different hands, and the
// label carries the number.
TEST(BenchDeals, SameSeedAndNumberGiveTheSameDeal) {
  const BenchDeal a = RandomBenchDeal(42, 7), b = RandomBenchDeal(42, 7);
  EXPECT_EQ(a.Holdings, b.Holdings);
  EXPECT_EQ(a.Level, b.Level);
  EXPECT_EQ(a.Trump, b.Trump);
  EXPECT_EQ(a.Declarer, b.Declarer);
  EXPECT_EQ(a.Label, "deal 7");
  EXPECT_NE(RandomBenchDeal(42, 8).Holdings, a.Holdings);
  EXPECT_NE(RandomBenchDeal(43, 7).Holdings, a.Holdings);
}

// Four hundred deals from the standard seed must be complete and must reach every level 1 to 7,
// all five strains, every declarer and every vulnerability, so no choice is left out of the bench.
TEST(BenchDeals, RandomDealsAreFullAndTheirContractsCoverEveryChoice) {
  std::set<int> levels, strains, declarers, vulnerabilities;
  for (std::uint64_t i = 0; i < 400; ++i) {
    const BenchDeal deal = RandomBenchDeal(StandardSeed, i);
    ASSERT_TRUE(IsCompleteDeal(deal.Holdings)) << i;
    levels.insert(deal.Level);
    strains.insert(deal.Trump);
    declarers.insert(deal.Declarer);
    vulnerabilities.insert(deal.Vulnerability);
  }
  EXPECT_EQ(levels, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(strains, (std::set<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(declarers, (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(vulnerabilities, (std::set<int>{0, 1, 2, 3}));
}

// A field line reads count of tables, declarer, contract, tricks, score. The contract played at
// the most tables wins: 9 tables of 3NX by East beat 8 and 3. Deal, dealer and vulnerability lines
// do not count.
TEST(BenchDeals, MostPlayedContractOfTheField) {
  const std::string deal =
      "Deal=N:AKQ.AKQ.AKQ.AKQJ 5432.5432.5432.2 JT9.JT9.JT9.T987 876.876.876.6543";
  const struct {
    // The last case lists broken lines: too few fields, an unknown seat, level 8, a count that is
    // not a number and an unknown strain. Each is skipped, so nothing is found.
    std::vector<std::string> lines;
    bool found;
    TSeat declarer = North;
    int level = 0;
    TStrain strain = NoTrump;
  } cases[] = {
      {{"3,S,4H,10,420", "9,E,3NX,7,500", "8,N,4S,10,420", deal, "Dealer=N", "Vulnerable=NONE"},
       true,
       East,
       3,
       NoTrump},
      // A tie keeps the first line.
      {{"10,W,2C,8,-90", "10,N,1D,7,70"}, true, West, 2, Clubs},
      // Passed-out lines never count, however many tables passed.
      {{"17,-,PASS,-,0", "2,S,1S,7,80", "1,E,Pass,0,0"}, true, South, 1, Spades},
      {{"20,-,PASS,-,0"}, false},
      {{"5,N,4S,10", "5,X,4S,10,420", "5,N,8S,13,0", "x,N,4S,10,420", "5,N,4Z,10,420"}, false},
      {{}, false},
  };
  for (const auto& c : cases) {
    const auto contract = MostPlayedContract(c.lines);
    const std::string label = c.lines.empty() ? "(none)" : c.lines[0];
    ASSERT_EQ(contract.has_value(), c.found) << label;
    if (!contract) continue;
    EXPECT_EQ(contract->Declarer, c.declarer) << label;
    EXPECT_EQ(contract->Level, c.level) << label;
    EXPECT_EQ(contract->Strain, c.strain) << label;
  }
}

TEST(BenchDeals, BoardDatabaseDealsLeaveOutPassedAndBrokenBoards) {
  // mkdtemp replaces the X's in place, so pattern then holds the folder's name.
  char pattern[] = "/tmp/karvane-bench-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::filesystem::path folder = pattern;
  {
    // The board file is written with CRLF line ends, as a shipped database file would be.
    std::ofstream out(folder / "KarvaneINI.txt", std::ios::binary);
    // Board 1.2 is passed out and 1.3 has only three hands, so only 1.1 and 1.4 should come back.
    const char* lines[] = {
        "[1.1]",
        "12,W,4H,10,-420",
        "8,W,4H,9,50",
        "Deal=N:AKQ.AKQ.AKQ.AKQJ 5432.5432.5432.2 JT9.JT9.JT9.T987 876.876.876.6543",
        "Dealer=N",
        "Vulnerable=EW",
        "",
        "[1.2]",
        "20,-,PASS,-,0",
        "Deal=N:AKQ.AKQ.AKQ.AKQJ 5432.5432.5432.2 JT9.JT9.JT9.T987 876.876.876.6543",
        "Dealer=E",
        "Vulnerable=NONE",
        "",
        "[1.3]",
        "20,S,1N,7,90",
        "Deal=N:AKQ.AKQ.AKQ.AKQJ 5432.5432.5432.2 JT9.JT9.JT9.T987",
        "Dealer=S",
        "Vulnerable=NONE",
        "",
        "[1.4]",
        "20,N,7N,13,1520",
        "Deal=E:5432.5432.5432.2 JT9.JT9.JT9.T987 876.876.876.6543 AKQ.AKQ.AKQ.AKQJ",
        "Dealer=W",
        "Vulnerable=BOTH",
        "",
        ""};
    for (const char* line : lines) out << line << "\r\n";
  }
  BoardDatabase database;
  database.LoadBoardDatabase(FolderResources(folder), [](const std::string&) {});
  const std::vector<BenchDeal> deals = BoardDatabaseDeals(database);
  // The folder is removed before any ASSERT, so a failing check that returns early still leaves no
  // temporary files behind.
  std::filesystem::remove_all(folder);

  ASSERT_EQ(deals.size(), 2u);
  EXPECT_EQ(deals[0].Label, "board 1.1");
  EXPECT_EQ(ContractText(deals[0]), "4H by W");
  // Vulnerable=EW is read as 2.
  EXPECT_EQ(deals[0].Vulnerability, 2);
  // A rank r is held as bit r in a suit word, so North's clubs AKQJ are bits 14 to 11.
  EXPECT_EQ(deals[0].Holdings[North][Clubs], (1 << 14) | (1 << 13) | (1 << 12) | (1 << 11));
  EXPECT_EQ(deals[1].Label, "board 1.4");
  EXPECT_EQ(ContractText(deals[1]), "7N by N");
  // The deal text starts with East, so North is the fourth hand written.
  EXPECT_EQ(deals[1].Holdings[North][Clubs], (1 << 14) | (1 << 13) | (1 << 12) | (1 << 11));
}

// A game at a known position: North leads a heart against West's spade contract in the middle of
// the deal's first trick.
class BenchPosition : public testing::Test {
 protected:
  // West declares two spades, so North, on West's left, makes the opening lead.
  void SetUp() override {
    BenchDeal deal;
    deal.Label = "deal x";
    // North AKQ.AKQ.AKQ.AKQJ, East 5432.5432.5432.2, South JT9.JT9.JT9.T987,
    // West 876.876.876.6543; written from North.
    ParseDeal("N:AKQ.AKQ.AKQ.AKQJ 5432.5432.5432.2 JT9.JT9.JT9.T987 876.876.876.6543",
              deal.Holdings);
    deal.Declarer = West;
    deal.Trump = Spades;
    deal.Level = 2;
    LoadBenchDeal(game, deal, 1);
    engine.SetUpPlay(4);
  }

  // game is declared before engine, so it is built first and already exists when engine is
  // constructed from it.
  Game game;
  PlayEngine engine{game};
};

TEST_F(BenchPosition, LegalCardsFollowSuitWhenTheHandCan) {
  EXPECT_EQ(game.SeatToPlay, North);
  EXPECT_EQ(LegalCardCount(game), 13);
  // A card word carries one rank bit together with its suit. A word with two rank bits, or with
  // none, is never legal, and neither is a card the hand does not hold.
  EXPECT_TRUE(IsLegalCard(game, MakeCard(14, Hearts)));  // any card leads
  EXPECT_TRUE(IsLegalCard(game, MakeCard(11, Clubs)));
  EXPECT_FALSE(IsLegalCard(game, MakeCard(2, Hearts)));               // East's card
  EXPECT_FALSE(IsLegalCard(game, MakeCard(14, Hearts) | (1 << 13)));  // two ranks in one word
  EXPECT_FALSE(IsLegalCard(game, Hearts));                            // no rank at all
  engine.PlayCard(MakeCard(14, Hearts));
  // East holds four hearts: only those.
  EXPECT_EQ(LegalCardCount(game), 4);
  EXPECT_TRUE(IsLegalCard(game, MakeCard(2, Hearts)));
  EXPECT_FALSE(IsLegalCard(game, MakeCard(2, Clubs)));
  engine.PlayCard(MakeCard(2, Hearts));
  engine.PlayCard(MakeCard(9, Hearts));
  engine.PlayCard(MakeCard(6, Hearts));
  // North wins and leads clubs; East, with one club, must play it.
  engine.PlayCard(MakeCard(14, Clubs));
  EXPECT_EQ(LegalCardCount(game), 1);
  EXPECT_FALSE(IsLegalCard(game, MakeCard(5, Spades)));
  engine.PlayCard(MakeCard(2, Clubs));
  engine.PlayCard(MakeCard(7, Clubs));
  engine.PlayCard(MakeCard(3, Clubs));
  // North leads clubs again: East, void, may play anything.
  engine.PlayCard(MakeCard(13, Clubs));
  // After two club tricks East holds 11 cards and no clubs, so each of them is legal.
  EXPECT_EQ(LegalCardCount(game), 11);
  EXPECT_TRUE(IsLegalCard(game, MakeCard(5, Spades)));
  EXPECT_TRUE(IsLegalCard(game, MakeCard(3, Diamonds)));
}

TEST_F(BenchPosition, DoubleDummyPositionHoldsTheTrickInProgress) {
  engine.PlayCard(MakeCard(14, Hearts));
  engine.PlayCard(MakeCard(3, Hearts));
  const DoubleDummyPosition position = PositionOf(game);
  EXPECT_EQ(position.Leader, North);
  EXPECT_EQ(position.TrickCards,
            (std::vector<CardWord>{MakeCard(14, Hearts), MakeCard(3, Hearts)}));
  // North has played the ace and still holds the king and queen (bits 13 and 12); East has played
  // the three and still holds 5, 4 and 2.
  EXPECT_EQ(position.Remaining[North][Hearts], (1 << 13) | (1 << 12));
  EXPECT_EQ(position.Remaining[East][Hearts], (1 << 5) | (1 << 4) | (1 << 2));
  EXPECT_EQ(position.Remaining[South][Hearts], (1 << 11) | (1 << 10) | (1 << 9));
  engine.PlayCard(MakeCard(9, Hearts));
  engine.PlayCard(MakeCard(6, Hearts));
  // A new trick: nothing in progress, the winner leads.
  const DoubleDummyPosition next = PositionOf(game);
  // North's ace took the first trick, so North leads the next one and no cards are yet on the
  // table.
  EXPECT_EQ(next.Leader, North);
  EXPECT_TRUE(next.TrickCards.empty());
  engine.PlayCard(MakeCard(13, Hearts));
  EXPECT_EQ(PositionOf(game).Leader, North);
  EXPECT_EQ(PositionOf(game).TrickCards.size(), 1u);
}

// Lost is the best trick count among the listed cards minus the chosen card's count: choosing b
// gives 9 − 7 = 2. Mattered is set only when the listed cards differ in tricks. A card that is not
// listed, or an empty list, gives no cost.
TEST(BenchQuality, CostOfADecision) {
  const CardWord a = MakeCard(14, Spades), b = MakeCard(2, Spades), c = MakeCard(5, Hearts);
  const struct {
    std::vector<tournament::CardTricks> solved;
    CardWord chosen;
    bool listed;
    int lost;
    bool mattered;
  } cases[] = {
      {{{a, 9}, {b, 7}, {c, 9}}, a, true, 0, true}, {{{a, 9}, {b, 7}, {c, 9}}, b, true, 2, true},
      {{{a, 9}, {b, 7}, {c, 9}}, c, true, 0, true}, {{{a, 4}, {b, 4}}, b, true, 0, false},
      {{{a, 4}, {b, 4}}, c, false, 0, false},       {{}, a, false, 0, false},
  };
  for (const auto& k : cases) {
    const auto cost = CostOf(k.solved, k.chosen);
    ASSERT_EQ(cost.has_value(), k.listed) << k.chosen;
    if (!cost) continue;
    EXPECT_EQ(cost->Lost(), k.lost) << k.chosen;
    EXPECT_EQ(cost->Mattered, k.mattered) << k.chosen;
  }
}

// Every card of a played deal is legal and checked; the play and its figures are the same each
// time, and every record the search makes during the deal is counted once.
TEST(BenchPlay, PlaysDealsThroughTheSameWayTwice) {
  // Each deal is played twice, once into each log, with a new Game and engine each time, so the
  // two logs must end up equal.
  for (int skill : {4, 10}) {
    DecisionLog first, second;
    std::int64_t records = 0;
    for (std::uint64_t i = 0; i < 3; ++i) {
      const BenchDeal deal = RandomBenchDeal(StandardSeed, i);
      std::vector<DealResult> results;
      for (DecisionLog* log : {&first, &second}) {
        Game game;
        PlayEngine engine(game);
        const DealResult result = PlayBenchDeal(game, engine, deal, 1, skill, false, *log);
        EXPECT_EQ(result.Failure, "") << deal.Label;
        EXPECT_EQ(game.CardsPlayed, 52) << deal.Label;
        EXPECT_GE(result.Tricks, 13) << deal.Label;
        // The store is emptied when the deal's play starts: what it holds at the end is what the
        // decisions of this deal made.
        EXPECT_EQ(result.RecordsMade, static_cast<std::int64_t>(engine.StoredRecords.Count()))
            << deal.Label;
        results.push_back(result);
      }
      EXPECT_EQ(results[0].DeclarerTricks, results[1].DeclarerTricks) << deal.Label;
      EXPECT_EQ(results[0].Tricks, results[1].Tricks) << deal.Label;
      EXPECT_EQ(results[0].RecordsMade, results[1].RecordsMade) << deal.Label;
      records += results[0].RecordsMade;
    }
    EXPECT_GT(records, 0) << "skill " << skill;
    // A time is logged for every card played, 52 per deal, over three deals.
    EXPECT_EQ(first.GetCardMs.size(), 3u * 52u);
    EXPECT_EQ(first.PlayHash, second.PlayHash);
    // The slowest decision is one of those logged, the longest, and names its card.
    ASSERT_FALSE(first.GetCardMs.empty());
    EXPECT_EQ(first.Slowest.Ms, *std::max_element(first.GetCardMs.begin(), first.GetCardMs.end()));
    EXPECT_GE(first.Slowest.CardNumber, 1);
    EXPECT_LE(first.Slowest.CardNumber, 52);
    EXPECT_FALSE(first.Slowest.Deal.empty());
  }
}

// A session engine plays one deal after another without carrying cards, views or records over:
// each deal goes exactly as with a fresh engine, and starts with an empty record store. The
// session starts with a board left after its opening lead was chosen (as when the user skips the
// play), so that views and records of a position with every card out are left behind.
TEST(BenchPlay, OneEngineForSeveralDealsPlaysAsFreshEngines) {
  // Before the loop the engine is left holding search state from an unfinished board whose opening
  // lead was only chosen, so the deals that follow show whether any of it carries over.
  Game game;
  PlayEngine engine(game);
  LoadBenchDeal(game, RandomBenchDeal(2, 0), 1);
  engine.SetUpPlay(4);
  engine.StartTrickSearch();
  int score = 0;
  ASSERT_NE(engine.GetCard(score), 0);
  for (std::uint64_t i = 0; i < 4; ++i) {
    const BenchDeal deal = RandomBenchDeal(1, i);
    const int board = static_cast<int>(i + 1);
    DecisionLog log, freshLog;
    const DealResult result = PlayBenchDeal(game, engine, deal, board, 4, false, log);
    Game freshGame;
    PlayEngine fresh(freshGame);
    const DealResult expected = PlayBenchDeal(freshGame, fresh, deal, board, 4, false, freshLog);
    ASSERT_EQ(result.Failure, "") << deal.Label;
    ASSERT_EQ(game.CardsPlayed, 52);
    // Comparing every card in turn finds the first card where the two engines part ways.
    for (int c = 0; c < 52; ++c)
      ASSERT_EQ(game.PlayRecord[c].Card, freshGame.PlayRecord[c].Card)
          << deal.Label << ", card " << c + 1;
    EXPECT_EQ(log.PlayHash, freshLog.PlayHash) << deal.Label;
    EXPECT_EQ(result.DeclarerTricks, expected.DeclarerTricks) << deal.Label;
    EXPECT_EQ(result.Tricks, expected.Tricks) << deal.Label;
    EXPECT_EQ(result.RecordsMade, expected.RecordsMade) << deal.Label;
    EXPECT_EQ(result.RecordsMade, static_cast<std::int64_t>(engine.StoredRecords.Count()))
        << deal.Label;
    EXPECT_EQ(result.Lookups, expected.Lookups) << deal.Label;
    EXPECT_EQ(result.Hits, expected.Hits) << deal.Label;
  }
}

// The tricks each side gives away add up: declarer's tricks at the end are the double-dummy
// tricks at the start, less what declarer's side lost, plus what the defenders lost. A trick in
// progress passed wrongly to the solver breaks this.
TEST(BenchPlay, TricksLostAccountForTheResult) {
  // The double-dummy solver is set up once before any table is solved.
  tournament::InitDoubleDummy(1);
  for (std::uint64_t i = 0; i < 3; ++i) {
    const BenchDeal deal = RandomBenchDeal(StandardSeed, i);
    Game game;
    PlayEngine engine(game);
    DecisionLog log;
    const DealResult result = PlayBenchDeal(game, engine, deal, 1, 4, true, log);
    ASSERT_EQ(result.Failure, "") << deal.Label;
    const int start =
        tournament::SolveDoubleDummyTable(deal.Holdings).Tricks[deal.Trump][deal.Declarer];
    // For example, ten tricks at the start, two lost by declarer's side and one lost by the
    // defenders leave declarer nine.
    EXPECT_EQ(result.DeclarerTricks, start - result.LostByDeclarer + result.LostByDefenders)
        << deal.Label;
    EXPECT_GT(result.Choices, 0);
    EXPECT_LE(result.Kept, result.Choices);
    EXPECT_LE(result.Mattered, result.Choices);
    EXPECT_LE(result.KeptWhereMattered, result.Mattered);
    // Choices that were changed and did not matter add up to zero, so a choice is changed only
    // where it mattered.
    EXPECT_EQ(result.Choices - result.Kept, result.Mattered - result.KeptWhereMattered);
  }
}

}  // namespace
}  // namespace karvane::bench
