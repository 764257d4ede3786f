#include "app/qt_display.h"

#include <QGuiApplication>
#include <QScreen>

namespace tindora {

Size QtDisplay::DesktopSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {kSceneWidth, kSceneHeight};
  const QSize size = screen->size();
  return {size.width(), size.height()};
}

Size QtDisplay::ScreenSize() {
  if (sceneMode_) return {kSceneWidth, kSceneHeight};
  return DesktopSize();
}

void QtDisplay::SetScreenSize(int width, int height) {
  const bool sceneMode = width == kSceneWidth && height == kSceneHeight;
  if (sceneMode_ && !sceneMode && beforeSceneEnds) beforeSceneEnds();
  sceneMode_ = sceneMode;
  // Leaving the scene's size also leaves full screen; --windowed keeps the
  // ordinary window either way.
  view_.SetFullScreenWanted(sceneMode_ && !windowed_);
}

}  // namespace tindora
