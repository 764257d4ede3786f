// Auto play and the run it keeps against the player's limits.
#include "engine/free_game_series.h"
#include "engine/game.h"

namespace tindora {

void Game::StartAutoPlay(const AutoPlayLimits& limits) {
  autoPlay_ = AutoPlayRun(limits);
  runGame_ = {};
  controls.autoPlayNoticeLabel.SetVisible(false);
  ResumeAutoPlay();
}

void Game::ResumeAutoPlay() {
  state.autoPlayOn = true;
  controls.autoPlayButton.SetPicture(controls.autoPlayStopImage.Picture());
  ShowAutoPlay();
  PlayGame();
}

void Game::StopAutoPlay() {
  state.autoPlayOn = false;
  controls.autoPlayButton.SetPicture(controls.autoPlayImage.Picture());
  ShowAutoPlay();
}

std::int64_t Game::AutoPlayGamesLeft() const {
  const std::int64_t left = autoPlay_.GamesLeft();
  if (left < 0) return -1;
  return runGame_.open && left > 0 ? left - 1 : left;
}

bool Game::AutoPlayLimitReached() {
  // Only when the next game is paid and may start now: free games, a
  // count-up and the double-up still belong to the game before.
  if (!state.autoPlayOn || !runGame_.open || StartsFreeGame(state) || !May(Request::StartSpin))
    return false;
  runGame_.open = false;
  autoPlay_.GameSettled(runGame_.staked, account.State().facts.won - runGame_.wonBefore);
  const AutoPlayStop stop = autoPlay_.Stop();
  if (stop == AutoPlayStop::None) return false;
  StopAutoPlay();
  controls.autoPlayNoticeLabel.SetCaption(AutoPlayStopText(stop, autoPlay_.Limits()));
  controls.autoPlayNoticeLabel.SetVisible(true);
  return true;
}

void Game::AutoPlayGameStarted(std::int64_t stake) {
  controls.autoPlayNoticeLabel.SetVisible(false);
  if (!state.autoPlayOn) return;
  runGame_ = {true, stake, account.State().facts.won};
  ShowAutoPlay();
}

void Game::ShowAutoPlay() {
  const std::int64_t left = AutoPlayGamesLeft();
  controls.autoPlayLeftLabel.SetVisible(state.autoPlayOn && left >= 0);
  if (left >= 0) controls.autoPlayLeftLabel.SetCaption(std::to_string(left) + " left");
}

}  // namespace tindora
