// A call with what it shows, as one short note: the call with its suit symbol at the left (and the
// alert mark when it is conventional), the words wrapped beside it. The bid review explains the
// call pointed at with one; the bid box gives the hint's reason with another.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "bidding/engine/call_meaning.h"
#include "ui/common/suit_text.h"

namespace karvane {

// The alert mark of a conventional call: a red disc with a white "!", as tall as the box (at most
// as wide); drawn at the box's left.
void PaintAlertMark(QPainter& painter, const QRect& box);
// The width of the mark in a box of that height.
int AlertMarkWidth(int height);

class CallNote : public QWidget {
  Q_OBJECT

 public:
  CallNote(std::function<SuitTextStyle()> style, QWidget* parent);

  // call: the call as the table shows it, with suit markup ("1~H", "Pass").
  void SetNote(const std::string& call, const QString& words, bool alerted);
  void Clear();
  bool IsEmpty() const { return call_.empty() && words_.isEmpty(); }
  const std::string& Call() const { return call_; }
  const QString& Words() const { return words_; }
  bool Alerted() const { return alerted_; }

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Where the words begin, right of the call and its mark.
  int WordsLeft() const;

  std::function<SuitTextStyle()> style_;
  std::string call_;
  QString words_;
  bool alerted_ = false;
};

}  // namespace karvane
