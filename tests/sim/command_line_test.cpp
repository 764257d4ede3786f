// The command line: help, refusals of bad arguments, the JSON forms, and an
// auto-played session whose meters balance on a store on disk.
#include "tools/sim/command_line.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <streambuf>

#include "engine/account.h"
#include "platform/ini_settings_store.h"
#include "platform/store_lock.h"
#include "tools/sim/simulation.h"

namespace tindora::sim {
namespace {

// The exit status and both streams of one run.
struct ToolRun {
  int status;
  std::string out, err;
};

// Runs the tool in this process with string streams, so tests read its output without spawning it;
// the fourth argument is false in every call here.
ToolRun Tool(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = RunTool(args, out, err, false);
  return {status, out.str(), err.str()};
}

TEST(CommandLineTest, HelpDescribesEveryCommand) {
  const ToolRun r = Tool({"--help"});
  EXPECT_EQ(r.status, 0);
  // Each command, option and gamble choice named here must appear in the help text.
  for (const char* word : {"par", "simulate", "session", "autoplay", "--trace", "--gamble",
                           "--store", "--bankroll", "--sessions", "colour", "suit", "replays"})
    EXPECT_NE(r.out.find(word), std::string::npos) << word;
}

TEST(CommandLineTest, BadArgumentsAreRefusedWithAMessage) {
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  // Each case holds one fault and a fragment of the message that must name it; for example "10x"
  // for --games is refused even though it starts with digits.
  const Case cases[] = {
      {{}, "no command"},
      {{"spin"}, "unknown command"},
      {{"simulate", "--lines", "9", "--bet", "1", "--seed", "1"}, "--games is required"},
      {{"simulate", "--games", "0", "--lines", "9", "--bet", "1", "--seed", "1"}, "--games"},
      {{"simulate", "--games", "10x", "--lines", "9", "--bet", "1", "--seed", "1"}, "--games"},
      {{"simulate", "--games", "10", "--lines", "4", "--bet", "1", "--seed", "1"}, "one of 1, 3"},
      {{"simulate", "--games", "10", "--lines", "9", "--bet", "3", "--seed", "1"}, "--bet"},
      {{"simulate", "--games", "10", "--lines", "9", "--bet", "1", "--seed", "-1"}, "--seed"},
      {{"simulate", "--games", "10", "--lines", "9", "--bet", "1", "--seed", "1", "--gamble",
        "red"},
       "--gamble"},
      {{"simulate", "--games", "10", "--lines", "9", "--bet", "1", "--seed", "1", "--threads", "0"},
       "--threads"},
      {{"simulate", "--games"}, "needs a value"},
      {{"simulate", "--games", "1", "--games", "2"}, "given twice"},
      {{"par", "--games", "5"}, "unknown option"},
      {{"par", "extra"}, "unexpected argument"},
      {{"autoplay", "--games", "5", "--lines", "1", "--bet", "1", "--seed", "1"}, "--store"},
      {{"autoplay", "--games", "5", "--lines", "1", "--bet", "1", "--seed", "1", "--store", ""},
       "--store needs a folder, not an empty name"},
      {{"recall", "--store", ""}, "--store needs a folder, not an empty name"},
      {{"recall", "--store", "x", "--last", "0"}, "--last"},
      {{"session", "--games", "5", "--lines", "1", "--bet", "1", "--seed", "1", "--sessions", "9"},
       "--bankroll is required"},
      {{"session", "--bankroll", "-1", "--games", "5", "--lines", "1", "--bet", "1", "--seed", "1",
        "--sessions", "9"},
       "--bankroll"},
      {{"session", "--bankroll", "100", "--games", "5", "--lines", "1", "--bet", "1", "--seed", "1",
        "--sessions", "0"},
       "--sessions"},
      {{"session", "--bankroll", "100", "--games", "5", "--lines", "1", "--bet", "1", "--seed", "1",
        "--sessions", "9", "--trace", "t"},
       "unknown option"},
  };
  for (const Case& c : cases) {
    const ToolRun r = Tool(c.args);
    // Argument faults exit with 2, unlike the write and lock failures below, which exit with 1.
    EXPECT_EQ(r.status, 2) << c.says;
    // rfind at position 0 checks that the error starts with the program's prefix.
    EXPECT_EQ(r.err.rfind("tindora-sim: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    // A refused run prints nothing to standard output.
    EXPECT_TRUE(r.out.empty()) << c.says;
  }
  // Nothing was locked where the program runs.
  EXPECT_FALSE(std::filesystem::exists("Tindora.lock"));
}

TEST(CommandLineTest, VersionPrintsTheVersionAlone) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--version"}, std::vector<std::string>{"par", "--version"}}) {
    const ToolRun r = Tool(args);
    EXPECT_EQ(r.status, 0);
    // --version after a command still prints only the version line, built from TINDORA_VERSION.
    EXPECT_EQ(r.out, std::string("tindora-sim ") + TINDORA_VERSION + "\n");
    EXPECT_EQ(r.err, "");
  }
}

TEST(CommandLineTest, SimulateJsonHoldsTheFiguresOfTheRun) {
  const ToolRun r = Tool({"simulate", "--games", "2000", "--lines", "3", "--bet", "5", "--seed",
                          "11", "--threads", "2", "--gamble", "suit", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* key : {"\"games\":2000", "\"rtp\":", "\"rtp_ci99\":", "\"hit_frequency\":",
                          "\"armed_frequency\":", "\"games_per_second\":"})
    EXPECT_NE(r.out.find(key), std::string::npos) << key << " in " << r.out;
}

// The numbers of `key` in a flat JSON text, in order ("null" as -1).
std::vector<double> All(const std::string& json, const std::string& key) {
  // Collects the values of every "key": occurrence in order; stod stops at the following comma or
  // brace, so "from":1, gives 1.
  std::vector<double> values;
  const std::string tag = "\"" + key + "\":";
  // Searching again from at + 1 finds the next occurrence; the leading quote in the tag keeps "to"
  // from matching inside another key.
  for (std::size_t at = json.find(tag); at != std::string::npos; at = json.find(tag, at + 1)) {
    const std::string rest = json.substr(at + tag.size());
    values.push_back(rest.rfind("null", 0) == 0 ? -1 : std::stod(rest));
  }
  return values;
}

TEST(CommandLineTest, SimulateJsonHoldsTheWinDistribution) {
  const ToolRun r = Tool({"simulate", "--games", "3000", "--lines", "9", "--bet", "2", "--seed",
                          "12", "--gamble", "colour", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  // Starting at the distribution leaves out the run's own "games":3000, which would otherwise
  // count as a bucket.
  const std::string buckets = r.out.substr(r.out.find("\"distribution\":"));
  const std::vector<double> from = All(buckets, "from"), to = All(buckets, "to"),
                            games = All(buckets, "games"), won = All(buckets, "won");
  // There is one from/to pair for each of the kBuckets buckets.
  ASSERT_EQ(from.size(), std::size_t{kBuckets});
  ASSERT_EQ(to.size(), from.size());
  // 0, then (0, 1), then [1, 2) ... [500, 1000), then 1000 and above.
  EXPECT_EQ(from[0], 0);
  EXPECT_EQ(to[0], 0);
  // The middle buckets chain, each starting where the one before ends and each with a width above
  // zero.
  for (std::size_t b = 1; b + 1 < from.size(); ++b) {
    EXPECT_EQ(from[b], to[b - 1]) << b;
    EXPECT_LT(from[b], to[b]) << b;
  }
  EXPECT_EQ(from.back(), to[to.size() - 2]);
  // The last bucket has no upper edge, written as null, which All reads as -1.
  EXPECT_EQ(to.back(), -1);
  // The stake per game is 9 lines × bet 2 = 18, so the return checked below is the total won over
  // 3000 × 18 = 54000.
  double sumGames = 0, sumWon = 0;
  for (std::size_t b = 0; b < games.size(); ++b) {
    sumGames += games[b];
    sumWon += won[b];
  }
  // Every game falls into exactly one bucket.
  EXPECT_EQ(sumGames, 3000);
  // Bucket 0 holds the games that won nothing, so its winnings are 0.
  EXPECT_EQ(won[0], 0);
  EXPECT_GT(games[0], 0);
  // The return of the run is what its buckets won.
  EXPECT_NEAR(All(r.out, "rtp")[0], sumWon / (3000 * 18), 1e-12);
}

TEST(CommandLineTest, SessionJsonHoldsTheFiguresOfTheRun) {
  const ToolRun r = Tool({"session", "--bankroll", "200", "--lines", "5", "--bet", "2", "--games",
                          "100", "--sessions", "50", "--seed", "3", "--gamble", "suit", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* key :
       {"\"sessions\":50", "\"ruin_probability\":", "\"ruin_probability_ci99\":[",
        "\"mean_games\":", "\"mean_final_balance\":", "\"final_balance_quantiles\":{\"5\":",
        "\"25\":", "\"50\":", "\"75\":", "\"95\":"})
    EXPECT_NE(r.out.find(key), std::string::npos) << key << " in " << r.out;
  // The same run without --json has to give the same figures in words.
  const ToolRun text =
      Tool({"session", "--bankroll", "200", "--lines", "5", "--bet", "2", "--games", "100",
            "--sessions", "50", "--seed", "3", "--gamble", "suit"});
  ASSERT_EQ(text.status, 0) << text.err;
  for (const char* words : {"risk of ruin", "99% interval", "final balance quantiles", "95%:"})
    EXPECT_NE(text.out.find(words), std::string::npos) << words << " in " << text.out;
}

// Writes fail once the buffer goes out, as on a full disk.
class FullBuffer : public std::streambuf {
 protected:
  // No put area is set, so every character reaches overflow, which fails and makes the stream
  // report a write error.
  int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(CommandLineTest, AFailedWriteIsAnError) {
  // Every write to /dev/full fails as if the disk were full; where it does not exist the test is
  // skipped.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const std::vector<std::string> simulate{"simulate", "--games", "20",     "--lines", "3",
                                          "--bet",    "1",       "--seed", "1"};
  const std::vector<std::string> session{"session", "--bankroll", "50",    "--games", "20",
                                         "--lines", "3",          "--bet", "1",       "--seed",
                                         "1",       "--sessions", "10"};
  struct Case {
    std::vector<std::string> args;
    const char* file;
  };
  // Takes the base arguments by value and returns a copy with the extra options appended.
  auto with = [](std::vector<std::string> args, std::initializer_list<std::string> more) {
    args.insert(args.end(), more);
    return args;
  };
  // A few games fit the stream's buffer: only the last write, at the close, fails.
  const Case cases[] = {
      {with(simulate, {"--svg", "/dev/full"}), "/dev/full"},
      {with(simulate, {"--trace", "/dev/full"}), "/dev/full"},
      {with(simulate, {"--json", "--svg", "/dev/full"}), "/dev/full"},
      {with(session, {"--svg", "/dev/full"}), "/dev/full"},
  };
  for (const Case& c : cases) {
    const ToolRun r = Tool(c.args);
    // An output file that cannot be written ends the run with status 1, and the error names the
    // file.
    EXPECT_EQ(r.status, 1) << c.args.back();
    EXPECT_NE(r.err.find(std::string("cannot write ") + c.file), std::string::npos) << r.err;
  }
  // Auto play on a folder it cannot lock plays nothing.
  const ToolRun locked = Tool({"autoplay", "--games", "2", "--lines", "1", "--bet", "1", "--seed",
                               "1", "--store", "/proc/self"});
  // No lock file can be made in /proc/self, so auto play exits with 1 and the lock message before
  // it plays anything.
  EXPECT_EQ(locked.status, 1);
  EXPECT_NE(locked.err.find("the settings folder /proc/self cannot be locked"), std::string::npos)
      << locked.err;

  // The output itself.
  FullBuffer full;
  std::ostream out(&full);
  std::ostringstream err;
  // A --json run whose standard output fails also ends with 1.
  EXPECT_EQ(RunTool(with(simulate, {"--json"}), out, err, false), 1);
  EXPECT_NE(err.str().find("cannot write the output"), std::string::npos) << err.str();
}

// A folder of the test's own in the temporary folder, not there yet.
std::filesystem::path NewFolder(const char* name) {
  // The counter keeps folders made within one process apart, and the gtest seed and the pid keep
  // separate runs apart.
  static int made = 0;
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      (std::string(name) + "-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
       "-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
  // Leftovers from an earlier run are removed so that the folder starts out absent.
  std::filesystem::remove_all(dir);
  return dir;
}

TEST(CommandLineTest, AnAutoPlayedSessionBalancesItsMetersOnDisk) {
  const std::filesystem::path dir = NewFolder("tindora-sim-test");
  const ToolRun r = Tool({"autoplay", "--games", "20", "--lines", "9", "--bet", "2", "--seed", "5",
                          "--store", dir.string()});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("20 paid games"), std::string::npos) << r.out;
  // 20 games × 9 lines × bet 2 = 360 credits staked.
  EXPECT_NE(r.out.find("CredPlayed  360"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("= 0 (balanced)"), std::string::npos) << r.out;
  // The session leaves its settings file in the chosen folder.
  EXPECT_TRUE(std::filesystem::exists(dir / "Tindora.ini"));
  std::filesystem::remove_all(dir);
}

TEST(CommandLineTest, AutoPlayTellsWhichLimitStoppedIt) {
  struct Case {
    std::vector<std::string> limits;
    const char* said;  // nullptr: no limit, nothing said of one
  };
  // A run without limits must finish all 300 paid games and print no "stopped by" line.
  const Case cases[] = {
      {{}, nullptr},
      {{"--max-loss", "100"}, "  limits: loss 100, single win 0 (0 is off)\n  stopped by loss\n"},
      {{"--stop-win", "30"},
       "  limits: loss 0, single win 30 (0 is off)\n  stopped by single_win\n"},
      {{"--max-loss", "900000", "--stop-win", "900000"},
       "  limits: loss 900000, single win 900000 (0 is off)\n  stopped by games\n"},
  };
  for (const Case& c : cases) {
    const std::filesystem::path dir = NewFolder("tindora-sim-limits");
    std::vector<std::string> args = {"autoplay", "--games", "300", "--lines", "9",         "--bet",
                                     "2",        "--seed",  "11",  "--store", dir.string()};
    args.insert(args.end(), c.limits.begin(), c.limits.end());
    const ToolRun r = Tool(args);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    if (c.said) {
      EXPECT_NE(r.out.find(c.said), std::string::npos) << r.out;
    } else {
      EXPECT_EQ(r.out.find("stopped by"), std::string::npos) << r.out;
      EXPECT_NE(r.out.find("300 paid games"), std::string::npos) << r.out;
    }
    std::filesystem::remove_all(dir);
  }
  // A negative --max-loss is an argument fault, so it exits with 2.
  EXPECT_EQ(Tool({"autoplay", "--games", "5", "--lines", "1", "--bet", "1", "--seed", "1",
                  "--store", "x", "--max-loss", "-1"})
                .status,
            2);
}

TEST(CommandLineTest, AutoPlayKeepsOffAFolderInUseAndAddsToWhatTheGameLeft) {
  const std::filesystem::path dir = NewFolder("tindora-sim-lock");
  // A game left 40 credits in play: 100 put in, 60 staked.
  IniSettingsStore store(dir);
  // The session balance of 40 is 100 put in less 60 staked, which matches the meters so they start
  // out balanced.
  store.WriteSettings(
      "Tindora",
      {{"meters", "CredIn", "100"}, {"meters", "CredPlayed", "60"}, {"session", "Balance", "40"}});
  const std::vector<std::string> args = {"autoplay", "--games", "10",        "--lines",
                                         "1",        "--bet",   "1",         "--seed",
                                         "3",        "--store", dir.string()};
  {
    // While the game keeps the folder the session refuses and touches nothing.
    StoreLock game;
    // This process holds the lock, so the tool's own attempt to lock the folder fails and it
    // reports the folder as in use.
    ASSERT_EQ(game.Acquire(dir), StoreLock::State::Held);
    const ToolRun refused = Tool(args);
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("in use"), std::string::npos) << refused.err;
    EXPECT_TRUE(refused.out.empty());
    // The refused run left the meters exactly as written above.
    EXPECT_EQ(Account::Peek(store).meters, (MeterBook{100, 0, 60, 0}));
  }
  // The lock went out of scope at the closing brace, so this run gets the folder.
  const ToolRun r = Tool(args);
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  // The session went on from the game's bookings, played the 40 credits
  // left and took out what remained.
  const MeterBook m = Account::Peek(store).meters;
  EXPECT_EQ(m.credIn, 100);
  // 60 credits staked before plus 10 games × 1 line × bet 1 gives 70.
  EXPECT_EQ(m.credPlayed, 70);
  // What was left after play was taken out, so in less out less played plus won comes to 0.
  EXPECT_EQ(m.credIn - m.credOut - m.credPlayed + m.credWon, 0);
  EXPECT_NE(r.out.find("= 0 (balanced)"), std::string::npos) << r.out;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tindora::sim
