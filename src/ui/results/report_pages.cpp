#include "ui/results/report_pages.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "core/text_forms.h"
#include "ui/common/call_meaning_text.h"

namespace karvane {

namespace {

// Rounds to the nearest integer, halves to even, as the page geometry is given.
int Round(double v) { return static_cast<int>(std::nearbyint(v)); }

// The page font at a point size, set in the device's pixels so that it measures the same on any
// device the page is drawn on.
QFont PageFont(const PageFrame& frame, double points, bool bold = false, bool underline = false) {
  QFont font(QString::fromLatin1(PageFontFamily));
  font.setPixelSize(std::max(1, Round(points * frame.DpiY / 72.0)));
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}

bool HasMarkup(const QString& text) { return text.contains(QLatin1Char('~')); }

std::string Latin1(const QString& text) { return text.toLatin1().toStdString(); }
QString FromLatin1(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Width of a text in the painter's font; suit markup counts with its symbols.
int TextWidth(QPainter& painter, const QString& text, const SuitTextStyle& style) {
  if (HasMarkup(text)) return SuitTextWidth(painter, Latin1(text), style);
  return QFontMetrics(painter.font(), painter.device()).horizontalAdvance(text);
}

// Draws a text with its top at y in the painter's font and the given colour.
void Text(QPainter& painter, int x, int y, const QString& text, const QColor& colour,
          const SuitTextStyle& style) {
  if (text.isEmpty()) return;
  painter.setPen(colour);
  if (HasMarkup(text)) {
    DrawSuitTextKeepFont(painter, x, y, Latin1(text), style);
    return;
  }
  painter.drawText(x, y + QFontMetrics(painter.font(), painter.device()).ascent(), text);
}

// The same with its right end at x.
void TextRight(QPainter& painter, int right, int y, const QString& text, const QColor& colour,
               const SuitTextStyle& style) {
  Text(painter, right - TextWidth(painter, text, style), y, text, colour, style);
}

void CentredTitle(QPainter& painter, int pageWidth, int y, const QString& text,
                  const SuitTextStyle& style) {
  Text(painter, (pageWidth - TextWidth(painter, text, style)) / 2, y, text, Qt::black, style);
}

void Frame(QPainter& painter, const PageFrame& frame, int left, int top, int right, int bottom,
           const QColor& colour) {
  // About a third of a point, whatever the resolution.
  QPen pen(colour);
  pen.setWidth(std::max(1, frame.DpiX / 200));
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRect(QPoint(left, top), QPoint(right, bottom)));
}

// Fills the sheet white and scales the painter so that the content fits; returns the width of the
// page in the scaled coordinates, across which titles are centred.
int StartPage(QPainter& painter, const PageFrame& frame, int contentRight, int contentBottom) {
  painter.fillRect(frame.Page, Qt::white);
  const double scale = PageFitScale(frame, contentRight, contentBottom);
  if (scale < 1) painter.scale(scale, scale);
  return Round(frame.Page.width() / scale);
}

// One table of text cells in a navy frame, as both results pages print it.
struct TablePage {
  int Rows = 0;
  int Columns = 0;
  std::function<QString(int row, int column)> Cell;
  std::function<bool(int row, int column)> RightAligned;
  std::function<bool(int row, int column)> Underlined;
  double LeftInches = 0;
};

struct TableGeometry {
  int Top, H, W, Left;
  std::vector<int> X;  // the columns' left edges and the right edge
  int Bottom;
};

TableGeometry LayOutTable(QPainter& painter, const PageFrame& frame, const TablePage& table,
                          const SuitTextStyle& style) {
  TableGeometry g;
  const QFont font = PageFont(frame, 11);
  painter.setFont(font);
  const QFontMetrics metrics(font, painter.device());
  g.Top = Round(1.9 * frame.DpiY);
  g.H = Round(1.2 * metrics.height());
  g.W = metrics.horizontalAdvance(QStringLiteral("A"));
  g.Bottom = table.Rows * g.H + g.Top + 4;
  g.Left = Round(table.LeftInches * frame.DpiX);
  g.X.push_back(g.Left + g.W);
  for (int c = 0; c < table.Columns; ++c) {
    int width = 0;
    for (int r = 0; r < table.Rows; ++r) {
      painter.setFont(PageFont(frame, 11, r == 0));
      width = std::max(width, TextWidth(painter, table.Cell(r, c), style));
    }
    g.X.push_back(g.X.back() + width + 2 * g.W);
  }
  painter.setFont(font);
  return g;
}

void PaintTable(QPainter& painter, const PageFrame& frame, const TableGeometry& g,
                const TablePage& table, const SuitTextStyle& style) {
  Frame(painter, frame, g.Left, g.Top, g.X.back(), g.Bottom, PageNavy);
  for (int r = 0; r < table.Rows; ++r) {
    const int y = r * g.H + g.Top + 4;
    for (int c = 0; c < table.Columns; ++c) {
      const QString text = table.Cell(r, c);
      painter.setFont(PageFont(frame, 11, r == 0, table.Underlined(r, c)));
      const QColor colour = r == 0 ? PageNavy : QColor(Qt::black);
      // Right-aligned cells end where the column's widest text ends.
      if (r > 0 && table.RightAligned(r, c)) {
        TextRight(painter, g.X[static_cast<std::size_t>(c) + 1] - 2 * g.W, y, text, colour, style);
      } else {
        Text(painter, g.X[static_cast<std::size_t>(c)], y, text, colour, style);
      }
    }
  }
}

}  // namespace

double PageFitScale(const PageFrame& frame, int contentRight, int contentBottom) {
  const double margin = 0.4 * frame.DpiX;
  double scale = 1;
  if (contentRight > 0) scale = std::min(scale, (frame.Page.width() - margin) / contentRight);
  if (contentBottom > 0) scale = std::min(scale, (frame.Page.height() - margin) / contentBottom);
  return std::max(scale, 0.05);
}

void PaintSessionResultsPage(QPainter& painter, const PageFrame& frame,
                             const SessionResults& results, const QString& title,
                             const QString& subtitle, const SuitTextStyle& style) {
  TablePage table;
  table.Rows = results.RowCount();
  table.Columns = SessionResultColumns;
  table.Cell = [&](int r, int c) { return FromLatin1(results.Cell(r, c)); };
  table.RightAligned = [](int, int c) { return SessionResults::RightAligned(c); };
  // The matchpoints of the last board, above their total.
  table.Underlined = [&](int r, int c) {
    return r == results.LastBoardRow() && c == SessionColPoints;
  };
  table.LeftInches = 1.65;
  painter.save();
  const TableGeometry g = LayOutTable(painter, frame, table, style);
  const int pageWidth = StartPage(painter, frame, g.X.back(), g.Bottom);
  painter.setFont(PageFont(frame, 13, true));
  CentredTitle(painter, pageWidth, g.Top - 2 * (g.H / 2 + g.H), title, style);
  CentredTitle(painter, pageWidth, g.Top - g.H / 2 - g.H, subtitle, style);
  PaintTable(painter, frame, g, table, style);
  painter.restore();
}

void PaintTournamentResultsPage(QPainter& painter, const PageFrame& frame,
                                const TournamentResults& results, const QString& title,
                                const SuitTextStyle& style) {
  TablePage table;
  table.Rows = TournamentResults::RowCount;
  table.Columns = TournamentResultColumns;
  table.Cell = [&](int r, int c) { return FromLatin1(results.Cell(r, c)); };
  table.RightAligned = [](int, int c) { return TournamentResults::RightAligned(c); };
  table.Underlined = [](int r, int c) { return TournamentResults::Underlined(r, c); };
  table.LeftInches = 0.75;
  painter.save();
  const TableGeometry g = LayOutTable(painter, frame, table, style);
  const int pageWidth = StartPage(painter, frame, g.X.back(), g.Bottom);
  painter.setFont(PageFont(frame, 13, true));
  CentredTitle(painter, pageWidth, g.Top - 2 * (g.H / 2 + g.H), title.trimmed(), style);
  PaintTable(painter, frame, g, table, style);
  painter.restore();
}

namespace {

// The field-result table's headings: the count and the four captions, each followed by a space.
std::array<QString, FieldResultColumns> FieldHeadings(const HandReportTexts& texts) {
  std::array<QString, FieldResultColumns> headings;
  headings[0] = texts.Count + QLatin1Char(' ');
  for (std::size_t c = 0; c < 4; ++c) headings[c + 1] = texts.FieldCaptions[c] + QLatin1Char(' ');
  return headings;
}

// The call's words in the current language, its alert number kept behind them.
QString CallText(const ReportCall& call, const HandReportTexts& texts) {
  const QString text = FromLatin1(call.Text);
  const qsizetype end = call.Alert > 0 ? text.lastIndexOf(QLatin1Char('(')) : text.size();
  const QString words = text.left(end);
  const QString mark = text.mid(end);
  if (words == QLatin1String("Pass")) return texts.PassCall + mark;
  if (words == QLatin1String("Dbl")) return texts.DoubleCall + mark;
  if (words == QLatin1String("ReDbl")) return texts.RedoubleCall + mark;
  return text;
}

// One line of the board's particulars beside the diagram: a label in blue, its value after it.
struct Particular {
  QString Label, Value;
  QColor Colour;
};

// The particulars of the left column (board, dealer, vulnerability, matchpoints) and of the right
// one (contract, declarer, tricks, score).
std::array<Particular, 8> Particulars(const HandReportData& data, const HandReportTexts& texts) {
  const TSeat declarer = data.Result.Declarer & 3;
  // A passed-out board has neither declarer nor tricks.
  const bool passedOut = data.Result.PassedOut();
  return {{
      {texts.Deal, QString::number(data.BoardNumber), Qt::black},
      {texts.Dealer, texts.SeatNames[data.Dealer & 3], Qt::black},
      {texts.Vulnerable, texts.Vulnerabilities[data.Vulnerability & 3], Qt::black},
      {texts.Matchpoints, FromLatin1(data.MatchpointsText), Qt::black},
      {texts.Bid,
       passedOut ? texts.Pass
                 : FromLatin1(ContractToText(data.Result.ContractCall, data.Result.Doubled)),
       Qt::black},
      {texts.By, passedOut ? QStringLiteral("-") : texts.SeatNames[declarer].left(1), PageGreen},
      {texts.Tricks, passedOut ? QStringLiteral("-") : QString::number(data.Result.DeclarerTricks),
       Qt::black},
      {texts.Score, QString::number(data.Result.Score), Qt::black},
  }};
}

// The words broken at blanks into lines no wider than width; a word wider than that has a line
// of its own.
QStringList WrapWords(const QString& words, const QFontMetrics& metrics, int width) {
  QStringList lines;
  QString line;
  for (const QString& word : words.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
    if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
      lines << line;
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.isEmpty()) lines << line;
  return lines;
}

// The alerted calls that have a meaning to print, with their number and call text.
std::vector<AuctionNote> AlertedCalls(const HandReportData& data, const HandReportTexts& texts) {
  std::vector<AuctionNote> notes;
  for (const ReportCall& call : ReportAuction(data.Calls, data.Dealer)) {
    if (call.Alert == 0 || call.Index >= data.Meanings.size()) continue;
    const QString text = CallText(call, texts);
    const qsizetype mark = text.lastIndexOf(QLatin1Char('('));
    notes.push_back(
        {text.mid(mark), text.left(mark), QStringList{MeaningWords(data.Meanings[call.Index])}});
  }
  return notes;
}

}  // namespace

std::vector<AuctionNote> AuctionNotes(QPainter& painter, const PageFrame& frame,
                                      const HandReportData& data, const HandReportTexts& texts,
                                      const HandReportLayout& layout) {
  std::vector<AuctionNote> notes = AlertedCalls(data, texts);
  const QFontMetrics metrics(PageFont(frame, 11), painter.device());
  const int width = layout.PlayRight - layout.CharWidth - layout.NoteWordsX;
  for (AuctionNote& note : notes) note.Lines = WrapWords(note.Lines.join(' '), metrics, width);
  return notes;
}

HandReportLayout LayOutHandReport(QPainter& painter, const PageFrame& frame,
                                  const HandReportData& data, const HandReportTexts& texts,
                                  const SuitTextStyle& style) {
  HandReportLayout l;
  const int px = frame.DpiX;
  const QFont font = PageFont(frame, 11);
  const QFontMetrics metrics(font, painter.device());
  const QFontMetrics bold(PageFont(frame, 11, true), painter.device());
  l.Top = Round(0.9 * frame.DpiY);
  l.LineHeight = Round(1.2 * metrics.height());
  l.CharWidth = metrics.horizontalAdvance(QStringLiteral("A"));
  const int W = l.CharWidth;
  l.Left = Round(0.65 * px);
  // A column of particulars is widened when a label and its value would come closer than half a
  // character (translated labels run longer than the English ones); the hands move with it.
  const auto particulars = Particulars(data, texts);
  painter.save();
  painter.setFont(font);
  const auto widen = [&](std::size_t first, int room) {
    int need = 0;
    for (std::size_t i = first; i < first + 4; ++i)
      need = std::max(need, TextWidth(painter, particulars[i].Label, style) + W / 2 +
                                TextWidth(painter, particulars[i].Value, style));
    return std::max(0, need - room);
  };
  const int wideLeft = widen(0, Round(1.0 * px) - 2 * W);
  const int wideRight = widen(4, Round(0.9 * px) - W);
  painter.restore();
  l.Split = l.Left + Round(2.7 * px) + wideLeft + wideRight;
  l.HandX = l.Left + Round(1.0 * px) + wideLeft;
  l.EastX = l.Split - Round(0.9 * px) - wideRight;
  l.WestX = l.Left + W;
  for (int s = 0; s < 4; ++s)
    l.AuctionX[static_cast<std::size_t>(s)] = l.Left + W + Round(0.75 * px * s);

  const std::array<TSeat, 4> seats = PlayColumnSeats(data.Result.Declarer);
  l.PlayX[0] = l.Split + W;
  for (std::size_t i = 0; i + 1 < 4; ++i)
    l.PlayX[i + 1] = l.PlayX[i] + metrics.horizontalAdvance(texts.SeatNames[seats[i]]) + W;
  l.PlayRight = std::max(
      l.PlayX[3] + metrics.horizontalAdvance(texts.SeatNames[data.Result.Declarer & 3]) + W,
      l.Split + bold.horizontalAdvance(texts.CardsPlayed) + 2 * W);

  const auto headings = FieldHeadings(texts);
  l.GridX[0] = l.PlayRight + W;
  for (std::size_t c = 0; c < headings.size(); ++c)
    l.GridX[c + 1] = l.GridX[c] + metrics.horizontalAdvance(headings[c]) + W;

  l.MidY = l.Line(16) + Round(l.LineHeight / 2.0);
  // The auction's lines as the calls fill them (a line runs North to West from the dealer's
  // seat); the result table may run longer than the auction, and the frames close below both.
  const int auctionLines = AuctionLines(data.Calls.size(), data.Dealer);
  int auctionBottom = l.Line(auctionLines + 18);
  // The notes of the alerted calls, half a line under the auction: number, call, words.
  const std::vector<AuctionNote> alerted = AlertedCalls(data, texts);
  l.NotesTop = auctionBottom + l.LineHeight / 2;
  int numberWidth = 0, callWidth = 0;
  const QFont saved = painter.font();
  painter.setFont(font);
  for (const AuctionNote& note : alerted) {
    numberWidth = std::max(numberWidth, metrics.horizontalAdvance(note.Number));
    callWidth = std::max(callWidth, TextWidth(painter, note.Call, style));
  }
  painter.setFont(saved);
  l.NoteCallX = l.AuctionX[0] + numberWidth + W;
  l.NoteWordsX = l.NoteCallX + callWidth + W;
  if (!alerted.empty()) {
    int lines = 0;
    for (const AuctionNote& note : AuctionNotes(painter, frame, data, texts, l))
      lines += std::max<int>(1, static_cast<int>(note.Lines.size()));
    auctionBottom = l.NotesTop + lines * l.LineHeight + l.LineHeight / 2;
  }
  l.Bottom = std::max(auctionBottom, l.Line(static_cast<int>(data.Field.Rows.size()) + 2));
  return l;
}

void PaintHandReportPage(QPainter& painter, const PageFrame& frame, const HandReportData& data,
                         const HandReportTexts& texts, const SuitTextStyle& style) {
  painter.save();
  const HandReportLayout l = LayOutHandReport(painter, frame, data, texts, style);
  const int W = l.CharWidth;
  const int pageWidth = StartPage(painter, frame, l.GridX[5], l.Bottom);
  const QFont font = PageFont(frame, 11);
  const QFont underlined = PageFont(frame, 11, false, true);
  const auto line = [&](int n) { return l.Line(n); };
  const TSeat declarer = data.Result.Declarer & 3;
  const bool passedOut = data.Result.PassedOut();

  // Title.
  painter.setFont(PageFont(frame, 13, true));
  CentredTitle(painter, pageWidth, l.Top - l.LineHeight - l.LineHeight / 2,
               texts.Product + QStringLiteral("  -  ") + FromLatin1(data.SessionText), style);

  // The field-result table, the user's row in green.
  std::array<std::string, 4> seatNames;
  for (std::size_t s = 0; s < 4; ++s) seatNames[s] = Latin1(texts.SeatNames[s]);
  const auto headings = FieldHeadings(texts);
  painter.setFont(underlined);
  for (std::size_t c = 0; c < headings.size(); ++c)
    Text(painter, l.GridX[c], line(1), headings[c], PageBlue, style);
  painter.setFont(font);
  for (std::size_t r = 0; r < data.Field.Rows.size(); ++r) {
    const FieldResultRow& row = data.Field.Rows[r];
    const int y = line(2 + static_cast<int>(r));
    const QColor colour = static_cast<int>(r) == data.Field.UserRow ? PageGreen : QColor(Qt::black);
    const auto cell = [&](int c) { return FromLatin1(FieldResultCell(row, c, seatNames)); };
    Text(painter, l.GridX[0], y, cell(0), colour, style);
    Text(painter, l.GridX[1], y, cell(1), colour, style);
    Text(painter, l.GridX[2] + W, y, cell(2), colour, style);
    TextRight(painter, l.GridX[4] - 2 * W, y, cell(3), colour, style);
    TextRight(painter, l.GridX[5] - W, y, cell(4), colour, style);
  }

  // The frames: diagram, play, auction, result table.
  Frame(painter, frame, l.Left, l.Top, l.Split, l.MidY, Qt::black);
  Frame(painter, frame, l.Split, l.Top, l.PlayRight, l.MidY, Qt::black);
  Frame(painter, frame, l.Left, l.MidY, l.PlayRight, l.Bottom, Qt::black);
  Frame(painter, frame, l.PlayRight, l.Top, l.GridX[5], l.Bottom, Qt::black);

  // The four hands as dealt: the seat's name underlined, then spades to clubs.
  struct HandPlace {
    TSeat Seat;
    int X;
    int Line;
  };
  const HandPlace hands[] = {
      {North, l.HandX, 1}, {East, l.EastX, 6}, {South, l.HandX, 11}, {West, l.WestX, 6}};
  for (const HandPlace& h : hands) {
    painter.setFont(underlined);
    Text(painter, h.X, line(h.Line), texts.SeatNames[h.Seat], Qt::black, style);
    painter.setFont(font);
    for (int i = 0; i < 4; ++i) {
      const TSuit suit = static_cast<TSuit>(Spades - i);
      Text(painter, h.X, line(h.Line + 1 + i),
           FromLatin1(HoldingToText(suit, data.Deal[h.Seat][suit], true)), Qt::black, style);
    }
  }

  // The particulars: labels in blue, values in black ending W before the next column.
  painter.setFont(font);
  const auto particulars = Particulars(data, texts);
  const auto particular = [&](int n, const QString& label, const QString& value, bool right,
                              const QColor& colour) {
    Text(painter, right ? l.EastX : l.WestX, line(n), label, PageBlue, style);
    TextRight(painter, (right ? l.Split : l.HandX) - W, line(n), value, colour, style);
  };
  for (std::size_t i = 0; i < particulars.size(); ++i) {
    const Particular& p = particulars[i];
    particular(static_cast<int>(i % 4) + 1, p.Label, p.Value, i >= 4, p.Colour);
  }

  // The auction.
  painter.setFont(underlined);
  for (std::size_t s = 0; s < 4; ++s)
    Text(painter, l.AuctionX[s], line(17), texts.SeatNames[s], Qt::black, style);
  painter.setFont(font);
  for (const ReportCall& call : ReportAuction(data.Calls, data.Dealer))
    Text(painter, l.AuctionX[call.Seat & 3], line(18 + call.Line), CallText(call, texts), Qt::black,
         style);
  int noteY = l.NotesTop;
  for (const AuctionNote& note : AuctionNotes(painter, frame, data, texts, l)) {
    Text(painter, l.AuctionX[0], noteY, note.Number, Qt::black, style);
    Text(painter, l.NoteCallX, noteY, note.Call, Qt::black, style);
    for (const QString& words : note.Lines) {
      Text(painter, l.NoteWordsX, noteY, words, Qt::black, style);
      noteY += l.LineHeight;
    }
    if (note.Lines.isEmpty()) noteY += l.LineHeight;
  }

  // The play, trick by trick.
  painter.setFont(PageFont(frame, 11, true));
  Text(painter, l.PlayX[0], line(1), texts.CardsPlayed, Qt::black, style);
  painter.setFont(underlined);
  const std::array<TSeat, 4> seats = PlayColumnSeats(declarer);
  for (std::size_t i = 0; i < 4; ++i)
    Text(painter, l.PlayX[i], line(2), texts.SeatNames[seats[i]], Qt::black, style);
  painter.setFont(font);
  if (!passedOut) {
    const std::vector<ReportTrick> tricks =
        ReportPlay(data.Play, declarer, CallStrain(data.Result.ContractCall));
    for (std::size_t t = 0; t < tricks.size(); ++t) {
      for (std::size_t i = 0; i < 4; ++i)
        Text(painter, l.PlayX[i], line(3 + static_cast<int>(t)), FromLatin1(tricks[t][i]),
             Qt::black, style);
    }
  }
  painter.restore();
}

}  // namespace karvane
