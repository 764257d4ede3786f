#include "engine/game.h"

#include "platform/conversions.h"

namespace tindora {

namespace {

std::int64_t CaptionValue(const Control& label) {
  return WholeNumber(LenientParse(label.Caption()));
}

}  // namespace

Game::Game(Services& services, GameHost& host)
    : controls(services.loop),
      reels(ReelServices{services.random, services.sound, services.messages, services.program,
                         state.rowOrder}),
      services_(services),
      host_(host) {
  controls.endOfGameTimer.onTick = [this] {
    controls.endOfGameTimer.SetEnabled(false);
    DoOnEndOfGameAfterDelay();
  };
  controls.countUpWinsTimer.onTick = [this] { CountUpTick(); };
  controls.freeGamesTimer.onTick = [this] { FreeGamesTick(); };
  controls.playFreeGamesButton.onClick = [this] { GoPlayFreeClick(); };
}

std::int64_t Game::CreditValue() const {
  return CaptionValue(controls.creditValueLabel);
}
std::int64_t Game::PlayedMeter() const {
  return CaptionValue(controls.playedMeterLabel);
}
std::int64_t Game::ScoredMeter() const {
  return CaptionValue(controls.scoredMeterLabel);
}
std::int64_t Game::LastWin() const {
  return CaptionValue(controls.wonValueLabel);
}

void Game::SetPlayedMeter(std::int64_t value) {
  controls.playedMeterLabel.SetCaption(PlainForm(value));
}
void Game::SetScoredMeter(std::int64_t value) {
  controls.scoredMeterLabel.SetCaption(PlainForm(value));
}
void Game::SetLastWin(std::int64_t value) {
  controls.wonValueLabel.SetCaption(PlainForm(value));
}

bool Game::AtRest() const {
  return !host_.AnimationEnabled() && state.gameReady && state.countUpLeft == 0 &&
         !controls.endOfGameTimer.Enabled();
}

}  // namespace tindora
