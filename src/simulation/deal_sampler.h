// Layouts of the cards a seat cannot see, for decisions during the play. What the seat has seen
// (its own hand, dummy, every card played, the suits a seat has shown out of) binds every layout;
// what the auction told (ranges, answers to slam asks) only makes layouts likely, and is widened
// step by step when no layout fits it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "bidding/engine/call_meaning.h"
#include "core/hands.h"
#include "simulation/lead_dealer.h"
#include "simulation/portable_random.h"

namespace karvane {

// What answers to slam asks showed of one seat's honours.
struct HonourAnswers {
  int TrumpSuit = -1;     // the suit the key cards were counted in; -1 when none was asked
  unsigned KeyCards = 0;  // bit n: n key cards (four aces and the trump king); 0: not told
  int TrumpQueen = -1;    // 1 shown, 0 denied, -1 not told
  unsigned Kings = 0;  // bit n: n kings besides the trump king (3 for three or four); 0: not told

  bool operator==(const HonourAnswers&) const = default;
};

// The answers of each seat, read from the meanings of the auction's calls (one per call, dealer
// first). Key cards count in trumps, the suit of the final contract; in no trump they are not
// read.
std::array<HonourAnswers, 4> ReadHonourAnswers(TSeat dealer,
                                               const std::vector<bidding::CallMeaning>& meanings,
                                               TStrain trumps);

bool FitsHonourAnswers(const std::array<RankMask, 4>& hand, const HonourAnswers& answers);

// What binds the layouts of one decision.
struct SampleLimits {
  // Hard: never widened.
  DealArray Known{};                        // cards a seat is seen to hold now
  DealArray Played{};                       // cards each seat has played
  std::array<int, 4> Held{13, 13, 13, 13};  // cards each seat holds now
  std::array<unsigned, 4> ShownOut{};       // bit per suit the seat has none of
  // Soft: what the auction told of each seat's 13 cards (played cards included).
  std::array<ShownRanges, 4> Shown{};
  std::array<HonourAnswers, 4> Answers{};

  bool operator==(const SampleLimits&) const = default;
};

// Draws layouts of the hidden cards. Under the hard limits alone every layout is equally likely:
// the hidden cards of each suit are split between the seats that may hold them with the exact
// number of layouts behind each split, then dealt at random. The soft limits reject layouts;
// after TriesPerStep layouts in a row fail them they are widened a step (two more high-card
// points each way, a card more each way per suit, no balanced shape; from step 2 the answers to
// slam asks are dropped) until, at MaxRelaxation, only the hard limits remain.
class DealSampler {
 public:
  DealSampler(const SampleLimits& limits, std::uint64_t seed);

  // Whether the hard limits leave any layout at all (cards known twice, counts that do not add
  // up, or voids that leave a seat too few cards make them impossible).
  bool Possible() const { return possible_; }

  // The cards each seat holds now; only when Possible().
  DealArray Next();

  int Relaxation() const { return relaxation_; }
  const std::array<ShownRanges, 4>& Ranges() const { return ranges_; }
  bool AnswersHeld() const { return relaxation_ < DropAnswersAt; }
  std::uint64_t Tries() const { return tries_; }

  static constexpr int MaxRelaxation = 4;
  static constexpr int DropAnswersAt = 2;
  std::uint64_t TriesPerStep = 3000;

 private:
  double Ways(int suit, const std::array<int, 4>& room);
  DealArray DrawHard();
  bool FitsSoft(const DealArray& holding) const;
  // Whether the soft limits of this step can hold at all, given the cards fixed in each seat.
  bool SoftPossible() const;
  void Relax(int step);

  SampleLimits limits_;
  PortableRandom random_;
  bool possible_ = false;
  std::array<int, 4> need_{};                        // hidden cards per seat
  std::array<std::vector<std::uint8_t>, 4> hidden_;  // hidden ranks per suit
  std::vector<double> ways_;                         // memo of Ways, -1 unknown
  std::array<ShownRanges, 4> ranges_{};
  int relaxation_ = 0;
  std::uint64_t tries_ = 0;
};

}  // namespace karvane
