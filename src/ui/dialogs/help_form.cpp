/*
 * Finds and shows the user guides. GuideText looks a guide up in a resource source by the file's
 * base name. ShowGuide checks that the guide exists and then runs the dialog, whose showEvent
 * calls FormShow to load the guide as Markdown and to size and centre the window. Printing goes
 * through the prompts_ hooks: PrintBtnClick picks a printer, or a PDF file when there is none, and
 * PrintTo prints the document and turns failures into a message.
 */
#include "ui/dialogs/help_form.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "core/colours.h"
#include "ui/common/language.h"
#include "ui/common/qt_colours.h"
#include "ui/table/translated_table_texts.h"

namespace karvane {

QString GuideForLanguage(int language) {
  // Danish gets the Danish guide; every other language gets the English one.
  return QString::fromLatin1(language == Danish ? DanishGuide : EnglishGuide);
}

std::optional<QString> GuideText(const ResourceSource& guides, const QString& helpFile) {
  // Only the base name is used, so "docs/guide.en.hlp" looks up "guide.en". An empty name, a
  // missing resource and an empty resource all give nothing.
  const QString name = QFileInfo(helpFile).completeBaseName();
  if (name.isEmpty()) return std::nullopt;
  const auto bytes = guides.Find(name.toStdString());
  if (!bytes || bytes->empty()) return std::nullopt;
  // The resource bytes are read as UTF-8.
  return QString::fromUtf8(reinterpret_cast<const char*>(bytes->data()),
                           static_cast<qsizetype>(bytes->size()));
}

THelpForm::THelpForm(QWidget* parent)
    : QDialog(parent), guides_(std::make_unique<EmbeddedResources>()) {
  setObjectName(QStringLiteral("HelpForm"));
  setModal(true);
  setSizeGripEnabled(true);
  // These hooks hold every user interaction of printing; the defaults set here use Qt's dialogs
  // and message boxes.
  prompts_.PrintersAvailable = [] { return !QPrinterInfo::availablePrinterNames().isEmpty(); };
  prompts_.ChoosePrinter = [this](QPrinter& printer) {
    QPrintDialog dialog(&printer, this);
    return dialog.exec() == QDialog::Accepted;
  };
  prompts_.ChoosePdfFile = [this](const QString& suggested) {
    return QFileDialog::getSaveFileName(this, printButton_->text().remove('&'), suggested,
                                        tr("PDF files (*.pdf)"));
  };
  prompts_.ShowMessage = [this](const QString& text, bool warning) {
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::Information,
                    TranslatedTableText("Karvane"), text, QMessageBox::Ok, this);
    box.exec();
  };

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  QPalette teal = panel->palette();
  teal.setColor(QPalette::Window, ToQColor(LightScheme[1]));
  panel->setPalette(teal);
  panel->setAutoFillBackground(true);
  outer->addWidget(panel);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(10, 10, 10, 10);

  helpBox_ = new QTextBrowser(panel);
  helpBox_->setObjectName(QStringLiteral("HelpBox"));
  helpBox_->setOpenExternalLinks(true);
  helpBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  helpBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont font = helpBox_->font();
  font.setPointSize(10);
  helpBox_->setFont(font);
  helpBox_->document()->setDefaultFont(font);
  layout->addWidget(helpBox_, 1);

  okButton_ = new QPushButton(panel);
  okButton_->setObjectName(QStringLiteral("OKBtn"));
  okButton_->setDefault(true);
  printButton_ = new QPushButton(panel);
  printButton_->setObjectName(QStringLiteral("PrintBtn"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(printButton_);
  buttons->addWidget(okButton_);
  layout->addLayout(buttons);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
  connect(printButton_, &QPushButton::clicked, this, [this] { PrintBtnClick(); });

  RetranslateUi();
}

void THelpForm::RetranslateUi() {
  //: The title of the user-guide window: the program's name
  setWindowTitle(tr("Karvane"));
  okButton_->setText(tr("&OK"));
  printButton_->setText(tr("&Print"));
}

void THelpForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

void THelpForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous shows come from the window system, for example when a minimised window is
  // restored. Only shows the program asks for reload the guide and place the window again.
  if (!event->spontaneous()) FormShow();
}

void THelpForm::FormShow() {
  // The guide is reloaded on each show, so the window shows whichever guide ShowGuide named last.
  // If no guide is found, the old text stays.
  if (const auto text = GuideText(*guides_, helpFile_)) {
    helpBox_->setMarkdown(*text);
    helpBox_->moveCursor(QTextCursor::Start);
  }
  if (const QScreen* screen = this->screen()) {
    const QRect area = screen->availableGeometry();
    // The window takes three quarters of the available width, at most 900 pixels, and 17/20 of the
    // height: an area of 1920 by 1040 gives 900 by 884.
    resize(std::min(area.width() * 3 / 4, 900), area.height() * 17 / 20);
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
  okButton_->setFocus();
}

bool THelpForm::ShowGuide(const QString& helpFile) {
  helpFile_ = helpFile;
  // The guide is checked before the window is shown, so a missing guide gives a message and false
  // rather than an empty window.
  if (!GuideText(*guides_, helpFile_)) {
    prompts_.ShowMessage(TranslatedTableText("The Karvane .HLP system is not availalbe."), false);
    return false;
  }
  // The window is modal, so exec returns only once it is closed.
  exec();
  return true;
}

// Returns an empty string on success; otherwise the text says what went wrong.
QString THelpForm::PrintTo(QPrinter& printer) {
  printer.setDocName(helpFile_);
  helpBox_->document()->print(&printer);
  // The printer's error state is checked first, for real printers and PDF output alike.
  if (printer.printerState() == QPrinter::Error) return tr("The printer reported an error.");
  if (printer.outputFormat() == QPrinter::PdfFormat) {
    // The file is written as the pages are drawn: no file, or an empty one, means it failed.
    const QFileInfo file(printer.outputFileName());
    if (!file.exists() || file.size() == 0)
      return tr("The file \"%1\" could not be written.")
          .arg(QDir::toNativeSeparators(file.filePath()));
  }
  return {};
}

void THelpForm::PrintBtnClick() {
  QPrinter printer(QPrinter::HighResolution);
  if (prompts_.PrintersAvailable()) {
    // A cancelled print dialog ends printing without any message.
    if (!prompts_.ChoosePrinter(printer)) return;
  } else {
    // No printer on this system: the guide can still be kept as a PDF file.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The suggested file is the guide's base name with ".pdf" in the documents folder, for example
    // "guide.pdf".
    const QString suggested =
        QDir(folder).filePath(QFileInfo(helpFile_).completeBaseName() + QStringLiteral(".pdf"));
    const QString file = prompts_.ChoosePdfFile(suggested);
    // An empty name means the file dialog was cancelled.
    if (file.isEmpty()) return;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
  }
  // Failures are shown as a warning, with the general line above the specific error.
  if (const QString error = PrintTo(printer); !error.isEmpty())
    prompts_.ShowMessage(tr("The guide could not be printed.") + '\n' + error, true);
}

}  // namespace karvane
