/*
 * Draws one call together with its explanation as a single widget. SetNote stores the call, the
 * words and the alert flag, and triggers a relayout and a repaint only when something changed.
 * WordsLeft measures where the words begin: after the call's suit text, its alert mark and a gap.
 * heightForWidth wraps the words into the width that remains, and paintEvent draws the call, the
 * mark and the wrapped words at those same positions. The suit text style is fetched from style_
 * each time it is needed, so a change of style shows on the next layout or paint.
 */
#include "ui/table/call_note.h"

#include <QPaintEvent>
#include <QPainter>
#include <climits>

namespace karvane {

namespace {

constexpr int Padding = 3;
constexpr int Gap = 6;

}  // namespace

// The mark is three quarters of the height and never narrower than 6 pixels: a 16-pixel height
// gives 12.
int AlertMarkWidth(int height) { return std::max(6, height * 3 / 4); }

void PaintAlertMark(QPainter& painter, const QRect& box) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // The disc is limited by the box's width and centred vertically. For example, a box 8 wide and
  // 16 high gives an 8-pixel disc starting 4 pixels down.
  const int size = std::min(AlertMarkWidth(box.height()), box.width());
  const QRectF disc(box.left(), box.top() + (box.height() - size) / 2.0, size, size);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(200, 0, 0));
  painter.drawEllipse(disc);
  QFont font = painter.font();
  font.setBold(true);
  // The "!" is four fifths of the disc's size, with 5 pixels as the smallest.
  font.setPixelSize(std::max(5, size * 4 / 5));
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(disc, Qt::AlignCenter, QStringLiteral("!"));
  painter.restore();
}

CallNote::CallNote(std::function<SuitTextStyle()> style, QWidget* parent)
    : QWidget(parent), style_(std::move(style)) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void CallNote::SetNote(const std::string& call, const QString& words, bool alerted) {
  // Setting the same note again does nothing, which avoids needless relayouts.
  if (call == call_ && words == words_ && alerted == alerted_) return;
  call_ = call;
  words_ = words;
  alerted_ = alerted;
  setToolTip(words_);
  // The height depends on the words, so the layout is asked to query heightForWidth again.
  updateGeometry();
  update();
}

void CallNote::Clear() { SetNote({}, {}, false); }

int CallNote::WordsLeft() const {
  // Without a call, the words start at the padding.
  if (call_.empty()) return Padding;
  const QFontMetrics metrics(font());
  int left = Padding + SuitTextWidth(font(), call_, style_());
  if (alerted_) left += 2 + AlertMarkWidth(metrics.height());
  return left + Gap;
}

int CallNote::heightForWidth(int width) const {
  const QFontMetrics metrics(font());
  // The room is at least 1 pixel, so a narrow widget never asks for a zero or negative wrapping
  // width.
  const int room = std::max(1, width - WordsLeft() - Padding);
  const int words =
      words_.isEmpty()
          ? metrics.height()
          : metrics.boundingRect(QRect(0, 0, room, INT_MAX), Qt::TextWordWrap, words_).height();
  // The note is at least one line high even with no words, plus padding above and below; a
  // 15-pixel line gives 21.
  return std::max(words, metrics.height()) + 2 * Padding;
}

QSize CallNote::sizeHint() const {
  // Before the widget is laid out its width may be small, so the hint assumes at least 120 pixels.
  const int width = std::max(this->width(), 120);
  return {width, heightForWidth(width)};
}

void CallNote::paintEvent(QPaintEvent*) {
  if (IsEmpty()) return;
  QPainter painter(this);
  painter.setFont(font());
  const QColor text = palette().color(QPalette::WindowText);
  painter.setPen(text);
  int x = Padding;
  if (!call_.empty()) {
    x = DrawSuitTextKeepFont(painter, x, Padding, call_, style_());
    if (alerted_) {
      const int h = QFontMetrics(font()).height();
      PaintAlertMark(painter, QRect(x + 2, Padding, AlertMarkWidth(h), h));
    }
  }
  // The pen is set back to the window text colour, whatever pen the call's drawing left behind.
  painter.setPen(text);
  const int left = WordsLeft();
  painter.drawText(QRect(left, Padding, width() - left - Padding, height() - 2 * Padding),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, words_);
}

}  // namespace karvane
