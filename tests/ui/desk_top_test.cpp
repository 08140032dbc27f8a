#include <QAbstractItemModelTester>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTimer>
#include <QTranslator>
#include <array>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "ui/common/language.h"
#include "ui/common/pictures.h"
#include "ui/common/qt_colours.h"
#include "ui/desk_top_support.h"
#include "ui/dialogs/bidding_mode_box.h"
#include "ui/dialogs/get_hand.h"
#include "ui/table/bid_review.h"
#include "ui/table/board_panel.h"
#include "ui/table/desk_windows.h"
#include "ui/table/play_panel.h"
#include "ui/table/score_grids.h"

namespace karvane {
namespace {

using Strings = std::vector<std::string>;

QImage IconImage(const QIcon& icon) {
  return icon.pixmap(QSize(24, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Board 1.1 of the fixture: North deals and opens 1H, South bids 1S and 4S; West leads the eight
// of diamonds and North is dummy.
TEST_F(DeskTopTest, WholeBoardByMouse) {
  Open();
  ClickButton("EOSNewHand");
  EXPECT_EQ(Calls(), (Strings{"1H", "P"}));
  ASSERT_TRUE(desk_->BidPad()->isVisible());
  EXPECT_TRUE(desk_->BidReview()->isVisible());
  EXPECT_EQ(desk_->BidReview()->Cell(0, 1), QStringLiteral("1~H"));
  EXPECT_EQ(desk_->BidReview()->SeatPanel(South)->palette().color(QPalette::WindowText),
            QColor(255, 255, 0));
  // The bid box hides what cannot be bid: 1H and below.
  EXPECT_FALSE(desk_->BidPad()->Button("H1")->isVisible());
  EXPECT_TRUE(desk_->BidPad()->Button("S1")->isVisible());
  EXPECT_FALSE(desk_->BidPad()->Button("XButDbl")->isEnabled());
  EXPECT_EQ(desk_->DupBd()->Board()->Model().BoardNumber, 1);

  // The hint lights the suggested call; the click makes it.
  ClickBid("ButHintBid");
  EXPECT_EQ(desk_->BidPad()->Button("S1")->Background(), QColor(255, 255, 0));
  ClickBid("S1");
  EXPECT_EQ(Calls(), (Strings{"1H", "P", "1S", "P", "2S", "P"}));
  EXPECT_FALSE(desk_->BidPad()->Button("S2")->isVisible());
  ClickBid("S4");
  EXPECT_EQ(G().GamePhase, PhaseAuctionOver);
  EXPECT_FALSE(desk_->BidPad()->isVisible());
  EXPECT_TRUE(desk_->Button("EOBStart")->isVisible());
  EXPECT_FALSE(desk_->Button("SkipBtn")->isEnabled());
  EXPECT_EQ(desk_->ThePlayPanel()->ContractLine()->Text(), "4~S by South");

  ClickButton("EOBStart");
  ASSERT_EQ(G().GamePhase, PhasePlay);
  // The opening lead lies on the table at West's place; dummy is down and North is to play.
  TMyCard* lead = CardOf(West, MakeCard(8, Diamonds));
  ASSERT_NE(lead, nullptr);
  EXPECT_TRUE(lead->isVisible());
  EXPECT_EQ(lead->pos(), desk_->Hands().TablePlace(West));
  EXPECT_TRUE(desk_->TableWidget()->geometry().contains(lead->geometry()));
  EXPECT_TRUE(CardOf(North, MakeCard(14, Spades))->isVisible());
  EXPECT_FALSE(CardOf(East, G().Hands[East].Cards[0].Word)->isVisible());
  EXPECT_EQ(G().SeatToPlay, North);
  // A card that does not follow suit plays nothing when clicked.
  TMyCard* spade = CardOf(North, MakeCard(14, Spades));
  QTest::mouseClick(spade, Qt::LeftButton);
  EXPECT_EQ(G().CardsPlayed, 1);
  EXPECT_TRUE(desk_->Button("TPPBackup")->isEnabled());

  // Dragged and let go off the table, a card goes back to its place.
  TMyCard* diamond = CardOf(North, MakeCard(3, Diamonds));
  ASSERT_TRUE(diamond->isEnabled());
  const QPoint home = diamond->pos();
  Drag(diamond, QPoint(0, -40));
  EXPECT_EQ(G().CardsPlayed, 1);
  EXPECT_EQ(diamond->pos(), home);
  // Dropped on the table, it is played.
  Drag(diamond, desk_->TableWidget()->geometry().center() - diamond->geometry().center());
  EXPECT_GE(G().CardsPlayed, 2);
  EXPECT_EQ(G().PlayRecord[1].Card, MakeCard(3, Diamonds));

  // The hint lights a card of the hand to play, and "Play Hint" plays it.
  ClickButton("ButHint");
  const CardWord hinted = G().SelectedCard;
  ASSERT_NE(CardOf(G().SeatToPlay, hinted), nullptr);
  EXPECT_TRUE(CardOf(G().SeatToPlay, hinted)->Hilite());
  EXPECT_FALSE(desk_->Button("ButHint")->isVisible());
  const int before = G().CardsPlayed;
  ClickButton("ButPlayHint");
  EXPECT_GT(G().CardsPlayed, before);
  EXPECT_TRUE(desk_->Button("ButHint")->isVisible());

  // The rest by clicks; a click on a card lying on the table clears the trick like the table.
  while (!G().TrickComplete && G().GamePhase == PhasePlay) {
    TMyCard* card = CardOf(G().SeatToPlay, G().SelectedCard);
    ASSERT_NE(card, nullptr);
    Click(card);
  }
  ASSERT_TRUE(G().TrickComplete);
  TMyCard* onTable = CardOf(North, G().PlayRecord[1].Card);
  ClickAt(onTable, onTable->rect().center());
  EXPECT_FALSE(G().TrickComplete);
  EXPECT_EQ(desk_->TricksWL()->Tricks(), 1);
  PlayOutByMouse();

  EXPECT_TRUE(desk_->ScorePad()->isVisible());
  EXPECT_EQ(desk_->ScorePad()->Text(3, 0), QStringLiteral("   Your score on this hand"));
  EXPECT_EQ(desk_->ScorePad()->Text(3, 1), QString::number(Table().ScoredResult().Result.Score));
  ASSERT_TRUE(desk_->ResultGrid()->isVisible());
  FieldResultItemModel* results = desk_->ResultGrid()->Model();
  QAbstractItemModelTester tester(results, QAbstractItemModelTester::FailureReportingMode::Fatal);
  ASSERT_GE(results->UserRow(), 0);
  EXPECT_EQ(
      results->data(results->index(results->UserRow(), 0), Qt::BackgroundRole).value<QColor>(),
      QColor(255, 155, 190));
  EXPECT_EQ(desk_->TricksWL()->Tricks(), 13);
  EXPECT_TRUE(desk_->Button("EOSNewHand")->hasFocus());
  EXPECT_EQ(desk_->DupBd()->Board()->BoardColour(), QColor(145, 200, 200));
  EXPECT_TRUE(messages_.empty());
}

TEST_F(DeskTopTest, WholeBoardByKeys) {
  Open();
  Key(Qt::Key_F3);
  ASSERT_EQ(Calls(), (Strings{"1H", "P"}));
  // Keypad digits are refused like any other key: no level is taken.
  const int beeps = desk_->BeepCount();
  Key(Qt::Key_1, Qt::KeypadModifier);
  Key(Qt::Key_S);
  EXPECT_EQ(Calls().size(), 2u);
  EXPECT_GT(desk_->BeepCount(), beeps);
  Keys("1S");
  EXPECT_EQ(Calls(), (Strings{"1H", "P", "1S", "P", "2S", "P"}));
  Keys("4S");
  ASSERT_EQ(G().GamePhase, PhaseAuctionOver);
  // Enter presses the focused "Start Play".
  EXPECT_TRUE(desk_->Button("EOBStart")->hasFocus());
  Key(Qt::Key_Return);
  ASSERT_EQ(G().GamePhase, PhasePlay);
  // A rank and a suit letter play that card: North follows with the three of diamonds.
  Keys("3D");
  EXPECT_EQ(G().PlayRecord[1].Card, MakeCard(3, Diamonds));
  // Backspace takes back the last card, East's, and East waits for the user.
  Key(Qt::Key_Backspace);
  EXPECT_EQ(G().CardsPlayed, 2);
  EXPECT_EQ(G().SeatToPlay, East);
  // Enter plays the preselected card, and clears finished tricks.
  for (int guard = 0; guard < 200 && G().GamePhase == PhasePlay; ++guard) Key(Qt::Key_Return);
  EXPECT_EQ(G().GamePhase, PhaseScored);
  EXPECT_TRUE(desk_->ScorePad()->isVisible());
  EXPECT_TRUE(messages_.empty());
}

// What a French AZERTY keyboard sends: the symbol of the unshifted key, with the key's own code.
void AzertyKey(QWidget* window, int qtKey, unsigned scanCode, const QString& text) {
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
  QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, scanCode, 0, 0, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, scanCode, 0, 0, text);
  QApplication::sendEvent(target, &release);
}

TEST_F(DeskTopTest, AzertyMainRowKeysBidAndPlayInFrench) {
  Open();
  LanguageManager languages;
  desk_->InstallLanguage = [&](int language) { languages.SetLanguage(language); };
  desk_->Action("French")->trigger();
  Key(Qt::Key_F3);
  ASSERT_EQ(Calls(), (Strings{"1H", "P"}));
  // "&" is 1, then the French spade letter P.
  AzertyKey(desk_.get(), Qt::Key_Ampersand, 10, "&");
  Key(Qt::Key_P);
  EXPECT_EQ(Calls(), (Strings{"1H", "P", "1S", "P", "2S", "P"}));
  AzertyKey(desk_.get(), Qt::Key_Apostrophe, 13, "'");
  Key(Qt::Key_P);
  ASSERT_EQ(G().GamePhase, PhaseAuctionOver);
  Key(Qt::Key_Return);
  ASSERT_EQ(G().GamePhase, PhasePlay);
  // North follows with the three of diamonds: '"' is 3, K the French diamond letter.
  AzertyKey(desk_.get(), Qt::Key_QuoteDbl, 12, "\"");
  Key(Qt::Key_K);
  EXPECT_EQ(G().PlayRecord[1].Card, MakeCard(3, Diamonds));
  EXPECT_TRUE(messages_.empty());
  languages.SetLanguage(EnglishUS);
}

TEST_F(DeskTopTest, FunctionKeysReachTheirItems) {
  Open();
  int preferences = 0, printed = 0, session = 0, tournament = 0;
  desk_->PreferencesDialog = [&] {
    ++preferences;
    return false;
  };
  desk_->PrintHand = [&] { ++printed; };
  desk_->SessionResults = [&] { ++session; };
  desk_->TournamentResults = [&] { ++tournament; };

  Key(Qt::Key_F2);
  EXPECT_EQ(preferences, 1);
  // Before the first board the board's items are off and their keys do nothing.
  EXPECT_FALSE(desk_->Action("PriorHand1")->isEnabled());
  EXPECT_FALSE(desk_->Action("ShowHands")->isEnabled());
  Key(Qt::Key_F9);
  Key(Qt::Key_F3);
  EXPECT_EQ(G().BoardNumber, 1);
  EXPECT_FALSE(desk_->Action("PrintHandMenu")->isEnabled());
  Key(Qt::Key_F6);
  EXPECT_EQ(printed, 0);
  Key(Qt::Key_F7);
  Key(Qt::Key_F8);
  EXPECT_EQ(session, 1);
  EXPECT_EQ(tournament, 1);

  // Show and hide the other hands.
  const CardWord eastCard = G().Hands[East].Cards[0].Word;
  EXPECT_FALSE(CardOf(East, eastCard)->isVisible());
  Key(Qt::Key_F9);
  EXPECT_TRUE(CardOf(East, eastCard)->isVisible());
  EXPECT_FALSE(desk_->Action("ShowHands")->isEnabled());
  Key(Qt::Key_F10);
  EXPECT_FALSE(CardOf(East, eastCard)->isVisible());

  // The next board, then back with the prior-hand key. On board 2 East opens: South may double.
  Key(Qt::Key_F3);
  EXPECT_EQ(G().BoardNumber, 2);
  EXPECT_TRUE(desk_->BidPad()->Button("XButDbl")->isEnabled());
  EXPECT_EQ(desk_->BidPad()->Button("XButDbl")->Background(), QColor(200, 0, 0));
  EXPECT_FALSE(desk_->BidPad()->Button("XButRedbl")->isEnabled());
  Key(Qt::Key_F4);
  EXPECT_EQ(G().BoardNumber, 1);

  // Go to hand: the dialog, and a click on a number.
  QTimer::singleShot(
      0, [this] { QTest::mouseClick(desk_->GetHandDialog()->NumberButton(2), Qt::LeftButton); });
  Key(Qt::Key_F5);
  EXPECT_EQ(G().BoardNumber, 2);
  EXPECT_FALSE(desk_->GetHandDialog()->isVisible());
  // (A window manager gives the main window back its activation when the dialog closes.)
  desk_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(desk_.get()));

  // Review the bidding during the play, and close it again.
  Table().ReplayBoard(0, 0, 1);
  desk_->Render();
  Keys("1S4S");
  Key(Qt::Key_Return);
  ASSERT_EQ(G().GamePhase, PhasePlay);
  EXPECT_FALSE(desk_->BidReview()->isVisible());
  ASSERT_TRUE(desk_->Action("ReviewBidding")->isEnabled());
  Key(Qt::Key_F11);
  EXPECT_TRUE(desk_->BidReview()->isVisible());
  QPushButton* close = desk_->Scene()->findChild<QPushButton*>("CloseBidReview");
  ASSERT_NE(close, nullptr);
  Click(close);
  EXPECT_FALSE(desk_->BidReview()->isVisible());
  EXPECT_TRUE(messages_.empty());
}

TEST_F(DeskTopTest, HelpItemsShowTheGuideOrSayItIsMissing) {
  Open();
  desk_->Action("UserGuideEnglish1")->trigger();
  EXPECT_EQ(messages_,
            Strings{std::string(EnglishTableTexts[static_cast<int>(TableText::GuideMissing)])});
  // Each item names the language its guide is written in.
  int shown = -1;
  desk_->UserGuide = [&shown](int guide) { shown = guide; };
  desk_->Action("UserGuide")->trigger();
  EXPECT_EQ(shown, Danish);
  desk_->Action("UserGuideEnglish1")->trigger();
  EXPECT_EQ(shown, EnglishUS);
  desk_->Action("UserGuideItalian")->trigger();
  EXPECT_EQ(shown, Italian);
}

TEST_F(DeskTopTest, TheHelpMenuOffersTheGuideOfTheInterfaceLanguageFirst) {
  Open();
  LanguageManager languages;
  desk_->InstallLanguage = [&](int language) { languages.SetLanguage(language); };
  const auto first = [this] { return desk_->menuBar()->actions().last()->menu()->actions()[0]; };
  EXPECT_EQ(first()->objectName(), "UserGuideEnglish1");
  const std::array<std::pair<const char*, const char*>, 4> cases = {
      {{"German", "UserGuideGerman"},
       {"Swedish", "UserGuideSwedish"},
       {"EnglishUK", "UserGuideEnglish1"},
       {"Danish", "UserGuide"}}};
  for (const auto& [language, guide] : cases) {
    desk_->Action(language)->trigger();
    EXPECT_EQ(first()->objectName(), guide) << language;
    // All seven guides stay on the menu, before About.
    const QList<QAction*> items = desk_->menuBar()->actions().last()->menu()->actions();
    EXPECT_EQ(items.size(), 9);
    EXPECT_EQ(items.last()->objectName(), "AboutItem");
  }
  languages.SetLanguage(EnglishUS);
}

TEST_F(DeskTopTest, PreferencesRecolourTheTable) {
  Open();
  ClickButton("EOSNewHand");
  desk_->PreferencesDialog = [this] {
    options_->Record.SchemeColors = DarkScheme;
    options_->Record.BackDesignIndex = 3;
    return true;
  };
  Key(Qt::Key_F2);
  EXPECT_EQ(desk_->TableWidget()->palette().color(QPalette::Window), ToQColor(DarkScheme[1]));
  EXPECT_EQ(desk_->Scene()->palette().color(QPalette::Window), ToQColor(DarkScheme[0]));
  EXPECT_EQ(G().CardBackDesign, 3);
  EXPECT_EQ(desk_->Hands().Card(West, 1)->BackDesign(), 3);
}

TEST_F(DeskTopTest, ExitSavesTheOptions) {
  Open();
  options_->Record.ScoringScale = 2;
  desk_->Action("ExitMenu")->trigger();
  EXPECT_FALSE(desk_->isVisible());
  Options saved(folder_);
  saved.LoadOptions();
  EXPECT_EQ(saved.Record.ScoringScale, 2);
}

// A long job runs away from the window's thread: the window's timers run (it keeps painting) and
// the wait cursor shows until the job is over.
TEST_F(DeskTopTest, AJobRunsOffTheWindowThreadWhileTheWindowPaints) {
  Open();
  const std::thread::id windowThread = std::this_thread::get_id();
  std::atomic<bool> ranElsewhere = false;
  std::atomic<bool> release = false;
  bool jobSeenRunning = false;
  bool waitCursor = false;
  QTimer::singleShot(50, desk_.get(), [&] {
    jobSeenRunning = desk_->JobRunning();
    waitCursor = QApplication::overrideCursor() != nullptr &&
                 QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    release = true;
  });
  const bool finished = desk_->RunJob([&](std::stop_token) {
    ranElsewhere = std::this_thread::get_id() != windowThread;
    for (int i = 0; i < 1000 && !release; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  });
  EXPECT_TRUE(finished);
  EXPECT_TRUE(ranElsewhere);
  EXPECT_TRUE(jobSeenRunning);
  EXPECT_TRUE(waitCursor);
  EXPECT_FALSE(desk_->JobRunning());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Closing the window during a job asks the job to stop; the window closes once it has, and the
// options are saved as at any exit.
TEST_F(DeskTopTest, ExitDuringAJobStopsItAndThenCloses) {
  Open();
  options_->Record.ScoringScale = 3;
  bool stopSeen = false;
  QTimer::singleShot(50, desk_.get(), [&] { desk_->close(); });
  const bool finished = desk_->RunJob([&](std::stop_token stop) {
    for (int i = 0; i < 1000 && !stop.stop_requested(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    stopSeen = stop.stop_requested();
  });
  EXPECT_FALSE(finished);
  EXPECT_TRUE(stopSeen);
  EXPECT_TRUE(desk_->isVisible());  // not yet: the table still had the job in hand
  EXPECT_FALSE(desk_->RunJob([](std::stop_token) { FAIL() << "a job after Exit ran"; }));
  QTRY_VERIFY_WITH_TIMEOUT(!desk_->isVisible(), 10000);
  Options saved(folder_);
  saved.LoadOptions();
  EXPECT_EQ(saved.Record.ScoringScale, 3);
}

// A job's exception reaches the table's operation on the window's thread.
TEST_F(DeskTopTest, AJobsFailureReachesTheCaller) {
  Open();
  EXPECT_THROW(desk_->RunJob([](std::stop_token) { throw std::runtime_error("no layout"); }),
               std::runtime_error);
  EXPECT_FALSE(desk_->JobRunning());
  EXPECT_TRUE(desk_->RunJob([](std::stop_token) {}));
}

// The window's own captions have no translations yet: a stand-in gives the menu a Danish word
// so that the test sees it change.
class MenuWordInDanish : public QTranslator {
 public:
  QString translate(const char*, const char* source, const char*, int) const override {
    return QString::fromUtf8(source) == "&File" ? QStringLiteral("&Filer") : QString();
  }
  bool isEmpty() const override { return false; }
};

TEST_F(DeskTopTest, LanguageSwitchRedrawsTheWindow) {
  Open();
  LanguageManager languages;
  MenuWordInDanish menuWord;
  desk_->InstallLanguage = [&](int language) {
    languages.SetLanguage(language);
    QCoreApplication::removeTranslator(&menuWord);
    if (language == Danish) QCoreApplication::installTranslator(&menuWord);
  };
  ClickButton("EOSNewHand");
  const int renders = desk_->RenderCount();
  desk_->Action("Danish")->trigger();
  EXPECT_GT(desk_->RenderCount(), renders);
  EXPECT_EQ(options_->Record.LanguageIndex, 1);
  EXPECT_TRUE(desk_->Action("Danish")->isChecked());
  EXPECT_EQ(desk_->menuBar()->actions().first()->text(), QStringLiteral("&Filer"));
  // The table's words come from the translations.
  EXPECT_EQ(desk_->BidReview()->SeatPanel(North)->text(), QStringLiteral("Nord"));
  EXPECT_EQ(desk_->BidReview()->SeatPanel(East)->text(), QString::fromUtf8("Øst"));
  EXPECT_EQ(IconImage(desk_->LanguageMenu()->icon()), IconImage(LanguageFlag(1)));
  // The no-trump sign follows the language.
  EXPECT_TRUE(desk_->BidPad()->Button("N3")->Caption().endsWith(QStringLiteral("UT")));

  desk_->Action("EnglishUS")->trigger();
  EXPECT_EQ(desk_->menuBar()->actions().first()->text(), QStringLiteral("&File"));
  EXPECT_EQ(desk_->BidReview()->SeatPanel(North)->text(), QStringLiteral("North"));
  EXPECT_TRUE(desk_->BidPad()->Button("N3")->Caption().endsWith(QStringLiteral("NT")));
  QCoreApplication::removeTranslator(&menuWord);
}

// A refused call is not only a beep: the window says why in the interface language, beside the
// bid box and clear of it, until the next action goes through.
TEST_F(DeskTopTest, ARefusedCallSaysWhyInTheWindowsLanguage) {
  Open();
  LanguageManager languages;
  desk_->InstallLanguage = [&](int language) { languages.SetLanguage(language); };
  ClickButton("EOSNewHand");
  QLabel* line = desk_->RefusalLine();
  EXPECT_FALSE(line->isVisible());
  ClickBid("D2");
  ASSERT_TRUE(line->isVisible());
  EXPECT_TRUE(line->text().contains(QStringLiteral("stored auctions")));
  EXPECT_FALSE(line->geometry().intersects(desk_->BidPad()->geometry()));
  EXPECT_TRUE(QRect(QPoint(0, 0), desk_->Scene()->size()).contains(line->geometry()));
  Screenshot("refused-call-1280x720");
  ClickBid("S1");
  EXPECT_FALSE(line->isVisible());
  desk_->Action("German")->trigger();
  Key(Qt::Key_Backspace);
  Key(Qt::Key_Backspace);
  ClickBid("D2");
  EXPECT_TRUE(line->isVisible());
  EXPECT_TRUE(line->text().contains(QStringLiteral("Freies Bieten"))) << line->text().toStdString();
  Screenshot("refused-call-german-1280x720");
  desk_->Action("EnglishUS")->trigger();
}

// Free bidding chosen in the preferences: kept in the settings file, and from then on a call no
// stored auction holds is taken when it is legal, and an illegal one says why.
TEST_F(DeskTopTest, FreeBiddingIsChosenInThePreferences) {
  Open();
  LanguageManager languages;
  const DeskWindows windows = ConnectWindows(*desk_, *options_, languages);
  (void)windows;
  ClickButton("EOSNewHand");
  QTimer::singleShot(0, desk_.get(), [] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    auto* box = dialog->findChild<BiddingModeBox*>(QStringLiteral("BiddingMode"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Mode(), BiddingMode::Stored);
    dialog->findChild<QRadioButton*>(QStringLiteral("FreeBidding"))->click();
    dialog->grab().save(QString::fromStdString(
        (std::filesystem::path(KARVANE_SCREENSHOT_DIR) / "preferences-free-bidding.png").string()));
    dialog->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
  });
  desk_->Action("Preferences1")->trigger();
  EXPECT_EQ(Table().SettingsFile().Bidding(), BiddingMode::Free);
  Settings saved(folder_);
  EXPECT_EQ(saved.Load(), "");
  EXPECT_EQ(saved.Bidding(), BiddingMode::Free);
  // The auction started again; 2H is not stored, but legal.
  ASSERT_EQ(Calls(), (Strings{"1H", "P"}));
  ClickBid("H2");
  ASSERT_GE(Calls().size(), 3u);
  EXPECT_EQ(Calls()[2], "2H");
  EXPECT_FALSE(desk_->RefusalLine()->isVisible());
}

TEST_F(DeskTopTest, FirstRunPointsAtTheLanguageMenu) {
  Open("");
  QLabel* pointer = desk_->PointerLabel();
  EXPECT_TRUE(pointer->isVisible());
  EXPECT_EQ(IconImage(desk_->LanguageMenu()->icon()),
            IconImage(QIcon(QPixmap::fromImage(ResourcePicture("QuestionMark")))));
  // The arrow lies just under the Language menu's title.
  const QRect title = desk_->menuBar()->actionGeometry(desk_->LanguageMenu()->menuAction());
  EXPECT_NEAR(pointer->x(), desk_->menuBar()->mapTo(desk_.get(), title.center()).x(), 2);
  Screenshot("first-run-1280x720");

  desk_->Action("German")->trigger();
  EXPECT_FALSE(pointer->isVisible());
  EXPECT_EQ(IconImage(desk_->LanguageMenu()->icon()), IconImage(LanguageFlag(4)));

  // Without a player name the next hand asks for one in the preferences first.
  int asked = 0;
  desk_->PreferencesDialog = [&] {
    ++asked;
    options_->Record.SetPlayerName("Ann");
    return true;
  };
  ClickButton("EOSNewHand");
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(messages_, Strings{std::string(EnglishTableTexts[7])});
  EXPECT_EQ(G().BoardNumber, 1);
  EXPECT_EQ(desk_->windowTitle(), QStringLiteral("Karvane - Ann"));
}

TEST_F(DeskTopTest, ChooseHandDialogPicksOutPlayedBoards) {
  Open();
  ClickButton("EOSNewHand");
  Table().ReplayBoard(0, 0, 3);  // South deals and everybody passes
  desk_->Render();
  ClickBid("PassBut");
  ASSERT_EQ(G().GamePhase, PhaseScored);
  TGetHand* dialog = desk_->GetHandDialog();
  QTimer::singleShot(0, [&] {
    const QColor played(145, 200, 200);
    EXPECT_EQ(dialog->NumberButton(3)->Background(), played);
    EXPECT_NE(dialog->NumberButton(1)->Background(), played);
    dialog->SessionButton(1)->click();
    EXPECT_NE(dialog->NumberButton(3)->Background(), played);
    dialog->reject();
  });
  Key(Qt::Key_F5);
  EXPECT_EQ(G().BoardNumber, 3);
}

// Every panel of every stage lies inside the window and clear of the others, on the smallest
// screen the table is made for (1280 x 720 less a title bar and a task bar).
TEST_F(DeskTopTest, NothingOverlapsOnASmallScreen) {
  Open("Tester", {1280, 650});
  const auto check = [this](const char* stage) {
    QApplication::processEvents();
    const QRect room(QPoint(0, 0), desk_->Scene()->size());
    std::vector<std::pair<QString, QRect>> boxes;
    const auto add = [&](QWidget* widget) {
      if (widget->isVisible()) boxes.emplace_back(widget->objectName(), widget->geometry());
    };
    for (const char* name : {"DupBd", "BidPad", "PlayPanel", "ResultGrid", "TricksWL", "HCPPanel",
                             "EndofBidding", "EndofScoring", "ThePlayPad", "Table", "RefusalLine"})
      add(desk_->Scene()->findChild<QWidget*>(QString::fromLatin1(name)));
    // Each hand: the cards it shows in its place (not those on the table).
    for (TSeat seat = 0; seat < 4; ++seat) {
      QRect hand;
      for (int k = 1; k <= 13; ++k) {
        TMyCard* card = desk_->Hands().Card(seat, k);
        if (card->isVisible() && k != G().Hands[seat].CardOnTable) hand |= card->geometry();
      }
      if (!hand.isEmpty()) boxes.emplace_back(QStringLiteral("hand %1").arg(seat), hand);
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      EXPECT_TRUE(room.contains(boxes[i].second))
          << stage << ": " << boxes[i].first.toStdString() << " is cut off";
      for (std::size_t j = i + 1; j < boxes.size(); ++j)
        EXPECT_FALSE(boxes[i].second.intersects(boxes[j].second))
            << stage << ": " << boxes[i].first.toStdString() << " overlaps "
            << boxes[j].first.toStdString();
    }
    // What lies over the table stays on it.
    const QRect table = desk_->TableWidget()->geometry();
    for (QWidget* over :
         {static_cast<QWidget*>(desk_->ScorePad()), static_cast<QWidget*>(desk_->BidReview())}) {
      if (over->isVisible()) {
        EXPECT_TRUE(table.contains(over->geometry())) << stage;
      }
    }
  };
  check("empty table");
  ClickButton("EOSNewHand");
  Key(Qt::Key_F9);  // all four hands in view
  Keys("2D");       // refused, with its reason under the bid box
  ASSERT_TRUE(desk_->RefusalLine()->isVisible());
  check("auction");
  Keys("1S4S");
  check("end of the auction");
  Key(Qt::Key_Return);
  check("play");
  for (int guard = 0; guard < 200 && G().GamePhase == PhasePlay; ++guard) Key(Qt::Key_Return);
  check("scored");
  EXPECT_GE(desk_->View()->Zoom(), 0.9);
}

// The table at each stage of a board, pictured at the smallest and the largest screen the
// layout is made for.
// Pictures of each stage at both screen sizes, and what each should show: the controls of the
// stage on screen, whole, inside the window, the others away.
TEST_F(DeskTopTest, ScreenshotsOfEachStage) {
  const auto shown = [this](QWidget* widget, const char* name) {
    ASSERT_NE(widget, nullptr) << name;
    EXPECT_TRUE(widget->isVisible()) << name;
    // Where it lands in the window's view of the scene.
    const SceneView* view = desk_->View();
    const QRect inWindow(
        view->MapFromScene(widget, QPoint(0, 0)),
        view->MapFromScene(widget, QPoint(widget->width() - 1, widget->height() - 1)));
    EXPECT_TRUE(view->viewport()->rect().contains(inWindow)) << name;
  };
  const auto visibleCards = [this](TSeat seat) {
    int cards = 0;
    for (int k = 1; k <= 13; ++k) {
      const QWidget* card = desk_->Hands().Card(seat, k);
      cards += card && card->isVisible() ? 1 : 0;
    }
    return cards;
  };
  for (const QSize size : {QSize(1280, 720), QSize(1920, 1080)}) {
    const std::string tag = std::to_string(size.width()) + "x" + std::to_string(size.height());
    Open("Tester", size);
    Screenshot("empty-table-" + tag);
    shown(desk_->Button("EOSNewHand"), "Play Next Hand");
    EXPECT_FALSE(desk_->BidPad()->isVisible());
    EXPECT_EQ(visibleCards(South), 0);

    ClickButton("EOSNewHand");
    ClickBid("S1");
    Screenshot("auction-" + tag);
    shown(desk_->BidPad(), "bid box");
    shown(desk_->BidReview(), "bid review");
    EXPECT_EQ(visibleCards(South), 13);
    EXPECT_EQ(visibleCards(North), 0);

    ClickBid("S4");
    ClickButton("EOBStart");
    Screenshot("dummy-down-" + tag);
    EXPECT_FALSE(desk_->BidPad()->isVisible());
    shown(desk_->ThePlayPanel(), "contract and tricks");
    shown(desk_->Button("TPPFast"), "Finish Play");
    // Dummy is down; of West's cards only the lead shows, on the table (the rest are backs).
    EXPECT_EQ(visibleCards(North), 13);
    EXPECT_EQ(visibleCards(West), 1);
    for (TSeat seat : {North, South}) {
      for (int k = 1; k <= 13; ++k) {
        QWidget* card = desk_->Hands().Card(seat, k);
        if (card && card->isVisible()) shown(card, seat == North ? "North's card" : "South's card");
      }
    }

    PlayOutByMouse();
    Screenshot("scored-" + tag);
    shown(desk_->ScorePad(), "score pad");
    shown(desk_->ResultGrid(), "field results");
    shown(desk_->Button("EOSNewHand"), "Play Next Hand");
    EXPECT_FALSE(desk_->Button("TPPFast")->isVisible());
    EXPECT_EQ(desk_->ScorePad()->Text(3, 1), QString::number(Table().ScoredResult().Result.Score));
    desk_.reset();
  }
}

}  // namespace
}  // namespace karvane
