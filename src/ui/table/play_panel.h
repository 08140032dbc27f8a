// The play's panels: the contract line and the trick counts of each side, and the row of
// completed tricks (a card back per trick, sideways when East-West won it).
#pragma once

#include <QFrame>
#include <QImage>
#include <QWidget>
#include <string>
#include <vector>

#include "core/colours.h"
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
