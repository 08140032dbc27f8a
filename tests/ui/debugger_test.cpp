/*
 * Tests the trace window that shows a play record as a grid, one row per seat and one column per
 * trick. A fixed record with South as declarer feeds the window directly, to check the seat order,
 * the marks on winning cards, the red for defenders' tricks, the yellow current cell and the three
 * labels. The other tests go through a PlayEngine: Trace blocks on the modal window and returns
 * what the user chose, and RunTestLead arms the trace only while its chooser runs.
 */
#include "ui/dialogs/debugger.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "core/text_forms.h"
#include "play/play_engine.h"
#include "ui/test_app.h"

namespace karvane {
namespace {

// Declarer South: declarer wins trick 1, dummy trick 2, West trick 3, East trick 4; trick 5 has
// only its lead.
std::array<PlayRecordEntry, 53> KnownRecord() {
  // Seventeen cards in play order, four per trick, each with the seat that played it; in trick 1
  // West leads the KS and South's AS wins.
  const std::pair<const char*, TSeat> cards[] = {
      {"KS", West},  {"2S", North}, {"5S", East},  {"AS", South},  //
      {"3H", South}, {"4H", West},  {"KH", North}, {"2H", East},   //
      {"2C", North}, {"3C", East},  {"4C", South}, {"AC", West},   //
      {"QD", West},  {"2D", North}, {"AD", East},  {"3D", South},  //
      {"5C", East}};
  // Entries past the seventeenth stay value-initialised and must show as empty cells.
  std::array<PlayRecordEntry, 53> record{};
  for (std::size_t i = 0; i < std::size(cards); ++i)
    record[i] = {TextToCard(cards[i].first), cards[i].second};
  return record;
}

TDebugger::TraceState KnownState() {
  TDebugger::TraceState state;
  state.Record = KnownRecord();
  state.Declarer = South;
  // With five cards played at the table, the entry at index 5 (West's 4H, row 1, column 2) is the
  // first one past that point and is painted yellow.
  state.TableCardsPlayed = 5;
  // These three values reach the labels as "Total losers: 3", "TestChoice = 2" and "Totplay =
  // 120".
  state.TraceLosers = 3;
  state.SearchMode = 2;
  state.TrickCounter = 120;
  state.SeatNames = {"North", "East", "South", "West"};
  return state;
}

TEST(TraceWindow, MarksWinnersAndColoursDefendersTricksRed) {
  TestApp();
  TDebugger window(KnownState());
  QTableWidget* grid = window.Grid();
  // One header row of trick numbers plus four seat rows; one column of seat names plus thirteen
  // trick columns.
  ASSERT_EQ(grid->rowCount(), 5);
  ASSERT_EQ(grid->columnCount(), 14);
  EXPECT_EQ(window.windowTitle(), "Test play");
  // Rows from declarer's left: West, North (dummy), East, South (declarer).
  const QStringList seats = {"West", "North", "East", "South"};
  for (int r = 1; r <= 4; ++r) {
    EXPECT_EQ(grid->item(r, 0)->text(), seats[r - 1]);
    EXPECT_EQ(grid->item(r, 0)->foreground().color(), QColor(0, 0, 128));
    EXPECT_TRUE(grid->item(r, 0)->font().bold());
  }
  EXPECT_EQ(grid->item(0, 1)->text(), "1");
  EXPECT_EQ(grid->item(0, 13)->text(), "13");

  struct Cell {
    int row;
    int column;
    const char* text;
    bool red;
  };
  // "+" marks a trick won by declarer or dummy, so trick 2 shows North's "KH+"; "-" and red mark a
  // trick won by a defender.
  const Cell cells[] = {
      {1, 1, "KS", false},
      {2, 1, "2S", false},
      {3, 1, "5S", false},
      {4, 1, "AS+", false},
      {1, 2, "4H", false},
      {2, 2, "KH+", false},
      {3, 2, "2H", false},
      {4, 2, "3H", false},
      {1, 3, "AC-", true},
      {2, 3, "2C", false},
      {3, 3, "3C", false},
      {4, 3, "4C", false},
      {1, 4, "QD", false},
      {2, 4, "2D", false},
      {3, 4, "AD-", true},
      {4, 4, "3D", false},
      // The last trick begun has no winner yet; entries the play never reached are empty.
      {3, 5, "5C", false},
      {1, 5, "", false},
      {4, 13, "", false},
  };
  for (const Cell& c : cells) {
    const QTableWidgetItem* item = grid->item(c.row, c.column);
    ASSERT_NE(item, nullptr) << c.row << "," << c.column;
    EXPECT_EQ(item->text(), c.text) << c.row << "," << c.column;
    EXPECT_EQ(item->foreground().color(), c.red ? QColor(Qt::red) : QColor(Qt::black))
        << c.row << "," << c.column;
    // Card 5 (West's 4H) is the first after the position at the table.
    const bool current = c.row == 1 && c.column == 2;
    EXPECT_EQ(item->background().color(), current ? QColor(Qt::yellow) : QColor(Qt::white))
        << c.row << "," << c.column;
  }
  EXPECT_EQ(window.LosersLabel()->text(), "Total losers: 3");
  EXPECT_EQ(window.ChoiceLabel()->text(), "TestChoice = 2");
  EXPECT_EQ(window.PlayLabel()->text(), "Totplay = 120");
  EXPECT_EQ(window.StopButton()->text(), "&Close");
}

TEST(TraceWindow, OkGoesOnAndCloseStopsTheCandidates) {
  TestApp();
  Game game;
  game.Declarer = South;
  game.TableCardsPlayed = 5;
  PlayEngine engine(game);
  InstallTraceWindow(engine, nullptr);
  const std::array<PlayRecordEntry, 53> record = KnownRecord();
  const PlayEngine::TraceView view{record, 3, 2, 120};
  // The same trace is answered twice, with OK first and then with Close.
  for (const bool stop : {false, true}) {
    QString shown;
    // Trace blocks in the modal window's own event loop, so the answer is queued beforehand and
    // runs inside that loop.
    QTimer::singleShot(0, [&] {
      auto* window = qobject_cast<TDebugger*>(QApplication::activeModalWidget());
      ASSERT_NE(window, nullptr);
      shown = window->Grid()->item(4, 1)->text();
      (stop ? window->StopButton() : window->OkButton())->click();
    });
    // OK lets the search go on (true), while Close stops the candidates (false).
    EXPECT_EQ(engine.Trace(view), !stop);
    EXPECT_EQ(shown, "AS+");
  }
}

TEST(TraceWindow, TheTestLeadArmsTheTraceAtTheTablesPositionOnlyWhileChoosing) {
  TestApp();
  Game game;
  game.TableCardsPlayed = 7;
  game.GamePhase = PhasePlay;
  PlayEngine engine(game);
  int armedAt = -1;
  // The chooser runs while the trace is armed, so it records TraceAt at that moment.
  const CardWord card = RunTestLead(engine, [&] {
    armedAt = engine.TraceAt;
    return TextToCard("QS");
  });
  EXPECT_EQ(card, TextToCard("QS"));
  // The trace is armed at the table's count of 7 only during the choice, and is reset to 0 after
  // it.
  EXPECT_EQ(armedAt, 7);
  EXPECT_EQ(engine.TraceAt, 0);
  EXPECT_EQ(game.GamePhase, PhaseTestCard);
}

}  // namespace
}  // namespace karvane
