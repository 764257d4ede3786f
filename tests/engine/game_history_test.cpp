// The history of games: its records read back exactly, a torn or damaged
// record costs only itself, the log stays bounded, and a kill during a write
// never loses an older game or the meters.
#include "engine/game_history.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>

#include "platform/durable_file.h"
#include "platform/ini_settings_store.h"

namespace tindora {
namespace {

PlayedGame Game(std::int64_t number) {
  PlayedGame g;
  g.number = number;
  g.time = static_cast<std::int32_t>(3600 + number);
  g.free = number % 4 == 0;
  g.linesPlayed = 9;
  g.betPerLine = 2;
  g.rowOrder = static_cast<std::int16_t>(number % 6 + 1);
  g.stops = {0, 1, 7, 13, 20, 21};
  g.held = {false, true, true, false, false, false};
  g.holdOrders = {0, 3, 5, 0, 0, 0};
  g.bestBefore = 2;
  g.lineWins = {0, 10, 0, 2, 0, 0, 0, 0, 0, 5};
  g.lineBelowScatter[2] = true;
  g.scatters = 2;
  g.armed = number % 3 == 0;
  g.freeGamesLeft = 2;
  g.win = 34;
  g.balanceBefore = 1000 - number;
  g.balanceAfter = 1016 - number;
  return g;
}

std::vector<std::int64_t> Numbers(const GameHistory& h) {
  std::vector<std::int64_t> numbers;
  for (const PlayedGame& g : h.Games()) numbers.push_back(g.number);
  return numbers;
}

TEST(GameHistory, GamesAndTheirGamblesReadBackExactlyFromTheLog) {
  MemoryRecordLog log;
  GameHistory history(log);
  history.Add(Game(1));
  history.Add(Game(2));
  history.AddGamble({"red", "hearts", true, 1048});
  history.AddGamble({"spades", "clubs", false, 982});
  history.Add(Game(3));

  GameHistory reloaded(log);
  ASSERT_EQ(reloaded.Games().size(), 3u);
  EXPECT_EQ(reloaded.Games(), history.Games());
  const PlayedGame& second = reloaded.Games()[1];
  ASSERT_EQ(second.gambles.size(), 2u);
  EXPECT_EQ(second.gambles[0], (GambleBet{"red", "hearts", true, 1048}));
  EXPECT_EQ(second.balanceAfter, Game(2).balanceAfter);
  EXPECT_EQ(second.FinalBalance(), 982);
  EXPECT_TRUE(reloaded.Games()[2].gambles.empty());
}

TEST(GameHistory, ATornLastRecordIsLeftOutAtEveryCutAndTheNextRecordReads) {
  MemoryRecordLog full;
  GameHistory written(full);
  written.Add(Game(1));
  written.Add(Game(2));
  written.AddGamble({"black", "spades", true, 2000});
  const std::size_t before = full.text.size();
  written.Add(Game(3));
  // A kill anywhere in the last record: what was there before is all kept.
  for (std::size_t cut = before; cut < full.text.size(); ++cut) {
    MemoryRecordLog torn;
    torn.text = full.text.substr(0, cut);
    // Only its line break missing, the record is whole: its seal says so.
    std::vector<std::int64_t> kept{1, 2};
    if (cut == full.text.size() - 1) kept.push_back(3);
    GameHistory history(torn);
    ASSERT_EQ(Numbers(history), kept) << "cut at " << cut;
    ASSERT_EQ(history.Games()[1].gambles.size(), 1u);
    history.Add(Game(4));
    kept.push_back(4);
    EXPECT_EQ(Numbers(GameHistory(torn)), kept) << "cut at " << cut;
  }
}

TEST(GameHistory, ADamagedRecordCostsOnlyItself) {
  MemoryRecordLog log;
  GameHistory history(log);
  for (int n = 1; n <= 3; ++n) history.Add(Game(n));
  const std::size_t second = log.text.find("game n=2");
  for (const char* damage : {"X", "\n", "\xff"}) {
    MemoryRecordLog damaged = log;
    damaged.text.replace(second + 12, 1, damage);
    EXPECT_EQ(Numbers(GameHistory(damaged)), (std::vector<std::int64_t>{1, 3}));
  }
  MemoryRecordLog garbage;
  garbage.text = "no record here\n #00000000\ngame n=9 #12345678\n" + log.text;
  EXPECT_EQ(Numbers(GameHistory(garbage)), (std::vector<std::int64_t>{1, 2, 3}));
}

// Sealed records whose numbers do not fit their fields, or are below 0: a
// win beyond any pay is skipped, never wrapped into a negative one.
TEST(GameHistory, NumbersBeyondTheirFieldsAreUnreadableNeverWrapped) {
  const std::string good = FormatPlayedGame(Game(1));
  const struct {
    const char* from;
    const char* to;
  } changes[] = {
      {"wins=10,", "wins=64536,"},           {"wins=10,", "wins=-10,"},  {"win=34", "win=-34"},
      {"win=34", "win=9223372036854775808"}, {"lines=9", "lines=65545"}, {"free=1", "free=2"},
  };
  for (const auto& c : changes) {
    std::string record = FormatPlayedGame(Game(4));  // a free game
    const std::size_t at = record.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    record.replace(at, std::string(c.from).size(), c.to);
    MemoryRecordLog log;
    log.text = SealRecord(good) + SealRecord(record);
    EXPECT_EQ(Numbers(GameHistory(log)), (std::vector<std::int64_t>{1})) << c.to;
  }
}

TEST(GameHistory, KeepsTheNewestHundredAndTheLogStaysBounded) {
  MemoryRecordLog log;
  GameHistory history(log);
  std::size_t largest = 0;
  for (int n = 1; n <= 1000; ++n) {
    history.Add(Game(n));
    if (n % 7 == 0) history.AddGamble({"red", "diamonds", true, n});
    largest = std::max(largest, log.Records().size());
  }
  std::vector<std::int64_t> newest;
  for (int n = 901; n <= 1000; ++n) newest.push_back(n);
  EXPECT_EQ(Numbers(history), newest);
  EXPECT_LE(largest, 3 * GameHistory::kKept);
  GameHistory reloaded(log);
  EXPECT_EQ(reloaded.Games(), history.Games());
}

TEST(GameHistory, RecordsReEvaluateToTheirOwnInput) {
  const PlayedGame g = Game(5);
  const EvaluationInput in = EvaluationInputOf(g);
  EXPECT_EQ(in.stops, g.stops);
  EXPECT_EQ(in.rowOrder, g.rowOrder);
  EXPECT_EQ(in.holdFlags, g.held);
  EXPECT_EQ(in.holdRowOrders, g.holdOrders);
  EXPECT_EQ(in.bestScatterCount, 2);
  EXPECT_EQ(in.seriesRunning, g.free);
  EXPECT_EQ(in.linesPlayed, 9);
  EXPECT_EQ(in.betPerLine, 2);
}

// A restart tells the game and the bet it had not yet seen recorded: told
// twice, they are kept once, and the log holds them once.
TEST(GameHistory, AGameOrBetToldAgainIsKeptOnce) {
  MemoryRecordLog log;
  GameHistory history(log);
  for (int round = 0; round < 2; ++round) {
    history.Add(Game(1));
    history.AddGamble({"red", "hearts", true, 1003, 1});
    history.AddGamble({"spades", "clubs", false, 999, 2});
  }
  const GameHistory reloaded(log);
  ASSERT_EQ(reloaded.Games().size(), 1u);
  EXPECT_EQ(reloaded.Games()[0].gambles.size(), 2u);
  EXPECT_EQ(log.Records().size(), 3u);
}

// The journal reads back as written, in both phases; text cut short or with
// a stop past its strip is not a journal.
TEST(GameHistory, TheJournalReadsBackAndRefusesWhatCannotBePlayed) {
  GameJournal journal;
  journal.game = Game(7);
  journal.series = {2, 15, 3, 3, {false, true, true, true, false, false}, {0, 4, 4, 4, 0, 0}, true};
  for (bool settled : {false, true}) {
    journal.settled = settled;
    const std::string text = FormatJournal(journal);
    EXPECT_EQ(ParseJournal(text), journal) << text;
    EXPECT_EQ(ParseJournal(text.substr(0, text.size() - 8)), std::nullopt);
  }
  GameJournal wrong = journal;
  wrong.game.stops[4] = 29;  // reel 4 has 28 stops
  EXPECT_EQ(ParseJournal(FormatJournal(wrong)), std::nullopt);
  wrong = journal;
  wrong.series.holdRowOrders[2] = 0;  // a held reel rests under an order
  EXPECT_EQ(ParseJournal(FormatJournal(wrong)), std::nullopt);
  EXPECT_EQ(ParseJournal(""), std::nullopt);
}

// A log that is killed at its n-th write: in the middle of an append (part
// of the line on disk) or of a rewrite (its temporary made, not renamed).
class KilledRecordLog : public RecordLog {
 public:
  KilledRecordLog(FileRecordLog& log, int killAt, std::size_t cut)
      : log_(log), killAt_(killAt), cut_(cut) {}
  std::vector<std::string> Records() override { return log_.Records(); }
  bool Append(std::string_view record) override {
    if (++writes_ == killAt_) {
      const std::string line = SealRecord(record);
      AppendToFile(log_.File(), line.substr(0, cut_ % line.size()));
      std::raise(SIGKILL);
    }
    return log_.Append(record);
  }
  bool Rewrite(const std::vector<std::string>& records) override {
    if (++writes_ == killAt_) {
      const auto temp =
          log_.File().parent_path() / (TemporaryPrefix(log_.File().filename().string()) + "Kx9q2Z");
      AppendToFile(temp, SealRecord(records.front()));
      std::raise(SIGKILL);
    }
    return log_.Rewrite(records);
  }

 private:
  FileRecordLog& log_;
  int killAt_, writes_ = 0;
  std::size_t cut_;
};

// A child process records games and books each on the meters, until it is
// killed at a write chosen by a seeded draw; 120 times. After every kill the
// history reads, holds a run of consecutive games that reaches at least as
// far as before, and the meters file reads with a count no behind the
// history.
TEST(GameHistory, AKillDuringWritesNeverLosesAnOlderGameOrTheMeters) {
  const auto folder = std::filesystem::temp_directory_path() /
                      ("tindora-history-kill-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  FileRecordLog file(folder / "Tindora.history", FileRecordLog::Durability::Unsynced);
  IniSettingsStore meters(folder, IniSettingsStore::Durability::Unsynced);
  std::mt19937 draws(7);
  std::int64_t reached = 0;
  int rewrites = 0;
  for (int kill = 0; kill < 120; ++kill) {
    const int killAt = std::uniform_int_distribution<int>(1, 40)(draws);
    const std::size_t cut = std::uniform_int_distribution<std::size_t>(0, 400)(draws);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      KilledRecordLog log(file, killAt, cut);
      GameHistory history(log);
      std::int64_t n = history.Games().empty() ? 0 : history.Games().back().number;
      for (;;) {
        ++n;
        meters.WriteSetting("Games", "Porvanel", "GamesPlayed", std::to_string(n));
        history.Add(Game(n));
        if (n % 3 == 0) history.AddGamble({"red", "hearts", true, n});
      }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "kill " << kill;
    rewrites += !RemoveLeftTemporaries(folder, {"Tindora.history"}).empty();

    const GameHistory history(file);
    const std::vector<std::int64_t> numbers = Numbers(history);
    ASSERT_FALSE(reached > 0 && numbers.empty()) << "kill " << kill;
    for (std::size_t i = 1; i < numbers.size(); ++i)
      ASSERT_EQ(numbers[i], numbers[i - 1] + 1) << "kill " << kill;
    const std::int64_t last = numbers.empty() ? 0 : numbers.back();
    ASSERT_GE(last, reached) << "kill " << kill;
    ASSERT_TRUE(numbers.empty() || numbers.size() == GameHistory::kKept || numbers.front() == 1)
        << "kill " << kill;
    reached = last;
    const std::int64_t counted =
        std::stoll(meters.ReadSetting("Games", "Porvanel", "GamesPlayed", "0"));
    ASSERT_TRUE(counted == last || counted == last + 1) << "kill " << kill;
  }
  EXPECT_GT(reached, 1000);  // games between kills, by the draws alone
  EXPECT_GT(rewrites, 0);    // some kills cut a rewrite
  std::filesystem::remove_all(folder);
}

// A line the log could not take is written once the log takes lines again,
// once, in its place; a log beyond its bound is read for its games and
// rewritten to the bound.
TEST(GameHistory, ALineNotWrittenIsWrittenLaterOnce) {
  struct RefusingLog : MemoryRecordLog {
    bool refuse = false;
    bool Append(std::string_view record) override {
      return !refuse && MemoryRecordLog::Append(record);
    }
  } log;
  GameHistory history(log);
  history.Add(Game(1));
  log.refuse = true;
  history.Add(Game(2));
  history.AddGamble({"red", "hearts", true, 2, 1});
  EXPECT_EQ(Numbers(GameHistory(log)), (std::vector<std::int64_t>{1}));
  log.refuse = false;
  history.Add(Game(3));
  history.Add(Game(3));
  const GameHistory read(log);
  EXPECT_EQ(Numbers(read), (std::vector<std::int64_t>{1, 2, 3}));
  EXPECT_EQ(read.Games()[1].gambles.size(), 1u);
  EXPECT_EQ(log.Records().size(), 4u);
}

TEST(GameHistory, ALogBeyondItsBoundIsReadAndRewritten) {
  const auto folder = std::filesystem::temp_directory_path() /
                      ("tindora-history-large-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const auto path = folder / "Tindora.history";
  {
    std::string text;
    for (int n = 1; n <= 30; ++n) text += SealRecord(FormatPlayedGame(Game(n)));
    text += std::string(19 * 1024 * 1024, 'x') + "\n";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }
  FileRecordLog log(path);
  const GameHistory history(log);
  EXPECT_EQ(Numbers(history).size(), 30u);
  EXPECT_LT(std::filesystem::file_size(path), 64u * 1024);
  EXPECT_EQ(Numbers(GameHistory(log)).size(), 30u);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tindora
