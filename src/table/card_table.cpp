/*
 * Runs the card table: it turns the user's clicks into operations on the game, steps each board
 * through loading, auction, play and scoring, and keeps screen_ up to date for the view to show.
 * Calls into the view are made inside a ViewScope. While one is open (viewDepth_ non-zero), a
 * click handler queues itself through Deferred and returns, and RunPending runs the queue in
 * order. A scored board goes to the score file and, through BoardRecorder, to the hand history.
 * Its analysis, when it arrives, reaches the score pad through ScoredRecord.
 */
#include "table/card_table.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>

#include "analysis/hand_history.h"
#include "core/text_forms.h"
#include "scoring/matchpoints.h"
#include "simulation/expert_player.h"
#include "table/hand_display.h"

namespace karvane {

// ---- Operations and the view -----------------------------------------------------------------

bool CardTable::Deferred(std::function<void()> op) {
  // With no view call open, the caller goes on at once and nothing is queued.
  if (viewDepth_ == 0) return false;
  pending_.push_back(std::move(op));
  return true;
}

void CardTable::RunPending() {
  // viewDepth_ is checked before every operation, so draining stops as soon as it is non-zero
  // again and the rest stay queued in order. The front is removed before it runs, so anything it
  // defers lands behind the remaining ones.
  while (!pending_.empty() && viewDepth_ == 0) {
    auto op = std::move(pending_.front());
    pending_.erase(pending_.begin());
    op();
  }
}

CardTable::CardTable(TableSetup setup, Options& options, TableView& view)
    : setup_(std::move(setup)),
      options_(options),
      view_(view),
      settings_(setup_.Env.DataFolder),
      engine_(game_),
      scores_(setup_.Env.DataFolder, [this](const Problem& p) { Message(p); }) {
  // A seed from the setup makes the table's random choices repeat from run to run; otherwise the
  // steady clock's count, cut to 32 bits, is used.
  random_.seed(setup_.Seed ? *setup_.Seed
                           : static_cast<std::uint32_t>(
                                 std::chrono::steady_clock::now().time_since_epoch().count()));
  engine_.Messages = Sink();
  // A fatal message is shown through a ViewScope like every other view call.
  engine_.Fatal = [this](const std::string& text) {
    ViewScope scope(*this);
    view_.Fatal(text);
  };
  ApplyWorkingCopies(options_.Record, game_);
  // Capped at 7, the same upper bound that LanguageClick's clamp applies.
  game_.Language = static_cast<std::uint8_t>(std::min<int>(options_.Record.LanguageIndex, 7));
  recorder_ = std::make_unique<BoardRecorder>(setup_.Analyse);
  // Read before the window is built, as the card look depends on it; the view cannot show a
  // message yet.
  settingsProblem_ = settings_.Load();
}

bool CardTable::SaveSettings() {
  // True only when the settings were saved; a failure is shown as a message.
  const Problem problem = settings_.Save();
  if (problem) Message(problem);
  return problem.empty();
}

CardTable::~CardTable() = default;

void CardTable::Message(const std::string& text) {
  ViewScope scope(*this);
  view_.ShowMessage(text);
}

void CardTable::Message(const Problem& problem) {
  ViewScope scope(*this);
  view_.ShowProblem(problem);
}

MessageSink CardTable::Sink() {
  return [this](const std::string& text) { Message(text); };
}

void CardTable::BadKey() {
  // A wrong key also drops any partly entered call (the buffer and the level and strain keys)
  // before the beep.
  ZipBids();
  ViewScope scope(*this);
  view_.BeepInfo();
}

void CardTable::Refuse(TableRefusal reason) {
  BadKey();
  screen_.Refusal = reason;
}

void CardTable::ZipBids() {
  game_.BidBuffer.clear();
  levelKey_.clear();
  strainKey_.clear();
}

// ---- Start, language, preferences, end -------------------------------------------------------

void CardTable::FormShow(const TableTexts& texts) {
  // While a view call is open, the texts are captured by value and the whole start runs later.
  if (Deferred([this, texts] { FormShow(texts); })) return;
  Operation op(*this);
  // Start time, so that the splash stays up a fixed minimum overall.
  const auto started = std::chrono::steady_clock::now();
  texts_ = texts;
  game_.CallDelay = setup_.Env.TestMode ? 0.0 : 0.8;
  {
    ViewScope scope(*this);
    view_.Busy(true);
  }
  const ResourceSource& resources = *setup_.Resources;
  boards_.LoadBoardDatabase(resources, Sink());
  game_.BoardNumber = 0;
  game_.GamePhase = PhaseBeforeFirstBoard;
  game_.FaceUpSeats = 8;
  game_.HumanSeats = 8;
  seqFile_.OpenSeqFile(resources, options_.Record.BidSystemNo, Sink(),
                       texts_[TableText::DanishPlusBeingUsed]);
  RemoveScratchFiles(setup_.Env.DataFolder);
  SetHandRoles(game_);
  ApplyWorkingCopies(options_.Record, game_);
  // A score file that fails to open is reported, and the start goes on.
  if (const Problem problem = scores_.OpenScoreFile(options_.Record.PlayerName()); !problem.empty())
    Message(problem);
  // Games whose analysis never came (the program was stopped first) get it now.
  recorder_->CompleteHistory(HistoryPath(setup_.Env.DataFolder, options_.Record.PlayerName()));
  // std::exchange empties the kept problem, so the settings message is shown only once.
  if (!settingsProblem_.empty()) Message(std::exchange(settingsProblem_, {}));
  CloseBidReviewClick();
  HideAllStepPanels();
  screen_.Step = StepPanel::EndofScoring;
  screen_.BidBox.Visible = false;
  screen_.PlayPanelVisible = false;
  screen_.Focus = FocusTarget::EOSNewHand;
  HandActions(false);
  screen_.ShowHandsEnabled = screen_.HideHandsEnabled = screen_.ReviewBiddingEnabled = false;
  // With fromMenu false, the stored language and system are applied without saving the options.
  LanguageClick(options_.Record.LanguageIndex, texts_, false);
  BidSysClick(options_.Record.BidSystemNo, false);
  PrintTopLine();
  ViewScope scope(*this);
  if (!setup_.Env.TestMode) {
    const double shown =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The splash lasts at least 4.5 seconds in all: a start that took 1.2 seconds waits 3.3 more.
    if (shown < 4.5) view_.SplashWait(4.5 - shown);
  }
  view_.Busy(false);
}

void CardTable::LanguageClick(int language, const TableTexts& texts, bool fromMenu) {
  if (Deferred([=, this] { LanguageClick(language, texts, fromMenu); })) return;
  Operation op(*this);
  screen_.LanguagePrompt = false;
  // Clamped to 0..7, so 9 becomes 7 and -1 becomes 0.
  language = std::clamp(language, 0, 7);
  // Only a choice from the menu is saved; at start, a player with no name is prompted for a
  // language instead.
  if (fromMenu) {
    options_.Record.LanguageIndex = static_cast<std::uint8_t>(language);
    if (const Problem problem = options_.SaveOptions()) Message(problem);
  } else if (options_.Record.PlayerName().empty()) {
    screen_.LanguagePrompt = true;
  }
  game_.Language = static_cast<std::uint8_t>(language);
  screen_.CheckedLanguage = language;
  texts_ = texts;
  RedrawTexts();
}

// Everything on the table that shows translated text, written again.
void CardTable::RedrawTexts() {
  if (game_.NorthHasCards() && screen_.HCPVisible) ShowHCPPoints();
  // The board panel's texts are rewritten only once a board is loaded.
  if (game_.BoardNumber > 0) DupBoard();
  // The review keeps its calls; their texts follow the language.
  const auto calls = game_.CallsSoFar;
  screen_.BidReview.clear();
  for (std::size_t n = 0; n < calls.size(); ++n) {
    // Seats follow on from dealer: dealer 3 and call 2 give seat (3 + 2) % 4 = 1.
    const TSeat seat = static_cast<TSeat>((game_.Dealer + n) % 4);
    AddBid(static_cast<int>(n), seat, TextToCall(calls[n]));
  }
  const auto phase = game_.GamePhase;
  if (phase == PhasePlay || phase == PhaseScored || phase == PhaseTestCard ||
      phase == PhaseAuctionOver) {
    // Only the words change: the contract and the trick counts stay shown or hidden as they were
    // (a scored board keeps them).
    const bool panelShown = screen_.PlayPanelVisible;
    screen_.ContractLine = ContractLineText();
    PrintWonTricks();
    screen_.PlayPanelVisible = panelShown;
  }
  // The result grid and the pad are rebuilt only when one of them is shown.
  if (screen_.Results.Visible || screen_.ScorePadVisible) {
    SetupGrids();
    ShowTheScore();
  }
  PrintTopLine();
}

void CardTable::BidSysClick(int systemNo, bool fromMenu) {
  if (Deferred([=, this] { BidSysClick(systemNo, fromMenu); })) return;
  Operation op(*this);
  if (fromMenu) {
    // From the menu an out-of-range number is ignored; at start the stored number is used as it
    // is, and BidSystemString caps it.
    if (systemNo < 0 || systemNo >= static_cast<int>(BiddingSystems.size())) return;
    options_.Record.BidSystemNo = static_cast<std::uint8_t>(systemNo);
    seqFile_.OpenSeqFile(*setup_.Resources, options_.Record.BidSystemNo, Sink(),
                         texts_[TableText::DanishPlusBeingUsed]);
    // The loaded board is read again, so its sequences come from the new system's file.
    if (game_.BoardNumber > 0) LoadBoard();
    if (const Problem problem = options_.SaveOptions()) Message(problem);
  }
  screen_.CheckedBiddingSystem = options_.Record.BidSystemNo;
  screen_.Board.BiddingSystem = BidSystemString();
  // An auction under way cannot go on under another system, so it starts again.
  if (fromMenu && game_.GamePhase == PhaseAuction && game_.BoardNumber > 0) StartNewHand();
}

std::string CardTable::BidSystemString() const {
  // A stored number past the table falls back to the last system.
  const auto no = std::min<std::size_t>(options_.Record.BidSystemNo, BiddingSystems.size() - 1);
  if (const std::string_view name = texts_.SystemName(no); !name.empty()) return std::string(name);
  std::string caption(BiddingSystems[no].Caption);
  // Without a translated name, the caption is used with its first '&' removed: "A&B" gives "AB".
  if (const auto amp = caption.find('&'); amp != std::string::npos) caption.erase(amp, 1);
  return caption;
}

std::string CardTable::SessionString() const {
  // Both indices are clamped. The texts are found by offset from the first of each run, so event 2
  // reads TableText::Qualification + 2.
  const int event = std::clamp<int>(options_.Record.EventIndex, 0, EventCount - 1);
  const int session = std::clamp<int>(options_.Record.SessionIndex, 0, SessionsPerEvent - 1);
  return texts_[static_cast<TableText>(static_cast<int>(TableText::Qualification) + event)] +
         " - " + texts_[static_cast<TableText>(static_cast<int>(TableText::SessionA) + session)];
}

void CardTable::PrintTopLine() {
  screen_.Title = texts_[TableText::Karvane] + " - " + options_.Record.PlayerName();
}

void CardTable::SetupOptions1Click() {
  if (Deferred([this] { SetupOptions1Click(); })) return;
  Operation op(*this);
  // The score file is closed before the dialog, where the player's name can change; it is opened
  // again below for a new name.
  if (const Problem problem = scores_.CloseScoreFile()) Message(problem);
  const std::string oldName = options_.Record.PlayerName();
  // Kept to see whether the dialog switched between stored auctions and free bidding.
  const bool wasFree = FreeBidding();
  bool accepted;
  {
    ViewScope scope(*this);
    accepted = view_.AskPreferences();
  }
  if (accepted) {
    PrintTopLine();
    ApplyWorkingCopies(options_.Record, game_);
    SetHandRoles(game_);
    if (game_.NorthHasCards()) ShowAllHands();
    if (game_.GamePhase == PhasePlay) {
      // The play is rebuilt from its record, so every played card and the turn are kept.
      const int played = game_.TableCardsPlayed;
      const bool trickComplete = game_.TrickComplete;
      CleanTable();
      game_.RestoreDeal();
      engine_.ReplayFirst(played);
      for (int i = 0; i < played; ++i) {
        // Seat & 3 keeps the recorded seat within 0..3.
        THands& hand = game_.Hands[game_.PlayRecord[i].Seat & 3];
        // Only a positive index from IndexOfCard marks the card played.
        if (const int k = hand.IndexOfCard(game_.PlayRecord[i].Card); k > 0)
          hand.Card(k).Played = true;
      }
      // The cards of the trick in progress (or just completed) lie on the table again.
      const int onTable = trickComplete ? 4 : played % 4;
      // For example, 6 cards played in an open trick leave the last 2, records 4 and 5, on the
      // table.
      for (int i = played - onTable; i < played; ++i) {
        THands& hand = game_.Hands[game_.PlayRecord[i].Seat & 3];
        hand.CardOnTable = static_cast<std::uint8_t>(hand.IndexOfCard(game_.PlayRecord[i].Card));
      }
      // A trick counts as complete only when its four cards lie out and some card was played.
      game_.TrickComplete = onTable == 4 && played > 0;
      // Dummy is laid down once the opening lead is out.
      if (played > 0) DummyDown(game_);
      ShowAllHands();
      ShowTricksWon();
      BeforeEachPlay();
      // A completed trick stays as it lay; only an open trick is played on.
      if (!game_.TrickComplete) PlayTrickToHuman();
    }
    ViewScope scope(*this);
    view_.CardLookChanged();
  }
  // A new player gets their own score file and history, whose games without par are queued for
  // analysis, and starts from the first event and session.
  if (options_.Record.PlayerName() != oldName) {
    if (const Problem problem = scores_.OpenScoreFile(options_.Record.PlayerName());
        !problem.empty())
      Message(problem);
    recorder_->CompleteHistory(HistoryPath(setup_.Env.DataFolder, options_.Record.PlayerName()));
    options_.Record.EventIndex = 0;
    options_.Record.SessionIndex = 0;
    // Board 0 here, because NewHandClick adds one before loading.
    game_.BoardNumber = 0;
    options_.Record.LastSavedBoard = 1;
    PrintTopLine();
    NewHandClick();
  } else if (accepted && FreeBidding() != wasFree && game_.GamePhase == PhaseAuction &&
             game_.BoardNumber > 0) {
    // A change between stored auctions and free bidding during the auction starts it again, as a
    // change of system does: the stored auctions cannot go on from a free auction.
    StartNewHand();
  }
}

void CardTable::FormDestroy() {
  // Options are written at exit only when their file already exists.
  if (options_.FileExists()) {
    if (const Problem problem = options_.SaveOptions()) Message(problem);
  }
  RemoveScratchFiles(setup_.Env.DataFolder);
  if (const Problem problem = scores_.CloseScoreFile()) Message(problem);
  // Boards whose history writes failed get a last try.
  if (const Problem history = recorder_->Flush()) Message(history);
}

// ---- Hand cycle --------------------------------------------------------------------------------

void CardTable::GetNewPlayer() {
  Message(texts_[TableText::NewPlayerMessage]);
  SetupOptions1Click();
}

void CardTable::NewHandClick() {
  if (Deferred([this] { NewHandClick(); })) return;
  Operation op(*this);
  // With no player name, the preferences are asked for instead of a board.
  if (options_.Record.PlayerName().empty()) {
    GetNewPlayer();
    return;
  }
  ++game_.BoardNumber;
  HandActions(game_.BoardNumber > 1);
  // A board past the session's end moves to board 1 of the next session, then of the next event.
  // After the last session of the last event, the Done text is shown and play wraps to the first
  // event and session.
  if (!LoadBoard()) {
    game_.BoardNumber = 1;
    auto& record = options_.Record;
    if (record.SessionIndex < SessionsPerEvent - 1) {
      ++record.SessionIndex;
    } else if (record.EventIndex < EventCount - 1) {
      ++record.EventIndex;
      record.SessionIndex = 0;
    } else {
      Message(texts_[TableText::Done]);
      record.EventIndex = 0;
      record.SessionIndex = 0;
    }
    if (!LoadBoard()) {
      // Neither this board nor the next session's first exists: the data is damaged or missing.
      game_.BoardNumber = 0;
      return;
    }
  }
  StartNewHand();
}

void CardTable::PriorHand1Click() {
  if (Deferred([this] { PriorHand1Click(); })) return;
  Operation op(*this);
  if (game_.BoardNumber <= 1) return;
  // Two back, since NewHandClick adds one: from board 5 this goes to 3, and then board 4 is
  // loaded.
  game_.BoardNumber = std::max(0, game_.BoardNumber - 2);
  NewHandClick();
}

void CardTable::GotoHand1Click() {
  if (Deferred([this] { GotoHand1Click(); })) return;
  Operation op(*this);
  std::optional<HandChoice> choice;
  {
    ViewScope scope(*this);
    choice = view_.ChooseHand(options_.Record.EventIndex, options_.Record.SessionIndex);
  }
  if (!choice) return;
  ReplayBoard(choice->Event, choice->Session, choice->Board);
}

void CardTable::ReplayBoard(int event, int session, int board) {
  if (Deferred([=, this] { ReplayBoard(event, session, board); })) return;
  Operation op(*this);
  options_.Record.EventIndex = static_cast<std::uint8_t>(std::clamp(event, 0, EventCount - 1));
  options_.Record.SessionIndex =
      static_cast<std::uint8_t>(std::clamp(session, 0, SessionsPerEvent - 1));
  // One less for the same reason; a board below 1 gives board 1.
  game_.BoardNumber = std::max(board, 1) - 1;
  NewHandClick();
}

bool CardTable::LoadBoard() {
  const int event = options_.Record.EventIndex, session = options_.Record.SessionIndex;
  const auto record = boards_.ReadBoard(event, session, game_.BoardNumber);
  std::vector<std::string> sequences;
  seqFile_.ReadBoard(BoardKey(event, session, game_.BoardNumber), sequences);
  // A board counts as loaded only with its deal lines and at least one stored sequence; otherwise
  // nothing in game_ or boardLines_ is changed.
  if (!record || record->Lines.empty() || sequences.empty()) return false;
  boardLines_ = record->Lines;
  game_.BoardSequences = std::move(sequences);
  game_.Dealer = record->Dealer;
  game_.DealText = record->DealText;
  game_.Vulnerability = record->Vulnerability;
  return true;
}

void CardTable::StartNewHand() {
  if (Deferred([this] { StartNewHand(); })) return;
  Operation op(*this);
  // There is nothing to start before a board is loaded.
  if (game_.BoardNumber == 0 || game_.BoardSequences.empty()) return;
  HideAllStepPanels();
  screen_.ScorePadVisible = false;
  screen_.PadAnalysis = {};
  screen_.PlayPanelVisible = false;
  screen_.Results.Visible = false;
  screen_.ReviewBiddingEnabled = false;
  game_.CurrentSequence = SplitSequenceLine(game_.BoardSequences.front());
  CloseBidReviewClick();
  game_.GamePhase = PhaseAuction;
  // The deal is loaded before each hand lays out its cards.
  game_.LoadDeal();
  for (auto& hand : game_.Hands) hand.LayoutCards(game_.GamePhase, game_.Trump);
  PrintTopLine();
  game_.CallCount = 0;
  DupBoard();
  screen_.Board.Visible = true;
  screen_.ContractVisible = false;
  screen_.BidReviewVisible = true;
  SetHandRoles(game_);
  ResetGame();
  HandActions(false);
  HideHandsClick();
  ShowAllHands();
  ShowHCPPoints();
  AdjustBidPad();
  AcceptBid();
}

void CardTable::ResetGame() {
  SetHandRoles(game_);
  game_.RevealAllHands = false;
  game_.CardsPlayed = 0;
  game_.TableCardsPlayed = 0;
  game_.PlayRecord = {};
  game_.PlayMode = 0;
  game_.AutoFinish = false;
  takeBackSeatWaiting_ = false;
  ResetBidsView();
  CleanTable();
  screen_.HCPVisible = false;
  game_.RestoreDeal();
  leadText_.clear();
}

void CardTable::HandActions(bool value) {
  // Prior hand needs a board before this one; replay needs a contract that is a bid.
  screen_.PriorHandEnabled = game_.BoardNumber > 1;
  screen_.RebidEnabled = value;
  screen_.PrintHandEnabled = value;
  screen_.ReplayEnabled = IsBid(game_.ContractCall);
}

void CardTable::DupBoard() {
  auto& board = screen_.Board;
  board.BoardNumber = game_.BoardNumber;
  board.Dealer = game_.Dealer;
  board.DealerLetter = FirstLetter(texts_.SeatName(game_.Dealer));
  // Vulnerability 0..3: 1 and 3 make North-South vulnerable, 2 and 3 East-West, so 3 marks both.
  const int vul = game_.Vulnerability & 3;
  board.Vulnerability = texts_[static_cast<TableText>(static_cast<int>(TableText::Vul0) + vul)];
  board.NorthSouthVulnerable = vul == 1 || vul == 3;
  board.EastWestVulnerable = vul == 2 || vul == 3;
  board.Played = scores_.IsBoardPlayed(options_.Record.EventIndex, options_.Record.SessionIndex,
                                       game_.BoardNumber);
  board.BiddingSystem = BidSystemString();
  board.Session = SessionString();
}

void CardTable::ShowHCPPoints() {
  screen_.HCPText = std::to_string(game_.Hands[South].HCP) + " " + texts_[TableText::HCP];
  screen_.HCPVisible = true;
}

void CardTable::HideAllStepPanels() { screen_.Step = StepPanel::None; }

void CardTable::EndOfHand() {
  game_.GamePhase = PhaseScored;
  HideAllStepPanels();
  game_.PlayRecord[52].Seat = game_.TrickLeader;
  game_.AutoFinish = false;
  takeBackSeatWaiting_ = false;
  CleanTable();
  game_.RestoreDeal();
  SetHandRoles(game_);
  ShowAllHands();
  for (TSeat seat = 0; seat < 4; ++seat) EnableCards(seat, false);

  scored_ = ScoreBoard(game_, boardLines_, options_.Record.ScoringScale, '.', Sink());
  const int event = options_.Record.EventIndex, session = options_.Record.SessionIndex;
  // The score line stays in the list when the file cannot take it, and goes with the next write.
  const Problem scoreProblem =
      scores_.SaveScr(event, session, game_.BoardNumber, scored_.Result, scored_.Matchpoints,
                      scored_.MatchpointsText, options_.Record.LastSavedBoard);
  // All three saves are tried, whatever the others give.
  const Problem historyProblem = RecordBoard();
  // The place in the tournament is kept as soon as a board is scored.
  Problem optionsProblem;
  if (options_.FileExists()) optionsProblem = options_.SaveOptions();
  // A full or read-only disk fails all three at once: one message says what it means.
  if (scoreProblem || historyProblem) {
    std::string details;
    for (const Problem* problem :
         std::array<const Problem*, 3>{&scoreProblem, &historyProblem, &optionsProblem}) {
      if (*problem) details += "\n" + problem->English();
    }
    Message(texts_[TableText::ResultNotSaved] + "\n" + details);
  } else if (optionsProblem) {
    Message(optionsProblem);
  }
  HandActions(true);
  SetupGrids();
  ShowTheScore();
  DupBoard();
  screen_.Focus = FocusTarget::EOSNewHand;
  ViewScope scope(*this);
  view_.BoardScored();
}

Problem CardTable::RecordBoard() {
  // The board is keyed by event, session and board number, the key that ScoredRecord compares
  // later.
  FinishedBoard board = FinishedBoardOf(
      game_, BoardKey(options_.Record.EventIndex, options_.Record.SessionIndex, game_.BoardNumber));
  board.Event = SessionString();
  board.Date = PbnDate(std::chrono::system_clock::now());
  const std::string player = options_.Record.PlayerName();
  board.Players = TablePlayers(player);
  board.Score = scored_.Result.Score;
  board.Matchpoints = scored_.Matchpoints;
  board.MatchpointPercentage =
      MatchpointPercentage(options_.Record.ScoringScale, 1, scored_.Matchpoints);
  // The recorder writes the board to this player's history and keeps it for a later try when that
  // write fails.
  return recorder_->RecordBoard(std::move(board), HistoryPath(setup_.Env.DataFolder, player));
}

std::optional<BoardRecorder::Record> CardTable::ScoredRecord() const {
  std::optional<BoardRecorder::Record> record = recorder_->Latest();
  // The latest record belongs on the pad only while this board is scored and its deal text and key
  // match, so the analysis of another board is never shown.
  if (!record || game_.GamePhase != PhaseScored || record->Board.DealText != game_.DealText ||
      record->Board.BoardKey !=
          BoardKey(options_.Record.EventIndex, options_.Record.SessionIndex, game_.BoardNumber))
    return std::nullopt;
  return record;
}

void CardTable::AnalysisArrived() {
  // An analysis that arrives while the pad is hidden is picked up when ShowTheScore shows the pad.
  if (screen_.ScorePadVisible) ShowPadAnalysis();
}

void CardTable::ShowPadAnalysis() {
  ScorePadAnalysis& shown = screen_.PadAnalysis;
  shown = {};
  const std::optional<BoardRecorder::Record> record = ScoredRecord();
  if (!record) return;
  if (record->Analysis) {
    shown.Par = record->Analysis->Par;
    shown.ContractTricks = record->Analysis->ContractTricks;
  } else {
    // Waiting shows only while the analysis has not come in; a failed analysis shows neither par
    // nor waiting.
    shown.Waiting = !record->Done;
  }
}

// ---- Score pad and field results --------------------------------------------------------------

void CardTable::SetupGrids() {
  auto& grid = screen_.Results;
  grid.Table = scored_.Table;
  grid.Headings =
      FieldResultHeadings({texts_[TableText::DeclarerHeading], texts_[TableText::Contract],
                           texts_[TableText::Tricks], texts_[TableText::Score]});
  grid.Headings[0] = texts_[TableText::No] + " ";
  const std::array<std::string, 4> seats = {texts_.SeatName(North), texts_.SeatName(East),
                                            texts_.SeatName(South), texts_.SeatName(West)};
  grid.Cells.clear();
  for (const auto& row : grid.Table.Rows) {
    std::array<std::string, FieldResultColumns> cells;
    for (int c = 0; c < FieldResultColumns; ++c) cells[c] = FieldResultCell(row, c, seats);
    grid.Cells.push_back(std::move(cells));
  }
  grid.Visible = true;
}

void CardTable::ShowTheScore() {
  const std::string indent = "   ";
  const std::array<std::string, 4> seats = {texts_.SeatName(North), texts_.SeatName(East),
                                            texts_.SeatName(South), texts_.SeatName(West)};
  auto& pad = screen_.ScorePad;
  pad = {};
  pad[1][0] = indent;
  if (!leadText_.empty()) pad[1][0] += texts_[TableText::AfterLead] + " " + leadText_;
  // The result line is cut to 33 characters, indent included.
  pad[2][0] = (indent + HandResult(scored_.Result, seats, texts_[TableText::PassedOut],
                                   texts_[TableText::Tricks]))
                  .substr(0, 33);
  pad[3] = {indent + texts_[TableText::YourScore], std::to_string(scored_.Result.Score)};
  pad[4] = {indent + texts_[TableText::MatchPoints], scored_.MatchpointsText};
  const SessionTotals totals =
      scores_.SessionTotal(options_.Record.EventIndex, options_.Record.SessionIndex);
  pad[5] = {indent + texts_[TableText::SessionMatchPoints],
            MatchpointsText(totals.Matchpoints, '.')};
  // The pad's numbers are written with a point whatever the locale, as everywhere else.
  std::string percent = FixedText(
      MatchpointPercentage(options_.Record.ScoringScale, totals.Boards, totals.Matchpoints), 1,
      '.');
  // Padded on the left to six characters: "52.3" becomes "  52.3".
  if (percent.size() < 6) percent.insert(0, 6 - percent.size(), ' ');
  pad[6] = {indent + texts_[TableText::SessionPercent], percent};
  screen_.ScorePadVisible = true;
  // The analysis line is filled in, or marked waiting, each time the pad is shown.
  ShowPadAnalysis();
  screen_.Step = StepPanel::EndofScoring;
}

// ---- Texts -------------------------------------------------------------------------------------

TableTexts::TableTexts() {
  // Each text starts as its English form.
  for (std::size_t i = 0; i < TableTextCount; ++i) texts_[i] = std::string(EnglishTableTexts[i]);
}

}  // namespace karvane
