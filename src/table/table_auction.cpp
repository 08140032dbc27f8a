// The auction at the table: the bid box, the bid review, the user's calls and take-backs, and
// the end of the auction.
#include "bidding/call_explanations.h"
#include "core/text_forms.h"
#include "table/card_table.h"

namespace karvane {

namespace {

// The bid review column of a seat: West, North, East, South.
int ReviewColumn(TSeat seat) { return (seat + 1) % 4; }

// An em dash, used to fill review cells that hold no call.
const std::string Dash = "\u2014";

}  // namespace

void CardTable::ResetBidsView() { ResetBids(game_, &auctionScreen_); }

void CardTable::ClearBidReview() { screen_.BidReview.clear(); }

std::string CardTable::CallDisplayText(TCallCode call) const {
  if (IsBid(call)) {
    // A bid shows as its level, a tilde and its strain letter.
    return std::to_string(CallLevel(call)) + "~" + std::string(StrainLetters[CallStrain(call)]);
  }
  switch (call) {
    case CallPass:
      return texts_[TableText::Pass];
    case CallDouble:
      return texts_[TableText::Dbl];
    case CallRedouble:
      return texts_[TableText::Redbl];
    case CallNone:
      return Dash + Dash + Dash + " ";
    default:
      return "????";
  }
}

void CardTable::AddBid(int n, TSeat seat, TCallCode call) {
  // Rows are offset by the dealer's column, so the first call lands in the dealer's column. With
  // dealer column 2, calls 0 and 1 fill row 0 and call 2 opens row 1 ((2+2)/4 = 1).
  const int column = ReviewColumn(seat);
  const int row = (n + ReviewColumn(game_.Dealer)) / 4;
  auto& review = screen_.BidReview;
  // Rows are added blank until the target row exists.
  while (static_cast<int>(review.size()) <= row)
    review.push_back(BidReviewRow{{" ", " ", " ", " "}});
  if (n == 0) {
    // On the first call, the cells before the dealer's column in row 0 get a space and two dashes.
    for (int c = 0; c < ReviewColumn(game_.Dealer); ++c) review[0].Text[c] = " " + Dash + Dash;
  }
  review[row].Text[column] = CallDisplayText(call);
  // Call keeps the index of the call shown in each cell.
  review[row].Call[column] = n;
}

void CardTable::AdjustBidPad() {
  auto& box = screen_.BidBox;
  const int level = game_.ContractLevel;
  const int trump = game_.Trump;
  for (int strain = 0; strain < 5; ++strain) {
    for (int l = 1; l <= 7; ++l)
      box.BidVisible[BidButtonIndex(strain, l)] = !(l < level || (l == level && trump >= strain));
  }
  screen_.SeatPanelToCall = {};
  // Masking with 3 keeps the index within the four seat panels.
  screen_.SeatPanelToCall[game_.SeatToPlay & 3] = true;
  box.DblEnabled = box.RedblEnabled = false;
  // Nothing doubles a redoubled contract (Doubled 2) or a contract that is not a bid. The
  // opponents of declarer may double only an undoubled contract, and declarer's side may redouble
  // only a doubled one.
  if (IsBid(game_.ContractCall) && game_.Doubled != 2) {
    if (SideOf(game_.SeatToPlay) != SideOf(game_.Declarer)) {
      box.DblEnabled = game_.Doubled == 0;
    } else {
      box.RedblEnabled = game_.Doubled == 1;
    }
  }
  box.Highlighted = CallNone;
  box.HintReason = {};
  // Every change of the auction ends here, so the meanings are read once per call.
  screen_.CallMeanings = ExplainAuction(game_, options_.Record.BidSystemNo);
  box.Visible = game_.GamePhase == PhaseAuction;
  screen_.BidReviewVisible = true;
  screen_.Focus = FocusTarget::PassBut;
  ZipBids();
}

void CardTable::AcceptBid() {
  // The wait callback repaints the view and pauses it for the given seconds. BidToHuman receives
  // it.
  const auto wait = [this](double seconds) {
    ViewScope scope(*this);
    view_.Repaint();
    view_.Pause(seconds);
  };
  BidToHuman(game_, Sink(), wait, &auctionScreen_);
  if (AuctionIsOver(game_)) AfterBidding();
}

void CardTable::ProcessHumanBid() {
  // The buffer is copied before ZipBids runs, and the copy is what gets parsed.
  const std::string buffer = game_.BidBuffer;
  ZipBids();
  if (game_.GamePhase != PhaseAuction || AuctionIsOver(game_) || buffer.empty()) {
    BadKey();
    return;
  }
  TCallCode call = CallNone;
  // Only the first letter is read, so "Pa" is a pass. "X" doubles, or redoubles once the contract
  // is doubled.
  if (buffer[0] == 'P') {
    call = CallPass;
  } else if (buffer[0] == 'X') {
    call = game_.Doubled == 0 ? CallDouble : CallRedouble;
  } else if (buffer.size() == 2 && buffer[1] >= '1' && buffer[1] <= '7') {
    if (const auto strain = std::string_view("CDHSN").find(buffer[0]);
        strain != std::string_view::npos)
      call = BidCode(buffer[1] - '0', static_cast<int>(strain));
  }
  if (call == CallNone) {
    BadKey();
    return;
  }
  // A well-formed call that does not continue a stored auction is refused with a message instead
  // of BadKey.
  if (!IsStoredContinuation(game_, call)) {
    Refuse(TableRefusal::CallNotStored);
    return;
  }
  game_.CallToMake = call;
  MakeBid(game_, &auctionScreen_);
  // AcceptBid lets the computer seats call before control returns to the user.
  AcceptBid();
}

void CardTable::BidButClick(const std::string& buttonName) {
  // When Deferred takes the same call to run later, nothing runs now.
  if (Deferred([this, buttonName] { BidButClick(buttonName); })) return;
  Operation op(*this);
  game_.BidBuffer = buttonName.substr(0, 2);
  ProcessHumanBid();
}

void CardTable::BidCall(TCallCode call) {
  if (IsBid(call)) {
    // The button name is built as strain letter then level, the form ProcessHumanBid parses.
    BidButClick(std::string(StrainLetters[CallStrain(call)]) + std::to_string(CallLevel(call)));
  } else if (call == CallPass) {
    BidButClick("Pa");
  } else if (call == CallDouble || call == CallRedouble) {
    // "XB" starts with X, so ProcessHumanBid decides between double and redouble from Doubled.
    BidButClick("XB");
  } else {
    BadKey();
  }
}

void CardTable::ButHelpBidClick() {
  if (Deferred([this] { ButHelpBidClick(); })) return;
  Operation op(*this);
  if (game_.GamePhase != PhaseAuction || AuctionIsOver(game_)) {
    BadKey();
    return;
  }
  ChooseComputerCall(game_, Sink());
  screen_.BidBox.Highlighted = game_.CallToMake;
  screen_.BidBox.HintReason = ExplainHint(game_, game_.CallToMake, options_.Record.BidSystemNo);
}

void CardTable::ButMakeBidClick() {
  if (Deferred([this] { ButMakeBidClick(); })) return;
  Operation op(*this);
  // The help click highlights the computer's call. If nothing is highlighted, no call is made.
  ButHelpBidClick();
  const TCallCode call = screen_.BidBox.Highlighted;
  if (call == CallNone) return;
  {
    ViewScope scope(*this);
    // The repaint shows the highlighted call before it is made.
    view_.Repaint();
  }
  BidCall(call);
}

void CardTable::ButTakeBackBidClick() {
  if (Deferred([this] { ButTakeBackBidClick(); })) return;
  Operation op(*this);
  const bool auction = game_.GamePhase == PhaseAuction || game_.GamePhase == PhaseAuctionOver;
  // A take-back needs an auction that is under way or over, at least one call, and a board.
  if (!auction || game_.CallCount == 0 || game_.BoardNumber == 0) {
    BadKey();
    return;
  }
  HideAllStepPanels();
  screen_.PlayPanelVisible = false;
  screen_.ContractVisible = false;
  game_.GamePhase = PhaseAuction;
  {
    ViewScope scope(*this);
    view_.BeepInfo();
  }
  // The calls are copied before ResetBidsView. The loop stops one short, replaying all but the
  // last call.
  const auto calls = game_.CallsSoFar;
  ResetBidsView();
  for (std::size_t i = 0; i + 1 < calls.size(); ++i) {
    game_.CallToMake = TextToCall(calls[i]);
    MakeBid(game_, &auctionScreen_);
  }
  // The followed auction is again the first that agrees with the calls left.
  FindSequence(game_, game_.CallCount);
  // Rebid stays enabled while calls remain.
  screen_.RebidEnabled = game_.CallCount > 0;
  AdjustBidPad();
}

void CardTable::ReviewBiddingClick() {
  if (Deferred([this] { ReviewBiddingClick(); })) return;
  Operation op(*this);
  // Without a board, there is nothing to review.
  if (game_.BoardNumber == 0) return;
  screen_.BidReviewVisible = true;
  screen_.CloseBidReviewVisible = true;
  screen_.ReviewBiddingEnabled = true;
}

void CardTable::CloseBidReviewClick() {
  if (Deferred([this] { CloseBidReviewClick(); })) return;
  Operation op(*this);
  screen_.BidReviewVisible = false;
  screen_.CloseBidReviewVisible = false;
}

std::string CardTable::ContractLineText() const {
  if (!IsBid(game_.ContractCall)) return texts_[TableText::PassedOut];
  std::string by = texts_[TableText::By];
  for (char& c : by) {
    // Only ASCII capitals are lowered: "By" becomes "by".
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return ContractToText(game_.ContractCall, game_.Doubled) + " " + by + " " +
         texts_.SeatName(game_.Declarer);
}

void CardTable::AfterBidding() {
  screen_.BidBox.Visible = false;
  screen_.SeatPanelToCall = {};
  screen_.ContractLine = ContractLineText();
  screen_.ContractVisible = true;
  HintButton(false);
  screen_.ReviewBiddingEnabled = true;
  HideAllStepPanels();
  // Skipping the play is offered only when declarer sits in an odd seat and the contract is a bid.
  screen_.SkipPlayEnabled = (game_.Declarer & 1) != 0 && IsBid(game_.ContractCall);
  screen_.Step = StepPanel::EndofBidding;
  game_.GamePhase = PhaseAuctionOver;
  screen_.ReplayEnabled = IsBid(game_.ContractCall);
  // A passed-out board has no play: the trick counts are zeroed and EndOfHand runs at once.
  if (!IsBid(game_.ContractCall)) {
    screen_.StartPlayEnabled = false;
    CloseBidReviewClick();
    game_.DeclarerTricks = 0;
    game_.TricksDone = 0;
    EndOfHand();
  } else {
    screen_.StartPlayEnabled = true;
    screen_.Focus = FocusTarget::EOBStart;
  }
}

}  // namespace karvane
