/*
 * Exercises the session results form and the tournament results window against a fixed list of
 * five scored boards. The form's model, checked by QAbstractItemModelTester, lists one session's
 * boards followed by a bold totals row, and it follows the event and session radio groups. The
 * form also paints the shown session onto a recording device, so its titles can be read back. The
 * tournament window lists every session plus a totals row. It enables Replay only for column 3 or
 * 4 of a session row that has scores, and it reports the chosen event, session and board through
 * result(), Replay() and replayRequested.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "recording_device.h"
#include "ui/results/results_form.h"
#include "ui/results/total_results.h"
#include "ui/test_app.h"

namespace karvane {
namespace {

constexpr SessionBoardCounts Sizes = {24, 36, 24, 36, 28, 32, 28, 32, 24, 36, 27, 24};

// The fifth field is summed into the totals row, and a quoted value such as "15.5" still counts.
// In the first session, 12 + 15.5 + 10 gives 37.5.
ScoreList Scores() {
  ScoreList list;
  list.MarkSorted();
  list.Assign({"1.2=S,4~H,10,420,12", "1.5=W,3~DX,9,-470,\"15.5\"", "1.6=-,Pass,-,0,10",
               "7.7=S,1~N,6,-50,1", "7.2=S,1~N,8,120,19"});
  return list;
}

// An index or role with no data gives an empty QString, which the empty-session check relies on.
QString Text(const QAbstractItemModel& model, int row, int column, int role = Qt::DisplayRole) {
  return model.data(model.index(row, column), role).toString();
}

// Scans every pixel of the area, edges included, and stops at the first exact colour match, so an
// anti-aliased shade near the colour does not count.
bool HasColourNear(const QImage& image, const QRect& area, const QColor& colour) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixelColor(x, y) == colour) return true;
  return false;
}

TEST(SessionResultsWindow, ShowsTheSessionChosenInTheRadioGroups) {
  TestApp();
  const ScoreList scores = Scores();
  // The last two arguments pick the event and session shown first; 0, 0 selects the first radio
  // button of each group.
  TResultsForm form(scores, Sizes, {1, '.'}, {}, 0, 0);
  QAbstractItemModelTester tester(form.Model(),
                                  QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(form.windowTitle(), "Karvane - Session Results");
  EXPECT_TRUE(form.EventButton(0)->isChecked());
  EXPECT_TRUE(form.SessionButton(0)->isChecked());
  const QAbstractItemModel& model = *form.Model();
  // The three boards keyed 1.x, plus the totals row.
  ASSERT_EQ(model.rowCount(), 4);
  EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Contract ");
  EXPECT_EQ(Text(model, 0, 0), "2");
  // The contract with its suit symbol; the markup stays available to the painter.
  EXPECT_EQ(Text(model, 0, 1), QString("4") + QChar(0x2665));
  EXPECT_EQ(Text(model, 0, 1, MarkupRole), "4~H");
  EXPECT_EQ(Text(model, 2, 1), "Pass");
  EXPECT_EQ(Text(model, 3, 0), "Totals");
  EXPECT_EQ(Text(model, 3, 4), "62.50%");
  // 12 + 15.5 + 10 = 37.5.
  EXPECT_EQ(Text(model, 3, 5), "37.5");
  EXPECT_TRUE(model.data(model.index(3, 0), Qt::FontRole).value<QFont>().bold());
  EXPECT_FALSE(model.data(model.index(0, 0), Qt::FontRole).value<QFont>().bold());
  for (int column : {3, 4, 5})
    EXPECT_TRUE(model.data(model.index(0, column), Qt::TextAlignmentRole).toInt() & Qt::AlignRight);

  // Semifinals C: two boards.
  form.show();
  // Clicked on the indicator: a radio button answers on its indicator and text only.
  const auto click = [](QRadioButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  };
  click(form.EventButton(1));
  click(form.SessionButton(2));
  EXPECT_EQ(form.Event(), 1);
  EXPECT_EQ(form.Session(), 2);
  // The boards keyed 7.x land in event 1, session 2, and are listed by board number: 7.2 before
  // 7.7.
  ASSERT_EQ(model.rowCount(), 3);
  EXPECT_EQ(Text(model, 0, 0), "2");
  EXPECT_EQ(Text(model, 1, 0), "7");
  // An empty session: its totals and one empty row.
  form.SelectSession(2, 3);
  ASSERT_EQ(model.rowCount(), 2);
  EXPECT_EQ(Text(model, 0, 0), "Totals");
  EXPECT_EQ(Text(model, 0, 4), "50.00%");
  EXPECT_EQ(Text(model, 1, 0), "");
}

TEST(SessionResultsWindow, ContractCellsShowSuitSymbolsInTheirColours) {
  TestApp();
  const ScoreList scores = Scores();
  TResultsForm form(scores, Sizes, {1, '.'}, {}, 0, 0);
  form.show();
  // visualRect gives viewport coordinates, so the cell rectangles below index straight into this
  // grabbed image.
  const QImage image = form.Table()->viewport()->grab().toImage();
  const QRect hearts = form.Table()->visualRect(form.Model()->index(0, 1));
  const QRect declarer = form.Table()->visualRect(form.Model()->index(0, 2));
  EXPECT_TRUE(HasColourNear(image, hearts, QColor(255, 0, 0)));
  EXPECT_FALSE(HasColourNear(image, declarer, QColor(255, 0, 0)));
  // The grid is wide enough for its columns and at least 335 pixels.
  EXPECT_GE(form.Table()->width(), 335);
  EXPECT_GE(form.width(), form.Table()->width() + 70);
}

TEST(SessionResultsWindow, PrintsTheSessionShown) {
  TestApp();
  const ScoreList scores = Scores();
  // Starting on event 1, session 2 makes the page titles read Semifinals and session C.
  TResultsForm form(scores, Sizes, {1, '.'}, {}, 1, 2);
  RecordingDevice device(QSize(4962, 7014), 600);
  {
    QPainter painter(&device);
    form.PaintPage(painter, {QRect(0, 0, 4962, 7014), 600, 600});
  }
  int titles = 0;
  for (const RecordedText& t : device.Texts())
    titles += t.Text == "Karvane  -  Semifinals" || t.Text == "Session - C";
  EXPECT_EQ(titles, 2);
}

TEST(TournamentResultsWindow, ReplayOnlyFromALowOrHighHand) {
  TestApp();
  const ScoreList scores = Scores();
  TTotalResults window(scores, Sizes, {1, '.'}, {});
  QAbstractItemModelTester tester(window.Model(),
                                  QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(window.windowTitle(), "Tournament Results ");
  const QAbstractItemModel& model = *window.Model();
  ASSERT_EQ(model.rowCount(), 13);
  EXPECT_EQ(model.headerData(3, Qt::Horizontal).toString(), "Low Hand");
  EXPECT_EQ(Text(model, 6, 0), "Semifinals - C");
  // 351 is the sum of the twelve entries in Sizes.
  EXPECT_EQ(Text(model, 12, 1), "351");
  // The totals row, the last, stands out in bold; no session row does.
  for (int row = 0; row < model.rowCount(); ++row) {
    for (int column = 0; column < model.columnCount(); ++column) {
      EXPECT_EQ(model.index(row, column).data(Qt::FontRole).value<QFont>().bold(), row == 12)
          << row << "," << column;
    }
  }
  // Nothing is selected yet, so Replay starts disabled.
  EXPECT_FALSE(window.ReplayButton()->isEnabled());

  window.show();
  QTableView* table = window.Table();
  const auto select = [&](int row, int column) {
    const QModelIndex index = model.index(row, column);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(index).center());
  };
  struct Case {
    int row;  // model row: session rows 0..11, totals 12
    int column;
    bool enabled;
  };
  // Only columns 3 and 4 of a session row with scores enable Replay. Row 5 has no scores, and row
  // 12 is the totals row.
  const Case cases[] = {{6, 3, true},  {6, 4, true},  {6, 0, false}, {6, 1, false},  {6, 2, false},
                        {6, 5, false}, {6, 6, false}, {5, 3, false}, {12, 3, false}, {0, 4, true}};
  for (const Case& c : cases) {
    select(c.row, c.column);
    EXPECT_EQ(window.ReplayButton()->isEnabled(), c.enabled) << c.row << "," << c.column;
  }

  // The low hand of Semifinals C is board 7.
  select(6, 3);
  // The spy is created after the selection clicks, so it counts only the Replay click.
  QSignalSpy requested(&window, &TTotalResults::replayRequested);
  QTest::mouseClick(window.ReplayButton(), Qt::LeftButton);
  EXPECT_EQ(window.result(), TTotalResults::ReplayResult);
  ASSERT_TRUE(window.Replay().has_value());
  // The target reads as event 1, session 2, board 7.
  EXPECT_EQ(*window.Replay(), (ReplayTarget{1, 2, 7}));
  ASSERT_EQ(requested.count(), 1);
  EXPECT_EQ(requested.at(0), (QList<QVariant>{1, 2, 7}));
}

TEST(TournamentResultsWindow, OkClosesWithoutAReplay) {
  TestApp();
  const ScoreList scores = Scores();
  TTotalResults window(scores, Sizes, {1, '.'}, {});
  window.show();
  QTest::mouseClick(window.OkButton(), Qt::LeftButton);
  EXPECT_EQ(window.result(), QDialog::Accepted);
  // Closing with Ok leaves Replay() empty, unlike the Replay button.
  EXPECT_FALSE(window.Replay().has_value());
}

}  // namespace
}  // namespace karvane
