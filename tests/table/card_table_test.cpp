#include <clocale>
#include <fstream>
#include <sstream>

#include "scoring/matchpoints.h"
#include "simulation/expert_player.h"
#include "table/table_test_support.h"

namespace karvane {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

using Strings = std::vector<std::string>;

TEST_F(TableTest, FirstRunAsksForAPlayerBeforeDealing) {
  CardTable& table = Open("");
  EXPECT_TRUE(Screen().LanguagePrompt);
  EXPECT_EQ(G().GamePhase, PhaseBeforeFirstBoard);
  EXPECT_EQ(Screen().Step, StepPanel::EndofScoring);

  // Closed without a name: still no board.
  table.NewHandClick();
  ASSERT_EQ(view_.Messages, Strings{std::string(EnglishTableTexts[7])});
  EXPECT_EQ(view_.PreferencesShown, 1);
  EXPECT_EQ(G().BoardNumber, 0);

  // Picking a language hides the prompt; a name in the preferences deals board 1.1.
  table.LanguageClick(1, TableTexts{});
  EXPECT_FALSE(Screen().LanguagePrompt);
  EXPECT_EQ(options_->Record.LanguageIndex, 1);
  view_.OnPreferences = [this] {
    options_->Record.SetPlayerName("Ann");
    return true;
  };
  table.NewHandClick();
  EXPECT_EQ(G().BoardNumber, 1);
  EXPECT_EQ(G().GamePhase, PhaseAuction);
  EXPECT_EQ(Screen().Title, "Karvane - Ann");
  EXPECT_EQ(table.Scores().PlayerName(), "Ann");
}

TEST_F(TableTest, WholeBoardByKeysIsScoredAndKept) {
  CardTable& table = Open();
  table.NewHandClick();
  EXPECT_EQ(Calls(), (Strings{"1H", "P"}));
  EXPECT_TRUE(Screen().BidBox.Visible);
  EXPECT_TRUE(Screen().SeatPanelToCall[South]);
  EXPECT_EQ(Screen().Board.DealerLetter, "N");
  EXPECT_EQ(Screen().Board.Vulnerability, "None");
  EXPECT_EQ(Screen().Board.Session, "Qualification - A");
  EXPECT_EQ(Screen().HCPText, "12 HCP");
  // Dealer North: the West cell of the first row holds the dashes.
  ASSERT_FALSE(Screen().BidReview.empty());
  EXPECT_EQ(Screen().BidReview[0].Text[0], " \u2014\u2014");
  EXPECT_EQ(Screen().BidReview[0].Text[1], "1~H");
  EXPECT_EQ(Screen().BidReview[0].Text[2], "Pass");

  // A strain letter before its level does nothing; the level then the strain bids.
  table.FormKeyDown('S');
  EXPECT_EQ(Calls().size(), 2u);
  table.FormKeyDown('1');
  table.FormKeyDown('S');
  EXPECT_EQ(Calls(), (Strings{"1H", "P", "1S", "P", "2S", "P"}));
  // Bids up to 2S are hidden; 2N is the lowest shown.
  EXPECT_FALSE(Screen().BidBox.BidVisible[BidButtonIndex(Spades, 2)]);
  EXPECT_TRUE(Screen().BidBox.BidVisible[BidButtonIndex(NoTrump, 2)]);
  EXPECT_FALSE(Screen().BidBox.DblEnabled);
  table.FormKeyDown('4');
  table.FormKeyDown('S');
  EXPECT_EQ(G().GamePhase, PhaseAuctionOver);
  EXPECT_EQ(Screen().Step, StepPanel::EndofBidding);
  EXPECT_EQ(Screen().ContractLine, "4~S by South");
  EXPECT_FALSE(Screen().SkipPlayEnabled);
  EXPECT_TRUE(Screen().StartPlayEnabled);
  EXPECT_FALSE(Screen().BidBox.Visible);

  table.EOBStartClick();
  // West led the stored card; dummy (North) is face up and the user plays it.
  EXPECT_EQ(G().PlayRecord[0].Card, TextToCard("8D"));
  EXPECT_EQ(G().PlayRecord[0].Seat, West);
  EXPECT_TRUE(G().Hands[North].FaceUp);
  EXPECT_TRUE(G().Hands[North].Human);
  EXPECT_EQ(G().SeatToPlay, North);
  EXPECT_EQ(Screen().Step, StepPanel::ThePlayPad);

  // Play the ace of diamonds from South by rank and suit keys after North follows.
  table.FormKeyDown('3');
  table.FormKeyDown('D');
  EXPECT_EQ(G().SeatToPlay, South);
  table.FormKeyDown('A');
  table.FormKeyDown('D');
  EXPECT_TRUE(G().TrickComplete);
  EXPECT_EQ(Screen().NorthSouthTricks, 1);
  // A card not held beeps and changes nothing.
  const int beeps = view_.InfoBeeps;
  table.FormKeyDown('2');
  table.FormKeyDown('C');
  EXPECT_EQ(view_.InfoBeeps, beeps + 1);
  table.FormKeyDown(CardTable::KeyEnter);  // clears the trick
  EXPECT_FALSE(G().TrickComplete);
  EXPECT_EQ(Screen().TricksRow, std::vector<bool>{false});

  PlayOutByEnter();
  EXPECT_EQ(G().TricksDone, 13);
  EXPECT_EQ(Screen().Step, StepPanel::EndofScoring);
  EXPECT_TRUE(Screen().ScorePadVisible);
  EXPECT_TRUE(Screen().Results.Visible);
  EXPECT_EQ(view_.Scored, 1);
  EXPECT_TRUE(view_.Messages.empty()) << view_.Messages.front();
  const auto& pad = Screen().ScorePad;
  EXPECT_EQ(pad[3][0], "   Your score on this hand");
  EXPECT_EQ(pad[3][1], std::to_string(table.ScoredResult().Result.Score));
  EXPECT_EQ(pad[1][0], "   ");
  // The user's row is picked out, and the counts add up to the field plus the user.
  const auto& grid = Screen().Results;
  ASSERT_GE(grid.Table.UserRow, 0);
  int tables = 0;
  for (const auto& row : grid.Table.Rows) tables += row.Count;
  EXPECT_EQ(tables, 21);
  // Kept on disk at once, not only at exit.
  const std::string file = ReadFile(folder_ / "Tester.scr");
  EXPECT_NE(file.find("1.1=S,4~S,"), std::string::npos) << file;
  EXPECT_TRUE(Screen().Board.Played);
  EXPECT_TRUE(Screen().ReplayEnabled);
}

TEST_F(TableTest, HintsMakeTheStoredCallsAndPlayTheBoard) {
  CardTable& table = Open();
  table.NewHandClick();
  table.ButHelpBidClick();
  EXPECT_EQ(Screen().BidBox.Highlighted, BidCode(1, Spades));
  EXPECT_EQ(Calls().size(), 2u);
  while (G().GamePhase == PhaseAuction) table.ButMakeBidClick();
  EXPECT_EQ(Calls(), (Strings{"1H", "P", "1S", "P", "2S", "P", "4S", "P", "P", "P"}));
  table.EOBStartClick();
  while (G().GamePhase == PhasePlay) {
    if (G().TrickComplete) {
      table.TableClick();
      continue;
    }
    table.ButHintClick();
    EXPECT_FALSE(Screen().HintVisible);  // "Play H&int" in its place
    table.ButPlayHintClick();
  }
  EXPECT_EQ(G().GamePhase, PhaseScored);
  EXPECT_EQ(view_.WarningBeeps, 0);
  EXPECT_EQ(view_.InfoBeeps, 0);
}

// With expert play chosen, the computer's cards and the hints come from the expert: a hint tells
// its mean tricks over the layouts against the next best card, and the board is played through.
// The opening lead stays the stored one.
TEST_F(TableTest, ExpertPlayHintsSayWhyAndPlayTheBoard) {
  CardTable& table = Open();
  table.SettingsFile().SetComputerPlayMode(ComputerPlay::Expert);
  table.NewHandClick();
  while (G().GamePhase == PhaseAuction) table.ButMakeBidClick();
  table.EOBStartClick();
  int hints = 0, reasoned = 0;
  while (G().GamePhase == PhasePlay) {
    if (G().TrickComplete) {
      table.TableClick();
      continue;
    }
    table.ButHintClick();
    ++hints;
    if (const auto& hint = Screen().Hint) {
      ++reasoned;
      EXPECT_EQ(hint->Card, G().SelectedCard);
      EXPECT_GT(hint->Layouts, 0);
      EXPECT_GE(hint->Tricks + ExpertOptions{}.ContractWeight + 1e-9, hint->NextTricks);
      EXPECT_LE(hint->Tricks, 13.0);
    }
    table.ButPlayHintClick();
    EXPECT_FALSE(Screen().Hint.has_value()) << "a played hint keeps no reason";
  }
  EXPECT_EQ(G().GamePhase, PhaseScored);
  EXPECT_GT(reasoned, 0);
  EXPECT_LE(reasoned, hints);
  EXPECT_EQ(view_.WarningBeeps, 0);
  EXPECT_EQ(view_.InfoBeeps, 0);
}

TEST_F(TableTest, ButtonCallsAreCheckedAgainstTheStoredAuctions) {
  CardTable& table = Open();
  table.NewHandClick();
  table.BidButClick("H2");  // not stored: refused, auction unchanged
  EXPECT_EQ(view_.InfoBeeps, 1);
  EXPECT_EQ(Calls().size(), 2u);
  table.BidButClick("Pa");  // the alternative line 1H P P P
  EXPECT_EQ(Calls(), (Strings{"1H", "P", "P", "P"}));
  EXPECT_EQ(G().Declarer, North);
  EXPECT_EQ(Screen().ContractLine, "1~H by North");
  table.EOBStartClick();
  // East leads its stored card against North.
  EXPECT_EQ(G().PlayRecord[0].Card, TextToCard("QD"));
  // After the lead South is dummy: the user plays North and South, both face up.
  EXPECT_TRUE(G().Hands[South].FaceUp);
  EXPECT_TRUE(G().Hands[North].FaceUp);
  EXPECT_TRUE(G().Hands[North].Human);
}

// A refused call says why on the screen as well as beeping, whether it came from the bid box or
// the keys; the next operation that goes through takes the line away, and a refusal of something
// that is no call at all gives no reason.
TEST_F(TableTest, ARefusedCallSaysWhyUntilTheNextAction) {
  CardTable& table = Open();
  table.NewHandClick();
  EXPECT_EQ(Screen().Refusal, TableRefusal::None);
  table.BidButClick("H2");
  EXPECT_EQ(Screen().Refusal, TableRefusal::CallNotStored);
  EXPECT_EQ(view_.InfoBeeps, 1);
  table.ButHelpBidClick();  // the hint goes through: the line goes
  EXPECT_EQ(Screen().Refusal, TableRefusal::None);
  table.FormKeyDown('3');
  table.FormKeyDown('N');
  EXPECT_EQ(Screen().Refusal, TableRefusal::CallNotStored);
  EXPECT_EQ(Calls(), (Strings{"1H", "P"}));
  table.FormKeyDown(CardTable::KeyNumpad0);  // no call: beeps without a reason
  EXPECT_EQ(view_.InfoBeeps, 3);
  EXPECT_EQ(Screen().Refusal, TableRefusal::None);
  table.BidButClick("D2");
  ASSERT_EQ(Screen().Refusal, TableRefusal::CallNotStored);
  table.BidButClick("S1");
  EXPECT_EQ(Screen().Refusal, TableRefusal::None);
  EXPECT_EQ(Calls().size(), 6u);
}

TEST_F(TableTest, TakingBackCalls) {
  CardTable& table = Open();
  table.NewHandClick();
  table.BidButClick("S1");
  ASSERT_EQ(Calls(), (Strings{"1H", "P", "1S", "P", "2S", "P"}));
  // Exactly the last call goes, whoever made it; East's call is then for the user to give.
  table.FormKeyDown(CardTable::KeyBackspace);
  EXPECT_EQ(Calls(), (Strings{"1H", "P", "1S", "P", "2S"}));
  EXPECT_EQ(G().SeatToPlay, East);
  table.FormKeyDown(CardTable::KeyBackspace);
  table.FormKeyDown(CardTable::KeyBackspace);
  table.FormKeyDown(CardTable::KeyBackspace);
  EXPECT_EQ(Calls(), (Strings{"1H", "P"}));
  EXPECT_EQ(G().SeatToPlay, South);
  EXPECT_EQ(Screen().BidReview.size(), 1u);
  EXPECT_EQ(Screen().BidReview[0].Text[3], " ");
  // A call for East that is not stored is refused; the stored one goes on with the computer.
  table.FormKeyDown(CardTable::KeyBackspace);
  table.FormKeyDown('3');
  table.FormKeyDown('C');
  EXPECT_EQ(Calls(), Strings{"1H"});
  table.BidButClick("Pa");
  EXPECT_EQ(Calls(), (Strings{"1H", "P"}));
  EXPECT_EQ(G().SeatToPlay, South);
}

// The meanings of the auction: one per call, read after every call and take-back in the system
// the board is bid in; the hint's reason lasts until the next call.
TEST_F(TableTest, TheAuctionIsExplainedCallByCall) {
  // The fixture's auctions also stand for the American system, so that the system can change.
  const std::filesystem::path data = folder_ / "resources";
  std::filesystem::create_directories(data);
  const std::filesystem::path fixtures = std::filesystem::path(KARVANE_FIXTURES) / "table";
  for (const auto& entry : std::filesystem::directory_iterator(fixtures))
    std::filesystem::copy_file(entry.path(), data / entry.path().filename());
  std::filesystem::copy_file(fixtures / "DanishSeq.txt", data / "StdAmSeq.txt");
  resources_ = FolderResources(data);
  CardTable& table = Open();
  const auto texts = [&] {
    std::vector<std::string> words;
    for (const auto& meaning : Screen().CallMeanings)
      words.push_back(bidding::EnglishMeaningText(meaning));
    return words;
  };
  table.NewHandClick();
  ASSERT_EQ(Calls(), (Strings{"1H", "P"}));
  ASSERT_EQ(texts().size(), 2u);
  EXPECT_EQ(texts()[0], "opening, 4+ hearts, 10-21");
  EXPECT_EQ(Screen().BidBox.HintReason.Call, CallNone);

  table.ButHelpBidClick();
  EXPECT_EQ(Screen().BidBox.HintReason.Call, BidCode(1, Spades));
  EXPECT_EQ(bidding::EnglishMeaningText(Screen().BidBox.HintReason),
            "new suit, 4+ spades, 6+, forcing");
  table.BidButClick("S1");
  EXPECT_EQ(Screen().BidBox.HintReason.Call, CallNone);
  ASSERT_EQ(Calls(), (Strings{"1H", "P", "1S", "P", "2S", "P"}));
  ASSERT_EQ(texts().size(), 6u);
  EXPECT_EQ(texts()[2], "new suit, 4+ spades, 6+, forcing");
  // Every call of the review names its meaning.
  for (const BidReviewRow& row : Screen().BidReview) {
    for (const int n : row.Call) {
      if (n < 0) continue;
      ASSERT_LT(n, static_cast<int>(Screen().CallMeanings.size()));
      EXPECT_EQ(Screen().CallMeanings[static_cast<std::size_t>(n)].Call,
                TextToCall(Calls()[static_cast<std::size_t>(n)]));
    }
  }
  table.FormKeyDown(CardTable::KeyBackspace);
  EXPECT_EQ(texts().size(), 5u);
  table.BidButClick("Pa");
  table.BidButClick("S4");
  ASSERT_EQ(G().GamePhase, PhaseAuctionOver);
  EXPECT_EQ(texts().size(), 10u);

  // Bid in Danish, the board keeps its Danish reading when the system changes afterwards; the
  // board bid again is read in the new system.
  table.BidSysClick(3);
  ASSERT_EQ(options_->Record.BidSystemNo, 3);
  EXPECT_EQ(texts().size(), 10u);
  EXPECT_EQ(texts()[0], "opening, 4+ hearts, 10-21");
  table.StartNewHand();
  ASSERT_EQ(texts().size(), 2u);
  EXPECT_EQ(texts()[0], "opening, 5+ hearts, 10-21");
}

TEST_F(TableTest, BackspaceWithNoCallBeeps) {
  CardTable& table = Open();
  table.ReplayBoard(0, 0, 3);  // South deals
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(G().SeatToPlay, South);
  table.FormKeyDown(CardTable::KeyBackspace);
  EXPECT_EQ(view_.InfoBeeps, 1);
  // Numeric keypad digits are not the level digits.
  table.FormKeyDown(CardTable::KeyNumpad0 + 1);
  EXPECT_EQ(view_.InfoBeeps, 2);
}

TEST_F(TableTest, PassedOutBoardIsClosedAtOnce) {
  CardTable& table = Open();
  table.ReplayBoard(0, 0, 3);
  table.FormKeyDown('P');
  EXPECT_EQ(Calls(), (Strings{"P", "P", "P", "P"}));
  EXPECT_EQ(G().GamePhase, PhaseScored);
  EXPECT_EQ(Screen().ContractLine, "Passed out");
  EXPECT_EQ(table.ScoredResult().Result.Score, 0);
  EXPECT_EQ(Screen().ScorePad[2][0], "   Passed out");
  EXPECT_FALSE(Screen().ReplayEnabled);
  // Merged with the field's passed-out tables.
  const auto& rows = Screen().Results.Table.Rows;
  ASSERT_GE(Screen().Results.Table.UserRow, 0);
  EXPECT_EQ(rows[Screen().Results.Table.UserRow].Count, 20);
  table.EOSReplayClick();  // nothing to replay
  EXPECT_EQ(G().GamePhase, PhaseScored);
}

TEST_F(TableTest, SkipPlayScoresTheStoredResultWithTheDrawnLead) {
  CardTable& table = Open();
  table.ReplayBoard(0, 0, 2);
  while (G().GamePhase == PhaseAuction) table.BidButClick("Pa");
  ASSERT_EQ(G().Declarer, West);
  ASSERT_TRUE(Screen().SkipPlayEnabled);
  table.SkipBtnClick();
  EXPECT_EQ(G().GamePhase, PhaseScored);
  EXPECT_EQ(table.ScoredResult().Result.Score, -650);
  EXPECT_EQ(table.LeadText(), "K~C");
  EXPECT_EQ(Screen().ScorePad[1][0], "   After lead of the K~C");
  EXPECT_EQ(Screen().ScorePad[2][0], "   West 4~S  11 Tricks");
}

TEST_F(TableTest, WestDeclaresNorthLeadsAndEastIsTheComputersDummy) {
  CardTable& table = Open();
  table.ReplayBoard(0, 0, 2);
  while (G().GamePhase == PhaseAuction) table.BidButClick("Pa");
  table.EOBStartClick();
  EXPECT_EQ(G().PlayRecord[0].Seat, North);
  EXPECT_EQ(G().PlayRecord[0].Card, TextToCard("KC"));
  EXPECT_TRUE(G().Hands[East].FaceUp);
  EXPECT_FALSE(G().Hands[East].Human);
  EXPECT_FALSE(G().Hands[North].FaceUp);
  // The computer played North's lead and dummy's card up to South.
  EXPECT_EQ(G().SeatToPlay, South);
  EXPECT_EQ(G().CardsPlayed, 2);
  PlayOutByEnter();
}

TEST_F(TableTest, TakeBackOfALeadShowsThePreviousTrickCompleteAgain) {
  CardTable& table = Open();
  table.NewHandClick();
  table.BidButClick("S1");
  table.BidButClick("S4");
  table.EOBStartClick();
  // Play on until a defender has led to a later trick and the user is to play second.
  while (!(G().CardsPlayed > 4 && G().CardsPlayed % 4 == 1 && !G().TrickComplete)) {
    ASSERT_EQ(G().GamePhase, PhasePlay);
    table.FormKeyDown(CardTable::KeyEnter);
  }
  const int n = G().CardsPlayed - 1;
  const TSeat leader = G().PlayRecord[n].Seat;
  const CardWord lead = G().PlayRecord[n].Card;
  ASSERT_TRUE(leader == East || leader == West);
  table.TPPBackupClick();
  EXPECT_EQ(G().CardsPlayed, n);
  EXPECT_TRUE(G().TrickComplete);
  EXPECT_EQ(G().SeatToPlay, leader);
  for (TSeat seat = 0; seat < 4; ++seat) EXPECT_NE(G().Hands[seat].CardOnTable, 0) << int(seat);
  // The defender's lead waits for the user: Enter clears the trick, Enter then plays the card
  // that was taken back.
  table.FormKeyDown(CardTable::KeyEnter);
  EXPECT_EQ(G().CardsPlayed, n);
  EXPECT_FALSE(G().TrickComplete);
  EXPECT_EQ(G().SelectedCard, lead);
  table.FormKeyDown(CardTable::KeyEnter);
  EXPECT_EQ(G().PlayRecord[n].Card, lead);
  EXPECT_GT(G().CardsPlayed, n);
  PlayOutByEnter();
}

TEST_F(TableTest, TakeBackOfADefendersCardLeavesThatSeatToTheUser) {
  CardTable& table = Open();
  table.NewHandClick();
  table.BidButClick("S1");
  table.BidButClick("S4");
  table.EOBStartClick();
  table.FormKeyDown(CardTable::KeyEnter);  // North follows
  ASSERT_EQ(G().CardsPlayed, 3);           // East followed too
  table.TPPBackupClick();
  EXPECT_EQ(G().CardsPlayed, 2);
  EXPECT_EQ(G().SeatToPlay, East);
  // No card follows by itself; Enter plays East's card again and the computer goes on.
  const CardWord east = G().PlayRecord[2].Card;
  table.FormKeyDown(CardTable::KeyEnter);
  EXPECT_EQ(G().PlayRecord[2].Card, east);
  EXPECT_EQ(G().SeatToPlay, South);
}

TEST_F(TableTest, FinishPlayMidTrickShowsTheDealAndScores) {
  CardTable& table = Open();
  table.NewHandClick();
  table.BidButClick("S1");
  table.BidButClick("S4");
  table.EOBStartClick();
  ASSERT_EQ(G().CardsPlayed, 1);
  table.TPPClaimClick();
  EXPECT_EQ(G().GamePhase, PhaseScored);
  EXPECT_TRUE(G().RevealAllHands);
  EXPECT_EQ(G().TricksDone, 13);
  EXPECT_EQ(G().PlayRecord[0].Card, TextToCard("8D"));
  for (TSeat seat = 0; seat < 4; ++seat) {
    for (const auto& slot : G().Hands[seat].Cards) EXPECT_TRUE(slot.Visible && !slot.ShowBack);
  }
  EXPECT_TRUE(view_.Messages.empty());
}

TEST_F(TableTest, ReplayAndRebidKeepTheBoard) {
  CardTable& table = Open();
  table.NewHandClick();
  table.BidButClick("S1");
  table.BidButClick("S4");
  table.EOBStartClick();
  PlayOutByEnter();
  table.EOSReplayClick();
  EXPECT_EQ(G().GamePhase, PhasePlay);
  EXPECT_EQ(G().ContractCall, BidCode(4, Spades));
  EXPECT_EQ(G().CardsPlayed, 1);  // West's lead again
  EXPECT_FALSE(Screen().ScorePadVisible);
  table.StartNewHand();  // "Rebid This Hand"
  EXPECT_EQ(G().GamePhase, PhaseAuction);
  EXPECT_EQ(G().BoardNumber, 1);
  EXPECT_EQ(Calls(), (Strings{"1H", "P"}));
  EXPECT_EQ(G().CardsPlayed, 0);
  EXPECT_TRUE(Screen().RebidEnabled);
}

TEST_F(TableTest, BoardsFollowTheSessionsAndWrapAtTheEnd) {
  CardTable& table = Open();
  table.NewHandClick();
  EXPECT_FALSE(Screen().PriorHandEnabled);
  table.NewHandClick();
  EXPECT_EQ(G().BoardNumber, 2);
  EXPECT_TRUE(Screen().PriorHandEnabled);
  table.PriorHand1Click();
  EXPECT_EQ(G().BoardNumber, 1);
  table.PriorHand1Click();  // disabled on board 1
  EXPECT_EQ(G().BoardNumber, 1);
  table.ReplayBoard(0, 0, 3);
  table.NewHandClick();  // session A has three boards: board 1 of session B
  EXPECT_EQ(table.SessionIndex(), 1);
  EXPECT_EQ(G().BoardNumber, 1);
  EXPECT_EQ(Screen().Board.Session, "Qualification - B");

  // Go to board 36 of a shorter session: the next session's first board.
  view_.Choice = HandChoice{0, 0, 36};
  table.GotoHand1Click();
  EXPECT_EQ(table.SessionIndex(), 1);
  EXPECT_EQ(G().BoardNumber, 1);

  // After the last session of the finals: the message, then the first board of the tournament.
  view_.Choice = HandChoice{2, 3, 1};
  table.GotoHand1Click();
  EXPECT_EQ(Screen().Board.Session, "Finals - D");
  table.NewHandClick();
  EXPECT_EQ(view_.Messages, Strings{"Switching to the first hand in Karvane"});
  EXPECT_EQ(table.EventIndex(), 0);
  EXPECT_EQ(table.SessionIndex(), 0);
  EXPECT_EQ(G().BoardNumber, 1);
}

TEST_F(TableTest, ClicksDuringThePauseActAfterwards) {
  CardTable& table = Open();
  bool clicked = false;
  view_.OnPause = [&] {
    if (clicked) return;
    clicked = true;
    table.BidButClick("Pa");  // arrives while the computer is about to call
    table.FormKeyDown(CardTable::KeyEnter);
  };
  table.NewHandClick();
  // The pass was made at South's turn, after North's and East's calls.
  EXPECT_EQ(Calls(), (Strings{"1H", "P", "P", "P"}));
  EXPECT_EQ(G().GamePhase, PhaseAuctionOver);
  EXPECT_GE(view_.Repaints, 2);
}

TEST_F(TableTest, PreferencesDuringPlayKeepThePlayedCards) {
  CardTable& table = Open();
  table.NewHandClick();
  table.BidButClick("S1");
  table.BidButClick("S4");
  table.EOBStartClick();
  table.FormKeyDown(CardTable::KeyEnter);
  table.FormKeyDown(CardTable::KeyEnter);
  ASSERT_EQ(G().CardsPlayed, 4);
  const auto record = G().PlayRecord;
  const TSeat toPlay = G().SeatToPlay;
  view_.OnPreferences = [this] {
    options_->Record.BackDesignIndex = 3;
    return true;
  };
  table.SetupOptions1Click();
  EXPECT_EQ(G().CardsPlayed, 4);
  EXPECT_EQ(G().SeatToPlay, toPlay);
  EXPECT_TRUE(G().TrickComplete);
  EXPECT_EQ(G().CardBackDesign, 3);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(G().PlayRecord[i].Card, record[i].Card);
  for (TSeat seat = 0; seat < 4; ++seat) EXPECT_NE(G().Hands[seat].CardOnTable, 0);
  PlayOutByEnter();
}

TEST_F(TableTest, ANewPlayerStartsAtTheFirstBoard) {
  CardTable& table = Open();
  table.ReplayBoard(0, 1, 1);
  view_.OnPreferences = [this] {
    options_->Record.SetPlayerName("Bo");
    return true;
  };
  table.SetupOptions1Click();
  EXPECT_EQ(table.EventIndex(), 0);
  EXPECT_EQ(table.SessionIndex(), 0);
  EXPECT_EQ(G().BoardNumber, 1);
  EXPECT_EQ(table.Scores().PlayerName(), "Bo");
}

TEST_F(TableTest, HideAndShowHands) {
  CardTable& table = Open();
  table.NewHandClick();
  EXPECT_TRUE(Screen().ShowHandsEnabled);
  table.ShowHandsClick();
  EXPECT_TRUE(G().Hands[West].FaceUp);
  EXPECT_TRUE(G().Hands[West].Cards[0].Visible);
  EXPECT_TRUE(Screen().HideHandsEnabled);
  table.HideHandsClick();
  EXPECT_FALSE(G().Hands[West].FaceUp);
  EXPECT_FALSE(G().Hands[West].Cards[0].Visible);
  EXPECT_TRUE(G().Hands[South].Cards[0].Visible);
}

TEST_F(TableTest, ALanguageChangeRewritesTheTable) {
  CardTable& table = Open();
  table.NewHandClick();
  TableTexts danish;
  danish.Set(TableText::Pass, "Pas");
  danish.Set(TableText::North, "Nord");
  danish.Set(TableText::East, "\u00d8st");
  danish.Set(TableText::Vul0, "Ingen");
  table.LanguageClick(1, danish);
  EXPECT_EQ(Screen().BidReview[0].Text[2], "Pas");
  EXPECT_EQ(Screen().Board.Vulnerability, "Ingen");
  EXPECT_EQ(Screen().Board.DealerLetter, "N");
  EXPECT_EQ(options_->Record.LanguageIndex, 1);
  table.ReplayBoard(0, 0, 2);  // East deals: the whole first letter of a two-byte character
  EXPECT_EQ(Screen().Board.DealerLetter, "\u00d8");
}

TEST_F(TableTest, ALanguageChangeAfterTheScoreKeepsTheContractAndTheTricks) {
  CardTable& table = Open();
  table.NewHandClick();
  while (G().GamePhase == PhaseAuction) table.ButMakeBidClick();
  table.EOBStartClick();
  table.TPPClaimClick();
  ASSERT_EQ(G().GamePhase, PhaseScored);
  ASSERT_TRUE(Screen().PlayPanelVisible);
  const std::string contract = Screen().ContractLine;
  const int northSouth = Screen().NorthSouthTricks, eastWest = Screen().EastWestTricks;
  ASSERT_EQ(northSouth + eastWest, 13);
  for (int language : {1, 3, 0}) {
    table.LanguageClick(language, TableTexts{});
    EXPECT_TRUE(Screen().PlayPanelVisible) << language;
    EXPECT_EQ(Screen().ContractLine, contract) << language;
    EXPECT_EQ(Screen().NorthSouthTricks, northSouth) << language;
    EXPECT_EQ(Screen().EastWestTricks, eastWest) << language;
    EXPECT_TRUE(Screen().ScorePadVisible) << language;
  }
  // Before the play the panel stays as it was too.
  table.NewHandClick();
  const bool shown = Screen().PlayPanelVisible;
  table.LanguageClick(1, TableTexts{});
  EXPECT_EQ(Screen().PlayPanelVisible, shown);
}

TEST_F(TableTest, ScorePadNumbersIgnoreACommaLocale) {
  // Qt sets the process's locale from the environment; a German one writes 67,5 with printf.
  const char* comma = nullptr;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "da_DK.UTF-8"})
    if (std::setlocale(LC_NUMERIC, name)) {
      comma = name;
      break;
    }
  if (!comma) GTEST_SKIP() << "no locale with a decimal comma on this system";
  CardTable& table = Open();
  table.NewHandClick();
  while (G().GamePhase == PhaseAuction) table.ButMakeBidClick();
  table.EOBStartClick();
  table.TPPClaimClick();
  std::setlocale(LC_NUMERIC, "C");
  ASSERT_EQ(G().GamePhase, PhaseScored);
  for (int row : {4, 5, 6}) {
    const std::string number = Screen().ScorePad[static_cast<std::size_t>(row)][1];
    EXPECT_EQ(number.find(','), std::string::npos) << comma << ": " << number;
  }
  EXPECT_NE(Screen().ScorePad[6][1].find('.'), std::string::npos) << Screen().ScorePad[6][1];
  EXPECT_EQ(Screen().ScorePad[6][1].size(), 6u) << Screen().ScorePad[6][1];
}

// The key letters of every interface language at South's first call on board 1.1 (1S or pass).
struct KeyCase {
  int Language;
  std::vector<int> Keys;
  KeyModifiers Modifiers;
  std::string Call;
  friend void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << "language " << c.Language << " -> " << c.Call;
  }
};

class KeyLetterTest : public TableTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeyLetterTest, MakesTheCall) {
  const KeyCase& c = GetParam();
  CardTable& table = Open();
  table.LanguageClick(c.Language, TableTexts{});
  table.NewHandClick();
  for (int key : c.Keys) table.FormKeyDown(key, c.Modifiers);
  ASSERT_GE(Calls().size(), 3u);
  EXPECT_EQ(Calls()[2], c.Call);
}

INSTANTIATE_TEST_SUITE_P(
    EightLanguages, KeyLetterTest,
    testing::Values(KeyCase{0, {'1', 'S'}, {}, "1S"}, KeyCase{0, {'P'}, {}, "P"},
                    KeyCase{1, {'1', 'S'}, {}, "1S"}, KeyCase{1, {'P'}, {}, "P"},
                    KeyCase{2, {'1', 'S'}, {}, "1S"}, KeyCase{2, {'P'}, {}, "P"},
                    KeyCase{3, {'1', 'P'}, {}, "1S"}, KeyCase{3, {'P'}, {}, "P"},
                    KeyCase{4, {'1', 'P'}, {}, "1S"}, KeyCase{4, {'P'}, {}, "P"},
                    KeyCase{5, {'1', 'S'}, {}, "1S"}, KeyCase{5, {'P'}, {}, "P"},
                    KeyCase{6, {'1', 'P'}, {}, "1S"}, KeyCase{6, {'A'}, {}, "P"},
                    KeyCase{7, {'1', 'S'}, {}, "1S"}, KeyCase{7, {'P'}, {}, "P"},
                    // Make bid, per language.
                    KeyCase{0, {'M'}, {}, "1S"}, KeyCase{2, {'B'}, {}, "1S"},
                    KeyCase{3, {'N'}, {}, "1S"}, KeyCase{4, {'A'}, {}, "1S"},
                    KeyCase{6, {'D'}, {}, "1S"}),
    [](const testing::TestParamInfo<KeyCase>& info) {
      std::string keys;
      for (int k : info.param.Keys) keys += static_cast<char>(k);
      return "Language" + std::to_string(info.param.Language) + "_" + keys + "_" +
             std::to_string(info.index);
    });

TEST_F(TableTest, ItalianShiftOneDoublesAndFrenchSAfterALevelIsNoTrump) {
  CardTable& table = Open();
  table.LanguageClick(6, TableTexts{});
  table.ReplayBoard(0, 0, 2);  // East opens 1H
  ASSERT_EQ(Calls(), Strings{"1H"});
  EXPECT_TRUE(Screen().BidBox.DblEnabled);
  table.FormKeyDown('1', KeyModifiers{true, false, false});
  EXPECT_EQ(Calls()[1], "X");

  // French: "S" after a digit is no trump, refused here because no auction continues with it.
  table.LanguageClick(3, TableTexts{});
  table.ReplayBoard(0, 0, 1);
  const int beeps = view_.InfoBeeps;
  table.FormKeyDown('1');
  table.FormKeyDown('S');
  EXPECT_EQ(view_.InfoBeeps, beeps + 1);
  EXPECT_EQ(Calls().size(), 2u);
}

TEST_F(TableTest, PlayKeysTenAndArrows) {
  CardTable& table = Open();
  table.NewHandClick();
  table.BidButClick("S1");
  table.BidButClick("S4");
  table.EOBStartClick();
  // North to play to the diamond lead: "1", "0", "H" is the ten of hearts, not a diamond: refused.
  const int beeps = view_.InfoBeeps;
  table.FormKeyDown('1');
  table.FormKeyDown('0');
  table.FormKeyDown('H');
  EXPECT_EQ(view_.InfoBeeps, beeps + 1);
  EXPECT_EQ(G().CardsPlayed, 1);
  // Arrows move among the playable cards only: North's two diamonds.
  const CardWord first = G().SelectedCard;
  table.FormKeyDown(CardTable::KeyArrowRight);
  EXPECT_NE(G().SelectedCard, first);
  EXPECT_EQ(CardSuit(G().SelectedCard), Diamonds);
  table.FormKeyDown(CardTable::KeyArrowRight);
  EXPECT_EQ(G().SelectedCard, first);
  table.FormKeyDown(CardTable::KeyEnter);
  EXPECT_EQ(G().PlayRecord[1].Card, first);
  // South, later in the trick: "1", "0" then a suit letter is the ten... of spades? South holds
  // T of spades but must follow diamonds.
  ASSERT_EQ(G().SeatToPlay, South);
  table.FormKeyDown('T');
  table.FormKeyDown('S');
  EXPECT_EQ(G().CardsPlayed, 3);
}

}  // namespace
}  // namespace karvane

namespace karvane {
namespace {

TEST(StoredLeadCard, WalksTheWeights) {
  Game game;
  game.DealText = "N:AKQ2.AK32.32.432 543.QJ4.QJT9.KQJ JT9876.T9.AK4.A5 .8765.8765.T9876";
  game.LoadDeal();
  const THands& east = game.Hands[East];
  const CardWord engine = TextToCard("KC");
  std::vector<std::string> messages;
  const MessageSink sink = [&](const std::string& m) { messages.push_back(m); };
  struct Case {
    std::vector<std::string> Entries;
    int R;
    std::string Card;
  };
  const std::vector<Case> cases = {
      {{"QD:50", "9D:30", "4H:20"}, 0, "QD"},
      {{"QD:50", "9D:30", "4H:20"}, 49, "QD"},
      {{"QD:50", "9D:30", "4H:20"}, 50, "9D"},
      {{"QD:50", "9D:30", "4H:20"}, 79, "9D"},
      {{"QD:50", "9D:30", "4H:20"}, 98, "4H"},
      {{"QD:100"}, 98, "QD"},
      {{"QD:40"}, 40, "KC"},          // the weights run out before r
      {{"AS:100"}, 0, "KC"},          // not the leader's card
      {{"QD:0", "9D:100"}, 0, "9D"},  // a weight of 0 is never chosen
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StoredLeadCard(c.Entries, c.R, east, engine, sink), TextToCard(c.Card))
        << c.Entries.front() << " r=" << c.R;
  }
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(StoredLeadCard({"Q:D50", "9D:50"}, 70, east, engine, sink), engine);
  EXPECT_EQ(messages, std::vector<std::string>{"Bad Lead Q:D50"});
}

}  // namespace
}  // namespace karvane

namespace karvane {
namespace {

// The double buttons offer what the seat to call may say: an opponent's bid may be doubled, never
// redoubled; partner's undoubled bid neither.
TEST_F(TableTest, TheDoubleButtonsFollowWhoseBidItIsAndWhetherItIsDoubled) {
  CardTable& table = Open();
  // Board 1.1: North opens 1H, East passes: partner's bid.
  table.NewHandClick();
  ASSERT_EQ(Calls(), (Strings{"1H", "P"}));
  EXPECT_FALSE(Screen().BidBox.DblEnabled);
  EXPECT_FALSE(Screen().BidBox.RedblEnabled);
  // Board 1.2: East opens 1H: an opponent's bid.
  table.ReplayBoard(0, 0, 2);
  ASSERT_EQ(Calls(), (Strings{"1H"}));
  EXPECT_TRUE(Screen().BidBox.DblEnabled);
  EXPECT_FALSE(Screen().BidBox.RedblEnabled);
  // South doubles; West bids 1S, North passes, East raises: again an opponent's undoubled bid.
  table.BidButClick("XB");
  ASSERT_EQ(Calls(), (Strings{"1H", "X", "1S", "P", "2S"}));
  EXPECT_TRUE(Screen().BidBox.DblEnabled);
  EXPECT_FALSE(Screen().BidBox.RedblEnabled);
}

// The score pad's session lines add up every board of the session, not the last board alone.
TEST_F(TableTest, TheScorePadAddsUpTheSession) {
  CardTable& table = Open();
  table.NewHandClick();
  for (const char key : {'1', 'S', '4', 'S'}) table.FormKeyDown(key);
  table.EOBStartClick();
  PlayOutByEnter();
  const double first = table.ScoredResult().Matchpoints;
  ASSERT_NE(first, 0);
  EXPECT_EQ(Screen().ScorePad[4][1], MatchpointsText(first, '.'));
  EXPECT_EQ(Screen().ScorePad[5][1], MatchpointsText(first, '.'));

  // Board 1.3 passed out by all: 0 against the field's 19 passes and one 1NT made.
  table.ReplayBoard(0, 0, 3);
  for (int guard = 0; guard < 8 && G().GamePhase == PhaseAuction; ++guard) table.BidButClick("Pa");
  ASSERT_EQ(G().GamePhase, PhaseScored);
  const double third = table.ScoredResult().Matchpoints;
  EXPECT_EQ(Screen().ScorePad[3][1], "0");
  EXPECT_EQ(Screen().ScorePad[4][1], MatchpointsText(third, '.'));
  EXPECT_EQ(Screen().ScorePad[5][1], MatchpointsText(first + third, '.'));
  char percent[32];
  std::snprintf(percent, sizeof percent, "%6.1f",
                MatchpointPercentage(options_->Record.ScoringScale, 2, first + third));
  EXPECT_EQ(Screen().ScorePad[6][1], percent);
  EXPECT_NE(Screen().ScorePad[6][1], Screen().ScorePad[4][1]);
}

// A card by keys is its rank, then its suit in the letters of the interface language: in French
// "T" then "T" (trefle) is the ten of clubs.
TEST_F(TableTest, CardKeysUseTheSuitLettersOfTheLanguage) {
  const struct {
    int Language;
    char Suit;
  } cases[] = {{0, 'C'}, {1, 'K'}, {3, 'T'}, {4, 'T'}, {6, 'F'}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Language);
    CardTable& table = Open();
    table.LanguageClick(c.Language, TableTexts{});
    // Board 1.2: West plays 4S, North leads the king of clubs and dummy follows; South is to play.
    table.ReplayBoard(0, 0, 2);
    while (G().GamePhase == PhaseAuction) table.BidButClick("Pa");
    table.EOBStartClick();
    ASSERT_EQ(G().SeatToPlay, South);
    ASSERT_EQ(G().CardsPlayed, 2);
    table.FormKeyDown('T');
    table.FormKeyDown(c.Suit);
    EXPECT_GE(G().CardsPlayed, 3);  // West, the computer, follows at once
    EXPECT_EQ(G().PlayRecord[2].Seat, South);
    EXPECT_EQ(G().PlayRecord[2].Card, TextToCard("TC"));
    EXPECT_EQ(view_.InfoBeeps, 0);
    table_.reset();
  }
}

TEST_F(TableTest, PreferencesBeyondTheOptionsRecordComeFromTheDataFolder) {
  { std::ofstream(folder_ / "Settings.ini") << "four_colour_deck=true\nsomething_else=3\n"; }
  CardTable& table = Open();
  EXPECT_TRUE(table.SettingsFile().FourColourDeck());
  EXPECT_FALSE(table.SettingsFile().LargeIndices());
  table.SettingsFile().SetLargeIndices(true);
  EXPECT_TRUE(table.SaveSettings());
  EXPECT_TRUE(view_.Messages.empty());

  Settings read(folder_);
  ASSERT_EQ(read.Load(), "");
  EXPECT_TRUE(read.LargeIndices());
  EXPECT_EQ(read.String("something_else", ""), "3");
  // The options record is untouched by it.
  EXPECT_EQ(std::filesystem::file_size(folder_ / "Options.dat"), 72u);
}

TEST_F(TableTest, AnUnreadableSettingsFileIsReportedOnceTheWindowIsUp) {
  std::filesystem::create_directory(folder_ / "Settings.ini");
  CardTable& table = Open();
  ASSERT_EQ(view_.Messages.size(), 1u);
  EXPECT_NE(view_.Messages[0].find("Settings.ini"), std::string::npos);
  EXPECT_FALSE(table.SettingsFile().FourColourDeck());
  EXPECT_FALSE(table.SaveSettings());
  EXPECT_EQ(view_.Messages.size(), 2u);
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "Settings.ini"));
}

}  // namespace
}  // namespace karvane
