#include "ui/quiet_game.h"

#include "ui/main_window.h"

namespace tindora {

bool QuietForScreens(const MainWindow& mainWindow) {
  const Game& game = mainWindow.game;
  return game.AtRest() && !game.state.autoPlayOn && !game.controls.freeGamesTimer.Enabled() &&
         !mainWindow.GambleOpen();
}

}  // namespace tindora
