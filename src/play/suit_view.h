// One suit seen from one hand: pointers to the four players' live suit data for that suit and for
// trumps, plus values derived from them and the analysis fields the decision rules fill.
#pragma once

#include <cstdint>

#include "core/hands.h"
#include "core/types.h"

namespace karvane {

struct TSuitView {
  // Live data. In no trump the four trump slots point at an empty slot owned by the engine, so
  // trump lengths and holdings read as 0 without a branch.
  TSuitData* SuitSlot = nullptr;
  TSuitData* PdSlot = nullptr;
  TSuitData* LhoSlot = nullptr;
  TSuitData* RhoSlot = nullptr;
  TSuitData* MyTrumpSlot = nullptr;
  TSuitData* PdTrumpSlot = nullptr;
  TSuitData* LhoTrumpSlot = nullptr;
  TSuitData* RhoTrumpSlot = nullptr;
  TSeat Seat = North;
  TSuit Suit = Clubs;

  int MyLen() const { return SuitSlot->Length; }
  int PdLen() const { return PdSlot->Length; }
  int LhoLen() const { return LhoSlot->Length; }
  int RhoLen() const { return RhoSlot->Length; }
  int PdTrumpLen() const { return PdTrumpSlot->Length; }
  int MyTrumpLen() const { return MyTrumpSlot->Length; }
  int RhoTrumpLen() const { return RhoTrumpSlot->Length; }
  int LhoTrumpLen() const { return LhoTrumpSlot->Length; }
  RankMask Mine() const { return SuitSlot->Holding; }
  RankMask Pards() const { return PdSlot->Holding; }
  RankMask Lhos() const { return LhoSlot->Holding; }
  RankMask Rhos() const { return RhoSlot->Holding; }
  RankMask MyDealt() const { return SuitSlot->DealtHolding; }
  RankMask MyTrumps() const { return MyTrumpSlot->Holding; }
  RankMask PdTrumps() const { return PdTrumpSlot->Holding; }
  RankMask LhoTrumps() const { return LhoTrumpSlot->Holding; }
  RankMask RhoTrumps() const { return RhoTrumpSlot->Holding; }

  // Derived by RefreshView, cached behind HoldingKey.
  RankMask MyLow = 0;
  RankMask MySecond = 0;
  RankMask OurSecond = 0;
  RankMask TheirSecond = 0;
  RankMask Ours = 0;
  RankMask Theirs = 0;
  std::int32_t HoldingKey = 0;
  std::int32_t TrumpKey = 0;
  int OurLongest = 0;
  int TheirLongest = 0;
  bool ICanRuff = false;
  bool PdCanRuff = false;
  bool LhoCanRuff = false;
  bool RhoCanRuff = false;
  bool OppCanRuff = false;

  // Analysis fields: suit estimates, lead score, tops.
  int TopCount = 0;
  int Tricks = 0;
  int Tricks2 = 0;
  int Tricks3 = 0;
  int TrickSum = 0;
  int LeadScore = 0;
  RankMask PdLow = 0;
  int PdEntries = 0;
  int MyEntries = 0;
  int LhoEntries = 0;
  int RhoEntries = 0;
  std::int32_t EstimateKey = 0;
  RankMask MyThird = 0;
  RankMask PdThird = 0;
  RankMask TheirThird = 0;
  RankMask LhoSecond = 0;
  RankMask RhoSecond = 0;
  RankMask PdSecond = 0;
  int SecondFinesse = 0;
  int Finesse = 0;
  std::int32_t EstimateTrumpKey = 0;
  int TricksOverPd = 0;
  bool AllWin = false;
  bool PdTops = false;
};

}  // namespace karvane
