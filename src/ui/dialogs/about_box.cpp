/*
 * Builds and fills the about dialog. ProgramVersion, ProgramIcon and ShippedLibraries supply what
 * it shows. The constructor lays out a coloured panel around a raised inner frame of labels and an
 * OK button, then RetranslateUi writes all the visible text. changeEvent runs RetranslateUi again
 * on every language change, so the texts follow the language without the window being rebuilt.
 */
#include "ui/dialogs/about_box.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtGlobal>

#include "core/colours.h"
#include "core/resources.h"
#include "ui/common/qt_colours.h"

namespace karvane {

namespace {

// Sets the window colour and turns on autofill so that the colour is actually drawn.
void Fill(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

}  // namespace

// The version string is fixed at compile time from the KARVANE_VERSION macro.
QString ProgramVersion() { return QStringLiteral(KARVANE_VERSION); }

QIcon ProgramIcon() {
  QPixmap picture;
  // If the resource is absent or is not valid PNG data, the pixmap stays null and an empty icon is
  // returned instead of failing.
  if (const auto bytes = EmbeddedResources().Find("karvane"))
    picture.loadFromData(bytes->data(), static_cast<uint>(bytes->size()), "PNG");
  return picture.isNull() ? QIcon() : QIcon(picture);
}

std::vector<ShippedLibrary> ShippedLibraries() {
  std::vector<ShippedLibrary> libraries;
  // The Qt entry names the Qt version found at run time, through qVersion(), not the version the
  // program was built against.
  libraries.push_back({QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion())),
                       QStringLiteral("GNU LGPL v3"),
                       QStringLiteral("https://www.gnu.org/licenses/lgpl-3.0.html")});
#ifdef KARVANE_WITH_DDS
  // The solver is listed only in builds where KARVANE_WITH_DDS is defined.
  libraries.push_back({QStringLiteral("DDS (double dummy solver)"),
                       QStringLiteral("Apache License 2.0"),
                       QStringLiteral("https://www.apache.org/licenses/LICENSE-2.0")});
#endif
  return libraries;
}

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setModal(true);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  // The fixed-size constraint makes the dialog take exactly the size of its contents, so the user
  // cannot resize it.
  outer->setSizeConstraint(QLayout::SetFixedSize);
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  Fill(panel, ToQColor(LightScheme[1]));
  outer->addWidget(panel);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(14, 14, 14, 14);
  layout->setSpacing(12);

  auto* raised = new QFrame(panel);
  raised->setObjectName(QStringLiteral("Panel2"));
  raised->setFrameShape(QFrame::Panel);
  raised->setFrameShadow(QFrame::Raised);
  raised->setLineWidth(2);
  Fill(raised, ToQColor(LightScheme[0]));
  auto* inner = new QVBoxLayout(raised);
  inner->setContentsMargins(24, 16, 24, 16);
  inner->setSpacing(8);
  name_ = new QLabel(raised);
  name_->setObjectName(QStringLiteral("ProductName"));
  QFont big = name_->font();
  big.setPointSize(26);
  big.setBold(true);
  name_->setFont(big);
  name_->setAlignment(Qt::AlignCenter);
  version_ = new QLabel(raised);
  version_->setObjectName(QStringLiteral("Version"));
  version_->setAlignment(Qt::AlignCenter);
  credits_ = new QLabel(raised);
  credits_->setObjectName(QStringLiteral("Credits"));
  credits_->setAlignment(Qt::AlignCenter);
  libraries_ = new QLabel(raised);
  libraries_->setObjectName(QStringLiteral("Libraries"));
  libraries_->setTextFormat(Qt::RichText);
  libraries_->setOpenExternalLinks(true);
  libraries_->setAlignment(Qt::AlignCenter);
  auto* icon = new QLabel(raised);
  icon->setObjectName(QStringLiteral("Icon"));
  icon->setPixmap(ProgramIcon().pixmap(64, 64));
  icon->setAlignment(Qt::AlignCenter);
  inner->addWidget(icon);
  inner->addWidget(name_);
  inner->addWidget(version_);
  inner->addWidget(credits_);
  inner->addSpacing(6);
  inner->addWidget(libraries_);
  layout->addWidget(raised);

  okButton_ = new QPushButton(panel);
  okButton_->setObjectName(QStringLiteral("OKBtn"));
  okButton_->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(okButton_);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

  // Texts are set only here, after every label and the button exist, because RetranslateUi uses
  // all of them.
  RetranslateUi();
}

void TAboutBox::RetranslateUi() {
  setWindowTitle(tr("About Karvane"));
  //: The program's name
  name_->setText(tr("Karvane"));
  version_->setText(tr("Version %1").arg(ProgramVersion()));
  credits_->setText(tr("Duplicate bridge practice against a field of 20 tables") + '\n' +
                    tr("Made by the Karvane developers"));
  QString rows;
  // Each library becomes one table row: its name, a spacer cell, and its licence name as a link to
  // its address. Names and licence names are HTML-escaped because the label renders rich text.
  for (const ShippedLibrary& library : ShippedLibraries()) {
    rows +=
        QStringLiteral("<tr><td>%1</td><td>&nbsp;&nbsp;</td><td><a href=\"%2\">%3</a></td></tr>")
            .arg(library.Name.toHtmlEscaped(), library.Address, library.Licence.toHtmlEscaped());
  }
  libraries_->setText(
      QStringLiteral("<p><b>%1</b></p><table align=\"center\">%2</table>")
          .arg(tr("Karvane uses these libraries under their licenses:").toHtmlEscaped(), rows));
  okButton_->setText(tr("&OK"));
}

void TAboutBox::changeEvent(QEvent* event) {
  // Retranslates first and then passes the event on, so the base class still sees the language
  // change.
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

}  // namespace karvane
