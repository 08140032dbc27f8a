// The play at the table: the computer's cards, the user's cards, hints, tricks, take-backs,
// finishing or skipping the play, replaying it, and showing or hiding the hands.
#include <chrono>

#include "analysis/dds_service.h"
#include "bidding/call_explanations.h"
#include "core/text_forms.h"
#include "simulation/expert_player.h"
#include "simulation/live_lead.h"
#include "table/card_table.h"
#include "table/hand_display.h"

namespace karvane {

bool CardTable::InPlay() const {
  return game_.GamePhase == PhasePlay || game_.GamePhase == PhaseTestCard;
}

// The user chooses the card of the seat to play when that seat is theirs, or when a take-back
// left a computer seat waiting for its card.
bool CardTable::MayChooseCard() const {
  return InPlay() && game_.TableCardsPlayed < 52 && !game_.AutoFinish &&
         (game_.CurrentHand->Human || takeBackSeatWaiting_);
}

// ---- Hands -------------------------------------------------------------------------------------

void CardTable::ShowHand(TSeat seat) {
  THands& hand = game_.Hands[seat];
  const bool faceUp = hand.FaceUp || game_.RevealAllHands;
  for (int k = 1; k <= 13; ++k) {
    CardSlot& slot = hand.Card(k);
    if (slot.Word == 0) {
      slot.Visible = false;
      continue;
    }
    if (k == hand.CardOnTable) {
      slot.Visible = true;
      slot.ShowBack = false;
    } else if (slot.Played) {
      slot.Visible = false;
    } else {
      slot.Visible = faceUp;
      slot.ShowBack = !faceUp;
    }
    if (!slot.Visible) slot.Enabled = false;
  }
}

void CardTable::ShowAllHands() {
  for (TSeat seat = 0; seat < 4; ++seat) ShowHand(seat);
}

void CardTable::EnableCards(TSeat seat, bool enable) {
  THands& hand = game_.Hands[seat];
  for (int k = 1; k <= 13; ++k) {
    CardSlot& slot = hand.Card(k);
    slot.Enabled = enable && slot.Visible && !slot.Played && k != hand.CardOnTable;
  }
}

void CardTable::HideHandsClick() {
  if (Deferred([this] { HideHandsClick(); })) return;
  Operation op(*this);
  const bool play = InPlay();
  const bool dummyDown = play && game_.CardsPlayed > 0;
  // North stays in view only while it is the user's own dummy or declarer.
  const bool northSouthDeclare = (game_.Declarer & 1) == 0;
  game_.FaceUpSeats = (dummyDown && northSouthDeclare) ? 10 : 8;
  screen_.HideHandsEnabled = false;
  screen_.ShowHandsEnabled = true;
  game_.RevealAllHands = false;
  for (auto& hand : game_.Hands) {
    hand.FaceUp = hand.Seat == South || (dummyDown && hand.Seat == game_.Dummy) ||
                  (dummyDown && hand.Seat == North && game_.Dummy == South);
    hand.ShowSelection = false;
  }
  ShowAllHands();
  if (play) BeforeEachPlay();
}

void CardTable::ShowHandsClick() {
  if (Deferred([this] { ShowHandsClick(); })) return;
  Operation op(*this);
  if (game_.BoardNumber == 0) return;
  game_.FaceUpSeats = 30;
  screen_.HideHandsEnabled = true;
  screen_.ShowHandsEnabled = false;
  for (auto& hand : game_.Hands) {
    hand.FaceUp = true;
    hand.ShowSelection = false;
  }
  ShowAllHands();
  if (InPlay()) BeforeEachPlay();
}

// ---- Starting the play -------------------------------------------------------------------------

void CardTable::EOBStartClick() {
  if (Deferred([this] { EOBStartClick(); })) return;
  Operation op(*this);
  if (game_.GamePhase != PhaseAuctionOver || !IsBid(game_.ContractCall)) {
    BadKey();
    return;
  }
  CloseBidReviewClick();
  screen_.PlayPanelVisible = true;
  StartPlay();
  PlayTrickToHuman();
}

void CardTable::StartPlay() {
  leadText_.clear();
  game_.TricksDone = 0;
  CleanTable();
  for (auto& hand : game_.Hands) hand.LayoutCards(game_.GamePhase, game_.Trump);
  engine_.SetUpPlay(std::clamp<int>(options_.Record.ThinkingTime, 1, 10));
  game_.AutoFinish = false;
  takeBackSeatWaiting_ = false;
  HideAllStepPanels();
  game_.GamePhase = PhasePlay;
  game_.TrickComplete = false;
  PrintWonTricks();
  ShowAllHands();
  game_.PlayMode = 0;
  screen_.Step = StepPanel::ThePlayPad;
  screen_.Focus = FocusTarget::Window;
  BeforeEachPlay();
}

// ---- Computer cards ----------------------------------------------------------------------------

void CardTable::PlayTrickToHuman() {
  {
    ViewScope scope(*this);
    view_.Busy(true);
  }
  const int limit = game_.PlayMode == 2 ? 13 : game_.TricksDone;
  while (game_.TricksDone <= limit && engine_.IsComputerTurn() && InPlay()) {
    game_.SelectedCard = GetKarvaneCard();
    MakePlay();
    if (game_.PlayMode != 2) {
      ViewScope scope(*this);
      view_.Repaint();
    }
  }
  {
    ViewScope scope(*this);
    view_.Busy(false);
  }
  if (game_.TableCardsPlayed == 52 && game_.AutoFinish) {
    EndOfHand();
    return;
  }
  ClearToggle();
}

CardWord CardTable::GetKarvaneCard() {
  lastHint_ = {};
  // Opening leads come from the stored leads in either kind of play.
  if (game_.TableCardsPlayed > 0 && settings_.ComputerPlayMode() == ComputerPlay::Expert) {
    const CardWord card = ExpertCard();
    if (card != 0) return card;
  }
  int score = 0;
  const CardWord engineCard = engine_.GetCard(score);
  if (game_.TableCardsPlayed != 0) return engineCard;
  // A free auction has no stored leads; the leader works its lead out from what it can see.
  if (FreeBidding() && !IsStoredAuction()) return LiveOpeningLead(engineCard);
  return StoredOpeningLead(engineCard);
}

CardWord CardTable::ExpertCard() {
  ExpertOptions options;
  options.Layouts = LayoutsForThinkingTime(engine_.SkillLevel);
  // A card should not keep the user waiting much over half a second, even on a busy machine.
  options.TimeBudgetMs = 600;
  if (!expert_) expert_ = std::make_unique<ExpertPlayer>(options);
  expert_->Options = options;
  AuctionRecord auction;
  auction.Dealer = game_.Dealer;
  auction.Calls = CallCodes(game_.CallsSoFar);
  auction.NorthSouth = auction.EastWest = BidSystemOf(options_.Record.BidSystemNo);
  const PlayView seen = MakePlayView(game_, &auction);
  ExpertChoice choice;
  // Off the window's thread, as layouts take a moment to solve. When the program is stopping
  // meanwhile, the classic engine's card stands in.
  bool done;
  {
    ViewScope scope(*this);
    done = view_.RunJob([&](std::stop_token) { choice = expert_->Choose(seen); });
  }
  if (!done) return 0;
  if (choice.Layouts > 0 && !choice.Cards.empty()) {
    lastHint_.Card = choice.Cards[0].Card;
    lastHint_.Tricks = choice.Cards[0].Tricks;
    lastHint_.Layouts = choice.Layouts;
    if (choice.Cards.size() > 1) {
      // The next best card that is not the same card in effect (a card of another value).
      for (std::size_t i = 1; i < choice.Cards.size(); ++i) {
        if (choice.Cards[i].Score != choice.Cards[0].Score || i + 1 == choice.Cards.size()) {
          lastHint_.NextCard = choice.Cards[i].Card;
          lastHint_.NextTricks = choice.Cards[i].Tricks;
          break;
        }
      }
    }
  }
  return choice.Card;
}

CardWord StoredLeadCard(const std::vector<std::string>& entries, int r, const THands& leader,
                        CardWord engineCard, const MessageSink& sink) {
  int sum = 0;
  for (const auto& entry : entries) {
    const auto lead = ReadLeadEntry(entry);
    if (!lead) {
      if (sink) sink(std::string(BadLeadMessage) + entry);
      return engineCard;
    }
    sum += lead->Weight;
    if (r < sum) {
      return HoldsCard(leader, lead->Card) ? lead->Card : engineCard;
    }
  }
  return engineCard;
}

CardWord CardTable::StoredOpeningLead(CardWord engineCard) {
  const auto& tokens = game_.CurrentSequence;
  std::size_t i = 0;
  while (i < tokens.size() && tokens[i] != "Leads:") ++i;
  std::vector<std::string> entries;
  for (++i; i < tokens.size(); ++i) {
    if (!tokens[i].empty()) entries.push_back(tokens[i]);
  }
  if (entries.empty()) {
    Message("No Lead for this sequence");
    return engineCard;
  }
  const int r = std::uniform_int_distribution<int>(0, 98)(random_);
  return StoredLeadCard(entries, r, *game_.CurrentHand, engineCard, Sink());
}

namespace {

// The defenders' double-dummy tricks after each card the leader may lead, deal by deal, through
// the solver service ahead of analysis: the table waits for them.
std::vector<std::vector<CardAverage>> SolveLeads(const std::vector<DealArray>& deals,
                                                 TStrain strain, TSeat leader) {
  std::vector<SolvePositionRequest> positions;
  for (const DealArray& deal : deals) positions.push_back({deal, strain, leader, {}});
  std::vector<std::vector<CardAverage>> out;
  for (const SolvePositionResult& result : SolvePositions(positions, SolvePriority::Table)) {
    // A deal the solver refused is left out; the other deals still decide.
    if (!result.Ok()) continue;
    auto& cards = out.emplace_back();
    for (const CardValue& value : result.Cards)
      cards.push_back({value.Card, static_cast<double>(value.Tricks)});
  }
  return out;
}

}  // namespace

CardWord CardTable::LiveOpeningLead(CardWord engineCard) {
  const std::vector<TCallCode> calls = CallCodes(game_.CallsSoFar);
  const TSeat leader = game_.SeatToPlay;
  // The leader's problem is made from nothing but its own cards and the calls.
  DealArray seen{};
  seen[leader] = game_.DealHoldings[leader];
  const LeadProblem problem = MakeLeadProblem(seen, game_.Dealer, game_.Vulnerability, calls,
                                              BidSystemOf(options_.Record.BidSystemNo));
  std::vector<WeightedLead> leads;
  const auto started = std::chrono::steady_clock::now();
  // Off the window's thread: the deals and their double-dummy solving take a moment. When the
  // program is stopping meanwhile, the engine's card stands in.
  bool done;
  {
    ViewScope scope(*this);
    done = view_.RunJob(
        [&](std::stop_token stop) { leads = LiveLeads(problem, 0, SolveLeads, {}, stop); });
  }
  if (!done) return engineCard;
  {
    ViewScope scope(*this);
    view_.WorkTimed(
        TableWork::LiveLead,
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
  }
  // Drawn with the stored leads' weights: r uniform on 0..98 walks the running weight.
  const int r = std::uniform_int_distribution<int>(0, 98)(random_);
  int sum = 0;
  for (const WeightedLead& lead : leads) {
    sum += lead.Weight;
    if (r < sum) return HoldsCard(*game_.CurrentHand, lead.Card) ? lead.Card : engineCard;
  }
  return leads.empty() ? engineCard : leads.front().Card;
}

// ---- Playing a card ----------------------------------------------------------------------------

void CardTable::MakePlay() {
  CloseBidReviewClick();
  screen_.Hint.reset();
  THands& hand = *game_.CurrentHand;
  if (game_.PlayMode != 2) {
    screen_.Step = StepPanel::ThePlayPad;
    if (game_.TrickPosition == 1) CleanTable();
    hand.CardOnTable = static_cast<std::uint8_t>(hand.IndexOfCard(game_.SelectedCard));
    if (hand.CardOnTable > 0) {
      CardSlot& slot = hand.Card(hand.CardOnTable);
      slot.Played = true;
      slot.Visible = true;
      slot.ShowBack = false;
      slot.Hilite = false;
      slot.Enabled = false;
    }
    hand.ShowSelection = false;
    HintButton(false);
  }
  engine_.PlayCard(game_.SelectedCard);
  game_.PlayRecord[4 * game_.TricksDone].Seat = game_.TrickLeader;
  game_.TableCardsPlayed = static_cast<std::uint8_t>(game_.CardsPlayed - 1);
  if (game_.TrickPosition == 1) PrintWonTricks();
  game_.TrickComplete = game_.TrickPosition == 1;
  ZipBids();
  takeBackSeatWaiting_ = false;
  if (game_.TableCardsPlayed == 0) {
    DummyDown(game_);
    ShowAllHands();
    ShowHCPPoints();
  }
  BeforeEachPlay();
}

void CardTable::BeforeEachPlay() {
  engine_.StartTrickSearch();  // also sets TableCardsPlayed to the cards played
  for (TSeat seat = 0; seat < 4; ++seat) EnableCards(seat, false);
  if (MayChooseCard()) {
    EnableCards(game_.SeatToPlay, true);
    ClearToggle();
  }
  screen_.TakeBackEnabled = game_.TableCardsPlayed > 0 && !game_.AutoFinish;
}

void CardTable::ClearToggle() {
  screen_.TakeBackEnabled = game_.CardsPlayed > 0 && !game_.AutoFinish && InPlay();
  HintButton(false);
  screen_.ClearTableEnabled = game_.TrickComplete && game_.CurrentHand->CardOnTable != 0;
  if (!game_.AutoFinish && MayChooseCard() && game_.CardsPlayed < 52) {
    const THands& hand = *game_.CurrentHand;
    const CardWord back = takenBackCard_;
    if (takeBackSeatWaiting_ && HoldsCard(hand, back))
      game_.SelectedCard = back;  // Enter plays the card that was taken back
    else
      DefaultSelection(game_, hand);
  }
}

void CardTable::HintButton(bool playHint) {
  screen_.HintVisible = !playHint;
  screen_.HintEnabled = playHint || (InPlay() && game_.TableCardsPlayed < 52);
}

void CardTable::SelectCard(CardWord card) {
  if (Deferred([this, card] { SelectCard(card); })) return;
  Operation op(*this);
  game_.SelectedCard = card;
  SelectCard();
}

void CardTable::SelectCard() {
  if (Deferred([this] { SelectCard(); })) return;
  Operation op(*this);
  if (!MayChooseCard() || !MayPlayCard(game_, *game_.CurrentHand, game_.SelectedCard)) {
    BadKey();
    return;
  }
  MakePlay();
  ReadyforHuman();
}

void CardTable::ReadyforHuman() {
  if (game_.TrickComplete) {
    ClearToggle();
  } else {
    PlayTrickToHuman();
  }
}

bool CardTable::OKPlay() {
  THands& hand = *game_.CurrentHand;
  if (MayPlayCard(game_, hand, game_.SelectedCard)) return true;
  {
    ViewScope scope(*this);
    view_.BeepWarning();
  }
  DefaultSelection(game_, hand);
  ShowCurrentSelection(game_);
  return false;
}

void CardTable::ButHintClick() {
  if (Deferred([this] { ButHintClick(); })) return;
  Operation op(*this);
  if (!MayChooseCard()) {
    BadKey();
    return;
  }
  {
    ViewScope scope(*this);
    view_.Busy(true);
  }
  engine_.TrickCounter = 0;
  engine_.ResetSearch();
  game_.SelectedCard = GetKarvaneCard();
  if (lastHint_.Layouts > 0) {
    screen_.Hint = lastHint_;
  } else {
    screen_.Hint.reset();
  }
  ShowCurrentSelection(game_);
  HintButton(true);
  ViewScope scope(*this);
  view_.Busy(false);
}

void CardTable::ButPlayHintClick() {
  if (Deferred([this] { ButPlayHintClick(); })) return;
  Operation op(*this);
  if (!MayChooseCard()) {
    BadKey();
    return;
  }
  if (OKPlay()) SelectCard();
  HintButton(false);
  screen_.Focus = FocusTarget::Window;
}

// ---- Tricks ------------------------------------------------------------------------------------

void CardTable::TableClick() {
  if (Deferred([this] { TableClick(); })) return;
  Operation op(*this);
  if (game_.TrickComplete && InPlay()) ClearPlay();
}

void CardTable::ClearPlay() {
  CleanTable();
  if (game_.TricksDone == 13) {
    EndOfHand();
  } else if (takeBackSeatWaiting_) {
    // The seat whose card was taken back still waits for the user.
    ClearToggle();
  } else {
    PlayTrickToHuman();
  }
}

void CardTable::CleanTable() {
  game_.TrickComplete = false;
  for (auto& hand : game_.Hands) {
    if (hand.CardOnTable > 0) hand.Card(hand.CardOnTable).Visible = false;
    hand.CardOnTable = 0;
  }
  ShowTricksWon();
}

void CardTable::PrintWonTricks() {
  const bool northSouth = (game_.Declarer & 1) == 0;
  screen_.NorthSouthTricks =
      northSouth ? game_.DeclarerTricks : game_.TricksDone - game_.DeclarerTricks;
  screen_.EastWestTricks = game_.TricksDone - screen_.NorthSouthTricks;
  screen_.PlayPanelVisible = true;
}

void CardTable::ShowTricksWon() {
  screen_.TricksRow.clear();
  for (int k = 1; k <= game_.TricksDone && k <= 13; ++k)
    screen_.TricksRow.push_back((game_.PlayRecord[4 * k].Seat & 1) != 0);
}

// ---- Take-back, finish, skip, replay -----------------------------------------------------------

void CardTable::TPPBackupClick() {
  if (Deferred([this] { TPPBackupClick(); })) return;
  Operation op(*this);
  if (!InPlay() || game_.CardsPlayed == 0 || game_.AutoFinish || game_.PlayMode == 2) {
    BadKey();
    return;
  }
  HintButton(false);
  const int n = game_.CardsPlayed - 1;
  engine_.TakeBackTrick(true);
  if (n % 4 == 0 && n > 0) engine_.TakeBackTrick(false);
  CleanTable();
  game_.TableCardsPlayed = game_.CardsPlayed;
  for (auto& hand : game_.Hands) {
    for (auto& slot : hand.Cards) {
      // Cards that went back to the hand are unplayed again.
      if (HoldsCard(hand, slot.Word)) slot.Played = false;
    }
  }
  ShowAllHands();
  while (game_.CardsPlayed < n) {
    game_.SelectedCard = game_.PlayRecord[game_.CardsPlayed].Card;
    MakePlay();
  }
  game_.AutoFinish = false;
  takeBackSeatWaiting_ = true;
  takenBackCard_ = game_.PlayRecord[n].Card;
  game_.SelectedCard = takenBackCard_;
  screen_.Focus = FocusTarget::Window;
  BeforeEachPlay();
  ShowCurrentSelection(game_);
}

void CardTable::TPPClaimClick() {
  if (Deferred([this] { TPPClaimClick(); })) return;
  Operation op(*this);
  if (!InPlay() || game_.TableCardsPlayed >= 52 || game_.AutoFinish) {
    BadKey();
    return;
  }
  HintButton(false);
  game_.PlayMode = 2;
  game_.AutoFinish = true;
  takeBackSeatWaiting_ = false;
  ClearHumanHands(game_);
  game_.RevealAllHands = true;
  CleanTable();
  game_.RestoreDeal();
  ShowAllHands();
  ShowHCPPoints();
  HideAllStepPanels();
  engine_.ReplayFirst(game_.TableCardsPlayed);
  PlayTrickToHuman();
}

void CardTable::SkipBtnClick() {
  if (Deferred([this] { SkipBtnClick(); })) return;
  Operation op(*this);
  if (game_.GamePhase != PhaseAuctionOver || !IsBid(game_.ContractCall) ||
      (game_.Declarer & 1) == 0) {
    BadKey();
    return;
  }
  // The stored result belongs to the followed auction, read before the play changes anything.
  // A free auction has none: the computer plays it out.
  const std::optional<int> stored =
      IsStoredAuction() ? StoredEastWestTricks(game_) : std::optional<int>();
  StartPlay();
  CloseBidReviewClick();
  screen_.PlayPanelVisible = true;
  const std::string lead = CardToText(GetKarvaneCard());
  leadText_ = lead.substr(0, 1) + "~" + lead.substr(1);
  if (!stored) {
    // Without a stored result the computer plays the board out instead.
    TPPClaimClick();
    return;
  }
  game_.DeclarerTricks = *stored;
  game_.TricksDone = 13;
  EndOfHand();
}

void CardTable::EOSReplayClick() {
  if (Deferred([this] { EOSReplayClick(); })) return;
  Operation op(*this);
  if (game_.GamePhase != PhaseScored || !IsBid(game_.ContractCall)) {
    BadKey();
    return;
  }
  HideAllStepPanels();
  screen_.ScorePadVisible = false;
  screen_.PadAnalysis = {};
  screen_.Results.Visible = false;
  SetHandRoles(game_);
  game_.RevealAllHands = false;
  screen_.HCPVisible = false;
  game_.RestoreDeal();
  screen_.PlayPanelVisible = true;
  StartPlay();
  PlayTrickToHuman();
}

}  // namespace karvane
