/*
 * Builds the session results dialog: a teal panel holding a fixed-size table over a
 * SessionResultsModel, two radio groups for event and session, and Print and OK buttons. Choosing
 * a radio button, calling SelectSession and retranslating all end in EventRGClick. It rebuilds
 * that session's results from the score list into the model and then resizes the table and dialog
 * through FitToContents. PaintPage and PrintBtnClick read the model and the event_ and session_
 * that the last rebuild stored, so the page matches the table. The static word methods give the
 * tournament window the same translated names.
 */
#include "ui/results/results_form.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/results/page_output.h"
#include "ui/results/report_labels.h"

namespace karvane {

namespace {

// The results builders take std::string, so translated words pass through Latin-1, and characters
// Latin-1 cannot hold do not survive.
std::string Latin1(const QString& text) { return text.toLatin1().toStdString(); }

// Without setAutoFillBackground a child widget does not paint its palette's Window colour, so the
// colour would not show.
void Colour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

}  // namespace

// Any value other than 0 or 1 gives Finals, including negative and out-of-range ones.
QString TResultsForm::EventName(int event) {
  switch (event) {
    case 0:
      return tr("Qualification");
    case 1:
      return tr("Semifinals");
    default:
      return tr("Finals");
  }
}

QString TResultsForm::SessionCaption() { return tr("Session"); }

QString TResultsForm::TotalsText() { return tr("Totals"); }

// Seven headings in the tournament table's column order, translated into the current language at
// each call.
std::array<std::string, TournamentResultColumns> TResultsForm::TournamentHeadings() {
  return {Latin1(SessionCaption()), Latin1(tr("Total Hands")), Latin1(tr("Hands Played")),
          Latin1(tr("Low Hand")),   Latin1(tr("High Hand")),   Latin1(tr("MPs")),
          Latin1(tr("Pct"))};
}

// scores_ is kept as a reference, so the score list must outlive the dialog. Out-of-range event
// and session values are clamped, so event -1 shows event 0.
TResultsForm::TResultsForm(const ScoreList& scores, const SessionBoardCounts& counts,
                           const ResultsSettings& settings, const SuitTextStyle& style, int event,
                           int session, QWidget* parent)
    : QDialog(parent),
      scores_(scores),
      counts_(counts),
      settings_(settings),
      style_(style),
      event_(std::clamp(event, 0, EventCount - 1)),
      session_(std::clamp(session, 0, SessionsPerEvent - 1)) {
  // The hints keep only the title, system menu and close button, so the dialog has no minimise or
  // maximise button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  // Zero margins let the teal panel fill the whole dialog.
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  panel6_ = new QFrame(this);
  panel6_->setObjectName(QStringLiteral("Panel6"));
  Colour(panel6_, QColor(0, 128, 128));
  outer->addWidget(panel6_);

  auto* layout = new QVBoxLayout(panel6_);
  layout->setContentsMargins(35, 12, 35, 12);
  layout->setSpacing(10);

  res_ = new QTableView(panel6_);
  res_->setObjectName(QStringLiteral("Res"));
  model_ = new SessionResultsModel(res_);
  res_->setModel(model_);
  res_->setItemDelegate(new SuitTextDelegate(style_.Style(), res_));
  res_->verticalHeader()->hide();
  // Rows are pinned at 17 pixels, the delegate's size hint height. FitToContents multiplies this
  // default size by the row count to get the table height.
  res_->verticalHeader()->setDefaultSectionSize(17);
  res_->verticalHeader()->setMinimumSectionSize(17);
  // Fixed sections keep the widths FitToContents sets, and the user cannot drag them.
  res_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  res_->horizontalHeader()->setHighlightSections(false);
  res_->horizontalHeader()->setFont(ResultsGridFont(true));
  // The table only displays results: it has no selection and takes no focus, so OK keeps the
  // focus.
  res_->setSelectionMode(QAbstractItemView::NoSelection);
  res_->setFocusPolicy(Qt::NoFocus);
  // No horizontal scroll bar is needed because the table is always made as wide as its columns.
  res_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  res_->setFont(ResultsGridFont(true));
  QPalette grid = res_->palette();
  grid.setColor(QPalette::Base, ResultsGridColour);
  res_->setPalette(grid);
  layout->addWidget(res_, 0, Qt::AlignHCenter);

  eventRG_ = new QGroupBox(panel6_);
  eventRG_->setObjectName(QStringLiteral("EventRG"));
  // Button ids equal the event and session indices, so checkedId() gives event_ and session_
  // directly.
  eventGroup_ = new QButtonGroup(this);
  auto* eventRow = new QHBoxLayout(eventRG_);
  for (int e = 0; e < EventCount; ++e) {
    auto* button = new QRadioButton(eventRG_);
    eventButtons_[static_cast<std::size_t>(e)] = button;
    eventGroup_->addButton(button, e);
    eventRow->addWidget(button);
  }
  sesRG_ = new QGroupBox(panel6_);
  sesRG_->setObjectName(QStringLiteral("SesRG"));
  sessionGroup_ = new QButtonGroup(this);
  auto* sessionRow = new QHBoxLayout(sesRG_);
  for (int s = 0; s < SessionsPerEvent; ++s) {
    // Each session button's label is only the first character of its SessionNames entry.
    auto* button = new QRadioButton(
        QString::fromLatin1(SessionNames[static_cast<std::size_t>(s)].data(), 1), sesRG_);
    sessionButtons_[static_cast<std::size_t>(s)] = button;
    sessionGroup_->addButton(button, s);
    sessionRow->addWidget(button);
  }
  // Both group boxes get white titles over the teal panel and are centred in the column.
  for (QGroupBox* box : {eventRG_, sesRG_}) {
    QPalette text = box->palette();
    text.setColor(QPalette::WindowText, Qt::white);
    box->setPalette(text);
    layout->addWidget(box, 0, Qt::AlignHCenter);
  }

  auto* buttons = new QHBoxLayout;
  printBtn_ = new QPushButton(panel6_);
  printBtn_->setObjectName(QStringLiteral("PrintBtn"));
  okBtn_ = new QPushButton(panel6_);
  okBtn_->setObjectName(QStringLiteral("OKBtn"));
  okBtn_->setDefault(true);
  buttons->addStretch(1);
  buttons->addWidget(printBtn_);
  buttons->addStretch(1);
  buttons->addWidget(okBtn_);
  buttons->addStretch(1);
  layout->addLayout(buttons);

  // Both groups go to the same handler because EventRGClick reads the checked id of both groups at
  // once.
  connect(eventGroup_, &QButtonGroup::idClicked, this, [this] { EventRGClick(); });
  connect(sessionGroup_, &QButtonGroup::idClicked, this, [this] { EventRGClick(); });
  connect(printBtn_, &QPushButton::clicked, this, &TResultsForm::PrintBtnClick);
  connect(okBtn_, &QPushButton::clicked, this, &QDialog::accept);

  // The starting buttons must be checked before RetranslateUi, whose EventRGClick reads
  // checkedId(). Otherwise it would see -1 and fall back to event and session 0.
  eventButtons_[static_cast<std::size_t>(event_)]->setChecked(true);
  sessionButtons_[static_cast<std::size_t>(session_)]->setChecked(true);
  RetranslateUi();
  okBtn_->setFocus();
}

// Clamps like the constructor. setChecked does not emit idClicked, so the rebuild is called
// directly.
void TResultsForm::SelectSession(int event, int session) {
  eventButtons_[static_cast<std::size_t>(std::clamp(event, 0, EventCount - 1))]->setChecked(true);
  sessionButtons_[static_cast<std::size_t>(std::clamp(session, 0, SessionsPerEvent - 1))]
      ->setChecked(true);
  EventRGClick();
}

void TResultsForm::EventRGClick() {
  // checkedId() is -1 when no button is checked, and max turns that into 0.
  event_ = std::max(0, eventGroup_->checkedId());
  session_ = std::max(0, sessionGroup_->checkedId());
  // The column captions are rebuilt on every call so that they follow the current language.
  std::array<std::string, SessionResultColumns> captions = {
      Latin1(tr("#")),      Latin1(tr("Contract")), Latin1(tr("By")),
      Latin1(tr("Tricks")), Latin1(tr("Score")),    Latin1(tr("MPs"))};
  // counts_ is a flat list of SessionsPerEvent entries per event: event 1, session 2 reads entry
  // SessionsPerEvent + 2.
  model_->SetResults(
      BuildSessionResults(scores_, event_, session_,
                          counts_[static_cast<std::size_t>(event_ * SessionsPerEvent + session_)],
                          settings_, captions, Latin1(TotalsText())),
      style_.Style());
  FitToContents();
}

// Table width is the sum of the column sections, and height is the header plus 17 pixels per row
// plus the frame on both sides. If that is taller than the screen can hold, the table scrolls
// vertically and gains the scroll bar's width. For example, 30 rows need 510 pixels plus header
// and frame; with 700 pixels of available height the room is 440, so the table scrolls.
void TResultsForm::FitToContents() {
  FitColumns(res_);
  QHeaderView* header = res_->horizontalHeader();
  int width = 0;
  for (int c = 0; c < model_->columnCount(); ++c) width += header->sectionSize(c);
  const int frame = 2 * res_->frameWidth();
  const int rowsHeight = model_->rowCount() * res_->verticalHeader()->defaultSectionSize();
  int height = header->sizeHint().height() + rowsHeight + frame;
  // Leave the screen room for the radio groups and buttons; the table scrolls beyond that.
  const QScreen* screen = this->screen();
  // The 260 pixels below the table are kept for the radio groups and buttons. With no screen, room
  // equals height, so the table never scrolls.
  const int room = screen ? screen->availableGeometry().height() - 260 : height;
  const bool scrolls = height > room;
  // A scrolling table never gets shorter than 120 pixels, even on a very short screen.
  if (scrolls) height = std::max(room, 120);
  int total = width + frame + (scrolls ? res_->verticalScrollBar()->sizeHint().width() : 0);
  // 335 pixels is the least width. A total of 300 widens the contract column by 35.
  if (total < 335) {
    // The contract column takes up what the narrow table leaves.
    header->resizeSection(SessionColContract,
                          header->sectionSize(SessionColContract) + 335 - total);
    total = 335;
  }
  res_->setFixedSize(total, height);
  // The radio groups take the table's width so that all three line up.
  eventRG_->setFixedWidth(total);
  sesRG_->setFixedWidth(total);
  // adjustSize lets the layout settle before sizeHint is read. The extra 70 pixels are the panel
  // layout's left and right margins of 35 each.
  adjustSize();
  setFixedSize(total + 70, sizeHint().height());
  if (screen) move(screen->availableGeometry().center() - rect().center());
}

// Title and subtitle come from event_ and session_, which are set by the same EventRGClick that
// filled the model.
void TResultsForm::PaintPage(QPainter& painter, const PageFrame& frame) const {
  const QString title = TReportLabels::ProductName() + QStringLiteral("  -  ") + EventName(event_);
  const QString subtitle =
      SessionCaption() + QStringLiteral(" - ") +
      QString::fromLatin1(SessionNames[static_cast<std::size_t>(session_)].data(), 1);
  PaintSessionResultsPage(painter, frame, model_->Results(), title, subtitle, style_.Style());
}

// The suggested file name holds the event name and the session button's letter, so each session
// saves to its own name.
void TResultsForm::PrintBtnClick() {
  const QString file =
      tr("Session results %1 %2.pdf")
          .arg(EventName(event_))
          .arg(QString::fromLatin1(SessionNames[static_cast<std::size_t>(session_)].data(), 1));
  OutputPage(
      this, windowTitle(), file,
      [this](QPainter& painter, const PageFrame& frame) { PaintPage(painter, frame); }, false);
}

// Called from the constructor as well as on language change, so the first build of the table
// happens here through EventRGClick. The headings and totals text change with the language.
void TResultsForm::RetranslateUi() {
  setWindowTitle(tr("Karvane - Session Results"));
  eventRG_->setTitle(tr("Event"));
  for (int e = 0; e < EventCount; ++e)
    eventButtons_[static_cast<std::size_t>(e)]->setText(EventName(e));
  sesRG_->setTitle(SessionCaption());
  printBtn_->setText(tr("&Print"));
  okBtn_->setText(tr("&OK"));
  EventRGClick();
}

// Rebuilds in the new language first, then lets QDialog handle the event as usual.
void TResultsForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

}  // namespace karvane
