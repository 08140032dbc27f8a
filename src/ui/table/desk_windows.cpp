/*
 * Fills the main window's hooks with lambdas that open the windows around the table or act on the
 * table when called. The lambdas hold references to the desk, the options and the language
 * manager, so all three must outlive any later call of a hook. The help form is created once,
 * parented to the desk, and shared by the user-guide hook. The scored board's two hooks are
 * connected last, through ConnectScoredBoard, and both objects are handed back in the DeskWindows.
 */
#include "ui/table/desk_windows.h"

#include "scoring/hand_report.h"
#include "scoring/tournament_results.h"
#include "ui/common/language.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/bidding_mode_box.h"
#include "ui/dialogs/debugger.h"
#include "ui/dialogs/help_form.h"
#include "ui/dialogs/setup_options.h"
#include "ui/results/report_labels.h"
#include "ui/results/results_form.h"
#include "ui/results/total_results.h"
#include "ui/table/desk_top.h"
#include "ui/table/scored_board_actions.h"

namespace karvane {

DeskWindows ConnectWindows(TDeskTop& desk, Options& options, LanguageManager& languages) {
  DeskWindows windows;
  windows.Help = new THelpForm(&desk);
  // Reads the options at each call, so a scoring scale changed in preferences reaches results
  // windows opened afterwards.
  const auto settings = [&options] { return ResultsSettings{options.Record.ScoringScale, '.'}; };
  desk.InstallLanguage = [&languages](int language) { languages.SetLanguage(language); };
  // Returns true only when the dialog is accepted; the bidding mode is written to the settings
  // file and saved only when it differs from the stored one.
  desk.PreferencesDialog = [&desk, &options] {
    TSetupOptions dialog(options, desk.Deck(), &desk);
    Settings& settings = desk.Table().SettingsFile();
    dialog.BiddingBox()->SetMode(settings.Bidding());
    if (dialog.exec() != QDialog::Accepted) return false;
    if (dialog.BiddingBox()->Mode() != settings.Bidding()) {
      settings.SetBidding(dialog.BiddingBox()->Mode());
      desk.Table().SaveSettings();
    }
    return true;
  };
  desk.PrintHand = [&desk] {
    CardTable& table = desk.Table();
    // Only a scored board is printed; in any other phase the hook does nothing.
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
    // A replay needs both the replay result and a chosen target; Render then shows the board that
    // was replayed.
    if (form.exec() == TTotalResults::ReplayResult) {
      if (const auto target = form.Replay()) {
        table.ReplayBoard(target->Event, target->Session, target->Board);
        desk.Render();
      }
    }
  };
  // For example, guide EnglishUS with the U.K. interface in force opens the EnglishUK guide; any
  // other guide is passed through unchanged.
  desk.UserGuide = [help = windows.Help, &languages](int guide) {
    // The English guide in British spelling for the U.K. interface.
    help->ShowGuide(GuideForLanguage(
        guide == EnglishUS && languages.Language() == EnglishUK ? EnglishUK : guide));
  };
  desk.About = [&desk] {
    TAboutBox about(&desk);
    about.exec();
  };
  InstallTraceWindow(desk.Table().Engine(), &desk);
  windows.Scored = ConnectScoredBoard(desk);
  return windows;
}

// Both hooks capture the raw pointer, so the returned object must live as long as the desk can
// call them.
ScoredBoardActions* ConnectScoredBoard(TDeskTop& desk) {
  auto* actions = new ScoredBoardActions(desk);
  desk.AnalyseHand = [actions] { actions->AnalyseHand(); };
  desk.SaveHandAsPbn = [actions] { actions->SaveHandAsPbn(); };
  return actions;
}

}  // namespace karvane
