// The player's session: its facts on screen, and the reality check.
#include "engine/game.h"
#include "engine/play_preferences.h"

namespace tindora {

void Game::BeginSession() {
  const bool inFlight = Unsettled(phase_) || state.freeGamesLeft > 0 || account.State().gambleOpen;
  playClock.Start(inFlight ? account.State().facts.playedMs : 0);
  account.playClock = [this] { return playClock.Ms(); };
  // A new session has nothing of the last one; one with nothing yet needs
  // no write.
  if (!inFlight && account.State().facts != SessionFacts{}) account.StartPlaySession();
  realityCheck.SetInterval(ReadRealityCheckMinutes(services_.settings), playClock.Ms());
  showReturns = ReadShowReturns(services_.settings);
  ShowAccount();
}

void Game::ShowSessionFacts() {
  const SessionFacts& facts = account.State().facts;
  // The time stands still until the session has begun.
  const std::int64_t played = account.playClock ? playClock.Ms() : facts.playedMs;
  // Asked at every poll tick: the words are made only when they change.
  const std::int64_t minute = played / 60'000;
  if (minute != shownMinute_) {
    shownMinute_ = minute;
    controls.sessionTimeLabel.SetCaption(SessionTimeText(played));
  }
  if (facts.Net() != shownNet_ || controls.sessionNetLabel.Caption().empty()) {
    shownNet_ = facts.Net();
    controls.sessionNetLabel.SetCaption(SessionNetText(shownNet_));
  }
}

bool Game::RealityCheckDue() {
  if (realityCheckOpen_ || !account.playClock) return false;
  // At rest: settled and counted in (the count-up's last tick may follow).
  if (phase_ != Phase::Idle && phase_ != Phase::CountUpEnding) return false;
  return realityCheck.Due(playClock.Ms());
}

void Game::OpenRealityCheck() {
  realityCheckOpen_ = true;
  StopAutoPlay();
  // A free game about to start waits; the series goes on after the answer.
  controls.freeGamesTimer.SetEnabled(false);
  ShowSessionFacts();
  host_.ShowRealityCheck();
}

void Game::AnswerRealityCheck() {
  if (!realityCheckOpen_) return;
  realityCheckOpen_ = false;
  realityCheck.Answered(playClock.Ms());
}

}  // namespace tindora
