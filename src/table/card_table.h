// A running card table without widgets: the board cycle, the auction at the table, the play and
// the keys. Every user action is an operation here; after each one the window renders Screen()
// and the hands of GameState(). What is an event rather than a state (a message box, a beep, a
// pause, a modal dialog) goes through TableView.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <stop_token>
#include <string>
#include <vector>

#include "bidding/auction_engine.h"
#include "bidding/engine/call_meaning.h"
#include "bidding/sequence_file.h"
#include "boards/board_database.h"
#include "boards/options.h"
#include "boards/settings_file.h"
#include "core/environment.h"
#include "core/game.h"
#include "core/problem.h"
#include "core/resources.h"
#include "play/play_engine.h"
#include "scoring/board_scoring.h"
#include "scoring/score_file.h"
#include "table/board_recorder.h"
#include "table/table_refusal.h"
#include "table/table_text_ids.h"

namespace karvane {

class ExpertPlayer;

// The panel shown at the right of South's hand; one at a time.
enum class StepPanel : std::uint8_t { None, EndofBidding, ThePlayPad, EndofScoring };

// Where the keyboard focus should be after an operation.
enum class FocusTarget : std::uint8_t { Window, EOSNewHand, EOBStart, PassBut };

inline constexpr int BidButtonCount = 35;
// Bid buttons by strain (clubs .. no trump) and level 1..7.
constexpr int BidButtonIndex(int strain, int level) { return strain * 7 + level - 1; }

struct BidBoxModel {
  bool Visible = false;
  std::array<bool, BidButtonCount> BidVisible{};
  bool DblEnabled = false;
  bool RedblEnabled = false;
  // The call whose button the hint highlights, CallNone when none.
  TCallCode Highlighted = CallNone;
  // Why the hint suggests that call, for the hand to call; its Call is CallNone when no hint is
  // shown. Cleared with the highlight when the box is set up for the next call.
  bidding::CallMeaning HintReason;
};

// One row of the bid review: cells West, North, East, South.
struct BidReviewRow {
  std::array<std::string, 4> Text;
  // The call number (0..) shown in each cell, -1 for a blank or dash cell.
  std::array<int, 4> Call{-1, -1, -1, -1};
};

struct BoardPanelModel {
  bool Visible = false;
  int BoardNumber = 0;
  std::string DealerLetter;
  TSeat Dealer = North;
  std::string Vulnerability;  // "None", "N-S", ...
  bool NorthSouthVulnerable = false;
  bool EastWestVulnerable = false;
  bool Played = false;  // the player's score list holds this board
  std::string BiddingSystem;
  std::string Session;  // "Qualification - A"
};

// The analysis of the scored board beside its result on the score pad.
struct ScorePadAnalysis {
  bool Waiting = false;  // asked for and not yet in
  std::optional<ParResult> Par;
  // The double-dummy tricks of the contract played; nothing for a passed-out board.
  std::optional<int> ContractTricks;
};

struct ResultGridModel {
  bool Visible = false;
  FieldResultTable Table;
  std::array<std::string, FieldResultColumns> Headings;
  std::vector<std::array<std::string, FieldResultColumns>> Cells;  // rows of the table
};

// Everything the window shows that is not a card.
// Why the expert suggested its hint: the card's mean tricks over the layouts, and the next best.
struct HintReason {
  CardWord Card = 0;
  double Tricks = 0;
  int Layouts = 0;
  CardWord NextCard = 0;  // 0 when the hand had one card to play
  double NextTricks = 0;
  bool operator==(const HintReason&) const = default;
};

struct TableScreen {
  std::string Title;
  // Set by a hint in expert play; cleared when the card is played or the hint is taken back.
  std::optional<HintReason> Hint;
  StepPanel Step = StepPanel::EndofScoring;
  FocusTarget Focus = FocusTarget::EOSNewHand;

  // Menu items that can be disabled.
  bool PriorHandEnabled = false;
  bool RebidEnabled = false;  // "Rebid This Hand": menu item and RebidHand2
  bool PrintHandEnabled = false;
  bool ReplayEnabled = false;  // "Re&play This Hand" and ButReplayHand
  bool ShowHandsEnabled = false;
  bool HideHandsEnabled = false;
  bool ReviewBiddingEnabled = false;
  int CheckedLanguage = 0;
  int CheckedBiddingSystem = 0;
  // First run without a player name: the question mark on the Language menu and its pointer.
  bool LanguagePrompt = false;

  // End of bidding panel.
  bool StartPlayEnabled = false;
  bool SkipPlayEnabled = false;

  // Play pad.
  bool ClearTableEnabled = false;
  bool HintVisible = true;  // "H&int" shown; otherwise "Play H&int"
  bool HintEnabled = false;
  bool TakeBackEnabled = false;
  bool FinishPlayEnabled = true;

  BidBoxModel BidBox;
  // The seat to call: its seat panel shows yellow text.
  std::array<bool, 4> SeatPanelToCall{};
  bool BidReviewVisible = false;
  bool CloseBidReviewVisible = false;
  std::vector<BidReviewRow> BidReview;
  // What each call of the auction shows, by call number (the Call of the review's cells), read in
  // the system the auction was bid in: read again whenever the auction changes, and kept when
  // the system is changed after the bidding.
  std::vector<bidding::CallMeaning> CallMeanings;

  BoardPanelModel Board;

  bool PlayPanelVisible = false;
  bool ContractVisible = false;
  std::string ContractLine;  // "4~S by North"
  int NorthSouthTricks = 0;
  int EastWestTricks = 0;
  // One entry per completed trick shown in the tricks row: true when East-West won it (the card
  // lies sideways).
  std::vector<bool> TricksRow;

  bool HCPVisible = false;
  std::string HCPText;  // "12 HCP"

  bool ScorePadVisible = false;
  std::array<std::array<std::string, 2>, 7> ScorePad;
  ScorePadAnalysis PadAnalysis;
  ResultGridModel Results;

  // Why the last operation refused a call or card; None once an operation goes through.
  TableRefusal Refusal = TableRefusal::None;
};

struct HandChoice {
  int Event = 0;
  int Session = 0;
  int Board = 1;
};

// Work of the computer that the user may wait for; the view hears how long each piece took.
enum class TableWork : std::uint8_t { ComputerCall, LiveLead };

// What the table asks of the window that is an event, not a state. Every method may be left as
// it is (tests record what they need).
class TableView {
 public:
  virtual ~TableView() = default;
  virtual void ShowMessage(const std::string& /*text*/) {}
  // A problem with the user's files or name; a window words it in the user's language.
  virtual void ShowProblem(const Problem& problem) { ShowMessage(problem.English()); }
  virtual void BeepInfo() {}
  virtual void BeepWarning() {}
  // The pause before a computer call. The screen is current when it is called.
  virtual void Pause(double /*seconds*/) {}
  virtual void Busy(bool /*on*/) {}
  // At start-up the splash stays this long more (nothing in test mode).
  virtual void SplashWait(double /*seconds*/) {}
  // The model changed in the middle of an operation (a computer call or card): show it now.
  virtual void Repaint() {}
  // Shows the preferences dialog on the options record; true when closed with OK.
  virtual bool AskPreferences() { return false; }
  // The card look (back, tint, faces, table colour) or the colour scheme changed.
  virtual void CardLookChanged() {}
  virtual std::optional<HandChoice> ChooseHand(int /*event*/, int /*session*/) {
    return std::nullopt;
  }
  // A board was scored (the result is in ScoredResult()).
  virtual void BoardScored() {}
  // A piece of the computer's work took this long (the soak driver's figures).
  virtual void WorkTimed(TableWork /*work*/, double /*seconds*/) {}
  // The engine found its play state impossible; the program cannot go on.
  virtual void Fatal(const std::string& text) { ShowMessage(text); }
  // Work that may take a while (a card or lead found by simulation). A window runs it away from
  // its own thread and returns when it is over, painting meanwhile with input held and the wait
  // cursor showing. When the program must stop (Exit), the work is asked to stop through its
  // token and RunJob returns false: the table then drops the operation that asked. Without a
  // window the work runs here. An exception of the work reaches the caller.
  virtual bool RunJob(const std::function<void(std::stop_token)>& work) {
    work(std::stop_token{});
    return true;
  }
};

// How the table starts: where it finds its data and how it waits.
struct TableSetup {
  Environment Env;
  const ResourceSource* Resources = nullptr;  // the embedded resources, or a fixture folder
  std::optional<std::uint32_t> Seed;          // the lead draw; from the clock when empty
  // How a scored board is analysed; the double-dummy analysis when empty.
  AnalysisRunner::AnalyseFunction Analyse;
};

struct KeyModifiers {
  bool Shift = false;
  bool Ctrl = false;
  bool Alt = false;
};

class CardTable {
 public:
  CardTable(TableSetup setup, Options& options, TableView& view);
  CardTable(const CardTable&) = delete;
  CardTable& operator=(const CardTable&) = delete;
  ~CardTable();

  const TableScreen& Screen() const { return screen_; }
  const Game& GameState() const { return game_; }
  Game& GameState() { return game_; }
  PlayEngine& Engine() { return engine_; }
  Options& OptionsFile() { return options_; }
  // The preferences beyond the options record, read from the data folder when the table is made.
  Settings& SettingsFile() { return settings_; }
  const Settings& SettingsFile() const { return settings_; }
  // Writes them; a failure is shown as a message. Returns whether the file was written.
  bool SaveSettings();
  // Where the table keeps its files (Env.DataFolder) and whether test mode is on.
  const Environment& Env() const { return setup_.Env; }
  ScoreFile& Scores() { return scores_; }
  const BoardDatabase& Boards() const { return boards_; }
  const TableTexts& Texts() const { return texts_; }
  // The board section of the current board (field results, then Deal, Dealer, Vulnerable).
  const std::vector<std::string>& BoardLines() const { return boardLines_; }
  const ScoredBoard& ScoredResult() const { return scored_; }
  // Keeps every scored board in the player's hand history and analyses it.
  BoardRecorder& Recorder() { return *recorder_; }
  // The record of the board shown scored; nothing while no board is shown scored.
  std::optional<BoardRecorder::Record> ScoredRecord() const;
  // An analysis has come in: the score pad shows it. Called on the table's thread (the recorder
  // reports on its own).
  void AnalysisArrived();
  const std::string& LeadText() const { return leadText_; }
  int EventIndex() const { return options_.Record.EventIndex; }
  int SessionIndex() const { return options_.Record.SessionIndex; }
  int BoardNumber() const { return game_.BoardNumber; }
  std::string SessionString() const;
  std::string BidSystemString() const;
  // A call as the bid review shows it: "1~H", or the translated "Pass", "Dbl", "ReDbl".
  std::string CallDisplayText(TCallCode call) const;

  // ---- Start, language, preferences, end ----------------------------------------------------
  // The first showing of the main window: databases, hands, score file, language, system.
  void FormShow(const TableTexts& texts);
  // fromMenu: the user picked the item (the choice is saved); otherwise the start-up call.
  void LanguageClick(int language, const TableTexts& texts, bool fromMenu = true);
  void BidSysClick(int systemNo, bool fromMenu = true);
  void SetupOptions1Click();
  // The window is closing: options and score list saved, scratch file removed.
  void FormDestroy();

  // ---- Hand cycle ---------------------------------------------------------------------------
  void NewHandClick();
  void PriorHand1Click();
  void GotoHand1Click();
  // The tournament window's replay: that board is dealt next.
  void ReplayBoard(int event, int session, int board);
  void StartNewHand();
  bool LoadBoard();

  // ---- Auction ------------------------------------------------------------------------------
  // A bid box button: "C1".."N7", "Pa" (pass), "XB" (either double button).
  void BidButClick(const std::string& buttonName);
  void BidCall(TCallCode call);
  void ButHelpBidClick();
  void ButMakeBidClick();
  void ButTakeBackBidClick();
  void ReviewBiddingClick();
  void CloseBidReviewClick();

  // ---- Play ---------------------------------------------------------------------------------
  void EOBStartClick();
  void SkipBtnClick();
  void EOSReplayClick();
  // The user chose SelectedCard (a click or drop on a playable card).
  void SelectCard();
  void SelectCard(CardWord card);
  void ButHintClick();
  void ButPlayHintClick();
  void TableClick();
  void TPPBackupClick();
  void TPPClaimClick();
  void HideHandsClick();
  void ShowHandsClick();

  // ---- Keys ---------------------------------------------------------------------------------
  // Key codes as Qt and Windows share them for letters and digits (upper-case ASCII); the named
  // keys below for the rest.
  enum Key : int {
    KeyBackspace = 8,
    KeyEnter = 13,
    KeyAlt = 18,
    KeyArrowLeft = 37,
    KeyArrowUp = 38,
    KeyArrowRight = 39,
    KeyArrowDown = 40,
    KeyF12 = 123,
    KeyNumpad0 = 96,
  };
  // Returns whether the key was consumed.
  bool FormKeyDown(int key, KeyModifiers modifiers = KeyModifiers{});

  // Handlers the keys reach; public so that a window or a test may call them.
  bool BidKeyDown(int key);
  bool PlayKeyDown(int key);
  void GetPlayCard(int key);

  // The card the computer plays for the seat to play (the stored lead at the opening lead).
  CardWord GetKarvaneCard();
  // The expert's card for the seat to play, from that seat's view; its reasons go to lastHint_.
  CardWord ExpertCard();
  HintReason lastHint_;

 private:
  // Around every call into the view: a user action that arrives meanwhile (the window lets
  // paint events through while it pauses) is kept and run once the operation in progress ends.
  class ViewScope {
   public:
    explicit ViewScope(CardTable& table) : table_(table) { ++table_.viewDepth_; }
    ~ViewScope() { --table_.viewDepth_; }
    ViewScope(const ViewScope&) = delete;
    ViewScope& operator=(const ViewScope&) = delete;

   private:
    CardTable& table_;
  };
  class Operation {
   public:
    // A user action starting afresh clears the reason of an earlier refusal.
    explicit Operation(CardTable& table) : table_(table) {
      if (table_.operationDepth_++ == 0) table_.screen_.Refusal = TableRefusal::None;
    }
    ~Operation() {
      if (--table_.operationDepth_ == 0) table_.RunPending();
    }
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;

   private:
    CardTable& table_;
  };
  bool Deferred(std::function<void()> op);
  void RunPending();

  void Message(const std::string& text);
  void Message(const Problem& problem);
  MessageSink Sink();
  void BadKey();
  // BadKey, with the reason the window shows.
  void Refuse(TableRefusal reason);
  void ZipBids();
  void PrintTopLine();
  void GetNewPlayer();
  void HandActions(bool value);
  void DupBoard();
  void ShowHCPPoints();
  void ResetGame();
  void EndOfHand();
  void ResetBidsView();
  void AdjustBidPad();
  // Writes call number n (from 0) into its cell of the bid review.
  void AddBid(int n, TSeat seat, TCallCode call);
  void ClearBidReview();
  void AcceptBid();
  void ProcessHumanBid();
  // Any legal call of the user is taken, and the computer bids on with the bidding engine once
  // the auction has left the stored ones (the settings file's "bidding").
  bool FreeBidding() const;
  // The computer's call for the seat to call (also the hint): the stored continuation while the
  // auction is on a stored one; off them the bidding engine's call in free bidding, and else the
  // stored auctions' message and a pass.
  TCallCode ComputerCall();
  // Why a call of the user is refused in free bidding (None: no reason to give); nothing when it
  // is taken.
  std::optional<TableRefusal> FreeCallRefusal(TCallCode call);
  // Whether the finished auction is one of the stored ones (CurrentSequence is then it), whose
  // lead entries and East-West result belong to it.
  bool IsStoredAuction();
  void AfterBidding();
  std::string ContractLineText() const;
  void StartPlay();
  void PlayTrickToHuman();
  void MakePlay();
  void BeforeEachPlay();
  void ClearToggle();
  void HintButton(bool playHint);
  void ReadyforHuman();
  bool OKPlay();
  void ClearPlay();
  void CleanTable();
  void PrintWonTricks();
  void ShowTricksWon();
  void ShowAllHands();
  void ShowHand(TSeat seat);
  void EnableCards(TSeat seat, bool enable);
  void HideAllStepPanels();
  void SetupGrids();
  void ShowTheScore();
  void ShowPadAnalysis();
  // Writes the scored board to the hand history; "" or why it could not be.
  Problem RecordBoard();
  void RedrawTexts();
  bool MayChooseCard() const;
  bool InPlay() const;
  CardWord StoredOpeningLead(CardWord engineCard);
  // The opening lead of an auction that is not a stored one, from the leader's hand and the
  // calls alone.
  CardWord LiveOpeningLead(CardWord engineCard);

  TableSetup setup_;
  Options& options_;
  TableView& view_;
  Settings settings_;
  // Why the settings file could not be read, shown once the window is up.
  Problem settingsProblem_;
  Game game_;
  PlayEngine engine_;
  // The expert card player, made on first use when the settings choose it.
  std::unique_ptr<ExpertPlayer> expert_;
  BoardDatabase boards_;
  SequenceFile seqFile_;
  ScoreFile scores_;
  TableTexts texts_;
  TableScreen screen_;
  std::mt19937 random_;
  std::vector<std::string> boardLines_;
  ScoredBoard scored_;
  std::string leadText_;
  std::string levelKey_, strainKey_;
  // After a take-back the seat of the removed card waits for the user, computer seat or not.
  bool takeBackSeatWaiting_ = false;
  CardWord takenBackCard_ = 0;

  class AuctionScreen : public AuctionView {
   public:
    explicit AuctionScreen(CardTable& table) : table_(table) {}
    void ClearBidReview() override { table_.ClearBidReview(); }
    void AddBid(TSeat seat, TCallCode call) override {
      table_.AddBid(table_.game_.CallCount, seat, call);
    }
    void AdjustBidPad() override { table_.AdjustBidPad(); }
    void EnableRebid() override { table_.screen_.RebidEnabled = true; }

   private:
    CardTable& table_;
  };
  AuctionScreen auctionScreen_{*this};

  // Operations that arrive while the view is pausing or showing something run afterwards.
  int viewDepth_ = 0;
  int operationDepth_ = 0;
  std::vector<std::function<void()>> pending_;

  // Last: its analyses stop before the rest of the table goes.
  std::unique_ptr<BoardRecorder> recorder_;
};

// The opening lead drawn from the stored entries ("QD:60") with r uniform on 0..98: the entry
// whose running weight first exceeds r. An entry that cannot be read (reported), a card the
// leader does not hold, or weights that run out before r give the engine's card, so nothing but
// a legal card is ever led.
CardWord StoredLeadCard(const std::vector<std::string>& entries, int r, const THands& leader,
                        CardWord engineCard, const MessageSink& sink);

// The letters of the keys in each interface language: clubs, diamonds, hearts, spades, no trump,
// pass, make bid, hint.
inline constexpr std::array<std::string_view, 8> KeyLetters = {
    "CDHSNPMI", "KRHSUPMJ", "KRHSNPBJ", "TKCPSPNA", "TKCPSPAI", "KRHSUPMJ", "FQCPSADE", "CDHSNPMI",
};

}  // namespace karvane
