#pragma once
// The display as the game sees it. The user's display mode is never
// changed: the game's 800 by 600 screen is the scene shown full screen (or
// in a window with --windowed), and the game reads the screen as 800 by 600
// while it is shown that way.
#include "app/scene_view.h"
#include "platform/display.h"

namespace tindora {

class QtDisplay : public Display {
 public:
  QtDisplay(SceneView& view, bool windowed) : view_(view), windowed_(windowed) {}

  Size DesktopSize() override;
  Size ScreenSize() override;
  void SetScreenSize(int width, int height) override;

  bool SceneMode() const { return sceneMode_; }

 private:
  SceneView& view_;
  bool windowed_;
  bool sceneMode_ = false;
};

}  // namespace tindora
