#include "engine/game.h"

#include "platform/conversions.h"

namespace tindora {

Game::Game(Services& services, GameHost& host)
    : controls(services.loop),
      reels(ReelServices{services.random, services.sound, services.messages, services.program,
                         state.rowOrder}),
      account(services.settings),
      playClock(services.clock),
      services_(services),
      host_(host) {
  controls.endOfGameTimer.onTick = [this] {
    controls.endOfGameTimer.SetEnabled(false);
    SettleStoppedGame();
  };
  controls.countUpWinsTimer.onTick = [this] { CountUpTick(); };
  controls.freeGamesTimer.onTick = [this] { FreeGamesTick(); };
  controls.playFreeGamesButton.onClick = [this] { GoPlayFreeClick(); };
  // The fault hold tries the store again; a history line it could not
  // take is written then too.
  account.written = [this] { ShowRecordsFault(); };
  history.pendingChanged = [this](const auto& lines) { account.KeepHistoryPending(lines); };
  controls.recordsRetryTimer.onTick = [this] {
    if (account.Retry()) history.Flush();
    ShowAccount();
  };
}

std::int64_t Game::CreditValue() const {
  return state.creditValue;
}
std::int64_t Game::ScoredMeter() const {
  // The part of a win still counting up is booked but not yet shown.
  return account.State().scored - state.countUpLeft;
}

void Game::ShowAccount() {
  const Session& s = account.State();
  controls.playedMeterLabel.SetCaption(PlainForm(s.balance));
  controls.scoredMeterLabel.SetCaption(PlainForm(ScoredMeter()));
  controls.wonValueLabel.SetCaption(PlainForm(s.lastWin));
  controls.doubleUpButton.SetVisible(s.doubleUpOffer > 0 && !s.gambleOpen);
  host_.ShowReturned(showReturns && returnStake_ > 0 && s.lastWin > 0 &&
                     s.lastWin <= returnStake_);
  ShowSessionFacts();
  ShowRecordsFault();
}

void Game::ShowRecordsFault() {
  // The fault hold and what the start found, over the reels.
  std::string fault;
  if (!account.Damaged().empty()) {
    fault = account.Damaged();
  } else if (!account.Saved()) {
    fault = "The records cannot be saved: " + account.SaveError() +
            ". No game, credit or payout until they can be.";
  } else {
    fault = account.Notice();
  }
  if (!fault.empty()) controls.recordsFaultLabel.SetCaption(fault);
  controls.recordsFaultLabel.SetVisible(!fault.empty());
  controls.recordsRetryTimer.SetEnabled(!account.Saved() && account.Damaged().empty());
}

bool Game::RecordsWritable() {
  if (account.Retry()) return true;
  ShowAccount();
  return false;
}

Verdict Game::Ask(Request request) const {
  Holds holds;
  holds.ending = state.endRequested;
  holds.recordsFault = !account.Saved();
  holds.nextGameDue = state.autoPlayOn || controls.freeGamesTimer.Enabled();
  holds.realityCheck = realityCheckOpen_;
  return Decide(phase_, request, holds);
}

}  // namespace tindora
