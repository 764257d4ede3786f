#include "app/scene_view.h"

#include <sys/mman.h>
#include <unistd.h>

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
#include <iterator>

#include "app/canvas_image.h"
#include "app/key_translation.h"
#include "app/x11_desktop.h"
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

SceneView::SceneView(SceneRenderer& renderer, QWidget* parent)
    : QWidget(parent), renderer_(renderer) {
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

void SceneView::ShowWindow(Window& window) {
  if (!Holds(window)) stack_.push_back(&window);
  DrawCanvasesAt(window);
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
  bool canvas = false;
  for (const Control* c : window.Controls()) {
    const Rect r = c->WindowRect();
    canvas = canvas || (c->Surface() && QRect(r.x, r.y, r.w, r.h).intersects(reach));
  }
  InvalidateScene(reach.translated(window.Left(), window.Top()) & Place(window), canvas);
  if (&window == stack_.front()) UpdateTitle();
}

void SceneView::RepaintNow(Window& window) {
  if (!Holds(window)) return;
  InvalidateScene(Place(window));
  if (isVisible()) repaint(WidgetArea(Place(window), true) & rect());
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

void SceneView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const std::optional<QPoint> at = Geometry().ToScene(event->position());
  if (!at) return;  // in the bars
  for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
    Window* w = *it;
    if (Place(*w).contains(*at)) {
      const int x = at->x() - w->Left();
      const int y = at->y() - w->Top();
      // A window that holds no input and has nothing to click there (the
      // fault shown over the screens: words only) lets the click through to
      // the one beneath.
      const Control* hit = w->HitTest(x, y);
      if (!w->holdsInput && !w->Modal() && (!hit || !hit->onClick) &&
          std::next(it) != stack_.rend())
        continue;
      w->ClickAt(x, y);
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
    LeaveFullScreen();
  else
    EnterFullScreen();
}

void SceneView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitWhilePlacing();
  NotePlace();
  update();  // the scaling changed; the window system's expose tells the records
}

void SceneView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  NotePlace();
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
    if (static_cast<QWindow*>(watched)->isExposed()) {
      RaisePaint(stack_);
      FitWhilePlacing();
    }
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
  if (on && !isFullScreen()) EnterFullScreen();
  if (!on && isFullScreen()) LeaveFullScreen();
}

void SceneView::ShowScene() {
  if (fullScreenWanted_) {
    if (!isVisible() || !isFullScreen()) EnterFullScreen();
    return;
  }
  if (!testAttribute(Qt::WA_Resized)) resize(NormalSize());
  if (!isVisible()) {
    FitAfterPlacing();
    showNormal();
  }
}

void SceneView::BringToFront(const LaunchNotice& launch) {
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  if (!isVisible()) ShowScene();
  EndStartupNotice(windowHandle(), launch.startupId);
  // Qt hands the token to the compositor with the activation on Wayland.
  if (!launch.activationToken.isEmpty()) qputenv("XDG_ACTIVATION_TOKEN", launch.activationToken);
  raise();
  activateWindow();
}

QSize SceneView::NormalSize() const {
  QSize size(kSceneWidth, kSceneHeight);
  const QScreen* s = screen();
  if (!s) return size;
  const QSize room = s->availableGeometry().size();
  if (room.width() < size.width() || room.height() < size.height())
    size.scale(room, Qt::KeepAspectRatio);
  return size;
}

QRect SceneView::DefaultPlace() const {
  QRect place(QPoint(0, 0), NormalSize());
  if (const QScreen* s = screen()) place.moveCenter(s->availableGeometry().center());
  return place;
}

void SceneView::UsePlace(const QRect& place) {
  setGeometry(place);
  windowPlace_ = place;
}

void SceneView::NotePlace() {
  if (!isVisible() || windowState() != Qt::WindowNoState) return;
  const QRect place = geometry();
  // A window as large as the screen is one a window manager made on its way
  // in or out of full screen, not one the player had.
  const QScreen* s = screen();
  if (s && place.width() >= s->geometry().width() && place.height() >= s->geometry().height())
    return;
  windowPlace_ = place;
}

void SceneView::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  FitWhilePlacing();
  NotePlace();
}

void SceneView::FitOnScreen() {
  const QScreen* s = screen();
  if (!s || windowState() != Qt::WindowNoState) return;
  const QRect room = s->availableGeometry();
  const QRect frame = frameGeometry();
  const QRect inside = geometry();
  const QMargins margins(inside.left() - frame.left(), inside.top() - frame.top(),
                         frame.right() - inside.right(), frame.bottom() - inside.bottom());
  QRect place = inside;
  place.setSize(place.size().boundedTo(room.size().shrunkBy(margins)));
  QRect outer = place.marginsAdded(margins);
  outer.moveLeft(std::max(room.left(), std::min(outer.left(), room.right() - outer.width() + 1)));
  outer.moveTop(std::max(room.top(), std::min(outer.top(), room.bottom() - outer.height() + 1)));
  place.moveTopLeft(outer.topLeft() + QPoint(margins.left(), margins.top()));
  if (place != inside) setGeometry(place);
}

void SceneView::EnterFullScreen() {
  if (isFullScreen() && isVisible()) return;
  if (isVisible()) {
    NotePlace();
    normalMaximised_ = isMaximized();
  } else if (!windowPlace_) {
    // A full-screen start: the window manager keeps this as the window to
    // come back to.
    setGeometry(DefaultPlace());
  }
  showFullScreen();
  if (WindowManagerTakesFullScreen()) return;
  // Without a window manager nobody acts on the full-screen request: the
  // window takes the whole screen itself. On the native window, after the
  // state change, so that the widget stays full screen.
  QWindow* native = windowHandle();
  if (const QScreen* s = screen(); s && native) native->setGeometry(s->geometry());
}

void SceneView::LeaveFullScreen() {
  if (!isFullScreen()) return;
  if (normalMaximised_) {
    setWindowState((windowState() & ~Qt::WindowFullScreen) | Qt::WindowMaximized);
    show();
    QWindow* native = windowHandle();
    if (const QScreen* s = screen(); s && native && !WindowManagerTakesFullScreen())
      native->setGeometry(s->availableGeometry());
    return;
  }
  const QRect place = windowPlace_.value_or(DefaultPlace());
  showNormal();
  setGeometry(place);
  FitAfterPlacing();
}

void SceneView::FitAfterPlacing() {
  // The window manager frames and places the window a moment later, and
  // tells its frame later still: the window is fitted as each news comes.
  fitting_.start();
}

void SceneView::FitWhilePlacing() {
  // Without a window manager there is no frame, and the window's size was
  // made to fit already.
  if (fitting_.isValid() && fitting_.elapsed() < 1000 && WindowManagerTakesFullScreen())
    FitOnScreen();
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
