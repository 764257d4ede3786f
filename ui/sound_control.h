#pragma once
// The sound control of the main window: a button above Scorecard and Quit
// (its place is in the main window's layout)
// whose speaker shows how loud the game plays. A click steps it loud,
// medium, soft, silent and loud again; the keys reach the finer steps. Each
// change is heard at once and kept in the preferences. It is the game's own
// addition and stands where no other control does.
#include "platform/controls.h"
#include "platform/services.h"

namespace tindora {

class SoundControl {
 public:
  explicit SoundControl(Services& services);

  Button button{"soundButton"};

  void Step();        // the click
  void Louder();      // +
  void Softer();      // -
  void SwitchMute();  // M

 private:
  void Apply(SoundLevel level);
  void ShowLevel();

  Services& services_;
};

}  // namespace tindora
