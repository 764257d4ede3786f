// Auto play's grouped records: the same files as writing every booking
// through, and a session killed at a checkpoint leaves records that balance
// and a history that is never doubled nor ahead of the account.
#include "tools/sim/autoplay.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "engine/account.h"
#include "engine/game_history.h"
#include "platform/ini_settings_store.h"
#include "platform/record_log.h"

namespace tindora::sim {
namespace {

std::filesystem::path NewFolder(const std::string& name) {
  static int made = 0;
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("tindora-autoplay-" + name + "-" + std::to_string(::getpid()) +
                                     "-" + std::to_string(++made));
  std::filesystem::remove_all(dir);
  return dir;
}

std::map<std::string, std::string> Files(const std::filesystem::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in),
                                               std::istreambuf_iterator<char>()};
  }
  return files;
}

AutoplayOptions Session(const std::filesystem::path& dir, std::int64_t games) {
  AutoplayOptions o;
  o.games = games;
  o.lines = 9;
  o.bet = 2;
  o.seed = 11;
  o.store = dir;
  return o;
}

TEST(AutoplayTest, GroupedWritesLeaveTheSameFilesAsWritingThrough) {
  // Checkpoints every 37 games put several history rewrites (one every few
  // hundred records) between two checkpoints and some right at one.
  for (const std::int64_t every : {std::int64_t{37}, std::int64_t{10'000}}) {
    const auto through = NewFolder("through"), grouped = NewFolder("grouped");
    AutoplayOptions o = Session(through, 400);
    o.writeThrough = true;
    const AutoplayResult a = RunAutoplay(o);
    o = Session(grouped, 400);
    o.checkpointGames = every;
    o.checkpointSeconds = 1e9;
    const AutoplayResult b = RunAutoplay(o);
    ASSERT_TRUE(a.stored && b.stored && a.finished && b.finished);
    EXPECT_EQ(b.checkpoints, (b.paidGames + b.freeGames) / every + 1);
    EXPECT_EQ(a.Balance(), 0);
    const auto files = Files(through);
    // The account record and its previous copy, the game counter, the
    // history, the lock.
    EXPECT_EQ(files.size(), 5u);
    EXPECT_EQ(files, Files(grouped)) << "checkpoints every " << every << " games";
    std::filesystem::remove_all(through);
    std::filesystem::remove_all(grouped);
  }
}

TEST(AutoplayTest, ARealityCheckChosenInTheFolderDoesNotHoldTheSimulatedPlayer) {
  const auto dir = NewFolder("check");
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "Preferences.ini") << "[play]\nRealityCheck=15\n";
  const AutoplayResult r = RunAutoplay(Session(dir, 600));
  EXPECT_TRUE(r.finished && r.stored);
  EXPECT_EQ(r.paidGames, 600);
  // Played past the interval, on the session's own clock.
  IniSettingsStore store(dir);
  EXPECT_GT(Account::Peek(store).session.facts.playedMs, 15 * 60'000);
  std::filesystem::remove_all(dir);
}

// The numbers of the history's games, oldest first.
std::vector<std::int64_t> HistoryNumbers(const std::filesystem::path& dir) {
  FileRecordLog log(dir / kHistoryFileName);
  std::vector<std::int64_t> numbers;
  const GameHistory history(log);
  for (const PlayedGame& g : history.Games()) numbers.push_back(g.number);
  return numbers;
}

// The record balances, the game counter is the record's, and the history
// holds each game once, in order, none past the account's last game.
void ExpectWholeRecords(const std::filesystem::path& dir, const std::string& where) {
  IniSettingsStore store(dir);
  const Account::Stored s = Account::Peek(store);
  const MeterBook& m = s.meters;
  EXPECT_EQ(m.credIn - m.credOut - m.credPlayed + m.credWon, s.session.balance) << where;
  EXPECT_GE(s.session.balance, 0) << where;
  EXPECT_EQ(s.gamesPlayed, s.session.gameNumber) << where;
  const std::vector<std::int64_t> numbers = HistoryNumbers(dir);
  ASSERT_FALSE(numbers.empty()) << where;
  for (std::size_t i = 1; i < numbers.size(); ++i) ASSERT_GT(numbers[i], numbers[i - 1]) << where;
  EXPECT_LE(numbers.back(), s.session.gameNumber) << where;
}

TEST(AutoplayTest, AKillAtACheckpointLeavesBalancedRecordsAndAHistoryWithoutDoubles) {
  // Each checkpoint writes the store, then the history: killed after the
  // store of the third checkpoint (its history not written) or after its
  // history.
  for (const int writes : {5, 6}) {
    const auto dir = NewFolder("kill");
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      AutoplayOptions o = Session(dir, 100'000);
      o.checkpointGames = 150;
      int count = 0;
      o.afterWrite = [&] {
        if (++count == writes) ::kill(::getpid(), SIGKILL);
      };
      RunAutoplay(o);
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "after write " << writes;
    const std::string where = "killed after write " + std::to_string(writes);
    ExpectWholeRecords(dir, where);

    // The next session goes on from the records and balances; the history
    // still holds every game once.
    const AutoplayResult r = RunAutoplay(Session(dir, 200));
    EXPECT_TRUE(r.stored && r.finished) << where;
    EXPECT_EQ(r.Balance(), 0) << where;
    ExpectWholeRecords(dir, where + ", then played on");
    std::filesystem::remove_all(dir);
  }
}

// A limit of auto play ends the session at the paid game that reached it;
// the count of games ends it otherwise.
TEST(AutoplayTest, ALimitEndsTheSessionAtTheGameThatReachedIt) {
  struct Case {
    std::int64_t maxLoss, stopWin;
    AutoPlayStop stop;
  };
  const Case cases[] = {
      {0, 0, AutoPlayStop::Games},
      {100, 0, AutoPlayStop::Loss},
      {0, 30, AutoPlayStop::SingleWin},
      {1'000'000, 1'000'000, AutoPlayStop::Games},
  };
  for (const Case& c : cases) {
    const std::filesystem::path dir = NewFolder("limits");
    AutoplayOptions o = Session(dir, 300);
    o.maxLoss = c.maxLoss;
    o.stopWin = c.stopWin;
    const AutoplayResult r = RunAutoplay(o);
    SCOPED_TRACE(std::string(AutoPlayStopName(c.stop)) + " " + std::to_string(c.maxLoss));
    EXPECT_TRUE(r.finished && r.stored);
    EXPECT_EQ(r.Balance(), 0);
    EXPECT_EQ(r.stoppedBy, c.stop);
    if (c.stop == AutoPlayStop::Games) {
      EXPECT_EQ(r.paidGames, 300);
      continue;
    }
    EXPECT_LT(r.paidGames, 300);
    // The whole session is one run: its loss is the meters' played less won.
    const std::int64_t loss = r.credPlayed - r.credWon;
    const std::int64_t stake = 9 * 2;
    if (c.stop == AutoPlayStop::Loss) {
      EXPECT_GE(loss, c.maxLoss);
      EXPECT_LT(loss, c.maxLoss + stake);  // the game before was still below it
    }
    std::filesystem::remove_all(dir);
  }
}

}  // namespace
}  // namespace tindora::sim
