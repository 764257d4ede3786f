#include "app/scene_view.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstring>
#include <iterator>

#include "app/key_translation.h"

namespace tindora {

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
