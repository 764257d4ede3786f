#pragma once
// A screen that is never covered: showing a window paints it once, as the
// first expose of a real window does. It stacks the windows shown as the Qt
// scene does: a window shown goes on top unless it is there already, a
// window hidden or unloaded leaves.
#include <algorithm>
#include <vector>

#include "platform/window.h"

namespace tindora {

class HeadlessPresenter : public WindowPresenter {
 public:
  void WindowShown(Window& window) override {
    ++shows;
    if (std::find(stack.begin(), stack.end(), &window) == stack.end()) stack.push_back(&window);
    if (window.onPaint) window.onPaint();
  }
  void WindowHidden(Window& window) override { Leave(window); }
  void WindowUnloaded(Window& window) override { Leave(window); }
  void WindowChanged(Window&, Rect) override { ++changes; }
  void WindowRefresh(Window&) override {}
  int shows = 0;
  int changes = 0;
  std::vector<const Window*> stack;  // the last on top

 private:
  void Leave(const Window& window) {
    stack.erase(std::remove(stack.begin(), stack.end(), &window), stack.end());
  }
};

}  // namespace tindora
