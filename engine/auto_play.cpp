// Auto play and the run it keeps against the player's limits.
#include "engine/free_game_series.h"
#include "engine/game.h"

namespace tindora {

void Game::StartAutoPlay(const AutoPlayLimits& limits) {
  const Telling telling(*this);
  if (!May(Request::AutoPlay)) return;
  autoPlay_ = AutoPlayRun(limits);
  runGame_ = {};
  autoPlayNotice_.clear();
  ResumeAutoPlay();
}

void Game::ResumeAutoPlay() {
  const Telling telling(*this);
  if (!May(Request::AutoPlay)) return;
  state_.autoPlayOn = true;
  Tell(News::AutoPlay);
  PlayGame();
}

void Game::StopAutoPlay() {
  const Telling telling(*this);
  state_.autoPlayOn = false;
  Tell(News::AutoPlay);
}

std::int64_t Game::AutoPlayGamesLeft() const {
  const std::int64_t left = autoPlay_.GamesLeft();
  if (left < 0) return -1;
  return runGame_.open && left > 0 ? left - 1 : left;
}

bool Game::AutoPlayLimitReached() {
  // Only when the next game is paid and may start now: free games, a
  // count-up and the double-up still belong to the game before.
  if (!state_.autoPlayOn || !runGame_.open || StartsFreeGame(state_) ||
      !May(Request::StartSpin))
    return false;
  runGame_.open = false;
  autoPlay_.GameSettled(runGame_.staked, account_.State().facts.won - runGame_.wonBefore);
  const AutoPlayStop stop = autoPlay_.Stop();
  if (stop == AutoPlayStop::None) return false;
  StopAutoPlay();
  autoPlayNotice_ = AutoPlayStopText(stop, autoPlay_.Limits());
  return true;
}

void Game::AutoPlayGameStarted(std::int64_t stake) {
  // The stop's notice goes with the next game.
  autoPlayNotice_.clear();
  Tell(News::AutoPlay);
  if (!state_.autoPlayOn) return;
  runGame_ = {true, stake, account_.State().facts.won};
}

}  // namespace tindora
