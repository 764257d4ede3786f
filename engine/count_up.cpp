// Wins are counted into the credits over ticks of 100 ms; the next game waits.
#include "engine/game.h"
#include "platform/conversions.h"

namespace tindora {

void Game::CountUpWins(std::int64_t credits) {
  // A count-up still running is finished at once, so no credit is lost.
  if (state.CountUpLeft > 0) {
    const std::int64_t rest = state.CountUpLeft;
    controls.lblCreditValue.SetCaption(SignedForm(CreditValue() + rest));
    SetScoredMeter(ScoredMeter() + rest);
  }
  state.CountUpLeft = static_cast<std::int32_t>(credits);
  std::int64_t step = WholeNumber(static_cast<double>(credits) / 10.0);
  if (step < 1) step = 1;
  state.CountUpStep = static_cast<std::int32_t>(step);
  controls.tmrCountUpWins.SetEnabled(true);
}

void Game::CountUpTick() {
  if (state.CountUpLeft == 0) {
    controls.tmrCountUpWins.SetEnabled(false);
    UpdateReturnPercent();
    return;
  }
  if (state.CountUpLeft < state.CountUpStep) state.CountUpStep = state.CountUpLeft;
  controls.lblCreditValue.SetCaption(SignedForm(CreditValue() + state.CountUpStep));
  SetScoredMeter(ScoredMeter() + state.CountUpStep);
  state.CountUpLeft -= state.CountUpStep;
}

void Game::UpdateReturnPercent() {
  if (!state.PercentMode) return;
  const auto scored = StrictParse(controls.scored.Caption());
  const auto played = StrictParse(controls.played.Caption());
  if (!scored || *scored == 0) return;
  // Scored credits with nothing played (the game type was switched during a
  // count-up) have no percentage; the caption keeps its text.
  if (!played || *played == 0) return;
  controls.percent.SetCaption(PlainForm(*scored / *played * 100.0));
}

}  // namespace tindora
