// The bid box: 35 bid buttons (a row per strain, clubs at the top, level 7 at the left), Pass,
// the double and redouble buttons, and Make Bid and Hint. All are panels used as buttons that
// never take the focus; the box shows what the table's bid box model says.
#pragma once

#include <QFrame>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "bidding/engine/call_meaning.h"
#include "table/card_table.h"
#include "ui/common/suit_text.h"

class QLabel;

namespace karvane {

class CallNote;

class BidButton : public QWidget {
  Q_OBJECT

 public:
  BidButton(const QString& name, QWidget* parent);
  void SetCaption(const QString& caption);
  void SetColours(const QColor& background, const QColor& text);
  QString Caption() const { return caption_; }
  QColor Background() const { return background_; }
  QColor TextColour() const { return text_; }
  bool IsPressed() const { return pressed_; }

 signals:
  void clicked(const QString& name);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QString caption_;
  QColor background_{Qt::white};
  QColor text_{Qt::black};
  bool pressed_ = false;
};

class BidBox : public QFrame {
  Q_OBJECT

 public:
  // style: how the hint's reason draws its call's suit symbol.
  BidBox(std::function<SuitTextStyle()> style, QWidget* parent);
  void Render(const BidBoxModel& model, int language);
  // Under the buttons, why the hint suggests its call (call: as the table shows it, "1~S"); the
  // box grows to show it and shrinks back when the reason's Call is CallNone.
  void ShowHintReason(const std::string& call, const bidding::CallMeaning& reason);
  void Retranslate();
  CallNote* HintReason() const { return reason_; }
  // A button by name: "C1".."N7", "PassBut", "XButDbl", "XButRedbl", "ButMakeBid", "ButHintBid".
  BidButton* Button(const QString& name) const;

 signals:
  // "C1".."N7", "Pa" (pass) or "XB" (either double button).
  void bidClicked(const std::string& buttonName);
  void makeBidClicked();
  void hintClicked();

 private:
  void Place();
  void SetReasonWords();
  QLabel* title_;
  std::array<BidButton*, BidButtonCount> bids_{};
  BidButton* pass_;
  BidButton* double_;
  BidButton* redouble_;
  BidButton* makeBid_;
  BidButton* hint_;
  int language_ = -1;
  CallNote* reason_ = nullptr;
  std::string reasonCall_;
  bidding::CallMeaning reasonMeaning_;
};

}  // namespace karvane
