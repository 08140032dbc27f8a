// The user-guide viewer: shows one of the guides compiled into the program and prints it. The
// guides are Markdown; "English.md" and "Dansk.md" are the two the Help menu offers.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "core/resources.h"

class QPrinter;
class QPushButton;
class QTextBrowser;

namespace karvane {

inline constexpr const char* EnglishGuide = "English.md";
inline constexpr const char* DanishGuide = "Dansk.md";

// The guide that goes with an interface language: the Danish one for Danish, else the English one.
QString GuideForLanguage(int language);

// The guide's text from the given resources (a guide's resource is its file name without ".md");
// nothing when the program holds no such guide.
std::optional<QString> GuideText(const ResourceSource& guides, const QString& helpFile);

class THelpForm : public QDialog {
  Q_OBJECT

 public:
  explicit THelpForm(QWidget* parent = nullptr);

  // Where the guides come from: the compiled-in ones unless a test sets others.
  void SetGuideSource(std::unique_ptr<ResourceSource> guides) { guides_ = std::move(guides); }

  // The current help file, shown at the next showing.
  void SetHelpFile(const QString& helpFile) { helpFile_ = helpFile; }
  const QString& HelpFile() const { return helpFile_; }

  // The Help menu's step: the help file becomes the guide named; when the program holds it, the
  // viewer shows it modally, otherwise the message "The Karvane .HLP system is not availalbe."
  // comes instead. Returns whether the viewer was shown.
  bool ShowGuide(const QString& helpFile);

  // Prints the guide shown onto printer; "" or why it failed.
  QString PrintTo(QPrinter& printer);

  // The print and file dialogs and the message boxes block; tests put their own answers there.
  struct Prompts {
    std::function<bool()> PrintersAvailable;
    // Lets the user set up printer; false when the user cancels.
    std::function<bool(QPrinter& printer)> ChoosePrinter;
    // Without a printer: the PDF file to write, suggested name given; "" when the user cancels.
    std::function<QString(const QString& suggested)> ChoosePdfFile;
    std::function<void(const QString& text, bool warning)> ShowMessage;
  };
  Prompts& Dialogs() { return prompts_; }

  QTextBrowser* HelpBox() const { return helpBox_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void FormShow();
  void PrintBtnClick();
  void RetranslateUi();

  std::unique_ptr<ResourceSource> guides_;
  QString helpFile_ = EnglishGuide;
  Prompts prompts_;
  QTextBrowser* helpBox_;
  QPushButton* okButton_;
  QPushButton* printButton_;
};

}  // namespace karvane
