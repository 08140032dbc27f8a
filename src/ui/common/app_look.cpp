/*
 * Sets the look shared by the program's windows: a proxy style over Qt's Fusion style, the
 * application font, and a scale for windows outside the table's scene. KarvaneStyle changes the
 * tooltip delay. For menu-bar titles that carry an icon, it both sizes and paints the title as a
 * picture followed by the caption. SetWindowScale stores a scale in a file-level variable, which
 * WindowFont multiplies point sizes by, and resets the application font when the scale changes.
 * PrepareApplication installs the style and the unscaled font.
 */
#include "ui/common/app_look.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <algorithm>
#include <cmath>

namespace karvane {

KarvaneStyle::KarvaneStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int KarvaneStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
  // The tooltip wake-up delay is the only hint that differs from Fusion.
  if (hint == SH_ToolTip_WakeUpDelay) return HintPauseMilliseconds;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

namespace {

QSize TitlePictureSize(const QIcon& icon) {
  // actualSize never exceeds the requested 24 x 16. A smaller icon keeps its own size and is
  // centred in the slot when drawn.
  return icon.actualSize(QSize(MenuTitlePictureWidth, MenuTitlePictureHeight));
}

}  // namespace

QSize KarvaneStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                     const QSize& size, const QWidget* widget) const {
  if (type == CT_MenuBarItem) {
    if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        item && !item->icon.isNull()) {
      // Room for the picture and the caption side by side.
      const QSize text = item->fontMetrics.size(Qt::TextShowMnemonic, item->text);
      const QSize picture(MenuTitlePictureWidth, MenuTitlePictureHeight);
      // The layout is picture, a 4-pixel gap, then caption. A caption of 40 x 15 gives 68 x 16
      // before Fusion adds its margins. Titles without an icon keep Fusion's own size.
      const QSize both(picture.width() + 4 + text.width(),
                       std::max(picture.height(), text.height()));
      return QProxyStyle::sizeFromContents(type, option, both, widget);
    }
  }
  return QProxyStyle::sizeFromContents(type, option, size, widget);
}

void KarvaneStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
  if (element == CE_MenuBarItem) {
    if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        item && !item->icon.isNull()) {
      // The style draws the title's background and highlight; picture and caption go on it.
      QStyleOptionMenuItem bare = *item;
      // Clearing the icon and text makes Fusion draw only the background and selection highlight,
      // so nothing is drawn twice.
      bare.icon = QIcon();
      bare.text.clear();
      QProxyStyle::drawControl(element, &bare, painter, widget);
      const QSize pictureSize = TitlePictureSize(item->icon);
      const QSize text = item->fontMetrics.size(Qt::TextShowMnemonic, item->text);
      const int width = MenuTitlePictureWidth + 4 + text.width();
      // The block of picture, gap and caption is centred in the item's rectangle, using the same
      // width that sizeFromContents made room for.
      int x = item->rect.left() + (item->rect.width() - width) / 2;
      const QPixmap picture =
          item->icon.pixmap(pictureSize, painter->device()->devicePixelRatio(),
                            (item->state & State_Enabled) ? QIcon::Normal : QIcon::Disabled);
      painter->drawPixmap(x + (MenuTitlePictureWidth - pictureSize.width()) / 2,
                          item->rect.top() + (item->rect.height() - pictureSize.height()) / 2,
                          picture);
      x += MenuTitlePictureWidth + 4;
      int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine;
      // Shortcut underlines show only when the style hint asks for them.
      if (!styleHint(SH_UnderlineShortcut, item, widget, nullptr)) flags |= Qt::TextHideMnemonic;
      const QRect textRect(x, item->rect.top(), text.width() + 2, item->rect.height());
      const bool selected = item->state & State_Selected;
      drawItemText(painter, textRect, flags, item->palette, item->state & State_Enabled, item->text,
                   selected ? QPalette::HighlightedText : QPalette::WindowText);
      return;
    }
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

QFont UiFont(double pointSize, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  return font;
}

namespace {
double windowScale = 1.0;
}  // namespace

void SetWindowScale(double scale) {
  // Values below 1 or above 2 are clamped first. Then 1.337, for example, becomes 26.74
  // twentieths, rounds to 27, and is stored as 1.35.
  scale = std::clamp(scale, 1.0, 2.0);
  // Steps of a twentieth: a window resized by a pixel does not refont every window.
  scale = std::round(scale * 20.0) / 20.0;
  // With no change there is no refont, and every window keeps its fonts.
  if (scale == windowScale) return;
  windowScale = scale;
  // The font is set only when a QApplication runs. With a QCoreApplication, or no application at
  // all, only the scale is stored.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()))
    QApplication::setFont(WindowFont());
}

double WindowScale() { return windowScale; }

// At scale 1.5 the default 9 points becomes 13.5.
QFont WindowFont(double pointSize, bool bold) { return UiFont(pointSize * windowScale, bold); }

void PrepareApplication() {
  // QApplication takes ownership of the style object. This must run after the QApplication exists.
  QApplication::setStyle(new KarvaneStyle);
  QApplication::setFont(UiFont());
}

}  // namespace karvane
