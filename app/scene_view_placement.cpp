// SceneView's window: full screen and the ordinary window, where it is
// placed, the place the player had, and fitting it on the screen.
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "app/scene_view.h"
#include "app/x11_desktop.h"

namespace tindora {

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

}  // namespace tindora
