// Getting a drawn page to the user: on a printer, or as a PDF file when there is no printer (the
// usual case on a Linux desktop) or when the user prefers one. A page that could not be printed
// or saved is reported with the reason, never passed over in silence.
#pragma once

#include <QPrinter>
#include <QString>
#include <functional>

#include "ui/results/report_pages.h"

class QWidget;

namespace karvane {

using PagePainter = std::function<void(QPainter&, const PageFrame&)>;

// The sheet of a printer with the painter's origin at its top-left corner.
PageFrame PrinterPageFrame(QPrinter& printer);

// Draws the page as one job on the printer as it is set up (a printer or a PDF file). "" when the
// job was completed, else why not.
QString PrintPageOn(QPrinter& printer, const QString& documentName, const PagePainter& paint);

// Writes the page as a one-page PDF file at the printer's high resolution. "" on success, else
// the reason ("Could not write ...: Permission denied").
QString SavePageAsPdf(const QString& fileName, const QString& documentName,
                      const PagePainter& paint, const QPageSize& pageSize = QPageSize());

enum class PageOutcome { Printed, Saved, Cancelled, Failed };

// Prints the page or saves it as PDF, asking the user how:
// - without any printer, the user chooses a PDF file;
// - withPrintDialog: the print dialog (which also offers printing to a file);
// - otherwise the default printer, after asking whether to print there or save a PDF instead.
// suggestedFile: the PDF file name proposed, without folder. A failure is shown in a message box.
PageOutcome OutputPage(QWidget* parent, const QString& documentName, const QString& suggestedFile,
                       const PagePainter& paint, bool withPrintDialog);

}  // namespace karvane
