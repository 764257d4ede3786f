#pragma once
// What the game's flow asks of the main window: effects owned by the layers
// above the engine (the drawing of reels at rest, win lines and scatter
// frames, the screens it opens). One narrow port, implemented by the main window.
// The flow's phase is the engine's own (Game::CurrentPhase): the animation
// steps while it says the reels turn.
#include <cstdint>

#include "engine/game_history.h"

namespace tindora {

// The screens a player's command may open through the game.
enum class Opening { PlayerMenu, ScoreCard, History, Rules, AutoPlayChoice, Gamble };

class GameHost {
 public:
  virtual ~GameHost() = default;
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
  // Opens a screen the phase allowed; true when it shows.
  virtual bool Open(Opening opening) = 0;
  // Quit paid out: the program ends with `status`.
  virtual void ProgramEnds(int status) = 0;
  // A reality check fell due: its question shows until it is answered.
  virtual void ShowRealityCheck() {}
};

}  // namespace tindora
