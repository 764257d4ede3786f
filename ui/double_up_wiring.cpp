#include "ui/double_up_wiring.h"

namespace tindora {

DoubleUpWiring::DoubleUpWiring(MainWindow& mainWindow)
    : mainWindow_(mainWindow),
      screen(mainWindow.services.loop, mainWindow.services.clock, mainWindow.services.random,
             mainWindow.services.sound, *this) {}

void DoubleUpWiring::EndDoubleUpOffer() {
  mainWindow_.game.controls.doubleUpButton.SetVisible(false);
  mainWindow_.game.state.doubUpStake = 0;
}

void DoubleUpWiring::SetLastWinCaption(const std::string& caption) {
  mainWindow_.game.controls.wonValueLabel.SetCaption(caption);
}

}  // namespace tindora
