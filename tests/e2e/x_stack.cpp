// The stacking of top-level X windows, for tests without a window manager.
// Usage: x_stack cover WINDOW SECONDS   maps a plain window over WINDOW,
//                                        prints its id, keeps it SECONDS
//        x_stack above A B               exit 0 when A lies above B
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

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
  else if (argc == 4 && std::strcmp(argv[1], "above") == 0)
    status = IsAbove(d, std::strtoul(argv[2], nullptr, 0), std::strtoul(argv[3], nullptr, 0));
  else
    std::fprintf(stderr, "usage: x_stack cover WINDOW SECONDS | x_stack above A B\n");
  XCloseDisplay(d);
  return status;
}
