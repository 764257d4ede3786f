// The life of one game: the request, the stake, the spin, the settlement.
#include "engine/free_game_series.h"
#include "engine/game.h"
#include "engine/scoring.h"
#include "engine/strips.h"
#include "platform/conversions.h"
#include "platform/picture_catalogue.h"

namespace tindora {

namespace {

constexpr std::int64_t kCreditRefill = 5000;

}  // namespace

void Game::PlayGame() {
  // The gamble holds the last win: nothing may collect or replace it.
  if (host_.GambleOpen() || account.State().gambleOpen) return;
  // The window was closed: the game in flight is the last.
  if (state.endRequested) return;
  // No new game while the records cannot be saved: auto play stops, and the
  // message over the reels says why.
  if (!RecordsWritable()) {
    StopAutoPlay();
    return;
  }

  const std::int64_t stake = Stake();
  if (CreditValue() <= stake) controls.creditValueLabel.SetCaption(PlainForm(kCreditRefill));

  if (!state.percentMode) {
    // The last win goes into the balance (booked as won); collected, it can
    // no longer be gambled.
    const std::int64_t win = LastWin();
    const bool collected = account.CollectWin();
    ShowAccount();
    if (!collected) {
      StopAutoPlay();
      return;
    }
    if (win != 0) state.doubUpStake = 0;
    if (PlayedMeter() < stake) {
      host_.ShowPlayerMenu();
      StopAutoPlay();
      return;
    }
  }

  if (!(CreditValue() >= stake && state.countUpLeft == 0 && !host_.AnimationEnabled() &&
        state.gameReady && (!controls.playFreeGamesButton.Visible() || state.autoPlayOn)))
    return;

  // The game is counted and its stake taken in one booking: a paid game
  // charges the balance (Credits) or counts as played (Percent); a free game
  // charges nothing. The double-up offer ends with it.
  if (!account.StakeGame(stake, state.freeGamesLeft >= 1)) {
    ShowAccount();
    StopAutoPlay();
    return;
  }
  ShowAccount();
  if (state.freeGamesLeft < 1) SetFreeGamesDisplay("reset");
  state.gameReady = false;
  controls.wonValueLabel.SetVisible(false);
  controls.betValueLabel.SetCaption(PlainForm(stake));
  UpdateReturnPercent();
  host_.EraseWinLines();
  controls.countUpWinsTimer.SetEnabled(false);

  if (AdvanceSeries(state)) {
    // A free game: the held reels are shown as they came to rest.
    for (int reel = 1; reel <= kReels; ++reel)
      if (state.holdFlags[reel]) host_.DrawReelAtRest(reel, state.holdRowOrders[reel]);
  }
  ShowFreeGamesInfo();

  state.rowOrder = static_cast<std::int16_t>(UniformWhole(services_.random, 6));
  for (int reel = 1; reel <= kReels; ++reel)
    if (ReelSpins(state, reel))
      reels(reel).StartSymbol(
          static_cast<std::int16_t>(UniformWhole(services_.random, reels(reel).StripLength())));
  for (int reel = 1; reel <= kReels; ++reel)
    if (ReelSpins(state, reel)) reels(reel).SymbolsToAnimate(kSpinStops[reel]);
  host_.SetAnimationEnabled(true);
}

void Game::OnReelsStopped() {
  EvaluateGame(state, controls, reels);
  controls.endOfGameTimer.SetEnabled(true);
}

void Game::DoOnEndOfGameAfterDelay() {
  host_.FrameHeldScatters();

  const std::int64_t total = TotalWin(state);
  for (int line = 1; line <= state.linesPlayed; ++line)
    if (state.lineWins[line] != 0 && !state.lineBelowScatter[line]) host_.DrawWinLine(line);

  // The win is booked before it shows; it is offered for the double-up
  // outside a free-game series.
  account.SettleGame(total, total > 0 && state.freeGamesLeft == -1);
  if (total > 0) {
    services_.sound.PlaySoundFile(kWinSound, false);
    CountUpWins(total);
    controls.wonValueLabel.SetVisible(true);
  }

  if (state.freeGamesLeft >= 0 && state.prevFreeGamesLeft > 0) state.freeGamesWon += total;
  if (state.freeGamesLeft > state.prevFreeGamesLeft) SetFreeGamesDisplay("set");
  if (state.freeGamesLeft <= 0) SetFreeGamesDisplay("show");
  state.prevFreeGamesLeft = state.freeGamesLeft;

  ShowAccount();
  state.gameReady = true;
}

}  // namespace tindora
