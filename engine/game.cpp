#include "engine/game.h"

#include "platform/conversions.h"

namespace tindora {

namespace {

std::int64_t CaptionValue(const Control& label) {
  return WholeNumber(LenientParse(label.Caption()));
}

}  // namespace

Game::Game(Services& services, GameHost& host)
    : controls(services.loop), reels(ReelServices{services.random, services.sound, services.messages,
                         services.program, state.RowOrder}), services_(services), host_(host) {
  controls.tmrEndOfGame.OnTick = [this] {
    controls.tmrEndOfGame.SetEnabled(false);
    DoOnEndOfGameAfterDelay();
  };
  controls.tmrCountUpWins.OnTick = [this] { CountUpTick(); };
  controls.tmrFreeGames.OnTick = [this] { FreeGamesTick(); };
  controls.cmdGoPlayFree.OnClick = [this] { GoPlayFreeClick(); };
}

std::int64_t Game::CreditValue() const { return CaptionValue(controls.lblCreditValue); }
std::int64_t Game::PlayedMeter() const { return CaptionValue(controls.played); }
std::int64_t Game::ScoredMeter() const { return CaptionValue(controls.scored); }
std::int64_t Game::LastWin() const { return CaptionValue(controls.lblWonValue); }

void Game::SetPlayedMeter(std::int64_t value) { controls.played.SetCaption(PlainForm(value)); }
void Game::SetScoredMeter(std::int64_t value) { controls.scored.SetCaption(PlainForm(value)); }
void Game::SetLastWin(std::int64_t value) { controls.lblWonValue.SetCaption(PlainForm(value)); }

bool Game::AtRest() const {
  return !host_.AnimationEnabled() && state.GameReady && state.CountUpLeft == 0 &&
         !controls.tmrEndOfGame.Enabled();
}

}  // namespace tindora
