/*
 * Defers the full-screen open question to the game's OpenScreen request check.
 */
#include "ui/quiet_game.h"

#include "engine/game.h"

namespace tindora {

bool QuietForScreens(const Game& game) {
  return game.May(Request::OpenScreen);
}

}  // namespace tindora
