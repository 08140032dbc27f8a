/*
 * Builds the tournament results dialog: a table over a TournamentResultsModel built from the
 * scores, board counts and settings, with Print, Replay Hand and OK buttons. The headings, event
 * names and totals word come from TResultsForm, so both windows use the same words. RetranslateUi
 * builds the model both at construction and on language change, reconnects the selection signals,
 * refreshes the Replay button and refits the dialog. Selecting a cell that ReplayBoardAt maps to a
 * board enables Replay. Clicking Replay emits replayRequested and closes the dialog with
 * ReplayResult.
 */
#include "ui/results/total_results.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/results/page_output.h"
#include "ui/results/report_labels.h"
#include "ui/results/results_form.h"

namespace karvane {

namespace {

// Translated words go to the results builder as Latin-1 strings, and characters Latin-1 cannot
// hold do not survive.
std::string Latin1(const QString& text) { return text.toLatin1().toStdString(); }

// A widget paints its palette's Window colour only when auto-fill is on.
void Colour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

}  // namespace

// scores_ is a reference, so the score list must outlive the dialog.
TTotalResults::TTotalResults(const ScoreList& scores, const SessionBoardCounts& counts,
                             const ResultsSettings& settings, const SuitTextStyle& style,
                             QWidget* parent)
    : QDialog(parent), scores_(scores), counts_(counts), settings_(settings), style_(style) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  // The navy dialog shows as a 4-pixel border around the teal panel.
  Colour(this, QColor(0, 0, 128));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(4, 4, 4, 4);
  panel6_ = new QFrame(this);
  panel6_->setObjectName(QStringLiteral("Panel6"));
  Colour(panel6_, QColor(0, 128, 128));
  outer->addWidget(panel6_);

  auto* layout = new QVBoxLayout(panel6_);
  layout->setContentsMargins(24, 14, 24, 12);
  layout->setSpacing(12);

  res_ = new QTableView(panel6_);
  res_->setObjectName(QStringLiteral("Res"));
  model_ = new TournamentResultsModel(res_);
  res_->setModel(model_);
  res_->setItemDelegate(new SuitTextDelegate(style_.Style(), res_));
  res_->verticalHeader()->hide();
  res_->verticalHeader()->setDefaultSectionSize(17);
  res_->verticalHeader()->setMinimumSectionSize(17);
  res_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  res_->horizontalHeader()->setHighlightSections(false);
  res_->horizontalHeader()->setFont(ResultsGridFont(true));
  // A single cell can be selected. That cell chooses the board to replay.
  res_->setSelectionMode(QAbstractItemView::SingleSelection);
  res_->setSelectionBehavior(QAbstractItemView::SelectItems);
  res_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Both scroll bars are off because FitToContents makes the table as large as all its rows and
  // columns.
  res_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The body font is plain; the bold totals row comes from the model's FontRole.
  res_->setFont(ResultsGridFont(false));
  QPalette grid = res_->palette();
  grid.setColor(QPalette::Base, ResultsGridColour);
  res_->setPalette(grid);
  layout->addWidget(res_, 0, Qt::AlignHCenter);

  auto* buttons = new QHBoxLayout;
  printBtn_ = new QPushButton(panel6_);
  printBtn_->setObjectName(QStringLiteral("PrintBtn"));
  replayBtn_ = new QPushButton(panel6_);
  replayBtn_->setObjectName(QStringLiteral("ReplayBtn"));
  okBtn_ = new QPushButton(panel6_);
  okBtn_->setObjectName(QStringLiteral("OKBtn"));
  okBtn_->setDefault(true);
  buttons->addStretch(1);
  buttons->addWidget(printBtn_);
  buttons->addStretch(1);
  buttons->addWidget(replayBtn_);
  buttons->addStretch(1);
  buttons->addWidget(okBtn_);
  buttons->addStretch(1);
  layout->addLayout(buttons);

  connect(printBtn_, &QPushButton::clicked, this, &TTotalResults::PrintBtnClick);
  connect(replayBtn_, &QPushButton::clicked, this, &TTotalResults::ReplayBtnClick);
  connect(okBtn_, &QPushButton::clicked, this, &QDialog::accept);

  RetranslateUi();
  okBtn_->setFocus();
}

// Both checks are needed: the current index can stay valid after its cell is deselected. The +1
// maps the view row back to the results row, and ReplayBoardAt may still give nothing for a cell
// that is not a board.
std::optional<ReplayTarget> TTotalResults::SelectedBoard() const {
  const QModelIndex current = res_->selectionModel()->currentIndex();
  if (!current.isValid() || !res_->selectionModel()->isSelected(current)) return std::nullopt;
  return model_->Results().ReplayBoardAt(current.row() + 1, current.column());
}

// Runs on every change of current cell or selection, so Replay is enabled only while a board cell
// is selected.
void TTotalResults::ResSelectCell() { replayBtn_->setEnabled(SelectedBoard().has_value()); }

// Checks the selection again when clicked. replay_ keeps the target after the dialog closes, and
// done(ReplayResult) makes exec() return ReplayResult instead of Accepted.
void TTotalResults::ReplayBtnClick() {
  const auto target = SelectedBoard();
  if (!target) return;
  replay_ = target;
  emit replayRequested(target->Event, target->Session, target->Board);
  done(ReplayResult);
}

// tableWidth includes the frame on both sides. The heading font shrinks one pixel at a time, down
// to 8 pixels, refitting the columns at each step, so at most 7 steps from 15 pixels. Body cells
// keep their font, so the table can still be wider than the room. The height always covers every
// row.
void TTotalResults::FitToContents() {
  FitColumns(res_);
  QHeaderView* header = res_->horizontalHeader();
  const auto tableWidth = [&] {
    int width = 2 * res_->frameWidth();
    for (int c = 0; c < model_->columnCount(); ++c) width += header->sectionSize(c);
    return width;
  };
  // On a narrow screen the headings get smaller until the table fits.
  const QScreen* screen = this->screen();
  // The room is the screen's available width less 86 pixels for the dialog's borders and the panel
  // margins. With no screen, room equals the table width and no shrinking happens.
  const int room = screen ? screen->availableGeometry().width() - 30 - 56 : tableWidth();
  QFont headingFont = ResultsGridFont(true);
  while (tableWidth() > room && headingFont.pixelSize() > 8) {
    headingFont.setPixelSize(headingFont.pixelSize() - 1);
    header->setFont(headingFont);
    FitColumns(res_);
  }
  const int height = header->sizeHint().height() +
                     model_->rowCount() * res_->verticalHeader()->defaultSectionSize() +
                     2 * res_->frameWidth();
  res_->setFixedSize(tableWidth(), height);
  adjustSize();
  // The dialog is fixed at the size the layout asks for once the table size is set.
  setFixedSize(sizeHint());
  if (screen) move(screen->availableGeometry().center() - rect().center());
}

// The window title becomes the page title.
void TTotalResults::PaintPage(QPainter& painter, const PageFrame& frame) const {
  PaintTournamentResultsPage(painter, frame, model_->Results(), windowTitle(), style_.Style());
}

// trimmed drops the trailing space that the translated title carries.
void TTotalResults::PrintBtnClick() {
  OutputPage(
      this, windowTitle().trimmed(), tr("Tournament results.pdf"),
      [this](QPainter& painter, const PageFrame& frame) { PaintPage(painter, frame); }, false);
}

// Results are rebuilt in the current language each time, because the headings, event names and
// totals word are all translated.
void TTotalResults::RetranslateUi() {
  setWindowTitle(tr("Tournament Results "));
  printBtn_->setText(tr("&Print"));
  replayBtn_->setText(tr("&Replay Hand"));
  okBtn_->setText(tr("&OK"));
  std::array<std::string, EventCount> events;
  for (int e = 0; e < EventCount; ++e)
    events[static_cast<std::size_t>(e)] = Latin1(TResultsForm::EventName(e));
  model_->SetResults(
      BuildTournamentResults(scores_, counts_, settings_, TResultsForm::TournamentHeadings(),
                             events, Latin1(TResultsForm::TotalsText())),
      style_.Style());
  // A new model reset drops the selection: nothing is chosen for replay.
  connect(res_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &TTotalResults::ResSelectCell, Qt::UniqueConnection);
  // UniqueConnection keeps repeated RetranslateUi calls from connecting the same slot again.
  connect(res_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &TTotalResults::ResSelectCell, Qt::UniqueConnection);
  // After the rebuild nothing is selected, so this disables Replay.
  ResSelectCell();
  FitToContents();
}

// Rebuilds in the new language first, then passes the event on to QDialog.
void TTotalResults::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

}  // namespace karvane
