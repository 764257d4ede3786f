#include "display/main_loop.h"

#include <algorithm>

#include "display/reel_drawing.h"

namespace tindora {

MainLoop::MainLoop(Services& services, Game& game, WinLines& winLines)
    : animation(services.clock, [this] { OnTimer(); }),
      pollTimer(services.loop, "pollTimer", 50),
      repaintTimer(services.loop, "repaintTimer", 20),
      animationPump(services.loop, "animationPump", 10),
      services_(services),
      game_(game),
      winLines_(winLines) {
  pollTimer.onTick = [this] { PollTick(); };
  repaintTimer.onTick = [this] { RepaintTick(); };
  animationPump.onTick = [this] { PumpTick(); };
}

void MainLoop::Start() {
  pollTimer.SetEnabled(true);
}

void MainLoop::PollTick() {
  GameState& s = game_.state;
  // The session line keeps time; a reality check due at rest comes first.
  game_.ShowSessionFacts();
  if (game_.RealityCheckDue()) game_.OpenRealityCheck();
  if (s.freeGamesLeft <= 0) s.playFreeRequested = false;
  if (game_.May(Request::StartSpin) && game_.CreditValue() >= game_.Stake() &&
      s.freeGamesLeft > 0 && s.playFreeRequested)
    game_.controls.freeGamesTimer.SetEnabled(true);
  if (s.freeGamesLeft == -1) s.freeGamesWon = 0;

  // The spin runs on the pump; the poll tick only starts it.
  if (Spinning() && s.pollRunning && !animationPump.Enabled()) PumpTick();

  if (s.autoPlayOn && game_.May(Request::StartSpin)) game_.PlayGame();
}

void MainLoop::PumpTick() {
  animationPump.SetEnabled(false);
  if (!Spinning() || !game_.state.pollRunning) return;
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
  PixelCanvas& target = *game_.controls.reelWindow.Surface();
  bool moving = false;
  for (int reel = 1; reel <= kReels; ++reel)
    if (AnimateReel(game_.reels(reel), target)) moving = true;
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
  const GameState& s = game_.state;
  for (int reel = 1; reel <= kReels; ++reel)
    RepaintReel(game_.reels(reel), s.holdFlags[reel] ? s.holdRowOrders[reel] : s.rowOrder,
                *game_.controls.reelWindow.Surface());
  winLines_.RedrawWinLines();
  FrameHeldScatters(game_.state, game_.controls, game_.reels);
  repaintTimer.SetEnabled(false);
}

}  // namespace tindora
