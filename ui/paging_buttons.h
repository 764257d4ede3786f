#pragma once
// Previous, Next and Close of the screens that lie over the whole game (the
// history, the rules): pictured like the main window's buttons, in the same
// places on each, so a player finds them where they were.
#include "platform/colour.h"
#include "platform/controls.h"
#include "platform/window.h"

namespace tindora {

void PlacePagingButtons(Window& screen, Button& previous, Button& next, Button& close,
                        Rgb background);

}  // namespace tindora
