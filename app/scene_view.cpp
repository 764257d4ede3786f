#include "app/scene_view.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstring>

#include "app/canvas_image.h"
#include "app/key_translation.h"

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

SceneView::SceneView(SceneRenderer& renderer, QWidget* parent)
    : QWidget(parent),
      renderer_(renderer),
      scene_(kSceneWidth, kSceneHeight, QImage::Format_RGB32) {
  scene_.fill(Qt::black);
  setAttribute(Qt::WA_OpaquePaintEvent);  // every pixel is painted: no background fill first
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(200, 150);
  refresh_.setSingleShot(true);
  connect(&refresh_, &QTimer::timeout, this, [this] {
    update(changed_);
    changed_ = QRegion();
  });
}

QRect SceneView::Place(const Window& window) const {
  return QRect(window.Left(), window.Top(), window.Width(), window.Height());
}

bool SceneView::Holds(const Window& window) const {
  return std::find(stack_.begin(), stack_.end(), &window) != stack_.end();
}

void SceneView::ShowWindow(Window& window) {
  if (!Holds(window)) stack_.push_back(&window);
  InvalidateScene(Place(window));
  UpdateTitle();
  if (isVisible()) RaisePaint({&window});
}

void SceneView::HideWindow(Window& window) {
  auto it = std::find(stack_.begin(), stack_.end(), &window);
  if (it == stack_.end()) return;
  stack_.erase(it);
  const QRect place = Place(window);
  InvalidateScene(place);
  UpdateTitle();
  // What lay under the record is uncovered: those records paint again.
  std::vector<Window*> uncovered;
  for (Window* w : stack_)
    if (Place(*w).intersects(place)) uncovered.push_back(w);
  if (isVisible()) RaisePaint(uncovered);
}

void SceneView::WindowChanged(Window& window, Rect area) {
  if (!Holds(window)) return;
  const QRect reach = renderer_.Reach(window, QRect(area.x, area.y, area.w, area.h));
  InvalidateScene(reach.translated(window.Left(), window.Top()) & Place(window));
  if (&window == stack_.front()) UpdateTitle();
}

void SceneView::RepaintNow(Window& window) {
  if (!Holds(window)) return;
  InvalidateScene(Place(window));
  if (isVisible()) repaint(Geometry().ToWidget(Place(window)) & rect());
}

void SceneView::InvalidateScene(const QRect& sceneArea) {
  const QRect area = sceneArea & kSceneRect;
  if (area.isEmpty()) return;
  dirtyScene_ |= area;
  changed_ |= Geometry().ToWidget(area) & rect();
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
  const QRegion area = dirtyScene_ & within;
  if (area.isEmpty()) return;
  std::vector<const Window*> windows(stack_.begin(), stack_.end());
  for (const QRect& r : area) {
    renderer_.Render(windows, scene_, r);
    lastRendered_ |= r;
  }
  staleFrame_ |= area;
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
  PaintScene(p, event->region(), size());
  if (!painted_) {
    painted_ = true;
    if (onFirstFrame) onFirstFrame();
  }
}

void SceneView::PaintScene(QPainter& p, const QRegion& region, QSize widget) {
  lastRendered_ = QRect();
  if (widget == scene_.size()) {
    PaintUnscaled(p, region);
    return;
  }
  RenderPending();
  const SceneGeometry g(widget);
  if (frame_.size() != widget) {
    frame_ = QImage(widget, QImage::Format_RGB32);
    frame_.fill(Qt::black);  // the bars
    staleFrame_ = kSceneRect;
  }
  if (!staleFrame_.isEmpty()) {
    // Scaling is the costly part of a paint: each changed scene area is
    // scaled once into the retained frame, and exposes only copy from it.
    QPainter fp(&frame_);
    fp.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF target = g.Target();
    const double s = g.Scale();
    for (const QRect& changed : staleFrame_) {
      const QRect area = g.ToWidget(changed) & target.toAlignedRect();
      // Two scene pixels more on every side, so the smoothing at the edge of
      // the area blends the same neighbours as a whole-scene scaling does.
      const QRect source = g.ToScene(area).adjusted(-2, -2, 2, 2) & kSceneRect;
      if (source.isEmpty()) continue;
      const QRectF dest(target.x() + source.x() * s, target.y() + source.y() * s,
                        source.width() * s, source.height() * s);
      fp.setClipRect(area);
      fp.drawImage(dest, scene_, QRectF(source));
    }
    staleFrame_ = QRegion();
  }
  for (const QRect& r : region)
    if (!CopyToDevice(p, frame_, r, r.topLeft())) p.drawImage(r.topLeft(), frame_, r);
}

void SceneView::PaintUnscaled(QPainter& p, const QRegion& region) {
  // Nothing to scale, so no frame: it is drawn anew if the size changes.
  frame_ = QImage();
  staleFrame_ = QRegion();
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

void SceneView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const std::optional<QPoint> at = Geometry().ToScene(event->position());
  if (!at) return;  // in the bars
  for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
    Window* w = *it;
    if (Place(*w).contains(*at)) {
      w->ClickAt(at->x() - w->Left(), at->y() - w->Top());
      return;
    }
    if (w->Modal()) return;  // nothing beneath a modal record takes clicks
  }
}

void SceneView::keyPressEvent(QKeyEvent* event) {
  const std::optional<Key> key = GameKeyFor(event->key(), event->modifiers());
  if (!key || !onKey) {
    QWidget::keyPressEvent(event);
    return;
  }
  // A key held down acts once.
  if (event->isAutoRepeat()) return;
  switch (onKey(*key)) {
    case KeyOutcome::Ignored:
      QWidget::keyPressEvent(event);
      return;
    case KeyOutcome::Taken:
      return;
    case KeyOutcome::ToggleFullScreen:
      ToggleFullScreen();
      return;
    case KeyOutcome::LeaveFullScreen:
      LeaveFullScreen();
      return;
  }
}

void SceneView::ToggleFullScreen() {
  if (isFullScreen())
    showNormal();
  else
    showFullScreen();
}

void SceneView::LeaveFullScreen() {
  if (isFullScreen()) showNormal();
}

void SceneView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  update();  // the scaling changed; the window system's expose tells the records
}

void SceneView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Exposes reach the native window, not the widget; watch them there.
  QWindow* native = windowHandle();
  if (native && native != watchedWindow_) {
    native->installEventFilter(this);
    watchedWindow_ = native;
  }
}

bool SceneView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watchedWindow_ && event->type() == QEvent::Expose) {
    // The window system uncovered or first showed the window. Qt may answer
    // from its backing store without a paint event, so this is the one
    // sure sign of a real expose.
    if (static_cast<QWindow*>(watched)->isExposed()) RaisePaint(stack_);
  }
  return QWidget::eventFilter(watched, event);
}

void SceneView::RaisePaint(const std::vector<Window*>& windows) {
  for (Window* w : windows)
    if (std::find(paintDue_.begin(), paintDue_.end(), w) == paintDue_.end()) paintDue_.push_back(w);
  if (paintPosted_ || paintDue_.empty()) return;
  paintPosted_ = true;
  // The record's handler runs from the event loop, never inside the window
  // system's event or a paint.
  QTimer::singleShot(0, this, [this] { DeliverPaint(); });
}

void SceneView::DeliverPaint() {
  paintPosted_ = false;
  std::vector<Window*> due;
  due.swap(paintDue_);
  for (Window* w : due)
    if (Holds(*w) && w->onPaint) w->onPaint();
}

void SceneView::SetFullScreenWanted(bool on) {
  fullScreenWanted_ = on;
  if (!isVisible()) return;
  if (on && !isFullScreen()) showFullScreen();
  if (!on && isFullScreen()) showNormal();
}

void SceneView::ShowScene() {
  if (fullScreenWanted_) {
    if (!isVisible() || !isFullScreen()) showFullScreen();
    return;
  }
  if (!testAttribute(Qt::WA_Resized)) resize(kSceneWidth, kSceneHeight);
  if (!isVisible()) showNormal();
}

void SceneView::BringToFront() {
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  if (!isVisible()) ShowScene();
  raise();
  activateWindow();
}

void SceneView::CloseFromProgram() {
  closingFromProgram_ = true;
  close();
  closingFromProgram_ = false;
}

void SceneView::closeEvent(QCloseEvent* event) {
  if (!closingFromProgram_ && onClose && !onClose()) {
    event->ignore();
    return;
  }
  event->accept();
}

void SceneView::UpdateTitle() {
  if (stack_.empty()) return;
  const QString title = QString::fromStdString(stack_.front()->Caption());
  if (windowTitle() != title) setWindowTitle(title);
}

}  // namespace tindora
