#pragma once
// One game from the request to the settlement, the free-game series and the
// count-up of wins: the main window's game logic, without any toolkit.
//
// Every command of the player comes in through Game (the one door): it asks
// the phase, carries out the account's action (written first), moves the
// phase, and tells its watchers once what changed (engine/game_news.h).
// Nothing outside the game writes its state or its money.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/account.h"
#include "engine/auto_play_limits.h"
#include "engine/card_bet.h"
#include "engine/game_controls.h"
#include "engine/game_history.h"
#include "engine/game_host.h"
#include "engine/game_news.h"
#include "engine/game_state.h"
#include "engine/phase.h"
#include "engine/play_clock.h"
#include "engine/reality_check.h"
#include "engine/reel_set.h"
#include "platform/services.h"

namespace tindora {

class Game {
 public:
  // `controls` are the main window's controls the game's flow shows and
  // hides; the window that lays them out keeps them.
  Game(Services& services, GameHost& host, GameControls& controls);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Told once after every command and every step of the flow that changed
  // anything. Watchers outlive the game or are never told again.
  void Watch(GameWatcher& watcher) { watchers_.push_back(&watcher); }

  // ---- The player's commands ----
  // A bet button: the bet per line, then a game at once.
  void ChooseBet(int betPerLine);
  void ChooseLines(int lines);
  // The keyboard's play: the free games while their button shows, else a
  // game at the bet selected.
  void PlaySelectedBet();
  // "Click Here To Play Free Games".
  void PlayFreeGames();
  // Auto play: a run of paid games kept against the limits chosen when it
  // started. A paid game counts once it is over, with its free games and its
  // double-up, when the next paid game would start; a limit it reaches stops
  // auto play there and says why over the reels.
  void StartAutoPlay(const AutoPlayLimits& limits);
  // The player's Stop, a short balance, unsaved records, a failure: the game
  // in flight finishes and no other starts.
  void StopAutoPlay();
  // Auto play on again with the run it had (after credits were added).
  void ResumeAutoPlay();
  // "Add Credits": false when refused (Percent, the records' fault).
  bool AddCredits(std::int64_t amount);
  // "Take Out Credits" asked: what it would pay out now (the balance and the
  // last win), or none while it may not (the gamble holds the win, the
  // records cannot be saved). Nothing moves until TakeOut.
  std::optional<std::int64_t> OfferTakeOut();
  // The take-out answered Yes: pays out what the account holds now, and
  // nothing once the game counts percent or gambles the win.
  bool TakeOut();
  // The game type; false when refused (a game in flight, the records).
  bool SwitchGameType(bool percent);
  // A screen over the game or beside it, opened through the host when the
  // phase allows it; the gamble takes the offered win first. True when shown.
  bool Open(Opening opening);
  // The gamble: a card drawn for the bet and recorded before it shows (none
  // when refused); the drawn card settles the bet; the amount handed back
  // (Take Win, or a loss or the fifth bet with the count restarted).
  std::optional<int> BetOnCard(const CardBet& bet);
  bool SettleCard();
  bool EndGamble(bool restartCount);
  // At start-up, a gamble the last run left open goes on; true when one was.
  bool ResumeGamble();
  // The reality check's answers: play on, or Quit (true when it pays out).
  void ContinueAfterRealityCheck();
  bool QuitAtRealityCheck();
  // Quit: pays out and ends the program; false while it may not (a game in
  // flight, the records cannot be saved).
  bool Quit();
  // The close box and the signals: true when the program may end now; while
  // a game's reels turn it is the last game, and the end waits for it.
  bool EndProgram();
  // Every end but Quit: nothing is booked, the records hold everything.
  void EndInOrder();
  // The chance of the game cannot be drawn any more: nothing plays, stakes
  // or pays from now on; only the end is left.
  void Fail(const std::string& reason);

  // ---- The player's choices ----
  void SetRealityCheck(int minutes);
  void SetShowReturns(bool on);
  int RealityCheckMinutes() const { return realityCheck_.IntervalMinutes(); }
  bool ShowsReturns() const { return showReturns_; }
  // A simulated player's session: no check holds play, the player's
  // choice in the preferences stays as it is.
  void SuspendRealityChecks() { realityCheck_.SetInterval(0, 0); }
  // For the end-to-end tests only: a chosen check after this much play.
  void ShortenRealityChecks(std::int64_t ms) { realityCheck_.Shorten(ms); }
  // Where the account's warnings go (the simulator's own line).
  void WarnWith(std::function<void(const std::string&)> warn) { account_.warn = std::move(warn); }

  // ---- The flow ----
  // The start-up, in order: the state cleared, the game started up, the
  // records read back, the game the last run cut off finished, the session.
  void Prepare();
  void StartedUp();
  void RestoreAccount();
  // True when there was a journal: one cut off before its settlement is
  // finished on its recorded stops (nothing is drawn anew); a settled one is
  // in the history; a free-game series goes on.
  bool FinishJournal();
  // The session goes on when a game was in flight (a game cut off, a
  // free-game series, an open gamble), else a new one starts.
  void BeginSession();
  // The 50 ms poll tick: the session line, a reality check due at rest, the
  // free games going on; then, after the animation is served, auto play's
  // next game.
  void PollTick();
  void NextAutoPlayGame();
  // The animation found every reel at rest.
  void OnReelsStopped();
  // The program ends: no tick plays on.
  void Stop() { state_.pollRunning = false; }
  // The games played are recorded in `log` from now on.
  void KeepHistoryIn(RecordLog& log) { history_.Use(log); }

  // ---- What the game is, for its screens ----
  const GameState& State() const { return state_; }
  const Account& Money() const { return account_; }
  const GameHistory& History() const { return history_; }
  const ReelSet& Reels() const { return reels_; }
  // The reels for the drawing that moves and shows them.
  ReelSet& ReelsToDraw() { return reels_; }
  bool PercentMode() const { return account_.State().percent; }
  // The balance (the credits played in Percent), the credits scored so far
  // counted up, the last win.
  std::int64_t PlayedMeter() const { return account_.State().balance; }
  std::int64_t ScoredMeter() const;
  std::int64_t LastWin() const { return account_.State().lastWin; }
  std::int64_t CreditValue() const { return state_.creditValue; }
  std::int64_t Stake() const { return state_.Stake(); }
  bool AutoPlayOn() const { return state_.autoPlayOn; }
  const AutoPlayRun& AutoPlay() const { return autoPlay_; }
  // Paid games of the run not yet begun; -1 while it plays until stopped.
  std::int64_t AutoPlayGamesLeft() const;
  // Why auto play stopped, until the next game; empty otherwise.
  const std::string& AutoPlayNotice() const { return autoPlayNotice_; }
  // The last win is a return of no more than its game's stake.
  bool LastWinReturned() const;
  // The session's playing time.
  std::int64_t PlayedMs() const;
  bool RealityCheckOpen() const { return realityCheckOpen_; }
  // What holds the game, in the player's words: a records fault, a damaged
  // record, a failure; or what the start found (a notice). Empty when none.
  std::string FaultText() const;
  // Play is held for good or until the store takes writes again.
  bool Held() const { return !failure_.empty() || !account_.Saved(); }
  // The gamble's amount settled once the store takes writes again.
  bool GambleOpen() const { return account_.State().gambleOpen; }

  // Where the game stands and what a request may do there (engine/phase.h).
  Phase CurrentPhase() const { return phase_; }
  Verdict Ask(Request request) const;
  bool May(Request request) const { return Ask(request) == Verdict::Allowed; }

 private:
  // Commands and ticks tell their watchers once, when the outermost ends.
  class Telling {
   public:
    explicit Telling(Game& game) : game_(game) { ++game_.telling_; }
    ~Telling();
    Telling(const Telling&) = delete;
    Telling& operator=(const Telling&) = delete;

   private:
    Game& game_;
  };
  void Tell(News news);

  // Asks for a game; starts one only when the start test passes.
  void PlayGame();
  // The game's start as the screen shows it, its outcome drawn already.
  void StartGame(const PlayedGame& drawn, const GameState& advanced, bool free);
  void ShowAtRest(const PlayedGame& game);
  // Settles the stopped game, half a second after the reels stopped.
  void SettleStoppedGame();
  // Shows a win the account has booked counted in over ticks of 100 ms.
  void CountUpWins(std::int64_t credits);
  void CountUpTick();
  void UpdateReturnPercent();
  void FreeGamesTick();
  // The free-game series' display: running, over, or cleared.
  void ShowSeriesRunning();
  void ShowSeriesOver();
  void ClearSeriesDisplay();
  void ShowFreeGamesInfo();
  void ShowButtonRows(bool on);
  // The session line changes with its minute and its net.
  void WatchSessionLine();
  bool RealityCheckDue() const;
  void OpenRealityCheck();
  // New play waits while the records cannot be saved; true when it may go on.
  bool RecordsWritable();
  // The fault's retry timer runs while the store refuses writes.
  void FollowFault();
  bool AutoPlayLimitReached();
  void AutoPlayGameStarted(std::int64_t stake);
  void On(PhaseEvent event);

  Services& services_;
  GameHost& host_;
  GameControls& controls_;
  GameState state_;
  ReelSet reels_;
  // Every credit of the game; the captions only show it.
  Account account_;
  // The session's playing time on the counter, and the reality check in it.
  PlayClock playClock_;
  RealityCheck realityCheck_;
  // A return of no more than the stake is shown as "Returned", without the
  // win sound (the preference [play] ShowReturns).
  bool showReturns_ = false;
  MemoryRecordLog historyInMemory_;
  GameHistory history_{historyInMemory_};

  std::vector<GameWatcher*> watchers_;
  int telling_ = 0;
  News pending_ = News::None;

  // The game in flight, recorded when it is settled.
  PlayedGame playing_;
  Phase phase_ = Phase::Starting;
  AutoPlayRun autoPlay_;
  std::string autoPlayNotice_;
  // The run's paid game in flight or not yet over: its stake, and the
  // session's wins when it started.
  struct RunGame {
    bool open = false;
    std::int64_t staked = 0;
    std::int64_t wonBefore = 0;
  } runGame_;
  bool realityCheckOpen_ = false;
  // What the session line shows, so it is told only on change.
  std::int64_t shownMinute_ = -1;
  std::int64_t shownNet_ = 0;
  bool sessionShown_ = false;
  // The stake a settled paid game's return is held against for "Returned";
  // 0 when none is (a free game, one that won free games, none yet).
  std::int64_t returnStake_ = 0;
  // Why the game cannot go on (the chance failed); empty while it can.
  std::string failure_;
};

}  // namespace tindora
