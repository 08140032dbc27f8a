#include <QApplication>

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
  desk.showMaximized();
  return QApplication::exec();
}
