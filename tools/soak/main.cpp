// karvane-soak: plays the whole tournament through the table object, as a user who always takes
// the hint would: South's calls from "Make Bid", North's and South's cards from "Hint" and
// "Play Hint", every board scored into a scratch score file. Prints the speed, every message,
// refused call or card and logic error (there should be none), and what the computer-South scores
// against the field, per bidding system and overall.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "table/card_table.h"

namespace {

using namespace karvane;

struct SoakView : TableView {
  std::vector<std::string> Messages;
  int Refused = 0;
  int Warnings = 0;
  void ShowMessage(const std::string& text) override { Messages.push_back(text); }
  void BeepInfo() override { ++Refused; }
  void BeepWarning() override { ++Warnings; }
  void Fatal(const std::string& text) override { throw std::logic_error(text); }
};

struct SystemFigures {
  int Boards = 0;
  int LogicErrors = 0;
  int Messages = 0;
  int Refused = 0;
  double Matchpoints = 0;  // scale "1, 1/2, 0"
  double Seconds = 0;
};

SystemFigures PlaySystem(int system, int maxBoards, int skill, bool expert,
                         const std::filesystem::path& folder, const ResourceSource& resources) {
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  Options options(folder);
  options.LoadOptions();
  options.Record.SetPlayerName("Soak");
  options.Record.BidSystemNo = static_cast<std::uint8_t>(system);
  options.Record.ThinkingTime = static_cast<std::uint8_t>(skill);
  options.Record.ScoringScale = 1;
  SoakView view;
  TableSetup setup;
  setup.Env.TestMode = true;
  setup.Env.DataFolder = setup.Env.ProgramFolder = folder;
  setup.Resources = &resources;
  setup.Seed = 20261212u + static_cast<std::uint32_t>(system);
  CardTable table(setup, options, view);
  if (expert) table.SettingsFile().SetComputerPlayMode(ComputerPlay::Expert);
  SystemFigures f;
  const auto start = std::chrono::steady_clock::now();
  table.FormShow(TableTexts{});
  const auto report = [&](const char* what) {
    for (const auto& m : view.Messages)
      std::printf("  board %d.%d %s: message \"%s\"\n",
                  table.EventIndex() * 4 + table.SessionIndex() + 1, table.BoardNumber(), what,
                  m.c_str());
    f.Messages += static_cast<int>(view.Messages.size());
    view.Messages.clear();
  };
  for (int b = 0; b < maxBoards; ++b) {
    const Game& g = table.GameState();
    try {
      table.NewHandClick();
      if (!view.Messages.empty() && view.Messages.back() == EnglishTableTexts[13]) break;
      for (int guard = 0; guard < 100 && g.GamePhase == PhaseAuction; ++guard)
        table.ButMakeBidClick();
      if (g.GamePhase == PhaseAuctionOver) table.EOBStartClick();
      for (int guard = 0; guard < 400 && g.GamePhase == PhasePlay; ++guard) {
        if (g.TrickComplete) {
          table.TableClick();
        } else {
          table.ButHintClick();
          table.ButPlayHintClick();
        }
      }
      if (g.GamePhase != PhaseScored) {
        std::printf("  board %d.%d: not finished (phase %d)\n",
                    table.EventIndex() * 4 + table.SessionIndex() + 1, table.BoardNumber(),
                    g.GamePhase);
        ++f.LogicErrors;
        continue;
      }
      ++f.Boards;
      f.Matchpoints += table.ScoredResult().Matchpoints;
    } catch (const std::logic_error& e) {
      std::printf("  board %d: %s\n", table.BoardNumber(), e.what());
      ++f.LogicErrors;
    }
    report("");
  }
  table.FormDestroy();
  report("exit");
  f.Refused = view.Refused + view.Warnings;
  f.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return f;
}

double Percent(const SystemFigures& f) {
  return f.Boards == 0 ? 50.0 : 100.0 * f.Matchpoints / (20.0 * f.Boards);
}

}  // namespace

int main(int argc, char** argv) {
  int maxBoards = 351, skill = 4;
  bool expert = false;
  std::vector<int> systems;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--boards" && i + 1 < argc) {
      maxBoards = std::atoi(argv[++i]);
    } else if (arg == "--skill" && i + 1 < argc) {
      skill = std::atoi(argv[++i]);
    } else if (arg == "--engine" && i + 1 < argc &&
               (std::strcmp(argv[i + 1], "classic") == 0 ||
                std::strcmp(argv[i + 1], "expert") == 0)) {
      expert = std::strcmp(argv[++i], "expert") == 0;
    } else if (arg == "--system" && i + 1 < argc) {
      systems.push_back(std::atoi(argv[++i]));
    } else {
      std::printf(
          "usage: karvane-soak [--boards N] [--skill K] [--engine classic|expert] [--system S]...\n"
          "Plays the tournament through the table for each bidding system (S: 0 Danish Plus,\n"
          "2 Norwegian, 3 Std American, 4 Swedish MS, 5 Acol Plus, 6 Std English), taking every\n"
          "hint. --engine expert: the computer's cards and the hints come from the expert player\n"
          "(the opening leads stay the stored ones). Exit status 1 when any message, refused call\n"
          "or card, or logic error occurred.\n");
      return 2;
    }
  }
  if (systems.empty()) {
    for (int s = 0; s < static_cast<int>(BiddingSystems.size()); ++s) {
      if (BiddingSystems[s].Available) systems.push_back(s);
    }
  }
  const EmbeddedResources resources;
  const auto folder =
      std::filesystem::temp_directory_path() / ("karvane-soak-" + std::to_string(::getpid()));
  SystemFigures all;
  for (int system : systems) {
    const SystemFigures f = PlaySystem(system, maxBoards, skill, expert, folder, resources);
    std::printf(
        "%-18s %3d boards  %6.1f boards/s  %d logic errors  %d messages  %d refused  %5.1f%%\n",
        std::string(BiddingSystems[system].Caption).c_str(), f.Boards,
        f.Seconds > 0 ? f.Boards / f.Seconds : 0.0, f.LogicErrors, f.Messages, f.Refused,
        Percent(f));
    all.Boards += f.Boards;
    all.LogicErrors += f.LogicErrors;
    all.Messages += f.Messages;
    all.Refused += f.Refused;
    all.Matchpoints += f.Matchpoints;
    all.Seconds += f.Seconds;
  }
  std::printf(
      "%-18s %3d boards  %6.1f boards/s  %d logic errors  %d messages  %d refused  %5.1f%%\n",
      "all", all.Boards, all.Seconds > 0 ? all.Boards / all.Seconds : 0.0, all.LogicErrors,
      all.Messages, all.Refused, Percent(all));
  std::filesystem::remove_all(folder);
  return all.LogicErrors + all.Messages + all.Refused == 0 ? 0 : 1;
}
