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
  if (CreditValue() <= stake) controls.creditValueLabel.SetCaption(PlainForm(kCreditRefill));

  if (!state.percentMode) {
    const std::int64_t lastWin = LastWin();
    SetPlayedMeter(PlayedMeter() + lastWin);
    host_.AddToCreditsWon(lastWin);
    SetLastWin(0);
    if (lastWin != 0) {
      // A collected win can no longer be gambled.
      controls.doubleUpButton.SetVisible(false);
      state.doubUpStake = 0;
    }
    if (PlayedMeter() < stake) {
      host_.ShowPlayerMenu();
      state.autoPlayOn = false;
      controls.autoPlayButton.SetPicture(controls.autoPlayImage.Picture());
      return;
    }
  }

  if (!(CreditValue() >= stake && state.countUpLeft == 0 && !host_.AnimationEnabled() &&
        state.gameReady && (!controls.playFreeGamesButton.Visible() || state.autoPlayOn)))
    return;

  controls.doubleUpButton.SetVisible(false);
  playing_ = PlayedGame{};
  playing_.number = CountGamePlayed();
  playing_.time = static_cast<std::int32_t>(services_.clock.SecondsSinceMidnight());
  playing_.balanceBefore = PlayedMeter() + LastWin();
  if (state.freeGamesLeft < 1) SetFreeGamesDisplay("reset");
  state.gameReady = false;
  controls.wonValueLabel.SetVisible(false);
  controls.betValueLabel.SetCaption(PlainForm(stake));

  if (state.freeGamesLeft < 1) {
    if (state.percentMode) {
      SetPlayedMeter(PlayedMeter() + stake);
    } else {
      SetPlayedMeter(PlayedMeter() - stake);
      host_.AddToCreditsPlayed(stake);
    }
  }
  UpdateReturnPercent();
  host_.EraseWinLines();
  controls.countUpWinsTimer.SetEnabled(false);

  playing_.free = AdvanceSeries(state);
  if (playing_.free) {
    // A free game: the held reels are shown as they came to rest.
    for (int reel = 1; reel <= kReels; ++reel)
      if (state.holdFlags[reel]) host_.DrawReelAtRest(reel, state.holdRowOrders[reel]);
  }
  ShowFreeGamesInfo();

  playing_.linesPlayed = state.linesPlayed;
  playing_.betPerLine = state.betPerLine;
  playing_.held = state.holdFlags;
  for (int reel = 1; reel <= kReels; ++reel)
    playing_.holdOrders[reel] = state.holdFlags[reel] ? state.holdRowOrders[reel] : 0;
  playing_.bestBefore = state.bestScatterCount;

  state.rowOrder = static_cast<std::int16_t>(UniformWhole(services_.random, 6));
  playing_.rowOrder = state.rowOrder;
  for (int reel = 1; reel <= kReels; ++reel)
    if (ReelSpins(state, reel))
      reels(reel).StartSymbol(
          static_cast<std::int16_t>(UniformWhole(services_.random, reels(reel).StripLength())));
  for (int reel = 1; reel <= kReels; ++reel)
    if (ReelSpins(state, reel)) reels(reel).SymbolsToAnimate(kSpinStops[reel]);
  host_.SetAnimationEnabled(true);
}

std::int64_t Game::CountGamePlayed() {
  SettingsStore& store = services_.settings;
  const std::string text = store.ReadSetting("Games", "Porvanel", "GamesPlayed", "0");
  const std::int64_t count = WholeNumber(LenientParse(text)) + 1;
  store.WriteSetting("Games", "Porvanel", "GamesPlayed", SignedForm(count));
  return count;
}

void Game::OnReelsStopped() {
  const Evaluation result = EvaluateGame(state, controls, reels);
  playing_.stops = reels.Stops();
  playing_.lineWins = result.lineWins;
  playing_.lineBelowScatter = result.lineBelowScatter;
  playing_.scatters = result.scatterCount;
  playing_.armed = result.freeGamesAwarded;
  playing_.freeGamesLeft = state.freeGamesLeft;
  controls.endOfGameTimer.SetEnabled(true);
}

void Game::DoOnEndOfGameAfterDelay() {
  host_.FrameHeldScatters();

  const std::int64_t total = TotalWin(state);
  for (int line = 1; line <= state.linesPlayed; ++line)
    if (state.lineWins[line] != 0 && !state.lineBelowScatter[line]) host_.DrawWinLine(line);

  if (total > 0) {
    services_.sound.PlaySoundFile(kWinSound, false);
    CountUpWins(total);
    SetLastWin(total);
    controls.wonValueLabel.SetVisible(true);
  }

  if (state.freeGamesLeft >= 0 && state.prevFreeGamesLeft > 0) state.freeGamesWon += total;
  if (state.freeGamesLeft > state.prevFreeGamesLeft) SetFreeGamesDisplay("set");
  if (state.freeGamesLeft <= 0) SetFreeGamesDisplay("show");
  state.prevFreeGamesLeft = state.freeGamesLeft;

  playing_.win = total;
  playing_.balanceAfter = PlayedMeter() + LastWin();
  history.Add(playing_);

  OfferDoubleUp();
  state.gameReady = true;
}

void Game::OfferDoubleUp() {
  controls.doubleUpButton.SetVisible(state.doubUpStake > 0 && state.freeGamesLeft == -1);
}

}  // namespace tindora
