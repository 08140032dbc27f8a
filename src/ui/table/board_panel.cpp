/*
 * Draws a duplicate board from a stored copy of a BoardPanelModel and lays it above two text
 * labels. DuplicateBoard::Render copies the model and schedules a repaint, and paintEvent draws
 * everything from that copy. Until a model with a positive board number arrives, the board shows
 * only its coloured edges and the word "Board". BoardPanel::Render passes the model to the board
 * and fills the bidding-system and session labels. A left click released inside the board is
 * re-emitted by the panel as boardClicked.
 */
#include "ui/table/board_panel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include "ui/common/app_look.h"

namespace karvane {

namespace {

// The board is a 92-pixel square with 13-pixel edges, which leaves a 64 by 64 inner area for the
// text.
constexpr int BoardSize = 92, Edge = 13;
const QColor Vulnerable(220, 0, 0), NotVulnerable(160, 160, 160);

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

DuplicateBoard::DuplicateBoard(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Dup"));
  setFixedSize(BoardSize, BoardSize);
  setCursor(Qt::PointingHandCursor);
}

void DuplicateBoard::Render(const BoardPanelModel& model) {
  model_ = model;
  update();
}

QColor DuplicateBoard::BoardColour() const {
  return model_.Played ? QColor(145, 200, 200) : palette().color(QPalette::Button);
}

void DuplicateBoard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const int s = BoardSize - 1, e = Edge;
  painter.fillRect(rect(), BoardColour());
  // The four edges: North at the top, then clockwise.
  const std::array<QPolygon, 4> edges = {
      QPolygon({QPoint(0, 0), QPoint(s, 0), QPoint(s - e, e), QPoint(e, e)}),
      QPolygon({QPoint(s, 0), QPoint(s, s), QPoint(s - e, s - e), QPoint(s - e, e)}),
      QPolygon({QPoint(0, s), QPoint(s, s), QPoint(s - e, s - e), QPoint(e, s - e)}),
      QPolygon({QPoint(0, 0), QPoint(0, s), QPoint(e, s - e), QPoint(e, e)})};
  for (TSeat seat = 0; seat < 4; ++seat) {
    // The edges are indexed North, East, South, West, so odd seats (East and West) take the
    // East-West flag and even seats take the North-South one.
    const bool vulnerable = (seat & 1) ? model_.EastWestVulnerable : model_.NorthSouthVulnerable;
    painter.setBrush(vulnerable ? Vulnerable : NotVulnerable);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawPolygon(edges[seat]);
  }
  // A board number of zero or less means there is no board yet, so no dealer edge is marked.
  if (model_.BoardNumber > 0) {
    // The dealer's edge outlined in white, drawn last so that it lies on top.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 2));
    // Masking with 3 keeps any dealer value inside the four edges.
    painter.drawPolygon(edges[model_.Dealer & 3]);
  }
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::black);
  // Inside the edges plus one pixel on each side: the rectangle starts at (14, 14) and is 92 - 26
  // - 2 = 64 pixels square.
  const QRect inner(e + 1, e + 1, BoardSize - 2 * e - 2, BoardSize - 2 * e - 2);
  painter.setFont(UiFont(7));
  painter.drawText(QRect(inner.left(), inner.top(), inner.width(), 12), Qt::AlignCenter,
                   tr("Board"));
  // With no board only the caption is drawn; the number, dealer and vulnerability need a board.
  if (model_.BoardNumber <= 0) return;
  painter.setFont(UiFont(15, true));
  painter.drawText(QRect(inner.left(), inner.top() + 11, inner.width(), 26), Qt::AlignCenter,
                   QString::number(model_.BoardNumber));
  painter.setFont(UiFont(8, true));
  painter.drawText(QRect(inner.left(), inner.top() + 36, inner.width(), 14), Qt::AlignCenter,
                   Utf8(model_.DealerLetter));
  painter.setFont(UiFont(7));
  const QString vul = Utf8(model_.Vulnerability);
  // A vulnerability text that fits is centred; a longer one is left-aligned so that its start
  // stays visible when it is clipped.
  const int flags = QFontMetrics(painter.font()).horizontalAdvance(vul) < inner.width()
                        ? Qt::AlignCenter
                        : Qt::AlignLeft | Qt::AlignVCenter;
  painter.drawText(QRect(inner.left(), inner.top() + 50, inner.width(), 13), flags, vul);
}

// The press is taken so that the release is delivered here as well.
void DuplicateBoard::mousePressEvent(QMouseEvent* event) { event->accept(); }

void DuplicateBoard::mouseReleaseEvent(QMouseEvent* event) {
  // Releasing outside the board after pressing on it does not count as a click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked();
}

BoardPanel::BoardPanel(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("DupBd"));
  board_ = new DuplicateBoard(this);
  bidSys_ = new QLabel(this);
  bidSys_->setObjectName(QStringLiteral("BidSysLabel"));
  session_ = new QLabel(this);
  session_->setObjectName(QStringLiteral("SessionLab"));
  for (QLabel* label : {bidSys_, session_}) {
    label->setFont(UiFont(9, true));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  // The panel is 186 by 130: the board fills the top 92 rows, and the two 17-pixel labels sit at
  // 95 and 112, ending at row 129.
  setFixedSize(186, BoardSize + 38);
  board_->move(0, 0);
  bidSys_->setGeometry(0, BoardSize + 3, width(), 17);
  session_->setGeometry(0, BoardSize + 20, width(), 17);
  connect(board_, &DuplicateBoard::clicked, this, &BoardPanel::boardClicked);
  Retranslate();
}

void BoardPanel::Retranslate() {
  board_->setToolTip(tr("Duplicate Board"));
  board_->Retranslate();
}

void BoardPanel::Render(const BoardPanelModel& model) {
  board_->Render(model);
  bidSys_->setText(Utf8(model.BiddingSystem));
  session_->setText(Utf8(model.Session));
  // Only the labels follow the model's visibility; the board itself always stays shown.
  bidSys_->setVisible(model.Visible);
  session_->setVisible(model.Visible);
}

}  // namespace karvane
