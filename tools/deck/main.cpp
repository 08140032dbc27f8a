// karvane-deck: draws the card deck picture and writes it as resources/CardDeck.bmp (or the file
// named on the command line); with --sheet FILE also writes it as PNG for looking at; with
// --pictures FOLDER also writes the flags, the first run's question mark and pointer, the
// splash picture and the program's icon (under icons/hicolor) there as PNG.
#include <QDir>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

#include "deck_art.h"

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  QStringList args = QGuiApplication::arguments();
  args.removeFirst();
  QString sheet;
  if (const auto at = args.indexOf("--sheet"); at >= 0 && at + 1 < args.size()) {
    sheet = args.at(at + 1);
    args.remove(at, 2);
  }
  QString pictures;
  if (const auto at = args.indexOf("--pictures"); at >= 0 && at + 1 < args.size()) {
    pictures = args.at(at + 1);
    args.remove(at, 2);
  }
  const QString target = args.isEmpty() ? QStringLiteral("resources/CardDeck.bmp") : args.first();

  const QImage indexed = deck::ToPalette(deck::DrawDeck(), deck::DeckPalette());
  if (!deck::WriteBmp8(indexed, target)) {
    std::fprintf(stderr, "karvane-deck: cannot write %s\n", qPrintable(target));
    return 1;
  }
  if (!sheet.isEmpty() && !indexed.convertToFormat(QImage::Format_RGB32).save(sheet)) {
    std::fprintf(stderr, "karvane-deck: cannot write %s\n", qPrintable(sheet));
    return 1;
  }
  std::printf("wrote %s\n", qPrintable(target));
  if (!pictures.isEmpty()) {
    bool ok = true;
    for (const char* country : {"DK", "NO", "SE", "FR", "IT", "DE", "GB", "US"})
      ok &= deck::DrawFlag(country).save(pictures + "/Flag" + country + ".png");
    ok &= deck::DrawQuestionMark().save(pictures + "/QuestionMark.png");
    ok &= deck::DrawPointer().save(pictures + "/Pointer.png");
    ok &= deck::DrawSplash().save(pictures + "/Splash.png");
    // The icon in the sizes of the desktop's icon theme, laid out as it is installed.
    for (const int size : {32, 48, 64, 128, 256}) {
      const QString folder = QString("%1/icons/hicolor/%2x%2/apps").arg(pictures).arg(size);
      ok &= QDir().mkpath(folder) && deck::DrawIcon(size).save(folder + "/karvane.png");
    }
    if (!ok) {
      std::fprintf(stderr, "karvane-deck: cannot write the pictures to %s\n", qPrintable(pictures));
      return 1;
    }
    std::printf("wrote the pictures to %s\n", qPrintable(pictures));
  }
  return 0;
}
