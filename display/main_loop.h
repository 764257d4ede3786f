#pragma once
// The game's one loop: a 50 ms poll tick that keeps free games going, runs the
// reel animation while reels spin and starts the next game under auto play;
// the 10 ms animation step; the auto-play button; the repaint after a paint.
//
// The animation sleeps between steps: a pump timer wakes when the next 10 ms
// period of the counter can have passed, polls the ticker and goes back to the
// event loop, so clicks and other timers run between steps without any
// nested loop.
#include "display/animation_ticker.h"
#include "display/win_lines.h"
#include "engine/game.h"
#include "platform/timer.h"

namespace tindora {

class MainLoop {
 public:
  MainLoop(Services& services, Game& game, GameControls& controls, WinLines& winLines);

  // The poll tick starts running (the end of start-up).
  void Start();

  void PollTick();
  void OnTimer();
  // The ticker's period is set; it steps the reels while the game spins.
  void StartAnimation();
  // The main window needs painting: the reels are redrawn 20 ms later.
  void Paint();
  void RepaintTick();

  AnimationTicker animation;  // the 10 ms animation ticker
  Timer pollTimer;            // 50 ms, always running
  Timer repaintTimer;         // 20 ms, once after a paint
  Timer animationPump;        // wakes the animation between steps

  int Steps() const { return steps_; }

 private:
  void PumpTick();
  void ArmPump();
  bool Spinning() const { return game_.CurrentPhase() == Phase::Spinning; }

  Services& services_;
  Game& game_;
  GameControls& controls_;
  WinLines& winLines_;
  int steps_ = 0;
};

}  // namespace tindora
