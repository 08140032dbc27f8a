// A real main window on the small fixture tournament, in test mode, with helpers that act as a
// user: clicks on buttons, cards and the table, keys to the focused control, menu shortcuts.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ui/common/app_look.h"
#include "ui/table/bid_box.h"
#include "ui/table/desk_top.h"
#include "ui/table/hands_view.h"
#include "ui/table/scene_view.h"
#include "ui/test_app.h"

namespace karvane {

class DeskTopTest : public testing::Test {
 protected:
  void SetUp() override {
    TestApp();
    static const bool styled = [] {
      PrepareApplication();
      return true;
    }();
    (void)styled;
    folder_ = std::filesystem::temp_directory_path() /
              ("karvane-ui-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    options_ = std::make_unique<Options>(folder_);
    options_->LoadOptions();
  }

  void TearDown() override {
    desk_.reset();
    std::filesystem::remove_all(folder_);
  }

  // The window after its first showing; the player is named unless name is empty.
  TDeskTop& Open(const std::string& name = "Tester", QSize size = {1280, 720}) {
    options_->Record.SetPlayerName(name);
    TableSetup setup;
    setup.Env.TestMode = true;
    setup.Env.DataFolder = folder_;
    setup.Env.ProgramFolder = folder_;
    setup.Resources = &resources_;
    setup.Seed = 7;
    desk_ = std::make_unique<TDeskTop>(setup, *options_);
    desk_->MessageHook = [this](const std::string& text) { messages_.push_back(text); };
    desk_->resize(size);
    desk_->show();
    desk_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(desk_.get()));
    return *desk_;
  }

  CardTable& Table() { return desk_->Table(); }
  Game& G() { return desk_->Table().GameState(); }
  const TableScreen& Screen() { return desk_->Table().Screen(); }
  std::vector<std::string> Calls() { return G().CallsSoFar; }

  void Click(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->isVisible()) << widget->objectName().toStdString();
    QTest::mouseClick(widget, Qt::LeftButton);
  }
  void ClickButton(const char* name) { Click(desk_->Button(QString::fromLatin1(name))); }
  void ClickBid(const char* name) { Click(desk_->BidPad()->Button(QString::fromLatin1(name))); }
  // Drags a card by (offset) with the button held longer than a click, and lets it go.
  void Drag(TMyCard* card, QPoint offset) {
    const QPoint grip(10, 10);
    QTest::mousePress(card, Qt::LeftButton, {}, grip);
    QMouseEvent move(QEvent::MouseMove, QPointF(grip + offset), card->mapToGlobal(grip + offset),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(card, &move);
    QTest::qWait(TCard::ClickMilliseconds() + 50);
    QTest::mouseRelease(card, Qt::LeftButton, {}, grip);
  }
  // A click at a point of the window, found the way the platform finds it (through the cards
  // lying on the table, which let clicks pass).
  void ClickAt(QWidget* widget, QPoint point) {
    SceneView* view = desk_->View();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->MapFromScene(widget, point));
  }
  // A key as the keyboard gives it: to the window, which hands it to its focused control.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(desk_->windowHandle(), key, modifiers);
  }
  void Keys(const char* text) {
    for (const char* c = text; *c; ++c) Key(static_cast<Qt::Key>(*c));
  }

  // The card control of seat showing card w.
  TMyCard* CardOf(TSeat seat, CardWord w) {
    const int k = G().Hands[seat].IndexOfCard(w);
    return k > 0 ? desk_->Hands().Card(seat, k) : nullptr;
  }

  // Plays the board to its end with the mouse: the preselected card of the seat to play (any
  // playable one when none), and a click on the table after every trick.
  void PlayOutByMouse() {
    for (int guard = 0; guard < 200 && G().GamePhase == PhasePlay; ++guard) {
      if (G().TrickComplete) {
        ClickAt(desk_->TableWidget(), desk_->TableWidget()->rect().center());
        continue;
      }
      TMyCard* card = CardOf(G().SeatToPlay, G().SelectedCard);
      if (!card || !card->isVisible() || !card->isEnabled()) {
        card = nullptr;
        for (int k = 1; k <= 13 && !card; ++k) {
          TMyCard* c = desk_->Hands().Card(G().SeatToPlay, k);
          if (c->isVisible() && c->isEnabled() && c->OKtoPlay()) card = c;
        }
      }
      ASSERT_NE(card, nullptr) << "no playable card for seat " << int(G().SeatToPlay);
      Click(card);
    }
    ASSERT_EQ(G().GamePhase, PhaseScored);
  }

  // Saves a picture of the whole window into the build folder's screenshots.
  void Screenshot(const std::string& name) {
    const std::filesystem::path folder(KARVANE_SCREENSHOT_DIR);
    std::filesystem::create_directories(folder);
    QApplication::processEvents();
    EXPECT_TRUE(desk_->grab().save(QString::fromStdString((folder / (name + ".png")).string())));
  }

  std::filesystem::path folder_;
  FolderResources resources_{std::filesystem::path(KARVANE_FIXTURES) / "table"};
  std::unique_ptr<Options> options_;
  std::unique_ptr<TDeskTop> desk_;
  std::vector<std::string> messages_;
};

}  // namespace karvane
