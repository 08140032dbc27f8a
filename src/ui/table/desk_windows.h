// The windows around the table, connected to the main window's hooks: preferences, the printed
// hand report, the results windows, the user guides, the about window, the trace window, the
// interface language, and the analysis and hand history of every board.
#pragma once

#include <memory>

namespace karvane {

class BoardRecorder;
class LanguageManager;
class Options;
class TDeskTop;
class THelpForm;

// The windows that live as long as the main window.
struct DeskWindows {
  THelpForm* Help = nullptr;
  BoardRecorder* Recorder = nullptr;
};

// Connects every hook of the main window to its window. languages must outlive the desk.
DeskWindows ConnectWindows(TDeskTop& desk, Options& options, LanguageManager& languages);

// The end of every board (analysis, par on the score pad, hand history), "Analyse This Hand" and
// "Save Hand as PBN...". Part of ConnectWindows.
BoardRecorder* ConnectBoardRecorder(TDeskTop& desk);

}  // namespace karvane
