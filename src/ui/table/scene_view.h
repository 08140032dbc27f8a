// Shows the table's scene (a widget laid out in the card pictures' own pixels) scaled to the
// window: larger on a large screen, smaller on a small one, never with scroll bars. Text and the
// cards are drawn at the screen's resolution.
#pragma once

#include <QGraphicsView>

class QGraphicsProxyWidget;

namespace karvane {

class SceneView : public QGraphicsView {
  Q_OBJECT

 public:
  // scene: the widget to show; its minimum size is the room its content needs.
  SceneView(QWidget* scene, QWidget* parent);
  double Zoom() const { return zoom_; }
  // Where a point of a widget inside the scene lies in the view's viewport.
  QPoint MapFromScene(const QWidget* widget, const QPoint& point) const;
  // Fits the scene to the viewport again (after its minimum size changed).
  void Fit();

  // The zoom that fits content of the given size into the room, from 0.5 to 3.
  static double FitZoom(const QSize& content, const QSize& room);
  // The table's zoom at the 1280 x 720 screen the other windows are laid out for: those windows
  // grow by the table's zoom beyond it.
  static constexpr double TableZoomAtDesignSize = 1.3;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* scene_;
  QGraphicsProxyWidget* proxy_;
  double zoom_ = 1.0;
  bool fitting_ = false;
};

}  // namespace karvane
