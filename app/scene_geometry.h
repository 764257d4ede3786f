#pragma once
// Where the 800 by 600 scene lies in a widget of any size: scaled uniformly
// to fill it, centred, with black bars on the sides left over.
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <optional>

namespace tindora {

inline constexpr int kSceneWidth = 800;
inline constexpr int kSceneHeight = 600;

class SceneGeometry {
 public:
  explicit SceneGeometry(QSize widget = {kSceneWidth, kSceneHeight});

  double Scale() const { return scale_; }
  // The scene's place in the widget, in widget pixels.
  QRectF Target() const { return target_; }
  // A scene rectangle in widget pixels, grown to whole pixels: every pixel
  // its controls draw at the scale.
  QRect ToWidget(const QRect& scene) const;
  // The scene rectangle a widget rectangle shows, grown to whole pixels and
  // clipped to the scene.
  QRect ToScene(const QRect& widget) const;
  // The scene point under a widget point; none in the bars.
  std::optional<QPoint> ToScene(QPointF widget) const;

 private:
  double scale_;
  QRectF target_;
};

}  // namespace tindora
