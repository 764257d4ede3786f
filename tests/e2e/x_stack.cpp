// The stacking of top-level X windows, and the desktop's launch notices.
// Usage: x_stack cover WINDOW SECONDS   maps a plain window over WINDOW,
//                                        prints its id, keeps it SECONDS
//        x_stack above A B               exit 0 when A lies above B
//        x_stack notices SECONDS         prints "ready", then each startup
//                                        notice message sent to the root
//                                        window within SECONDS, one a line
#include <X11/Xlib.h>
#include <sys/select.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

// The child of the root window that holds `w` (itself without a window manager).
Window TopLevel(Display* d, Window w) {
  for (;;) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(d, w, &root, &parent, &children, &count)) return 0;
    if (children) XFree(children);
    if (parent == root) return w;
    w = parent;
  }
}

int CoverWindow(Display* d, Window target, int seconds) {
  XWindowAttributes a{};
  if (!XGetWindowAttributes(d, target, &a)) return 1;
  int x = 0, y = 0;
  Window child = 0;
  XTranslateCoordinates(d, target, DefaultRootWindow(d), 0, 0, &x, &y, &child);
  const Window cover = XCreateSimpleWindow(d, DefaultRootWindow(d), x, y, a.width, a.height, 0, 0,
                                           WhitePixel(d, DefaultScreen(d)));
  XStoreName(d, cover, "cover");
  XMapRaised(d, cover);
  XSync(d, False);
  std::printf("%lu\n", cover);
  std::fflush(stdout);
  sleep(static_cast<unsigned>(seconds));
  return 0;
}

int IsAbove(Display* d, Window a, Window b) {
  a = TopLevel(d, a);
  b = TopLevel(d, b);
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return 2;
  int ia = -1, ib = -1;  // children come bottom first
  for (unsigned int i = 0; i < count; ++i) {
    if (children[i] == a) ia = static_cast<int>(i);
    if (children[i] == b) ib = static_cast<int>(i);
  }
  if (children) XFree(children);
  if (ia < 0 || ib < 0) return 2;
  return ia > ib ? 0 : 1;
}

// Startup notices arrive as client messages to the root window in pieces of
// 20 bytes, the first of type _NET_STARTUP_INFO_BEGIN, the message ending in
// a zero byte.
int WatchNotices(Display* d, int seconds) {
  const ::Window root = DefaultRootWindow(d);
  XSelectInput(d, root, PropertyChangeMask);
  const Atom begin = XInternAtom(d, "_NET_STARTUP_INFO_BEGIN", False);
  const Atom more = XInternAtom(d, "_NET_STARTUP_INFO", False);
  XSync(d, False);
  std::printf("ready\n");
  std::fflush(stdout);
  std::map<::Window, std::string> partial;  // by the window that sends
  const int fd = ConnectionNumber(d);
  for (int waited = 0; waited < seconds * 10;) {
    if (!XPending(d)) {
      fd_set read;
      FD_ZERO(&read);
      FD_SET(fd, &read);
      timeval tenth{0, 100000};
      if (select(fd + 1, &read, nullptr, nullptr, &tenth) == 0) ++waited;
      continue;
    }
    XEvent e;
    XNextEvent(d, &e);
    if (e.type != ClientMessage || e.xclient.format != 8) continue;
    if (e.xclient.message_type != begin && e.xclient.message_type != more) continue;
    std::string& text = partial[e.xclient.window];
    if (e.xclient.message_type == begin) text.clear();
    const char* bytes = e.xclient.data.b;
    const std::size_t length = strnlen(bytes, 20);
    text.append(bytes, length);
    if (length < 20) {
      std::printf("%s\n", text.c_str());
      std::fflush(stdout);
      partial.erase(e.xclient.window);
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "x_stack: cannot open the display\n");
    return 2;
  }
  int status = 2;
  if (argc == 4 && std::strcmp(argv[1], "cover") == 0)
    status = CoverWindow(d, std::strtoul(argv[2], nullptr, 0), std::atoi(argv[3]));
  else if (argc == 3 && std::strcmp(argv[1], "notices") == 0)
    status = WatchNotices(d, std::atoi(argv[2]));
  else if (argc == 4 && std::strcmp(argv[1], "above") == 0)
    status = IsAbove(d, std::strtoul(argv[2], nullptr, 0), std::strtoul(argv[3], nullptr, 0));
  else
    std::fprintf(
        stderr,
        "usage: x_stack cover WINDOW SECONDS | x_stack above A B | x_stack notices SECONDS\n");
  XCloseDisplay(d);
  return status;
}
