// The preferences dialog against a real options file and the shared card pictures.
#include "ui/dialogs/setup_options.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <fstream>
#include <iterator>

#include "ui/common/card_deck.h"
#include "ui/common/language.h"
#include "ui/common/qt_colours.h"
#include "ui/table/card_widget.h"
#include "ui/test_app.h"

namespace karvane {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh temporary folder. Options and Settings are loaded from it, and in an
// empty folder the load succeeds with the defaults. The dialog is then built over both and over
// the shared deck_. The colour chooser answers with colourAnswer_, where an empty optional stands
// for a refused colour dialog. Messages and warning flags are collected as in the other fixtures.
class Preferences : public testing::Test {
 protected:
  void SetUp() override {
    TestApp();
    char pattern[] = "/tmp/karvane-prefs-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
    // Options and Settings are loaded before the dialog is built, because the dialog takes them by
    // reference.
    options_ = std::make_unique<Options>(folder_);
    ASSERT_EQ(options_->LoadOptions(), "");
    settings_ = std::make_unique<Settings>(folder_);
    ASSERT_EQ(settings_->Load(), "");
    // deck_ is declared before dialog_ and is therefore destroyed after it. TearDown also resets
    // the dialog explicitly, before the folder goes.
    dialog_ = std::make_unique<TSetupOptions>(*options_, *settings_, deck_);
    dialog_->SetColourChooser([this](const QColor&) { return colourAnswer_; });
    dialog_->SetMessageShower([this](const QString& text, bool warning) {
      messages_ << text;
      warnings_ += warning;
    });
  }
  void TearDown() override {
    dialog_.reset();
    fs::remove_all(folder_);
  }

  // Uses EXPECT rather than ASSERT because a fatal gtest assertion can only appear in a function
  // returning void. A missing child records a failure and returns null.
  template <typename T>
  T* Child(const char* name) const {
    T* child = dialog_->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  // An ASSERT inside a helper only leaves the helper, so a hidden dialog records a failure but the
  // calling test goes on.
  void Open() {
    dialog_->show();
    ASSERT_TRUE(dialog_->isVisible());
  }
  void Click(const char* button) { Child<QPushButton>(button)->click(); }
  // The design is changed with arrow keys, one index per press, so the change arrives as user
  // input and passes through every index on the way. Going from 13 to 5, for example, takes eight
  // Up presses.
  void ChooseDesign(int index) {
    auto* list = Child<QComboBox>("CardBack");
    while (list->currentIndex() > index) QTest::keyClick(list, Qt::Key_Up);
    while (list->currentIndex() < index) QTest::keyClick(list, Qt::Key_Down);
  }
  void TypeName(const QString& name) {
    auto* edit = Child<QLineEdit>("NewPlayer");
    edit->clear();
    QTest::keyClicks(edit, name);
  }
  std::vector<std::uint8_t> FileBytes() const {
    std::ifstream in(options_->File(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Samples pixel (10, 10) of the deck's back picture for one design. It shows whether a tint has
  // been painted into the shared picture.
  QRgb BackPixel(int design) const {
    return deck_.Picture(CardDeck::BackRow, design).pixel(10, 10);
  }

  fs::path folder_;
  CardDeck deck_;
  std::unique_ptr<Options> options_;
  std::unique_ptr<Settings> settings_;
  std::unique_ptr<TSetupOptions> dialog_;
  // Empty by default, so the colour chooser reports a refusal unless a test sets a colour.
  std::optional<QColor> colourAnswer_;
  QStringList messages_;
  int warnings_ = 0;
};

// On a first start the thinking time is 4 and the back design is index 13, named "Traffic Light".
// Scoring scale 0 is selected. The light scheme is in force, so only the Dark button is enabled.
TEST_F(Preferences, FirstStartShowsTheDefaults) {
  Open();
  EXPECT_EQ(Child<QLineEdit>("NewPlayer")->text(), "");
  EXPECT_EQ(Child<QScrollBar>("SkillSlide")->value(), 4);
  EXPECT_EQ(Child<QProgressBar>("SkillBar")->value(), 4);
  EXPECT_EQ(Child<QLabel>("SkillLevel")->text(), "4");
  EXPECT_EQ(Child<QComboBox>("CardBack")->currentText(), "Traffic Light");
  EXPECT_EQ(Child<QComboBox>("CardBack")->count(), BackDesignCount);
  EXPECT_TRUE(Child<QRadioButton>("MPScoring0")->isChecked());
  EXPECT_EQ(Child<QRadioButton>("MPScoring0")->text(), "1, 0, -1 (W,Tie,L)");
  EXPECT_FALSE(Child<QPushButton>("StdColorButton")->isEnabled());
  EXPECT_TRUE(Child<QPushButton>("DarkButton")->isEnabled());
  EXPECT_EQ(dialog_->windowTitle(), "Karvane - Preferences");
  // The two previews: the jack of hearts, back and face, corners in the panel's colour.
  const TCard* back = dialog_->BackPreview();
  const TCard* face = dialog_->FacePreview();
  ASSERT_TRUE(back && face);
  EXPECT_TRUE(back->ShowBack());
  EXPECT_EQ(back->BackDesign(), 13);
  EXPECT_FALSE(face->ShowBack());
  // Suit 2 with rank 11 is the jack of hearts named in the comment above.
  EXPECT_EQ(face->Suit(), 2);
  EXPECT_EQ(face->Rank(), 11);
  EXPECT_EQ(face->CornerColor(), ToQColor(LightScheme[1]));
}

// After OK, the record is written as exactly OptionsRecordSize bytes. Byte 0 holds the thinking
// time 7, byte 40 the scoring scale 2, and byte 11 the value 4, the length of "Anna". Closing also
// removes the back preview.
TEST_F(Preferences, TheThinkingTimeIsMirroredAndStoredOnOK) {
  options_->Record.ThinkingTime = 0;  // out of range: the scroll bar keeps it at 1
  Open();
  EXPECT_EQ(Child<QScrollBar>("SkillSlide")->value(), 1);
  EXPECT_EQ(Child<QProgressBar>("SkillBar")->value(), 1);
  Child<QScrollBar>("SkillSlide")->setValue(7);
  EXPECT_EQ(Child<QProgressBar>("SkillBar")->value(), 7);
  EXPECT_EQ(Child<QLabel>("SkillLevel")->text(), "7");
  Child<QRadioButton>("MPScoring2")->click();
  TypeName("Anna");
  Click("OKBtn");
  EXPECT_EQ(dialog_->result(), QDialog::Accepted);
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_EQ(options_->Record.ThinkingTime, 7);
  EXPECT_EQ(options_->Record.ScoringScale, 2);
  EXPECT_EQ(options_->Record.PlayerName(), "Anna");
  const auto bytes = FileBytes();
  ASSERT_EQ(bytes.size(), OptionsRecordSize);
  EXPECT_EQ(bytes[0], 7);
  EXPECT_EQ(bytes[40], 2);
  EXPECT_EQ(bytes[11], 4);
  EXPECT_TRUE(messages_.isEmpty());
  EXPECT_EQ(dialog_->BackPreview(), nullptr);
}

// The name is trimmed before it is checked, so a name of spaces only is refused like an empty one.
// The dialog stays open and the record keeps its empty name. Each round clears the messages and
// opens the dialog again.
TEST_F(Preferences, OKRefusesAnEmptyNameWithTheNewPlayerMessage) {
  for (const char* name : {"", "   "}) {
    messages_.clear();
    Open();
    TypeName(name);
    Click("OKBtn");
    ASSERT_EQ(messages_.size(), 1) << name;
    EXPECT_EQ(messages_[0], "Go to the \"Preferences\" screen and type in a New Player Name");
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_EQ(options_->Record.PlayerName(), "");
  }
}

// A name with a "/" cannot serve as a file name, so it is refused. The message quotes the
// offending character, and the dialog stays open.
TEST_F(Preferences, ANameThatCannotNameTheScoreFileIsRefused) {
  Open();
  TypeName("../Anna");
  Click("OKBtn");
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_TRUE(messages_[0].contains("\"/\"")) << messages_[0].toStdString();
  EXPECT_TRUE(dialog_->isVisible());
  EXPECT_EQ(options_->Record.PlayerName(), "");
}

// The spaces around the name are trimmed and the result is cut to 26 characters. The 30-character
// input therefore loses "1234", and byte 11 of the file holds the length 26.
TEST_F(Preferences, ALongNameKeepsItsFirst26Characters) {
  Open();
  TypeName("  Abcdefghijklmnopqrstuvwxyz1234  ");
  Click("OKBtn");
  EXPECT_EQ(options_->Record.PlayerName(), "Abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(FileBytes()[11], 26);
}

// Cancel throws away the typed "Anna". Because the record had no name, the player is named
// Karvane. Once a name exists, closing by the close box leaves it unchanged.
TEST_F(Preferences, ClosingWithoutANameNamesThePlayerKarvane) {
  Open();
  TypeName("Anna");
  Click("CancelBtn");
  EXPECT_EQ(dialog_->result(), QDialog::Rejected);
  EXPECT_EQ(options_->Record.PlayerName(), "Karvane");
  // A name already there stays, whichever way the dialog closes.
  options_->Record.SetPlayerName("Bo");
  Open();
  dialog_->close();
  EXPECT_EQ(options_->Record.PlayerName(), "Bo");
}

// A chosen design is written into the record at once, with the tint cleared to -1. Cancel restores
// design 13 and the default tint that were in force when the dialog opened.
TEST_F(Preferences, ChoosingADesignDropsTheTintAndCancelRestoresBoth) {
  Open();
  ChooseDesign(5);
  EXPECT_EQ(options_->Record.BackDesignIndex, 5);
  EXPECT_EQ(options_->Record.BackTint, -1);
  EXPECT_EQ(dialog_->BackPreview()->BackDesign(), 5);
  Click("CancelBtn");
  EXPECT_EQ(options_->Record.BackDesignIndex, 13);
  EXPECT_EQ(options_->Record.BackTint, DefaultBackTint);
}

// An accepted colour is stored as the tint and painted into the shared deck picture of the current
// design, and into the preview. Picking another design clears the tint again. A refused colour
// dialog then leaves it at -1.
TEST_F(Preferences, AColourReplacesTheBackgroundAndANewDesignForgetsIt) {
  Open();
  ChooseDesign(2);
  colourAnswer_ = QColor(10, 200, 30);
  Click("NewColorButton");
  EXPECT_EQ(options_->Record.BackTint, Rgb(10, 200, 30));
  EXPECT_EQ(BackPixel(2), qRgb(10, 200, 30));
  EXPECT_EQ(dialog_->BackPreview()->Picture().pixel(10, 10), qRgb(10, 200, 30));
  ChooseDesign(3);
  EXPECT_EQ(options_->Record.BackTint, -1);
  // Refusing the colour dialog changes nothing.
  colourAnswer_.reset();
  Click("NewColorButton");
  EXPECT_EQ(options_->Record.BackTint, -1);
}

// The pixel is read before the dialog opens. Closing must repaint the shared picture of design 4
// back to that value, besides restoring the record.
TEST_F(Preferences, CancelPutsEveryTriedColourBackIntoThePictures) {
  const QRgb before = BackPixel(4);
  Open();
  ChooseDesign(4);
  colourAnswer_ = QColor(0, 0, 255);
  Click("NewColorButton");
  ASSERT_EQ(BackPixel(4), qRgb(0, 0, 255));
  dialog_->close();  // the close box cancels as Cancel does
  EXPECT_EQ(BackPixel(4), before);
  EXPECT_EQ(options_->Record.BackDesignIndex, 13);
  EXPECT_EQ(options_->Record.BackTint, DefaultBackTint);
}

// Each scheme button enables only the other one. Dark recolours Panel1 and the face preview's
// corners from DarkScheme[1]. Cancel restores the scheme found when the dialog opened, not the
// last one clicked.
TEST_F(Preferences, DarkAndLightSwapTheSchemeAndTheEnabledButton) {
  Open();
  Click("DarkButton");
  EXPECT_EQ(options_->Record.SchemeColors, DarkScheme);
  EXPECT_TRUE(Child<QPushButton>("StdColorButton")->isEnabled());
  EXPECT_FALSE(Child<QPushButton>("DarkButton")->isEnabled());
  EXPECT_EQ(Child<QWidget>("Panel1")->palette().color(QPalette::Window), ToQColor(DarkScheme[1]));
  EXPECT_EQ(dialog_->FacePreview()->CornerColor(), ToQColor(DarkScheme[1]));
  Click("StdColorButton");
  EXPECT_EQ(options_->Record.SchemeColors, LightScheme);
  EXPECT_FALSE(Child<QPushButton>("StdColorButton")->isEnabled());
  EXPECT_TRUE(Child<QPushButton>("DarkButton")->isEnabled());
  // Cancel after Dark keeps the scheme the dialog found.
  Click("DarkButton");
  Click("CancelBtn");
  EXPECT_EQ(options_->Record.SchemeColors, LightScheme);
}

// This dialog gets its own Options and Settings pointed at a folder that does not exist, so the
// save on OK fails. The dialog is still accepted with one warning that names Options.dat, and the
// record keeps "Anna" for the rest of the run.
TEST_F(Preferences, AFailedSaveIsReportedAndTheChoicesHoldForTheRun) {
  Options elsewhere(folder_ / "missing" / "folder");
  elsewhere.Record = options_->Record;
  Settings elsewhereSettings(folder_ / "missing" / "folder");
  TSetupOptions dialog(elsewhere, elsewhereSettings, deck_);
  dialog.SetMessageShower([this](const QString& text, bool warning) {
    messages_ << text;
    warnings_ += warning;
  });
  dialog.show();
  QLineEdit* name = dialog.findChild<QLineEdit*>("NewPlayer");
  QTest::keyClicks(name, "Anna");
  dialog.findChild<QPushButton*>("OKBtn")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_EQ(warnings_, 1);
  EXPECT_TRUE(messages_[0].startsWith("Your settings could not be saved."));
  EXPECT_TRUE(messages_[0].contains("Options.dat"));
  EXPECT_EQ(elsewhere.Record.PlayerName(), "Anna");
}

// A second showing reads the controls from the record as it is at that moment, so later changes to
// the thinking time, the scale and the scheme appear. The back preview removed by OK is made
// again.
TEST_F(Preferences, EachShowingTakesTheRecordAfresh) {
  Open();
  TypeName("Anna");
  Click("OKBtn");
  options_->Record.ThinkingTime = 9;
  options_->Record.ScoringScale = 3;
  options_->Record.SchemeColors = DarkScheme;
  Open();
  EXPECT_EQ(Child<QLineEdit>("NewPlayer")->text(), "Anna");
  EXPECT_EQ(Child<QScrollBar>("SkillSlide")->value(), 9);
  EXPECT_TRUE(Child<QRadioButton>("MPScoring3")->isChecked());
  EXPECT_FALSE(Child<QPushButton>("DarkButton")->isEnabled());
  ASSERT_NE(dialog_->BackPreview(), nullptr);
}

}  // namespace
}  // namespace karvane

namespace karvane {
namespace {

// The four-colour box takes effect at once in the shared deck and in the settings. Cancel reverts
// both and writes no Settings.ini. Large indices with OK are saved, and a fresh Settings read from
// the same folder sees them. The options record stays at 72 bytes.
TEST_F(Preferences, CardFaceChoicesPreviewAtOnceAreSavedOnOKAndTakenBackOnCancel) {
  Open();
  auto* large = Child<QCheckBox>("LargeIndices");
  auto* four = Child<QCheckBox>("FourColourDeck");
  EXPECT_FALSE(large->isChecked());
  EXPECT_FALSE(four->isChecked());
  four->click();
  // The preview and every card sharing the deck show it while the dialog is open.
  EXPECT_TRUE(deck_.FourColour());
  EXPECT_TRUE(settings_->FourColourDeck());
  Click("CancelBtn");
  EXPECT_FALSE(deck_.FourColour());
  EXPECT_FALSE(settings_->FourColourDeck());
  EXPECT_FALSE(fs::exists(folder_ / "Settings.ini"));

  Open();
  Child<QCheckBox>("LargeIndices")->click();
  TypeName("Anna");
  Click("OKBtn");
  EXPECT_TRUE(deck_.LargeIndex());
  Settings saved(folder_);
  ASSERT_EQ(saved.Load(), "");
  EXPECT_TRUE(saved.LargeIndices());
  EXPECT_FALSE(saved.FourColourDeck());
  // The record keeps its 72 bytes.
  EXPECT_EQ(FileBytes().size(), 72u);

  // Opened again, the boxes show what is in force.
  Open();
  EXPECT_TRUE(Child<QCheckBox>("LargeIndices")->isChecked());
  EXPECT_FALSE(Child<QCheckBox>("FourColourDeck")->isChecked());
  Click("CancelBtn");
  EXPECT_TRUE(deck_.LargeIndex());
}

}  // namespace
}  // namespace karvane

namespace karvane {
namespace {

// ClassicDarkScheme matches neither button's scheme, so both buttons start enabled. Dark switches
// to DarkScheme, and Cancel restores ClassicDarkScheme rather than the light scheme.
TEST_F(Preferences, ARecordWithTheEarlierDarkColoursCanTakeEitherScheme) {
  options_->Record.SchemeColors = ClassicDarkScheme;
  Open();
  EXPECT_TRUE(Child<QPushButton>("StdColorButton")->isEnabled());
  EXPECT_TRUE(Child<QPushButton>("DarkButton")->isEnabled());
  Click("DarkButton");
  EXPECT_EQ(options_->Record.SchemeColors, DarkScheme);
  EXPECT_TRUE(Child<QPushButton>("StdColorButton")->isEnabled());
  EXPECT_FALSE(Child<QPushButton>("DarkButton")->isEnabled());
  Click("CancelBtn");
  EXPECT_EQ(options_->Record.SchemeColors, ClassicDarkScheme);
}

}  // namespace
}  // namespace karvane
