// The printed hand record of a scored board, and the words of the record and of the score pad in
// the current language.
#pragma once

#include <QObject>
#include <QString>

#include "core/types.h"
#include "scoring/hand_report.h"
#include "ui/results/page_output.h"
#include "ui/results/report_pages.h"

class QWidget;

namespace karvane {

class TReportLabels : public QObject {
  Q_OBJECT

 public:
  explicit TReportLabels(QObject* parent = nullptr);

  // The product name in page titles.
  static QString ProductName();
  // "North", "East", "South", "West" in the current language.
  static QString TranslatedSeatName(TSeat seat);
  // The score pad's captions.
  static QString MatchPointsCaption();
  static QString SessionPointsCaption();
  static QString SessionPercentageCaption();

  // Every word the record prints, in the current language.
  static HandReportTexts Texts();

  // Draws the record of the board on any painter.
  static void PaintReport(QPainter& painter, const PageFrame& frame, const HandReportData& data,
                          const SuitTextStyle& style);

  // Prints the record through the print dialog; without a printer the user saves it as a PDF
  // file. A failure is reported to the user with its reason.
  static PageOutcome PrintReport(QWidget* parent, const HandReportData& data,
                                 const SuitTextStyle& style);
};

}  // namespace karvane
