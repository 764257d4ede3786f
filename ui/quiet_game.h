#pragma once
// When a screen that lies over the whole game (the history, the rules) may
// open: the game at rest, with no auto play, no free game due and no gamble,
// so nothing of the game can change underneath it.
namespace tindora {

class MainWindow;

bool QuietForScreens(const MainWindow& mainWindow);

}  // namespace tindora
