#include "ui/table/desk_windows.h"

#include "scoring/hand_report.h"
#include "scoring/tournament_results.h"
#include "ui/common/language.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/debugger.h"
#include "ui/dialogs/help_form.h"
#include "ui/dialogs/setup_options.h"
#include "ui/results/report_labels.h"
#include "ui/results/results_form.h"
#include "ui/results/total_results.h"
#include "ui/table/board_recorder.h"
#include "ui/table/desk_top.h"

namespace karvane {

DeskWindows ConnectWindows(TDeskTop& desk, Options& options, LanguageManager& languages) {
  DeskWindows windows;
  windows.Help = new THelpForm(&desk);
  const auto settings = [&options] { return ResultsSettings{options.Record.ScoringScale, '.'}; };
  desk.InstallLanguage = [&languages](int language) { languages.SetLanguage(language); };
  desk.PreferencesDialog = [&desk, &options] {
    TSetupOptions dialog(options, desk.Table().SettingsFile(), desk.Deck(), &desk);
    return dialog.exec() == QDialog::Accepted;
  };
  desk.PrintHand = [&desk] {
    CardTable& table = desk.Table();
    if (table.GameState().GamePhase != PhaseScored) return;
    TReportLabels::PrintReport(
        &desk,
        MakeHandReportData(table.GameState(), table.ScoredResult(), table.SessionString(),
                           table.Screen().CallMeanings),
        desk.TextStyle());
  };
  desk.SessionResults = [&desk, settings] {
    CardTable& table = desk.Table();
    TResultsForm form(table.Scores().List(), BoardCountsOf(table.Boards()), settings(),
                      desk.TextStyle(), table.EventIndex(), table.SessionIndex(), &desk);
    form.exec();
  };
  desk.TournamentResults = [&desk, settings] {
    CardTable& table = desk.Table();
    TTotalResults form(table.Scores().List(), BoardCountsOf(table.Boards()), settings(),
                       desk.TextStyle(), &desk);
    if (form.exec() == TTotalResults::ReplayResult) {
      if (const auto target = form.Replay()) {
        table.ReplayBoard(target->Event, target->Session, target->Board);
        desk.Render();
      }
    }
  };
  desk.UserGuide = [help = windows.Help](int guide) {
    help->ShowGuide(guide != 0 ? EnglishGuide : DanishGuide);
  };
  desk.About = [&desk] {
    TAboutBox about(&desk);
    about.exec();
  };
  InstallTraceWindow(desk.Table().Engine(), &desk);
  windows.Recorder = ConnectBoardRecorder(desk);
  return windows;
}

BoardRecorder* ConnectBoardRecorder(TDeskTop& desk) {
  auto* recorder = new BoardRecorder(desk);
  desk.Scored = [recorder, before = desk.Scored] {
    if (before) before();
    recorder->BoardScored();
  };
  desk.ScorePadExtra = [recorder](std::array<std::array<std::string, 2>, 7>& pad) {
    recorder->AddToScorePad(pad);
  };
  desk.AnalyseHand = [recorder] { recorder->AnalyseHand(); };
  desk.SaveHandAsPbn = [recorder] { recorder->SaveHandAsPbn(); };
  return recorder;
}

}  // namespace karvane
