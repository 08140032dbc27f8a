/*
 * Shows the play engine's trace in a fixed-size modal window and hooks that window into the
 * engine. InstallTraceWindow sets the engine's Trace callback, which copies the record and
 * counters into a TraceState, runs a TDebugger on it and reports whether to go on. RunTestLead
 * arms the trace at the current position and asks for a card. Inside the window, FormActivate
 * writes the header row and the seat column, then DisplayCells fills the labels and the 4-by-13
 * body of cards.
 */
#include "ui/dialogs/debugger.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "core/text_forms.h"
#include "play/play_engine.h"

namespace karvane {

namespace {

const QColor Navy(0, 0, 128);

QFont FormFont(bool bold = false) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(12);
  font.setBold(bold);
  return font;
}

}  // namespace

TDebugger::TDebugger(const TraceState& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName(QStringLiteral("Debugger"));
  setWindowTitle(tr("Test play"));
  // No border icons: the window closes only through its buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFont(FormFont());
  setFixedSize(759, 170);
  move(18, 136);

  // The grid stays hidden here; FormActivate shows it once its cells are filled.
  grid_ = new QTableWidget(5, 14, this);
  grid_->setObjectName(QStringLiteral("Grid"));
  grid_->setGeometry(25, 9, 704, 99);
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setMinimumSectionSize(10);
  grid_->horizontalHeader()->setDefaultSectionSize(49);
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->verticalHeader()->setMinimumSectionSize(10);
  grid_->verticalHeader()->setDefaultSectionSize(18);
  grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setFocusPolicy(Qt::NoFocus);
  grid_->hide();

  label1_ = new QLabel(this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->move(24, 120);
  label2_ = new QLabel(this);
  label2_->setObjectName(QStringLiteral("Label2"));
  label2_->move(129, 120);
  label3_ = new QLabel(this);
  label3_->setObjectName(QStringLiteral("Label3"));
  label3_->move(259, 120);

  ok_ = new QPushButton(tr("OK"), this);
  ok_->setObjectName(QStringLiteral("OK"));
  ok_->setGeometry(496, 115, 74, 25);
  ok_->setDefault(true);
  stop_ = new QPushButton(tr("&Close"), this);
  stop_->setObjectName(QStringLiteral("Stop"));
  stop_->setGeometry(622, 115, 74, 25);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(stop_, &QPushButton::clicked, this, &TDebugger::StopClick);

  FormActivate();
}

// AbortResult (3) differs from the Accepted and Rejected codes, so the trace callback can tell
// "&Close" apart from OK.
void TDebugger::StopClick() { done(AbortResult); }

void TDebugger::FormActivate() {
  grid_->hide();
  const auto heading = [&](int row, int column, const QString& text, const QColor& colour) {
    auto* item = new QTableWidgetItem(text);
    item->setFont(FormFont(true));
    item->setForeground(colour);
    item->setBackground(palette().color(QPalette::Button));
    grid_->setItem(row, column, item);
  };
  heading(0, 0, QString(), Qt::black);
  // The header row has a blank corner, then the trick numbers 1 to 13.
  for (int n = 1; n <= 13; ++n) heading(0, n, QString::number(n), Qt::black);
  // Row r names seat (r + Declarer) & 3. With declarer 2, rows 1 to 4 name seats 3, 0, 1 and 2:
  // the seats after declarer in turn, ending with declarer.
  for (int r = 1; r <= 4; ++r)
    heading(r, 0, state_.SeatNames[static_cast<std::size_t>((r + state_.Declarer) & 3)], Navy);
  DisplayCells();
  grid_->show();
}

void TDebugger::DisplayCells() {
  label1_->setText(tr("Total losers: ") + QString::number(state_.TraceLosers));
  label2_->setText(tr("TestChoice = ") + QString::number(state_.SearchMode));
  label3_->setText(tr("Totplay = ") + QString::number(state_.TrickCounter));
  for (QLabel* label : {label1_, label2_, label3_}) label->adjustSize();
  // Masking with 3 keeps the seat values in 0 to 3 for the row arithmetic below.
  const TSeat declarer = state_.Declarer & 3;
  // Entries the play never reached all name the same seat: the other cells stay empty.
  for (int r = 1; r <= 4; ++r) {
    for (int c = 1; c <= 13; ++c) {
      auto* item = new QTableWidgetItem;
      item->setBackground(QColor(Qt::white));
      grid_->setItem(r, c, item);
    }
  }
  for (int i = 0; i < 52; ++i) {
    const PlayRecordEntry& e = state_.Record[static_cast<std::size_t>(i)];
    const TSeat seat = e.Seat & 3;
    // The rows follow the header order: the seat after declarer goes to row 1, the next to 2, the
    // next to 3, and declarer to 4. Example: with declarer 2, seat 1 gives (1 - 2 + 4) % 4 = 3.
    const int row = seat == declarer ? 4 : (seat - declarer + 4) % 4;
    // There are four record entries per trick, so entry 9 falls in trick column 3.
    const int column = i / 4 + 1;
    // An entry no play has reached yet holds no card.
    QString text = e.Card == 0 ? QString() : QString::fromStdString(CardToText(e.Card));
    QColor colour = Qt::black;
    // The leader of the next trick won this one.
    const TSeat nextLeader = state_.Record[static_cast<std::size_t>(4 * (i / 4) + 4)].Seat & 3;
    // A winning card is marked with a red '-' in rows 1 and 3, the defenders' rows, and with a '+'
    // in declarer's rows 2 and 4.
    if (e.Card != 0 && nextLeader == seat) {
      if (row == 1 || row == 3) {
        text += QLatin1Char('-');
        colour = Qt::red;
      } else {
        text += QLatin1Char('+');
      }
    }
    auto* item = new QTableWidgetItem(text);
    item->setForeground(colour);
    // The cell of the next card to be played at the table is yellow.
    item->setBackground(i == state_.TableCardsPlayed ? QColor(Qt::yellow) : QColor(Qt::white));
    grid_->setItem(row, column, item);
  }
}

void InstallTraceWindow(PlayEngine& engine, QWidget* parent) {
  // The lambda captures the engine by reference, so the engine must outlive it. A false return
  // tells the engine to stop trying candidates.
  engine.Trace = [&engine, parent](const PlayEngine::TraceView& view) {
    TDebugger::TraceState state;
    state.Record = view.Record;
    state.Declarer = engine.G.Declarer;
    state.TableCardsPlayed = engine.G.TableCardsPlayed;
    state.TraceLosers = view.TraceLosers;
    state.SearchMode = view.SearchMode;
    state.TrickCounter = view.TrickCounter;
    for (std::size_t s = 0; s < 4; ++s)
      state.SeatNames[s] = QString::fromStdString(engine.G.Hands[s].SeatName);
    // The search holds the hourglass; the window needs the ordinary pointer.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    TDebugger window(state, parent);
    // exec blocks until the window ends. Only "&Close" gives AbortResult; OK and any other ending,
    // such as Escape, count as going on.
    const int result = window.exec();
    QApplication::restoreOverrideCursor();
    return result != TDebugger::AbortResult;
  };
}

CardWord RunTestLead(PlayEngine& engine, const std::function<CardWord()>& getCard) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Setting TraceAt to the current count of table cards arms the trace at this position; it is
  // reset to 0 once the card is chosen.
  engine.TraceAt = engine.G.TableCardsPlayed;
  engine.G.GamePhase = PhaseTestCard;
  int score = 0;
  // score is an out parameter of GetCard, and its value is discarded here.
  const CardWord card = getCard ? getCard() : engine.GetCard(score);
  engine.TraceAt = 0;
  QApplication::restoreOverrideCursor();
  return card;
}

}  // namespace karvane
