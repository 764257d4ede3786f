#pragma once
// When a screen that lies over the whole game (the history, the rules) may
// open: the game at rest, with no auto play, no free game due and no gamble,
// so nothing of the game can change underneath it.
namespace tindora {

class Game;

bool QuietForScreens(const Game& game);

}  // namespace tindora
