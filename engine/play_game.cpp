// The life of one game: the request, the stake, the spin, the settlement.
#include <cstdio>

#include "engine/free_game_series.h"
#include "engine/game.h"
#include "engine/scoring.h"
#include "engine/strips.h"
#include "platform/conversions.h"
#include "platform/picture_catalogue.h"

namespace tindora {

namespace {

constexpr std::int64_t kCreditRefill = 5000;
// The pause before a stopped game is settled, and between tries of a
// settlement the records refused.
constexpr int kSettleDelayMs = 500;
constexpr int kSettleRetryMs = 3000;

}  // namespace

void Game::PlayGame() {
  // The gamble holds the last win: nothing may collect or replace it; and
  // once the window was closed the game in flight is the last.
  if (!May(Request::Play)) return;
  // No new game while the records cannot be saved: auto play stops, and the
  // message over the reels says why.
  if (!RecordsWritable()) {
    StopAutoPlay();
    return;
  }
  if (AutoPlayLimitReached()) return;

  const std::int64_t stake = Stake();
  if (CreditValue() <= stake) state_.creditValue = kCreditRefill;

  if (!PercentMode()) {
    // The last win goes into the balance (booked as won); collected, it can
    // no longer be gambled.
    const bool collected = account_.CollectWin();
    Tell(News::Money);
    if (!collected) {
      StopAutoPlay();
      return;
    }
    if (PlayedMeter() < stake) {
      host_.ShowPlayerMenu();
      StopAutoPlay();
      return;
    }
  }

  if (!(CreditValue() >= stake && May(Request::StartSpin) &&
        (!controls_.playFreeGamesButton.Visible() || state_.autoPlayOn)))
    return;

  // The outcome is drawn before anything moves and written with the stake,
  // in one booking: a game cut off from here on is finished at the next
  // start exactly as it was drawn.
  GameJournal journal;
  journal.series = SeriesOf(state_, controls_.playFreeGamesButton.Visible());
  PlayedGame& drawn = journal.game;
  drawn.time = static_cast<std::int32_t>(services_.clock.SecondsSinceMidnight());
  drawn.balanceBefore = PlayedMeter() + LastWin();
  drawn.linesPlayed = state_.linesPlayed;
  drawn.betPerLine = state_.betPerLine;
  // The series moves on to this game once, here; the state takes it when
  // the game starts.
  GameState next = state_;
  drawn.free = AdvanceSeries(next);
  drawn.held = next.holdFlags;
  for (int reel = 1; reel <= kReels; ++reel)
    drawn.holdOrders[reel] = next.holdFlags[reel] ? next.holdRowOrders[reel] : 0;
  drawn.bestBefore = next.bestScatterCount;
  drawn.rowOrder = static_cast<std::int16_t>(UniformWhole(services_.random, 6));
  ReelValues starts{};
  for (int reel = 1; reel <= kReels; ++reel) {
    drawn.stops[reel] = reels_(reel).CurrentStop();
    if (!ReelSpins(next, reel)) continue;
    starts[reel] =
        static_cast<std::int16_t>(UniformWhole(services_.random, reels_(reel).StripLength()));
    drawn.stops[reel] = static_cast<std::int16_t>(RestingStop(reel, starts[reel]));
  }

  // The chance failed while the game was drawn: nothing is staked on it.
  if (!failure_.empty()) return;

  // The game is counted and its stake taken in one booking: a paid game
  // charges the balance (Credits) or counts as played (Percent); a free game
  // charges nothing. The double-up offer ends with it.
  if (!account_.StakeGame(stake, drawn.free, FormatJournal(journal))) {
    Tell(News::Money);
    StopAutoPlay();
    return;
  }
  Tell(News::Money);
  if (!drawn.free) AutoPlayGameStarted(stake);
  StartGame(drawn, next, drawn.free);
  for (int reel = 1; reel <= kReels; ++reel)
    if (ReelSpins(state_, reel)) reels_(reel).StartSymbol(starts[reel]);
  for (int reel = 1; reel <= kReels; ++reel)
    if (ReelSpins(state_, reel)) reels_(reel).SymbolsToAnimate(kSpinStops[reel]);
}

void Game::StartGame(const PlayedGame& drawn, const GameState& advanced, bool free) {
  playing_ = drawn;
  playing_.number = account_.State().gameNumber;
  returnStake_ = 0;
  if (state_.freeGamesLeft < 1) ClearSeriesDisplay();
  On(PhaseEvent::GameStarted);
  controls_.wonValueLabel.SetVisible(false);
  controls_.betValueLabel.SetCaption(PlainForm(Stake()));
  UpdateReturnPercent();
  host_.EraseWinLines();
  controls_.countUpWinsTimer.SetEnabled(false);

  state_ = advanced;
  if (free) {
    // A free game: the held reels are shown as they came to rest.
    for (int reel = 1; reel <= kReels; ++reel)
      if (state_.holdFlags[reel]) host_.DrawReelAtRest(reel, state_.holdRowOrders[reel]);
  }
  ShowFreeGamesInfo();
  state_.rowOrder = drawn.rowOrder;
}

void Game::OnReelsStopped() {
  On(PhaseEvent::ReelsStopped);
  const Evaluation result = EvaluateGame(state_, reels_);
  if (result.freeGamesAwarded) controls_.playFreeGamesButton.SetVisible(true);
  playing_.stops = reels_.Stops();
  playing_.lineWins = result.lineWins;
  playing_.lineBelowScatter = result.lineBelowScatter;
  playing_.scatters = result.scatterCount;
  playing_.armed = result.freeGamesAwarded;
  playing_.freeGamesLeft = state_.freeGamesLeft;
  controls_.endOfGameTimer.SetEnabled(true);
}

void Game::SettleStoppedGame() {
  // The settlement is worked out on a copy of the series and booked first:
  // only once the records hold it does the screen show it. A booking the
  // store refuses leaves the game waiting on its stopped reels in the fault
  // hold; the end-of-game timer tries again.
  const std::int64_t total = TotalWin(state_);
  GameState next = state_;
  if (next.freeGamesLeft >= 0 && next.prevFreeGamesLeft > 0) next.freeGamesWon += total;
  const bool renewed = next.freeGamesLeft > next.prevFreeGamesLeft;
  const bool over = next.freeGamesLeft <= 0;
  next.prevFreeGamesLeft = next.freeGamesLeft;
  const bool waiting = over ? false : renewed || controls_.playFreeGamesButton.Visible();

  // The win is booked with the settled game and the series after it in the
  // journal; it is offered for the double-up outside a free-game series.
  PlayedGame settled = playing_;
  settled.win = total;
  // What the player holds once the account has the win: the win replaces
  // the last win, or nothing changes.
  settled.balanceAfter = PlayedMeter() + (total > 0 ? total : LastWin());
  const GameJournal journal{true, settled, SeriesOf(next, waiting)};
  if (!account_.SettleGame(total, total > 0 && next.freeGamesLeft == -1, FormatJournal(journal))) {
    Tell(News::Money);
    controls_.endOfGameTimer.SetInterval(kSettleRetryMs);
    controls_.endOfGameTimer.SetEnabled(true);
    return;
  }
  controls_.endOfGameTimer.SetInterval(kSettleDelayMs);
  state_ = next;
  playing_ = settled;
  On(PhaseEvent::Settled);

  host_.FrameHeldScatters();
  for (int line = 1; line <= state_.linesPlayed; ++line)
    if (state_.lineWins[line] != 0 && !state_.lineBelowScatter[line]) host_.DrawWinLine(line);
  if (renewed) ShowSeriesRunning();
  if (over) ShowSeriesOver();

  // A second write: a kill before it is made up for at the next start.
  history_.Add(playing_);
  // A paid game outside a series is held against its stake.
  returnStake_ = !playing_.free && !playing_.armed ? Stake() : 0;
  const bool returned = showReturns_ && returnStake_ > 0 && total <= returnStake_;
  if (total > 0) {
    if (!returned) services_.sound.PlaySoundFile(kWinSound, false);
    CountUpWins(total);
    controls_.wonValueLabel.SetVisible(true);
    host_.WinSettled(playing_);
  }

  Tell(News::Money);
}

void Game::ShowAtRest(const PlayedGame& game) {
  for (int reel = 1; reel <= kReels; ++reel) {
    reels_(reel).RestAt(game.stops[reel]);
    host_.DrawReelAtRest(reel, game.held[reel] ? game.holdOrders[reel] : game.rowOrder);
  }
}

bool Game::FinishJournal() {
  // The history first: the lines the last run could not write, and its
  // newest game, which the record may be older than.
  history_.Restore(account_.HistoryPending());
  account_.KnowNewestGame(history_.NewestNumber());
  const std::string& text = account_.State().journal;
  if (text.empty()) return false;
  std::optional<GameJournal> journal = ParseJournal(text);
  if (!journal) {
    // Kept aside, and the stake it booked handed back: the game is void.
    const std::optional<std::int64_t> stake = JournalStake(text);
    const std::int64_t number = account_.State().gameNumber;
    if (!stake) std::fprintf(stderr, "tindora: the journal's stake cannot be read either\n");
    if (account_.VoidJournal(stake.value_or(0))) history_.AddVoided(number, stake.value_or(0));
    Tell(News::Money);
    return false;
  }
  PlayedGame& game = journal->game;
  game.number = account_.State().gameNumber;
  state_.linesPlayed = game.linesPlayed;
  state_.betPerLine = game.betPerLine;
  RestoreSeries(state_, journal->series);

  if (journal->settled) {
    // Settled and booked: only the history may miss it, and the series
    // goes on where it stopped.
    history_.Add(game);
    state_.rowOrder = game.rowOrder;
    ShowAtRest(game);
    host_.FrameHeldScatters();
    if (state_.freeGamesLeft > 0) {
      ShowSeriesRunning();
      controls_.playFreeGamesButton.SetVisible(journal->series.waiting);
    } else if (state_.freeGamesLeft == 0) {
      ShowSeriesOver();
    }
    return true;
  }

  // Staked and drawn, not settled: the reels come to rest where they were
  // drawn to, and the game settles through the same steps as one played now,
  // so its win, series and history are booked exactly once.
  if (game.free) {
    ShowSeriesRunning();
    controls_.playFreeGamesButton.SetVisible(false);
    state_.playFreeRequested = true;
  }
  GameState advanced = state_;
  const bool free = AdvanceSeries(advanced);
  StartGame(game, advanced, free);
  ShowAtRest(game);
  OnReelsStopped();
  return true;
}

}  // namespace tindora
