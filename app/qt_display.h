#pragma once
// The display as the game sees it. The user's display mode is never
// changed: the game's 800 by 600 screen is the scene shown full screen (or
// in a window with --windowed), and the game reads the screen as 800 by 600
// while it is shown that way.
#include <functional>

#include "app/scene_view.h"
#include "platform/display.h"

namespace tindora {

class QtDisplay : public Display {
 public:
  QtDisplay(SceneView& view, bool windowed) : view_(view), windowed_(windowed) {}
  // An ordinary window, not full screen, when the game takes its screen.
  void SetWindowed(bool windowed) { windowed_ = windowed; }
  // Called just before the game gives its screen back (Quit), while the
  // window is still shown as the player had it.
  std::function<void()> beforeSceneEnds;

  Size DesktopSize() override;
  Size ScreenSize() override;
  void SetScreenSize(int width, int height) override;


 private:
  SceneView& view_;
  bool windowed_;
  bool sceneMode_ = false;
};

}  // namespace tindora
