#include "display/main_loop.h"

#include <algorithm>

#include "engine/scoring.h"

namespace tindora {

MainLoop::MainLoop(Services& services, Game& game, WinLines& winLines)
    : animation(services.clock, [this] { OnTimer(); }),
      LowStressPoll(services.loop, "LowStressPoll", 50),
      RepaintTimer(services.loop, "RepaintTimer", 20),
      AnimationPump(services.loop, "AnimationPump", 10),
      services_(services),
      game_(game),
      winLines_(winLines) {
  LowStressPoll.OnTick = [this] { PollTick(); };
  RepaintTimer.OnTick = [this] { RepaintTick(); };
  AnimationPump.OnTick = [this] { PumpTick(); };
  game_.controls.AutoPlay.OnClick = [this] { AutoPlayClick(); };
}

void MainLoop::Start() { LowStressPoll.SetEnabled(true); }

void MainLoop::PollTick() {
  GameState& s = game_.state;
  if (s.FreeGamesLeft <= 0) s.PlayFreeRequested = false;
  if (CanStartGame() && s.FreeGamesLeft > 0 && s.PlayFreeRequested)
    game_.controls.tmrFreeGames.SetEnabled(true);
  if (s.FreeGamesLeft == -1) s.FreeGamesWon = 0;

  // The spin runs on the pump; the poll tick only starts it.
  if (animation.Enabled() && s.PollRunning && !AnimationPump.Enabled()) PumpTick();

  if (s.AutoPlayOn && !animation.Enabled() && s.CountUpLeft == 0 && s.GameReady)
    game_.PlayGame();
}

void MainLoop::PumpTick() {
  AnimationPump.SetEnabled(false);
  if (!animation.Enabled() || !game_.state.PollRunning) return;
  animation.PollTimer();
  if (animation.Enabled()) ArmPump();
}

void MainLoop::ArmPump() {
  // Sleep until about when the period ends; the ticker itself decides
  // whether it has passed, and a wake-up that came early polls again 1 ms on.
  const std::int64_t ticks = animation.TicksToNextPeriod();
  const std::int64_t f = std::max<std::int64_t>(animation.Frequency(), 1);
  const std::int64_t ms = std::clamp<std::int64_t>(ticks * 1000 / f, 1, 10);
  AnimationPump.SetInterval(static_cast<int>(ms));
  AnimationPump.SetEnabled(true);
}

void MainLoop::OnTimer() {
  ++steps_;
  PixelCanvas& target = *game_.controls.Target.Surface();
  bool moving = false;
  for (int reel = 1; reel <= kReels; ++reel)
    if (game_.reels(reel).Animate(target)) moving = true;
  if (!moving) {
    animation.Enabled(false);
    game_.OnReelsStopped();
  }
}

bool MainLoop::CanStartGame() const {
  const GameState& s = game_.state;
  return game_.CreditValue() >= game_.Stake() && s.CountUpLeft == 0 && !animation.Enabled() &&
         s.GameReady;
}

void MainLoop::AutoPlayClick() {
  GameState& s = game_.state;
  GameControls& c = game_.controls;
  if (s.AutoPlayOn) {
    s.AutoPlayOn = false;
    c.AutoPlay.SetPicture(c.imgAutoPlay.Picture());
  } else {
    s.AutoPlayOn = true;
    c.AutoPlay.SetPicture(c.imgAutoPlayStop.Picture());
    game_.PlayGame();
  }
}

void MainLoop::Paint() { RepaintTimer.SetEnabled(true); }

void MainLoop::RepaintTick() {
  const GameState& s = game_.state;
  for (int reel = 1; reel <= kReels; ++reel)
    game_.reels(reel).repaint(s.HoldFlags[reel] ? s.HoldRowOrders[reel] : s.RowOrder,
                              *game_.controls.Target.Surface());
  winLines_.RedrawWinLines();
  FrameHeldScatters(game_.state, game_.controls, game_.reels);
  RepaintTimer.SetEnabled(false);
}

}  // namespace tindora
