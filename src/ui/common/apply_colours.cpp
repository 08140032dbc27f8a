#include "ui/common/apply_colours.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

#include "ui/common/qt_colours.h"

namespace karvane {

namespace {

void SetBackground(QWidget* widget, TColor colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, ToQColor(colour));
  palette.setColor(QPalette::Base, ToQColor(colour));
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

TColor CurrentColour(const QWidget* widget) {
  return FromQColor(widget->palette().color(QPalette::Window));
}

}  // namespace

int ControlTag(const QWidget* widget) {
  const QVariant tag = widget->property("tag");
  return tag.isValid() ? tag.toInt() : 0;
}

void SetControlTag(QWidget* widget, int tag) { widget->setProperty("tag", tag); }

void ApplyColours(QWidget* form, const ColourScheme& scheme, bool refresh) {
  SetBackground(form, scheme[0]);
  for (QWidget* child : form->findChildren<QWidget*>()) {
    const int tag = ControlTag(child);
    const bool panel = qobject_cast<QFrame*>(child) && !qobject_cast<QLabel*>(child) &&
                       !qobject_cast<QListWidget*>(child);
    const bool other = qobject_cast<QLabel*>(child) || qobject_cast<QGroupBox*>(child) ||
                       qobject_cast<QListWidget*>(child);
    if (panel && tag == NeverRecolouredTag) continue;
    if (panel || other) {
      // Only tags 0..3 change a colour; a larger tag keeps the control's own.
      if (tag >= 0 && tag <= 3)
        SetBackground(child, SchemeColour(scheme, tag, CurrentColour(child)));
    }
  }
  if (refresh) form->update();
}

}  // namespace karvane
