#pragma once
// One game from the request to the settlement, the free-game series and the
// count-up of wins: the main window's game logic, without any toolkit.
#include <cstdint>
#include <string>

#include "engine/account.h"
#include "engine/auto_play_limits.h"
#include "engine/game_controls.h"
#include "engine/game_history.h"
#include "engine/game_host.h"
#include "engine/game_state.h"
#include "engine/phase.h"
#include "engine/play_clock.h"
#include "engine/reality_check.h"
#include "engine/reel_set.h"
#include "platform/services.h"

namespace tindora {

class Game {
 public:
  Game(Services& services, GameHost& host);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  GameState state;
  GameControls controls;
  ReelSet reels;
  // Every credit of the game; the captions only show it.
  Account account;
  // The player's session: its playing time on the counter, and the reality
  // check counted in it.
  PlayClock playClock;
  RealityCheck realityCheck;
  // A return of no more than the stake is shown as "Returned", without the
  // win sound (the preference [play] ShowReturns).
  bool showReturns = false;

  // At start, once the last run's journal and gamble are back: the session
  // they belonged to goes on when a game was in flight (a game cut off, a
  // free-game series, an open gamble), else a new one starts. From then on
  // every record carries the session's playing time.
  void BeginSession();
  // The session line: the time played and the net result (won - staked).
  void ShowSessionFacts();
  // A reality check is due and the game at rest: the game in flight settled,
  // its win counted in, no gamble open.
  bool RealityCheckDue();
  // Auto play stops, a free game waits, and the question shows; nothing
  // plays until it is answered.
  void OpenRealityCheck();
  void AnswerRealityCheck();
  bool RealityCheckOpen() const { return realityCheckOpen_; }

  // Writes every money caption from the account, the double-up offer and the
  // records' fault message: the one place that does.
  void ShowAccount();
  // The records' fault message alone: the fault hold, a damaged record.
  void ShowRecordsFault();
  // The games played; in memory until the program points it at its file.
  MemoryRecordLog historyInMemory;
  GameHistory history{historyInMemory};

  // Asks for a game; starts one only when the start test passes.
  void PlayGame();
  // The animation found every reel at rest.
  void OnReelsStopped();
  // Settles the stopped game, half a second after the reels stopped (the
  // end-of-game timer's tick).
  void SettleStoppedGame();
  // At start, once the account is read: the game its journal left. One cut
  // off before its settlement is finished on its recorded stops (nothing is
  // drawn anew); a settled one is in the history; a free-game series goes on.
  // True when there was a journal.
  bool FinishJournal();

  // Shows a win the account has booked counted in over ticks of 100 ms.
  void CountUpWins(std::int64_t credits);
  void UpdateReturnPercent();

  // The free-game series' display: running (the button rows give way to
  // the free-games button), over (the rows back, the series' winnings), or
  // cleared for a paid game.
  void ShowSeriesRunning();
  void ShowSeriesOver();
  void ClearSeriesDisplay();
  void ShowFreeGamesInfo();
  // The player asks for the free games ("Click Here To Play Free Games").
  void GoPlayFreeClick();

  // The gate of a game's start.
  std::int64_t CreditValue() const;
  // The game type in force, as the account keeps it: "Percent" or "Credits".
  bool PercentMode() const { return account.State().percent; }
  // The account's values as the main window shows them: the balance (the
  // credits played in Percent), the credits scored so far counted up, the
  // last win.
  std::int64_t PlayedMeter() const { return account.State().balance; }
  std::int64_t ScoredMeter() const;
  std::int64_t LastWin() const { return account.State().lastWin; }

  // The stake that PlayGame charges: lines played times bet per line.
  std::int64_t Stake() const { return state.Stake(); }
  // Where the game stands, moved only by the flow's events, and what a
  // request may do there (engine/phase.h).
  Phase CurrentPhase() const { return phase_; }
  Verdict Ask(Request request) const;
  bool May(Request request) const { return Ask(request) == Verdict::Allowed; }
  // The gamble screen took the win or handed it back.
  void GambleOpened() { On(PhaseEvent::GambleOpened); }
  void GambleClosed() { On(PhaseEvent::GambleClosed); }
  // The main window is started up: play may begin.
  void StartedUp() { On(PhaseEvent::StartedUp); }

  // Auto play: a run of paid games kept against the limits chosen when it
  // started. A paid game counts once it is over, with its free games and its
  // double-up, when the next paid game would start; a limit it reaches stops
  // auto play there and says why over the reels.
  void StartAutoPlay(const AutoPlayLimits& limits);
  // The player's Stop, a short balance, unsaved records: the game in flight
  // finishes and no other starts.
  void StopAutoPlay();
  // Auto play on again with the run it had (after credits were added).
  void ResumeAutoPlay();
  const AutoPlayRun& AutoPlay() const { return autoPlay_; }
  // Paid games of the run not yet begun; -1 while it plays until stopped.
  std::int64_t AutoPlayGamesLeft() const;

 private:
  // The game's start as the screen shows it, its outcome drawn already.
  // `advanced` is the state with the series moved on to this game, which
  // is `free` or paid.
  void StartGame(const PlayedGame& drawn, const GameState& advanced, bool free);
  // The reels at rest on a recorded game's stops.
  void ShowAtRest(const PlayedGame& game);
  void CountUpTick();
  void FreeGamesTick();
  // New play waits while the records cannot be saved; true when it may go on.
  bool RecordsWritable();
  // The run's last paid game is over as the next paid game would start: it
  // is counted, and true when a limit stopped auto play.
  bool AutoPlayLimitReached();
  // A paid game started under auto play: the run's game until it is over.
  void AutoPlayGameStarted(std::int64_t stake);
  void ShowAutoPlay();
  void ShowButtonRows(bool on);
  void On(PhaseEvent event) { phase_ = NextPhase(phase_, event); }

  Services& services_;
  GameHost& host_;
  // The game in flight, recorded when it is settled.
  PlayedGame playing_;
  Phase phase_ = Phase::Starting;
  AutoPlayRun autoPlay_;
  // The run's paid game in flight or not yet over: its stake, and the
  // session's wins when it started.
  struct RunGame {
    bool open = false;
    std::int64_t staked = 0;
    std::int64_t wonBefore = 0;
  } runGame_;
  bool realityCheckOpen_ = false;
  // What the session line shows, so the poll tick redraws it only on change.
  std::int64_t shownMinute_ = -1;
  std::int64_t shownNet_ = 0;
  // The stake a settled paid game's return is held against for "Returned";
  // 0 when none is (a free game, one that won free games, none yet).
  std::int64_t returnStake_ = 0;
};

}  // namespace tindora
