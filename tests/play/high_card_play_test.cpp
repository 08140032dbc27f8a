// Whether a defender plays a high card in a suit now, and which: the length count against the
// opponents, partner already winning the trick, the jack from a doubleton and the lengths that
// keep a defender's card low. Each case is worked out by hand from the rules.
#include <gtest/gtest.h>

#include <string>

#include "play/play_engine.h"
#include "play_test_support.h"

namespace karvane {
namespace {

using testing::Ranks;
using testing::SetHolding;

struct HighCardCase {
  const char* name;
  // Hearts as seen from North, a defender (declarer West): own, partner, LHO, RHO.
  const char* mine;
  const char* pards;
  const char* lhos;
  const char* rhos;
  int position;      // TrickPosition of North's card; hearts are led when it is above 1
  char winningRank;  // the heart winning the trick so far ('\0' at the lead)
  TSeat winningSeat;
  bool expected;
  char cardRank;  // rank of the card returned, '\0' for none
};

class HighCardPlayRules : public ::testing::TestWithParam<HighCardCase> {};

TEST_P(HighCardPlayRules, DecideAndPickTheCard) {
  const HighCardCase& c = GetParam();
  Game g;
  PlayEngine e(g);
  g.Declarer = West;
  g.Trump = NoTrump;
  g.ContractLevel = 3;
  SetHolding(g, North, Hearts, c.mine);
  SetHolding(g, South, Hearts, c.pards);
  SetHolding(g, East, Hearts, c.lhos);
  SetHolding(g, West, Hearts, c.rhos);
  e.SetUpPlay();
  ASSERT_EQ(g.SeatToPlay, North);
  if (c.position > 1) {
    g.TrickPosition = static_cast<std::uint8_t>(c.position);
    g.SuitLed = Hearts;
    g.WinningSuit = Hearts;
    g.WinningCard = static_cast<std::int32_t>(Ranks(std::string(1, c.winningRank)) | Hearts);
    g.WinningSeat = c.winningSeat;
  }
  CardWord card = 0;
  EXPECT_EQ(e.HighCardPlay(Hearts, card), c.expected);
  EXPECT_EQ(e.HighPlay, c.expected);
  const RankMask rank = c.cardRank == '\0' ? 0 : Ranks(std::string(1, c.cardRank));
  EXPECT_EQ(card, static_cast<CardWord>(rank | Hearts));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, HighCardPlayRules,
    ::testing::Values(
        // Q J doubleton below their king: the queen.
        HighCardCase{"QueenFromQueenJack", "QJ", "54", "AK7", "T98", 1, '\0', North, true, 'Q'},
        // The same last to play, with partner's ten already winning: no need.
        HighCardCase{"PartnerAlreadyWinsLastToPlay", "QJ", "54", "AK7", "T98", 4, 'T', South, false,
                     'Q'},
        // A jack doubleton stays low at the lead...
        HighCardCase{"JackDoubletonStaysLow", "J3", "54", "AK7", "Q98", 1, '\0', North, false, 'J'},
        // ...but goes up third hand over RHO's queen while LHO still holds higher cards.
        HighCardCase{"JackThirdHandOverTheirQueen", "J3", "54", "AK7", "T98", 3, 'Q', West, true,
                     'J'},
        // From three cards the second is played, unless it is the eight or higher.
        HighCardCase{"EightFromThreeStaysLow", "K83", "54", "AQ6", "JT9", 1, '\0', North, false,
                     '8'},
        HighCardCase{"SevenFromThree", "K73", "54", "AQ6", "JT9", 1, '\0', North, true, '7'},
        // RHO's two cards and the lead make the lengths even: the card stays low.
        HighCardCase{"SevenFromThreeWhenRhoHasTwo", "K73", "54", "AQ6", "JT", 1, '\0', North, false,
                     '7'},
        // Second hand from a solid six-card suit would give up the queen (shown as the top of
        // its sequence): refused.
        HighCardCase{"SecondHandFromSolidSixCards", "AKQ432", "5", "J76", "T9", 2, '8', West, false,
                     'A'},
        // At the lead the count reaches the fourth card.
        HighCardCase{"LeadFromSolidSixCards", "AKQ432", "5", "J76", "T9", 1, '\0', North, true,
                     '4'},
        // A queen doubleton beside partner's ace: wanted only for its length, then dropped
        // because their second card lies between partner's low card and the queen; no card.
        HighCardCase{"QueenDoubletonUnderPartnersAce", "Q2", "A4", "K76", "J98", 1, '\0', North,
                     false, '\0'}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace karvane
