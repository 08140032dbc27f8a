/*
 * Computes a bid contract's duplicate score from its level, strain, doubling, vulnerability and
 * tricks, as the declarer's gain, then negates it for East-West declarers.
 */
#include "scoring/contract_score.h"

namespace karvane {

std::int32_t ContractScore(TCallCode contractCall, TDoubled doubled, TSeat declarer,
                           bool declarerVulnerable, int tricks) {
  if (!IsBid(contractCall)) return 0;
  const int level = CallLevel(contractCall);
  const TStrain strain = CallStrain(contractCall);
  const int d = doubled;
  const int v = declarerVulnerable ? 1 : 0;
  // Tricks beyond the contract: 3NT with 8 tricks gives 8 - 3 - 6 = -1.
  const int over = tricks - level - 6;

  int score;
  if (over < 0) {
    const int n = -over;
    if (d == 0) {
      score = -(v ? 100 : 50) * n;
    } else if (v == 0) {
      // Four down, not vulnerable and doubled, gives d * (400 + 300 + 100), which is 800 doubled
      // and 1600 redoubled.
      score = -d * (100 * n + 100 * Max(n - 1, 0) + 100 * Max(n - 3, 0));
    } else {
      score = -d * (200 * n + 100 * Max(n - 1, 0));
    }
  } else {
    const int perTrick = strain <= Diamonds ? 20 : 30;
    int trickScore = level * perTrick + (strain == NoTrump ? 10 : 0);
    int bonus;
    if (d == 0) {
      bonus = over * perTrick;
    } else {
      trickScore *= 2 * d;
      // The 50 (100 redoubled) is the bonus for making a doubled contract.
      bonus = d * (over * DoubledOvertrickValue[v] + 50);
    }
    if (level == 6) bonus += SmallSlamBonus[v];
    if (level == 7) bonus += GrandSlamBonus[v];
    // The game bonus is judged on the trick score after doubling, so doubled 2H (2 * 60 = 120)
    // earns it.
    bonus += trickScore < 100 ? PartScoreBonus : GameBonus[v];
    score = trickScore + bonus;
  }
  return SideOf(declarer) == EastWest ? -score : score;
}

}  // namespace karvane
