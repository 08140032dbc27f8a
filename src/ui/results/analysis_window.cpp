/*
 * Holds the analysis dialog of a finished board and its helpers. SetBoard stores the board and
 * marks it busy, then SetAnalysis or SetFailure ends the wait; each of these calls Fill, which
 * rebuilds the heading, contract, par, double-dummy table, play grid, status and better-cards line
 * from board_ and analysis_. Each play cell keeps its card's index and cost in item roles, so a
 * double-click or the button can start FindBetterCards on a costly card. That call solves on a
 * std::jthread with a copy of the board and posts its answer back to this thread. BetterArrived
 * drops any answer whose request number is no longer current.
 */
#include "ui/results/analysis_window.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <exception>

#include "analysis/play_replay.h"
#include "core/text_forms.h"
#include "ui/common/app_look.h"
#include "ui/table/score_grids.h"

namespace karvane {

// A line of text with suit markup, drawn with the suits' symbols and colours.
class SuitLabel : public QWidget {
 public:
  // The fixed vertical policy makes the layout use sizeHint's height; style is called on every
  // size and paint, so the style in force at that moment is used.
  SuitLabel(TAnalysisWindow::StyleOf style, QWidget* parent)
      : QWidget(parent), style_(std::move(style)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  }
  void SetText(const QString& text) {
    // The text is kept as a std::string (UTF-8) because the suit-text helpers take it in that
    // form.
    text_ = text.toStdString();
    // The width hint depends on the text, so the layout must ask for it again.
    updateGeometry();
    update();
  }
  QString Text() const { return QString::fromStdString(text_); }
  QSize sizeHint() const override {
    // 2 px of margin on each side: paintEvent draws at (2, 2), so the text fits exactly.
    return {SuitTextWidth(font(), text_, style_()) + 4, QFontMetrics(font()).height() + 4};
  }
  // May shrink in width down to 10 px, but never below the height the text needs.
  QSize minimumSizeHint() const override { return {10, sizeHint().height()}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    DrawSuitTextKeepFont(painter, 2, 2, text_, style_());
  }

 private:
  TAnalysisWindow::StyleOf style_;
  std::string text_;
};

namespace {

// The marks of costly cards: the user's in red, the computer's in orange.
const QColor UsersMark(255, 150, 150);
const QColor ComputersMark(255, 205, 120);

constexpr int CardRole = Qt::UserRole + 1;  // the card's index in the play
// The cost in tricks; only cards that cost more than 0 get it, and an unset role reads as 0
// through toInt.
constexpr int CostRole = Qt::UserRole + 2;

// Columns of the play: the trick's number, the four seats, declarer's double-dummy tricks.
constexpr int TrickColumn = 0;
constexpr int DoubleDummyColumn = 5;
constexpr std::array<TSeat, 4> PlaySeats = {West, North, East, South};
// The column is the seat's place in PlaySeats plus one for the trick column: West 1, North 2, East
// 3, South 4; a seat not found falls back to 1.
int SeatColumn(TSeat seat) {
  for (int c = 0; c < 4; ++c) {
    if (PlaySeats[static_cast<std::size_t>(c)] == seat) return c + 1;
  }
  return 1;
}

// Strains of the double-dummy table, no trump first, and its declarers.
constexpr std::array<TStrain, 5> TableStrains = {NoTrump, Spades, Hearts, Diamonds, Clubs};
// The same order as the header labels FillTable sets, so column c + 1 holds TableSeats[c].
constexpr std::array<TSeat, 4> TableSeats = {North, South, East, West};

// "~", then the first letter of the suit's entry in StrainLetters, then the rank; a ten is written
// "10" and not as its RankChars entry, so the five of hearts reads "~H5".
QString CardMarkup(CardWord card) {
  const TRank rank = CardRank(card);
  const QString rankText =
      rank == 10 ? QStringLiteral("10") : QString(QChar::fromLatin1(RankChars[rank]));
  return QStringLiteral("~") + QString::fromLatin1(StrainLetters[CardSuit(card)].data(), 1) +
         rankText;
}

QString StrainMarkup(TStrain strain) {
  // Only the first letter of the strain's entry is used, after the "~" markup sign.
  return QStringLiteral("~") + QString::fromLatin1(StrainLetters[strain].data(), 1);
}

QString SignedNumber(int value) {
  // Positive values get a "+", so 620 gives "+620"; zero gives "0", and a negative value keeps its
  // own minus.
  return value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
}

int WidestText(const QFont& font, const QStringList& texts) {
  // The largest horizontal advance in the list; 0 for an empty list.
  const QFontMetrics metrics(font);
  int widest = 0;
  for (const QString& text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));
  return widest;
}

QStandardItem* Cell(const QString& text) {
  // Read-only; the model takes ownership once the item is passed to setItem.
  auto* item = new QStandardItem(text);
  item->setEditable(false);
  return item;
}

// Centred cells with suit markup; the chosen cell framed, as its colour may be a mark.
class CardCellDelegate : public MarkupCellDelegate {
 public:
  CardCellDelegate(TAnalysisWindow::StyleOf style, QObject* parent)
      : MarkupCellDelegate(
            [](const QModelIndex&) -> CellPlacement {
              // Every cell is placed centred with the same value, whatever its index.
              return {CellPlacement::Centre, 4};
            },
            std::move(style), parent) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // The frame is drawn after the base painting so that it lies on top of the cell's background.
    MarkupCellDelegate::paint(painter, option, index);
    if (!(option.state & QStyle::State_Selected)) return;
    painter->save();
    painter->setPen(QPen(QColor(0, 0, 160), 2));
    painter->setBrush(Qt::NoBrush);
    // Inset by 1 px so the 2-px pen stays inside the cell's rectangle.
    painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
    painter->restore();
  }
};

QTableView* GridView(QStandardItemModel* model, TAnalysisWindow::StyleOf style, QWidget* parent) {
  // No scroll bars and a fixed size: the view shows only what FitView sizes it for. The delegate
  // is parented to the view, so it goes with it.
  auto* view = new QTableView(parent);
  view->setModel(model);
  view->setItemDelegate(new CardCellDelegate(std::move(style), view));
  view->verticalHeader()->hide();
  view->horizontalHeader()->setHighlightSections(false);
  view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  return view;
}

// Sizes the view to show every row and column.
void FitView(QTableView* view, int columnWidth, int firstColumnWidth) {
  // Width is the frame on both sides plus every column; for instance six columns, the first 40 px
  // and the others 60, frame 1 px: 2 + 40 + 5 x 60 = 342.
  const int columns = view->model()->columnCount();
  int width = 2 * view->frameWidth();
  for (int c = 0; c < columns; ++c) {
    const int w = c == 0 ? firstColumnWidth : columnWidth;
    view->setColumnWidth(c, w);
    width += w;
  }
  // Every row is the font's height plus 6; the height is the header plus all rows plus the frame
  // twice.
  const int row = QFontMetrics(view->font()).height() + 6;
  view->verticalHeader()->setDefaultSectionSize(row);
  const int height = view->horizontalHeader()->sizeHint().height() +
                     view->model()->rowCount() * row + 2 * view->frameWidth();
  view->setFixedSize(width, height);
}

}  // namespace

TAnalysisWindow::TAnalysisWindow(StyleOf style, QWidget* parent)
    : QDialog(parent), style_(std::move(style)) {
  setObjectName(QStringLiteral("AnalysisWindow"));
  setFont(UiFont(10));
  auto* layout = new QVBoxLayout(this);
  // Never smaller than what it shows.
  layout->setSizeConstraint(QLayout::SetMinimumSize);

  heading_ = new SuitLabel(style_, this);
  heading_->setObjectName(QStringLiteral("AnalysisHeading"));
  heading_->setFont(UiFont(11, true));
  contract_ = new SuitLabel(style_, this);
  contract_->setObjectName(QStringLiteral("AnalysisContract"));
  par_ = new SuitLabel(style_, this);
  par_->setObjectName(QStringLiteral("AnalysisPar"));
  layout->addWidget(heading_);
  layout->addWidget(contract_);
  layout->addWidget(par_);

  // Left the double-dummy table with what the marks mean and the button; right the play.
  auto* columns = new QHBoxLayout;
  layout->addLayout(columns);
  left_ = new QWidget(this);
  auto* leftLayout = new QVBoxLayout(left_);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  columns->addWidget(left_, 0, Qt::AlignTop);

  tableGroup_ = new QGroupBox(left_);
  tableGroup_->setObjectName(QStringLiteral("TrickTableGroup"));
  // Five strain rows; one column for the strain and four for the declarers.
  tableModel_ = new QStandardItemModel(5, 5, this);
  tableView_ = GridView(tableModel_, style_, tableGroup_);
  tableView_->setObjectName(QStringLiteral("TrickTable"));
  tableView_->setSelectionMode(QAbstractItemView::NoSelection);
  tableView_->setFocusPolicy(Qt::NoFocus);
  auto* tableLayout = new QVBoxLayout(tableGroup_);
  tableLayout->addWidget(tableView_);
  leftLayout->addWidget(tableGroup_);

  lost_ = new QLabel(left_);
  lost_->setObjectName(QStringLiteral("TricksLost"));
  lost_->setWordWrap(true);
  legend_ = new QLabel(left_);
  legend_->setObjectName(QStringLiteral("CostLegend"));
  legend_->setWordWrap(true);
  betterButton_ = new QPushButton(left_);
  betterButton_->setObjectName(QStringLiteral("BetterCards"));
  leftLayout->addSpacing(6);
  leftLayout->addWidget(lost_);
  leftLayout->addWidget(legend_);
  leftLayout->addWidget(betterButton_, 0, Qt::AlignLeft);
  leftLayout->addStretch();

  playGroup_ = new QGroupBox(this);
  playGroup_->setObjectName(QStringLiteral("PlayGroup"));
  // No rows yet; FillPlay adds one for each trick.
  playModel_ = new QStandardItemModel(0, 6, this);
  playView_ = GridView(playModel_, style_, playGroup_);
  playView_->setObjectName(QStringLiteral("PlayTable"));
  playView_->setSelectionMode(QAbstractItemView::SingleSelection);
  playView_->setSelectionBehavior(QAbstractItemView::SelectItems);
  auto* playLayout = new QVBoxLayout(playGroup_);
  playLayout->addWidget(playView_);
  columns->addWidget(playGroup_, 1, Qt::AlignTop);

  better_ = new SuitLabel(style_, this);
  better_->setObjectName(QStringLiteral("BetterCardsText"));
  layout->addWidget(better_);

  auto* bottom = new QHBoxLayout;
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("AnalysisStatus"));
  close_ = new QPushButton(this);
  close_->setObjectName(QStringLiteral("CloseAnalysis"));
  // Keeps the close button from becoming the dialog's default button when it has the focus.
  close_->setAutoDefault(false);
  bottom->addWidget(status_, 1);
  bottom->addWidget(close_);
  layout->addLayout(bottom);

  connect(close_, &QPushButton::clicked, this, &QDialog::close);
  connect(betterButton_, &QPushButton::clicked, this, [this] {
    // Does nothing when the current cell holds no costly card.
    if (const auto index = SelectedCostlyCard()) FindBetterCards(*index);
  });
  connect(playView_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
    // Only a marked card, one with a cost above 0, starts a search; double-clicks on other cells
    // are ignored.
    if (index.data(CostRole).toInt() > 0) FindBetterCards(index.data(CardRole).toInt());
  });
  // The button's state follows whichever cell is current.
  connect(playView_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { UpdateBetterButton(); });

  RetranslateUi();
}

TAnalysisWindow::~TAnalysisWindow() {
  // The solves post their answers to this window: they must be over before the window goes.
  solves_.clear();
}

bool TAnalysisWindow::UsersSeat(TSeat seat) const {
  // The user plays South, and dummy's cards too when North-South declare.
  if (seat == South) return true;
  return seat == North && !board_.PassedOut() && SideOf(board_.Declarer) == NorthSouth;
}

// ---- Texts ------------------------------------------------------------------------------------

QString TAnalysisWindow::ParText(const ParResult& par) {
  // Indexed by the seat number, in the same order as SeatNames.
  const std::array<QString, 4> letters = {
      tr("N", "seat letter of North"), tr("E", "seat letter of East"),
      tr("S", "seat letter of South"), tr("W", "seat letter of West")};
  // No par contract: the board is passed out and scores 0.
  if (par.Contracts.empty()) return tr("Pass") + QStringLiteral(" 0");
  QStringList contracts;
  // Each contract becomes level, strain, X or XX, over- or undertricks and the letters of every
  // seat in its bit set; 4 spades undoubled with one overtrick by North and South gives "4~S+1
  // NS".
  for (const ParContract& contract : par.Contracts) {
    QString text =
        QString::number(CallLevel(contract.Call)) + StrainMarkup(CallStrain(contract.Call));
    text += contract.Doubled == 2   ? QStringLiteral("XX")
            : contract.Doubled == 1 ? QStringLiteral("X")
                                    : QString();
    if (contract.Overtricks > 0) text += QStringLiteral("+%1").arg(contract.Overtricks);
    if (contract.Undertricks > 0) text += QStringLiteral("-%1").arg(contract.Undertricks);
    text += QLatin1Char(' ');
    for (TSeat seat = 0; seat < 4; ++seat) {
      if (contract.Seats & (1u << seat)) text += letters[seat];
    }
    contracts << text;
  }
  // The contracts are joined by ", " and North-South's score is added, as in "4~S NS +620".
  return contracts.join(QStringLiteral(", ")) + QLatin1Char(' ') + SignedNumber(par.Score);
}

QString TAnalysisWindow::ParLine(const ParResult& par) {
  return tr("Par") + QLatin1Char(' ') + ParText(par);
}

QString TAnalysisWindow::ParPending() { return tr("Par ...", "while the analysis runs"); }

QString TAnalysisWindow::DoubleDummyShort(int tricks) {
  return tr("DD %1", "double-dummy tricks of the contract played").arg(tricks);
}

void TAnalysisWindow::RetranslateUi() {
  // Fill follows because the headers, contract line and status built there are translated texts
  // too.
  setWindowTitle(tr("Hand Analysis"));
  tableGroup_->setTitle(tr("Double-dummy tricks"));
  playGroup_->setTitle(tr("The play"));
  legend_->setText(
      tr("Cards that cost their side tricks are marked: yours in red, the "
         "computer's in orange. Double-click one to see what would have kept "
         "the tricks."));
  betterButton_->setText(tr("&Better Cards"));
  betterButton_->setToolTip(tr("The cards that would have kept the tricks for the marked card"));
  close_->setText(tr("&Close"));
  Fill();
}

void TAnalysisWindow::changeEvent(QEvent* event) {
  // close_ is created near the end of the constructor, so a language change arriving before that
  // skips RetranslateUi, which needs every widget.
  if (event->type() == QEvent::LanguageChange && close_) RetranslateUi();
  QDialog::changeEvent(event);
}

// Readers of the shown texts, used by tests.
QString TAnalysisWindow::Status() const { return status_->text(); }
QString TAnalysisWindow::ParShown() const { return par_->Text(); }
QString TAnalysisWindow::ContractShown() const { return contract_->Text(); }
QString TAnalysisWindow::BetterShown() const { return better_->Text(); }

// ---- The board and its analysis ---------------------------------------------------------------

void TAnalysisWindow::SetBoard(const FinishedBoard& board) {
  // A new board drops its analysis, its error and any better-cards answer, and counts as busy
  // until SetAnalysis or SetFailure.
  board_ = board;
  analysis_.reset();
  error_.clear();
  analysing_ = true;
  // An answer still on its way belongs to the board before.
  ++betterRequest_;
  // A solve may still run, but its answer is dropped because betterRequest_ has moved on.
  findingBetter_ = false;
  betterIndex_.reset();
  betterCards_.clear();
  betterError_.clear();
  // Clears the current cell so FillPlay does not carry the last board's choice over.
  playView_->setCurrentIndex({});
  Fill();
}

void TAnalysisWindow::SetAnalysis(const BoardAnalysis& analysis) {
  // Must follow SetBoard for the same board: Fill pairs analysis_->Play with board_.Play by index.
  analysis_ = analysis;
  analysing_ = false;
  Fill();
}

void TAnalysisWindow::SetFailure(const std::string& error) {
  // The error is shown in the status line.
  error_ = error;
  analysing_ = false;
  Fill();
}

std::array<QString, 4> TAnalysisWindow::SeatNames() {
  return {tr("North"), tr("East"), tr("South"), tr("West")};
}

void TAnalysisWindow::Fill() {
  const std::array<QString, 4> seats = SeatNames();
  // The part after the last '.'; with no '.', npos + 1 wraps to 0 and the whole key is used, so
  // "a.b.7" gives "7".
  const QString number =
      QString::fromStdString(board_.BoardKey.substr(board_.BoardKey.rfind('.') + 1));
  QString heading = tr("Board %1").arg(number);
  if (!board_.Event.empty()) heading += QStringLiteral(", ") + TextFromBytes(board_.Event);
  heading_->SetText(heading);

  if (board_.PassedOut()) {
    contract_->SetText(tr("Passed out"));
  } else {
    const QString contract = QString::number(board_.Level()) + StrainMarkup(board_.Strain()) +
                             (board_.Doubled == 2   ? QStringLiteral("XX")
                              : board_.Doubled == 1 ? QStringLiteral("X")
                                                    : QString());
    // & 3 keeps the declarer's index within the four seat names.
    QString text = tr("%1 by %2: %3 tricks")
                       .arg(contract, seats[board_.Declarer & 3])
                       .arg(board_.DeclarerTricks);
    // Double-dummy tricks appear only when the analysis holds them for this contract.
    if (analysis_ && analysis_->ContractTricks)
      text += QStringLiteral(", ") + tr("double dummy %1").arg(*analysis_->ContractTricks);
    contract_->SetText(text);
  }
  // The par line stays empty until the analysis arrives.
  par_->SetText(analysis_ ? ParLine(analysis_->Par) : QString());

  FillTable();
  FillPlay();

  // Only one status is shown, in this order: busy, then a failed board, then a problem with the
  // play, otherwise nothing.
  if (analysing_ || findingBetter_) {
    status_->setText(tr("Analysing..."));
  } else if (!error_.empty()) {
    status_->setText(tr("The board could not be analysed: %1").arg(TextFromBytes(error_)));
  } else if (analysis_ && !analysis_->PlayProblem.empty()) {
    status_->setText(
        tr("The play could not be analysed: %1").arg(TextFromBytes(analysis_->PlayProblem)));
  } else {
    status_->clear();
  }

  // The trick is index / 4 + 1, so card 9 lies in trick 3; the line appears only when the index
  // falls within the analysed play.
  if (betterIndex_ && analysis_ && *betterIndex_ < static_cast<int>(analysis_->Play.size())) {
    const CardAnalysis& card = analysis_->Play[static_cast<std::size_t>(*betterIndex_)];
    QString text = tr("Trick %1, %2 %3 cost %4")
                       .arg(*betterIndex_ / 4 + 1)
                       .arg(seats[card.Seat & 3], CardMarkup(card.Card))
                       .arg(card.Cost);
    // An error wins over cards; with neither, for example while the solve runs, only the card and
    // its cost are shown.
    if (!betterError_.empty()) {
      text += QStringLiteral(": ") + TextFromBytes(betterError_);
    } else if (!betterCards_.empty()) {
      QStringList cards;
      for (const CardWord w : betterCards_) cards << CardMarkup(w);
      text += QStringLiteral("; ") + tr("better: %1").arg(cards.join(QStringLiteral(" ")));
    }
    better_->SetText(text);
  } else {
    better_->SetText(QString());
  }
  // Both run last so the cursor and button match the state just shown.
  UpdateBusy();
  UpdateBetterButton();
}

void TAnalysisWindow::FillTable() {
  // One row per strain of TableStrains and one column per declarer of TableSeats; the cells stay
  // empty until the analysis comes.
  const std::array<QString, 4> seats = SeatNames();
  tableModel_->setHorizontalHeaderLabels(
      {QString(), seats[North], seats[South], seats[East], seats[West]});
  for (int r = 0; r < 5; ++r) {
    const TStrain strain = TableStrains[static_cast<std::size_t>(r)];
    tableModel_->setItem(r, 0, Cell(StrainMarkup(strain)));
    for (int c = 0; c < 4; ++c) {
      const TSeat seat = TableSeats[static_cast<std::size_t>(c)];
      auto* item =
          Cell(analysis_ ? QString::number(analysis_->Table.Tricks[strain][seat]) : QString());
      // The contract played stands out.
      if (!board_.PassedOut() && board_.Strain() == strain && (board_.Declarer & 3) == seat) {
        QFont bold = font();
        bold.setBold(true);
        item->setFont(bold);
        item->setBackground(QColor(255, 255, 200));
      }
      tableModel_->setItem(r, c + 1, item);
    }
  }
  // Seat columns are as wide as the widest seat name plus 24; the strain column fits "NT" plus 24.
  FitView(tableView_, WidestText(font(), {seats.begin(), seats.end()}) + 24,
          WidestText(font(), {QStringLiteral("NT")}) + 24);
  // The texts under the table wrap at its width.
  left_->setFixedWidth(tableGroup_->sizeHint().width());
}

void TAnalysisWindow::FillPlay() {
  // The model is cleared and rebuilt, one row for each group of four cards in board_.Play.
  const std::array<QString, 4> seats = SeatNames();
  QStringList headings = {tr("Trick")};
  for (const TSeat seat : PlaySeats) headings << seats[seat];
  headings << tr("DD", "declarer's double-dummy tricks after the trick");
  // The chosen card stays chosen while the texts are made again.
  const QModelIndex chosen = playView_->currentIndex();
  const int chosenRow = chosen.row(), chosenColumn = chosen.column();
  // clear() also drops the headers and column count, so both are set again.
  playModel_->clear();
  playModel_->setColumnCount(6);
  playModel_->setHorizontalHeaderLabels(headings);
  playModel_->setHeaderData(DoubleDummyColumn, Qt::Horizontal,
                            tr("Declarer's tricks with best play from here on"), Qt::ToolTipRole);

  const std::size_t cards = board_.Play.size();
  // Marks and double-dummy counts are shown only when the analysis has exactly one entry for each
  // card played.
  const bool analysed = analysis_ && analysis_->Play.size() == cards;
  QFont bold = font();
  bold.setBold(true);
  // With 10 cards, rows 0, 1 and 2 are made; row 2 holds cards 8 and 9, and its DD cell takes card
  // 9's count because it is the last card.
  for (std::size_t first = 0; first < cards; first += 4) {
    const int row = static_cast<int>(first / 4);
    playModel_->setItem(row, TrickColumn, Cell(QString::number(row + 1)));
    for (int c = 1; c <= 4; ++c) playModel_->setItem(row, c, Cell(QString()));
    playModel_->setItem(row, DoubleDummyColumn, Cell(QString()));
    // Each card goes to its seat's column, so a trick reads by seat and not by the order of play.
    for (std::size_t i = first; i < first + 4 && i < cards; ++i) {
      const PlayedCard& played = board_.Play[i];
      QString text = CardMarkup(played.Card);
      auto* item = Cell(QString());
      item->setData(static_cast<int>(i), CardRole);
      if (i == first) item->setFont(bold);  // the lead
      if (analysed) {
        const CardAnalysis& card = analysis_->Play[i];
        if (card.Cost > 0) {
          text += QStringLiteral("  -%1").arg(card.Cost);
          item->setData(card.Cost, CostRole);
          item->setBackground(UsersSeat(played.Seat) ? UsersMark : ComputersMark);
        }
        // The DD cell shows TricksAfter from the trick's last card, or from the last card played
        // when the trick is incomplete.
        if (i + 1 == first + 4 || i + 1 == cards)
          playModel_->item(row, DoubleDummyColumn)->setText(QString::number(card.TricksAfter));
      }
      item->setText(text);
      playModel_->setItem(row, SeatColumn(played.Seat), item);
    }
  }
  // Card columns fit a seat name or the widest card with a cost, "10  -2", whichever is wider.
  FitView(playView_,
          std::max(WidestText(font(), {seats.begin(), seats.end()}) + 16,
                   WidestText(font(), {QStringLiteral("10  -2")}) + 30),
          WidestText(font(), {headings.front()}) + 16);
  // The saved cell is chosen again only when its row still exists.
  if (chosenRow >= 0 && chosenRow < playModel_->rowCount())
    playView_->setCurrentIndex(playModel_->index(chosenRow, chosenColumn));
  // Room for thirteen tricks even while fewer are shown, so the window keeps its size.
  const int row = playView_->verticalHeader()->defaultSectionSize();
  // Overrides the height FitView just set, using 13 rows.
  playView_->setFixedHeight(playView_->horizontalHeader()->sizeHint().height() + 13 * row +
                            2 * playView_->frameWidth());

  // Tricks lost need a full analysis of an actual play; otherwise the line says why there is no
  // play, or stays empty.
  if (analysis_ && analysed && !board_.PassedOut()) {
    lost_->setText(tr("Tricks given away: North-South %1, East-West %2")
                       .arg(analysis_->TricksLost(NorthSouth))
                       .arg(analysis_->TricksLost(EastWest)));
  } else if (board_.PassedOut()) {
    lost_->setText(tr("No play: the board was passed out."));
  } else if (cards == 0) {
    lost_->setText(tr("No play: the result was given without playing the cards."));
  } else {
    lost_->clear();
  }
}

void TAnalysisWindow::UpdateBusy() {
  if (Busy()) {
    // The busy cursor shows while the analysis or a better-cards solve is pending.
    setCursor(Qt::BusyCursor);
  } else {
    unsetCursor();
  }
}

std::optional<int> TAnalysisWindow::SelectedCostlyCard() const {
  const QModelIndex index = playView_->currentIndex();
  // No current cell, or a card with no cost, gives no index.
  if (!index.isValid() || index.data(CostRole).toInt() <= 0) return std::nullopt;
  return index.data(CardRole).toInt();
}

void TAnalysisWindow::UpdateBetterButton() {
  // Disabled while a solve runs, so only one search runs at a time.
  betterButton_->setEnabled(!findingBetter_ && SelectedCostlyCard().has_value());
}

// ---- Better cards -----------------------------------------------------------------------------

void TAnalysisWindow::FindBetterCards(int index) {
  // Ignored while a search runs or when the index is outside the play.
  if (findingBetter_ || index < 0 || index >= static_cast<int>(board_.Play.size())) return;
  // Solves that are over are collected; one dropped by a new board may still run, and is left
  // to finish on its own.
  std::erase_if(solves_, [](const Solve& solve) { return solve.Over->load(); });
  // The number identifies this answer; a later search or SetBoard raises it, and BetterArrived
  // drops answers with older numbers.
  const std::uint64_t request = ++betterRequest_;
  findingBetter_ = true;
  betterIndex_ = index;
  betterCards_.clear();
  betterError_.clear();
  status_->setText(tr("Analysing..."));
  UpdateBusy();
  UpdateBetterButton();
  // Shared with the thread, which sets it only after posting the answer, so a later erase_if joins
  // only threads that are ending.
  auto over = std::make_shared<std::atomic<bool>>(false);
  solves_.push_back(
      {std::jthread([this, board = board_, index, request, over] {
         std::vector<CardWord> cards;
         std::string error;
         try {
           cards = BetterCards(board, index);
         } catch (const std::exception& e) {
           error = e.what();
         }
         // Queued to this window's thread, so BetterArrived and Fill run on the user-interface
         // thread.
         QMetaObject::invokeMethod(
             this,
             [this, request, index, cards, error] { BetterArrived(request, index, cards, error); },
             Qt::QueuedConnection);
         *over = true;
       }),
       over});
}

void TAnalysisWindow::BetterArrived(std::uint64_t request, int index,
                                    const std::vector<CardWord>& cards, const std::string& error) {
  // An answer for an earlier request is dropped, but the signal still tells tests that it arrived.
  if (request != betterRequest_) {
    emit betterAnswered();
    return;
  }
  findingBetter_ = false;
  betterIndex_ = index;
  betterCards_ = cards;
  betterError_ = error;
  Fill();
  emit betterAnswered();
}

// ---- For tests --------------------------------------------------------------------------------

QString TAnalysisWindow::TableCell(TStrain strain, TSeat declarer) const {
  // Returns "" when the strain or declarer is not in the table's lists.
  for (int r = 0; r < 5; ++r) {
    if (TableStrains[static_cast<std::size_t>(r)] != strain) continue;
    for (int c = 0; c < 4; ++c) {
      if (TableSeats[static_cast<std::size_t>(c)] == declarer)
        return tableModel_->item(r, c + 1)->text();
    }
  }
  return {};
}

QModelIndex TAnalysisWindow::PlayIndex(int trick, TSeat seat) const {
  // Rows are tricks from 0; columns come from SeatColumn.
  return playModel_->index(trick, SeatColumn(seat));
}

QString TAnalysisWindow::PlayCell(int trick, TSeat seat) const {
  const QStandardItem* item = playModel_->item(trick, SeatColumn(seat));
  if (!item) return {};
  // The card without its cost.
  return item->text().section(QLatin1Char(' '), 0, 0);
}

int TAnalysisWindow::MarkedCost(int trick, TSeat seat) const {
  const QStandardItem* item = playModel_->item(trick, SeatColumn(seat));
  // 0 for an empty cell or an unmarked card.
  return item ? item->data(CostRole).toInt() : 0;
}

bool TAnalysisWindow::MarkedAsUsers(int trick, TSeat seat) const {
  const QStandardItem* item = playModel_->item(trick, SeatColumn(seat));
  // Marked as the user's when the cell's background equals UsersMark.
  return item && item->background().color() == UsersMark;
}

}  // namespace karvane
