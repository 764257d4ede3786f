#include "engine/game.h"

#include "engine/scoring.h"
#include "platform/conversions.h"

namespace tindora {

Game::Game(Services& services, GameHost& host, GameControls& controls)
    : services_(services),
      host_(host),
      controls_(controls),
      reels_(ReelServices{services.random, services.sound, services.messages, services.program,
                          state_.rowOrder}),
      account_(services.settings),
      playClock_(services.clock) {
  controls_.endOfGameTimer.onTick = [this] {
    const Telling telling(*this);
    controls_.endOfGameTimer.SetEnabled(false);
    SettleStoppedGame();
  };
  controls_.countUpWinsTimer.onTick = [this] {
    const Telling telling(*this);
    CountUpTick();
  };
  controls_.freeGamesTimer.onTick = [this] {
    const Telling telling(*this);
    FreeGamesTick();
  };
  // The fault hold tries the store again; a history line it could not
  // take is written then too.
  account_.written = [this] { Tell(News::Fault); };
  history_.pendingChanged = [this](const auto& lines) { account_.KeepHistoryPending(lines); };
  controls_.recordsRetryTimer.onTick = [this] {
    const Telling telling(*this);
    if (account_.Retry()) history_.Flush();
    Tell(News::Money | News::Fault);
  };
}

Game::Telling::~Telling() {
  if (--game_.telling_ > 0 || game_.pending_ == News::None) return;
  const News news = game_.pending_;
  game_.pending_ = News::None;
  game_.FollowFault();
  for (GameWatcher* watcher : game_.watchers_) watcher->GameChanged(news);
}

void Game::Tell(News news) {
  pending_ |= news;
  if (telling_ == 0) {
    const Telling telling(*this);
  }
}

void Game::On(PhaseEvent event) {
  const Phase before = phase_;
  phase_ = NextPhase(phase_, event);
  if (phase_ != before) Tell(News::Phase);
}

std::int64_t Game::ScoredMeter() const {
  // The part of a win still counting up is booked but not yet shown.
  return account_.State().scored - state_.countUpLeft;
}

bool Game::LastWinReturned() const {
  const Session& s = account_.State();
  return showReturns_ && returnStake_ > 0 && s.lastWin > 0 && s.lastWin <= returnStake_;
}

std::int64_t Game::PlayedMs() const {
  // The time stands still until the session has begun.
  return account_.playClock ? playClock_.Ms() : account_.State().facts.playedMs;
}

std::string Game::FaultText() const {
  if (!failure_.empty()) return failure_;
  if (!account_.Damaged().empty()) return account_.Damaged();
  if (!account_.Saved()) {
    std::string text = "The records cannot be saved: " + account_.SaveError() +
                       ". No game, credit or payout until they can be.";
    // The gamble keeps its amount on offer: the bet in hand is settled once
    // the store takes writes again.
    if (account_.State().gambleOpen)
      text += " The gamble's " + PlainForm(account_.State().gambleAmount) +
              " stays on offer and is settled then.";
    return text;
  }
  return account_.Notice();
}

void Game::FollowFault() {
  controls_.recordsRetryTimer.SetEnabled(!account_.Saved() && account_.Damaged().empty());
}

bool Game::RecordsWritable() {
  if (account_.Retry()) return true;
  Tell(News::Money | News::Fault);
  return false;
}

Verdict Game::Ask(Request request) const {
  Holds holds;
  holds.ending = state_.endRequested;
  holds.recordsFault = !account_.Saved();
  holds.nextGameDue = state_.autoPlayOn || controls_.freeGamesTimer.Enabled();
  holds.realityCheck = realityCheckOpen_;
  holds.failed = !failure_.empty();
  return Decide(phase_, request, holds);
}

void Game::Fail(const std::string& reason) {
  const Telling telling(*this);
  if (failure_.empty()) failure_ = "The game cannot go on: " + reason + ".";
  StopAutoPlay();
  controls_.freeGamesTimer.SetEnabled(false);
  Tell(News::Fault);
}

void Game::Prepare() {
  const Telling telling(*this);
  ClearHolds(state_);
  state_.freeGamesLeft = -1;
  state_.autoPlayOn = false;
  state_.linesPlayed = 1;
  state_.betPerLine = 1;
  services_.random.SeedRandom();
  Tell(News::LinesAndBet | News::AutoPlay);
}

void Game::StartedUp() {
  const Telling telling(*this);
  state_.pollRunning = true;
  On(PhaseEvent::StartedUp);
}

void Game::RestoreAccount() {
  account_.Load();
  // The counters of the game type first, then the return they show.
  Tell(News::GameType | News::Money | News::Fault);
  UpdateReturnPercent();
}

void Game::PollTick() {
  const Telling telling(*this);
  // The session line keeps time; a reality check due at rest comes first.
  WatchSessionLine();
  if (RealityCheckDue()) OpenRealityCheck();
  // A series asked for goes on, a free game every 800 ms, while the credits
  // hold the stake (a free game is refused for a short balance).
  if (state_.freeGamesLeft <= 0) state_.playFreeRequested = false;
  if (May(Request::StartSpin) && CreditValue() >= Stake() && state_.freeGamesLeft > 0 &&
      state_.playFreeRequested)
    controls_.freeGamesTimer.SetEnabled(true);
  if (state_.freeGamesLeft == -1) state_.freeGamesWon = 0;
}

void Game::NextAutoPlayGame() {
  const Telling telling(*this);
  if (state_.autoPlayOn && May(Request::StartSpin)) PlayGame();
}

}  // namespace tindora
