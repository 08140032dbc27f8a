/*
 * Supplies the hand record's words through tr, so they follow the current translation, and sends
 * the record to the page painter or to output. Texts gathers every label into one HandReportTexts.
 * PaintReport passes that to PaintHandReportPage, and PrintReport wraps PaintReport in the painter
 * callback it gives OutputPage.
 */
#include "ui/results/report_labels.h"

namespace karvane {

TReportLabels::TReportLabels(QObject* parent) : QObject(parent) {}

QString TReportLabels::ProductName() { return tr("Karvane"); }

QString TReportLabels::TranslatedSeatName(TSeat seat) {
  // Only the two low bits choose the seat, so a value of 4 or more names the same seat as its
  // remainder by four; any value not matching North, East or South gets West.
  switch (seat & 3) {
    case North:
      return tr("North");
    case East:
      return tr("East");
    case South:
      return tr("South");
    default:
      return tr("West");
  }
}

QString TReportLabels::MatchPointsCaption() { return tr("Match Points"); }
QString TReportLabels::SessionPointsCaption() { return tr("MPs in this Session"); }
QString TReportLabels::SessionPercentageCaption() { return tr("Pct this Session"); }

HandReportTexts TReportLabels::Texts() {
  HandReportTexts texts;
  texts.Product = ProductName();
  // SeatNames is indexed by seat number, so this fills it in seat order.
  for (TSeat s = 0; s < 4; ++s) texts.SeatNames[s] = TranslatedSeatName(s);
  // This order must follow the vulnerability codes, which index this array.
  texts.Vulnerabilities = {tr("None"), tr("N-S"), tr("E-W"), tr("Both")};
  texts.Deal = tr("Deal:");
  texts.Dealer = tr("Dlr:");
  texts.Vulnerable = tr("Vul:");
  texts.Bid = tr("Bid:");
  texts.By = tr("By");
  texts.Tricks = tr("Tricks:");
  texts.Matchpoints = tr("MP");
  texts.Score = tr("N-S:");
  texts.Pass = tr("Pass");
  texts.CardsPlayed = tr("Cards played at each trick");
  texts.PassCall = tr("Pass");
  texts.DoubleCall = tr("Dbl");
  texts.RedoubleCall = tr("ReDbl");
  //: Column heading of the field's results: the number of tables with that result (short)
  texts.Count = tr("No");
  texts.FieldCaptions = {tr("By"), tr("Contract"), tr("Tricks"), tr("Score")};
  return texts;
}

void TReportLabels::PaintReport(QPainter& painter, const PageFrame& frame,
                                const HandReportData& data, const SuitTextStyle& style) {
  PaintHandReportPage(painter, frame, data, Texts(), style);
}

PageOutcome TReportLabels::PrintReport(QWidget* parent, const HandReportData& data,
                                       const SuitTextStyle& style) {
  // The suggested PDF name combines the session text, read as Latin-1, with the board number; the
  // final true asks for the print dialog.
  return OutputPage(
      parent, tr("Hand record"),
      tr("Hand record %1 board %2.pdf")
          .arg(QString::fromLatin1(data.SessionText.data(),
                                   static_cast<qsizetype>(data.SessionText.size())))
          .arg(data.BoardNumber),
      [&](QPainter& painter, const PageFrame& frame) { PaintReport(painter, frame, data, style); },
      true);
}

}  // namespace karvane
