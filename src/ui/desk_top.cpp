/*
 * Builds the main window: a central widget in the light scheme's first colour holds a fixed-size
 * raised panel, the table, which a three-by-three grid keeps in the middle.
 */
#include "ui/desk_top.h"

#include <QFrame>
#include <QGridLayout>

#include "core/colours.h"
#include "ui/qt_colours.h"

namespace karvane {

namespace {

// Sets the widget's window colour and turns on autofill, because a plain widget does not paint its
// own background.
void Paint(QWidget* widget, TColor colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, ToQColor(colour));
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

}  // namespace

TDeskTop::TDeskTop(const Environment& environment, QWidget* parent)
    : QMainWindow(parent), environment_(environment) {
  setWindowTitle(QStringLiteral("Karvane"));
  setMinimumSize(800, 600);

  auto* central = new QWidget(this);
  Paint(central, LightScheme[0]);
  auto* layout = new QGridLayout(central);

  // The teal table in the middle, where played cards will lie.
  table_ = new QFrame(central);
  table_->setObjectName(QStringLiteral("Table"));
  table_->setFixedSize(240, 200);
  table_->setFrameShape(QFrame::Panel);
  table_->setFrameShadow(QFrame::Raised);
  Paint(table_, LightScheme[1]);
  layout->addWidget(table_, 1, 1, Qt::AlignCenter);
  // The empty outer rows and columns take all the spare room, so the table stays centred at its
  // fixed size as the window grows.
  layout->setRowStretch(0, 1);
  layout->setRowStretch(2, 1);
  layout->setColumnStretch(0, 1);
  layout->setColumnStretch(2, 1);

  setCentralWidget(central);
}

}  // namespace karvane
