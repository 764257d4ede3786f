#pragma once
// The counters of the main window under the two game types: "Credits" shows
// the balance alone, "Percent" what was played, scored and returned.
#include "engine/game_controls.h"

namespace tindora {

// Switches the counters between "Percent" (true) and "Credits" (false) and
// zeroes them.
void SetGameType(GameControls& controls, bool percent);

}  // namespace tindora
