// A running table on the small fixture tournament, with a view that records what the table asks
// of the window.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/text_forms.h"
#include "table/card_table.h"

namespace karvane {

struct RecordingView : TableView {
  std::vector<std::string> Messages;
  int InfoBeeps = 0;
  int WarningBeeps = 0;
  int Pauses = 0;
  int Repaints = 0;
  int PreferencesShown = 0;
  int Scored = 0;
  std::function<void()> OnPause;
  std::function<bool()> OnPreferences;
  std::optional<HandChoice> Choice;

  void ShowMessage(const std::string& text) override { Messages.push_back(text); }
  void BeepInfo() override { ++InfoBeeps; }
  void BeepWarning() override { ++WarningBeeps; }
  void Pause(double) override {
    ++Pauses;
    if (OnPause) OnPause();
  }
  void Repaint() override { ++Repaints; }
  bool AskPreferences() override {
    ++PreferencesShown;
    return OnPreferences ? OnPreferences() : false;
  }
  std::optional<HandChoice> ChooseHand(int, int) override { return Choice; }
  void BoardScored() override { ++Scored; }
  // Jobs run here; OnJob, when set, decides whether one runs (false: as if the program stopped).
  int Jobs = 0;
  std::function<bool()> OnJob;
  bool RunJob(const std::function<void(std::stop_token)>& work) override {
    ++Jobs;
    if (OnJob && !OnJob()) {
      std::stop_source stopped;
      stopped.request_stop();
      work(stopped.get_token());
      return false;
    }
    work(std::stop_token{});
    return true;
  }
  void Fatal(const std::string& text) override { throw std::logic_error(text); }
};

class TableTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("karvane-table-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    options_ = std::make_unique<Options>(folder_);
    options_->LoadOptions();
  }
  void TearDown() override {
    table_.reset();
    std::filesystem::remove_all(folder_);
  }

  // A table after the main window's first showing; the player is named unless name is empty.
  CardTable& Open(const std::string& name = "Tester") {
    options_->Record.SetPlayerName(name);
    TableSetup setup;
    setup.Env.TestMode = true;
    setup.Env.DataFolder = folder_;
    setup.Env.ProgramFolder = folder_;
    setup.Resources = &resources_;
    setup.Seed = 7;
    setup.Analyse = analyse_;
    table_ = std::make_unique<CardTable>(setup, *options_, view_);
    if (freeBidding_) table_->SettingsFile().SetBidding(BiddingMode::Free);
    table_->FormShow(TableTexts{});
    return *table_;
  }

  std::vector<std::string> Calls() const { return table_->GameState().CallsSoFar; }
  const TableScreen& Screen() const { return table_->Screen(); }
  Game& G() { return table_->GameState(); }

  // Plays the board to its end: the user's card is the preselected one (Enter), and every
  // finished trick is cleared with Enter.
  void PlayOutByEnter() {
    for (int guard = 0; guard < 200 && G().GamePhase == PhasePlay; ++guard)
      table_->FormKeyDown(CardTable::KeyEnter);
    ASSERT_EQ(G().GamePhase, PhaseScored);
  }

  std::filesystem::path folder_;
  FolderResources resources_{std::filesystem::path(KARVANE_FIXTURES) / "table"};
  std::unique_ptr<Options> options_;
  RecordingView view_;
  bool freeBidding_ = false;
  // How the table analyses its scored boards; the double-dummy analysis when empty.
  AnalysisRunner::AnalyseFunction analyse_;
  std::unique_ptr<CardTable> table_;
};

}  // namespace karvane
