// SceneView's painting: the scene drawn from the records, at its own size
// or straight into the window's pixels at a scale, and the repaints asked
// for at the screen's refresh.
#include <sys/mman.h>
#include <unistd.h>

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/canvas_image.h"
#include "app/scene_view.h"
#include "platform/scaled_canvas.h"

namespace tindora {

namespace {
const QRect kSceneRect(0, 0, kSceneWidth, kSceneHeight);

bool OpaqueCopyTarget(QImage::Format f) {
  return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
         f == QImage::Format_ARGB32_Premultiplied;
}

// Copies `area` of an RGB32 image to `to` on the painter's device row by
// row, when the device is an image of 32-bit pixels reached by a plain shift
// (RGB32 pixels carry an opaque alpha, so they are valid in all three
// formats). QPainter would hand a large blit to its thread pool, and on two
// cores the hand-offs cost more than the copy.
bool CopyToDevice(QPainter& p, const QImage& from, const QRect& area, QPoint to) {
  QPaintDevice* device = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
  if (!device || device->devType() != QInternal::Image) return false;
  QImage& image = *static_cast<QImage*>(device);
  const QTransform t = p.deviceTransform();
  if (t.type() > QTransform::TxTranslate || t.dx() != int(t.dx()) || t.dy() != int(t.dy()))
    return false;
  const QRect dest(to + QPoint(int(t.dx()), int(t.dy())), area.size());
  if (from.format() != QImage::Format_RGB32 || !OpaqueCopyTarget(image.format()) ||
      !from.rect().contains(area) || !image.rect().contains(dest) || !image.isDetached())
    return false;
  uchar* row = image.bits() + dest.y() * image.bytesPerLine() + dest.x() * 4;
  const uchar* source = from.constBits() + area.y() * from.bytesPerLine() + area.x() * 4;
  const std::size_t bytes = std::size_t(area.width()) * 4;
  for (int y = 0; y < area.height(); ++y) {
    std::memcpy(row, source, bytes);
    row += image.bytesPerLine();
    source += from.bytesPerLine();
  }
  return true;
}

}  // namespace

SceneGeometry SceneView::Geometry() const {
  return SceneGeometry((QSizeF(size()) * devicePixelRatioF()).toSize());
}

QRect SceneView::WidgetArea(const QRect& sceneArea, bool canvas) const {
  const SceneGeometry g = Geometry();
  QRect device = g.ToWidget(sceneArea);
  if (canvas && g.Scale() != 1.0) {
    // The reel window's slices round to whole device rows, a little inside
    // its place: its changes may lie that much beside their scaled place.
    const double inside = g.Scale() - SceneRenderer::DeviceSliceRows(g.Scale()) / 32.0;
    const int pad = int(std::ceil(inside * kSceneWidth / 2)) + 1;
    device.adjust(-pad, -pad, pad, pad);
  }
  const qreal ratio = devicePixelRatioF();
  if (ratio == 1) return device;
  return QRectF(device.x() / ratio, device.y() / ratio, device.width() / ratio,
                device.height() / ratio)
      .toAlignedRect();
}

void SceneView::InvalidateScene(const QRect& sceneArea, bool canvas) {
  const QRect area = sceneArea & kSceneRect;
  if (area.isEmpty()) return;
  dirtyScene_ |= area;
  changed_ |= WidgetArea(area, canvas) & rect();
  UpdateAtNextRefresh();
}

void SceneView::UpdateAtNextRefresh() {
  if (refresh_.isActive()) return;
  const QScreen* s = screen();
  const double hz = s && s->refreshRate() >= 30 ? s->refreshRate() : 60;
  const qint64 period = qint64(1000 / hz);
  const qint64 since = sincePaint_.isValid() ? sincePaint_.elapsed() : period;
  refresh_.start(int(std::max<qint64>(0, period - since)));
}

void SceneView::RenderPending() {
  RenderDirty(kSceneRect);
}

void SceneView::RenderDirty(const QRegion& within) {
  if (scene_.isNull()) {
    // Made when first needed, and drawn whole from the records.
    scene_ = QImage(kSceneWidth, kSceneHeight, QImage::Format_RGB32);
    scene_.fill(Qt::black);
    dirtyScene_ = kSceneRect;
  }
  const QRegion area = dirtyScene_ & within;
  if (area.isEmpty()) return;
  std::vector<const Window*> windows(stack_.begin(), stack_.end());
  for (const QRect& r : area) {
    renderer_.Render(windows, scene_, r);
    lastRendered_ |= r;
  }
  dirtyScene_ -= area;
}

const QImage& SceneView::Scene() {
  RenderPending();
  return scene_;
}

bool SceneView::SaveScene(const QString& path) {
  return Scene().save(path, "PNG");
}

void SceneView::paintEvent(QPaintEvent* event) {
  lastPaintRegion_ = event->region();
  sincePaint_.start();
  QPainter p(this);
  MakeResident(p);
  PaintScene(p, event->region(), size(), devicePixelRatioF());
  if (!painted_) {
    painted_ = true;
    if (onFirstFrame) onFirstFrame();
  }
}

void SceneView::MakeResident(QPainter& p) {
#ifdef MADV_POPULATE_WRITE
  // The window system's fresh pixels (33 MB at 3840 by 2160) would be
  // faulted in page by page while the first frame is drawn; one call makes
  // them resident several times faster. Once for each new backing store.
  QPaintDevice* device = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
  if (!device || device->devType() != QInternal::Image) return;
  const QImage& image = *static_cast<const QImage*>(device);
  const auto first = reinterpret_cast<std::uintptr_t>(image.constBits());
  if (first == residentPixels_) return;
  residentPixels_ = first;
  const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE));
  const std::uintptr_t begin = first & ~(page - 1);
  const std::uintptr_t end = first + std::uintptr_t(image.sizeInBytes());
  madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);  // a hint only
#else
  (void)p;
#endif
}

void SceneView::PaintScene(QPainter& p, const QRegion& region, QSize widget, qreal ratio) {
  lastRendered_ = QRect();
  if (widget == QSize(kSceneWidth, kSceneHeight) && ratio == 1) {
    PaintUnscaled(p, region);
    return;
  }
  PaintScaled(p, region, widget, ratio);
}

void SceneView::PaintScaled(QPainter& p, const QRegion& region, QSize widget, qreal ratio) {
  // Straight from the records into the device's pixels at the scale: no
  // scene to scale, captions set at their scaled size, pictures made for it.
  const SceneGeometry g((QSizeF(widget) * ratio).toSize());
  UseScale(g.Scale());
  // The scene at its own size is not shown at a scale: its pixels go until
  // someone reads it or the window is of the scene's size again, and then
  // it is drawn whole.
  scene_ = QImage();
  dirtyScene_ = QRegion();
  const SceneScale at{g.Scale(), g.Target().topLeft().toPoint()};
  const QRect scene = at.Map(kSceneRect);
  QRegion device;
  for (const QRect& r : region)
    device |=
        QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio).toAlignedRect();
  p.save();
  p.scale(1 / ratio, 1 / ratio);  // painter coordinates are device pixels
  for (const QRect& bar : device - scene) p.fillRect(bar, Qt::black);
  const std::vector<const Window*> windows(stack_.begin(), stack_.end());
  for (const QRect& r : device& scene) {
    const QRect area = g.ToScene(r);
    p.setClipRect(r);
    renderer_.Render(windows, p, area, at);
    lastRendered_ |= area;
  }
  p.restore();
}

void SceneView::UseScale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  renderer_.SetScale(scale);
  for (Window* w : stack_) DrawCanvasesAt(*w);
}

void SceneView::DrawCanvasesAt(Window& window) {
  bool redraw = false;
  for (Control* c : window.Controls()) {
    PixelCanvas* canvas = c->Surface();
    if (!canvas || canvas->Null()) continue;
    const auto* mirror = dynamic_cast<const ScaledCanvas*>(canvas->Mirror());
    if (canvas->Mirror() && !mirror) continue;  // repeated elsewhere already
    if (scale_ == 1.0) {
      if (mirror) canvas->SetMirror(nullptr);
      continue;
    }
    const int rows = SceneRenderer::DeviceSliceRows(scale_);
    if (mirror && mirror->Scale() == rows / 32.0) continue;
    // The canvas enlarged pixel by pixel stands in until its record draws
    // it again at the new scale.
    canvas->SetMirror(std::make_unique<ScaledCanvas>(
        *canvas, 32, rows, ScaledPictures::Source(renderer_.SharedPictures())));
    redraw = true;
  }
  if (redraw && isVisible()) RaisePaint({&window});
}

void SceneView::PaintUnscaled(QPainter& p, const QRegion& region) {
  UseScale(1);
  // Where the reel window alone shows, its canvas goes to the screen as it
  // is. The scene is drawn anew only where it is shown; the rest waits
  // until someone reads it or shows it.
  const std::vector<const Window*> windows(stack_.begin(), stack_.end());
  QRegion fromScene;
  QRegion direct;
  for (const QRect& r : region) {
    QPoint origin;
    const PixelCanvas* canvas = renderer_.SoleCanvas(windows, r, origin);
    if (canvas && CopyToDevice(p, ImageOf(*canvas), r.translated(-origin), r.topLeft()))
      direct |= r;
    else
      fromScene |= r;
  }
  RenderDirty(fromScene);
  for (const QRect& r : fromScene)
    if (!CopyToDevice(p, scene_, r, r.topLeft())) p.drawImage(r.topLeft(), scene_, r);
}

}  // namespace tindora
