// What the calls show, at the table and on the printed record: the bid review's explanation line
// and tooltips, the alert mark, the hint's reason, the language of the words, and the record's
// numbered notes under the auction.
#include <QHelpEvent>
#include <QTableView>
#include <QToolTip>
#include <QTranslator>
#include <fstream>

#include "bidding/call_explanations.h"
#include "recording_device.h"
#include "ui/common/call_meaning_text.h"
#include "ui/common/language.h"
#include "ui/desk_top_support.h"
#include "ui/results/page_output.h"
#include "ui/results/report_pages.h"
#include "ui/table/bid_review.h"
#include "ui/table/call_note.h"

namespace karvane {
namespace {

using bidding::CallMeaning;
using Strings = std::vector<std::string>;

constexpr std::uint8_t Danish = 0, American = 3;

std::string English(const CallMeaning& meaning) { return bidding::EnglishMeaningText(meaning); }

// A few of the meanings' words in another language, the rest left English.
class MeaningWordsInDanish : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (QLatin1String(context) != QLatin1String("CallMeaning")) return {};
    const QString text = QString::fromUtf8(source);
    if (text == "opening") return QStringLiteral("åbning");
    if (text == "%1+ hearts") return QStringLiteral("%1+ hjerter");
    if (text == "new suit") return QStringLiteral("ny farve");
    if (text == "%1+ spades") return QStringLiteral("%1+ spar");
    if (text == "forcing") return QStringLiteral("krav");
    return {};
  }
  bool isEmpty() const override { return false; }
};

// The point of a cell of the review, in the grid's viewport.
QPoint CellCentre(BidReviewPanel* review, int row, int column) {
  QTableView* grid = review->Grid();
  return grid->visualRect(grid->model()->index(row, column)).center();
}

class ExplainedCalls : public DeskTopTest {
 protected:
  BidReviewPanel* Review() { return desk_->BidReview(); }
  CallNote* Line() { return Review()->Explanation(); }
  // The mouse moved over a cell of the review, through the window as the platform moves it
  // (from a corner of the window first: a move to where the pointer already is goes unreported).
  // Whatever an earlier test left (a button held, the pointer anywhere) makes no difference: the
  // buttons are let go first.
  void Hover(int row, int column) {
    QWidget* viewport = Review()->Grid()->viewport();
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
      if (QGuiApplication::mouseButtons() & button)
        QTest::mouseRelease(desk_->View()->viewport(), button, {}, QPoint(1, 1));
    }
    QTest::mouseMove(desk_->View()->viewport(), QPoint(1, 1));
    QTest::mouseMove(desk_->View()->viewport(),
                     desk_->View()->MapFromScene(viewport, CellCentre(Review(), row, column)));
    QApplication::processEvents();
  }
  void Leave() {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(Review()->Grid()->viewport(), &leave);
  }
  std::string Meaning(int call) {
    return English(Screen().CallMeanings.at(static_cast<std::size_t>(call)));
  }
};

// Board 1.1 of the fixture in Danish Plus: North opens 1H, East passes, South is to call.
TEST_F(ExplainedCalls, TheReviewExplainsTheCallPointedAtOrChosenElseTheLatest) {
  Open();
  ClickButton("EOSNewHand");
  ASSERT_EQ(Calls(), (Strings{"1H", "P"}));
  ASSERT_EQ(Review()->Cell(0, 1), QStringLiteral("1~H"));
  ASSERT_EQ(Review()->Cell(0, 2), QStringLiteral("Pass"));
  EXPECT_TRUE(Line()->isVisible());
  // Nothing pointed at: the latest call, East's pass.
  EXPECT_EQ(Line()->Call(), "Pass");
  EXPECT_EQ(Line()->Words().toStdString(), Meaning(1));

  Hover(0, 1);
  EXPECT_EQ(Line()->Call(), "1~H");
  EXPECT_EQ(Line()->Words(), QStringLiteral("opening, 4+ hearts, 10-21"));
  EXPECT_FALSE(Line()->Alerted());
  // The same words are the cell's tooltip.
  const QPoint at = CellCentre(Review(), 0, 1);
  QWidget* viewport = Review()->Grid()->viewport();
  QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
  QApplication::sendEvent(viewport, &help);
  EXPECT_EQ(QToolTip::text(), QStringLiteral("opening, 4+ hearts, 10-21"));
  QToolTip::hideText();
  // A cell without a call, and leaving the grid, go back to the latest call.
  Hover(0, 3);
  EXPECT_EQ(Line()->Call(), "Pass");
  Hover(0, 1);
  Leave();
  EXPECT_EQ(Line()->Call(), "Pass");

  // A click gives the grid the focus; the arrows then walk the calls without reaching the table.
  ClickAt(viewport, CellCentre(Review(), 0, 1));
  ASSERT_TRUE(Review()->Grid()->hasFocus());
  EXPECT_EQ(Line()->Call(), "1~H");
  const int beeps = desk_->BeepCount();
  Key(Qt::Key_Right);
  EXPECT_EQ(Line()->Call(), "Pass");
  Key(Qt::Key_Left);
  EXPECT_EQ(Line()->Call(), "1~H");
  EXPECT_EQ(desk_->BeepCount(), beeps);
  EXPECT_EQ(Calls().size(), 2u);
  // Calls by keys still reach the table; the chosen call stays explained while the auction grows.
  Leave();
  Keys("1S");
  ASSERT_EQ(Calls(), (Strings{"1H", "P", "1S", "P", "2S", "P"}));
  EXPECT_EQ(Line()->Call(), "1~H");
  Key(Qt::Key_Down);
  EXPECT_EQ(Line()->Call(), "2~S");
  EXPECT_EQ(Line()->Words().toStdString(), Meaning(4));
  // The user's own call is explained like the computer's.
  Key(Qt::Key_Up);
  Key(Qt::Key_Right);
  Key(Qt::Key_Right);
  EXPECT_EQ(Line()->Call(), "1~S");
  EXPECT_EQ(Line()->Words(), QStringLiteral("new suit, 4+ spades, 6+, forcing"));
  EXPECT_EQ(desk_->BeepCount(), beeps);
}

TEST_F(ExplainedCalls, TheHintSaysWhyUntilTheNextCall) {
  Open();
  ClickButton("EOSNewHand");
  BidBox* box = desk_->BidPad();
  CallNote* reason = box->HintReason();
  const int height = box->height();
  EXPECT_FALSE(reason->isVisible());
  ClickBid("ButHintBid");
  ASSERT_EQ(box->Button("S1")->Background(), QColor(255, 255, 0));
  EXPECT_TRUE(reason->isVisible());
  EXPECT_EQ(reason->Call(), "1~S");
  EXPECT_EQ(reason->Words(), QStringLiteral("new suit, 4+ spades, 6+, forcing"));
  // The box grows to hold the reason, which lies under its buttons and inside it.
  EXPECT_GT(box->height(), height);
  EXPECT_GE(reason->y(), box->Button("ButHintBid")->geometry().bottom());
  EXPECT_TRUE(box->rect().contains(reason->geometry()));
  EXPECT_TRUE(desk_->Scene()->rect().contains(box->geometry()));
  ClickBid("S1");
  EXPECT_FALSE(reason->isVisible());
  EXPECT_EQ(box->height(), height);
  // The hint key of the language gives the reason too.
  Key(Qt::Key_I);
  EXPECT_TRUE(reason->isVisible());
  EXPECT_EQ(reason->Call(), "4~S");
  EXPECT_FALSE(reason->Words().isEmpty());
}

TEST_F(ExplainedCalls, TheWordsFollowTheLanguage) {
  Open();
  LanguageManager languages;
  MeaningWordsInDanish danish;
  desk_->InstallLanguage = [&](int language) {
    languages.SetLanguage(language);
    QCoreApplication::removeTranslator(&danish);
    if (language == 1) QCoreApplication::installTranslator(&danish);
  };
  ClickButton("EOSNewHand");
  ClickBid("ButHintBid");
  Hover(0, 1);
  ASSERT_EQ(Line()->Words(), QStringLiteral("opening, 4+ hearts, 10-21"));
  desk_->Action("Danish")->trigger();
  EXPECT_EQ(Line()->Words(), QString::fromUtf8("åbning, 4+ hjerter, 10-21"));
  EXPECT_EQ(Review()->Grid()->model()->index(0, 1).data(Qt::ToolTipRole).toString(),
            QString::fromUtf8("åbning, 4+ hjerter, 10-21"));
  EXPECT_EQ(desk_->BidPad()->HintReason()->Words(), QStringLiteral("ny farve, 4+ spar, 6+, krav"));
  desk_->Action("EnglishUS")->trigger();
  EXPECT_EQ(Line()->Words(), QStringLiteral("opening, 4+ hearts, 10-21"));
  EXPECT_EQ(desk_->BidPad()->HintReason()->Words(),
            QStringLiteral("new suit, 4+ spades, 6+, forcing"));
  QCoreApplication::removeTranslator(&danish);
}

// The review at both screen sizes the table is made for, pointing at a call, with the hint's
// reason in the bid box.
TEST_F(ExplainedCalls, Screenshots) {
  for (const QSize size : {QSize(1280, 720), QSize(1920, 1080)}) {
    const std::string tag = std::to_string(size.width()) + "x" + std::to_string(size.height());
    Open("Tester", size);
    ClickButton("EOSNewHand");
    ClickBid("S1");
    ClickBid("ButHintBid");
    Hover(0, 3);
    ASSERT_EQ(Line()->Call(), "1~S");
    Screenshot("explained-call-" + tag);
    // The line under the review shows the call pointed at with its words, whole in the window.
    EXPECT_TRUE(Line()->isVisible());
    EXPECT_EQ(Line()->Words(), QStringLiteral("new suit, 4+ spades, 6+, forcing"));
    const SceneView* view = desk_->View();
    const QRect line(view->MapFromScene(Line(), QPoint(0, 0)),
                     view->MapFromScene(Line(), QPoint(Line()->width() - 1, Line()->height() - 1)));
    EXPECT_TRUE(view->viewport()->rect().contains(line));
    EXPECT_TRUE(desk_->BidPad()->isVisible());
    desk_.reset();
  }
}

// A review of 1NT - Stayman - 2D: the conventional calls carry the mark, the others do not.
TEST(BidReviewAlerts, ConventionalCallsCarryTheMark) {
  TestApp();
  QWidget window;
  window.resize(400, 260);
  BidReviewPanel review([] { return SuitTextStyle{}; }, &window);
  review.setGeometry(10, 10, 340, 200);
  const std::vector<CallMeaning> meanings =
      ExplainAuction(CallCodes({"1N", "P", "2C", "P", "2D"}), North, 0, American);
  ASSERT_TRUE(meanings[2].Alerted && meanings[4].Alerted);
  ASSERT_FALSE(meanings[0].Alerted || meanings[1].Alerted || meanings[3].Alerted);
  std::vector<BidReviewRow> rows(2);
  rows[0].Text = {" \u2014\u2014", "1~N", "Pass", "2~C"};
  rows[0].Call = {-1, 0, 1, 2};
  rows[1].Text = {"Pass", "2~D", " ", " "};
  rows[1].Call = {3, 4, -1, -1};
  window.show();
  const auto picture = [&](const std::vector<CallMeaning>& shown) {
    review.Render(rows, shown, {}, TableTexts{});
    QApplication::processEvents();
    return review.Grid()->viewport()->grab().toImage();
  };
  std::vector<CallMeaning> unmarked = meanings;
  for (CallMeaning& meaning : unmarked) meaning.Alerted = false;
  const QImage plain = picture(unmarked);
  const QImage marked = picture(meanings);
  const auto differs = [&](int row, int column) {
    const QRect cell = review.Grid()->visualRect(review.Grid()->model()->index(row, column));
    return marked.copy(cell) != plain.copy(cell);
  };
  // Stayman and its answer are marked; the no trump, the passes and the blanks are not.
  EXPECT_TRUE(differs(0, 3));
  EXPECT_TRUE(differs(1, 1));
  for (const auto& [row, column] : {std::pair{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}, {1, 3}})
    EXPECT_FALSE(differs(row, column)) << row << ", " << column;
  // The mark is red.
  const QRect stayman = review.Grid()->visualRect(review.Grid()->model()->index(0, 3));
  bool red = false;
  for (int y = stayman.top(); y <= stayman.bottom() && !red; ++y) {
    for (int x = stayman.left(); x <= stayman.right() && !red; ++x)
      red = marked.pixelColor(x, y) == QColor(200, 0, 0);
  }
  EXPECT_TRUE(red);
  // The latest call is explained, with its mark.
  EXPECT_EQ(review.Explanation()->Call(), "2~D");
  EXPECT_TRUE(review.Explanation()->Alerted());
  EXPECT_EQ(review.Explanation()->Words().toStdString(), English(meanings[4]));
  EXPECT_TRUE(review.Grid()->model()->index(0, 3).data(BidReviewPanel::AlertedRole).toBool());
  const std::filesystem::path folder(KARVANE_SCREENSHOT_DIR);
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(
      review.grab().save(QString::fromStdString((folder / "review-alert-marks.png").string())));
}

// ---- The printed record -----------------------------------------------------------------------

constexpr int Dpi = 600;
const PageFrame Landscape{QRect(0, 0, 11 * Dpi, static_cast<int>(8.5 * Dpi)), Dpi, Dpi};

// 1NT by North, Stayman and the answer that denies a major alerted, 3NT: as the table hands it
// to the record.
HandReportData StaymanBoard() {
  Game game;
  game.BoardNumber = 7;
  game.Dealer = North;
  ParseDeal("N:AK5.KQ4.A932.Q85 Q6432.T62.7.T973 J987.AJ83.QT6.K2 T.975.KJ854.AJ64",
            game.DealHoldings);
  game.CallsSoFar = {"1N", "P", "2C", "P", "2D", "P", "3N", "P", "P", "P"};
  ScoredBoard scored;
  scored.Result = {BidCode(3, NoTrump), 0, North, 9, 400};
  scored.MatchpointsText = "12";
  return MakeHandReportData(game, scored, "Finals - A",
                            ExplainAuction(CallCodes(game.CallsSoFar), North, 0, American));
}

std::vector<const RecordedText*> Texts(const RecordingDevice& device, const QString& text) {
  std::vector<const RecordedText*> found;
  for (const RecordedText& t : device.Texts())
    if (t.Text == text) found.push_back(&t);
  return found;
}

TEST(HandReportNotes, AlertedCallsAreNumberedAndExplainedUnderTheAuction) {
  TestApp();
  const HandReportData data = StaymanBoard();
  ASSERT_EQ(data.Calls[2], "2C(!)");
  ASSERT_EQ(data.Calls[3], "P");
  ASSERT_EQ(data.Calls[4], "2D(!)");
  RecordingDevice device(Landscape.Page.size(), Dpi);
  HandReportLayout l;
  {
    QPainter painter(&device);
    l = LayOutHandReport(painter, Landscape, data, {});
    PaintHandReportPage(painter, Landscape, data, {}, {});
  }
  ASSERT_EQ(PageFitScale(Landscape, l.GridX[5], l.Bottom), 1.0);
  // The numbers: in the auction after the call, and at the head of the note.
  for (const char* number : {"(1)", "(2)"}) ASSERT_EQ(Texts(device, number).size(), 2u) << number;
  const RecordedText& first = *Texts(device, "(1)").back();
  const RecordedText& second = *Texts(device, "(2)").back();
  EXPECT_LT(Texts(device, "(1)").front()->At.y(), l.Line(18 + 1));
  EXPECT_LT(Texts(device, "(2)").front()->At.y(), l.Line(18 + 2));
  EXPECT_EQ(first.At.x(), l.AuctionX[0]);
  EXPECT_EQ(second.At.x(), l.AuctionX[0]);
  EXPECT_LT(first.At.y(), second.At.y());
  // The notes lie under the last auction line (three lines from North), inside the frame.
  EXPECT_GT(first.At.y(), l.Line(18 + 3));
  const std::string stayman = English(data.Meanings[2]);
  const std::string noMajor = English(data.Meanings[4]);
  ASSERT_EQ(Texts(device, QString::fromStdString(stayman)).size(), 1u) << stayman;
  ASSERT_EQ(Texts(device, QString::fromStdString(noMajor)).size(), 1u) << noMajor;
  const RecordedText& words = *Texts(device, QString::fromStdString(stayman)).front();
  EXPECT_EQ(words.At.y(), first.At.y());
  EXPECT_EQ(words.At.x(), l.NoteWordsX);
  EXPECT_LE(device.RightOf(words), l.PlayRight - l.CharWidth);
  EXPECT_EQ(Texts(device, QString::fromStdString(noMajor)).front()->At.y(), second.At.y());
  // The auction frame closes under the notes; the result table's frame with it.
  std::vector<QRectF> frames;
  for (const RecordedRect& r : device.Rects())
    if (r.Outline) frames.push_back(r.Rect);
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_GT(frames[2].bottom(), second.At.y());
  EXPECT_NEAR(frames[2].bottom(), frames[3].bottom(), 1.0);
  EXPECT_EQ(l.Bottom, l.NotesTop + 2 * l.LineHeight + l.LineHeight / 2);
  // The natural calls have neither number nor note.
  EXPECT_TRUE(Texts(device, "(3)").empty());
}

// An alerted double keeps its number behind the word of the language, in the auction and in
// its note; a meaning without words of its own is named by its convention.
TEST(HandReportNotes, AnAlertedDoubleInTheWordsOfTheLanguage) {
  TestApp();
  Game game;
  game.Dealer = North;
  game.CallsSoFar = {"1C", "1S", "X", "P", "2H", "P", "P", "P"};
  ScoredBoard scored;
  scored.Result = {BidCode(2, Hearts), 0, South, 8, 110};
  std::vector<CallMeaning> meanings =
      ExplainAuction(CallCodes(game.CallsSoFar), North, 0, American);
  ASSERT_EQ(meanings[2].Convention, bidding::ConventionId::NegativeDouble);
  ASSERT_TRUE(meanings[2].Alerted);
  meanings[2] = CallMeaning{};
  meanings[2].Alerted = true;
  const HandReportData data = MakeHandReportData(game, scored, "Finals - A", meanings);
  HandReportTexts texts;
  texts.DoubleCall = QStringLiteral("Kontra");
  RecordingDevice device(Landscape.Page.size(), Dpi);
  {
    QPainter painter(&device);
    PaintHandReportPage(painter, Landscape, data, texts, {});
  }
  EXPECT_EQ(Texts(device, "Kontra(1)").size(), 1u);
  EXPECT_EQ(Texts(device, "Kontra").size(), 1u);
  EXPECT_EQ(Texts(device, "natural").size(), 1u);
}

// Words too long for one line break into lines that keep inside the frame; the next note begins
// under them.
TEST(HandReportNotes, LongWordsBreakInsideTheFrame) {
  TestApp();
  class Wordy : public QTranslator {
   public:
    QString translate(const char* context, const char* source, const char*, int) const override {
      if (QLatin1String(context) != QLatin1String("CallMeaning")) return {};
      if (QString::fromUtf8(source) != "Stayman, asks for a 4-card major") return {};
      return QStringLiteral(
          "Stayman: asks the opener whether a four-card major is held, either "
          "hearts or spades, so that a fit of eight cards can be found at once");
    }
    bool isEmpty() const override { return false; }
  } wordy;
  QCoreApplication::installTranslator(&wordy);
  const HandReportData data = StaymanBoard();
  RecordingDevice device(Landscape.Page.size(), Dpi);
  HandReportLayout l;
  {
    QPainter painter(&device);
    l = LayOutHandReport(painter, Landscape, data, {});
    PaintHandReportPage(painter, Landscape, data, {}, {});
  }
  QCoreApplication::removeTranslator(&wordy);
  std::vector<const RecordedText*> lines;
  for (const RecordedText& t : device.Texts())
    if (t.At.x() == l.NoteWordsX) lines.push_back(&t);
  ASSERT_GE(lines.size(), 3u);
  for (const RecordedText* t : lines) EXPECT_LE(device.RightOf(*t), l.PlayRight - l.CharWidth);
  EXPECT_TRUE(lines[0]->Text.startsWith("Stayman:"));
  EXPECT_EQ(lines[1]->At.y() - lines[0]->At.y(), l.LineHeight);
  // The second note begins under the last line of the first.
  const RecordedText& second = *Texts(device, "(2)").back();
  EXPECT_EQ(second.At.y(), lines[lines.size() - 2]->At.y() + l.LineHeight);
  EXPECT_LT(lines.back()->At.y(), l.Bottom);
}

// The record of the board as a PDF file, for a look at it.
TEST(HandReportNotes, PdfForALook) {
  TestApp();
  const HandReportData data = StaymanBoard();
  const std::filesystem::path folder(KARVANE_SCREENSHOT_DIR);
  std::filesystem::create_directories(folder);
  const QString file = QString::fromStdString((folder / "hand-record-alerts.pdf").string());
  EXPECT_EQ(SavePageAsPdf(file, "Hand record",
                          [&](QPainter& painter, const PageFrame& frame) {
                            PaintHandReportPage(painter, frame, data, {}, {});
                          }),
            QString());
  // A PDF of one page was written.
  std::ifstream in(file.toStdString(), std::ios::binary);
  const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(pdf.starts_with("%PDF-"));
  EXPECT_NE(pdf.find("/Count 1"), std::string::npos);
}

}  // namespace
}  // namespace karvane
