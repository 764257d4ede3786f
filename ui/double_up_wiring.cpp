#include "ui/double_up_wiring.h"

namespace tindora {

DoubleUpWiring::DoubleUpWiring(MainWindow& mainWindow)
    : mainWindow_(mainWindow),
      screen(mainWindow.services.loop, mainWindow.services.clock, mainWindow.services.random,
             mainWindow.services.sound, *this) {
  // The screen appears where the main window is shown.
  mainWindow.game.controls.doubleUpButton.onClick = [this] {
    if (!screen.Presenter()) screen.SetPresenter(mainWindow_.Presenter());
    screen.DoubleUpClick();
  };
  mainWindow.resumeGamble = [this] {
    if (!screen.Presenter()) screen.SetPresenter(mainWindow_.Presenter());
    screen.Resume();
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

  // The end of the program closes every window.
  mainWindow.closeOtherWindows = [this, others = std::move(mainWindow.closeOtherWindows)] {
    if (others) others();
    screen.Unload();
  };
}

void DoubleUpWiring::ShowAccount() {
  // The win on the gamble is no longer offered.
  if (mainWindow_.game.account.State().gambleOpen) mainWindow_.game.state.doubUpStake = 0;
  mainWindow_.game.ShowAccount();
}

}  // namespace tindora
