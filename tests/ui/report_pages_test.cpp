/*
 * Tests the printed report pages by painting them onto a RecordingDevice and checking the recorded
 * texts and rectangles instead of pixels. Helpers find texts by exact string, take outline
 * rectangles as frames, gather a column by shared x, and compare right ends and centres measured
 * with the device's own font metrics. Results pages for a session and a tournament are checked for
 * row order, right-aligned columns, underlined last rows and titles above the frame. Hand report
 * pages are checked for colours, underlines, frames on several sheet sizes, a passed-out board and
 * columns widened by long labels, and a last test saves a PDF.
 */
#include "ui/results/report_pages.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "core/text_forms.h"
#include "recording_device.h"
#include "ui/results/page_output.h"
#include "ui/test_app.h"

namespace karvane {
namespace {

// Dots per inch for both axes, so an inch on the page is 600 device pixels; the layout test counts
// column widths in these units.
constexpr int Dpi = 600;

// Turns a sheet size in inches into a PageFrame in device pixels with the same dpi on both axes.
// For example, 8.27 by 11.69 at 600 gives 4962 by 7014, with any fraction dropped by the int cast.
PageFrame Sheet(double widthInches, double heightInches, int dpi = Dpi) {
  return {QRect(0, 0, static_cast<int>(widthInches * dpi), static_cast<int>(heightInches * dpi)),
          dpi, dpi};
}
const PageFrame A4 = Sheet(8.27, 11.69);
// Wide enough that no page needs to be drawn smaller: positions are as laid out.
const PageFrame Landscape = Sheet(11, 8.5);

const QColor Black(0, 0, 0);

// Every recorded text exactly equal to the string, in drawing order. The pointers point into the
// device's own vector.
std::vector<const RecordedText*> Find(const RecordingDevice& device, const QString& text) {
  std::vector<const RecordedText*> found;
  for (const RecordedText& t : device.Texts())
    if (t.Text == text) found.push_back(&t);
  return found;
}

// Expects exactly one match and fails the check otherwise. With no match it returns a shared empty
// text at the origin, so callers can still read its fields.
const RecordedText& One(const RecordingDevice& device, const QString& text) {
  const auto found = Find(device, text);
  EXPECT_EQ(found.size(), 1u) << text.toStdString();
  static const RecordedText none;
  return found.empty() ? none : *found.front();
}

// Frames are the rectangles drawn with a pen and no brush; filled rectangles are left out.
std::vector<RecordedRect> Frames(const RecordingDevice& device) {
  std::vector<RecordedRect> frames;
  for (const RecordedRect& r : device.Rects())
    if (r.Outline) frames.push_back(r);
  return frames;
}

// A QRectF ends at x plus width, while QRect::right and bottom are one less than x plus width. The
// inner rectangle must therefore stop at least one pixel short of the page's right and bottom
// edges.
void ExpectInside(const QRectF& inner, const QRect& page, const char* what) {
  EXPECT_GE(inner.left(), page.left()) << what;
  EXPECT_GE(inner.top(), page.top()) << what;
  EXPECT_LE(inner.right(), page.right()) << what;
  EXPECT_LE(inner.bottom(), page.bottom()) << what;
}

// The texts that begin at the same x as the given one, top to bottom.
std::vector<QString> ColumnFrom(const RecordingDevice& device, const RecordedText& first) {
  // Texts whose left ends lie within half a pixel of the given text's x.
  std::vector<const RecordedText*> column;
  for (const RecordedText& t : device.Texts())
    if (std::abs(t.At.x() - first.At.x()) < 0.5) column.push_back(&t);
  // Sorted by baseline so the list reads top to bottom. std::sort leaves texts with equal
  // baselines in no set order.
  std::sort(column.begin(), column.end(),
            [](const RecordedText* a, const RecordedText* b) { return a->At.y() < b->At.y(); });
  std::vector<QString> texts;
  for (const RecordedText* t : column) texts.push_back(t->Text);
  return texts;
}

void ExpectSameRightEnd(const RecordingDevice& device, const std::vector<QString>& texts) {
  // Each text must be found exactly once. Its right end must lie within one pixel of the first
  // text's right end, which is how right alignment shows in the recorded positions.
  const double right = device.RightOf(One(device, texts.front()));
  for (const QString& text : texts)
    EXPECT_NEAR(device.RightOf(One(device, text)), right, 1.0) << text.toStdString();
}

void ExpectCentred(const RecordedText& text, const RecordingDevice& device,
                   const PageFrame& frame) {
  // The centre is the mean of the left end and the measured right end. It must lie within two
  // pixels of the page's middle.
  const double centre = (text.At.x() + device.RightOf(text)) / 2;
  EXPECT_NEAR(centre, frame.Page.width() / 2.0, 2.0) << text.Text.toStdString();
}

// Two board lines, boards 2 and 5, with board 5's matchpoints quoted as "15.5"; these give the
// session page its rows and totals.
SessionResults SessionWithBoardsTwoAndFive() {
  ScoreList list;
  list.MarkSorted();
  list.Assign({"1.2=S,4~H,10,420,12", "1.5=W,3~DX,9,-470,\"15.5\""});
  std::array<std::string, SessionResultColumns> captions;
  for (std::size_t c = 0; c < captions.size(); ++c) captions[c] = SessionResultCaptions[c];
  return BuildSessionResults(list, 0, 0, 24, {1, '.'}, captions, "Totals");
}

TEST(SessionResultsPage, RowsInOrderRightAlignedColumnsUnderlinedLastBoardAndTitles) {
  TestApp();
  RecordingDevice device(A4.Page.size(), Dpi);
  {
    QPainter painter(&device);
    PaintSessionResultsPage(painter, A4, SessionWithBoardsTwoAndFive(), "Karvane  -  Qualification",
                            "Session - A", {});
  }
  // The first column holds the heading, then the boards in order, then the totals row.
  EXPECT_EQ(ColumnFrom(device, One(device, "# ")),
            (std::vector<QString>{"# ", "2", "5", "Totals"}));
  ExpectSameRightEnd(device, {"10", "9"});
  // The totals row's percentage ends where the scores end.
  ExpectSameRightEnd(device, {"420", "-470", "68.75%"});
  ExpectSameRightEnd(device, {"12", "15.5", "27.5"});
  // Only the last board's matchpoints, 15.5, are underlined; board 2's 12 and the total 27.5 (12
  // plus 15.5) are not.
  for (const RecordedText& t : device.Texts())
    EXPECT_EQ(t.Font.underline(), t.Text == "15.5") << t.Text.toStdString();
  for (const char* heading : {"# ", "Contract ", "MPs "}) {
    EXPECT_EQ(One(device, heading).Colour, PageNavy) << heading;
    EXPECT_TRUE(One(device, heading).Font.bold()) << heading;
  }
  EXPECT_EQ(One(device, "Totals").Colour, Black);

  const auto frames = Frames(device);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].Pen, PageNavy);
  ExpectInside(frames[0].Rect, A4.Page, "frame");
  const RecordedText& title = One(device, "Karvane  -  Qualification");
  const RecordedText& subtitle = One(device, "Session - A");
  EXPECT_TRUE(title.Font.bold());
  ExpectCentred(title, device, A4);
  ExpectCentred(subtitle, device, A4);
  EXPECT_LT(title.At.y(), subtitle.At.y());
  // The two titles lie above the single frame, and every other text lies inside it.
  EXPECT_LT(subtitle.At.y(), frames[0].Rect.top());
  // Every cell lies inside the frame.
  for (const RecordedText& t : device.Texts()) {
    if (&t == &title || &t == &subtitle) continue;
    EXPECT_GT(t.At.x(), frames[0].Rect.left()) << t.Text.toStdString();
    EXPECT_LT(device.RightOf(t), frames[0].Rect.right()) << t.Text.toStdString();
    EXPECT_GT(t.At.y(), frames[0].Rect.top()) << t.Text.toStdString();
    EXPECT_LT(t.At.y(), frames[0].Rect.bottom()) << t.Text.toStdString();
  }
}

TEST(TournamentResultsPage, SessionsInOrderUnderTheTitleWithTheLastSessionsSumsUnderlined) {
  TestApp();
  ScoreList list;
  list.MarkSorted();
  list.Assign({"2.3=S,4~H,10,420,\"12.5\"", "2.7=N,3~N,8,-50,4", "12.3=S,4~H,10,420,13"});
  std::array<std::string, TournamentResultColumns> captions;
  for (std::size_t c = 0; c < captions.size(); ++c) captions[c] = TournamentResultCaptions[c];
  // Twelve board counts, four for each of the three stage names, give sessions A to D of each
  // stage. Session 2 is Qualification - B and session 12 is Finals - D.
  const TournamentResults results =
      BuildTournamentResults(list, {24, 36, 24, 36, 28, 32, 28, 32, 24, 36, 27, 25}, {1, '.'},
                             captions, {"Qualification", "Semifinals", "Finals"}, "Totals");
  RecordingDevice device(A4.Page.size(), Dpi);
  {
    QPainter painter(&device);
    PaintTournamentResultsPage(painter, A4, results, "Tournament Results ", {});
  }
  EXPECT_EQ(
      ColumnFrom(device, One(device, "Session")),
      (std::vector<QString>{"Session", "Qualification - A", "Qualification - B",
                            "Qualification - C", "Qualification - D", "Semifinals - A",
                            "Semifinals - B", "Semifinals - C", "Semifinals - D", "Finals - A",
                            "Finals - B", "Finals - C", "Finals - D", "Totals"}));
  // 16.5 is 12.5 plus 4, the two boards of session 2, and the total 29.5 adds session 12's 13.
  ExpectSameRightEnd(device, {"16.5", "13", "29.5"});
  ExpectSameRightEnd(device, {"41.25", "65.00", "49.17"});
  // 352 is the sum of all twelve board counts, and it ends under Finals - D's 25.
  ExpectSameRightEnd(device, {"25", "352"});
  // Finals D: 25 boards, 1 played, board 3 low and high, 13 matchpoints, 65.00.
  const std::map<QString, bool> lastRow = {
      {"25", true}, {"1", true}, {"13", true}, {"65.00", true}, {"Finals - D", false}};
  // Every text equal to one of these strings must be underlined wherever it appears, so the check
  // relies on those values appearing only in the last row. Finals - D is listed with false: its
  // name is not underlined.
  for (const RecordedText& t : device.Texts()) {
    const auto it = lastRow.find(t.Text);
    EXPECT_EQ(t.Font.underline(), it != lastRow.end() && it->second) << t.Text.toStdString();
  }
  const auto frames = Frames(device);
  ASSERT_EQ(frames.size(), 1u);
  ExpectInside(frames[0].Rect, A4.Page, "frame");
  // Searched without the trailing space given to the painter, so the page must draw the title
  // without it.
  const RecordedText& title = One(device, "Tournament Results");
  ExpectCentred(title, device, A4);
  EXPECT_LT(title.At.y(), frames[0].Rect.top());
}

// A played card, made from its text form, together with the seat that played it.
PlayRecordEntry Card(const char* text, TSeat seat) { return {TextToCard(text), seat}; }

// Board 5, North dealing, 4H by North making 10 tricks for 620. It has one trick of play, two
// calls marked "(!)", and the user's row second of three in the field table.
HandReportData PlayedBoard() {
  HandReportData data;
  data.SessionText = "Qualification - A";
  data.BoardNumber = 5;
  data.Dealer = North;
  data.Vulnerability = 1;
  // PBN deal text: the hands follow in seat order from North.
  ParseDeal("N:KT5.AJ8543.KJ.K5 Q6432.T62.7.T973 AJ9.Q9.QT963.862 87.K7.A8542.AQJ4", data.Deal);
  data.Calls = {"1H", "P", "2C(!)", "P", "2D(!)", "P", "4H", "P", "P", "P"};
  data.Result = {BidCode(4, Hearts), 0, North, 10, 620};
  data.MatchpointsText = "13.5";
  data.Play = {Card("TC", East), Card("2C", South), Card("QC", West), Card("KC", North)};
  data.Field.Rows = {
      {12, "N", "4S", "10", 650, ""}, {3, "N", "4H", "10", 620, ""}, {6, "E", "3DX", "7", 300, ""}};
  data.Field.UserRow = 1;
  return data;
}

// When a layout is asked for, it is computed with the same painter, frame and data used for
// painting, so positions can be compared with the page's grid.
void DrawReport(RecordingDevice& device, const PageFrame& frame, const HandReportData& data,
                HandReportLayout* layout = nullptr) {
  QPainter painter(&device);
  if (layout) *layout = LayOutHandReport(painter, frame, data, {});
  PaintHandReportPage(painter, frame, data, {}, {});
}

TEST(HandReportPage, TheUsersRowIsGreenAndHeadingsUnderlinedInBlue) {
  TestApp();
  RecordingDevice device(Landscape.Page.size(), Dpi);
  HandReportLayout l;
  DrawReport(device, Landscape, PlayedBoard(), &l);
  // A scale of 1 means the landscape sheet draws at full size, so recorded positions match the
  // layout's values directly.
  ASSERT_EQ(PageFitScale(Landscape, l.GridX[5], l.Bottom), 1.0);
  for (const char* heading : {"No ", "By ", "Contract ", "Tricks ", "Score "}) {
    const RecordedText& t = One(device, heading);
    EXPECT_TRUE(t.Font.underline()) << heading;
    EXPECT_EQ(t.Colour, PageBlue) << heading;
  }
  // Rows 1..3 of the table on lines 2..4; the user's (620) is the second. Suit symbols keep
  // their suits' colours.
  const auto isSymbol = [](const QString& text) {
    return text.size() == 1 && text[0].unicode() >= 0x2660 && text[0].unicode() <= 0x2667;
  };
  int rowTexts = 0;
  for (const RecordedText& t : device.Texts()) {
    if (t.At.x() < l.GridX[0] || t.At.y() < l.Line(2) || isSymbol(t.Text)) continue;
    // The line index is the baseline's distance below Top, less 4, divided by the line height.
    const int line = static_cast<int>((t.At.y() - l.Top - 4) / l.LineHeight);
    ASSERT_GE(line, 2) << t.Text.toStdString();
    ASSERT_LE(line, 4) << t.Text.toStdString();
    ++rowTexts;
    EXPECT_EQ(t.Colour, line == 3 ? PageGreen : Black) << t.Text.toStdString();
  }
  EXPECT_GE(rowTexts, 15);
  EXPECT_NEAR(device.RightOf(One(device, "620  ")), l.GridX[5] - l.CharWidth, 1.0);
  // Declarer's letter in green; the particulars' labels in blue.
  int declarerLetters = 0;
  // Texts "N" right of PlayRight are skipped; exactly one must remain, the declarer's letter.
  for (const RecordedText* t : Find(device, "N")) {
    if (t->At.x() > l.PlayRight) continue;
    ++declarerLetters;
    EXPECT_EQ(t->Colour, PageGreen);
  }
  EXPECT_EQ(declarerLetters, 1);
  for (const char* label : {"Deal:", "Dlr:", "Vul:", "MP", "Bid:", "By", "Tricks:", "N-S:"})
    EXPECT_EQ(One(device, label).Colour, PageBlue) << label;
  EXPECT_EQ(One(device, "13.5").Colour, Black);
  // Seat names are underlined wherever they head something (hands, auction, play), not as the
  // dealer's name.
  for (const char* seat : {"North", "East", "South", "West"}) {
    int underlined = 0;
    // Each seat name must appear underlined three times. Any copy that is not underlined must lie
    // left of HandX, where the dealer's name is.
    for (const RecordedText* t : Find(device, seat)) {
      underlined += t->Font.underline();
      if (!t->Font.underline()) {
        EXPECT_LT(t->At.x(), l.HandX) << "only the dealer, " << seat;
      }
    }
    EXPECT_EQ(underlined, 3) << seat;
  }
  // North, the dealer, appears a fourth time, not underlined.
  EXPECT_EQ(Find(device, "North").size(), 4u);
  // Alerts numbered in auction order: South's 2C on the first line, North's 2D on the second.
  EXPECT_LT(One(device, "(1)").At.y(), One(device, "(2)").At.y());
  EXPECT_EQ(One(device, "Cards played at each trick").Font.bold(), true);
  const RecordedText& title = One(device, "Karvane  -  Qualification - A");
  ExpectCentred(title, device, Landscape);
  EXPECT_LT(title.At.y(), l.Top);
}

TEST(HandReportPage, FramesCloseBelowAuctionAndResultTableInsideEverySheet) {
  TestApp();
  HandReportData data = PlayedBoard();
  // Dealer West with 6 calls: the sixth is North's on a third auction line.
  data.Dealer = West;
  data.Calls = {"1H", "P", "2C", "P", "4H", "P"};
  // Four sheet sizes, the last at 300 dpi; the device is built with the frame's own dpi.
  for (const PageFrame& frame : {Landscape, A4, Sheet(8.5, 11), Sheet(5.83, 8.27, 300)}) {
    RecordingDevice device(frame.Page.size(), frame.DpiX);
    HandReportLayout l;
    DrawReport(device, frame, data, &l);
    EXPECT_EQ(l.Bottom, l.Line(21));
    const auto frames = Frames(device);
    // Four outline frames, all black; frames[2] and frames[3] are taken as the auction and the
    // result table.
    ASSERT_EQ(frames.size(), 4u);
    for (const RecordedRect& f : frames) {
      EXPECT_EQ(f.Pen, Black);
      ExpectInside(f.Rect, frame.Page, "frame");
    }
    // Auction and result table close on the same line.
    EXPECT_NEAR(frames[2].Rect.bottom(), frames[3].Rect.bottom(), 1.0);
    for (const RecordedText& t : device.Texts()) {
      EXPECT_GE(t.At.x(), 0) << t.Text.toStdString();
      EXPECT_LE(device.RightOf(t), frame.Page.width()) << t.Text.toStdString();
      // No text may lie below the bottom of the auction frame.
      EXPECT_LE(t.At.y(), frames[2].Rect.bottom()) << t.Text.toStdString();
    }
  }
  // A result table longer than the auction pushes the bottom down.
  data.Field.Rows.resize(21, data.Field.Rows.front());
  RecordingDevice device(Landscape.Page.size(), Dpi);
  HandReportLayout l;
  DrawReport(device, Landscape, data, &l);
  EXPECT_EQ(l.Bottom, l.Line(23));
}

TEST(HandReportPage, APassedOutBoardShowsPassTheHandsAndNoTricks) {
  TestApp();
  HandReportData data = PlayedBoard();
  data.Calls = {"P", "P", "P", "P"};
  // Pass as the contract, with no tricks and no score.
  data.Result = {CallPass, 0, North, 0, 0};
  data.Play.clear();
  RecordingDevice device(Landscape.Page.size(), Dpi);
  HandReportLayout l;
  DrawReport(device, Landscape, data, &l);
  const auto passes = Find(device, "Pass");
  // The contract and four calls on one auction line.
  ASSERT_EQ(passes.size(), 5u);
  int onAuctionLine = 0;
  // Counts the baselines within a pixel of passes[1]; four of the five "Pass" texts must share
  // that line.
  for (const RecordedText* t : passes) onAuctionLine += std::abs(t->At.y() - passes[1]->At.y()) < 1;
  EXPECT_EQ(onAuctionLine, 4);
  EXPECT_EQ(One(device, "Cards played at each trick").Font.bold(), true);
  // The four hands: a spade symbol for each, and North's clubs.
  int spades = 0;
  // Spade symbols left of Split belong to the hands, one for each of the four.
  for (const RecordedText* t : Find(device, QString(QChar(0x2660)))) spades += t->At.x() < l.Split;
  EXPECT_EQ(spades, 4);
  // North's clubs are drawn as one text, a space before K5.
  EXPECT_EQ(Find(device, " K5").size(), 1u);
  // Nothing in the play frame below the seat names.
  for (const RecordedText& t : device.Texts()) {
    const bool inPlay = t.At.x() > l.Split && t.At.x() < l.PlayRight;
    EXPECT_FALSE(inPlay && t.At.y() > l.Line(3) && t.At.y() < l.MidY) << t.Text.toStdString();
  }
  // No declarer, no tricks.
  EXPECT_EQ(Find(device, "-").size(), 2u);
}

// Labels as long as translations make them: the column of particulars widens so that a label
// keeps half a character's room before its value; the English labels keep the usual layout.
TEST(HandReportPage, LongLabelsWidenTheirColumnAndNeverRunIntoTheirValue) {
  TestApp();
  struct Case {
    const char* Name;
    std::function<void(HandReportTexts&)> Change;
    bool WiderLeft, WiderRight;
  };
  // Each case changes some labels in a default HandReportTexts. WiderLeft and WiderRight say
  // whether the hand column and the column ending at Split must grow.
  const Case cases[] = {
      {"English", [](HandReportTexts&) {}, false, false},
      {"dealer", [](HandReportTexts& t) { t.Dealer = "Donneur :"; }, true, false},
      {"vulnerability",
       [](HandReportTexts& t) {
         t.Vulnerable = "Vuln. :";
         t.Vulnerabilities[1] = "Nord-Sud";
       },
       true, false},
      {"contract", [](HandReportTexts& t) { t.Bid = "Contrat :"; }, false, true},
      {"both columns",
       [](HandReportTexts& t) {
         t.Dealer = "Mazziere:";
         t.Tricks = "Levées :";
       },
       true, true},
  };
  const HandReportData data = PlayedBoard();
  for (const Case& c : cases) {
    HandReportTexts texts;
    c.Change(texts);
    RecordingDevice device(Landscape.Page.size(), Dpi);
    QPainter painter(&device);
    const HandReportLayout l = LayOutHandReport(painter, Landscape, data, texts);
    PaintHandReportPage(painter, Landscape, data, texts, {});
    painter.end();
    // hand runs from Left to HandX, east from EastX to Split. At 600 dpi they stay 600 and 540
    // pixels unless a label needs more room.
    const int hand = l.HandX - l.Left, east = l.Split - l.EastX;
    EXPECT_EQ(hand > Dpi, c.WiderLeft) << c.Name;
    // A column that needs no more room keeps its inch.
    if (!c.WiderLeft) EXPECT_EQ(hand, Dpi) << c.Name;
    if (!c.WiderRight) EXPECT_EQ(east, Dpi * 9 / 10) << c.Name;
    EXPECT_EQ(east > Dpi * 9 / 10, c.WiderRight) << c.Name;
    // Left to Split is 1620 pixels, 2.7 inches, plus whatever either column grew by. For example,
    // a hand column of 700 pixels adds 100.
    EXPECT_EQ(l.Split - l.Left, Dpi * 27 / 10 + (hand - Dpi) + (east - Dpi * 9 / 10)) << c.Name;
    const QString labels[] = {texts.Deal, texts.Dealer, texts.Vulnerable, texts.Matchpoints,
                              texts.Bid,  texts.By,     texts.Tricks,     texts.Score};
    // Labels 0 to 3 sit in the column that ends at HandX, labels 4 to 7 in the one that ends at
    // Split.
    for (std::size_t i = 0; i < 8; ++i) {
      const RecordedText& label = One(device, labels[i]);
      const double columnEnd = i < 4 ? l.HandX : l.Split;
      // The value: the first text after the label on its line, within the column.
      double value = columnEnd;
      for (const RecordedText& t : device.Texts())
        if (std::abs(t.At.y() - label.At.y()) < 0.5 && t.At.x() > label.At.x() &&
            t.At.x() < columnEnd)
          value = std::min(value, t.At.x());
      ASSERT_LT(value, columnEnd) << c.Name << ": " << labels[i].toStdString();
      // At least half a character width between a label's right end and its value, with one pixel
      // of slack.
      EXPECT_GE(value - device.RightOf(label), l.CharWidth / 2 - 1.0)
          << c.Name << ": " << labels[i].toStdString();
    }
  }
}

TEST(PageOutput, SavesAPdfOrSaysWhyNot) {
  TestApp();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath("session.pdf");
  const SessionResults results = SessionWithBoardsTwoAndFive();
  const PagePainter paint = [&](QPainter& painter, const PageFrame& frame) {
    PaintSessionResultsPage(painter, frame, results, "Karvane  -  Qualification", "Session - A",
                            {});
  };
  // Success returns an empty string, and the saved file must begin with the PDF signature.
  EXPECT_EQ(SavePageAsPdf(file, "Session", paint), QString());
  QFile pdf(file);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5) == "%PDF-");

  // A path inside a folder that does not exist must fail with a message naming the path and the
  // system's reason, here in US English.
  const QString missing = dir.filePath("no such folder/session.pdf");
  const QString error = SavePageAsPdf(missing, "Session", paint);
  EXPECT_TRUE(error.contains(missing)) << error.toStdString();
  EXPECT_TRUE(error.contains("No such file or directory")) << error.toStdString();
}

}  // namespace
}  // namespace karvane
