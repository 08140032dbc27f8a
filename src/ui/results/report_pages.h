// The printed pages: the session results table, the tournament results table and the one-page
// hand record. Each page is drawn by one function on any QPainter (a printer, a PDF file, a
// preview, a test's recording device), measured in the resolution it is given.
#pragma once

#include <QPainter>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "scoring/hand_report.h"
#include "scoring/session_results.h"
#include "scoring/tournament_results.h"
#include "ui/common/suit_text.h"

namespace karvane {

// Where a page is drawn: the whole sheet in device pixels with (0, 0) its top-left corner, and the
// device's pixels per inch across and down.
struct PageFrame {
  QRect Page;
  int DpiX = 600;
  int DpiY = 600;
};

// The page's text font; every page is drawn in it.
inline constexpr const char* PageFontFamily = "DejaVu Sans";

// Colours of the pages.
inline const QColor PageNavy(0, 0, 128);
inline const QColor PageBlue(0, 0, 255);
inline const QColor PageGreen(0, 128, 0);

// A page too wide or too tall for the sheet (a narrow sheet, long translated words) is drawn
// smaller as a whole so that it keeps this margin; this is the factor, 1 when it fits.
double PageFitScale(const PageFrame& frame, int contentRight, int contentBottom);

// The session results: two titles above a navy frame around the table.
// title: product name and event ("Karvane  -  Qualification"); subtitle: "Session - A".
void PaintSessionResultsPage(QPainter& painter, const PageFrame& frame,
                             const SessionResults& results, const QString& title,
                             const QString& subtitle, const SuitTextStyle& style);

// The tournament results under the window's caption as title.
void PaintTournamentResultsPage(QPainter& painter, const PageFrame& frame,
                                const TournamentResults& results, const QString& title,
                                const SuitTextStyle& style);

// The words of the hand record in the current language.
struct HandReportTexts {
  QString Product = QStringLiteral("Karvane");
  std::array<QString, 4> SeatNames = {QStringLiteral("North"), QStringLiteral("East"),
                                      QStringLiteral("South"), QStringLiteral("West")};
  // Indexed by the vulnerability code.
  std::array<QString, 4> Vulnerabilities = {QStringLiteral("None"), QStringLiteral("N-S"),
                                            QStringLiteral("E-W"), QStringLiteral("Both")};
  QString Deal = QStringLiteral("Deal:");
  QString Dealer = QStringLiteral("Dlr:");
  QString Vulnerable = QStringLiteral("Vul:");
  QString Bid = QStringLiteral("Bid:");
  QString By = QStringLiteral("By");
  QString Tricks = QStringLiteral("Tricks:");
  QString Matchpoints = QStringLiteral("MP");
  QString Score = QStringLiteral("N-S:");
  QString Pass = QStringLiteral("Pass");
  QString CardsPlayed = QStringLiteral("Cards played at each trick");
  // The call words of the auction: "Pass", "Dbl", "ReDbl".
  QString PassCall = QStringLiteral("Pass");
  QString DoubleCall = QStringLiteral("Dbl");
  QString RedoubleCall = QStringLiteral("ReDbl");
  // Column 0 of the field-result table: the number of tables with the result.
  QString Count = QStringLiteral("No");
  // Columns 1..4 of the field-result table ("By", "Contract", "Tricks", "Score").
  std::array<QString, 4> FieldCaptions = {QStringLiteral("By"), QStringLiteral("Contract"),
                                          QStringLiteral("Tricks"), QStringLiteral("Score")};
};

// Where the hand record's parts lie, in the page's unscaled pixels.
struct HandReportLayout {
  int Top = 0;
  int LineHeight = 0;  // H
  int CharWidth = 0;   // W, the width of "A"
  int Left = 0;
  int Split = 0;  // right edge of the diagram
  int HandX = 0;
  int EastX = 0;
  int WestX = 0;
  std::array<int, 4> AuctionX{};  // North .. West
  std::array<int, 4> PlayX{};     // leader, dummy, right-hand opponent, declarer
  int PlayRight = 0;
  std::array<int, 6> GridX{};  // the five columns and the right edge
  int MidY = 0;
  int Bottom = 0;
  // The explanations of the alerted calls under the auction: the top of the first, and where
  // each note's call and words begin.
  int NotesTop = 0;
  int NoteCallX = 0;
  int NoteWordsX = 0;
  int Line(int n) const { return n * LineHeight + Top + 4; }
};

// An alerted call explained under the auction: its number "(1)", the call with suit markup and
// what it shows in the interface language, broken into the lines that fit the auction's frame.
struct AuctionNote {
  QString Number;
  QString Call;
  QStringList Lines;
};

// The layout of the report for this board, with the painter's device measuring the 11-point text.
HandReportLayout LayOutHandReport(QPainter& painter, const PageFrame& frame,
                                  const HandReportData& data, const HandReportTexts& texts,
                                  const SuitTextStyle& style = {});
// The notes of the alerted calls that have a meaning, in the order of their numbers, for that
// layout.
std::vector<AuctionNote> AuctionNotes(QPainter& painter, const PageFrame& frame,
                                      const HandReportData& data, const HandReportTexts& texts,
                                      const HandReportLayout& layout);

void PaintHandReportPage(QPainter& painter, const PageFrame& frame, const HandReportData& data,
                         const HandReportTexts& texts, const SuitTextStyle& style);

}  // namespace karvane
