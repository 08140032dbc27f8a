// The splash screen, the about window and the user-guide viewer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>

#include "ui/common/language.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/help_form.h"
#include "ui/dialogs/splash_screen.h"
#include "ui/test_app.h"

namespace karvane {
namespace {

namespace fs = std::filesystem;

// ShowAndPaint leaves the splash visible and painted before anything is read. The logo pixmap must
// come out at exactly 384 by 256, and the loading line must be both bold and italic.
TEST(Splash, ShowsTheLogoTheNameAndTheLoadingLine) {
  // Every widget test calls TestApp before making a window, because Qt widgets cannot be created
  // without an application object.
  TestApp();
  TSplashScreen splash;
  splash.ShowAndPaint();
  EXPECT_TRUE(splash.isVisible());
  EXPECT_EQ(splash.windowTitle(), "Welcome to Karvane");
  const QLabel* logo = splash.findChild<QLabel*>("Logo");
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->pixmap().size(), QSize(384, 256));
  EXPECT_EQ(splash.findChild<QLabel*>("ProductName")->text(), "Karvane");
  const QLabel* loading = splash.findChild<QLabel*>("Loading");
  EXPECT_EQ(loading->text(), ". . .  loading files");
  EXPECT_TRUE(loading->font().bold());
  EXPECT_TRUE(loading->font().italic());
}

// ProgramVersion and the Version label are both compared against the build macro, so the about box
// always shows the version the build was configured with.
TEST(About, ShowsTheBuildsVersionAndTheLibrariesWithTheirLicences) {
  TestApp();
  EXPECT_EQ(ProgramVersion(), KARVANE_PROJECT_VERSION);
  TAboutBox about;
  about.show();
  EXPECT_EQ(about.windowTitle(), "About Karvane");
  EXPECT_EQ(about.findChild<QLabel*>("Version")->text(),
            QString("Version ") + KARVANE_PROJECT_VERSION);
  const QString libraries = about.findChild<QLabel*>("Libraries")->text();
  ASSERT_FALSE(ShippedLibraries().empty());
  for (const ShippedLibrary& library : ShippedLibraries()) {
    // The Libraries label holds rich text, so a name with "&" or "<" appears there in escaped
    // form; the name is matched after toHtmlEscaped for that reason. The licence is matched as it
    // stands.
    EXPECT_TRUE(libraries.contains(library.Name.toHtmlEscaped())) << library.Name;
    EXPECT_TRUE(libraries.contains(library.Licence)) << library.Licence;
  }
  // Qt itself must be listed under the version reported by the running library, together with its
  // LGPL v3 licence.
  EXPECT_TRUE(libraries.contains("Qt " + QString(qVersion())));
  EXPECT_TRUE(libraries.contains("LGPL v3"));
  EXPECT_FALSE(ProgramIcon().isNull());
  EXPECT_EQ(about.findChild<QLabel*>("Icon")->pixmap().size(), QSize(64, 64));
  // Clicking OK must both hide the box and leave its result as Accepted.
  about.findChild<QPushButton*>("OKBtn")->click();
  EXPECT_FALSE(about.isVisible());
  EXPECT_EQ(about.result(), QDialog::Accepted);
}

// Every language index from 0 up to LanguageCount - 1 is checked. Only Danish maps to Dansk.md;
// every other language, English included, maps to English.md.
TEST(Guides, TheDanishGuideGoesWithDanishOnly) {
  for (int language = 0; language < LanguageCount; ++language)
    EXPECT_EQ(GuideForLanguage(language), language == Danish ? "Dansk.md" : "English.md");
}

// Each guide name must resolve in the embedded resources to text opening with a level-one Markdown
// heading. A name that is not compiled in, such as Svensk.md, gives an empty optional rather than
// an error.
TEST(Guides, BothGuidesAreCompiledIn) {
  for (const char* guide : {EnglishGuide, DanishGuide}) {
    const auto text = GuideText(EmbeddedResources(), guide);
    ASSERT_TRUE(text.has_value()) << guide;
    EXPECT_TRUE(text->startsWith("# ")) << guide;
  }
  EXPECT_FALSE(GuideText(EmbeddedResources(), "Svensk.md").has_value());
}

TEST(Guides, BothGuidesGiveTheKeyLettersOfEveryLanguage) {
  // Clubs, diamonds, hearts, spades, no trump, pass, make bid, hint, by language index.
  const std::array<const char*, LanguageCount> letters = {
      "C | D | H | S | N | P | M | I", "K | R | H | S | U | P | M | J",
      "K | R | H | S | N | P | B | J", "T | K | C | P | S | P | N | A",
      "T | K | C | P | S | P | A | I", "K | R | H | S | U | P | M | J",
      "F | Q | C | P | S | A | D | E", "C | D | H | S | N | P | M | I"};
  // Each guide must hold the key-letter table with its rows in language-index order. The first
  // line ending in language 0's letters marks the start, and language n is then expected on that
  // line plus n. For example, if the start is line r, line r + 3 must end in " | T | K | C | P | S
  // | P | N | A |".
  for (const char* guide : {EnglishGuide, DanishGuide}) {
    const QStringList lines = GuideText(EmbeddedResources(), guide)->split('\n');
    // row stays -1 until a match is found. The row < 0 condition in the loop stops the search at
    // the first match.
    int row = -1;
    for (int i = 0; i < lines.size() && row < 0; ++i)
      if (lines[i].contains(QString(" | ") + letters[0] + " |")) row = i;
    ASSERT_GE(row, 0) << guide;
    for (int language = 0; language < LanguageCount; ++language) {
      // The bound is checked before the line is read, so a table cut short fails the test instead
      // of indexing past the end of the list.
      ASSERT_LT(row + language, lines.size());
      EXPECT_TRUE(lines[row + language].endsWith(QString(" | ") + letters[language] + " |"))
          << guide << ": " << lines[row + language];
    }
  }
}

// "\n## " counts level-two headings that follow a newline, so a heading on the very first line
// would not be counted. Both guides must have equal counts, with at least 12. Each system listed
// must appear as a table cell in both guides.
TEST(Guides, TheDanishGuideHasEverySectionAndSystemOfTheEnglishOne) {
  const QString english = *GuideText(EmbeddedResources(), EnglishGuide);
  const QString danish = *GuideText(EmbeddedResources(), DanishGuide);
  EXPECT_EQ(danish.count("\n## "), english.count("\n## "));
  EXPECT_GE(english.count("\n## "), 12);
  for (const char* system :
       {"Std American", "Std English", "Acol Plus", "Danish Plus", "Std Norwegian", "Swedish MS"}) {
    EXPECT_TRUE(english.contains(QString("| ") + system + " |")) << system;
    EXPECT_TRUE(danish.contains(QString("| ") + system + " |")) << system;
  }
}

// Each test gets a fresh temporary folder holding only English.md, and the viewer reads its guides
// from there instead of the embedded resources, so Dansk.md is always missing. Messages and their
// warning flags are captured through the viewer's Dialogs hooks. printers_ decides what
// PrintersAvailable reports.
class Viewer : public testing::Test {
 protected:
  void SetUp() override {
    TestApp();
    // mkdtemp replaces the six X characters in place, so the pattern must be a writable array
    // rather than a string literal. It returns null when the folder cannot be made.
    char pattern[] = "/tmp/karvane-guide-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
    viewer_ = std::make_unique<THelpForm>();
    // The temporary stream is flushed and closed at the end of the statement, so the file is
    // complete before the viewer reads it.
    std::ofstream(folder_ / "English.md") << "# The guide\n\nHow a board **runs**.\n";
    viewer_->SetGuideSource(std::make_unique<FolderResources>(folder_));
    // warning is a bool added to an int, so warnings_ counts only the messages flagged as
    // warnings.
    viewer_->Dialogs().ShowMessage = [this](const QString& text, bool warning) {
      messages_ << text;
      warnings_ += warning;
    };
    viewer_->Dialogs().PrintersAvailable = [this] { return printers_; };
  }
  void TearDown() override {
    // The viewer is destroyed before its folder is removed, so nothing it still holds points into
    // a deleted folder.
    viewer_.reset();
    fs::remove_all(folder_);
  }
  // Shows the guide modally and closes it with OK as soon as it is up.
  bool ShowAndClose(const QString& guide) {
    // ShowGuide runs modally and does not return until the viewer closes, so the checks must be
    // queued first. A zero-delay timer fires inside the modal event loop, records the shown text
    // and whether OK has the focus, then clicks OK. The click ends the loop and lets ShowGuide
    // return. Because the viewer is the timer's context, the callback is dropped if the viewer is
    // destroyed first.
    QTimer::singleShot(0, viewer_.get(), [this] {
      shownText_ = viewer_->HelpBox()->toPlainText();
      focusOnOK_ = viewer_->focusWidget() == viewer_->findChild<QPushButton*>("OKBtn");
      viewer_->findChild<QPushButton*>("OKBtn")->click();
    });
    return viewer_->ShowGuide(guide);
  }
  // Reads at most the first five bytes of the file. A file that cannot be opened yields an empty
  // array, so a missing output makes the "%PDF-" comparison fail instead of erroring.
  static QByteArray Start(const fs::path& file) {
    QFile f(QString::fromStdString(file.string()));
    return f.open(QIODevice::ReadOnly) ? f.read(5) : QByteArray();
  }

  fs::path folder_;
  std::unique_ptr<THelpForm> viewer_;  // made once the application exists
  QStringList messages_;
  int warnings_ = 0;
  // false by default, so the Print button takes the save-as-PDF path unless a test sets it.
  bool printers_ = false;
  // Filled by the queued callback in ShowAndClose while the viewer is still up.
  QString shownText_;
  bool focusOnOK_ = false;
};

// Only English.md exists in the folder. Asking for Dansk.md makes ShowGuide return false and keep
// the file name, and the viewer is never shown. Exactly one message is given, and it is not
// flagged as a warning.
TEST_F(Viewer, AMissingGuideGivesTheMessageInsteadOfTheViewer) {
  EXPECT_FALSE(viewer_->ShowGuide("Dansk.md"));
  EXPECT_EQ(viewer_->HelpFile(), "Dansk.md");
  EXPECT_FALSE(viewer_->isVisible());
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_EQ(messages_[0], "The Karvane .HLP system is not availalbe.");
  EXPECT_EQ(warnings_, 0);
}

TEST_F(Viewer, AGuideIsShownAsMarkdownAndOKCloses) {
  EXPECT_TRUE(ShowAndClose("English.md"));
  EXPECT_TRUE(messages_.isEmpty());
  // toPlainText gives the rendered Markdown: the "# " marker and the bold asterisks are gone. The
  // blank line between the heading and the paragraph comes out as a single newline.
  EXPECT_TRUE(shownText_.startsWith("The guide\nHow a board runs.")) << shownText_;
  EXPECT_TRUE(focusOnOK_);
  EXPECT_FALSE(viewer_->isVisible());
  EXPECT_EQ(viewer_->windowTitle(), "Karvane");
}

// With no printer reported, Print asks for a PDF file name. The suggestion takes the guide's base
// name with a .pdf suffix, so English.md gives English.pdf.
TEST_F(Viewer, WithoutAPrinterTheGuideIsSavedAsPDF) {
  ASSERT_TRUE(ShowAndClose("English.md"));
  const fs::path pdf = folder_ / "guide.pdf";
  QString suggested;
  viewer_->Dialogs().ChoosePdfFile = [&](const QString& name) {
    suggested = name;
    return QString::fromStdString(pdf.string());
  };
  viewer_->findChild<QPushButton*>("PrintBtn")->click();
  EXPECT_TRUE(suggested.endsWith("/English.pdf")) << suggested;
  EXPECT_EQ(Start(pdf), "%PDF-");
  EXPECT_TRUE(messages_.isEmpty());
}

// The first click has no printer, and the empty file name means the save is cancelled. The second
// has a printer whose dialog is refused. Neither click may produce a message.
TEST_F(Viewer, CancellingThePrintWritesNothingAndSaysNothing) {
  ASSERT_TRUE(ShowAndClose("English.md"));
  viewer_->Dialogs().ChoosePdfFile = [](const QString&) { return QString(); };
  viewer_->findChild<QPushButton*>("PrintBtn")->click();
  printers_ = true;
  viewer_->Dialogs().ChoosePrinter = [](QPrinter&) { return false; };
  viewer_->findChild<QPushButton*>("PrintBtn")->click();
  EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(Viewer, APrinterChosenInTheDialogGetsTheGuideUnderItsName) {
  ASSERT_TRUE(ShowAndClose("English.md"));
  printers_ = true;
  const fs::path pdf = folder_ / "printed.pdf";
  QString jobName;
  viewer_->Dialogs().ChoosePrinter = [&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    return true;
  };
  viewer_->findChild<QPushButton*>("PrintBtn")->click();
  EXPECT_EQ(Start(pdf), "%PDF-");
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString((folder_ / "again.pdf").string()));
  // PrintTo returns an empty string on success, and it names the print job after the guide file.
  EXPECT_EQ(viewer_->PrintTo(printer), "");
  EXPECT_EQ(printer.docName(), "English.md");
}

// The chosen path lies inside a folder that does not exist, so writing the PDF fails. The failure
// must produce exactly one message, flagged as a warning.
TEST_F(Viewer, AFailedPrintIsReported) {
  ASSERT_TRUE(ShowAndClose("English.md"));
  viewer_->Dialogs().ChoosePdfFile = [this](const QString&) {
    return QString::fromStdString((folder_ / "no such folder" / "guide.pdf").string());
  };
  viewer_->findChild<QPushButton*>("PrintBtn")->click();
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_EQ(warnings_, 1);
  EXPECT_TRUE(messages_[0].startsWith("The guide could not be printed.")) << messages_[0];
}

}  // namespace
}  // namespace karvane
