// A paint device that records what is drawn on it: every text run with its place (baseline, in
// device pixels), font and colour, and every rectangle with its pen and brush. Pages drawn on it
// can be checked for what matters without comparing pictures.
#pragma once

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <vector>

namespace karvane {

struct RecordedText {
  QString Text;
  QPointF At;  // left end of the baseline
  QFont Font;
  QColor Colour;
  double Scale = 1;  // of the painter's transform: a page drawn smaller has smaller text
};

struct RecordedRect {
  QRectF Rect;
  QColor Pen;
  bool Outline = false;  // drawn with a pen and no fill
};

class RecordingEngine : public QPaintEngine {
 public:
  RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState& state) override {
    if (state.state() & DirtyPen) pen_ = state.pen();
    if (state.state() & DirtyBrush) brush_ = state.brush();
    if (state.state() & DirtyTransform) transform_ = state.transform();
  }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    Texts.push_back({item.text(), transform_.map(p), item.font(), pen_.color(), transform_.m11()});
  }
  void drawRects(const QRectF* rects, int count) override {
    for (int i = 0; i < count; ++i) Record(rects[i]);
  }
  void drawRects(const QRect* rects, int count) override {
    for (int i = 0; i < count; ++i) Record(QRectF(rects[i]));
  }
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPath(const QPainterPath&) override {}
  Type type() const override { return QPaintEngine::User; }

  std::vector<RecordedText> Texts;
  std::vector<RecordedRect> Rects;

 private:
  void Record(const QRectF& rect) {
    const bool outline = pen_.style() != Qt::NoPen && brush_.style() == Qt::NoBrush;
    Rects.push_back({transform_.mapRect(rect), pen_.color(), outline});
  }

  QPen pen_;
  QBrush brush_;
  QTransform transform_;
};

class RecordingDevice : public QPaintDevice {
 public:
  RecordingDevice(QSize size, int dpi) : size_(size), dpi_(dpi) {}
  ~RecordingDevice() override = default;

  QPaintEngine* paintEngine() const override { return &engine_; }
  RecordingEngine& Engine() { return engine_; }
  const std::vector<RecordedText>& Texts() const { return engine_.Texts; }
  const std::vector<RecordedRect>& Rects() const { return engine_.Rects; }
  // The right end of a recorded text, measured as the device measures it.
  double RightOf(const RecordedText& text) const {
    return text.At.x() + text.Scale * QFontMetricsF(text.Font, this).horizontalAdvance(text.Text);
  }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return size_.width();
      case PdmHeight:
        return size_.height();
      case PdmWidthMM:
        return size_.width() * 254 / (10 * dpi_);
      case PdmHeightMM:
        return size_.height() * 254 / (10 * dpi_);
      case PdmNumColors:
        return 0x7fffffff;
      case PdmDepth:
        return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return dpi_;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
      default:
        return 0;
    }
  }

 private:
  QSize size_;
  int dpi_;
  mutable RecordingEngine engine_;
};

}  // namespace karvane
