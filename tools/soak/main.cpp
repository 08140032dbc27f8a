// karvane-soak: plays the whole tournament through the table object, as a user who always takes
// the hint would: South's calls from "Make Bid", North's and South's cards from "Hint" and
// "Play Hint", every board scored and recorded as at the table: the score file, and the hand
// history with each board's analysis (every board waits for it). Prints the speed, every message,
// refused call or card and logic error (there should be none), a hand history that does not hold
// every board with its par, and what the computer-South scores against the field, per bidding
// system and overall. With --data the files stay in one folder per system for a later look. With
// --free-bidding South also makes a random legal call at about one turn in three, and the figures
// of the free auctions follow: calls made outside the stored auctions, illegal calls, and how long
// the computer's calls and live leads took. With --engine expert the computer's cards and the
// hints come from the expert player.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "analysis/hand_history.h"
#include "bidding/auction_engine.h"
#include "bidding/call_explanations.h"
#include "table/card_table.h"

namespace {

using namespace karvane;

// Records what the table reports instead of showing it: messages are kept, the two kinds of beep
// are counted, and each timed piece of work is filed as a call time or a lead time. PlaySystem
// reads these figures after each board and at the end.
struct SoakView : TableView {
  std::vector<std::string> Messages;
  int Refused = 0;
  int Warnings = 0;
  std::vector<double> CallTimes, LeadTimes;
  void ShowMessage(const std::string& text) override { Messages.push_back(text); }
  void BeepInfo() override { ++Refused; }
  void BeepWarning() override { ++Warnings; }
  // Only TableWork::ComputerCall goes to CallTimes. Every other kind of work is filed as a lead
  // time.
  void WorkTimed(TableWork work, double seconds) override {
    (work == TableWork::ComputerCall ? CallTimes : LeadTimes).push_back(seconds);
  }
  // Throwing turns a fatal report into a std::logic_error. PlaySystem catches it per board, counts
  // it as a logic error and goes on with the next board, so one failure does not end the run.
  void Fatal(const std::string& text) override { throw std::logic_error(text); }
};

// Figures for one bidding system. main adds them into a running total for the "all" line and the
// exit status.
struct SystemFigures {
  int Boards = 0;
  int LogicErrors = 0;
  int Messages = 0;
  int Refused = 0;
  // Boards missing from the hand history, or there without par.
  int Unrecorded = 0;
  // Percent divides this by 20 per board. For example, 3 boards with 30 matchpoints give 100 * 30
  // / 60 = 50%.
  double Matchpoints = 0;  // scale "1, 1/2, 0"
  double Seconds = 0;
  // Free bidding.
  int RandomCalls = 0;
  int OffStoredCalls = 0;  // calls made after the auction left the stored ones
  int FreeAuctions = 0;
  int IllegalCalls = 0;
  std::vector<double> CallTimes, LeadTimes;
};

// Mean and 99th percentile, in milliseconds.
std::string TimeFigures(std::vector<double> seconds) {
  if (seconds.empty()) return "none";
  std::sort(seconds.begin(), seconds.end());
  double sum = 0;
  for (double s : seconds) sum += s;
  // The 99th-percentile index is size * 99 / 100, clamped to the last element. For 50 times it is
  // 49 (the maximum), for 200 times it is 198, and for one time it is 0.
  const std::size_t p99 = std::min(seconds.size() - 1, seconds.size() * 99 / 100);
  char text[96];
  std::snprintf(text, sizeof text, "mean %.3f ms, p99 %.3f ms, max %.3f ms (%zu)",
                1000 * sum / static_cast<double>(seconds.size()), 1000 * seconds[p99],
                1000 * seconds.back(), seconds.size());
  return text;
}

// A legal call for the seat to call, every legal call equally likely.
TCallCode RandomLegalCall(const std::vector<std::string>& callsSoFar, std::mt19937& random) {
  // Each code from CallRedouble to LastBid is tried against the auction so far, and CheckCall
  // keeps only those without a fault. If none is legal, a pass is returned.
  const std::vector<TCallCode> calls = CallCodes(callsSoFar);
  std::vector<TCallCode> legal;
  for (TCallCode call = CallRedouble; call <= LastBid; ++call) {
    if (CheckCall(calls, call) == CallFault::None) legal.push_back(call);
  }
  if (legal.empty()) return CallPass;
  return legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(random)];
}

// Every board played is in the history, whole and with its par, in the order played.
int UnrecordedBoards(const std::filesystem::path& history, const std::vector<std::string>& keys) {
  // When the history cannot be read, every played board counts as unrecorded.
  const HistoryContents contents = ReadHistory(history);
  if (!contents.Error.empty()) {
    std::printf("  %s\n", contents.Error.English().c_str());
    return static_cast<int>(keys.size());
  }
  if (contents.Pbn.IncompleteTail) std::printf("  %s: a game cut short\n", history.c_str());
  int missing = 0;
  // Games are matched by position. Game i must carry the i-th played board's key and a par, and
  // have no problems. A short history therefore marks each board past its end.
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const PbnGame* game = i < contents.Pbn.Games.size() ? &contents.Pbn.Games[i] : nullptr;
    if (!game || game->Board.BoardKey != keys[i] || !game->Board.Par || !game->Problems.empty()) {
      std::printf("  board %s: not in the hand history with its par\n", keys[i].c_str());
      ++missing;
    }
  }
  // Games beyond the boards played also count toward the unrecorded total.
  if (contents.Pbn.Games.size() > keys.size()) {
    std::printf("  %s: %zu games for %zu boards\n", history.c_str(), contents.Pbn.Games.size(),
                keys.size());
    missing += static_cast<int>(contents.Pbn.Games.size() - keys.size());
  }
  return missing;
}

// Plays up to maxBoards boards of one system in its own folder, from a freshly emptied folder to
// the final history check. It returns that system's figures.
SystemFigures PlaySystem(int system, int maxBoards, int skill, bool freeBidding, bool expert,
                         const std::filesystem::path& folder, const ResourceSource& resources) {
  // The folder is emptied first, so with --data an earlier run's score file and hand history are
  // lost.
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
  // The table seed and the random-call generator both depend on the system number. Each system
  // therefore gets its own stream, and repeated runs make the same free-bidding calls.
  setup.Seed = 20261212u + static_cast<std::uint32_t>(system);
  CardTable table(setup, options, view);
  if (freeBidding) table.SettingsFile().SetBidding(BiddingMode::Free);
  std::mt19937 random(4242u + static_cast<std::uint32_t>(system));
  if (expert) table.SettingsFile().SetComputerPlayMode(ComputerPlay::Expert);
  SystemFigures f;
  std::vector<std::string> keys;
  const auto start = std::chrono::steady_clock::now();
  table.FormShow(TableTexts{});
  // Prints each pending message with the board label event * 4 + session + 1 and the board number.
  // It adds the messages to the count, then clears them so none is counted twice.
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
      // The board loop stops as soon as the newest message after a new hand equals the table text
      // at index 13. That message is still printed and counted by report("exit").
      if (!view.Messages.empty() && view.Messages.back() == EnglishTableTexts[13]) break;
      // The guard caps an auction at 100 turns. A board still stuck in the auction is caught by
      // the phase check below.
      for (int guard = 0; guard < 100 && g.GamePhase == PhaseAuction; ++guard) {
        // One value in three, so South calls at random on about a third of its turns.
        if (freeBidding && std::uniform_int_distribution<int>(0, 2)(random) == 0) {
          table.BidCall(RandomLegalCall(g.CallsSoFar, random));
          ++f.RandomCalls;
        } else {
          table.ButMakeBidClick();
        }
      }
      if (freeBidding) {
        // Counts the calls made after the auction left its stored prefix. Any such call marks the
        // auction as free.
        const int off = g.CallCount - StoredPrefixLength(g);
        f.OffStoredCalls += off;
        if (off > 0) ++f.FreeAuctions;
        const std::vector<TCallCode> calls = CallCodes(g.CallsSoFar);
        // When fewer codes than calls come back, that counts as one illegal call. Each converted
        // call is then rechecked against only the calls before it.
        if (calls.size() != g.CallsSoFar.size()) ++f.IllegalCalls;
        for (std::size_t i = 0; i < calls.size(); ++i) {
          const std::vector<TCallCode> before(calls.begin(), calls.begin() + static_cast<long>(i));
          if (CheckCall(before, calls[i]) != CallFault::None) ++f.IllegalCalls;
        }
      }
      // Moves past the end of the auction into play.
      if (g.GamePhase == PhaseAuctionOver) table.EOBStartClick();
      // Up to 400 steps of play. A complete trick is cleared with a click on the table; otherwise
      // the hint is asked for and played.
      for (int guard = 0; guard < 400 && g.GamePhase == PhasePlay; ++guard) {
        if (g.TrickComplete) {
          table.TableClick();
        } else {
          table.ButHintClick();
          table.ButPlayHintClick();
        }
      }
      // An unfinished board is counted as a logic error and left out of the keys. The continue
      // also skips report(""), so its messages are printed with the next board's label.
      if (g.GamePhase != PhaseScored) {
        std::printf("  board %d.%d: not finished (phase %d)\n",
                    table.EventIndex() * 4 + table.SessionIndex() + 1, table.BoardNumber(),
                    g.GamePhase);
        ++f.LogicErrors;
        continue;
      }
      ++f.Boards;
      f.Matchpoints += table.ScoredResult().Matchpoints;
      // The key is recorded only for a scored board, so UnrecordedBoards expects exactly these
      // boards in this order.
      keys.push_back(BoardKey(table.EventIndex(), table.SessionIndex(), table.BoardNumber()));
      // As a user reading the score pad would: the board's analysis is in before the next.
      if (!table.Recorder().WaitForAnalyses(std::chrono::minutes(2))) {
        std::printf("  board %s: no analysis after two minutes\n", keys.back().c_str());
        ++f.LogicErrors;
      }
    } catch (const std::logic_error& e) {
      // Only the board number is printed here, without the event and session label.
      std::printf("  board %d: %s\n", table.BoardNumber(), e.what());
      ++f.LogicErrors;
    }
    report("");
  }
  table.FormDestroy();
  report("exit");
  f.Unrecorded = UnrecordedBoards(HistoryPath(folder, "Soak"), keys);
  // Refused calls or cards and warnings are reported as one figure.
  f.Refused = view.Refused + view.Warnings;
  f.CallTimes = std::move(view.CallTimes);
  f.LeadTimes = std::move(view.LeadTimes);
  f.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return f;
}

// "Std American" gives "Std-American".
std::string FolderName(std::string name) {
  for (char& c : name) {
    if (c == ' ' || c == '/') c = '-';
  }
  return name;
}

// A system with no scored boards shows as 50%.
double Percent(const SystemFigures& f) {
  return f.Boards == 0 ? 50.0 : 100.0 * f.Matchpoints / (20.0 * f.Boards);
}

}  // namespace

int main(int argc, char** argv) {
  // The default of 351 boards is only a cap, since the loop also ends on the table text checked
  // above. skill is stored as ThinkingTime.
  int maxBoards = 351, skill = 4;
  bool freeBidding = false;
  bool expert = false;
  std::vector<int> systems;
  std::filesystem::path data;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--boards" && i + 1 < argc) {
      // std::atoi gives 0 for text that is not a number, and with --boards 0 no board is played.
      maxBoards = std::atoi(argv[++i]);
    } else if (arg == "--skill" && i + 1 < argc) {
      skill = std::atoi(argv[++i]);
    } else if (arg == "--free-bidding") {
      freeBidding = true;
    } else if (arg == "--engine" && i + 1 < argc &&
               (std::strcmp(argv[i + 1], "classic") == 0 ||
                std::strcmp(argv[i + 1], "expert") == 0)) {
      // Only "classic" or "expert" is accepted. Any other value, or a missing one, falls through
      // to the usage text.
      expert = std::strcmp(argv[++i], "expert") == 0;
    } else if (arg == "--system" && i + 1 < argc) {
      systems.push_back(std::atoi(argv[++i]));
    } else if (arg == "--data" && i + 1 < argc) {
      data = argv[++i];
    } else {
      std::printf(
          "usage: karvane-soak [--boards N] [--skill K] [--system S]... [--data DIR]\n"
          "                    [--free-bidding] [--engine classic|expert]\n"
          "Plays the tournament through the table for each bidding system (S: 0 Danish Plus,\n"
          "2 Norwegian, 3 Std American, 4 Swedish MS, 5 Acol Plus, 6 Std English), taking every\n"
          "hint. --data DIR keeps the score file and the hand history of each system in a folder\n"
          "of DIR named after it (emptied first); without it they go to a scratch folder that is\n"
          "removed at the end. --free-bidding: South makes a random legal call at about one turn\n"
          "in three and the computer bids on off the stored auctions. --engine expert: the\n"
          "computer's cards and the hints come from the expert player (the opening leads stay\n"
          "the stored ones). Exit status 1 when any message, refused call or card, illegal call,\n"
          "logic error or board missing from the hand history occurred.\n");
      return 2;
    }
  }
  // Without --system, every system marked Available is played, in index order.
  if (systems.empty()) {
    for (int s = 0; s < static_cast<int>(BiddingSystems.size()); ++s) {
      if (BiddingSystems[s].Available) systems.push_back(s);
    }
  }
  const EmbeddedResources resources;
  const bool keep = !data.empty();
  // The scratch folder's name carries the process id, so runs side by side do not share one
  // folder.
  const auto root = keep ? data
                         : std::filesystem::temp_directory_path() /
                               ("karvane-soak-" + std::to_string(::getpid()));
  SystemFigures all;
  const auto print = [](const std::string& name, const SystemFigures& f) {
    std::printf(
        "%-18s %3d boards  %6.1f boards/s  %d logic errors  %d messages  %d refused  "
        "%d unrecorded  %5.1f%%\n",
        name.c_str(), f.Boards, f.Seconds > 0 ? f.Boards / f.Seconds : 0.0, f.LogicErrors,
        f.Messages, f.Refused, f.Unrecorded, Percent(f));
  };
  for (int system : systems) {
    std::string name(BiddingSystems[system].Caption);
    // Ampersands are removed from the caption before it names the folder and the printed line.
    std::erase(name, '&');
    const SystemFigures f = PlaySystem(system, maxBoards, skill, freeBidding, expert,
                                       root / FolderName(name), resources);
    print(name, f);
    all.Boards += f.Boards;
    all.LogicErrors += f.LogicErrors;
    all.Messages += f.Messages;
    all.Refused += f.Refused;
    all.Unrecorded += f.Unrecorded;
    all.Matchpoints += f.Matchpoints;
    all.Seconds += f.Seconds;
    if (freeBidding) {
      std::printf(
          "  free bidding: %d random calls, %d free auctions, %d calls outside the stored "
          "auctions, %d illegal calls\n",
          f.RandomCalls, f.FreeAuctions, f.OffStoredCalls, f.IllegalCalls);
      std::printf("  computer call time: %s\n", TimeFigures(f.CallTimes).c_str());
      std::printf("  live lead time: %s\n", TimeFigures(f.LeadTimes).c_str());
      all.RandomCalls += f.RandomCalls;
      all.FreeAuctions += f.FreeAuctions;
      all.OffStoredCalls += f.OffStoredCalls;
      all.IllegalCalls += f.IllegalCalls;
      all.CallTimes.insert(all.CallTimes.end(), f.CallTimes.begin(), f.CallTimes.end());
      all.LeadTimes.insert(all.LeadTimes.end(), f.LeadTimes.begin(), f.LeadTimes.end());
    }
  }
  print("all", all);
  if (freeBidding) {
    std::printf(
        "free bidding: %d random calls, %d free auctions, %d calls outside the stored "
        "auctions, %d illegal calls, %d logic errors\n",
        all.RandomCalls, all.FreeAuctions, all.OffStoredCalls, all.IllegalCalls, all.LogicErrors);
    std::printf("computer call time: %s\n", TimeFigures(all.CallTimes).c_str());
    std::printf("live lead time: %s\n", TimeFigures(all.LeadTimes).c_str());
  }
  if (keep) {
    std::printf("score files and hand histories kept in %s\n", root.c_str());
  } else {
    std::filesystem::remove_all(root);
  }
  // Any message, refused call or card, illegal call, logic error or unrecorded board gives exit
  // status 1. The matchpoints and times never affect it.
  return all.LogicErrors + all.Messages + all.Refused + all.IllegalCalls + all.Unrecorded == 0 ? 0
                                                                                               : 1;
}
