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
#include "play/stored_list.h"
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

  // ---- Card choice and look-ahead search --------------------------------------------------
  // The heuristic decision: fills Candidates (best first) for the seat to play.
  void ChooseCard();
  // The last card of a hand, or a singleton in the suit led; 0 when there is a choice.
  CardWord ForcedCard() const;
  // The engine's card for the seat to play; score gets the defenders' tricks from here to the
  // end when a search produced it, else 14. The play state is as it was on return.
  CardWord GetCard(int& score);
  CardWord EvaluateRecord(SearchRecord& record, int& score);
  SearchKey MakeKey() const;
  void RewindTo(int n);
  void ResetSearch();
  void StartTrickSearch();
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
  TStoredList StoredRecords;
  SearchRecord* CurrentRecord = nullptr;
  SearchKey PositionKey;
  std::int32_t TraceAt = 0;
  std::int32_t TraceLosers = 0;
  // Partner is winning the trick, as the void seat's choice sees it.
  bool PdWinning = false;
  // Called after each root candidate at the traced position (TraceAt) has been played out,
  // before the position is rewound; returns false to try no further candidates.
  struct TraceView {
    const std::array<PlayRecordEntry, 53>& Record;
    std::int32_t TraceLosers;
    int SearchMode;
    std::int32_t TrickCounter;
  };
  std::function<bool(const TraceView&)> Trace;
  // Test seams, empty in the program. CandidateOverride stands in for the rule set of the
  // position (lead choice, following, ruffing or discarding): ChooseCard calls it with Candidates
  // cleared, and when it returns true its Candidates stand. RecordAllocator makes the search's
  // records; it may throw std::bad_alloc to stand for a full heap.
  std::function<bool(PlayEngine&)> CandidateOverride;
  std::function<std::unique_ptr<SearchRecord>()> RecordAllocator;

  // ---- Lead evaluation: totals of the last evaluation, read by later decisions ------------
  void EvaluateLeads();
  int SureTricks = 0;
  int TheirSureTricks = 0;
  int SideSureTricks = 0;
  int TrumpTricksOurs = 0;
  int PdVoidTricks = 0;
  int TricksToGo = 0;
  int MyEntriesTotal = 0;
  int PdEntriesTotal = 0;
  int LhoEntriesTotal = 0;
  int RhoEntriesTotal = 0;
  int MyRuffSuits = 0;
  int PdRuffSuits = 0;
  int TheirTrumpLen = 0;
  int OurTrumpLen = 0;
  int TheirTrumpTricks = 0;
  bool MyTrumpTop = false;
  bool PdTrumpTop = false;
  bool SecondWinner = false;
  bool ReachPd = false;
  bool ShortRuff = false;
  bool OppRuffRisk = false;
  int MyShortest = 13;
  int PdShortest = 13;
  int OppShortLast = 0;
  bool FinesseShort = false;
  bool AnyFinesse = false;
  bool BoostFlag = false;
  int PenaltyMark = 0;
  int LengthEdge = 0;  // kept between evaluations
  bool TrumpVoid = false;

  // Predicates of the lead evaluation, on the current view unless a suit or seat is given.
  int FallbackScore(TSuit suit);
  int TricksNeededLess1() const;
  bool OppRuffAfter(int n) const;
  bool TrumpControlOther();
  bool BothOppsHold() const;
  bool DropSingleton() const;
  bool BlockingWinner() const;
  bool OutlastNoTrump() const;
  bool RuffInShort(TSuit suit);
  bool PdRuffValue() const;
  bool MyRuffValue() const;
  int TrumpAdjust(int a) const;
  bool MyVoidOrFit(TSuit suit) const;
  bool OppRuffFirst() const;
  bool ShortTrumpRuff();
  bool OppSingletonUnder() const;
  bool OppTrumpPartnerSingleton(TSuit suit) const;
  bool LhoOverruffsPd() const;
  TSuit OpeningLeadSuit() const;
  int DefenderMargin() const;
  bool ReachOrBeat(TSeat seat, TSuit suit);
  bool BothRuff() const;

  // ---- Suit scores for a lead -------------------------------------------------------------
  int DeclarerSuitScore(TSuit suit);
  int DefenderSuitScore(TSuit suit);
  int TrumpSuitScore();
  int LosingSuitScore(TSuit suit);
  int GeneralScore(TSuit suit);
  int DefenderTrumpScore(TSuit suit);
  int DefenderSideScore(TSuit suit);

  // ---- Lead choice --------------------------------------------------------------------------
  void LeadChoice();
  // The card to lead in one suit; alternative gets a second card or 0.
  CardWord LeadCardInSuit(TSuit suit, bool allowAlt, CardWord& alternative);
  bool NextSuitWorthless(int filled, int nextScore, int bestScore) const;
  bool DefenderEven() const;
  bool NoGapToPd(RankMask pards, RankMask theirs) const;
  RankMask CoverCard(RankMask x);
  RankMask TopOfRun(RankMask c) const;
  bool OtherBadFinesse(TSuit suit);
  CardWord RuffLead(TSuit suit);
  void LeadLowRule();
  bool LeadLow = false;
  bool Decided = false;
  RankMask TopCard = 0;
  bool AllowAlt = false;

  // ---- Opening lead -------------------------------------------------------------------------
  // Sets G.SelectedCard to the card to lead.
  void OpeningLead();
  void SuitLeadScore(TSuit suit);
  void ScoreSuit(TSuit suit, int rank, int hi, int lo);
  void ThreeCardScore(TSuit suit);
  void LongSuitScore(TSuit suit);
  void NoTrumpLongScore(TSuit suit);
  double OpeningMix = 0;
  int OpenScore = 0;
  RankMask OpenRank = 0;
  int OpenBase = 0;
  int TopRank = 0, SecondRank = 0, ThirdRank = 0, FourthRank = 0, BottomRank = 0;

  // ---- Following suit -----------------------------------------------------------------------
  void FollowSuit();
  void SecondHand();
  void ThirdHand();
  void FourthHand();
  void LowCoverRule();
  void DuckRule();
  void OverLhoRule();
  CardWord AdjustCard(CardWord c);
  bool Equivalent(CardWord a, CardWord b) const;
  void MergeCandidates();
  void DoubletonSignal();
  bool PdDrawsThem() const;
  static RankMask NextBelow(RankMask set, RankMask c);
  static bool NothingBetween(RankMask a, RankMask b, RankMask c);
  bool SolidSecond() const;
  bool PdVoidNoTrumps() const;
  bool CanRuffSomething(TSeat seat) const;
  bool RhoSecondCounts() const;
  bool IDrawThem() const;
  int PositiveTricks();
  std::int32_t Target = 4;
  std::int32_t Alt = 0;
  bool OppWinning = false;
  std::int32_t ToBeat = 0;
  std::int32_t LhoThird = 0;

  // ---- Ruffing and discarding ---------------------------------------------------------------
  void Discard();
  void RuffOrDiscard();
  int ScoreByEstimate(TSuit suit);
  int ScoreByTops();
  int DiscardScore = 0;
  int BestDiscard = -100;
  int SecondDiscard = -100;
  TSuit DiscardSuit = Clubs;
  int HandSize = 0;
  int LowRank = 0;
  int LhoTrumpsLeft = 0, TheirTrumpsLeft = 0, PdTrumpsLeft = 0, OurTrumpsLeft = 0;
  bool RuffNow = false;
  // Candidates 4 after a discard choice holds the best discard score, which may be negative, as
  // its 16-bit two's complement; this reads it back.
  static int StoredDiscardScore(CardWord slot) { return static_cast<std::int16_t>(slot); }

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
