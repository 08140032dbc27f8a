// The preferences dialog: player name, thinking time, matchpoint scale, card back design and
// colour, the card faces' look and the screen colour scheme. It edits the options record in place while open, keeps a
// copy of the whole record (and of the back pictures) to restore on Cancel, previews the back and
// the face of the jack of hearts, and saves the options file on OK.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

#include "boards/options.h"
#include "boards/settings_file.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace karvane {

class CardDeck;
class TCard;

inline constexpr int BackDesignCount = 14;

// The English names of the back designs offered, by design index.
extern const std::array<const char*, BackDesignCount> BackDesignNames;

class BiddingModeBox;

class TSetupOptions : public QDialog {
  Q_OBJECT

 public:
  // Stored auctions or free bidding: the caller fills it from the settings file and reads it back
  // after OK.
  BiddingModeBox* BiddingBox() const { return biddingMode_; }
  // options: the run's options record and its file; settings: the preferences beyond it (the card
  // faces' look), edited in place too and saved with it; deck: the card pictures the table
  // shares, whose back colour and face look the choices change in place.
  TSetupOptions(Options& options, Settings& settings, CardDeck& deck, QWidget* parent = nullptr);
  ~TSetupOptions() override;

  // The colour dialog and the message boxes block; tests put their own answers in their place.
  using ColourChooser = std::function<std::optional<QColor>(const QColor& initial)>;
  using MessageShower = std::function<void(const QString& text, bool warning)>;
  void SetColourChooser(ColourChooser chooser) { chooseColour_ = std::move(chooser); }
  void SetMessageShower(MessageShower shower) { showMessage_ = std::move(shower); }

  // The preview cards while the dialog is open (null otherwise).
  const TCard* BackPreview() const { return backPreview_; }
  const TCard* FacePreview() const { return facePreview_; }

 public slots:
  // Cancel, Escape and the close box all cancel.
  void reject() override;
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void FormActivate();
  void SetUpCards();
  void SkillSlideChange();
  void CardBackChange(int index);
  void NewColorButtonClick();
  void HueButtons();
  void StdColorButtonClick();
  void DarkButtonClick();
  void OKBtnClick();
  void CancelBtnClick();
  void FormClose();
  void Recolour();
  void FaceLookChange();
  void RetranslateUi();

  Options& options_;
  Settings& settings_;
  CardDeck& deck_;
  TOptionsRecord copy_;
  Settings settingsCopy_;
  std::array<QImage, BackDesignCount + 1> backsCopy_;
  ColourChooser chooseColour_;
  MessageShower showMessage_;

  QFrame* panel_;
  QGroupBox* playerNameBox_;
  QLineEdit* newPlayer_;
  QGroupBox* thinkingTimeBox_;
  QScrollBar* skillSlide_;
  QProgressBar* skillBar_;
  QLabel* skillLevel_;
  QLabel* shortLabel_;
  QLabel* longLabel_;
  QGroupBox* screenColours_;
  QPushButton* stdColorButton_;
  QPushButton* darkButton_;
  QGroupBox* cardBackBox_;
  QLabel* designLabel_;
  QComboBox* cardBack_;
  QPushButton* newColorButton_;
  QGroupBox* cardFaces_;
  QCheckBox* largeIndices_;
  QCheckBox* fourColours_;
  QGroupBox* mpScoring_;
  BiddingModeBox* biddingMode_;
  QButtonGroup* scales_;
  std::array<QRadioButton*, 4> scaleItems_{};
  QPushButton* okButton_;
  QPushButton* cancelButton_;
  QWidget* backPlace_;
  QWidget* facePlace_;
  TCard* backPreview_ = nullptr;
  TCard* facePreview_ = nullptr;
};

}  // namespace karvane
