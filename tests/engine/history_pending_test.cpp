// The history and the account's record together, as the game's start and its
// games use them: a line the history's file refused rides in the sealed
// record until the file takes it, outlives a kill and is written once, in its
// place; a record older than the games played (a backup put back) is named
// and numbers new games after the newest known.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/account.h"
#include "engine/game_history.h"

namespace tindora {
namespace {

struct RefusingLog : MemoryRecordLog {
  bool refuse = false;
  bool Append(std::string_view record) override {
    return !refuse && MemoryRecordLog::Append(record);
  }
  bool Rewrite(const std::vector<std::string>& records) override {
    return !refuse && MemoryRecordLog::Rewrite(records);
  }
};

// One run of the program on records that outlive it: the start reads the
// account, then the history with the lines the record kept, then finishes
// the journal's settled game; each game is staked with its drawn journal,
// settled with the settled one and then added to the history.
struct Program {
  Program(SettingsStore& store, RecordLog& log) : account(store), history(log) {
    account.warn = [this](const std::string& line) { warnings.push_back(line); };
    history.pendingChanged = [this](const auto& lines) { account.KeepHistoryPending(lines); };
    account.Load();
    history.Restore(account.HistoryPending());
    account.KnowNewestGame(history.NewestNumber());
    if (auto journal = ParseJournal(account.State().journal); journal && journal->settled) {
      journal->game.number = account.State().gameNumber;
      history.Add(journal->game);
    }
  }

  std::int64_t Play() {
    PlayedGame game;
    game.stops = {0, 3, 3, 3, 3, 3};
    EXPECT_TRUE(account.StakeGame(1, false, FormatJournal({false, game, {}})));
    game.number = account.State().gameNumber;
    EXPECT_TRUE(account.SettleGame(0, false, FormatJournal({true, game, {}})));
    history.Add(game);
    return game.number;
  }

  Account account;
  GameHistory history;
  std::vector<std::string> warnings;
};

// The game numbers of the log's game lines, in the order it holds them.
std::vector<std::int64_t> Logged(RecordLog& log) {
  std::vector<std::int64_t> numbers;
  for (const std::string& line : log.Records()) {
    if (!line.starts_with("game ")) continue;
    numbers.push_back(std::stoll(line.substr(7, line.find(' ', 7) - 7)));
  }
  return numbers;
}

TEST(HistoryPending, ARefusedLineOutlivesKillsInTheRecordAndIsWrittenOnceInItsPlace) {
  MemorySettingsStore disk;
  RefusingLog log;
  std::optional<Program> run;
  run.emplace(disk, log);
  ASSERT_TRUE(run->account.PutIn(100));
  run->Play();
  // Nothing failed: the record names no pending line at all.
  for (const char* file : {"Tindora", "Tindora-previous"})
    EXPECT_EQ(disk.FileText(file).find("HistoryPending"), std::string::npos) << file;

  log.refuse = true;
  run->Play();
  run->Play();
  // Game 3 is still in the journal; game 2 only in the record.
  EXPECT_EQ(Account::Peek(disk).historyPending, run->history.Pending());
  EXPECT_EQ(run->history.Pending().size(), 2u);
  run.reset();  // killed

  // Started while the file still refuses: the lines stay pending and a new
  // game's line queues behind them.
  run.emplace(disk, log);
  run->Play();
  EXPECT_EQ(Account::Peek(disk).historyPending.size(), 3u);
  run.reset();  // killed

  log.refuse = false;
  run.emplace(disk, log);
  EXPECT_EQ(Logged(log), (std::vector<std::int64_t>{1, 2, 3, 4}));
  EXPECT_TRUE(run->history.Pending().empty());
  run->Play();
  EXPECT_EQ(Logged(log), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
  // The record let the lines go with its next write, in both copies, and
  // both read as good copies.
  run->Play();
  EXPECT_TRUE(Account::Peek(disk).historyPending.empty());
  run.reset();
  run.emplace(disk, log);
  EXPECT_TRUE(run->account.Notice().empty()) << run->account.Notice();
  EXPECT_TRUE(run->warnings.empty());
  EXPECT_EQ(Logged(log), (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6}));
}

TEST(HistoryPending, ALineWrittenJustBeforeAKillIsNotWrittenAgain) {
  MemorySettingsStore disk;
  RefusingLog log;
  std::optional<Program> run;
  run.emplace(disk, log);
  ASSERT_TRUE(run->account.PutIn(100));
  log.refuse = true;
  run->Play();
  run->Play();
  log.refuse = false;
  // The file takes the lines again; the record still holds them until its
  // next write, which the kill prevents.
  ASSERT_TRUE(run->history.Flush());
  EXPECT_EQ(Account::Peek(disk).historyPending.size(), 2u);
  run.reset();
  run.emplace(disk, log);
  EXPECT_EQ(Logged(log), (std::vector<std::int64_t>{1, 2}));
}

TEST(HistoryPending, PendingLinesAreBoundedToTheGamesTheHistoryKeeps) {
  MemorySettingsStore disk;
  RefusingLog log;
  std::optional<Program> run;
  run.emplace(disk, log);
  ASSERT_TRUE(run->account.PutIn(1000));
  run->Play();
  log.refuse = true;
  for (std::size_t n = 0; n < GameHistory::kKept + 5; ++n) run->Play();
  EXPECT_EQ(Account::Peek(disk).historyPending.size(), GameHistory::kKept);
  run.reset();
  log.refuse = false;
  run.emplace(disk, log);
  // The log is the newest hundred games, without a gap.
  const std::vector<std::int64_t> logged = Logged(log);
  ASSERT_EQ(logged.size(), GameHistory::kKept);
  EXPECT_EQ(logged.back(), static_cast<std::int64_t>(GameHistory::kKept) + 6);
  for (std::size_t i = 1; i < logged.size(); ++i) EXPECT_EQ(logged[i], logged[i - 1] + 1);
}

TEST(HistoryPending, ARecordOlderThanTheGamesPlayedIsNamedAndNumbersAfterTheNewest) {
  const struct {
    const char* name;
    bool counterToo;  // Games.ini was put back with the records
    const char* says;
  } cases[] = {
      {"the records put back", false, "the history holds game 4 and Games.ini counts 4 games"},
      {"the records and Games.ini put back", true, "the history holds game 4 ("},
  };
  for (const auto& c : cases) {
    MemorySettingsStore disk;
    MemoryRecordLog log;
    std::optional<Program> run;
    run.emplace(disk, log);
    ASSERT_TRUE(run->account.PutIn(100));
    run->Play();
    std::vector<std::pair<const char*, std::string>> backup;
    for (const char* file : {"Tindora", "Tindora-previous", "Games"})
      if (c.counterToo || file != std::string("Games"))
        backup.emplace_back(file, disk.FileText(file));
    for (int n = 0; n < 3; ++n) run->Play();
    run.reset();
    for (const auto& [file, text] : backup) disk.SetFileText(file, text);

    run.emplace(disk, log);
    Account& account = run->account;
    const std::string notice = account.Notice();
    EXPECT_NE(notice.find("Tindora.ini is older than the games played: it counts 1 game, "),
              std::string::npos)
        << c.name << ": " << notice;
    EXPECT_NE(notice.find(c.says), std::string::npos) << c.name << ": " << notice;
    EXPECT_NE(notice.find("New games are numbered from 5."), std::string::npos) << c.name;
    EXPECT_NE(std::find(run->warnings.begin(), run->warnings.end(), notice), run->warnings.end())
        << c.name;
    // Play goes on from the record put back, its meters checked as ever.
    EXPECT_TRUE(account.Saved() && account.Damaged().empty()) << c.name;
    EXPECT_EQ(account.State().balance, 99) << c.name;
    ASSERT_TRUE(account.StartPlaySession()) << c.name;
    EXPECT_EQ(account.Notice(), notice) << c.name << ": the start's own write keeps it";
    EXPECT_EQ(run->Play(), 5) << c.name;
    EXPECT_TRUE(account.Notice().empty()) << c.name;
    EXPECT_EQ(Logged(log), (std::vector<std::int64_t>{1, 2, 3, 4, 5})) << c.name;
    EXPECT_EQ(disk.ReadSetting("Games", "Porvanel", "GamesPlayed", ""), " 5") << c.name;
    run.reset();
    run.emplace(disk, log);
    EXPECT_TRUE(run->account.Notice().empty()) << c.name << ": " << run->account.Notice();
  }
}

}  // namespace
}  // namespace tindora
