// Wins are counted into the credits over ticks of 100 ms; the next game waits.
// The account has booked the whole win already: the count-up only shows it
// arriving (the scored counter) and raises the gate of a game's start.
#include "engine/game.h"
#include "platform/conversions.h"

namespace tindora {

void Game::CountUpWins(std::int64_t credits) {
  // A count-up still running is finished at once, so no credit is lost.
  if (state_.countUpLeft > 0)
    state_.creditValue += state_.countUpLeft;
  state_.countUpLeft = static_cast<std::int32_t>(credits);
  std::int64_t step = WholeNumber(static_cast<double>(credits) / 10.0);
  if (step < 1) step = 1;
  state_.countUpStep = static_cast<std::int32_t>(step);
  controls_.countUpWinsTimer.SetEnabled(true);
  On(credits > 0 ? PhaseEvent::CountUpStarted : PhaseEvent::AllCounted);
  Tell(News::Money);
}

void Game::CountUpTick() {
  if (state_.countUpLeft == 0) {
    controls_.countUpWinsTimer.SetEnabled(false);
    UpdateReturnPercent();
    On(PhaseEvent::CountUpOver);
    return;
  }
  if (state_.countUpLeft < state_.countUpStep) state_.countUpStep = state_.countUpLeft;
  state_.creditValue += state_.countUpStep;
  state_.countUpLeft -= state_.countUpStep;
  Tell(News::Money);
  if (state_.countUpLeft == 0) On(PhaseEvent::AllCounted);
}

void Game::UpdateReturnPercent() {
  if (!PercentMode()) return;
  const std::int64_t scored = ScoredMeter();
  const std::int64_t played = PlayedMeter();
  if (scored == 0) return;
  // Scored credits with nothing played (the game type was switched during a
  // count-up) have no percentage; the caption keeps its text.
  if (played == 0) return;
  controls_.returnPercentLabel.SetCaption(
      PlainForm(static_cast<double>(scored) / static_cast<double>(played) * 100.0));
}

}  // namespace tindora
