/*
 * Provides the main window, which owns the CardTable and builds the fixed-size scene around it.
 * The scene holds the hand areas, the table panel, the board panel, the bid box, the bid review,
 * the score pad, the step panels and the labels, and a SceneView shows it. Buttons, menu items,
 * chosen cards and keys all reach the table through Do, which runs one table operation and then
 * Render, or does nothing once fatal_ is set. LayoutScene centres the arrangement in the scene,
 * and an application-wide event filter reruns it whenever the scene is resized; the same filter
 * turns key presses in this window into table keys. FormShow runs on the first show only and
 * FormDestroy at most once; a close waits while job_ is running.
 */
#include "ui/table/desk_top.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/suit_symbols.h"
#include "ui/common/app_look.h"
#include "ui/common/apply_colours.h"
#include "ui/common/language.h"
#include "ui/common/pictures.h"
#include "ui/common/qt_colours.h"
#include "ui/dialogs/get_hand.h"
#include "ui/table/bid_box.h"
#include "ui/table/bid_review.h"
#include "ui/table/board_panel.h"
#include "ui/table/hands_view.h"
#include "ui/table/key_map.h"
#include "ui/table/scene_view.h"
#include "ui/table/score_grids.h"
#include "ui/table/translated_table_texts.h"

namespace karvane {

// The teal table in the middle: played cards lie on it, and a click on it clears a finished
// trick.
class TablePanel : public QFrame {
  Q_OBJECT

 public:
  explicit TablePanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Table"));
    SetControlTag(this, 1);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setLineWidth(2);
    setAutoFillBackground(true);
  }

 signals:
  void clicked();

 protected:
  // The press is taken so that the release comes here too.
  void mousePressEvent(QMouseEvent* event) override { event->accept(); }
  // Only a left release inside the panel counts as a click.
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
      emit clicked();
  }
};

// The place of a hand: the fan of backs of a face-down hand is painted here, scaled smoothly with
// the scene.
class HandArea : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  // QLabel's own painting is replaced: only the pixmap is drawn, at the top-left, with smooth
  // scaling, so text and alignment are ignored.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, pixmap());
  }
};

namespace {

// The scene's geometry: the cards keep their pixel sizes, so the table is laid out at a fixed
// size and centred in whatever room the window gives.
constexpr int Margin = 8;
// The table is laid out at 360 by 240 pixels.
constexpr int TableWidth = 360, TableHeight = 240;
constexpr int SideAreaWidth = 190, SideAreaHeight = 203;  // East and West: four suit rows
constexpr int RowAreaHeight = CardDeck::Height;           // North and South: one row
constexpr int StepPanelWidth = 176;

// The Help menu's guides by the language they are written in ("UserGuide" is the Danish one).
constexpr std::array<const char*, 7> GuideItemNames = {
    "UserGuideEnglish1", "UserGuide",        "UserGuideNorwegian", "UserGuideFrench",
    "UserGuideGerman",   "UserGuideSwedish", "UserGuideItalian"};

// Indexed by the language value; it has eight entries against seven guides because English (U.K.)
// uses the English guide.
constexpr std::array<const char*, 8> LanguageItemNames = {
    "EnglishUS", "Danish", "Norwegian", "French", "German", "Swedish", "Italian", "EnglishUK"};

// The bidding systems' captions, for the translators.
[[maybe_unused]] constexpr std::array<const char*, 7> SystemCaptions = {
    QT_TRANSLATE_NOOP("karvane::TDeskTop", "Danish &Plus"),
    QT_TRANSLATE_NOOP("karvane::TDeskTop", "&German Standard"),
    QT_TRANSLATE_NOOP("karvane::TDeskTop", "Std &Norwegian"),
    QT_TRANSLATE_NOOP("karvane::TDeskTop", "Std &American"),
    QT_TRANSLATE_NOOP("karvane::TDeskTop", "&Swedish MS"),
    QT_TRANSLATE_NOOP("karvane::TDeskTop", "Acol &Plus"),
    QT_TRANSLATE_NOOP("karvane::TDeskTop", "Std &English"),
};

}  // namespace

TDeskTop::TDeskTop(const TableSetup& setup, Options& options, QWidget* parent)
    : QMainWindow(parent), setup_(setup), options_(options) {
  setObjectName(QStringLiteral("TDeskTop"));
  // The table comes first, because BuildScene and the hands read its game state.
  table_ = std::make_unique<CardTable>(setup_, options_, *this);
  // The table's recorder reports an analysis on its own thread; the news is taken to this one.
  // The table stops its analyses before the window is gone, and a call still queued then goes
  // with the window.
  table_->Recorder().SetAnalysed([this] {
    // The recorder calls from its own thread; the queued call runs the update on this window's
    // thread.
    QMetaObject::invokeMethod(
        this,
        [this] {
          table_->AnalysisArrived();
          Render();
          // AnalysisShown is an optional hook; when it is unset, nothing more happens.
          if (AnalysisShown) AnalysisShown();
        },
        Qt::QueuedConnection);
  });
  // The suit signs are drawn from DejaVu Sans, which has every sign of the symbol font the
  // texts are written for (no-trump signs by language included).
  table_->GameState().SuitFontName = std::string(SymbolFontCcWriter);
  setWindowTitle(QStringLiteral("Karvane"));
  setMinimumSize(640, 480);
  // RetranslateUi looks up buttons and actions by name, so it needs both the scene and the menus
  // built first. ApplySchemeColours needs view_ and getHand_.
  BuildScene();
  BuildMenus();
  getHand_ = new TGetHand(
      [this](int event, int session, int board) {
        return table_->Scores().IsBoardPlayed(event, session, board);
      },
      this);
  RetranslateUi();
  ApplySchemeColours(false);
  // An application-wide filter sees key presses from every widget and the scene's resizes. It is
  // removed first in the destructor.
  qApp->installEventFilter(this);
}

TDeskTop::~TDeskTop() {
  qApp->removeEventFilter(this);
  FormDestroy();
  // The analyses are stopped after the table has been told the form is going away.
  table_->Recorder().Stop();
  // The card controls refer to the game; they go before the table does.
  delete view_;
  view_ = nullptr;
}

QWidget* TDeskTop::TableWidget() const { return tablePanel_; }

SuitTextStyle TDeskTop::TextStyle() const {
  return {SymbolFontCcWriter, table_->GameState().Language};
}

void TDeskTop::ApplySchemeColours(bool refresh) {
  const ColourScheme& scheme = options_.Record.SchemeColors;
  ApplyColours(this, scheme, refresh);
  ApplyColours(scene_, scheme, refresh);
  if (getHand_) ApplyColours(getHand_, scheme, refresh);
  // The view's background, outside the scene, takes the scheme's first colour.
  view_->setBackgroundBrush(ToQColor(scheme[0]));
}

QColor TDeskTop::TableColour() const { return ToQColor(table_->GameState().TableColor); }

QPushButton* TDeskTop::StepButton(QFrame* panel, const char* name) {
  auto* button = new QPushButton(panel);
  button->setObjectName(QString::fromLatin1(name));
  button->setFocusPolicy(Qt::TabFocus);
  // Enter on the focused button presses it, as in a dialog.
  button->setAutoDefault(true);
  // The buttons are 164 pixels wide, 12 narrower than the panel.
  button->setFixedSize(StepPanelWidth - 12, 26);
  panel->layout()->addWidget(button);
  return button;
}

void TDeskTop::BuildScene() {
  scene_ = new QWidget;
  scene_->setObjectName(QStringLiteral("Scene"));
  scene_->setFocusPolicy(Qt::StrongFocus);
  scene_->setFont(UiFont());

  static constexpr std::array<const char*, 4> AreaNames = {"HandNorth", "HandEast", "HandSouth",
                                                           "HandWest"};
  tablePanel_ = new TablePanel(scene_);
  tablePanel_->resize(TableWidth, TableHeight);
  for (TSeat seat = 0; seat < 4; ++seat) {
    auto* area = new HandArea(scene_);
    area->setObjectName(QString::fromLatin1(AreaNames[seat]));
    // Odd seats (East and West) get 190 by 203 side areas; North and South get a row 366 wide and
    // one card high. LayoutScene later sets the final geometry.
    area->resize((seat & 1) ? SideAreaWidth : TableWidth + 6,
                 (seat & 1) ? SideAreaHeight : RowAreaHeight);
    handAreas_[seat] = area;
  }
  // The hands need the table and the areas in place: laid out once before the hands are made.
  LayoutScene();
  hands_ = new HandsView(deck_, table_->GameState(), scene_, tablePanel_, handAreas_);
  connect(hands_, &HandsView::cardChosen, this,
          [this](CardWord card) { Do([this, card] { table_->SelectCard(card); }); });
  connect(tablePanel_, &TablePanel::clicked, this,
          [this] { Do([this] { table_->TableClick(); }); });

  const auto style = [this] { return TextStyle(); };
  board_ = new BoardPanel(scene_);
  // A click on the board clears the bidding review, the same as the close button does.
  connect(board_, &BoardPanel::boardClicked, this,
          [this] { Do([this] { table_->CloseBidReviewClick(); }); });

  bidBox_ = new BidBox(style, scene_);
  connect(bidBox_, &BidBox::bidClicked, this,
          [this](const std::string& name) { Do([this, name] { table_->BidButClick(name); }); });
  connect(bidBox_, &BidBox::makeBidClicked, this,
          [this] { Do([this] { table_->ButMakeBidClick(); }); });
  connect(bidBox_, &BidBox::hintClicked, this,
          [this] { Do([this] { table_->ButHelpBidClick(); }); });

  bidReview_ = new BidReviewPanel(style, scene_);
  closeBidReview_ = new QPushButton(scene_);
  closeBidReview_->setObjectName(QStringLiteral("CloseBidReview"));
  closeBidReview_->setFocusPolicy(Qt::TabFocus);
  connect(closeBidReview_, &QPushButton::clicked, this,
          [this] { Do([this] { table_->CloseBidReviewClick(); }); });

  scorePad_ = new ScorePadView(style, scene_);
  SetControlTag(scorePad_, NeverRecolouredTag);
  resultGrid_ = new ResultGridView(style, scene_);
  SetControlTag(resultGrid_, NeverRecolouredTag);
  playPanel_ = new PlayPanel(style, scene_);
  tricksRow_ = new TricksRow(scene_);
  hcp_ = new QLabel(scene_);
  hcp_->setObjectName(QStringLiteral("HCPPanel"));
  hcp_->setFont(UiFont(10, true));
  hcp_->setAlignment(Qt::AlignCenter);
  hcp_->setFrameShape(QFrame::Panel);
  hcp_->setFrameShadow(QFrame::Raised);

  // A note in its own colours, whatever the scheme, so that it reads as a remark on the last
  // action rather than part of the table.
  refusal_ = new QLabel(scene_);
  refusal_->setObjectName(QStringLiteral("RefusalLine"));
  SetControlTag(refusal_, 99);
  refusal_->setWordWrap(true);
  refusal_->setFont(UiFont(9));
  refusal_->setStyleSheet(QStringLiteral(
      "QLabel { background: #fff6cc; color: #3b2f00; border: 1px solid #c8a600; padding: 3px; }"));
  refusal_->hide();

  const auto panel = [this](const char* name) {
    auto* frame = new QFrame(scene_);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Raised);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    // The panel is as tall as the buttons it shows.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return frame;
  };
  endofBidding_ = panel("EndofBidding");
  auto* eobStart = StepButton(endofBidding_, "EOBStart");
  auto* skip = StepButton(endofBidding_, "SkipBtn");
  auto* eobNewHand = StepButton(endofBidding_, "EOBNewHand");
  auto* eobRebid = StepButton(endofBidding_, "EOBRebid");
  endofScoring_ = panel("EndofScoring");
  auto* eosNewHand = StepButton(endofScoring_, "EOSNewHand");
  auto* replay = StepButton(endofScoring_, "ButReplayHand");
  auto* rebid2 = StepButton(endofScoring_, "RebidHand2");
  playPad_ = panel("ThePlayPad");
  auto* clearTable = StepButton(playPad_, "ButClearTable");
  auto* finish = StepButton(playPad_, "TPPFast");
  auto* hint = StepButton(playPad_, "ButHint");
  auto* playHint = StepButton(playPad_, "ButPlayHint");
  auto* takeBack = StepButton(playPad_, "TPPBackup");
  // The helper binds a button to a CardTable member function, which is run through Do on each
  // click.
  const auto on = [this](QPushButton* button, void (CardTable::*operation)()) {
    connect(button, &QPushButton::clicked, this,
            [this, operation] { Do([this, operation] { (table_.get()->*operation)(); }); });
  };
  on(eobStart, &CardTable::EOBStartClick);
  on(skip, &CardTable::SkipBtnClick);
  on(eobNewHand, &CardTable::NewHandClick);
  // Rebid, from either panel, starts the same hand over with StartNewHand.
  on(eobRebid, &CardTable::StartNewHand);
  on(eosNewHand, &CardTable::NewHandClick);
  on(replay, &CardTable::EOSReplayClick);
  on(rebid2, &CardTable::StartNewHand);
  on(clearTable, &CardTable::TableClick);
  on(finish, &CardTable::TPPClaimClick);
  on(hint, &CardTable::ButHintClick);
  on(playHint, &CardTable::ButPlayHintClick);
  on(takeBack, &CardTable::TPPBackupClick);
  // All three step panels share one place; the end-of-scoring panel is the one shown at the start.
  for (QFrame* frame : {endofBidding_, endofScoring_, playPad_}) frame->hide();
  endofScoring_->show();

  // The pointer is a child of the window, not of the scene, so it can point at the menu bar. It
  // lets mouse clicks pass through.
  pointer_ = new QLabel(this);
  pointer_->setObjectName(QStringLiteral("Pointer"));
  pointer_->setPixmap(QPixmap::fromImage(ResourcePicture("Pointer")));
  pointer_->adjustSize();
  pointer_->setAttribute(Qt::WA_TransparentForMouseEvents);
  SetControlTag(pointer_, NeverRecolouredTag);
  pointer_->hide();

  // The trick pictures are built from the game's back design and table colour; FormShow builds
  // them again once the table is set up.
  trickPictures_ =
      PrepareTrickImages(deck_, table_->GameState().CardBackDesign, table_->GameState().TableColor);
  // This second layout has every control in place and runs through to the end.
  LayoutScene();
  view_ = new SceneView(scene_, this);
  setCentralWidget(view_);
  // Keys reach the scene's controls through the view.
  view_->setFocus();
}

void TDeskTop::BuildMenus() {
  QMenuBar* bar = menuBar();
  const auto item = [this](QMenu* menu, const char* name, QKeySequence key,
                           std::function<void()> action) {
    auto* a = menu->addAction(QString());
    a->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty()) a->setShortcut(key);
    // Every menu action also goes through Do.
    connect(a, &QAction::triggered, this, [this, action = std::move(action)] { Do(action); });
    return a;
  };
  fileMenu_ = bar->addMenu(QString());
  fileMenu_->setObjectName(QStringLiteral("FileMenu"));
  item(fileMenu_, "Preferences1", Qt::Key_F2, [this] { table_->SetupOptions1Click(); });
  item(fileMenu_, "NewHandMenu", Qt::Key_F3, [this] { table_->NewHandClick(); });
  item(fileMenu_, "PriorHand1", Qt::Key_F4, [this] { table_->PriorHand1Click(); });
  item(fileMenu_, "GotoHand1", Qt::Key_F5, [this] { table_->GotoHand1Click(); });
  fileMenu_->addSeparator();
  // Print, save, results and analysis are optional hooks; while unset, their items do nothing.
  item(fileMenu_, "PrintHandMenu", Qt::Key_F6, [this] {
    if (PrintHand) PrintHand();
  });
  item(fileMenu_, "SaveHandPbn", {}, [this] {
    if (SaveHandAsPbn) SaveHandAsPbn();
  });
  item(fileMenu_, "SessionResults1", Qt::Key_F7, [this] {
    if (SessionResults) SessionResults();
  });
  item(fileMenu_, "TournamentResults1", Qt::Key_F8, [this] {
    if (TournamentResults) TournamentResults();
  });
  fileMenu_->addSeparator();
  auto* exit = fileMenu_->addAction(QString());
  exit->setObjectName(QStringLiteral("ExitMenu"));
  // Exit closes the window through closeEvent, which may wait for a running job.
  connect(exit, &QAction::triggered, this, &QWidget::close);

  optionsMenu_ = bar->addMenu(QString());
  optionsMenu_->setObjectName(QStringLiteral("PlayOptionsMenu"));
  item(optionsMenu_, "ReplayHand", {}, [this] { table_->EOSReplayClick(); });
  item(optionsMenu_, "RebidHand", {}, [this] { table_->StartNewHand(); });
  optionsMenu_->addSeparator();
  item(optionsMenu_, "ShowHands", Qt::Key_F9, [this] { table_->ShowHandsClick(); });
  item(optionsMenu_, "HideHands", Qt::Key_F10, [this] { table_->HideHandsClick(); });
  item(optionsMenu_, "ReviewBidding", Qt::Key_F11, [this] { table_->ReviewBiddingClick(); });
  item(optionsMenu_, "AnalyseHand", QKeySequence(Qt::CTRL | Qt::Key_A), [this] {
    if (AnalyseHand) AnalyseHand();
  });

  systemMenu_ = bar->addMenu(QString());
  systemMenu_->setObjectName(QStringLiteral("BiddingSystemMenu"));
  auto* systems = new QActionGroup(this);
  for (int i = 0; i < static_cast<int>(BiddingSystems.size()); ++i) {
    const QString name = QStringLiteral("BS%1").arg(i);
    // The items are named BS0, BS1 and so on; the qPrintable pointer lives until the end of this
    // statement, while item copies it into the object name.
    QAction* a = item(systemMenu_, qPrintable(name), {}, [this, i] { table_->BidSysClick(i); });
    a->setCheckable(true);
    a->setActionGroup(systems);
    // Bidding systems that are not available stay in the menu but cannot be chosen.
    a->setEnabled(BiddingSystems[static_cast<std::size_t>(i)].Available);
    systemItems_[static_cast<std::size_t>(i)] = a;
  }

  languageMenu_ = bar->addMenu(QString());
  languageMenu_->setObjectName(QStringLiteral("LanguageMenu"));
  auto* languages = new QActionGroup(this);
  for (int i = 0; i < 8; ++i) {
    auto* a = languageMenu_->addAction(LanguageFlag(i), QString());
    a->setObjectName(QString::fromLatin1(LanguageItemNames[static_cast<std::size_t>(i)]));
    a->setProperty("tag", i + 10);
    a->setCheckable(true);
    a->setActionGroup(languages);
    connect(a, &QAction::triggered, this, [this, i] { LanguageClick(i); });
    languageItems_[static_cast<std::size_t>(i)] = a;
  }

  helpMenu_ = bar->addMenu(QString());
  helpMenu_->setObjectName(QStringLiteral("HelpMenu"));
  // One guide for each language (English (U.K.) reads the English one); the user's comes first.
  for (int language = EnglishUS; language < EnglishUK; ++language) {
    auto* guide = helpMenu_->addAction(QString());
    guide->setObjectName(QString::fromLatin1(GuideItemNames[static_cast<std::size_t>(language)]));
    connect(guide, &QAction::triggered, this, [this, language] { Help1Click(language); });
    guideItems_[static_cast<std::size_t>(language)] = guide;
  }
  helpMenu_->addSeparator();
  auto* about = helpMenu_->addAction(QString());
  about->setObjectName(QStringLiteral("AboutItem"));
  connect(about, &QAction::triggered, this, [this] {
    if (About) {
      About();
    } else {
      // Without an About hook, a plain message box is shown.
      QMessageBox::about(this, tr("About Karvane"),
                         tr("Karvane\nDuplicate bridge practice against a tournament field."));
    }
  });
}

void TDeskTop::RetranslateUi() {
  fileMenu_->setTitle(tr("&File"));
  // Items are found by the object names given in BuildMenus, so renaming an item means renaming it
  // in both places.
  Action("Preferences1")->setText(tr("&Preferences"));
  Action("NewHandMenu")->setText(tr("&Next Hand"));
  Action("PriorHand1")->setText(tr("&Prior Hand"));
  Action("GotoHand1")->setText(tr("Go to Hand..."));
  Action("PrintHandMenu")->setText(tr("Prin&t Hand"));
  Action("SaveHandPbn")->setText(tr("Save Hand as PBN..."));
  Action("SessionResults1")->setText(tr("&Session Results"));
  Action("TournamentResults1")->setText(tr("Tournament Results"));
  Action("ExitMenu")->setText(tr("E&xit"));
  optionsMenu_->setTitle(tr("Play &Options"));
  Action("ReplayHand")->setText(tr("Re&play This Hand"));
  Action("RebidHand")->setText(tr("Rebid This Hand"));
  Action("ShowHands")->setText(tr("Show All &4 Hands"));
  Action("HideHands")->setText(tr("&Hide N, E, and W Hands"));
  Action("ReviewBidding")->setText(tr("&Review Bidding"));
  Action("AnalyseHand")->setText(tr("&Analyse This Hand"));
  systemMenu_->setTitle(tr("&Bidding System"));
  // The captions are translated at run time; SystemCaptions only marks them for the translators.
  for (std::size_t i = 0; i < systemItems_.size(); ++i)
    systemItems_[i]->setText(tr(std::string(BiddingSystems[i].Caption).c_str()));
  languageMenu_->setTitle(tr("&Language"));
  const std::array<QString, 8> languageCaptions = {
      tr("&English(U.S.)"), tr("&Danish"),  tr("&Norwegian"), tr("&French"),
      tr("&German"),        tr("&Swedish"), tr("&Italian"),   tr("English (U.K.)")};
  for (std::size_t i = 0; i < languageItems_.size(); ++i)
    languageItems_[i]->setText(languageCaptions[i]);
  helpMenu_->setTitle(tr("&Help"));
  const std::array<QString, 7> guideCaptions = {
      tr("User Guide - &English"), tr("User Guide - &Danish"), tr("User Guide - &Norwegian"),
      tr("User Guide - &French"),  tr("User Guide - &German"), tr("User Guide - &Swedish"),
      tr("User Guide - &Italian")};
  for (std::size_t i = 0; i < guideItems_.size(); ++i) guideItems_[i]->setText(guideCaptions[i]);
  // The guides are reordered after renaming so that the guide in the current language stays first.
  OrderGuideItems();
  Action("AboutItem")->setText(tr("About Karvane"));

  const auto caption = [this](const char* name, const QString& text, const QString& hint) {
    QPushButton* button = Button(QString::fromLatin1(name));
    button->setText(text);
    button->setToolTip(hint);
  };
  caption("EOBStart", tr("S&tart Play"), tr("Play the final contract"));
  caption("SkipBtn", tr("&Skip Play"), tr("Accept a standard play result for this hand"));
  caption("EOBNewHand", tr("Ne&xt Hand"), tr("Deal next hand"));
  caption("EOBRebid", tr("&Rebid"), tr("Erase all bids and start the bidding over"));
  caption("EOSNewHand", tr("Play &Next Hand"), tr("Deal next hand"));
  caption("ButReplayHand", tr("Replay &This Hand"), tr("Replay this hand with the same contract"));
  caption("RebidHand2", tr("Rebid This Hand"),
          tr("Rebid this hand with the selected bidding system"));
  caption("ButClearTable", tr("Cl&ear Table"), tr("Clear all cards off the table"));
  caption("TPPFast", tr("&Finish Play"), tr("Have the program play all 4 hands for you"));
  caption("ButHint", tr("H&int"), tr("Recommended card gets highlighted"));
  caption("ButPlayHint", tr("Play H&int"), tr("Highlighted card gets played"));
  caption("TPPBackup", tr("Take &Back"), tr("Take away the last card"));
  closeBidReview_->setText(tr("C&lear Bidding Review"));
  // The button is sized to its new text before LayoutScene uses its height.
  closeBidReview_->adjustSize();
  bidBox_->Retranslate();
  bidReview_->Retranslate();
  board_->Retranslate();
  playPanel_->Retranslate();
  // Translated texts change the controls' widths, so the scene is laid out again.
  LayoutScene();
  PlacePointer();
}

QAction* TDeskTop::Action(const QString& name) const { return findChild<QAction*>(name); }

QPushButton* TDeskTop::Button(const QString& name) const {
  return scene_->findChild<QPushButton*>(name);
}

void TDeskTop::LayoutScene() {
  if (!scene_ || !tablePanel_) return;
  // The whole arrangement, measured from its top-left corner.
  const int boardWidth = board_ ? board_->width() : 186;
  const int boardHeight = board_ ? board_->height() : 130;
  const int bidWidth = bidBox_ ? bidBox_->width() : 255;
  const int tableLeft = SideAreaWidth + 3;
  // The table sits below the North row, and low enough that the side areas, which stand 18 pixels
  // lower, clear the board. With a 130-pixel board, the board term is 130 + 4 - 18 = 116.
  const int tableTop =
      std::max(RowAreaHeight + 14, boardHeight + 4 - (TableHeight - SideAreaHeight) / 2);
  const int eastLeft = tableLeft + TableWidth + 6;
  const int southTop = tableTop + TableHeight + 12;
  const int tricksTop = southTop + RowAreaHeight + 10;
  // With the default 255-pixel bid box, the width is 193 + 360 + 6 + 190 + 10 + 255 + 4 = 1018.
  const int contentWidth = eastLeft + SideAreaWidth + 10 + bidWidth + 4;
  const int contentHeight = tricksTop + CardDeck::Height + 2;
  const QSize minimum(contentWidth + 2 * Margin, contentHeight + 2 * Margin);
  // The view refits only when the minimum size really changes, so an ordinary relayout does not
  // trigger a refit.
  if (scene_->minimumSize() != minimum) {
    scene_->setMinimumSize(minimum);
    if (view_) view_->Fit();
  }
  const QSize room = scene_->size().expandedTo(scene_->minimumSize());
  // The arrangement is centred in the room, never closer than the margin to the top or left edge.
  const int ox = std::max(Margin, (room.width() - contentWidth) / 2);
  const int oy = std::max(Margin, (room.height() - contentHeight) / 2);

  const QRect table(ox + tableLeft, oy + tableTop, TableWidth, TableHeight);
  tablePanel_->setGeometry(table);
  // The North and South rows start just right of the board panel and end at the table's right
  // edge.
  const int rowLeft = ox + boardWidth + 1;
  const int rowWidth = table.right() + 1 - rowLeft;
  handAreas_[North]->setGeometry(rowLeft, oy, rowWidth, RowAreaHeight);
  handAreas_[South]->setGeometry(rowLeft, oy + southTop, rowWidth, RowAreaHeight);
  // The side areas are centred on the table's height: (240 - 203) / 2 = 18 pixels down.
  const int sideTop = table.top() + (TableHeight - SideAreaHeight) / 2;
  handAreas_[West]->setGeometry(ox, sideTop, SideAreaWidth, SideAreaHeight);
  handAreas_[East]->setGeometry(ox + eastLeft, sideTop, SideAreaWidth, SideAreaHeight);
  if (hands_) {
    // The seats' places on the table are measured from a point that centres them on it.
    hands_->SetTableOrigin(table.topLeft() +
                           QPoint((TableWidth - 239) / 2, (TableHeight - 203) / 2));
  }
  // The layout made from BuildScene before the board exists stops here.
  if (!board_) return;
  board_->move(ox, oy);
  const QPoint stepPlace(ox + eastLeft, oy + southTop);
  for (QFrame* frame : {endofBidding_, endofScoring_, playPad_}) frame->move(stepPlace);
  hcp_->setGeometry(ox + 30, oy + southTop + (RowAreaHeight - 28) / 2, 110, 28);
  // Under South, clear of the step panels at its right.
  tricksRow_->move(std::max(ox, std::min(rowLeft + (rowWidth - tricksRow_->width()) / 2,
                                         ox + eastLeft - 8 - tricksRow_->width())),
                   oy + tricksTop);
  // Right of North, clear of a full North hand that overhangs the table a little.
  const int playLeft = std::max(rowLeft + std::max(rowWidth, 346) + 1, table.right() + 12);
  playPanel_->adjustSize();
  playPanel_->resize(std::max(playPanel_->width(), SideAreaWidth + 40), playPanel_->height());
  playPanel_->move(playLeft, oy + 3);
  // The bid box goes right of East, but moves left when the room is narrower than the arrangement
  // needs.
  const int bidLeft = std::min(room.width() - bidWidth - 10, ox + eastLeft + SideAreaWidth + 10);
  bidBox_->move(bidLeft, table.top());
  // Over the table: the bid review with its close button under it, and the score pad.
  closeBidReview_->adjustSize();
  const int closeHeight = closeBidReview_->height();
  bidReview_->setGeometry(table.left() + 10, table.top() + 8, TableWidth - 20,
                          TableHeight - 16 - closeHeight - 6);
  closeBidReview_->move(table.left() + (TableWidth - closeBidReview_->width()) / 2,
                        table.bottom() - 7 - closeHeight);
  const int padHeight = scorePad_->ContentHeight();
  scorePad_->setGeometry(table.left() + 8, table.top() + (TableHeight - padHeight) / 2,
                         TableWidth - 16, padHeight);
  // The results grid: under the play panel, at the bid box's place unless that would push it off
  // the right edge.
  const int gridTop = playPanel_->geometry().bottom() + 6;
  resultGrid_->move(std::min(bidLeft, room.width() - resultGrid_->width() - 5), gridTop);
  // The results grid may grow only down to the bottom of the arrangement.
  resultGrid_->setProperty("maxHeight", oy + contentHeight - gridTop);
}

void TDeskTop::PlaceRefusalLine() {
  if (!refusal_ || !bidBox_ || !tablePanel_) return;
  const int width = bidBox_->width();
  // The line goes under the bid box while that is shown, and at the table's top while it is
  // hidden.
  const int top = bidBox_->isVisible() ? bidBox_->geometry().bottom() + 6 : tablePanel_->y();
  refusal_->setGeometry(bidBox_->x(), top, width, refusal_->heightForWidth(width));
}

void TDeskTop::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // The menu bar's geometry may change with the window, so the pointer is placed again.
  PlacePointer();
}

void TDeskTop::PlacePointer() {
  if (!pointer_ || !languageMenu_) return;
  // The arrow points up and to the left, at the Language menu's title.
  const QRect title = menuBar()->actionGeometry(languageMenu_->menuAction());
  // The menu bar's coordinates are mapped into the window's, where the pointer lives.
  const QPoint at = menuBar()->mapTo(this, QPoint(title.center().x(), title.bottom() + 1));
  pointer_->move(at);
  pointer_->raise();
}

// ---- Running the table ------------------------------------------------------------------------

void TDeskTop::Do(const std::function<void()>& operation) {
  // Once fatal_ is set, every user action is ignored and the window is not rendered again.
  if (fatal_) return;
  operation();
  Render();
}

void TDeskTop::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // showEvent also runs when the window is shown again after being hidden; the table setup runs
  // only the first time.
  if (shown_) return;
  shown_ = true;
  FormShow();
}

void TDeskTop::FormShow() {
  Busy(true);
  if (InstallLanguage) {
    // The saved language is installed before the texts are built, so both the menus and the table
    // start in it.
    InstallLanguage(options_.Record.LanguageIndex);
    RetranslateUi();
  }
  table_->FormShow(TranslatedTableTexts());
  hands_->ApplyCardLook();
  trickPictures_ =
      PrepareTrickImages(deck_, table_->GameState().CardBackDesign, table_->GameState().TableColor);
  ApplySchemeColours(false);
  Render();
  if (splash_) splash_->close();
  Busy(false);
}

void TDeskTop::FormDestroy() {
  // The table is taken down at most once, and only if it was ever set up by FormShow.
  if (destroyed_ || !shown_) return;
  destroyed_ = true;
  table_->FormDestroy();
}

void TDeskTop::closeEvent(QCloseEvent* event) {
  // While a job runs, the close is refused and remembered in closeAfterJob_; the job is asked to
  // stop.
  if (job_) {
    // A card or lead is being worked out: stop it, then close once the table has let go of it.
    closeAfterJob_ = true;
    job_->request_stop();
    event->ignore();
    return;
  }
  FormDestroy();
  QMainWindow::closeEvent(event);
}

void TDeskTop::changeEvent(QEvent* event) {
  // A language change can arrive before the menus exist; it is acted on only after BuildMenus.
  if (event->type() == QEvent::LanguageChange && fileMenu_) RetranslateUi();
  QMainWindow::changeEvent(event);
}

bool TDeskTop::event(QEvent* event) {
  const bool result = QMainWindow::event(event);
  // Only the first paint of the window is reported.
  if (event->type() == QEvent::Paint && !painted_) {
    painted_ = true;
    // The children paint in the same pass; report once it is over.
    if (FirstPainted) QTimer::singleShot(0, this, [this] { FirstPainted(); });
  }
  return result;
}

void TDeskTop::LanguageClick(int language) {
  if (fatal_) return;
  if (InstallLanguage) InstallLanguage(language);
  // The application posts the change to the windows; this one shows it at once.
  RetranslateUi();
  table_->LanguageClick(language, TranslatedTableTexts(), true);
  OrderGuideItems();
  Render();
}

void TDeskTop::OrderGuideItems() {
  if (!guideItems_[0]) return;
  const int language = options_.Record.LanguageIndex;
  // The guide in the interface language comes first; both English languages use guide 0.
  const std::size_t first =
      language > EnglishUS && language < EnglishUK ? static_cast<std::size_t>(language) : 0;
  // The guide in the interface language first, then the others in the Language menu's order.
  for (QAction* item : guideItems_) helpMenu_->removeAction(item);
  // The first action left after removing the guides is the separator, so the guides are inserted
  // above it.
  QAction* rest = helpMenu_->actions().isEmpty() ? nullptr : helpMenu_->actions().first();
  helpMenu_->insertAction(rest, guideItems_[first]);
  for (std::size_t i = 0; i < guideItems_.size(); ++i)
    if (i != first) helpMenu_->insertAction(rest, guideItems_[i]);
}

void TDeskTop::Help1Click(int guide) {
  if (UserGuide) {
    UserGuide(guide);
  } else {
    ShowMessage(table_->Texts()[TableText::GuideMissing]);
  }
}

bool TDeskTop::eventFilter(QObject* watched, QEvent* event) {
  // A resized scene is laid out again; the hands are redrawn only after the first show.
  if (event->type() == QEvent::Resize && watched == scene_) {
    LayoutScene();
    if (shown_) hands_->Render();
    return false;
  }
  if (event->type() != QEvent::KeyPress || fatal_ || !shown_) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // Only key presses aimed at widgets of this window are handled here.
  if (!widget || widget->window() != this) return false;
  // Dialogs and open menus keep their keys.
  if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return false;
  const auto* keyEvent = static_cast<QKeyEvent*>(event);
  // The bid review keeps the keys that walk through its calls while it has the focus.
  if (bidReview_->TakesKey(keyEvent->key())) return false;
  // A press nobody took travels up to the parents: it was handled on its first stop.
  auto* last = qobject_cast<QWidget*>(lastKeyReceiver_.data());
  // A key left unused propagates up to the parents as the same event, so a press already offered
  // from a child is not offered a second time from an ancestor.
  if (event == lastKey_ && keyEvent->timestamp() == lastKeyTime_ &&
      keyEvent->key() == lastKeyCode_ && last && last != widget && widget->isAncestorOf(last))
    return false;
  const auto press = ToTableKey(keyEvent->key(), keyEvent->modifiers(), keyEvent->nativeScanCode());
  if (!press) return false;
  bool consumed = false;
  // Do renders even when the table does not use the key.
  Do([&] { consumed = table_->FormKeyDown(press->Key, press->Modifiers); });
  if (consumed) return true;
  // Only an unused key is remembered, because only an unused key propagates further.
  lastKey_ = event;
  lastKeyTime_ = keyEvent->timestamp();
  lastKeyCode_ = keyEvent->key();
  lastKeyReceiver_ = watched;
  return false;
}

}  // namespace karvane

#include "desk_top.moc"
