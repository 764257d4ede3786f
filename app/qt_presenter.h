#pragma once
// Shows window records in the scene view: a record shown goes on top of the
// stack, a record hidden or unloaded leaves it; when the last one is
// unloaded the view closes.
#include "app/scene_view.h"
#include "platform/window.h"

namespace tindora {

class QtPresenter : public WindowPresenter {
 public:
  explicit QtPresenter(SceneView& view) : view_(view) {}

  // Makes this the record's presenter.
  void Attach(Window& window) { window.SetPresenter(this); }

  void WindowShown(Window& window) override;
  void WindowHidden(Window& window) override;
  void WindowUnloaded(Window& window) override;
  void WindowChanged(Window& window, Rect area) override;
  void WindowRefresh(Window& window) override;

 private:
  SceneView& view_;
};

}  // namespace tindora
