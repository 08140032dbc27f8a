/*
 * Runs the choose-hand dialog. The constructor builds 36 number buttons and two radio groups.
 * Choose sets the event and session, refreshes the numbers through SessionRGClick and runs the
 * dialog modally. A click on a number writes the board into the hidden handLabel_ and accepts, so
 * the label carries the result back to Choose. Each click on an event or session button calls
 * SessionRGClick again, which hides the numbers beyond the session's board count and colours the
 * played boards.
 */
#include "ui/dialogs/get_hand.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/common/app_look.h"
#include "ui/table/bid_box.h"

namespace karvane {

TGetHand::TGetHand(IsBoardPlayed isPlayed, QWidget* parent, BoardCount boards)
    : QDialog(parent), isPlayed_(std::move(isPlayed)), boards_(std::move(boards)) {
  setObjectName(QStringLiteral("TGetHand"));
  setModal(true);
  auto* layout = new QHBoxLayout(this);
  auto* numbers = new QGridLayout;
  numbers->setSpacing(4);
  for (int board = 1; board <= 36; ++board) {
    auto* button = new BidButton(QString::number(board), this);
    button->setProperty("tag", board);
    button->SetCaption(QString::number(board));
    button->setFont(WindowFont(10, true));
    button->setFixedSize(qRound(40 * WindowScale()), qRound(28 * WindowScale()));
    // There are five numbers to a row: board 1 goes to row 0, column 0, board 12 to row 2, column
    // 1, and board 36 sits alone at row 7, column 0.
    numbers->addWidget(button, (board - 1) / 5, (board - 1) % 5);
    connect(button, &BidButton::clicked, this, [this, board] {
      // handLabel_ is created later in the constructor, but this lambda runs only on a click,
      // after construction is done.
      handLabel_->setText(QString::number(board));
      accept();
    });
    numbers_[static_cast<std::size_t>(board - 1)] = button;
  }
  layout->addLayout(numbers);

  auto* right = new QVBoxLayout;
  eventBox_ = new QGroupBox(this);
  eventBox_->setObjectName(QStringLiteral("EventRG"));
  auto* eventLayout = new QVBoxLayout(eventBox_);
  auto* eventGroup = new QButtonGroup(this);
  // The button ids 0 to 2 are the event indices that SelectedEvent returns; the group lets at most
  // one button be checked.
  for (int e = 0; e < 3; ++e) {
    events_[static_cast<std::size_t>(e)] = new QRadioButton(eventBox_);
    eventGroup->addButton(events_[static_cast<std::size_t>(e)], e);
    eventLayout->addWidget(events_[static_cast<std::size_t>(e)]);
  }
  sessionBox_ = new QGroupBox(this);
  sessionBox_->setObjectName(QStringLiteral("SesRG"));
  auto* sessionLayout = new QVBoxLayout(sessionBox_);
  auto* sessionGroup = new QButtonGroup(this);
  for (int s = 0; s < 4; ++s) {
    sessions_[static_cast<std::size_t>(s)] = new QRadioButton(sessionBox_);
    sessionGroup->addButton(sessions_[static_cast<std::size_t>(s)], s);
    sessionLayout->addWidget(sessions_[static_cast<std::size_t>(s)]);
  }
  connect(eventGroup, &QButtonGroup::idClicked, this, [this] { SessionRGClick(); });
  connect(sessionGroup, &QButtonGroup::idClicked, this, [this] { SessionRGClick(); });
  right->addWidget(eventBox_);
  right->addWidget(sessionBox_);
  right->addStretch();
  cancel_ = new QPushButton(this);
  cancel_->setObjectName(QStringLiteral("CancelBtn"));
  // With autoDefault off, Cancel does not become the default button when it has focus.
  cancel_->setAutoDefault(false);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  right->addWidget(cancel_);
  layout->addLayout(right);

  // The label stays hidden; it only carries the chosen board number from a click to Choose.
  handLabel_ = new QLabel(this);
  handLabel_->setObjectName(QStringLiteral("HandLabel"));
  handLabel_->hide();
  Retranslate();
}

void TGetHand::Retranslate() {
  setWindowTitle(tr("Click the hand you want to play next"));
  eventBox_->setTitle(tr("Event"));
  events_[0]->setText(tr("Qualification"));
  events_[1]->setText(tr("Semifinals"));
  events_[2]->setText(tr("Finals"));
  sessionBox_->setTitle(tr("Session"));
  sessions_[0]->setText(tr("&A"));
  sessions_[1]->setText(tr("&B"));
  sessions_[2]->setText(tr("&C"));
  sessions_[3]->setText(tr("&D"));
  cancel_->setText(tr("&Cancel"));
}

void TGetHand::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QDialog::changeEvent(event);
}

int TGetHand::SelectedEvent() const {
  for (int e = 0; e < 3; ++e)
    if (events_[static_cast<std::size_t>(e)]->isChecked()) return e;
  // When no button is checked, the first event, 0, is taken.
  return 0;
}

int TGetHand::SelectedSession() const {
  for (int s = 0; s < 4; ++s)
    if (sessions_[static_cast<std::size_t>(s)]->isChecked()) return s;
  return 0;
}

void TGetHand::SessionRGClick() {
  const int event = SelectedEvent(), session = SelectedSession();
  const QColor face = palette().color(QPalette::Button);
  // A session the database does not know (none loaded) offers every number.
  const int known = boards_ ? boards_(event, session) : 0;
  // Example: a session with 24 boards shows numbers 1 to 24. A count of 0 or less shows all 36,
  // and a count of 40 is capped at 36.
  const int count = known > 0 ? std::min(known, 36) : 36;
  for (int board = 1; board <= 36; ++board) {
    // Only the session's own boards can be chosen; the grid keeps its shape.
    BidButton* button = numbers_[static_cast<std::size_t>(board - 1)];
    button->setVisible(board <= count);
    // Played boards get a teal face with white text; the others get the normal button face with
    // black text.
    const bool played = isPlayed_ && isPlayed_(event, session, board);
    numbers_[static_cast<std::size_t>(board - 1)]->SetColours(
        played ? QColor(145, 200, 200) : face, played ? QColor(Qt::white) : QColor(Qt::black));
  }
}

std::optional<HandChoice> TGetHand::Choose(int event, int session) {
  // Out-of-range indices are clamped: event 5 selects index 2, and session -1 selects index 0.
  events_[static_cast<std::size_t>(std::clamp(event, 0, 2))]->setChecked(true);
  sessions_[static_cast<std::size_t>(std::clamp(session, 0, 3))]->setChecked(true);
  // The label is cleared so that a board from an earlier call cannot be returned when this call is
  // cancelled.
  handLabel_->clear();
  SessionRGClick();
  sessions_[static_cast<std::size_t>(std::clamp(session, 0, 3))]->setFocus();
  // Cancel, Escape or closing the window gives nothing; otherwise the board number is read back
  // from the label.
  if (exec() != QDialog::Accepted || handLabel_->text().isEmpty()) return std::nullopt;
  return HandChoice{SelectedEvent(), SelectedSession(), handLabel_->text().toInt()};
}

}  // namespace karvane
