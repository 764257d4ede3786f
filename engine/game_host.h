#pragma once
// What the game's flow asks of the main window: effects owned by the layers
// above the engine (the animation ticker, the drawing of reels at rest, win
// lines and scatter frames, the player menu, the gamble screen). One narrow
// port, implemented by the main window.
#include <cstdint>

#include "engine/game_history.h"

namespace tindora {

class GameHost {
 public:
  virtual ~GameHost() = default;
  // The 10 ms animation ticker: enabled exactly while reels spin.
  virtual bool AnimationEnabled() const = 0;
  virtual void SetAnimationEnabled(bool on) = 0;
  // Draws reel 1..5 whole, at rest as it came to rest under `rowOrder`.
  virtual void DrawReelAtRest(int reel, std::int16_t rowOrder) = 0;
  // Frames the held scatters on the reel window while a series runs.
  virtual void FrameHeldScatters() = 0;
  virtual void EraseWinLines() = 0;
  virtual void DrawWinLine(int line) = 0;
  // A game was settled with a win and its lines drawn: the win may be shown
  // off until the next game.
  virtual void WinSettled(const PlayedGame& /*game*/) {}
  // Shows the player menu without blocking.
  virtual void ShowPlayerMenu() = 0;
  // While the gamble screen is open it has the win; no game may start.
  virtual bool GambleOpen() const = 0;
};

}  // namespace tindora
