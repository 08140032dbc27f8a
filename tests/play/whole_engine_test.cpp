// The whole engine playing whole deals by itself, every seat, the way the table asks: before each
// card the table's count is taken and the card comes from GetCard. Now and then a trick is taken
// back at the table and searched again, so that stored records of later positions are met inside
// the search.
// Every card must be legal, no decision may disturb the play state, nothing may be reported, and
// a seed must always give the same play.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "play/play_engine.h"
#include "play_test_support.h"

namespace karvane {
namespace {

struct DealResult {
  std::vector<CardWord> Play;  // every card in the order played, take-backs included
  std::vector<int> Scores;     // GetCard's score for each decision
  int Records = 0;             // records made over the deal (after the last reset)
};

// Up to four legal cards of the seat to play, starting at a place that moves with the play, in
// place of the rule sets: the search then has several candidates at every decision.
bool ScriptedCandidates(PlayEngine& e) {
  const Game& g = e.G;
  std::array<CardWord, 13> legal{};
  std::size_t n = 0;
  for (TSuit s = 0; s < 4; ++s)
    for (int r = 2; r <= 14; ++r) {
      const CardWord card = MakeCard(r, s);
      if (g.CurrentHand->Suits[s].HasRank(r) && testing::IsLegalCard(g, card)) legal[n++] = card;
    }
  const std::size_t start = (g.CardsPlayed * 7u + g.DeclarerTricks) % n;
  for (std::size_t i = 0; i < 4 && i < n; ++i) e.Candidates[i] = legal[(start + i) % n];
  return true;
}

// Plays one seeded deal to the end. Failures are reported through gtest.
DealResult PlayDeal(unsigned seed, int skill, bool scripted) {
  std::mt19937 random(seed);
  Game g;
  PlayEngine e(g);
  std::vector<std::string> messages;
  e.Messages = [&messages](const std::string& text) { messages.push_back(text); };
  e.Fatal = [](const std::string& text) { throw testing::PlayFailure(text); };
  testing::DealRandomly(g, random);
  g.Declarer = static_cast<TSeat>(random() & 3);
  g.Trump = static_cast<TStrain>(random() % 5);
  g.ContractLevel = static_cast<std::uint8_t>(1 + random() % 7);
  g.ContractCall = BidCode(g.ContractLevel, g.Trump);
  g.GamePhase = PhasePlay;
  e.SetUpPlay(skill);
  if (scripted) e.CandidateOverride = ScriptedCandidates;

  DealResult result;
  int takeBacks = 0;
  while (g.CardsPlayed < 52) {
    e.StartTrickSearch();
    const auto before = testing::SnapshotPlayState(g, e);
    int score = -1;
    CardWord card = 0;
    try {
      card = e.GetCard(score);
    } catch (const testing::PlayFailure& failure) {
      ADD_FAILURE() << "seed " << seed << " skill " << skill << ": " << failure.what();
      return result;
    }
    const int tricksLeft = 13 - g.TricksDone;
    if (!(score == 14 || (score >= 0 && score <= tricksLeft)) ||
        !(testing::SnapshotPlayState(g, e) == before) || !testing::IsLegalCard(g, card)) {
      ADD_FAILURE() << "seed " << seed << " skill " << skill << " card " << int{g.CardsPlayed}
                    << ": played " << card << " score " << score
                    << (testing::SnapshotPlayState(g, e) == before ? "" : ", state changed")
                    << (testing::IsLegalCard(g, card) ? "" : ", not legal");
      return result;
    }
    result.Play.push_back(card);
    result.Scores.push_back(score);
    g.GamePhase = PhasePlay;
    e.PlayCard(card);
    // The table's take-back: the trick just completed goes back and is played again. Half the
    // time its first card is then tested as the developer's test does, which searches that
    // position afresh through the records kept for the positions after it.
    if (g.TrickPosition == 1 && g.CardsPlayed < 52 && takeBacks < 3 && random() % 6 == 0) {
      ++takeBacks;
      e.TakeBackTrick(false);
      if (random() % 2 == 0) g.GamePhase = PhaseTestCard;
    }
  }
  result.Records = static_cast<int>(e.StoredRecords.Count());
  if (!messages.empty()) ADD_FAILURE() << "seed " << seed << ": " << messages.front();
  if (g.TricksDone != 13) ADD_FAILURE() << "seed " << seed << ": deal not finished";
  return result;
}

struct SkillRun {
  int skill;
  int deals;
  bool scripted;  // candidates from ScriptedCandidates instead of the rule sets
};

class WholeEngine : public ::testing::TestWithParam<SkillRun> {};

TEST_P(WholeEngine, PlaysEveryDealLegallyWithoutDisturbingTheState) {
  const SkillRun run = GetParam();
  int searched = 0;
  for (int d = 0; d < run.deals; ++d) {
    const DealResult result =
        PlayDeal(static_cast<unsigned>(1000 * run.skill + d), run.skill, run.scripted);
    if (::testing::Test::HasFailure()) return;
    searched += result.Records;
  }
  // With several candidates everywhere the search ran at real positions; the rule sets too give
  // the search more than one candidate now and then.
  if (run.scripted) {
    EXPECT_GT(searched, run.deals * 20);
  } else {
    EXPECT_GT(searched, run.deals);
  }
}

TEST_P(WholeEngine, SameSeedSamePlay) {
  const SkillRun run = GetParam();
  for (int d = 0; d < std::min(run.deals, 8); ++d) {
    const auto seed = static_cast<unsigned>(77 + d);
    const DealResult first = PlayDeal(seed, run.skill, run.scripted);
    const DealResult second = PlayDeal(seed, run.skill, run.scripted);
    if (::testing::Test::HasFailure()) return;
    EXPECT_EQ(first.Play, second.Play) << "seed " << seed;
    EXPECT_EQ(first.Scores, second.Scores) << "seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Skills, WholeEngine,
                         ::testing::Values(SkillRun{1, 100, false}, SkillRun{4, 150, false},
                                           SkillRun{10, 50, false}, SkillRun{1, 30, true},
                                           SkillRun{4, 60, true}, SkillRun{10, 30, true}),
                         [](const ::testing::TestParamInfo<SkillRun>& info) {
                           return "Skill" + std::to_string(info.param.skill) +
                                  (info.param.scripted ? "ScriptedCandidates" : "");
                         });

}  // namespace
}  // namespace karvane
