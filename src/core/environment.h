// Where the program lives and keeps its files, and whether test mode is on.
#pragma once

#include <filesystem>
#include <string>

#include "core/problem.h"

namespace karvane {

struct Environment {
  // A file "RFR.CDA" existed in the folder the program was started from.
  bool TestMode = false;
  // The folder of the program file.
  std::filesystem::path ProgramFolder;
  // Where "Options.dat", the score files and scratch files live: the program's folder when it is
  // writable and the program is not an installed copy, otherwise the per-user data folder.
  std::filesystem::path DataFolder;
};

inline constexpr const char* TestModeMarker = "RFR.CDA";

// startFolder: the working folder at start; programFile: the program's own file;
// userDataFolder: the per-user fallback, used when the program's folder cannot be written.
Environment StartUpEnvironment(const std::filesystem::path& startFolder,
                               const std::filesystem::path& programFile,
                               const std::filesystem::path& userDataFolder);

// The program file of this process and the per-user data folder ($XDG_DATA_HOME/karvane or
// ~/.local/share/karvane).
std::filesystem::path CurrentProgramFile();
std::filesystem::path DefaultUserDataFolder();

bool IsWritableFolder(const std::filesystem::path& folder);

// The desktop entry an installation puts beside the program: <prefix>/bin holds the program,
// <prefix>/share/applications this entry.
inline constexpr const char* DesktopEntryName = "karvane.desktop";

// Whether the program in this folder is an installed copy: the folder is "bin" and the
// installation's desktop entry lies in the "share/applications" folder next to it. An installed
// copy keeps the user's files in the per-user folder even when it could write its own folder
// (an installation under the home folder).
bool IsInstalledProgramFolder(const std::filesystem::path& programFolder);

// Replaces a file's contents as one step: the bytes go to a temporary file in the same folder,
// which is flushed and renamed over the target, so a crash never leaves a half-written file.
// Returns an empty string on success, else a message naming the file and the reason.
Problem WriteFileAtomically(const std::filesystem::path& file, const std::string& bytes);

}  // namespace karvane
