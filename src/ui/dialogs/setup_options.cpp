/*
 * The preferences dialog's behaviour. The constructor lays out the panel and wires each control to
 * a handler. Each non-spontaneous showing runs FormActivate, which snapshots the options record,
 * the settings and the deck's back pictures, then loads the controls from them. The handlers edit
 * options_.Record, settings_ and the shared deck_ in place, so the previews and the table change
 * at once. OK checks the name, stores the remaining choices and saves both files; Cancel restores
 * the snapshots. Every ending passes through done, whose FormClose drops the previews and gives an
 * empty name a default.
 */
#include "ui/dialogs/setup_options.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include "scoring/score_file.h"
#include "ui/common/apply_colours.h"
#include "ui/common/card_deck.h"
#include "ui/common/problem_text.h"
#include "ui/common/qt_colours.h"
#include "ui/dialogs/bidding_mode_box.h"
#include "ui/table/card_widget.h"
#include "ui/table/translated_table_texts.h"

namespace karvane {

// QT_TRANSLATE_NOOP only marks these strings for extraction under the dialog's translation
// context; RetranslateUi passes them through tr at run time. Their order is the design index,
// matching the combo box items and CardDeck's back pictures.
const std::array<const char*, BackDesignCount> BackDesignNames = {
    QT_TRANSLATE_NOOP("karvane::TSetupOptions", "Red Checks"),
    QT_TRANSLATE_NOOP("karvane::TSetupOptions", "Blue Checks"),
    QT_TRANSLATE_NOOP("karvane::TSetupOptions", "Red Hatch"),
    QT_TRANSLATE_NOOP("karvane::TSetupOptions", "Blue Hatch"),
    QT_TRANSLATE_NOOP("karvane::TSetupOptions", "Robot"),
    QT_TRANSLATE_NOOP("karvane::TSetupOptions", "Roses"),
    QT_TRANSLATE_NOOP("karvane::TSetupOptions", "Leaves 1"),
    QT_TRANSLATE_NOOP("karvane::TSetupOptions", "Leaves 2"),
    QT_TRANSLATE_NOOP("karvane::TSetupOptions", "Fish"),
    QT_TRANSLATE_NOOP("karvane::TSetupOptions", "Conch"),
    QT_TRANSLATE_NOOP("karvane::TSetupOptions", "Castle"),
    QT_TRANSLATE_NOOP("karvane::TSetupOptions", "Beach"),
    QT_TRANSLATE_NOOP("karvane::TSetupOptions", "Sail Boat"),
    QT_TRANSLATE_NOOP("karvane::TSetupOptions", "Traffic Light"),
};

namespace {

// The card both previews show, as the suit and rank TCard takes.
constexpr int JackOfHeartsSuit = 2, JackOfHeartsRank = 11;
// The slider's range; FormActivate clamps the stored thinking time into it.
constexpr int MinThinkingTime = 1, MaxThinkingTime = 10;

void Tag(QWidget* widget, int tag) { SetControlTag(widget, tag); }

}  // namespace

TSetupOptions::TSetupOptions(Options& options, Settings& settings, CardDeck& deck,
                             QWidget* parent)
    : QDialog(parent), options_(options), settings_(settings), deck_(deck) {
  setObjectName(QStringLiteral("SetupOptions"));
  setModal(true);
  // The default chooser: QColorDialog::getColor returns an invalid colour when the user cancels,
  // which becomes nullopt. The title is read only when the chooser runs, after newColorButton_
  // exists.
  chooseColour_ = [this](const QColor& initial) -> std::optional<QColor> {
    const QColor chosen = QColorDialog::getColor(initial, this, newColorButton_->text());
    if (!chosen.isValid()) return std::nullopt;
    return chosen;
  };
  // exec blocks until the box is closed, so callers continue only after the user answers.
  showMessage_ = [this](const QString& text, bool warning) {
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::Information,
                    TranslatedTableText("Karvane"), text, QMessageBox::Ok, this);
    box.exec();
  };

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  // The dialog takes the size its texts need in the current language, and keeps it.
  outer->setSizeConstraint(QLayout::SetFixedSize);
  panel_ = new QFrame(this);
  panel_->setObjectName(QStringLiteral("Panel1"));
  panel_->setFrameShape(QFrame::Panel);
  panel_->setFrameShadow(QFrame::Raised);
  Tag(panel_, 1);
  outer->addWidget(panel_);
  auto* grid = new QGridLayout(panel_);
  grid->setContentsMargins(10, 10, 10, 10);
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(8);

  playerNameBox_ = new QGroupBox(panel_);
  playerNameBox_->setObjectName(QStringLiteral("PlayerNameBox"));
  newPlayer_ = new QLineEdit(playerNameBox_);
  newPlayer_->setObjectName(QStringLiteral("NewPlayer"));
  newPlayer_->setMinimumWidth(220);
  (new QVBoxLayout(playerNameBox_))->addWidget(newPlayer_);
  grid->addWidget(playerNameBox_, 0, 0);

  thinkingTimeBox_ = new QGroupBox(panel_);
  thinkingTimeBox_->setObjectName(QStringLiteral("ThinkingTimeBox"));
  skillSlide_ = new QScrollBar(Qt::Horizontal, thinkingTimeBox_);
  skillSlide_->setObjectName(QStringLiteral("SkillSlide"));
  skillSlide_->setRange(MinThinkingTime, MaxThinkingTime);
  // A page step of 1 makes a click in the trough move one step, like the arrows.
  skillSlide_->setPageStep(1);
  skillSlide_->setMinimumWidth(160);
  skillBar_ = new QProgressBar(thinkingTimeBox_);
  skillBar_->setObjectName(QStringLiteral("SkillBar"));
  // The bar starts at 0 while the slider starts at 1, so the shortest time still shows one tenth
  // filled.
  skillBar_->setRange(0, MaxThinkingTime);
  skillBar_->setTextVisible(false);
  skillBar_->setMaximumHeight(12);
  skillLevel_ = new QLabel(thinkingTimeBox_);
  skillLevel_->setObjectName(QStringLiteral("SkillLevel"));
  skillLevel_->setAlignment(Qt::AlignCenter);
  // Wide enough for "10", the widest value, so the label does not resize as the value changes in a
  // fixed-size dialog.
  skillLevel_->setMinimumWidth(skillLevel_->fontMetrics().horizontalAdvance(QStringLiteral("10")) +
                               8);
  QFont bold = skillLevel_->font();
  bold.setBold(true);
  skillLevel_->setFont(bold);
  shortLabel_ = new QLabel(thinkingTimeBox_);
  shortLabel_->setObjectName(QStringLiteral("Label2"));
  longLabel_ = new QLabel(thinkingTimeBox_);
  longLabel_->setObjectName(QStringLiteral("Label1"));
  auto* thinking = new QGridLayout(thinkingTimeBox_);
  thinking->addWidget(shortLabel_, 0, 0);
  thinking->addWidget(skillSlide_, 0, 1);
  thinking->addWidget(longLabel_, 0, 2);
  thinking->addWidget(skillBar_, 1, 1);
  // The number spans both rows to the right of the slider and the bar.
  thinking->addWidget(skillLevel_, 0, 3, 2, 1);
  thinking->setColumnStretch(1, 1);
  grid->addWidget(thinkingTimeBox_, 1, 0);

  screenColours_ = new QGroupBox(panel_);
  screenColours_->setObjectName(QStringLiteral("SCB"));
  stdColorButton_ = new QPushButton(screenColours_);
  stdColorButton_->setObjectName(QStringLiteral("StdColorButton"));
  darkButton_ = new QPushButton(screenColours_);
  darkButton_->setObjectName(QStringLiteral("DarkButton"));
  auto* colours = new QHBoxLayout(screenColours_);
  colours->addWidget(stdColorButton_);
  colours->addWidget(darkButton_);
  grid->addWidget(screenColours_, 2, 0);

  // The back preview stands at the left edge of the screen-colours group, the face preview at its
  // right edge, both beside the card-back group.
  auto* cardRow = new QHBoxLayout;
  cardRow->setSpacing(10);
  backPlace_ = new QWidget(panel_);
  // Fixed placeholders of one card's size: the preview cards are created as their children in
  // SetUpCards, so the layout keeps room for them even while none exist.
  backPlace_->setFixedSize(CardDeck::Width, CardDeck::Height);
  facePlace_ = new QWidget(panel_);
  facePlace_->setFixedSize(CardDeck::Width, CardDeck::Height);
  cardBackBox_ = new QGroupBox(panel_);
  cardBackBox_->setObjectName(QStringLiteral("CBB"));
  designLabel_ = new QLabel(cardBackBox_);
  designLabel_->setObjectName(QStringLiteral("DesignLabel"));
  cardBack_ = new QComboBox(cardBackBox_);
  cardBack_->setObjectName(QStringLiteral("CardBack"));
  cardBack_->setMaxVisibleItems(BackDesignCount);
  // Items are added blank; RetranslateUi fills the texts, so a language change retitles them. Item
  // index equals design index.
  for (int i = 0; i < BackDesignCount; ++i) cardBack_->addItem(QString());
  designLabel_->setBuddy(cardBack_);
  newColorButton_ = new QPushButton(cardBackBox_);
  newColorButton_->setObjectName(QStringLiteral("NewColorButton"));
  auto* back = new QGridLayout(cardBackBox_);
  back->addWidget(designLabel_, 0, 0);
  back->addWidget(cardBack_, 0, 1);
  back->addWidget(newColorButton_, 1, 1, Qt::AlignLeft);
  back->setColumnStretch(1, 1);
  cardRow->addWidget(backPlace_, 0, Qt::AlignVCenter);
  cardRow->addWidget(cardBackBox_, 1);
  cardRow->addWidget(facePlace_, 0, Qt::AlignVCenter);
  grid->addLayout(cardRow, 3, 0);

  cardFaces_ = new QGroupBox(panel_);
  cardFaces_->setObjectName(QStringLiteral("CardFaces"));
  largeIndices_ = new QCheckBox(cardFaces_);
  largeIndices_->setObjectName(QStringLiteral("LargeIndices"));
  fourColours_ = new QCheckBox(cardFaces_);
  fourColours_->setObjectName(QStringLiteral("FourColourDeck"));
  auto* faces = new QHBoxLayout(cardFaces_);
  faces->addWidget(largeIndices_);
  faces->addWidget(fourColours_);
  faces->addStretch(1);
  grid->addWidget(cardFaces_, 4, 0);

  mpScoring_ = new QGroupBox(panel_);
  mpScoring_->setObjectName(QStringLiteral("MPScoring"));
  scales_ = new QButtonGroup(this);
  auto* scaleLayout = new QVBoxLayout(mpScoring_);
  for (int i = 0; i < 4; ++i) {
    scaleItems_[i] = new QRadioButton(mpScoring_);
    scaleItems_[i]->setObjectName(QStringLiteral("MPScoring%1").arg(i));
    // Each button's id is its index, which is the ScoringScale value stored in the record.
    scales_->addButton(scaleItems_[i], i);
    scaleLayout->addWidget(scaleItems_[i]);
  }
  scaleLayout->addStretch(1);
  grid->addWidget(mpScoring_, 0, 1, 2, 1);
  biddingMode_ = new BiddingModeBox(panel_);
  grid->addWidget(biddingMode_, 2, 1);

  okButton_ = new QPushButton(panel_);
  okButton_->setObjectName(QStringLiteral("OKBtn"));
  okButton_->setDefault(true);
  cancelButton_ = new QPushButton(panel_);
  cancelButton_->setObjectName(QStringLiteral("CancelBtn"));
  auto* buttons = new QVBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(okButton_);
  buttons->addWidget(cancelButton_);
  grid->addLayout(buttons, 3, 1, 2, 1);

  connect(skillSlide_, &QScrollBar::valueChanged, this, [this] { SkillSlideChange(); });
  // activated fires only on the user's choice, not on setCurrentIndex, so FormActivate's selection
  // does not reset the back colour.
  connect(cardBack_, &QComboBox::activated, this, [this](int index) { CardBackChange(index); });
  connect(newColorButton_, &QPushButton::clicked, this, [this] { NewColorButtonClick(); });
  connect(stdColorButton_, &QPushButton::clicked, this, [this] { StdColorButtonClick(); });
  connect(darkButton_, &QPushButton::clicked, this, [this] { DarkButtonClick(); });
  // toggled also fires on programmatic changes, which is why FormActivate blocks these signals
  // while loading.
  connect(largeIndices_, &QCheckBox::toggled, this, [this] { FaceLookChange(); });
  connect(fourColours_, &QCheckBox::toggled, this, [this] { FaceLookChange(); });
  connect(okButton_, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  // Cancel goes through the overridden reject, which restores the snapshots before closing.
  connect(cancelButton_, &QPushButton::clicked, this, [this] { reject(); });

  RetranslateUi();
}

TSetupOptions::~TSetupOptions() = default;

void TSetupOptions::RetranslateUi() {
  setWindowTitle(tr("Karvane - Preferences"));
  playerNameBox_->setTitle(tr("Player Name"));
  thinkingTimeBox_->setTitle(tr("Thinking Time"));
  skillSlide_->setToolTip(tr("Longer time=better play"));
  //: The short end of the thinking-time scroll bar
  shortLabel_->setText(tr("Short"));
  //: The long end of the thinking-time scroll bar
  longLabel_->setText(tr("Long"));
  screenColours_->setTitle(tr("Screen Colors"));
  screenColours_->setToolTip(tr("Select foreground and background colors"));
  //: The light colour scheme
  stdColorButton_->setText(tr("Light"));
  //: The dark colour scheme
  darkButton_->setText(tr("Dark"));
  cardBackBox_->setTitle(tr("Card Back"));
  //: The drop-down list of card back designs
  designLabel_->setText(tr("Design"));
  // tr looks up the marked English name in the same context it was marked under.
  for (int i = 0; i < BackDesignCount; ++i) cardBack_->setItemText(i, tr(BackDesignNames[i]));
  newColorButton_->setText(tr("Color"));
  newColorButton_->setToolTip(tr("Change color on back design,"));
  mpScoring_->setTitle(tr("MP Scoring"));
  mpScoring_->setToolTip(tr("Select the desired scoring method for determining MPs"));
  //: Matchpoints for a win, a tie and a loss: keep the numbers, translate the letters
  scaleItems_[0]->setText(tr("1, 0, -1 (W,Tie,L)"));
  // The other three scales are plain numbers and stay untranslated.
  scaleItems_[1]->setText(QStringLiteral("1, 1/2, 0"));
  scaleItems_[2]->setText(QStringLiteral("2, 1, 0"));
  scaleItems_[3]->setText(QStringLiteral("1/2, 0, -1/2"));
  cardFaces_->setTitle(tr("Card Faces"));
  largeIndices_->setText(tr("&Large indices"));
  largeIndices_->setToolTip(tr("Larger rank and suit in the corner of every card"));
  fourColours_->setText(tr("&Four-colour deck"));
  fourColours_->setToolTip(tr("Clubs green and diamonds orange, on the cards and in the texts"));
  okButton_->setText(tr("&OK"));
  cancelButton_->setText(tr("&Cancel"));
}

void TSetupOptions::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

void TSetupOptions::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A window shown again after being minimised is not a new activation.
  if (event->spontaneous()) return;
  FormActivate();
  // Centring comes after FormActivate, once the controls hold their values and the dialog has its
  // size.
  if (const QScreen* screen = this->screen())
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  newPlayer_->setFocus();
}

void TSetupOptions::FormActivate() {
  TOptionsRecord& record = options_.Record;
  // The snapshot CancelBtnClick restores: every edit the handlers make goes straight into
  // options_.Record.
  copy_ = record;
  settingsCopy_ = settings_;
  {
    // Blocked so that loading the boxes does not call FaceLookChange, which would write the
    // settings and change the deck.
    const QSignalBlocker holdLarge(largeIndices_), holdFour(fourColours_);
    largeIndices_->setChecked(settings_.LargeIndices());
    fourColours_->setChecked(settings_.FourColourDeck());
  }
  // Copies indexes 0 through BackDesignCount, matching backsCopy_'s size, so Cancel can undo any
  // recolouring done while open.
  for (int design = 0; design <= BackDesignCount; ++design)
    backsCopy_[design] = deck_.Picture(CardDeck::BackRow, design);
  // A stored index past the last design shows the last one, e.g. 20 gives 13.
  const int design = std::min<int>(record.BackDesignIndex, BackDesignCount - 1);
  cardBack_->setCurrentIndex(design);
  SetUpCards();
  newPlayer_->setText(QString::fromStdString(record.PlayerName()));
  // A stored time outside the slider's range is pulled in, e.g. 0 gives 1 and 15 gives 10.
  const int thinking = std::clamp<int>(record.ThinkingTime, MinThinkingTime, MaxThinkingTime);
  // The blocker lasts to the end of the function, so setValue emits nothing and SkillSlideChange
  // is called by hand to set the bar and the number.
  const QSignalBlocker hold(skillSlide_);
  skillSlide_->setValue(thinking);
  SkillSlideChange();
  // A scale with no matching button, such as 7, leaves button returning null, and the first scale
  // is checked instead.
  if (QAbstractButton* scale = scales_->button(record.ScoringScale))
    scale->setChecked(true);
  else
    scaleItems_[0]->setChecked(true);
  HueButtons();
  Recolour();
}

void TSetupOptions::SetUpCards() {
  const TOptionsRecord& record = options_.Record;
  const QColor corner = ToQColor(record.SchemeColors[1]);
  // Deleting a null pointer does nothing, so the first showing needs no check; later showings
  // replace the old cards.
  delete backPreview_;
  delete facePreview_;
  backPreview_ = new TCard(deck_, backPlace_);
  backPreview_->setObjectName(QStringLiteral("BackPreview"));
  backPreview_->SetHoldPaint(true);
  backPreview_->SetSuit(JackOfHeartsSuit);
  backPreview_->SetRank(JackOfHeartsRank);
  backPreview_->SetShowBack(true);
  // Clamped as in FormActivate; a tint of -1 means the design's own colours, as CardBackChange
  // sets it.
  backPreview_->SetBackDesign(std::min<int>(record.BackDesignIndex, BackDesignCount - 1));
  backPreview_->SetBackColor(record.BackTint);
  // Corner colour is scheme colour 1, the panel's colour, so the card corners blend with the
  // panel.
  backPreview_->SetCornerColor(corner);
  backPreview_->SetHoldPaint(false);
  backPreview_->show();
  facePreview_ = new TCard(deck_, facePlace_);
  facePreview_->setObjectName(QStringLiteral("FacePreview"));
  facePreview_->SetHoldPaint(true);
  facePreview_->SetSuit(JackOfHeartsSuit);
  facePreview_->SetRank(JackOfHeartsRank);
  facePreview_->SetCornerColor(corner);
  facePreview_->SetHoldPaint(false);
  facePreview_->show();
}

void TSetupOptions::SkillSlideChange() {
  // OKBtnClick reads the thinking time from the bar, so the bar must follow every slider move.
  skillBar_->setValue(skillSlide_->value());
  skillLevel_->setText(QString::number(skillSlide_->value()));
}

void TSetupOptions::CardBackChange(int index) {
  // A combo box with no current item reports -1; nothing is changed then.
  if (index < 0) return;
  TOptionsRecord& record = options_.Record;
  // The index is below BackDesignCount, so the narrowing cast keeps it.
  record.BackDesignIndex = static_cast<std::uint8_t>(index);
  // A new design shows its own colours: a colour chosen for another design is not carried over.
  record.BackTint = -1;
  if (backPreview_) {
    backPreview_->SetBackColor(-1);
    backPreview_->SetBackDesign(index);
  }
}

void TSetupOptions::NewColorButtonClick() {
  TOptionsRecord& record = options_.Record;
  const int design = record.BackDesignIndex;
  // With no tint chosen, the initial colour is sampled from pixel (10, 10) of the design's current
  // back picture in the deck.
  const QColor initial = record.BackTint >= 0
                             ? ToQColor(record.BackTint)
                             : QColor(deck_.Picture(CardDeck::BackRow, design).pixel(10, 10));
  const std::optional<QColor> chosen = chooseColour_(initial);
  if (!chosen) return;
  record.BackTint = FromQColor(*chosen);
  // Recolours the deck's shared picture at once, so the table sees it before OK; CancelBtnClick
  // puts the saved pictures back.
  deck_.RecolourBack(record.BackTint, design);
  if (backPreview_) {
    backPreview_->SetBackColor(record.BackTint);
    backPreview_->update();
  }
}

void TSetupOptions::HueButtons() {
  // Each button is offered while its scheme is not the one in force, so a record holding the
  // earlier dark colours can take either.
  const ColourScheme& scheme = options_.Record.SchemeColors;
  // Light compares only the first colour, Dark the whole scheme.
  stdColorButton_->setEnabled(scheme[0] != LightScheme[0]);
  darkButton_->setEnabled(scheme != DarkScheme);
}

void TSetupOptions::StdColorButtonClick() {
  // Refreshing the buttons then recolouring keeps the enabled state and the dialog's look in step
  // with the record.
  options_.Record.SchemeColors = LightScheme;
  HueButtons();
  Recolour();
}

void TSetupOptions::DarkButtonClick() {
  options_.Record.SchemeColors = DarkScheme;
  HueButtons();
  Recolour();
}

void TSetupOptions::FaceLookChange() {
  // Both boxes are written each time, whichever one changed, so the settings always match what the
  // boxes show.
  settings_.SetLargeIndices(largeIndices_->isChecked());
  settings_.SetFourColourDeck(fourColours_->isChecked());
  // The deck is shared with the table, so the new face look applies there as well; only the face
  // preview is repainted here.
  deck_.SetFaceLook(settings_.LargeIndices(), settings_.FourColourDeck());
  if (facePreview_) facePreview_->update();
}

void TSetupOptions::Recolour() {
  ApplyColours(this, options_.Record.SchemeColors, true);
  // The cards stand on the panel: their corners take its colour.
  const QColor corner = ToQColor(options_.Record.SchemeColors[1]);
  // The previews may not exist yet when FormActivate recolours, hence the null checks.
  if (backPreview_) backPreview_->SetCornerColor(corner);
  if (facePreview_) facePreview_->SetCornerColor(corner);
}

void TSetupOptions::OKBtnClick() {
  // Surrounding spaces are dropped, so a name of only spaces counts as empty and the dialog stays
  // open.
  const QString typed = newPlayer_->text().trimmed();
  if (typed.isEmpty()) {
    showMessage_(
        TranslatedTableText("Go to the \"Preferences\" screen and type in a New Player Name"),
        false);
    newPlayer_->setFocus();
    return;
  }
  // The name also names the score file: one that cannot is refused while the dialog is open.
  TOptionsRecord named = options_.Record;
  named.SetPlayerName(typed.toStdString());
  if (const Problem problem = PlayerNameProblem(named.PlayerName())) {
    showMessage_(tr("This name cannot be used.\n%1").arg(ProblemText(problem)), false);
    newPlayer_->setFocus();
    return;
  }
  TOptionsRecord& record = options_.Record;
  // The bar mirrors the slider, so this is the clamped 1 to 10 value.
  record.ThinkingTime = static_cast<std::uint8_t>(skillBar_->value());
  // checkedId is -1 when no button is checked; that is stored as scale 0.
  record.ScoringScale = static_cast<std::uint8_t>(std::max(0, scales_->checkedId()));
  // Taken from the copy, so the record stores exactly the name that passed the check.
  record.SetPlayerName(named.PlayerName());
  // The choices hold for this run even when the file cannot be written; the user is told.
  QString error;
  if (const Problem problem = options_.SaveOptions()) error = ProblemText(problem);
  if (const Problem problem = settings_.Save())
    error += (error.isEmpty() ? QString() : QStringLiteral("\n")) + ProblemText(problem);
  if (!error.isEmpty())
    showMessage_(TranslatedTableText("Your settings could not be saved.\n%1").arg(error), true);
  // Accepted even after a save failure, as the comment above says.
  accept();
}

void TSetupOptions::CancelBtnClick() {
  // Restores the whole record: name, scheme, back design and tint together.
  options_.Record = copy_;
  settings_ = settingsCopy_;
  // The deck's face look is shared, so it is set back to match the restored settings.
  deck_.SetFaceLook(settings_.LargeIndices(), settings_.FourColourDeck());
  // The back pictures as they were: a colour tried on any design is taken back too.
  for (int design = 0; design <= BackDesignCount; ++design) {
    // Only pictures that were present at activation are put back.
    if (!backsCopy_[design].isNull()) deck_.Picture(CardDeck::BackRow, design) = backsCopy_[design];
  }
}

void TSetupOptions::reject() {
  // Restoring first means FormClose, reached through done, sees the restored record.
  CancelBtnClick();
  QDialog::reject();
}

void TSetupOptions::FormClose() {
  TOptionsRecord& record = options_.Record;
  // An empty name, possible after Cancel restores one, becomes "Karvane", so the record never
  // stays nameless after the dialog.
  if (record.PlayerName().empty()) record.SetPlayerName("Karvane");
  delete backPreview_;
  delete facePreview_;
  // Nulled so the accessors report no previews and the next SetUpCards deletes nothing twice.
  backPreview_ = nullptr;
  facePreview_ = nullptr;
}

void TSetupOptions::done(int result) {
  // accept and reject both end in done, so every way of closing runs FormClose.
  FormClose();
  QDialog::done(result);
}

}  // namespace karvane
