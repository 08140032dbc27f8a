// The play trace window of the engine's test mode: after each candidate tried at the traced
// position it shows the whole play record of the play-out, trick by trick, with the winners
// marked. OK goes on with the next candidate; "&Close" stops trying further candidates.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "core/game.h"
#include "core/types.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace karvane {

class PlayEngine;

class TDebugger : public QDialog {
  Q_OBJECT

 public:
  // The result of "&Close": try no further candidates.
  static constexpr int AbortResult = 3;

  // What the window shows: the play record as the search left it and the search's counters.
  struct TraceState {
    std::array<PlayRecordEntry, 53> Record{};
    TSeat Declarer = North;
    int TableCardsPlayed = 0;  // cards played at the table; the next one is highlighted
    int TraceLosers = 0;
    int SearchMode = 0;
    int TrickCounter = 0;
    std::array<QString, 4> SeatNames;
  };

  explicit TDebugger(const TraceState& state, QWidget* parent = nullptr);

  // 5 rows (trick numbers, then declarer's left-hand opponent, dummy, right-hand opponent,
  // declarer) by 14 columns (seat names, then tricks 1 to 13).
  QTableWidget* Grid() const { return grid_; }
  QLabel* LosersLabel() const { return label1_; }
  QLabel* ChoiceLabel() const { return label2_; }
  QLabel* PlayLabel() const { return label3_; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* StopButton() const { return stop_; }

 public slots:
  void StopClick();

 private:
  void FormActivate();
  void DisplayCells();

  TraceState state_;
  QTableWidget* grid_;
  QLabel* label1_;
  QLabel* label2_;
  QLabel* label3_;
  QPushButton* ok_;
  QPushButton* stop_;
};

// Makes the engine open the trace window after each candidate it plays out at the traced
// position (TraceAt); "&Close" there makes it try no further candidates. parent: the window the
// trace window is modal to.
void InstallTraceWindow(PlayEngine& engine, QWidget* parent);

// The test lead of the test mode (F12 during the play): the card for the seat to play is chosen
// with the trace armed at the current position, so that the trace window shows each candidate.
// getCard: the table's way of asking the engine for a card; empty: the engine's GetCard. The game
// is left in the test-card phase; returns the card chosen.
CardWord RunTestLead(PlayEngine& engine, const std::function<CardWord()>& getCard = {});

}  // namespace karvane
