#include "ui/double_up_wiring.h"

namespace tindora {

DoubleUpWiring::DoubleUpWiring(Form1& form)
    : form_(form),
      screen(form.services.loop, form.services.clock, form.services.random, form.services.sound,
             *this) {
  form.game.controls.cmdDoubleUp.OnClick = [this] {
    // The screen appears where the main window is shown.
    if (!screen.Presenter()) screen.SetPresenter(form_.Presenter());
    screen.cmdDoubleUpClick();
  };
  form.gambleOpen = [this] { return screen.Visible(); };

  // The screen lies over the whole main window; a click that reaches the
  // main window anyway (a front end that does not stack windows, a test)
  // must not bet, change lines, open the menu or quit while the win is out.
  for (Control* control : form.Controls()) {
    if (!control->OnClick) continue;
    control->OnClick = [this, handler = std::move(control->OnClick)] {
      if (!screen.Visible()) handler();
    };
  }

  // Quit closes every window.
  form.closeOtherWindows = [this, others = std::move(form.closeOtherWindows)] {
    if (others) others();
    screen.Unload();
  };
}

void DoubleUpWiring::EndDoubleUpOffer() {
  form_.game.controls.cmdDoubleUp.SetVisible(false);
  form_.game.state.DoubUpStake = 0;
}

void DoubleUpWiring::SetLastWinCaption(const std::string& caption) {
  form_.game.controls.lblWonValue.SetCaption(caption);
}

}  // namespace tindora
