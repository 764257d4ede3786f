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
  if (host_.GambleOpen()) return;

  const std::int64_t stake = Stake();
  if (CreditValue() <= stake) controls.lblCreditValue.SetCaption(PlainForm(kCreditRefill));

  if (!state.PercentMode) {
    const std::int64_t lastWin = LastWin();
    SetPlayedMeter(PlayedMeter() + lastWin);
    host_.AddToCreditsWon(lastWin);
    SetLastWin(0);
    if (lastWin != 0) {
      // A collected win can no longer be gambled.
      controls.cmdDoubleUp.SetVisible(false);
      state.DoubUpStake = 0;
    }
    if (PlayedMeter() < stake) {
      host_.ShowPlayerMenu();
      state.AutoPlayOn = false;
      controls.AutoPlay.SetPicture(controls.imgAutoPlay.Picture());
      return;
    }
  }

  if (!(CreditValue() >= stake && state.CountUpLeft == 0 && !host_.AnimationEnabled() &&
        state.GameReady && (!controls.cmdGoPlayFree.Visible() || state.AutoPlayOn)))
    return;

  controls.cmdDoubleUp.SetVisible(false);
  CountGamePlayed();
  if (state.FreeGamesLeft < 1) SetFreeGamesDisplay("reset");
  state.GameReady = false;
  controls.lblWonValue.SetVisible(false);
  controls.lblBetValue.SetCaption(PlainForm(stake));

  if (state.FreeGamesLeft < 1) {
    if (state.PercentMode) {
      SetPlayedMeter(PlayedMeter() + stake);
    } else {
      SetPlayedMeter(PlayedMeter() - stake);
      host_.AddToCreditsPlayed(stake);
    }
  }
  UpdateReturnPercent();
  host_.EraseWinLines();
  controls.tmrCountUpWins.SetEnabled(false);

  if (AdvanceSeries(state)) {
    // A free game: the held reels are shown as they came to rest.
    for (int reel = 1; reel <= kReels; ++reel)
      if (state.HoldFlags[reel])
        reels(reel).repaint(state.HoldRowOrders[reel], *controls.Target.Surface());
  }
  ShowFreeGamesInfo();

  state.RowOrder = static_cast<std::int16_t>(UniformWhole(services_.random, 6));
  for (int reel = 1; reel <= kReels; ++reel)
    if (ReelSpins(state, reel))
      reels(reel).StartSymbol(
          static_cast<std::int16_t>(UniformWhole(services_.random, reels(reel).StripLength())));
  for (int reel = 1; reel <= kReels; ++reel)
    if (ReelSpins(state, reel)) reels(reel).SymbolsToAnimate(kSpinStops[reel]);
  host_.SetAnimationEnabled(true);
}

void Game::CountGamePlayed() {
  SettingsStore& store = services_.settings;
  const std::string text = store.ReadSetting("Games", "Porvanel", "GamesPlayed", "0");
  const std::int64_t count = WholeNumber(LenientParse(text)) + 1;
  store.WriteSetting("Games", "Porvanel", "GamesPlayed", SignedForm(count));
}

void Game::OnReelsStopped() {
  EvaluateGame(state, controls, reels);
  controls.tmrEndOfGame.SetEnabled(true);
}

void Game::DoOnEndOfGameAfterDelay() {
  FrameHeldScatters(state, controls, reels);

  const std::int64_t total = TotalWin(state);
  for (int line = 1; line <= state.LinesPlayed; ++line)
    if (state.LineWins[line] != 0 && !state.LineBelowScatter[line]) host_.DrawWinLine(line);

  if (total > 0) {
    services_.sound.PlaySoundFile(kWinSound, false);
    CountUpWins(total);
    SetLastWin(total);
    controls.lblWonValue.SetVisible(true);
  }

  if (state.FreeGamesLeft >= 0 && state.PrevFreeGamesLeft > 0) state.FreeGamesWon += total;
  if (state.FreeGamesLeft > state.PrevFreeGamesLeft) SetFreeGamesDisplay("set");
  if (state.FreeGamesLeft <= 0) SetFreeGamesDisplay("show");
  state.PrevFreeGamesLeft = state.FreeGamesLeft;

  OfferDoubleUp();
  state.GameReady = true;
}

void Game::OfferDoubleUp() {
  controls.cmdDoubleUp.SetVisible(state.DoubUpStake > 0 && state.FreeGamesLeft == -1);
}

}  // namespace tindora
