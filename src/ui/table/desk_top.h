// The main window: the card table. A thin view over CardTable: every user action (menu, button,
// card, key) calls the table's operation and then renders the table's screen model and hands;
// what the table reports as an event (message, beep, pause, dialog) comes in through TableView.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>

#include "boards/options.h"
#include "table/card_table.h"
#include "ui/common/card_deck.h"
#include "ui/common/suit_text.h"
#include "ui/table/play_panel.h"

class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

namespace karvane {

class BidBox;
class BidReviewPanel;
class BoardPanel;
class HandsView;
class ResultGridView;
class SceneView;
class ScorePadView;
class TGetHand;
class TablePanel;

class TDeskTop : public QMainWindow, public TableView {
  Q_OBJECT

 public:
  // The table is made at once; its databases are read when the window is first shown.
  TDeskTop(const TableSetup& setup, Options& options, QWidget* parent = nullptr);
  ~TDeskTop() override;

  CardTable& Table() { return *table_; }
  // The card pictures every card of the window shows (the preferences' previews share them).
  CardDeck& Deck() { return deck_; }
  // Shows the table's screen model and hands in every control.
  void Render();

  // ---- Hooks for the windows built elsewhere --------------------------------------------------
  // The preferences dialog on the options record; true when closed with OK.
  std::function<bool()> PreferencesDialog;
  // "Prin&t Hand", "&Session Results", "Tournament Results".
  std::function<void()> PrintHand;
  std::function<void()> SessionResults;
  std::function<void()> TournamentResults;
  // The user guide written in a language (index as the Language menu's, English (U.S.) for the
  // English one); without it the guide counts as missing.
  std::function<void(int guide)> UserGuide;
  std::function<void()> About;
  // Puts the translators of an interface language in place (before the window's texts change).
  std::function<void(int language)> InstallLanguage;
  // A board was scored.
  std::function<void()> Scored;
  // "Analyse This Hand" and "Save Hand as PBN...", on the scored board.
  std::function<void()> AnalyseHand;
  std::function<void()> SaveHandAsPbn;
  // An analysis of a recorded board came in and the window shows it.
  std::function<void()> AnalysisShown;
  // Messages go here instead of a message box when set (tests).
  std::function<void(const std::string& text)> MessageHook;
  // Called once when the window has been painted for the first time.
  std::function<void()> FirstPainted;
  // The splash window: it stays while the first showing lasts (and as long more as the table
  // asks), then closes.
  void SetSplash(QWidget* splash) { splash_ = splash; }

  // ---- TableView -------------------------------------------------------------------------------
  void ShowMessage(const std::string& text) override;
  void ShowProblem(const Problem& problem) override;
  void BeepInfo() override;
  void BeepWarning() override;
  void Pause(double seconds) override;
  void Busy(bool on) override;
  void SplashWait(double seconds) override;
  void Repaint() override;
  bool AskPreferences() override;
  void CardLookChanged() override;
  std::optional<HandChoice> ChooseHand(int event, int session) override;
  void BoardScored() override;
  void Fatal(const std::string& text) override;
  bool RunJob(const std::function<void(std::stop_token)>& work) override;

  // ---- For tests and the windows around it ---------------------------------------------------
  QWidget* Scene() const { return scene_; }
  SceneView* View() const { return view_; }
  QWidget* TableWidget() const;
  HandsView& Hands() const { return *hands_; }
  BidBox* BidPad() const { return bidBox_; }
  BidReviewPanel* BidReview() const { return bidReview_; }
  BoardPanel* DupBd() const { return board_; }
  PlayPanel* ThePlayPanel() const { return playPanel_; }
  TricksRow* TricksWL() const { return tricksRow_; }
  ScorePadView* ScorePad() const { return scorePad_; }
  ResultGridView* ResultGrid() const { return resultGrid_; }
  TGetHand* GetHandDialog() const { return getHand_; }
  QLabel* PointerLabel() const { return pointer_; }
  // Why the last call or card was refused, in the interface language; hidden when nothing was.
  QLabel* RefusalLine() const { return refusal_; }
  QMenu* LanguageMenu() const { return languageMenu_; }
  // A menu item by its name ("NewHandMenu", "BS3", "German", ...).
  QAction* Action(const QString& name) const;
  // A button of the step panels by its name ("EOSNewHand", "TPPBackup", ...).
  QPushButton* Button(const QString& name) const;
  int BeepCount() const { return beeps_; }
  // Whether a job of RunJob is running now.
  bool JobRunning() const { return job_ != nullptr; }
  int RenderCount() const { return renders_; }
  // The suit-symbol style of the texts in force.
  SuitTextStyle TextStyle() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildScene();
  void BuildMenus();
  QPushButton* StepButton(QFrame* panel, const char* name);
  void RetranslateUi();
  void LayoutScene();
  void PlacePointer();
  // Under the bid box while it shows, else in its place at the right of the table.
  void PlaceRefusalLine();
  void RenderMenus(const TableScreen& screen);
  void RenderStepPanels(const TableScreen& screen);
  void ApplyFocus(FocusTarget target);
  // Runs a table operation and renders what it left.
  void Do(const std::function<void()>& operation);
  void LanguageClick(int language);
  void Help1Click(int guide);
  void OrderGuideItems();
  void FormShow();
  void FormDestroy();
  QColor TableColour() const;
  // The colour scheme on the window and the table's scene.
  void ApplySchemeColours(bool refresh);

  TableSetup setup_;
  Options& options_;
  std::unique_ptr<CardTable> table_;
  CardDeck deck_;
  TrickPictures trickPictures_;

  SceneView* view_ = nullptr;
  QWidget* scene_ = nullptr;
  std::array<QLabel*, 4> handAreas_{};
  TablePanel* tablePanel_ = nullptr;
  HandsView* hands_ = nullptr;
  BoardPanel* board_ = nullptr;
  BidBox* bidBox_ = nullptr;
  BidReviewPanel* bidReview_ = nullptr;
  QPushButton* closeBidReview_ = nullptr;
  ScorePadView* scorePad_ = nullptr;
  ResultGridView* resultGrid_ = nullptr;
  PlayPanel* playPanel_ = nullptr;
  TricksRow* tricksRow_ = nullptr;
  QLabel* hcp_ = nullptr;
  QLabel* refusal_ = nullptr;
  QFrame* endofBidding_ = nullptr;
  QFrame* endofScoring_ = nullptr;
  QFrame* playPad_ = nullptr;
  QLabel* pointer_ = nullptr;
  TGetHand* getHand_ = nullptr;

  QMenu* fileMenu_ = nullptr;
  QMenu* optionsMenu_ = nullptr;
  QMenu* systemMenu_ = nullptr;
  QMenu* languageMenu_ = nullptr;
  QMenu* helpMenu_ = nullptr;
  std::array<QAction*, 7> systemItems_{};
  std::array<QAction*, 8> languageItems_{};
  std::array<QAction*, 7> guideItems_{};

  QPointer<QWidget> splash_;
  bool shown_ = false;
  bool destroyed_ = false;
  bool painted_ = false;
  bool fatal_ = false;
  int busy_ = 0;
  // The running job's stop request, and whether the window closes once it has stopped.
  std::stop_source* job_ = nullptr;
  bool closeAfterJob_ = false;
  int beeps_ = 0;
  int renders_ = 0;
  FocusTarget lastFocus_ = FocusTarget::Window;
  bool focusApplied_ = false;
  int languageIcon_ = -2;
  // The key press last passed on unconsumed and where it went, so that the same press reaching
  // the receiver's parents is not handled twice.
  const QEvent* lastKey_ = nullptr;
  quint64 lastKeyTime_ = 0;
  int lastKeyCode_ = 0;
  QPointer<QObject> lastKeyReceiver_;
};

}  // namespace karvane
