#include "ui/double_up_wiring.h"

namespace tindora {

DoubleUpWiring::DoubleUpWiring(MainWindow& mainWindow)
    : mainWindow_(mainWindow),
      screen(mainWindow.services.loop, mainWindow.services.clock, mainWindow.services.random,
             mainWindow.services.sound, *this) {
  mainWindow.game.controls.doubleUpButton.onClick = [this] {
    // The screen appears where the main window is shown.
    if (!screen.Presenter()) screen.SetPresenter(mainWindow_.Presenter());
    screen.DoubleUpClick();
  };
  mainWindow.gambleOpen = [this] { return screen.Visible(); };

  // The screen lies over the whole main window; a click that reaches the
  // main window anyway (a front end that does not stack windows, a test)
  // must not bet, change lines, open the menu or quit while the win is out.
  for (Control* control : mainWindow.Controls()) {
    if (!control->onClick) continue;
    control->onClick = [this, handler = std::move(control->onClick)] {
      if (!screen.Visible()) handler();
    };
  }

  // Quit closes every window.
  mainWindow.closeOtherWindows = [this, others = std::move(mainWindow.closeOtherWindows)] {
    if (others) others();
    screen.Unload();
  };
}

void DoubleUpWiring::EndDoubleUpOffer() {
  mainWindow_.game.controls.doubleUpButton.SetVisible(false);
  mainWindow_.game.state.doubUpStake = 0;
}

void DoubleUpWiring::BetSettled(const std::string& choice, const std::string& card, bool won,
                                std::int64_t amount) {
  // The player holds the balance and the amount the gamble will hand back.
  Game& game = mainWindow_.game;
  game.history.AddGamble({choice, card, won, game.PlayedMeter() + amount});
}

void DoubleUpWiring::SetLastWinCaption(const std::string& caption) {
  mainWindow_.game.controls.wonValueLabel.SetCaption(caption);
}

}  // namespace tindora
