#include "display/main_loop.h"

#include <algorithm>

#include "display/reel_drawing.h"

namespace tindora {

MainLoop::MainLoop(Services& services, Game& game, GameControls& controls, WinLines& winLines)
    : animation(services.clock, [this] { OnTimer(); }),
      pollTimer(services.loop, "pollTimer", 50),
      repaintTimer(services.loop, "repaintTimer", 20),
      animationPump(services.loop, "animationPump", 10),
      services_(services),
      game_(game),
      controls_(controls),
      winLines_(winLines) {
  pollTimer.onTick = [this] { PollTick(); };
  repaintTimer.onTick = [this] { RepaintTick(); };
  animationPump.onTick = [this] { PumpTick(); };
}

void MainLoop::Start() {
  pollTimer.SetEnabled(true);
}

void MainLoop::PollTick() {
  // The game's own rules first (the session line, the reality check, the
  // free games going on), then the spin, then auto play's next game.
  game_.PollTick();
  // The spin runs on the pump; the poll tick only starts it.
  if (Spinning() && game_.State().pollRunning && !animationPump.Enabled()) PumpTick();
  game_.NextAutoPlayGame();
}

void MainLoop::PumpTick() {
  animationPump.SetEnabled(false);
  if (!Spinning() || !game_.State().pollRunning) return;
  animation.PollTimer();
  if (Spinning()) ArmPump();
}

void MainLoop::ArmPump() {
  // Sleep until about when the period ends; the ticker itself decides
  // whether it has passed, and a wake-up that came early polls again 1 ms on.
  const std::int64_t ticks = animation.TicksToNextPeriod();
  const std::int64_t f = std::max<std::int64_t>(animation.Frequency(), 1);
  const std::int64_t ms = std::clamp<std::int64_t>(ticks * 1000 / f, 1, 10);
  animationPump.SetInterval(static_cast<int>(ms));
  animationPump.SetEnabled(true);
}

void MainLoop::OnTimer() {
  ++steps_;
  PixelCanvas& target = *controls_.reelWindow.Surface();
  bool moving = false;
  for (int reel = 1; reel <= kReels; ++reel)
    if (AnimateReel(game_.ReelsToDraw()(reel), target)) moving = true;
  if (!moving) game_.OnReelsStopped();
}

void MainLoop::StartAnimation() {
  // The ticker only measures the 10 ms periods; whether a step is due at
  // all is the game's phase.
  animation.Init(10);
  animation.Enabled(true);
}

void MainLoop::Paint() {
  repaintTimer.SetEnabled(true);
}

void MainLoop::RepaintTick() {
  const GameState& s = game_.State();
  for (int reel = 1; reel <= kReels; ++reel)
    RepaintReel(game_.ReelsToDraw()(reel), s.holdFlags[reel] ? s.holdRowOrders[reel] : s.rowOrder,
                *controls_.reelWindow.Surface());
  winLines_.RedrawWinLines();
  FrameHeldScatters(s, controls_, game_.Reels());
  repaintTimer.SetEnabled(false);
}

}  // namespace tindora
