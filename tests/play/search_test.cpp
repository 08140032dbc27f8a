// The look-ahead search on small endings whose play-outs can be followed by hand. The candidates
// at the table's position are given by the test, so what is checked is the search itself: which
// candidate it keeps, what it stores, what it shows the trace, and that it leaves the play state
// as it found it.
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "core/text_forms.h"
#include "play/play_engine.h"
#include "play_test_support.h"

namespace karvane {
namespace {

using testing::SetUpEnding;
using testing::SnapshotPlayState;

CardWord C(std::string_view text) { return TextToCard(text); }

// A fixed rule that needs no heuristics: the highest card of the suit led when held, else the
// lowest card of the lowest suit held; on lead the highest card of the highest suit.
CardWord SimpleChoice(const Game& g) {
  const THands& h = *g.CurrentHand;
  if (g.TrickPosition != 1 && h.Suits[g.SuitLed].Length > 0)
    return static_cast<CardWord>(HighestCardBit(h.Suits[g.SuitLed].Holding) | g.SuitLed);
  if (g.TrickPosition == 1) {
    for (int s = 3; s >= 0; --s)
      if (h.Suits[s].Length > 0)
        return static_cast<CardWord>(HighestCardBit(h.Suits[s].Holding) | s);
  }
  for (TSuit s = 0; s < 4; ++s)
    if (h.Suits[s].Length > 0) return static_cast<CardWord>(LowestCardBit(h.Suits[s].Holding) | s);
  return 0;
}

struct TraceCall {
  int Losers;
  int SearchMode;
  int TrickCounter;
  std::vector<CardWord> Line;  // the first LineLength cards after the table's position
};

// An engine on an ending whose candidates at the table's position are scripted and whose trace
// calls are recorded.
class SearchFixture : public ::testing::Test {
 protected:
  SearchFixture() {
    testing::ThrowOnFailure(E, &Message);
    E.CandidateOverride = [this](PlayEngine& e) {
      ++ChooseCalls;
      if (G.CardsPlayed == G.TableCardsPlayed && !Root.empty()) {
        for (std::size_t i = 0; i < Root.size(); ++i) e.Candidates[i] = Root[i];
      } else {
        e.Candidates[0] = SimpleChoice(G);
      }
      return true;
    };
    E.Trace = [this](const PlayEngine::TraceView& view) {
      TraceCall call{view.TraceLosers, view.SearchMode, view.TrickCounter, {}};
      for (int i = G.TableCardsPlayed; i < 52 && i < G.TableCardsPlayed + LineLength; ++i)
        call.Line.push_back(view.Record[static_cast<std::size_t>(i)].Card);
      Traces.push_back(call);
      return GoOn;
    };
  }

  // Sets up the ending, plays the cards given for the current trick and makes the position the
  // table's, as the table does before each decision.
  void Start(const std::array<std::string_view, 4>& hands, TSeat declarer, TStrain trump,
             TSeat leader, std::initializer_list<const char*> played = {}) {
    SetUpEnding(G, E, hands, declarer, trump, leader, 7);
    for (const char* card : played) E.PlayCard(C(card));
    E.StartTrickSearch();
    E.TraceAt = G.CardsPlayed;
  }

  Game G;
  PlayEngine E{G};
  std::string Message;
  std::vector<CardWord> Root;
  int ChooseCalls = 0;
  std::vector<TraceCall> Traces;
  bool GoOn = true;
  int LineLength = 0;
};

// Declarer South in no trump, West on lead with 11 tricks played and declarer's side holding 7:
// defenders' tricks so far 4. In every ending below each later card is forced.
//
// A: North (dummy) to play to the five of spades with K Q; either card loses to East's ace and
//    the heart four takes the last trick: 2 for the defenders either way.
const std::array<std::string_view, 4> EndingA{"KQ...", "A.2..", "2.3..", "5.4.."};
// B: North with A 2: the two lets East's king win and South's heart ace the last (1); the ace
//    wins and the two of spades takes the last trick, as no one else holds a spade (0).
const std::array<std::string_view, 4> EndingB{"A2...", "K.2..", "3.A..", "5.4.."};
// C: North leads the five; East (a defender) with A 2: the two loses to South's king and West's
//    heart ace takes the last (1); the ace wins and East's two takes the last (2).
const std::array<std::string_view, 4> EndingC{"5.4..", "A2...", "K.2..", "3.A.."};
// D: North leads the five and keeps the queen; East (a defender) with A 2: the two loses to
//    South's king and West's heart ace takes the last (1); the ace wins and the queen takes the
//    last (1).
const std::array<std::string_view, 4> EndingD{"Q5...", "A2...", "K.2..", "3.A.."};

struct ChoiceCase {
  const char* name;
  const std::array<std::string_view, 4>* ending;
  TSeat leader;
  const char* lead;
  std::vector<const char*> candidates;
  const char* best;
  int score;
  std::vector<int> losers;        // TraceLosers at each root candidate
  std::vector<int> trickCounter;  // TrickCounter at each root candidate
};

class SearchChoice : public SearchFixture, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(SearchChoice, KeepsTheBestCandidateForTheSideToMove) {
  const ChoiceCase& c = GetParam();
  Start(*c.ending, South, NoTrump, c.leader, {c.lead});
  for (const char* card : c.candidates) Root.push_back(C(card));
  const auto before = SnapshotPlayState(G, E);
  int score = -1;
  EXPECT_EQ(E.GetCard(score), C(c.best));
  EXPECT_EQ(score, c.score);
  EXPECT_EQ(SnapshotPlayState(G, E), before);
  EXPECT_EQ(ChooseCalls, 1);  // every later card is forced
  ASSERT_EQ(Traces.size(), c.losers.size());
  for (std::size_t i = 0; i < Traces.size(); ++i) {
    EXPECT_EQ(Traces[i].Losers, c.losers[i]) << "candidate " << i;
    EXPECT_EQ(Traces[i].TrickCounter, c.trickCounter[i]) << "candidate " << i;
    EXPECT_EQ(Traces[i].SearchMode, 4);
  }
  ASSERT_EQ(E.StoredRecords.Count(), 1u);
  const SearchRecord& r = *E.StoredRecords.At(0);
  EXPECT_EQ(r.Key, E.MakeKey());
  EXPECT_EQ(r.Best, C(c.best));
  EXPECT_EQ(r.BestScore, c.score);
  EXPECT_EQ(r.Count, c.candidates.size());
  EXPECT_EQ(r.Tried, static_cast<int>(c.candidates.size()) - 1);
  EXPECT_EQ(r.Depth, 45);
  EXPECT_EQ(r.DefenderMoves, E.DefenderToMove());
  EXPECT_EQ(r.Cand[0], C(c.candidates[0]));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Endings, SearchChoice,
    ::testing::Values(
        // Both lines give the defenders 2; the second is cut off once it has 2 and the first stays.
        ChoiceCase{"DeclarerTie", &EndingA, West, "5S", {"KS", "QS"}, "KS", 2, {6, 6}, {2, 4}},
        ChoiceCase{"DeclarerTieOtherOrder", &EndingA, West, "5S", {"QS", "KS"}, "QS", 2, {6, 6},
                   {2, 4}},
        // One defender trick fewer replaces the best line for declarer's side.
        ChoiceCase{"DeclarerFewer", &EndingB, West, "5S", {"2S", "AS"}, "AS", 0, {5, 4}, {2, 4}},
        // With no defender trick in the best line, the next one stops at its first card.
        ChoiceCase{"DeclarerMoreCutOff", &EndingB, West, "5S", {"AS", "2S"}, "AS", 0, {4, 4},
                   {2, 2}},
        // One defender trick more replaces the best line for a defender.
        ChoiceCase{"DefenderMore", &EndingC, North, "5S", {"2S", "AS"}, "AS", 2, {5, 6}, {2, 4}},
        // A defender's line that cannot beat the best even winning every trick left stops: here
        // at once.
        ChoiceCase{"DefenderFewerCutOff", &EndingC, North, "5S", {"AS", "2S"}, "AS", 2, {6, 4},
                   {2, 2}},
        // The second line wins the first trick and loses the last: a tie, played to the end.
        ChoiceCase{"DefenderTie", &EndingD, North, "5S", {"2S", "AS"}, "2S", 1, {5, 5}, {2, 4}},
        // The second line loses the first trick and cannot beat the best any more.
        ChoiceCase{"DefenderFewerAfterATrick", &EndingD, North, "5S", {"AS", "2S"}, "AS", 1,
                   {5, 4}, {2, 3}}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(SearchFixture, TraceSeesEachPlayOutAndCloseStopsFurtherCandidates) {
  Start(EndingB, South, NoTrump, West, {"5S"});
  Root = {C("2S"), C("AS")};
  LineLength = 7;
  GoOn = false;
  int score = 0;
  EXPECT_EQ(E.GetCard(score), C("2S"));
  EXPECT_EQ(score, 1);
  ASSERT_EQ(Traces.size(), 1u);
  // The record shows the whole play-out of the two: East's king wins, East leads the heart two.
  EXPECT_EQ(Traces[0].Line,
            (std::vector<CardWord>{C("2S"), C("KS"), C("3S"), C("2H"), C("AH"), C("4H"), C("AS")}));
  EXPECT_EQ(E.StoredRecords.At(0)->Tried, 0);

  // The position met again goes on with the candidate not yet tried.
  GoOn = true;
  Traces.clear();
  EXPECT_EQ(E.GetCard(score), C("AS"));
  EXPECT_EQ(score, 0);
  ASSERT_EQ(Traces.size(), 1u);
  EXPECT_EQ(Traces[0].Losers, 4);
  EXPECT_EQ(Traces[0].Line,
            (std::vector<CardWord>{C("AS"), C("KS"), C("3S"), C("2S"), C("2H"), C("AH"), C("4H")}));
  EXPECT_EQ(E.Hits, 1);

  // Once every candidate is tried the record answers alone.
  Traces.clear();
  EXPECT_EQ(E.GetCard(score), C("AS"));
  EXPECT_EQ(score, 0);
  EXPECT_TRUE(Traces.empty());
  EXPECT_EQ(ChooseCalls, 1);
  EXPECT_EQ(E.Lookups, 3);
  EXPECT_EQ(E.Hits, 2);
}

TEST_F(SearchFixture, TraceOnlyAtItsPosition) {
  Start(EndingB, South, NoTrump, West, {"5S"});
  Root = {C("2S"), C("AS")};
  E.TraceAt = 44;
  int score = 0;
  EXPECT_EQ(E.GetCard(score), C("AS"));
  EXPECT_TRUE(Traces.empty());
}

TEST_F(SearchFixture, TestOfTheComputersCardSearchesAfresh) {
  Start(EndingB, South, NoTrump, West, {"5S"});
  Root = {C("2S"), C("AS")};
  int score = 0;
  E.GetCard(score);
  ASSERT_EQ(Traces.size(), 2u);

  G.GamePhase = PhaseTestCard;
  Traces.clear();
  EXPECT_EQ(E.GetCard(score), C("AS"));
  EXPECT_EQ(score, 0);
  EXPECT_EQ(Traces.size(), 2u);
  EXPECT_EQ(ChooseCalls, 2);
  EXPECT_EQ(E.StoredRecords.Count(), 1u);
  EXPECT_EQ(E.CurrentRecord, E.StoredRecords.At(0));
}

TEST_F(SearchFixture, SingleCandidateOrSearchingOffMakesNoRecord) {
  int allocations = 0;
  E.RecordAllocator = [&] {
    ++allocations;
    return std::make_unique<SearchRecord>();
  };
  for (const bool searchingOff : {false, true}) {
    SCOPED_TRACE(searchingOff);
    Start(EndingB, South, NoTrump, West, {"5S"});
    Root = searchingOff ? std::vector<CardWord>{C("2S"), C("AS")} : std::vector<CardWord>{C("2S")};
    if (searchingOff) E.SearchMode = 0;
    int score = 0;
    EXPECT_EQ(E.GetCard(score), C("2S"));
    EXPECT_EQ(score, 14);
    EXPECT_EQ(E.StoredRecords.Count(), 0u);
    EXPECT_TRUE(Traces.empty());
  }
  EXPECT_EQ(allocations, 0);
}

TEST_F(SearchFixture, OutOfMemorySkipsTheSearch) {
  E.RecordAllocator = []() -> std::unique_ptr<SearchRecord> { throw std::bad_alloc(); };
  Start(EndingB, South, NoTrump, West, {"5S"});
  Root = {C("2S"), C("AS")};
  const auto before = SnapshotPlayState(G, E);
  int score = 0;
  EXPECT_EQ(E.GetCard(score), C("2S"));
  EXPECT_EQ(score, 14);
  EXPECT_EQ(Message, "Out of Memory");
  EXPECT_EQ(E.StoredRecords.Count(), 0u);
  EXPECT_TRUE(Traces.empty());
  EXPECT_EQ(SnapshotPlayState(G, E), before);
}

TEST_F(SearchFixture, FullListStillSearchesTheRecordJustStored) {
  Start(EndingB, South, NoTrump, West, {"5S"});
  E.StoredRecords.SetCapacity(1);
  Root = {C("2S"), C("AS")};
  int score = 0;
  EXPECT_EQ(E.GetCard(score), C("AS"));
  // Storing the record filled the list; the evaluation at the table's position starts every
  // candidate with the full range again.
  ASSERT_EQ(Traces.size(), 2u);
  EXPECT_EQ(Traces[0].SearchMode, 4);
  EXPECT_EQ(E.SearchMode, 4);
}

TEST_F(SearchFixture, LongRunningEngineStopsSearchingAfterEachDecision) {
  Start(EndingB, South, NoTrump, West, {"5S"});
  Root = {C("2S"), C("AS")};
  E.SkillLevel = 4;
  E.LifetimeTricks = 4 * 70000 - 1;  // the first play-out passes the mark
  int score = 0;
  EXPECT_EQ(E.GetCard(score), C("AS"));
  EXPECT_EQ(Traces.size(), 2u);
  EXPECT_EQ(E.SearchMode, 0);
}

// Ending C with a record for East's position after the five (East to play, candidates 2 and A,
// none tried yet).
SearchRecord* StoreEastRecord(PlayEngine& e) {
  auto stored = std::make_unique<SearchRecord>();
  e.PlayCard(C("5S"));
  stored->Key = e.MakeKey();
  e.TakeBackTrick(false);
  stored->Cand = {C("2S"), C("AS"), 0, 0, 0};
  stored->Count = 2;
  stored->Depth = 45;
  stored->DefenderMoves = true;
  stored->Best = C("2S");
  SearchRecord* record = stored.get();
  const std::size_t at = e.StoredRecords.Find(stored->Key.View()).Index;
  e.StoredRecords.Insert(at, std::move(stored));
  return record;
}

// A record stored for a later position (as after a take-back at the table) answers for the rest
// of the lines that reach it.
//
// Ending C at its lead: North leads the five or the four. After the five, East's position has a
// record; after the four, East discards the spade two (the fixed rule), West's heart ace wins and
// East's spade ace the last: 2 for the defenders, cut off once they have as many as the best.
TEST_F(SearchFixture, StoredRecordEndsTheLineWithItsScore) {
  Start(EndingC, South, NoTrump, North);
  SearchRecord* record = StoreEastRecord(E);
  record->Tried = 1;
  // Deliberately not what the play gives from there (2): the search must take the record's word.
  record->BestScore = 1;
  Root = {C("5S"), C("4H")};
  LineLength = 2;
  const auto before = SnapshotPlayState(G, E);
  int score = 0;
  EXPECT_EQ(E.GetCard(score), C("5S"));
  EXPECT_EQ(score, 1);
  EXPECT_EQ(SnapshotPlayState(G, E), before);
  ASSERT_EQ(Traces.size(), 2u);
  EXPECT_EQ(Traces[0].Losers, 5);
  EXPECT_EQ(Traces[0].TrickCounter, 0);  // the line stopped at the record
  EXPECT_EQ(Traces[0].Line, (std::vector<CardWord>{C("5S"), C("2S")}));
  EXPECT_EQ(Traces[1].Losers, 5);
  EXPECT_EQ(Traces[1].Line, (std::vector<CardWord>{C("4H"), C("2S")}));
}

// A record for a later position with candidates left is searched further inside the line.
TEST_F(SearchFixture, StoredRecordWithCandidatesLeftIsSearchedInsideTheLine) {
  Start(EndingC, South, NoTrump, North);
  SearchRecord* record = StoreEastRecord(E);
  Root = {C("5S"), C("4H")};
  LineLength = 2;
  const auto before = SnapshotPlayState(G, E);
  int score = 0;
  EXPECT_EQ(E.GetCard(score), C("5S"));
  EXPECT_EQ(score, 2);
  EXPECT_EQ(SnapshotPlayState(G, E), before);
  EXPECT_EQ(record->Best, C("AS"));
  EXPECT_EQ(record->BestScore, 2);
  EXPECT_EQ(record->Tried, 1);
  // The trace is shown only for the table's position, once per root candidate.
  ASSERT_EQ(Traces.size(), 2u);
  EXPECT_EQ(Traces[0].Losers, 6);
  EXPECT_EQ(Traces[0].Line, (std::vector<CardWord>{C("5S"), C("AS")}));
  EXPECT_EQ(Traces[1].Losers, 6);
}

// The time limit, looked at when the 1024th trick is completed inside the deeper search, ends
// that search after its current line; the next root candidate is still tried.
TEST_F(SearchFixture, TimeLimitStopsDeeperSearchesOnly) {
  Start(EndingC, South, NoTrump, North);
  SearchRecord* record = StoreEastRecord(E);
  Root = {C("5S"), C("4H")};
  E.TimeLimit = -1;  // already over whenever it is looked at
  E.TrickCounter = 1023;
  int score = 0;
  EXPECT_EQ(E.GetCard(score), C("5S"));
  EXPECT_EQ(score, 1);
  // Only the two was played out from East's position, and the stop came before its end, so the
  // record does not count it as tried.
  EXPECT_EQ(record->Best, C("2S"));
  EXPECT_EQ(record->BestScore, 1);
  EXPECT_EQ(record->Tried, -1);
  ASSERT_EQ(Traces.size(), 2u);
  EXPECT_EQ(Traces[0].Losers, 5);
  EXPECT_EQ(Traces[1].Losers, 5);
  EXPECT_EQ(Traces[1].SearchMode, 4);
}

// A record met again answers with its best card; its score counts only once a candidate was
// fully tried.
TEST_F(SearchFixture, FoundRecordAnswersWithoutSearching) {
  for (const int tried : {-1, 0, 1}) {
    SCOPED_TRACE(tried);
    Start(EndingC, South, NoTrump, North, {"5S"});
    auto stored = std::make_unique<SearchRecord>();
    stored->Key = E.MakeKey();
    stored->Cand = {C("2S"), C("AS"), 0, 0, 0};
    stored->Count = 2;
    stored->Tried = static_cast<std::int8_t>(tried);
    stored->Depth = 45;
    stored->Best = C("AS");
    stored->BestScore = 2;
    E.StoredRecords.Insert(0, std::move(stored));
    // With the search off even an untried record answers at once.
    if (tried < 1) E.SearchMode = 0;
    int score = 0;
    EXPECT_EQ(E.GetCard(score), C("AS"));
    EXPECT_EQ(score, tried < 0 ? 14 : 2);
    EXPECT_EQ(ChooseCalls, 0);
    EXPECT_TRUE(Traces.empty());
  }
}

// Ending of three tricks: West cashes the spade ace (every spade is a singleton), then leads from
// two hearts; a record for that lead says the defenders take no more. The line adds the trick
// won before the record to the record's score.
TEST_F(SearchFixture, StoredRecordAfterATrickAddsTheTricksBefore) {
  Start({"2.KQ..", "3.32..", "4.AJ..", "A.54.."}, South, NoTrump, West);
  for (const char* card : {"AS", "2S", "3S", "4S"}) E.PlayCard(C(card));
  auto stored = std::make_unique<SearchRecord>();
  stored->Key = E.MakeKey();
  stored->Cand = {C("5H"), C("4H"), 0, 0, 0};
  stored->Count = 2;
  stored->Tried = 1;
  stored->Depth = 44;
  stored->DefenderMoves = true;
  stored->Best = C("5H");
  stored->BestScore = 0;
  E.StoredRecords.Insert(0, std::move(stored));
  E.RewindTo(40);
  Root = {C("AS"), C("5H")};
  GoOn = false;
  LineLength = 5;
  int score = 0;
  EXPECT_EQ(E.GetCard(score), C("AS"));
  EXPECT_EQ(score, 1);
  ASSERT_EQ(Traces.size(), 1u);
  EXPECT_EQ(Traces[0].Losers, 4);  // 3 before the position, 1 in the line
  EXPECT_EQ(Traces[0].Line, (std::vector<CardWord>{C("AS"), C("2S"), C("3S"), C("4S"), C("5H")}));
}

TEST_F(SearchFixture, SimulatedPositionsPlayTheFirstChoiceAndKeepNothing) {
  Start(EndingB, South, NoTrump, West, {"5S"});
  E.CandidateOverride = [](PlayEngine& e) {
    e.Candidates[0] = C("2S");
    e.Candidates[1] = C("AS");
    return true;
  };
  G.TableCardsPlayed = 44;  // the position is ahead of the table's
  int score = 0;
  EXPECT_EQ(E.GetCard(score), C("2S"));
  EXPECT_EQ(score, 14);
  EXPECT_EQ(E.StoredRecords.Count(), 0u);
}

TEST_F(SearchFixture, ForcedCardsNeedNoChoice) {
  struct Case {
    const char* name;
    std::array<std::string_view, 4> hands;
    TSeat leader;
    std::vector<const char*> played;
    const char* forced;  // nullptr: no forced card
  };
  const Case cases[] = {
      {"LastCardAtTheLead", {"A...", "K...", "Q...", "J..."}, North, {}, "AS"},
      {"LastCardDiscarded", {"A...", ".K..", "Q...", "J..."}, North, {"AS"}, "KH"},
      {"VoidWithTwoCards", {"5.4..", "A2...", "K.2..", "3.A.."}, North, {"4H"}, nullptr},
      {"SingletonOfTheSuitLed", {"5.4..", "A2...", "K.2..", "3.A.."}, North, {"4H", "2S"}, "2H"},
      {"TwoOfTheSuitLed", {"5.4..", "A2...", "K.2..", "3.A.."}, North, {"5S"}, nullptr},
      {"SpadeSingletonOfTheSuitLed",
       {"5.4..", "A2...", "K.2..", "3.A.."},
       North,
       {"5S", "2S"},
       "KS"},
      {"NoneAtALead", {"5.4..", "A2...", "K.2..", "3.A.."}, North, {}, nullptr},
      {"VoidInTheSuitLed",
       {"5.4..", "A2...", "K.2..", ".A.3."},
       North,
       {"5S", "2S", "KS"},
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    PlayEngine e(g);
    testing::ThrowOnFailure(e);
    SetUpEnding(g, e, c.hands, South, NoTrump, c.leader, 0);
    for (const char* card : c.played) e.PlayCard(C(card));
    e.StartTrickSearch();
    const CardWord expected = c.forced ? C(c.forced) : 0;
    EXPECT_EQ(e.ForcedCard(), expected);
    if (!expected) continue;
    int chooses = 0;
    e.CandidateOverride = [&](PlayEngine&) {
      ++chooses;
      return false;
    };
    int score = 0;
    EXPECT_EQ(e.GetCard(score), expected);
    EXPECT_EQ(score, 14);
    EXPECT_EQ(chooses, 0);
    EXPECT_EQ(e.Lookups, 0);
  }
}

// A seat that cannot follow first judges whether partner has the trick.
TEST(ChooseCardVoid, PartnerWinning) {
  struct Case {
    const char* name;
    std::array<std::string_view, 4> hands;
    std::vector<const char*> played;
    bool pdWinning;
  };
  const Case cases[] = {
      // Second hand: partner's top card beats the card led and everything LHO holds.
      {"SecondPartnerAboveAll", {"5.5..", "AK...", ".K.2.", ".A.3."}, {"5H"}, true},
      {"SecondLhoAbovePartner", {"5.5..", "AK...", ".K.2.", ".Q.3."}, {"5H"}, false},
      // Third hand: partner's card wins so far and LHO holds nothing above it.
      {"ThirdPartnerSafe", {"5.5..", ".4.3.", "AK...", ".3.2."}, {"5H", "4H"}, true},
      {"ThirdLhoAbove", {"5.5..", ".4.3.", "AK...", ".A.2."}, {"5H", "4H"}, false},
      // Fourth hand: partner's card wins the trick.
      {"FourthOpponentWins", {"5.5..", ".4.3.", ".3.2.", "AK..."}, {"5H", "4H", "3H"}, false},
      {"FourthPartnerWins", {"5.5..", ".K.3.", ".3.2.", "AK..."}, {"5H", "KH", "3H"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    PlayEngine e(g);
    testing::ThrowOnFailure(e);
    SetUpEnding(g, e, c.hands, South, NoTrump, North, 0);
    for (const char* card : c.played) e.PlayCard(C(card));
    e.PdWinning = !c.pdWinning;
    e.CandidateOverride = [](PlayEngine& engine) {
      engine.Candidates[0] = SimpleChoice(engine.G);
      return true;
    };
    e.ChooseCard();
    EXPECT_EQ(e.PdWinning, c.pdWinning);
  }
}

TEST(OpeningLead, OneCandidateNoRecordNoSearch) {
  Game g;
  PlayEngine e(g);
  testing::ThrowOnFailure(e);
  g.DealText = "N:985432.KJ3.A3.AQ AK.T4.QJT987.765 QJ.876.K62.KT942 T76.AQ952.54.J83";
  g.LoadDeal();
  g.Declarer = South;
  g.Trump = Spades;
  g.ContractLevel = 4;
  g.ContractCall = BidCode(4, Spades);
  e.SetUpPlay();
  e.StartTrickSearch();
  // Even with two candidates from the lead rules the opening lead stands alone.
  e.CandidateOverride = [](PlayEngine& engine) {
    engine.Candidates[0] = C("AH");
    engine.Candidates[1] = C("2H");
    return true;
  };
  int traces = 0;
  e.Trace = [&](const PlayEngine::TraceView&) { return ++traces, true; };
  g.SelectedCard = C("KS");
  e.ChooseCard();
  const CardWord lead = e.Candidates[0];
  EXPECT_TRUE(testing::IsLegalCard(g, lead));
  EXPECT_EQ(e.Candidates[1], 0);
  EXPECT_EQ(g.SelectedCard, C("KS"));

  const auto before = SnapshotPlayState(g, e);
  int score = 0;
  EXPECT_EQ(e.GetCard(score), lead);
  EXPECT_EQ(score, 14);
  EXPECT_EQ(e.StoredRecords.Count(), 0u);
  EXPECT_EQ(e.TrickCounter, 0);
  EXPECT_EQ(traces, 0);
  EXPECT_EQ(SnapshotPlayState(g, e), before);
}

TEST(SearchBudget, ResetAndTrickStart) {
  Game g;
  PlayEngine e(g);
  g.Declarer = South;
  e.TrickCounter = 777;
  e.SearchMode = 0;
  e.StoredRecords.Insert(0, std::make_unique<SearchRecord>());
  e.ResetSearch();
  EXPECT_EQ(e.TrickCounter, 0);
  EXPECT_EQ(e.SearchMode, 4);
  EXPECT_EQ(e.StoredRecords.Count(), 0u);
  EXPECT_EQ(e.StoredRecords.Capacity(), 40000u);
  EXPECT_EQ(e.CurrentRecord, nullptr);

  struct Case {
    int skill;
    int trickCounter;
    int cardsPlayed;
    int mode;     // SearchMode after
    int counter;  // TrickCounter after
  };
  const Case cases[] =
      {
          {4, 0, 0, 3, 0},         {4, 20000, 4, 3, 20000}, {4, 20001, 4, 2, 20001},
          {1, 5001, 8, 2, 5001},   {5, 99999, 4, 3, 0},     {10, 60000, 12, 3, 0},
          {4, 30000, 5, 4, 30000},  // not at a trick's start: only the table's count is taken
      };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "skill " << c.skill << " counter " << c.trickCounter);
    e.SkillLevel = c.skill;
    e.TrickCounter = c.trickCounter;
    e.SearchMode = 4;
    g.CardsPlayed = static_cast<std::uint8_t>(c.cardsPlayed);
    g.TableCardsPlayed = 0;
    g.UpdateTurn();
    e.StartTrickSearch();
    EXPECT_EQ(g.TableCardsPlayed, c.cardsPlayed);
    EXPECT_EQ(e.SearchMode, c.mode);
    EXPECT_EQ(e.TrickCounter, c.counter);
  }
}

TEST(SearchBudget, FirstTrickAfterSetUpAtTheDefaultSkill) {
  Game g;
  PlayEngine e(g);
  g.Declarer = East;
  e.SetUpPlay(4);
  EXPECT_EQ(e.TrickCounter, 0);
  EXPECT_EQ(e.SearchMode, 4);
  e.StartTrickSearch();
  EXPECT_EQ(e.SearchMode, 3);
}

TEST(SearchBudget, TimeLimitIsLookedAtEvery1024Tricks) {
  struct Case {
    int counterBefore;
    int secondsAgo;
    int mode;
  };
  const Case cases[] = {{1023, 10, 0}, {1022, 10, 4}, {2047, 10, 0}, {1023, 0, 4}};
  for (const Case& c : cases) {
    Game g;
    PlayEngine e(g);
    e.TimeLimit = 4;
    e.SearchMode = 4;
    e.TrickCounter = c.counterBefore;
    e.LifetimeTricks = 50;
    e.SearchStart = std::chrono::steady_clock::now() - std::chrono::seconds(c.secondsAgo);
    e.TrickCompleted();
    EXPECT_EQ(e.TrickCounter, c.counterBefore + 1);
    EXPECT_EQ(e.LifetimeTricks, 51);
    EXPECT_EQ(e.SearchMode, c.mode) << c.counterBefore << " " << c.secondsAgo;
  }
}

// The cards still out as CardsLeft shows them.
std::string Unplayed(std::initializer_list<const char*> cards) {
  std::string text(52, '0');
  for (const char* card : cards) {
    const CardWord w = C(card);
    text[static_cast<std::size_t>(CardSuit(w) * 13 + CardRank(w) - 2)] = '1';
  }
  return text;
}

TEST(PositionKey, SeatAtALeadWinningCardAndSuitLedDuringATrick) {
  Game g;
  PlayEngine e(g);
  testing::ThrowOnFailure(e);
  SetUpEnding(g, e, {"5.4..", "A2...", "K.2..", ".A..T"}, South, Spades, East, 0);
  SearchKey key = e.MakeKey();
  EXPECT_EQ(key.Size(), 53u);
  EXPECT_EQ(key.View(), "E" + Unplayed({"5S", "4H", "AS", "2S", "KS", "2H", "AH", "TC"}));

  e.PlayCard(C("2S"));
  key = e.MakeKey();
  EXPECT_EQ(key.Size(), 55u);
  EXPECT_EQ(key.View(), "2SS" + Unplayed({"5S", "4H", "AS", "KS", "2H", "AH", "TC"}));
  e.PlayCard(C("KS"));
  e.PlayCard(C("TC"));
  EXPECT_EQ(e.MakeKey().View(), "KSS" + Unplayed({"5S", "4H", "AS", "2H", "AH"}));
  e.PlayCard(C("5S"));
  EXPECT_EQ(e.MakeKey().View(), "S" + Unplayed({"4H", "AS", "2H", "AH"}));

  // A ruff of the suit led: the trump is the winning card.
  Game g2;
  PlayEngine e2(g2);
  testing::ThrowOnFailure(e2);
  SetUpEnding(g2, e2, {"5...4", "A.T..", "K.2..", ".A..T"}, South, Spades, West, 0);
  e2.PlayCard(C("AH"));
  EXPECT_EQ(e2.MakeKey().View(), "AHH" + Unplayed({"5S", "4C", "AS", "TH", "KS", "2H", "TC"}));
  e2.PlayCard(C("5S"));
  EXPECT_EQ(e2.MakeKey().View(), "5SH" + Unplayed({"4C", "AS", "TH", "KS", "2H", "TC"}));
  e2.PlayCard(C("TH"));
  EXPECT_EQ(e2.MakeKey().View(), "5SH" + Unplayed({"4C", "AS", "KS", "2H", "TC"}));
}

// Rewinding lands on exactly the state play had when it first passed that point, at a trick's
// start and in the middle of a trick.
TEST(Rewind, BackToAnyEarlierPoint) {
  Game g;
  PlayEngine e(g);
  testing::ThrowOnFailure(e);
  g.DealText = "N:985432.KJ3.A3.AQ AK.T4.QJT987.765 QJ.876.K62.KT942 T76.AQ952.54.J83";
  g.LoadDeal();
  g.Declarer = South;
  g.Trump = Hearts;
  g.ContractLevel = 4;
  e.SetUpPlay();
  std::vector<testing::PlayStateSnapshot> states;
  while (g.CardsPlayed < 20) {
    states.push_back(SnapshotPlayState(g, e));
    e.PlayCard(SimpleChoice(g));
  }
  for (const int n : {17, 13, 12, 6, 3, 0}) {
    // Forward again to the end of the recorded play, then back to n.
    e.RewindTo(20);
    ASSERT_EQ(g.CardsPlayed, 20);
    e.RewindTo(n);
    auto now = SnapshotPlayState(g, e);
    auto then = states[static_cast<std::size_t>(n)];
    if (g.TrickPosition == 1) {
      // At a trick's start the next card sets the led suit and the winner anew, and a take-back
      // leaves them as the last trick had them; only the rest must match.
      for (auto* s : {&now, &then}) s->Values[7] = s->Values[8] = s->Values[9] = s->Values[10] = 0;
    }
    EXPECT_EQ(now, then) << "back to " << n;
  }
}

TEST(StoredList, FindsByBinarySearch) {
  TStoredList list;
  EXPECT_EQ(list.Find("N1"), (TStoredList::FindResult{false, 0}));
  // Inserted out of order, each at the index Find gives.
  for (const char* key : {"S01", "E11", "N0", "N01", "W", "2SH0"}) {
    auto r = std::make_unique<SearchRecord>();
    r->Key.Assign(key);
    const auto at = list.Find(key);
    ASSERT_FALSE(at.Found) << key;
    list.Insert(at.Index, std::move(r));
  }
  ASSERT_EQ(list.Count(), 6u);
  const std::vector<std::string_view> sorted{"2SH0", "E11", "N0", "N01", "S01", "W"};
  for (std::size_t i = 0; i < sorted.size(); ++i) EXPECT_EQ(list.KeyAt(i), sorted[i]);

  struct Case {
    const char* key;
    bool found;
    std::size_t index;
  };
  const Case cases[] = {
      {"2SH0", true, 0}, {"W", true, 5},     {"N01", true, 3}, {"N0", true, 2}, {"N", false, 2},
      {"N00", false, 3}, {"N011", false, 4}, {"1", false, 0},  {"X", false, 6}, {"E1", false, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(list.Find(c.key), (TStoredList::FindResult{c.found, c.index})) << c.key;
  }
}

TEST(StoredList, KeysAreCutAtSixtyCharacters) {
  const std::string sixty(60, '1');
  SearchKey key(sixty + "0000");
  EXPECT_EQ(key.View(), sixty);

  TStoredList list;
  auto r = std::make_unique<SearchRecord>();
  r->Key = key;
  list.Insert(0, std::move(r));
  EXPECT_EQ(list.Find(sixty + "2"), (TStoredList::FindResult{true, 0}));
  EXPECT_EQ(list.Find(sixty.substr(1)), (TStoredList::FindResult{false, 0}));
}

TEST(StoredList, OwnsItsRecordsAndReportsWhenFull) {
  TStoredList list;
  list.SetCapacity(2);
  EXPECT_FALSE(list.Full());
  for (const char* key : {"A", "B", "C"}) {
    auto r = std::make_unique<SearchRecord>();
    r->Key.Assign(key);
    list.Insert(list.Count(), std::move(r));
    EXPECT_EQ(list.Full(), list.Count() >= 2) << key;
  }
  // The list goes on growing past its capacity.
  EXPECT_EQ(list.Count(), 3u);
  std::unique_ptr<SearchRecord> taken = list.Remove(1);
  EXPECT_EQ(taken->Key.View(), "B");
  EXPECT_EQ(list.KeyAt(1), "C");
  list.Clear();
  EXPECT_EQ(list.Count(), 0u);
  EXPECT_EQ(list.Find("A"), (TStoredList::FindResult{false, 0}));
}

}  // namespace
}  // namespace karvane
