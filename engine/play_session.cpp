// The player's session: its facts on screen, and the reality check.
#include "engine/game.h"
#include "engine/play_preferences.h"

namespace tindora {

void Game::BeginSession() {
  const Telling telling(*this);
  const bool inFlight =
      Unsettled(phase_) || state_.freeGamesLeft > 0 || account_.State().gambleOpen;
  playClock_.Start(inFlight ? account_.State().facts.playedMs : 0);
  account_.playClock = [this] { return playClock_.Ms(); };
  // A new session has nothing of the last one; one with nothing yet needs
  // no write.
  if (!inFlight && account_.State().facts != SessionFacts{}) account_.StartPlaySession();
  realityCheck_.SetInterval(ReadRealityCheckMinutes(services_.settings), playClock_.Ms());
  showReturns_ = ReadShowReturns(services_.settings);
  Tell(News::Money | News::Session);
}

void Game::WatchSessionLine() {
  // Asked at every poll tick: told only when its minute or its net changes.
  const std::int64_t minute = PlayedMs() / 60'000;
  const std::int64_t net = account_.State().facts.Net();
  if (sessionShown_ && minute == shownMinute_ && net == shownNet_) return;
  sessionShown_ = true;
  shownMinute_ = minute;
  shownNet_ = net;
  Tell(News::Session);
}

bool Game::RealityCheckDue() const {
  if (realityCheckOpen_ || !account_.playClock) return false;
  // At rest: settled and counted in (the count-up's last tick may follow).
  if (phase_ != Phase::Idle && phase_ != Phase::CountUpEnding) return false;
  return realityCheck_.Due(playClock_.Ms());
}

void Game::OpenRealityCheck() {
  const Telling telling(*this);
  realityCheckOpen_ = true;
  StopAutoPlay();
  // A free game about to start waits; the series goes on after the answer.
  controls_.freeGamesTimer.SetEnabled(false);
  Tell(News::Session);
  host_.ShowRealityCheck();
}

}  // namespace tindora
