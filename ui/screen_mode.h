#pragma once
// The screen size: remembered at start, the game's 800 by 600 scene while it
// runs, the user's desktop again on Quit. The user's display mode is never
// changed; the front end scales the scene to the screen.
#include "platform/display.h"

namespace tindora {

class ScreenMode {
 public:
  explicit ScreenMode(Display& display) : display_(display) {}
  void SaveScreenSize();
  void SetScreenSize(int width, int height);
  int SavedScreenWidth() const { return savedWidth_; }
  int SavedScreenHeight() const { return savedHeight_; }

 private:
  Display& display_;
  int savedWidth_ = 0, savedHeight_ = 0;
};

}  // namespace tindora
