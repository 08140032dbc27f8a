// The analysis of a finished board: the double-dummy table, the par, and the play trick by trick
// with every card that cost its side tricks marked; on demand, for a costly card, the cards that
// would have kept the tricks (solved off the user-interface thread).
#pragma once

#include <QDialog>
#include <QModelIndex>
#include <QString>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "analysis/board_analysis.h"
#include "ui/common/suit_text.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace karvane {

class SuitLabel;

class TAnalysisWindow : public QDialog {
  Q_OBJECT

 public:
  using StyleOf = std::function<SuitTextStyle()>;
  explicit TAnalysisWindow(StyleOf style, QWidget* parent = nullptr);
  ~TAnalysisWindow() override;

  // A board whose analysis is still running: the window says so until SetAnalysis or SetFailure.
  void SetBoard(const FinishedBoard& board);
  void SetAnalysis(const BoardAnalysis& analysis);
  void SetFailure(const std::string& error);
  const FinishedBoard& Board() const { return board_; }

  // Solves for the cards that would have kept the tricks at card index (0-based) of the play,
  // off the user-interface thread; the answer shows under the play when it comes.
  void FindBetterCards(int index);

  // ---- Texts shared with the score pad (suit markup, the language in force) -------------------
  // "Par 4~S N +620".
  static QString ParLine(const ParResult& par);
  // "Par ...": the par line while the analysis runs.
  static QString ParPending();
  // "4~S N +620": the par contracts (seat letters of the language) and North-South's score.
  static QString ParText(const ParResult& par);
  // "DD 10": the double-dummy tricks of the contract played, beside the result.
  static QString DoubleDummyShort(int tricks);

  // ---- For tests ------------------------------------------------------------------------------
  // Waiting for the analysis or for better cards.
  bool Busy() const { return analysing_ || findingBetter_; }
  QString Status() const;
  QString ParShown() const;
  QString ContractShown() const;
  // The double-dummy table: tricks by strain (clubs .. no trump) and declarer.
  QString TableCell(TStrain strain, TSeat declarer) const;
  // The play: trick from 0, the seat's card as markup ("~H5"), "" when none.
  QString PlayCell(int trick, TSeat seat) const;
  // The card's cost as marked (0: not marked), and whether the mark is the user's colour.
  int MarkedCost(int trick, TSeat seat) const;
  bool MarkedAsUsers(int trick, TSeat seat) const;
  QString BetterShown() const;
  QTableView* PlayView() const { return playView_; }
  QPushButton* BetterButton() const { return betterButton_; }
  // The view's cell of a trick and seat.
  QModelIndex PlayIndex(int trick, TSeat seat) const;

 signals:
  // An answer about better cards came back, shown or (asked for an earlier board) dropped.
  void betterAnswered();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void RetranslateUi();
  // Fills every part from board_ and analysis_.
  void Fill();
  void FillTable();
  void FillPlay();
  void UpdateBusy();
  void UpdateBetterButton();
  // The card index of the selected cell, when it holds a costly card.
  std::optional<int> SelectedCostlyCard() const;
  void BetterArrived(std::uint64_t request, int index, const std::vector<CardWord>& cards,
                     const std::string& error);
  bool UsersSeat(TSeat seat) const;
  static std::array<QString, 4> SeatNames();

  StyleOf style_;
  FinishedBoard board_;
  std::optional<BoardAnalysis> analysis_;
  std::string error_;
  bool analysing_ = false;
  bool findingBetter_ = false;
  // The answer shown under the play: the card it is for, its cards, or why there is none.
  std::optional<int> betterIndex_;
  std::vector<CardWord> betterCards_;
  std::string betterError_;

  SuitLabel* heading_ = nullptr;
  SuitLabel* contract_ = nullptr;
  SuitLabel* par_ = nullptr;
  QWidget* left_ = nullptr;
  QGroupBox* tableGroup_ = nullptr;
  QTableView* tableView_ = nullptr;
  QStandardItemModel* tableModel_ = nullptr;
  QGroupBox* playGroup_ = nullptr;
  QTableView* playView_ = nullptr;
  QStandardItemModel* playModel_ = nullptr;
  QLabel* legend_ = nullptr;
  QLabel* lost_ = nullptr;
  QPushButton* betterButton_ = nullptr;
  SuitLabel* better_ = nullptr;
  QLabel* status_ = nullptr;
  QPushButton* close_ = nullptr;

  std::uint64_t betterRequest_ = 0;
  // The solves for better cards, each on a thread of its own, joined before the window goes.
  struct Solve {
    std::jthread Thread;
    std::shared_ptr<std::atomic<bool>> Over;
  };
  std::vector<Solve> solves_;
};

}  // namespace karvane
