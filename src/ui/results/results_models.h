// Item models over the session and tournament results tables, and the delegate that draws their
// cells with suit symbols. Row 0 of a table (the headings) is the view's header.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QStyledItemDelegate>

class QTableView;

#include "scoring/session_results.h"
#include "scoring/tournament_results.h"
#include "ui/common/suit_text.h"

namespace karvane {

enum ResultsItemRole {
  // The cell's text with its suit markup ("4~H"); DisplayRole gives it with the symbols put in.
  MarkupRole = Qt::UserRole + 1,
};

// Light yellow, the grids' colour.
inline const QColor ResultsGridColour(255, 255, 190);
// The selected cell of the tournament table.
inline const QColor ResultsSelectedColour(145, 200, 200);

// The fonts of the grids: 15 pixels high, bold or not.
QFont ResultsGridFont(bool bold);

// Fits every column of the view to its widest text or heading, with some room to spare.
void FitColumns(QTableView* view);

// A suit text style that keeps its own copy of the font name.
class OwnedSuitStyle {
 public:
  OwnedSuitStyle() = default;
  explicit OwnedSuitStyle(const SuitTextStyle& style)
      : font_(style.SuitFontName), language_(style.Language) {}
  SuitTextStyle Style() const { return {font_, language_}; }

 private:
  std::string font_ = "CCWRITER";
  int language_ = 0;
};

class SessionResultsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit SessionResultsModel(QObject* parent = nullptr);

  void SetResults(SessionResults results, const SuitTextStyle& style);
  const SessionResults& Results() const { return results_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  SessionResults results_;
  OwnedSuitStyle style_;
};

class TournamentResultsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit TournamentResultsModel(QObject* parent = nullptr);

  void SetResults(TournamentResults results, const SuitTextStyle& style);
  const TournamentResults& Results() const { return results_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  TournamentResults results_;
  OwnedSuitStyle style_;
};

// Paints a cell's markup text with suit symbols in the cell's font, colours and alignment: text
// 1 pixel from the left edge, right-aligned text 7 pixels from the right edge. A selected cell
// takes the selected colour with navy text.
class SuitTextDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit SuitTextDelegate(const SuitTextStyle& style, QObject* parent = nullptr);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  OwnedSuitStyle style_;
};

}  // namespace karvane
