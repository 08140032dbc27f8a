#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "boards/options.h"
#include "core/environment.h"
#include "core/resources.h"
#include "ui/common/app_look.h"
#include "ui/common/language.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/splash_screen.h"
#include "ui/table/desk_top.h"
#include "ui/table/desk_windows.h"

namespace {

// Milliseconds since the process started (the kernel's start time, so the loading of the
// program and its libraries counts too); -1 where that cannot be read.
double MillisecondsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // Field 22 (start time in clock ticks since boot) counts from after the command's ")".
  const auto close = text.rfind(')');
  if (close == std::string::npos) return -1;
  std::size_t at = close + 2;
  for (int field = 3; field < 22 && at != std::string::npos; ++field) at = text.find(' ', at) + 1;
  if (at == std::string::npos || at == 0) return -1;
  const double started = std::strtod(text.c_str() + at, nullptr) / sysconf(_SC_CLK_TCK);
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return (static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9 - started) * 1000.0;
}

}  // namespace

int main(int argc, char* argv[]) {
  const auto mainStarted = std::chrono::steady_clock::now();
  std::error_code ec;
  const auto startFolder = std::filesystem::current_path(ec);
  const auto environment = karvane::StartUpEnvironment(startFolder, karvane::CurrentProgramFile(),
                                                       karvane::DefaultUserDataFolder());
  karvane::Options options(environment.DataFolder);
  const std::string optionsProblem = options.LoadOptions();

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Karvane"));
  QApplication::setWindowIcon(karvane::ProgramIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral("karvane"));
  karvane::PrepareApplication();
  karvane::LanguageManager languages;
  languages.SetLanguage(options.Record.LanguageIndex);

  // The splash picture stays up while the table loads.
  auto* splash = new karvane::TSplashScreen;
  splash->setAttribute(Qt::WA_DeleteOnClose);
  splash->ShowAndPaint();
  if (!optionsProblem.empty())
    QMessageBox::warning(nullptr, QStringLiteral("Karvane"),
                         QString::fromStdString(optionsProblem));

  static const karvane::EmbeddedResources resources;
  karvane::TableSetup setup;
  setup.Env = environment;
  setup.Resources = &resources;
  karvane::TDeskTop desk(setup, options);
  desk.SetSplash(splash);
  karvane::ConnectWindows(desk, options, languages);

  // KARVANE_STARTUP_MS=1 prints how long the window took to appear; =exit also ends the run.
  if (const char* timing = std::getenv("KARVANE_STARTUP_MS")) {
    const bool exitAfter = std::string(timing) == "exit";
    desk.FirstPainted = [mainStarted, exitAfter] {
      const double sinceMain =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - mainStarted)
              .count();
      std::printf("karvane: window painted %.0f ms after process start (%.0f ms after main)\n",
                  MillisecondsSinceProcessStart(), sinceMain);
      std::fflush(stdout);
      if (exitAfter) QApplication::quit();
    };
  }

  // Without a window manager a maximise request is ignored; start at the screen's size anyway.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    desk.setGeometry(screen->availableGeometry());
  desk.showMaximized();
  return QApplication::exec();
}
