// The buttons of the step panels, the menu items that do the same, the bid box's layout, the
// Bidding System menu and hiding hands during the play, clicked as a user clicks them.
#include <QAction>

#include "boards/options.h"
#include "ui/desk_top_support.h"
#include "ui/table/board_panel.h"

namespace karvane {
namespace {

using Strings = std::vector<std::string>;

class TableControls : public DeskTopTest {
 protected:
  // Board 1.1 up to the end of the auction: South bids 1S and 4S.
  void BidBoardOne() {
    ClickButton("EOSNewHand");
    ASSERT_EQ(G().BoardNumber, 1);
    ClickBid("S1");
    ClickBid("S4");
    ASSERT_EQ(G().GamePhase, PhaseAuctionOver);
  }
  void PlayBoardOne() {
    BidBoardOne();
    ClickButton("EOBStart");
    PlayOutByMouse();
  }
};

// The bid box: one row per strain, clubs at the top, level 7 at the left and level 1 at the right.
TEST_F(TableControls, TheBidBoxRunsFromSevenAtTheLeftToOneAtTheRight) {
  Open();
  ClickButton("EOSNewHand");
  BidBox* box = desk_->BidPad();
  const char strains[] = {'C', 'D', 'H', 'S', 'N'};
  for (int s = 0; s < 5; ++s) {
    for (int level = 1; level <= 7; ++level) {
      const QString name = QString(QChar(strains[s])) + QString::number(level);
      QWidget* button = box->Button(name);
      ASSERT_NE(button, nullptr) << name.toStdString();
      if (level > 1) {
        EXPECT_LT(button->x(),
                  box->Button(QString(QChar(strains[s])) + QString::number(level - 1))->x())
            << name.toStdString();
      }
      if (s > 0) {
        EXPECT_GT(button->y(),
                  box->Button(QString(QChar(strains[s - 1])) + QString::number(level))->y())
            << name.toStdString();
      }
    }
  }
}

// Replay deals the scored board again straight into the play of the same contract, from the
// scoring panel and from the menu alike; Rebid starts its auction again, from either panel and
// the menu.
TEST_F(TableControls, ReplayPlaysTheSameContractAndRebidBidsAgain) {
  const struct {
    const char* Name;
    std::function<void()> Act;
    bool Replays;
  } cases[] = {
      {"Replay This Hand button", [this] { ClickButton("ButReplayHand"); }, true},
      {"Replay This Hand item", [this] { desk_->Action("ReplayHand")->trigger(); }, true},
      {"Rebid This Hand button", [this] { ClickButton("RebidHand2"); }, false},
      {"Rebid This Hand item", [this] { desk_->Action("RebidHand")->trigger(); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Open();
    PlayBoardOne();
    ASSERT_TRUE(desk_->Button("ButReplayHand")->isEnabled());
    c.Act();
    EXPECT_EQ(G().BoardNumber, 1);
    if (c.Replays) {
      EXPECT_EQ(G().GamePhase, PhasePlay);
      EXPECT_EQ(G().ContractCall, BidCode(4, Spades));
      EXPECT_EQ(G().Declarer, South);
      // The opening lead is on the table again, nothing more.
      EXPECT_EQ(G().CardsPlayed, 1);
      EXPECT_TRUE(desk_->Button("TPPFast")->isVisible());
    } else {
      EXPECT_EQ(G().GamePhase, PhaseAuction);
      EXPECT_EQ(Calls(), (Strings{"1H", "P"}));
      EXPECT_TRUE(desk_->BidPad()->isVisible());
    }
    EXPECT_FALSE(desk_->Button("EOSNewHand")->isVisible());
    desk_.reset();
  }
}

// The end-of-bidding panel: Rebid erases the auction, Next Hand deals the next board.
TEST_F(TableControls, TheEndOfBiddingPanelRebidsOrDealsTheNextBoard) {
  Open();
  BidBoardOne();
  ClickButton("EOBRebid");
  EXPECT_EQ(G().BoardNumber, 1);
  EXPECT_EQ(G().GamePhase, PhaseAuction);
  EXPECT_EQ(Calls(), (Strings{"1H", "P"}));
  ClickBid("S1");
  ClickBid("S4");
  ASSERT_EQ(G().GamePhase, PhaseAuctionOver);
  ClickButton("EOBNewHand");
  EXPECT_EQ(G().BoardNumber, 2);
  EXPECT_EQ(G().GamePhase, PhaseAuction);
  EXPECT_EQ(Calls(), (Strings{"1H"}));
  // The board left unfinished has no result.
  EXPECT_FALSE(Table().Scores().IsBoardPlayed(0, 0, 1));
}

// The play pad: Clear Table takes a finished trick off the table; Finish Play lets the computer
// play the rest and scores the board.
TEST_F(TableControls, ClearTableAndFinishPlay) {
  Open();
  BidBoardOne();
  ClickButton("EOBStart");
  for (int guard = 0; guard < 8 && !G().TrickComplete; ++guard) {
    TMyCard* card = CardOf(G().SeatToPlay, G().SelectedCard);
    ASSERT_NE(card, nullptr);
    Click(card);
  }
  ASSERT_TRUE(G().TrickComplete);
  ASSERT_TRUE(desk_->Button("ButClearTable")->isEnabled());
  ClickButton("ButClearTable");
  EXPECT_FALSE(G().TrickComplete);
  EXPECT_EQ(G().TricksDone, 1);
  EXPECT_EQ(Screen().TricksRow.size(), 1u);

  ClickButton("TPPFast");
  EXPECT_EQ(G().GamePhase, PhaseScored);
  EXPECT_EQ(G().TricksDone, 13);
  EXPECT_TRUE(desk_->Button("EOSNewHand")->isVisible());
  EXPECT_TRUE(Table().Scores().IsBoardPlayed(0, 0, 1));
  EXPECT_TRUE(messages_.empty());
}

// The Bidding System menu: the item of the system in force is checked and the board panel names
// it. The fixture holds Danish Plus only: a system without its auctions says so and Danish Plus
// stays checked, named and saved.
TEST_F(TableControls, TheBiddingSystemMenu) {
  Open();
  ClickButton("EOSNewHand");
  for (int system = 0; system < 7; ++system) {
    QAction* item = desk_->Action(QStringLiteral("BS%1").arg(system));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->isChecked(), system == 0) << system;
  }
  // The German system is not carried by the program.
  EXPECT_FALSE(desk_->Action(QStringLiteral("BS1"))->isEnabled());
  EXPECT_EQ(desk_->DupBd()->Board()->Model().BiddingSystem, "Danish Plus");

  QAction* american = desk_->Action(QStringLiteral("BS3"));
  ASSERT_TRUE(american->isEnabled());
  american->trigger();
  EXPECT_EQ(messages_, (Strings{"Could not find the resource", "Danish Plus being used"}));
  EXPECT_TRUE(desk_->Action(QStringLiteral("BS0"))->isChecked());
  EXPECT_FALSE(american->isChecked());
  EXPECT_EQ(options_->Record.BidSystemNo, 0);
  Options saved(folder_);
  ASSERT_EQ(saved.LoadOptions(), "");
  EXPECT_EQ(saved.Record.BidSystemNo, 0);
  EXPECT_EQ(desk_->DupBd()->Board()->Model().BiddingSystem, "Danish Plus");
  // The board is dealt again in the system in force.
  EXPECT_EQ(G().GamePhase, PhaseAuction);
  EXPECT_EQ(Calls(), (Strings{"1H", "P"}));
}

// Hiding the hands during the play keeps what the user may see: his own hand, dummy, and
// declarer's hand when it is the user's; East and West go face down.
TEST_F(TableControls, HideHandsDuringThePlayKeepsDummyAndDeclarer) {
  Open();
  BidBoardOne();
  ClickButton("EOBStart");
  ASSERT_EQ(G().GamePhase, PhasePlay);
  desk_->Action("ShowHands")->trigger();
  EXPECT_TRUE(G().Hands[East].FaceUp);
  EXPECT_TRUE(G().Hands[West].FaceUp);
  desk_->Action("HideHands")->trigger();
  EXPECT_FALSE(G().Hands[East].FaceUp);
  EXPECT_FALSE(G().Hands[West].FaceUp);
  EXPECT_TRUE(G().Hands[North].FaceUp);  // dummy
  EXPECT_TRUE(G().Hands[South].FaceUp);  // declarer
  // The cards shown follow: a card of dummy's is visible, one of East's is not.
  const CardWord north = G().Hands[North].Cards[1].Word;
  const CardWord east = G().Hands[East].Cards[1].Word;
  EXPECT_TRUE(CardOf(North, north)->isVisible());
  EXPECT_FALSE(CardOf(East, east)->isVisible());
}

}  // namespace
}  // namespace karvane
