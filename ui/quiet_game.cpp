#include "ui/quiet_game.h"

#include "ui/main_window.h"

namespace tindora {

bool QuietForScreens(const MainWindow& mainWindow) {
  return mainWindow.game.May(Request::OpenScreen);
}

}  // namespace tindora
