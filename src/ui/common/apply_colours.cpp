/*
 * Recolours a window and its controls from a colour scheme, guided by a "tag" property on each
 * control. The form takes the scheme's first colour. Each frame, label, group box or list widget
 * below it takes the colour that SchemeColour gives for its tag. Every recoloured widget also gets
 * a text colour that contrasts with its new background.
 */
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
  const QColor background = ToQColor(colour);
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::Base, background);
  // Text stays readable on any scheme: light on a dark background, black on a light one.
  const QColor text = background.lightnessF() < 0.45 ? QColor(236, 236, 236) : QColor(Qt::black);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Text, text);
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
    // QLabel and QListWidget derive from QFrame, so they are excluded here, leaving only plain
    // frames counted as panels.
    const bool panel = qobject_cast<QFrame*>(child) && !qobject_cast<QLabel*>(child) &&
                       !qobject_cast<QListWidget*>(child);
    const bool other = qobject_cast<QLabel*>(child) || qobject_cast<QGroupBox*>(child) ||
                       qobject_cast<QListWidget*>(child);
    // Only frames are skipped by this check. A label or list tagged 99 is left alone by the range
    // check below.
    if (panel && tag == NeverRecolouredTag) continue;
    // Widgets of any other type, such as buttons, are never recoloured.
    if (panel || other) {
      // Only tags 0..3 change a colour; a larger tag keeps the control's own.
      if (tag >= 0 && tag <= 3)
        SetBackground(child, SchemeColour(scheme, tag, CurrentColour(child)));
    }
  }
  if (refresh) form->update();
}

}  // namespace karvane
