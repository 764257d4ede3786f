#pragma once
// A screen that is never covered: showing a window paints it once, as the
// first expose of a real window does.
#include "platform/window.h"

namespace tindora {

class HeadlessPresenter : public WindowPresenter {
 public:
  void WindowShown(Window& window) override {
    ++shows;
    if (window.onPaint) window.onPaint();
  }
  void WindowHidden(Window&) override {}
  void WindowUnloaded(Window&) override {}
  void WindowChanged(Window&, Rect) override { ++changes; }
  void WindowRefresh(Window&) override {}
  int shows = 0;
  int changes = 0;
};

}  // namespace tindora
