#include "app/x11_desktop.h"

#include <QtGui/qguiapplication_platform.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstring>

namespace {
constexpr QEvent::Type kExposeEvent = QEvent::Expose;  // Xlib has an Expose of its own
}  // namespace

// After Qt's headers: Xlib's macros (None, Bool, Status) clash with names in them.
// clang-format off
#include <X11/Xlib.h>
#include <X11/Xatom.h>
// clang-format on

namespace tindora {

namespace {

Display* XDisplay() {
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) return nullptr;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->display() : nullptr;
}

// The window a property of `on` names, or 0.
::Window WindowProperty(Display* d, ::Window on, Atom property) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  ::Window found = 0;
  if (XGetWindowProperty(d, on, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                         &data) == Success &&
      data && type == XA_WINDOW && format == 32 && count == 1)
    found = *reinterpret_cast<::Window*>(data);
  if (data) XFree(data);
  return found;
}

bool Supports(Display* d, Atom state) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  bool found = false;
  if (XGetWindowProperty(d, DefaultRootWindow(d), XInternAtom(d, "_NET_SUPPORTED", False), 0, 4096,
                         False, XA_ATOM, &type, &format, &count, &after, &data) == Success &&
      data && type == XA_ATOM && format == 32) {
    const Atom* atoms = reinterpret_cast<const Atom*>(data);
    for (unsigned long i = 0; i < count && !found; ++i) found = atoms[i] == state;
  }
  if (data) XFree(data);
  return found;
}

// A property on a window that is gone: Xlib's default handler would end the
// program.
int IgnoreXError(Display*, XErrorEvent*) {
  return 0;
}

}  // namespace

bool WindowManagerTakesFullScreen() {
  const QString platform = QGuiApplication::platformName();
  if (platform == QStringLiteral("offscreen") || platform == QStringLiteral("minimal"))
    return false;
  Display* d = XDisplay();
  if (!d) return platform != QStringLiteral("xcb");
  XSync(d, False);
  const auto previous = XSetErrorHandler(IgnoreXError);
  // A window manager names a window of its own on the root window, and that
  // window names itself: a name left by one that has gone names nothing.
  const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
  const ::Window named = WindowProperty(d, DefaultRootWindow(d), check);
  const bool running = named && WindowProperty(d, named, check) == named;
  XSync(d, False);
  XSetErrorHandler(previous);
  return running && Supports(d, XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", False));
}

QByteArray StartupRemoveMessage(const QByteArray& id) {
  QByteArray quoted;
  for (char c : id) {
    if (c == ' ' || c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return "remove: ID=" + quoted + '\0';
}

namespace {

// Waits for the first expose of a window and then gives it the keyboard.
class KeyboardOnExpose : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<QWindow*>(watched);
    if (window && event->type() == kExposeEvent && window->isExposed()) {
      if (Display* d = XDisplay()) {
        XSetInputFocus(d, window->winId(), RevertToParent, CurrentTime);
        XFlush(d);
      }
      deleteLater();
    }
    return false;
  }
};

}  // namespace

void GiveKeyboardWhenShown(QWidget* widget) {
  if (!widget || WindowManagerTakesFullScreen() || !XDisplay()) return;
  widget->winId();  // the native window, made now if not yet
  QWindow* window = widget->windowHandle();
  if (!window) return;
  if (window->isExposed()) {
    Display* d = XDisplay();
    XSetInputFocus(d, window->winId(), RevertToParent, CurrentTime);
    XFlush(d);
    return;
  }
  window->installEventFilter(new KeyboardOnExpose(window));
}

void EndStartupNotice(QWindow* window, const QByteArray& id) {
  Display* d = XDisplay();
  if (!d || id.isEmpty()) return;
  if (window) {
    XChangeProperty(d, window->winId(), XInternAtom(d, "_NET_STARTUP_ID", False),
                    XInternAtom(d, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(id.constData()), int(id.size()));
  }
  // The message goes in pieces of 20 bytes through a window of our own, the
  // first marked as the beginning.
  const ::Window root = DefaultRootWindow(d);
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  const ::Window sender = XCreateWindow(d, root, -100, -100, 1, 1, 0, CopyFromParent, InputOnly,
                                        CopyFromParent, CWOverrideRedirect, &attributes);
  const QByteArray message = StartupRemoveMessage(id);
  const Atom begin = XInternAtom(d, "_NET_STARTUP_INFO_BEGIN", False);
  const Atom more = XInternAtom(d, "_NET_STARTUP_INFO", False);
  for (qsizetype at = 0; at < message.size(); at += 20) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = sender;
    event.xclient.message_type = at == 0 ? begin : more;
    event.xclient.format = 8;
    std::memcpy(event.xclient.data.b, message.constData() + at,
                size_t(std::min<qsizetype>(20, message.size() - at)));
    XSendEvent(d, root, False, PropertyChangeMask, &event);
  }
  XDestroyWindow(d, sender);
  XFlush(d);
}

}  // namespace tindora
