#include <QApplication>
#include <QScreen>

#include <filesystem>

#include "core/environment.h"
#include "ui/desk_top.h"

int main(int argc, char* argv[]) {
  std::error_code ec;
  const auto startFolder = std::filesystem::current_path(ec);
  const auto environment = karvane::StartUpEnvironment(startFolder, karvane::CurrentProgramFile(),
                                                       karvane::DefaultUserDataFolder());
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Karvane"));
  karvane::TDeskTop desk(environment);
  // Without a window manager a maximise request is ignored; start at the screen's size anyway.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    desk.setGeometry(screen->availableGeometry());
  desk.showMaximized();
  return QApplication::exec();
}
