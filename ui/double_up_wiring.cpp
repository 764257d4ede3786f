#include "ui/double_up_wiring.h"

namespace tindora {

DoubleUpWiring::DoubleUpWiring(MainWindow& mainWindow)
    : mainWindow_(mainWindow),
      screen(mainWindow.services.loop, mainWindow.services.clock, mainWindow.services.random,
             mainWindow.services.sound, *this) {}

void DoubleUpWiring::ShowAccount() {
  // The win on the gamble is no longer offered.
  if (mainWindow_.game.account.State().gambleOpen) mainWindow_.game.state.doubUpStake = 0;
  mainWindow_.game.ShowAccount();
}

}  // namespace tindora
