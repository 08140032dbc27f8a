// The play engine's model of the deal in play and the suit helpers every decision rule shares.
// A PlayEngine works on one Game; all its working variables are members, so several engines can
// run side by side. Playing and taking back cards are in-place, allocation-free updates of the
// hands' suit data, because the look-ahead search does them millions of times.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "core/game.h"
#include "core/resources.h"
#include "core/types.h"
#include "play/suit_view.h"

namespace karvane {

class PlayEngine {
 public:
  explicit PlayEngine(Game& game);
  PlayEngine(const PlayEngine&) = delete;
  PlayEngine& operator=(const PlayEngine&) = delete;

  Game& G;

  // Where an impossible play state is reported. After the sink has shown the text the fatal
  // handler runs; by default it ends the program, tests replace it (for instance by one that
  // throws) to observe the failure.
  MessageSink Messages;
  std::function<void(const std::string&)> Fatal;

  // ---- Play state -------------------------------------------------------------------------
  void SetUpPlay(int skillLevel = 4);
  void ResetPlay();
  void PlayCard(CardWord card);
  // restorePictures: put the cards back into the hands' card slots (a real take-back).
  void TakeBackTrick(bool restorePictures);
  void ReplayFirst(int n);
  void RefreshView(TSeat seat, TSuit suit);
  bool IsComputerTurn() const;
  bool DefenderToMove() const { return ((G.SeatToPlay ^ G.Declarer) & 1) != 0; }

  TSuitView& View(TSeat seat, TSuit suit) { return Views[seat][suit]; }
  bool NoTrumpContract() const { return G.Trump == NoTrump; }

  // Views per seat and suit (the hands' per-suit views, kept here so the hands stay plain data).
  std::array<std::array<TSuitView, 4>, 4> Views{};
  // '1' while a card is unplayed; index suit * 13 + rank - 2.
  std::string CardsLeft;
  TSuitView* CurrentView;
  std::array<CardWord, 5> Candidates{};

  // ---- Search settings and counters (the look-ahead search drives them) -------------------
  void ResetSearch();
  void TrickCompleted();
  int SkillLevel = 4;
  double TimeLimit = 4;
  std::chrono::steady_clock::time_point SearchStart{};
  int SearchMode = 4;
  std::int32_t TrickCounter = 0;
  std::int32_t LifetimeTricks = 0;
  std::int32_t RecordsMade = 0;
  std::int32_t Lookups = 0;
  std::int32_t Hits = 0;

  // ---- Values of the last lead evaluation, read by the estimates --------------------------
  int TheirTrumpLen = 0;
  int OurTrumpLen = 0;
  int TheirTrumpTricks = 0;

  // ---- Suit trick estimates ---------------------------------------------------------------
  static void PlayLowest(RankMask& holding, int& length);
  static void PlayHighest(RankMask& holding, int& length);
  int CashCount(TSuit suit, RankMask& a, int& aLen, RankMask& b, int& bLen, RankMask& y, int& yLen,
                RankMask& x, int& xLen);
  int EstablishCount(TSuit suit, int finesse);
  // CashCount on the working copies, for our side (own hand leading) or the opponents (LHO).
  int CashOurs(TSuit suit);
  int CashTheirs(TSuit suit);
  void Estimate(TSuit suit);
  int HonourTest();
  int SecondRoundTest();
  void CountTops();

  // Working copies of the four holdings and lengths for the simulations.
  RankMask WMine = 0, WPards = 0, WLhos = 0, WRhos = 0;
  int WMyLen = 0, WPdLen = 0, WLhoLen = 0, WRhoLen = 0;

  // ---- Card pickers on the current view (rank bits without the suit unless stated) --------
  RankMask CheapestAtLeast(RankMask t) const;
  RankMask TopOfSequence(RankMask c) const;
  bool HighCardPlay(TSuit suit, CardWord& card);
  RankMask LhoBelowMyTop() const;
  bool HighPlay = false;

  // ---- Counts and predicates ---------------------------------------------------------------
  int SuitCount() const;
  int OppShortest() const;
  RankMask OtherLongHonours() const;
  int SideTricks() const;
  int TricksNeeded() const;
  RankMask OurTrumps() const;
  RankMask TheirTrumps() const;
  bool EntryFromPartner(TSeat seat, TSuit suit);
  bool AnyEntry(TSeat seat, TSuit suit);
  bool OtherEntry(TSeat seat, TSuit suit);
  bool StrandedWinner(TSeat seat, TSuit suit);
  bool LhoReachesRho(TSuit suit);
  bool RhoReachesLho(TSuit suit);
  bool PdCanRuffSide() const;
  bool RhoKeepsTrump() const;
  bool LhoKeepsTrump() const;
  bool OppRuffThreat() const;
  static bool Adjacent(RankMask a, RankMask b) { return a * 2 == b || a == b * 2; }

 private:
  void LogicError();
  void FillView(TSeat seat, TSuit suit);
  void SetRuffFlags(TSuitView& v) const;
  bool ReachesPartner(TSuit suit, bool fromLho);

  // Stands in for the trump suit data in no trump: always empty.
  TSuitData NoTrumpSlot;
};

}  // namespace karvane
