// Qt's own dialogs that the program shows speak the interface language: no button is left with
// Qt's English text.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <functional>
#include <memory>
#include <set>

#include "ui/common/language.h"
#include "ui/test_app.h"

namespace karvane {
namespace {

// Qt's English button texts ("OK" is left out: many languages write it the same).
const std::set<QString>& EnglishButtons() {
  // Built once, on the first call, and shared by every check. Texts appear both with and without
  // an "&", since Qt's buttons carry one form or the other.
  static const std::set<QString> texts = {"Cancel",
                                          "&Cancel",
                                          "&Yes",
                                          "&No",
                                          "Save",
                                          "&Save",
                                          "Open",
                                          "&Open",
                                          "Close",
                                          "Apply",
                                          "Help",
                                          "Print",
                                          "&Print",
                                          "&Options >>",
                                          "P&roperties",
                                          "Show Details...",
                                          "&Add to Custom Colors",
                                          "&Pick Screen Color",
                                          "Discard",
                                          "Reset",
                                          "Restore Defaults",
                                          "&Choose"};
  return texts;
}

// A named factory: each call of Make builds a new dialog, so each language is checked on widgets
// made after that language was set.
struct DialogCase {
  const char* Name;
  std::function<std::unique_ptr<QDialog>()> Make;
};

std::vector<DialogCase> Dialogs() {
  return {
      {"message box",
       [] {
         return std::make_unique<QMessageBox>(
             QMessageBox::Question, "Karvane", "?",
             QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
       }},
      {"file dialog",
       [] {
         auto dialog = std::make_unique<QFileDialog>(nullptr, "Karvane");
         // The Qt-drawn dialog, not the platform's own, so its buttons are Qt widgets that
         // findChildren can see.
         dialog->setOption(QFileDialog::DontUseNativeDialog);
         dialog->setAcceptMode(QFileDialog::AcceptSave);
         return dialog;
       }},
      {"colour dialog",
       [] {
         auto dialog = std::make_unique<QColorDialog>();
         dialog->setOption(QColorDialog::DontUseNativeDialog);
         return dialog;
       }},
      {"print dialog",
       [] {
         // Static so that the printer outlives every print dialog made from it; the dialog is only
         // given a pointer to it.
         static QPrinter printer;
         return std::make_unique<QPrintDialog>(&printer);
       }},
  };
}

TEST(QtDialogs, NoEnglishButtonInAnyOtherLanguage) {
  TestApp();
  LanguageManager languages;
  // Every language is visited. The two English ones must show texts from the list, and the others
  // must show none.
  for (int language = 0; language < LanguageCount; ++language) {
    ASSERT_TRUE(languages.SetLanguage(language));
    const bool english = language == EnglishUS || language == EnglishUK;
    for (const DialogCase& c : Dialogs()) {
      const std::unique_ptr<QDialog> dialog = c.Make();
      // Shown so that isVisible tells which buttons the dialog really displays. Buttons hidden in
      // this state, or without text, are not collected.
      dialog->show();
      QStringList buttons;
      for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        if (button->isVisible() && !button->text().isEmpty()) buttons << button->text();
      dialog->hide();
      // A dialog with no visible labelled button would pass the check without testing anything, so
      // that fails too.
      EXPECT_FALSE(buttons.isEmpty()) << c.Name;
      bool sawEnglish = false;
      for (const QString& text : buttons) {
        // Some languages write a button as English does ("&No" in Italian, "&Options >>" in
        // French).
        const bool sameWord = (language == Italian && text == "&No") ||
                              (language == French && text.startsWith("&Options "));
        // A text counts as English only if the list holds it exactly, "&" included, and it is not
        // one of the words a language shares with English.
        const bool isEnglish = EnglishButtons().count(text) > 0 && !sameWord;
        // Only the English pass uses this, to prove that the list matched at least one real
        // button.
        sawEnglish = sawEnglish || isEnglish;
        if (!english) {
          EXPECT_FALSE(isEnglish) << "language " << language << ", " << c.Name << ": \"" << text
                                  << "\"";
        }
      }
      // The English texts are the ones the list knows, so an empty check proves nothing.
      if (english) {
        EXPECT_TRUE(sawEnglish) << c.Name << ": " << buttons.join(", ");
      }
    }
  }
  // Puts the language back so later tests start in US English.
  languages.SetLanguage(EnglishUS);
}

}  // namespace
}  // namespace karvane
