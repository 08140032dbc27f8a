#include "ui/table/scene_view.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <algorithm>
#include <cmath>

#include "ui/common/app_look.h"

namespace karvane {

SceneView::SceneView(QWidget* scene, QWidget* parent) : QGraphicsView(parent), scene_(scene) {
  setObjectName(QStringLiteral("SceneView"));
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // No antialiasing of fills: at a fractional zoom the bands a parent paints around its opaque
  // children would show seams between them.
  setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setFocusPolicy(Qt::StrongFocus);
  // Partial updates at a fractional zoom leave seams of a pixel; the scene is small enough to
  // paint whole.
  setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
  auto* graphics = new QGraphicsScene(this);
  proxy_ = graphics->addWidget(scene_);
  setScene(graphics);
}

double SceneView::FitZoom(const QSize& content, const QSize& room) {
  if (content.isEmpty() || room.isEmpty()) return 1.0;
  const double fit = std::min(static_cast<double>(room.width()) / content.width(),
                              static_cast<double>(room.height()) / content.height());
  // Any zoom: the cards and text are drawn for the pixels they cover, so nothing blurs between
  // steps and the scene takes all the room it is given.
  return std::clamp(fit, 0.5, 3.0);
}

void SceneView::Fit() {
  if (fitting_) return;
  fitting_ = true;
  const QSize room = viewport()->size();
  zoom_ = FitZoom(scene_->minimumSize(), room);
  // The scene fills the viewport at this zoom, so its content can centre itself in it.
  const QSize size(std::max(scene_->minimumWidth(), static_cast<int>(room.width() / zoom_)),
                   std::max(scene_->minimumHeight(), static_cast<int>(room.height() / zoom_)));
  proxy_->resize(size);
  scene()->setSceneRect(0, 0, size.width(), size.height());
  setTransform(QTransform::fromScale(zoom_, zoom_));
  // The program's other windows take the table's scale.
  SetWindowScale(zoom_ / TableZoomAtDesignSize);
  fitting_ = false;
}

void SceneView::resizeEvent(QResizeEvent* event) {
  QGraphicsView::resizeEvent(event);
  Fit();
}

QPoint SceneView::MapFromScene(const QWidget* widget, const QPoint& point) const {
  const QPoint inScene = widget->mapTo(scene_, point);
  return mapFromScene(proxy_->mapToScene(QPointF(inScene) + QPointF(0.5, 0.5)));
}

}  // namespace karvane
