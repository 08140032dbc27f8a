// The windows around the table, connected to the main window's hooks: preferences, the printed
// hand report, the results windows, the user guides, the about window, the trace window and the
// interface language.
#pragma once

#include <memory>

namespace karvane {

class LanguageManager;
class Options;
class TDeskTop;
class THelpForm;

// The windows that live as long as the main window.
struct DeskWindows {
  THelpForm* Help = nullptr;
};

// Connects every hook of the main window to its window. languages must outlive the desk.
DeskWindows ConnectWindows(TDeskTop& desk, Options& options, LanguageManager& languages);

}  // namespace karvane
