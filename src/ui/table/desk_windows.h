// The windows around the table, connected to the main window's hooks: preferences, the printed
// hand report, the results windows, the user guides, the about window, the trace window, the
// interface language, and the analysis window and PBN file of the scored board.
#pragma once

#include <memory>

namespace karvane {

class LanguageManager;
class Options;
class TDeskTop;
class THelpForm;
class ScoredBoardActions;

// The windows that live as long as the main window.
struct DeskWindows {
  THelpForm* Help = nullptr;
  ScoredBoardActions* Scored = nullptr;
};

// Connects every hook of the main window to its window. languages must outlive the desk.
DeskWindows ConnectWindows(TDeskTop& desk, Options& options, LanguageManager& languages);

// The analysis window of the scored board, "Analyse This Hand" and "Save Hand as PBN...". Part of
// ConnectWindows.
ScoredBoardActions* ConnectScoredBoard(TDeskTop& desk);

}  // namespace karvane
