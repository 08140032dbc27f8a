/*
 * Sends a page painted by a PagePainter to a printer or a PDF file. OutputPage picks the route:
 * PDF when no printer exists, a print dialog when asked, otherwise a question box about the
 * default printer that also offers PDF. SaveAs and Print show a wait cursor around SavePageAsPdf
 * or PrintPageOn and a warning box on failure, and return a PageOutcome. PrintPageOn switches the
 * printer to full-page mode, builds the frame from the paper's size and resolution, and calls the
 * painter between begin and end. Both lower functions return an error text, empty on success.
 */
#include "ui/results/page_output.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>

namespace karvane {

namespace {

// The translation context of the texts here.
struct PageOutput {
  // Gives the helper struct tr(), so these texts share one translation context.
  Q_DECLARE_TR_FUNCTIONS(PageOutput)
};

QString PrinterName(const QPrinter& printer) {
  // For PDF output the file name stands in the messages where a printer name would.
  if (printer.outputFormat() == QPrinter::PdfFormat) return printer.outputFileName();
  return printer.printerName();
}

// The PDF file the user picks, or "" when cancelled.
QString AskPdfFile(QWidget* parent, const QString& caption, const QString& suggestedFile) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The documents folder, or the home folder when there is none.
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  QString file = QFileDialog::getSaveFileName(parent, caption, QDir(folder).filePath(suggestedFile),
                                              PageOutput::tr("PDF files (*.pdf)"));
  // "deal" becomes "deal.pdf"; a name with any suffix is left as it is.
  if (!file.isEmpty() && QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".pdf");
  return file;
}

PageOutcome SaveAs(QWidget* parent, const QString& caption, const QString& documentName,
                   const QString& suggestedFile, const PagePainter& paint) {
  const QString file = AskPdfFile(parent, caption, suggestedFile);
  if (file.isEmpty()) return PageOutcome::Cancelled;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString error = SavePageAsPdf(file, documentName, paint);
  // The cursor is restored before any warning box appears.
  QApplication::restoreOverrideCursor();
  if (!error.isEmpty()) {
    QMessageBox::warning(parent, documentName, error);
    return PageOutcome::Failed;
  }
  return PageOutcome::Saved;
}

PageOutcome Print(QWidget* parent, QPrinter& printer, const QString& documentName,
                  const PagePainter& paint) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString error = PrintPageOn(printer, documentName, paint);
  QApplication::restoreOverrideCursor();
  if (!error.isEmpty()) {
    QMessageBox::warning(parent, documentName, error);
    return PageOutcome::Failed;
  }
  // A print dialog can send the output to a PDF file, which counts as saved.
  return printer.outputFormat() == QPrinter::PdfFormat ? PageOutcome::Saved : PageOutcome::Printed;
}

}  // namespace

PageFrame PrinterPageFrame(QPrinter& printer) {
  // Full-page mode puts the origin at the paper's corner, so the frame covers the whole sheet in
  // device pixels.
  printer.setFullPage(true);
  const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
  return {QRect(0, 0, static_cast<int>(paper.width()), static_cast<int>(paper.height())),
          printer.logicalDpiX(), printer.logicalDpiY()};
}

QString PrintPageOn(QPrinter& printer, const QString& documentName, const PagePainter& paint) {
  printer.setDocName(documentName);
  const PageFrame frame = PrinterPageFrame(printer);
  QPainter painter;
  // begin fails when the job cannot start on the printer or file.
  if (!painter.begin(&printer))
    return PageOutput::tr("The page could not be sent to \"%1\": the job did not start.")
        .arg(PrinterName(printer));
  paint(painter, frame);
  // The job also fails when ending it fails or the printer is left in its error state.
  if (!painter.end() || printer.printerState() == QPrinter::Error)
    return PageOutput::tr("The page could not be sent to \"%1\": the job failed.")
        .arg(PrinterName(printer));
  return {};
}

QString SavePageAsPdf(const QString& fileName, const QString& documentName,
                      const PagePainter& paint, const QPageSize& pageSize) {
  {
    // The PDF output gives no reason when it cannot open its file; the file system does.
    QFile probe(fileName);
    // Opening for writing creates or truncates the file; the probe closes at the brace, before the
    // printer opens the file.
    if (!probe.open(QIODevice::WriteOnly))
      return PageOutput::tr("Could not write \"%1\": %2").arg(fileName, probe.errorString());
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(fileName);
  // An invalid page size leaves the printer's default.
  if (pageSize.isValid()) printer.setPageSize(pageSize);
  if (const QString error = PrintPageOn(printer, documentName, paint); !error.isEmpty())
    return error;
  // A file left empty means nothing was written, even though painting reported no error.
  if (QFileInfo(fileName).size() == 0)
    return PageOutput::tr("Could not write \"%1\": the file is empty.").arg(fileName);
  return {};
}

PageOutcome OutputPage(QWidget* parent, const QString& documentName, const QString& suggestedFile,
                       const PagePainter& paint, bool withPrintDialog) {
  // With no printer installed, the only choice is saving as PDF.
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    return SaveAs(parent, PageOutput::tr("No printer is available - save the page as PDF"),
                  documentName, suggestedFile, paint);
  }
  if (withPrintDialog) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(documentName);
    // A cancelled print dialog prints nothing.
    if (dialog.exec() != QDialog::Accepted) return PageOutcome::Cancelled;
    return Print(parent, printer, documentName, paint);
  }
  QPrinterInfo target = QPrinterInfo::defaultPrinter();
  // The printer list is known to be non-empty here, so constFirst has an entry.
  if (target.isNull()) target = QPrinterInfo::availablePrinters().constFirst();
  QMessageBox box(QMessageBox::Question, documentName,
                  PageOutput::tr("Print the page on \"%1\"?").arg(target.printerName()),
                  QMessageBox::NoButton, parent);
  QPushButton* print = box.addButton(PageOutput::tr("&Print"), QMessageBox::AcceptRole);
  QPushButton* save = box.addButton(PageOutput::tr("&Save as PDF..."), QMessageBox::ActionRole);
  box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(print);
  box.exec();
  if (box.clickedButton() == save)
    return SaveAs(parent, PageOutput::tr("Save the page as PDF"), documentName, suggestedFile,
                  paint);
  // Cancel, or closing the box, cancels.
  if (box.clickedButton() != print) return PageOutcome::Cancelled;
  // Prints on the printer named in the question.
  QPrinter printer(target, QPrinter::HighResolution);
  return Print(parent, printer, documentName, paint);
}

}  // namespace karvane
