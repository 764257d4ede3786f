/*
 * Keeps the desktop's current width and height, and sets the screen size through the display it
 * holds.
 */
#include "ui/mod_res.h"

namespace tindora {

void modRes::SaveScreenSize() {
  const Size desktop = display_.DesktopSize();
  savedWidth_ = desktop.width;
  savedHeight_ = desktop.height;
}

void modRes::SetScreenSize(int width, int height) { display_.SetScreenSize(width, height); }

}  // namespace tindora
