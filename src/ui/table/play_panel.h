// The play's panels: the contract line and the trick counts of each side, and the row of
// completed tricks (a card back per trick, sideways when East-West won it).
#pragma once

#include <QFrame>
#include <QImage>
#include <QWidget>
#include <string>
#include <vector>

#include "bidding/engine/call_meaning.h"
#include "core/colours.h"
#include "table/card_table.h"
#include "ui/common/suit_text.h"

class QLabel;

namespace karvane {

class CardDeck;

// A line of text with suit markup on the table's colour (the contract line).
class SuitTextLine : public QWidget {
  Q_OBJECT

 public:
  SuitTextLine(std::function<SuitTextStyle()> style, QWidget* parent);
  void SetText(const std::string& text);
  void SetBackground(const QColor& colour);
  const std::string& Text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::function<SuitTextStyle()> style_;
  std::string text_;
  QColor background_;
};

// The auction kept in view during the play: seat letters over four narrow columns, the latest rows
// when they do not all fit. Hovering over a call shows what it showed.
class CompactAuction : public QWidget {
  Q_OBJECT

 public:
  CompactAuction(std::function<SuitTextStyle()> style, QWidget* parent);
  void SetAuction(const std::vector<BidReviewRow>& rows,
                  const std::vector<bidding::CallMeaning>& meanings);
  void SetBackground(const QColor& colour);
  // The rows that fit the height given; the size that shows every row.
  int VisibleRows() const;
  QSize sizeHint() const override;
  // The explanation shown over a point, empty where no call is.
  QString ExplanationAt(const QPoint& point) const;
  // The text of the call drawn at a column and row counted from the first row shown.
  std::string CellText(int row, int column) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  int RowHeight() const;
  int ColumnWidth() const;
  int FirstRow() const;

  std::function<SuitTextStyle()> style_;
  std::vector<BidReviewRow> rows_;
  std::vector<bidding::CallMeaning> meanings_;
  QColor background_;
};

class PlayPanel : public QFrame {
  Q_OBJECT

 public:
  PlayPanel(std::function<SuitTextStyle()> style, QWidget* parent);
  void Render(bool contractVisible, const std::string& contractLine, int northSouthTricks,
              int eastWestTricks, const QColor& tableColour);
  void Retranslate();
  SuitTextLine* ContractLine() const { return contract_; }
  QString NorthSouthTricks() const;
  QString EastWestTricks() const;

 private:
  QLabel* contractLabel_;
  SuitTextLine* contract_;
  QLabel* nsLabel_;
  QLabel* ewLabel_;
  QLabel* nsTricks_;
  QLabel* ewTricks_;
};

// The two pictures of the tricks row: the back design upright (71 x 95) and sideways (95 x 71),
// corners in the table's colour.
struct TrickPictures {
  QImage Upright;
  QImage Sideways;
};
TrickPictures PrepareTrickImages(const CardDeck& deck, int backDesign, TColor tableColour);

class TricksRow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int Step = 25;
  explicit TricksRow(QWidget* parent);
  // eastWestWon: one entry per completed trick. backTint: the colour under a sideways card's left
  // corners where it overlaps the card before it.
  void Render(const std::vector<bool>& eastWestWon, const TrickPictures& pictures,
              const QColor& tableColour, const QColor& backTint);
  int Tricks() const { return static_cast<int>(row_.size()); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<bool> row_;
  TrickPictures pictures_;
  QColor table_;
  QColor tint_;
};

}  // namespace karvane
