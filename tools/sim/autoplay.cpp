#include "tools/sim/autoplay.h"

#include <chrono>
#include <iomanip>

#include "platform/durable_file.h"
#include "platform/ini_settings_store.h"
#include "platform/record_log.h"
#include "platform/store_lock.h"
#include "tools/sim/grouped_records.h"
#include "ui/headless_game.h"
#include "ui/player_menu.h"

namespace tindora::sim {

namespace {

int ButtonIndex(const int (&values)[6], int value) {
  for (int i = 1; i <= 5; ++i)
    if (values[i] == value) return i;
  return 1;
}

// The player of an auto-played session at the menu: whenever the game opens
// it, the player adds the credits it offers ("Add Credits") and closes it.
class ToppingUpPlayer : public PassingScreens {
 public:
  explicit ToppingUpPlayer(std::int64_t& topUps) : topUps_(topUps) {}
  PlayerMenu* menu = nullptr;

  void OpenPlayerMenu() override {
    PassingScreens::OpenPlayerMenu();
    menu->addCreditsButton.Click();
    menu->exitButton.Click();
    ++topUps_;
  }

 private:
  std::int64_t& topUps_;
};

}  // namespace

AutoplayResult RunAutoplay(const AutoplayOptions& o) {
  const auto begin = std::chrono::steady_clock::now();
  AutoplayResult r;
  // One program at a time keeps its records in a folder: not while the game
  // (or another auto play) runs there.
  StoreLock lock;
  switch (lock.Acquire(o.store)) {
    case StoreLock::State::Busy:
    case StoreLock::State::Unavailable:
      r.refusal = lock.Error();
      return r;
    case StoreLock::State::Held:
      break;
  }
  // Every value is written as the game writes it, without the flush to the
  // disk that only a power cut would need: through at once, or grouped.
  IniSettingsStore disk(o.store, IniSettingsStore::Durability::Unsynced);
  disk.RemoveStaleTemporaries({"Tindora", "Tindora-previous", "Games"});
  RemoveLeftTemporaries(o.store, {kHistoryFileName});
  FileRecordLog diskHistory(o.store / kHistoryFileName, FileRecordLog::Durability::Unsynced);
  GroupedSettingsStore grouped(disk);
  GroupedRecordLog groupedHistory(diskHistory);
  SettingsStore& store = o.writeThrough ? static_cast<SettingsStore&>(disk) : grouped;
  RecordLog& history = o.writeThrough ? static_cast<RecordLog&>(diskHistory) : groupedHistory;
  std::int64_t checkpointedGames = 0;
  auto checkpointedAt = std::chrono::steady_clock::now();
  // The store, then the history; false when the store cannot be written.
  auto checkpoint = [&] {
    if (o.writeThrough) return true;
    checkpointedGames = r.paidGames + r.freeGames;
    checkpointedAt = std::chrono::steady_clock::now();
    ++r.checkpoints;
    if (const StoreWrite w = grouped.Flush(); !w) {
      r.writeError = w.error;
      return false;
    }
    if (o.afterWrite) o.afterWrite();
    if (!groupedHistory.Flush()) {
      r.writeError = (o.store / kHistoryFileName).string() + ": the history could not be written";
      return false;
    }
    if (o.afterWrite) o.afterWrite();
    return true;
  };
  auto due = [&] {
    return !o.writeThrough &&
           (r.paidGames + r.freeGames - checkpointedGames >= o.checkpointGames ||
            std::chrono::duration<double>(std::chrono::steady_clock::now() - checkpointedAt)
                    .count() >= o.checkpointSeconds);
  };
  HeadlessOptions options;
  options.history = &history;
  options.seed = o.seed;
  options.store = &store;
  options.drawReels = false;
  ToppingUpPlayer player(r.topUps);
  options.screens = &player;
  HeadlessGame g(options);
  player.menu = &g.menu;
  if (o.warn) g.game.WarnWith(o.warn);
  // Nobody listens: remembering every sound would grow with the session.
  g.sound.keep = 0;
  g.Start();
  // A reality check the folder's player chose would hold the simulated play.
  g.game.SuspendRealityChecks();
  g.Run(50);
  Game& game = g.game;
  const GameState& state = game.State();
  PlayerMenu& menu = g.menu;

  static constexpr int kLineButtons[6] = {0, 1, 3, 5, 7, 9};
  static constexpr int kBetButtons[6] = {0, 1, 2, 5, 10, 20};
  game.ChooseLines(kLineButtons[ButtonIndex(kLineButtons, o.lines)]);
  // A game has started when it goes in flight; it is paid when no series runs.
  // The bet plays at once when the store still holds credits of a game.
  bool ready = !Unsettled(game.CurrentPhase());
  game.ChooseBet(kBetButtons[ButtonIndex(kBetButtons, o.bet)]);
  // Auto play starts once with the limits; after credits were added it goes
  // on with the same run.
  bool started = false;
  auto limitStopped = [&] { return game.AutoPlay().Stop() != AutoPlayStop::None; };
  std::int64_t lastReport = 0;
  r.finished = g.RunUntil(
      [&] {
        // The records cannot be written: the game takes no new game.
        if (!game.Money().Saved() || !r.writeError.empty()) return true;
        if (ready && Unsettled(game.CurrentPhase())) {
          if (state.freeGamesLeft == -1) {
            ++r.paidGames;
          } else {
            ++r.freeGames;
          }
          if (due() && !checkpoint()) return true;
          // The last paid game: auto play stops, its free games are asked for.
          if (r.paidGames == o.games && state.autoPlayOn) game.StopAutoPlay();
        }
        ready = !Unsettled(game.CurrentPhase());
        if (o.progress && r.paidGames - lastReport >= 1000) {
          o.progress(r.paidGames);
          lastReport = r.paidGames;
        }
        if (r.paidGames < o.games && !limitStopped()) {
          if (!state.autoPlayOn) {
            if (started) {
              game.ResumeAutoPlay();
            } else {
              game.StartAutoPlay({0, o.maxLoss, o.stopWin});
            }
            started = true;
          }
          return false;
        }
        if (game.CurrentPhase() != Phase::Idle) return false;
        if (state.freeGamesLeft > 0) {
          game.PlayFreeGames();
          return false;
        }
        return true;
      },
      1e15);
  r.stoppedBy = limitStopped() ? game.AutoPlay().Stop() : AutoPlayStop::Games;

  // Everything is taken out, the balance and the last win ("Take Out
  // Credits", confirmed), and the program ends.
  menu.Open();
  g.messages.Answer(MessageAnswer::Yes);
  menu.takeOutButton.Click();
  menu.exitButton.Click();
  g.mainWindow.QuitClick();
  const bool written = r.writeError.empty() && checkpoint();
  // The meters as stored.
  const MeterBook meters = Account::Peek(disk).meters;
  r.credIn = meters.credIn;
  r.credOut = meters.credOut;
  r.credPlayed = meters.credPlayed;
  r.credWon = meters.credWon;
  r.gamesPlayed = disk.ReadSetting("Games", "Porvanel", "GamesPlayed", "0");
  // Every booking reached DIR, the last included.
  r.stored = game.Money().Saved() && written;
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  return r;
}

void PrintAutoplay(std::ostream& out, const AutoplayOptions& o, const AutoplayResult& r) {
  out << "Auto play of the headless game: " << r.paidGames << " paid games and " << r.freeGames
      << " free games at " << o.lines << " lines of " << o.bet << " (seed " << o.seed << "), store "
      << o.store.string() << "\n";
  out << "  CredIn      " << r.credIn << "\n";
  out << "  CredOut     " << r.credOut << "\n";
  out << "  CredPlayed  " << r.credPlayed << "\n";
  out << "  CredWon     " << r.credWon << "\n";
  out << "  GamesPlayed" << r.gamesPlayed << "\n";
  out << "  credits put in " << r.topUps << " times\n";
  out << "  CredIn - CredOut - CredPlayed + CredWon = " << r.Balance()
      << (r.Balance() == 0 ? " (balanced)" : " (NOT BALANCED)") << "\n";
  if (o.writeThrough) {
    out << "  every booking and every game written through at once\n";
  } else {
    out << "  written at " << r.checkpoints << " checkpoints\n";
  }
  if (o.Limited()) {
    out << "  limits: loss " << o.maxLoss << ", single win " << o.stopWin << " (0 is off)\n";
    out << "  stopped by " << AutoPlayStopName(r.stoppedBy) << "\n";
  }
  if (!r.finished) out << "  the session did not come to rest\n";
  if (!r.stored) out << "  the store's files do not hold these values: they could not be written\n";
  out << "  speed " << std::fixed << std::setprecision(0)
      << (r.seconds > 0 ? (r.paidGames + r.freeGames) / r.seconds : 0)
      << " games per second of wall time\n";
  out.unsetf(std::ios::floatfield);
}

}  // namespace tindora::sim
