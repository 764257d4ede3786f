/*
 * Records the desktop size and passes screen size requests straight to the display.
 */
#include "ui/screen_mode.h"

namespace tindora {

void ScreenMode::SaveScreenSize() {
  const Size desktop = display_.DesktopSize();
  savedWidth_ = desktop.width;
  savedHeight_ = desktop.height;
}

void ScreenMode::SetScreenSize(int width, int height) {
  display_.SetScreenSize(width, height);
}

}  // namespace tindora
