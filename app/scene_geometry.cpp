/*
 * Fits the scene into a widget at one uniform scale, centred with bars on the spare side. It
 * converts rectangles and points between widget and scene coordinates.
 */
#include "app/scene_geometry.h"

#include <algorithm>
#include <cmath>

namespace tindora {

SceneGeometry::SceneGeometry(QSize widget) {
  // A zero-sized widget is taken as one pixel, so the scale never becomes zero.
  const int w = std::max(widget.width(), 1), h = std::max(widget.height(), 1);
  // For a 1000 by 600 widget, the scale is min(1.25, 1) = 1. The scene then starts at x =
  // floor(200 / 2) = 100.
  scale_ = std::min(double(w) / kSceneWidth, double(h) / kSceneHeight);
  const double sw = kSceneWidth * scale_, sh = kSceneHeight * scale_;
  // The scene starts on a whole pixel, so its places round the same way
  // wherever the bars fall.
  target_ = QRectF(std::floor((w - sw) / 2), std::floor((h - sh) / 2), sw, sh);
}

QRect SceneGeometry::ToWidget(const QRect& scene) const {
  // Every pixel the scene area reaches, however its edges round.
  const double x0 = target_.x() + scene.x() * scale_;
  const double y0 = target_.y() + scene.y() * scale_;
  const double x1 = target_.x() + (scene.x() + scene.width()) * scale_;
  const double y1 = target_.y() + (scene.y() + scene.height()) * scale_;
  // The 1e-9 keeps an edge that lands on a pixel boundary, give or take float error, from growing
  // by a pixel.
  const int l = int(std::floor(x0 + 1e-9)), t = int(std::floor(y0 + 1e-9));
  const int r = int(std::ceil(x1 - 1e-9)), b = int(std::ceil(y1 - 1e-9));
  return QRect(l, t, r - l, b - t);
}

QRect SceneGeometry::ToScene(const QRect& widget) const {
  const double x0 = (widget.x() - target_.x()) / scale_;
  const double y0 = (widget.y() - target_.y()) / scale_;
  const double x1 = (widget.x() + widget.width() - target_.x()) / scale_;
  const double y1 = (widget.y() + widget.height() - target_.y()) / scale_;
  const int l = int(std::floor(x0 + 1e-9)), t = int(std::floor(y0 + 1e-9));
  const int r = int(std::ceil(x1 - 1e-9)), b = int(std::ceil(y1 - 1e-9));
  // Clipped to the scene, so any part over the bars is dropped.
  return QRect(l, t, r - l, b - t).intersected(QRect(0, 0, kSceneWidth, kSceneHeight));
}

std::optional<QPoint> SceneGeometry::ToScene(QPointF widget) const {
  const double x = (widget.x() - target_.x()) / scale_;
  const double y = (widget.y() - target_.y()) / scale_;
  // Points on the bars give nothing; the right and bottom edges are exclusive.
  if (x < 0 || y < 0 || x >= kSceneWidth || y >= kSceneHeight) return std::nullopt;
  return QPoint(int(std::floor(x)), int(std::floor(y)));
}

}  // namespace tindora
