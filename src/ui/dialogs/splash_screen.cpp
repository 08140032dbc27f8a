/*
 * Builds the start-up window: a light-scheme frame with a title strip, the embedded splash picture
 * and a status line. The caller shows it with ShowAndPaint while files load, then calls SetReady
 * to change the status line to the prompt. Both paint at once with repaint, because the event loop
 * may not be running while the program loads.
 */
#include "ui/dialogs/splash_screen.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "core/colours.h"
#include "core/resources.h"
#include "ui/common/qt_colours.h"

namespace karvane {

namespace {

// autoFillBackground makes Qt paint the palette's Window colour behind the widget; without it the
// colour would not show.
void Fill(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  palette.setColor(QPalette::WindowText, Qt::white);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

}  // namespace

// Returns a null pixmap when the resource is missing or not a readable PNG; the logo label then
// shows nothing.
QPixmap SplashPicture() {
  QPixmap picture;
  if (const auto bytes = EmbeddedResources().Find("Splash"))
    picture.loadFromData(bytes->data(), static_cast<uint>(bytes->size()), "PNG");
  return picture;
}

// The Qt::Window flag makes it a top-level window even when given a parent.
TSplashScreen::TSplashScreen(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("SplashScreen"));
  Fill(this, ToQColor(LightScheme[0]));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(8, 8, 8, 8);
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  Fill(panel, ToQColor(LightScheme[1]));
  outer->addWidget(panel);
  auto* layout = new QVBoxLayout(panel);
  // Only a bottom margin: the title strip runs to the panel's top and side edges.
  layout->setContentsMargins(0, 0, 0, 24);

  auto* strip = new QFrame(panel);
  strip->setObjectName(QStringLiteral("TitleStrip"));
  Fill(strip, ToQColor(LightScheme[3]));
  auto* stripLayout = new QVBoxLayout(strip);
  stripLayout->setContentsMargins(16, 10, 16, 10);
  title_ = new QLabel(strip);
  title_->setObjectName(QStringLiteral("ProductName"));
  QFont big = title_->font();
  big.setPointSize(36);
  big.setBold(true);
  title_->setFont(big);
  title_->setAlignment(Qt::AlignCenter);
  credits_ = new QLabel(strip);
  credits_->setObjectName(QStringLiteral("Credits"));
  credits_->setAlignment(Qt::AlignCenter);
  QFont credits = credits_->font();
  credits.setPointSize(12);
  credits_->setFont(credits);
  stripLayout->addWidget(title_);
  stripLayout->addWidget(credits_);
  layout->addWidget(strip);

  layout->addStretch(1);
  logo_ = new QLabel(panel);
  logo_->setObjectName(QStringLiteral("Logo"));
  logo_->setPixmap(SplashPicture());
  logo_->setAlignment(Qt::AlignCenter);
  layout->addWidget(logo_);
  loading_ = new QLabel(panel);
  loading_->setObjectName(QStringLiteral("Loading"));
  QFont boldItalic = loading_->font();
  boldItalic.setPointSize(14);
  boldItalic.setBold(true);
  boldItalic.setItalic(true);
  loading_->setFont(boldItalic);
  loading_->setAlignment(Qt::AlignCenter);
  layout->addSpacing(16);
  layout->addWidget(loading_);
  layout->addStretch(1);

  RetranslateUi();
}

void TSplashScreen::RetranslateUi() {
  setWindowTitle(tr("Welcome to Karvane"));
  //: The program's name
  title_->setText(tr("Karvane"));
  credits_->setText(tr("Duplicate bridge practice against a field of 20 tables") + '\n' +
                    tr("Made by the Karvane developers"));
  // ready_ picks the line: the loading notice until SetReady, the prompt after.
  loading_->setText(ready_ ? tr("Click or press any key to begin") : tr(". . .  loading files"));
}

void TSplashScreen::SetReady() {
  ready_ = true;
  RetranslateUi();
  // repaint draws at once, so the new text shows even while the caller keeps the event loop busy.
  repaint();
}

void TSplashScreen::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QWidget::changeEvent(event);
}

void TSplashScreen::ShowAndPaint() {
  // Without a window manager a maximise request is ignored: take the screen's size anyway.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    setGeometry(screen->availableGeometry());
  // Maximise after the geometry is set, so a window manager that honours it and one that ignores
  // it both give a full screen.
  showMaximized();
  repaint();
  // Let the window system map and draw the window; the user's input waits for the main window.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace karvane
