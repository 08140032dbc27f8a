// The look every window of the program shares: the DejaVu Sans font, hints after 500 ms, and
// menu-bar titles that show their picture beside the caption (the Language menu's flag).
#pragma once

#include <QFont>
#include <QProxyStyle>

namespace karvane {

class KarvaneStyle : public QProxyStyle {
 public:
  KarvaneStyle();
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
};

inline constexpr int HintPauseMilliseconds = 500;
// A menu title's picture: the flags are 24 x 16.
inline constexpr int MenuTitlePictureWidth = 24;
inline constexpr int MenuTitlePictureHeight = 16;

// The program's font at a point size.
QFont UiFont(double pointSize = 9, bool bold = false);

// Windows outside the table's scene (dialogs, results, message boxes) follow the scene's scale:
// the scale they are drawn at (1 to 2) and their font at a point size of the unscaled design.
void SetWindowScale(double scale);
double WindowScale();
QFont WindowFont(double pointSize = 9, bool bold = false);

// Sets the style and font of the application; call once after QApplication is made.
void PrepareApplication();

}  // namespace karvane
