// The recall of an auto-played session's history: every recorded game
// re-evaluates through the engine to its recorded wins, with the trace's
// members and the gambles.
#include "tools/sim/recall.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/free_game_series.h"
#include "platform/ini_settings_store.h"
#include "platform/record_log.h"
#include "tests/sim/trace_fields.h"
#include "tools/sim/command_line.h"

namespace tindora::sim {
namespace {

// Runs the sim tool with these arguments and returns its standard output. It fails the test,
// showing standard error, unless the exit status is 0.
std::string Tool(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  EXPECT_EQ(RunTool(args, out, err, false), 0) << err.str();
  return out.str();
}

// Autoplays 150 paid games into a fresh store and reads back the total recorded count. It recalls
// the kept history as JSON and checks each line's members, numbering and credits. It also re-runs
// each line's reels through EvaluateReels and compares the wins.
TEST(RecallTest, AnAutoPlayedSessionRecallsAsGamesThatReEvaluateToTheirWins) {
  // The folder name carries the process id so runs at the same time use separate stores, and it is
  // removed first so no earlier run's history is recalled.
  const auto dir = std::filesystem::temp_directory_path() /
                   ("tindora-recall-test-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  Tool({"autoplay", "--games", "150", "--lines", "9", "--bet", "2", "--seed", "3", "--store",
        dir.string()});
  IniSettingsStore store(dir);
  // The count includes the free games, and "0" is read if the setting is absent.
  const std::int64_t played =
      std::stoll(store.ReadSetting("Games", "Porvanel", "GamesPlayed", "0"));
  ASSERT_GT(played, 150);  // some free games too

  std::istringstream in(Tool({"recall", "--store", dir.string(), "--json"}));
  // seq starts one below the oldest kept game and is stepped before each comparison. With, say,
  // 160 played and 100 kept, the first recalled line must carry seq 61 and the last 160.
  std::int64_t lines = 0, seq = played - static_cast<std::int64_t>(GameHistory::kKept),
               freeGames = 0;
  // -1 means no game read yet, so the first line's balance_before is not compared with anything.
  std::int64_t balance = -1;
  for (std::string line; std::getline(in, line); ++lines) {
    const char* keys[] = {"seq",
                          "free",
                          "lines",
                          "bet",
                          "row_order",
                          "stops",
                          "held",
                          "hold_orders",
                          "best_before",
                          "line_wins",
                          "scatters",
                          "armed",
                          "free_games_left",
                          "win",
                          "gamble",
                          "balance_before",
                          "balance_after"};
    // Counting colons counts members only because the gamble member is the empty array here. A
    // gamble object would add colons of its own.
    std::size_t members = 1;
    for (char c : line) members += c == ':';
    ASSERT_EQ(members - 1, std::size(keys)) << line;
    // Field gives "" for an absent key, so this also catches members that are missing.
    for (const char* key : keys) ASSERT_FALSE(Field(line, key).empty()) << key << " in " << line;
    // Seq must rise by exactly one per line, with no gaps or repeats.
    ASSERT_EQ(Numbers(Field(line, "seq"))[0], ++seq) << line;
    EXPECT_EQ(Field(line, "gamble"), "[]");

    EvaluationInput e;
    const auto stops = Numbers(Field(line, "stops"));
    const auto held = Numbers(Field(line, "held"));
    const auto orders = Numbers(Field(line, "hold_orders"));
    // The recalled arrays start at reel 1 in position 0, while the engine's arrays are indexed
    // from 1, hence reel - 1.
    for (int reel = 1; reel <= kReels; ++reel) {
      e.stops[reel] = static_cast<std::int16_t>(stops[reel - 1]);
      e.holdFlags[reel] = held[reel - 1] != 0;
      e.holdRowOrders[reel] = static_cast<std::int16_t>(orders[reel - 1]);
    }
    e.rowOrder = static_cast<std::int16_t>(Numbers(Field(line, "row_order"))[0]);
    e.bestScatterCount = static_cast<std::int16_t>(Numbers(Field(line, "best_before"))[0]);
    e.seriesRunning = Field(line, "free") == "true";
    freeGames += e.seriesRunning;
    // Each game takes its stake from the credits before it and adds its win;
    // the next starts from there, or above where credits were put in.
    const std::int64_t before = Numbers(Field(line, "balance_before"))[0];
    if (balance >= 0 && before != balance) {
      EXPECT_GT(before, balance) << line;
    }
    balance = Numbers(Field(line, "balance_after"))[0];
    // A paid game costs 9 lines times 2 per line, which is 18, and a free game costs nothing. For
    // example, 100 before with a win of 4 must leave 86 after a paid game, or 104 after a free
    // one.
    EXPECT_EQ(balance, before - (e.seriesRunning ? 0 : 18) + Numbers(Field(line, "win"))[0])
        << line;
    // Lines and bet are taken from the autoplay's command line, not from the recalled line.
    e.linesPlayed = 9;
    e.betPerLine = 2;
    const Evaluation r = EvaluateReels(e);
    // The engine's lineWins is read from index 1, so element 0 is dropped before comparing it with
    // the recalled list.
    std::vector<std::int64_t> wins(r.lineWins.begin() + 1, r.lineWins.end());
    ASSERT_EQ(Numbers(Field(line, "line_wins")), wins) << line;
    ASSERT_EQ(Numbers(Field(line, "win"))[0], r.gameWin) << line;
    ASSERT_EQ(Numbers(Field(line, "scatters"))[0], r.scatterCount) << line;
    ASSERT_EQ(Field(line, "armed") == "true", r.freeGamesAwarded) << line;
  }
  // Exactly kKept games are recalled, the last one is the newest game played, and at least one of
  // them is free.
  EXPECT_EQ(lines, static_cast<std::int64_t>(GameHistory::kKept));
  EXPECT_EQ(seq, played);
  EXPECT_GT(freeGames, 0);

  // The table for --last 2 must begin with the second-newest game and also contain the newest.
  const std::string table = Tool({"recall", "--store", dir.string(), "--last", "2"});
  EXPECT_EQ(table.find("Game " + std::to_string(played - 1) + " at "), 0u) << table;
  EXPECT_NE(table.find("Game " + std::to_string(played) + " at "), std::string::npos) << table;
  std::filesystem::remove_all(dir);
}

// Each gamble is listed as its choice, card and outcome, without its credits. balance_after is the
// last gamble's 100, not the game's own 104.
TEST(RecallTest, GamblesAndTheCreditsAfterThemEndTheLine) {
  PlayedGame g;
  g.number = 7;
  g.win = 4;
  g.balanceAfter = 104;
  g.gambles = {{"red", "hearts", true, 108}, {"clubs", "spades", false, 100}};
  const std::string line = RecallLine(g);
  EXPECT_EQ(Field(line, "seq"), "7");
  EXPECT_EQ(Field(line, "gamble"),
            "[{\"choice\":\"red\",\"card\":\"hearts\",\"won\":true},"
            "{\"choice\":\"clubs\",\"card\":\"spades\",\"won\":false}]");
  EXPECT_EQ(Field(line, "balance_after"), "100");
}

// A recorded game with its record's line in the history file.
std::string GameLine(std::int64_t number, int rowOrder = 3) {
  // Unset fields keep PlayedGame's defaults, so the formatted record contains "win=0", which the
  // damaged case below alters.
  PlayedGame g;
  g.number = number;
  // The default order 3 is accepted. The case that passes 9 expects recall to reject the record as
  // out of range.
  g.rowOrder = static_cast<std::int16_t>(rowOrder);
  g.stops = {0, 1, 2, 3, 4, 5};
  g.balanceBefore = 100;
  g.balanceAfter = 99;
  // The sealed line is what the history file holds, so changing any character of it makes its
  // checksum fail.
  return SealRecord(FormatPlayedGame(g));
}

// Each case builds its own store under base, runs recall, and checks three things. These are the
// exit status, the messages on standard error in their listed order, and the start of standard
// output.
TEST(RecallTest, WhatCannotBeReadIsSaidWithItsExitStatus) {
  const auto base = std::filesystem::temp_directory_path() /
                    ("tindora-recall-errors-" + std::to_string(::getpid()));
  std::filesystem::remove_all(base);
  std::filesystem::create_directories(base);
  std::string damaged = GameLine(2);
  // Only the letter's case changes, so the record still reads as a game but no longer matches its
  // checksum.
  damaged[damaged.find("win=0")] = 'W';
  struct Case {
    const char* name;
    // The history's text; "-" for no history file, "/" for a folder in its
    // place, "*" for no store folder, "=" for a file in the folder's place.
    std::string history;
    std::vector<std::string> more;
    int status;
    std::vector<std::string> says;  // on standard error, in this order
    std::string shows;              // the start of the output
  };
  // In these cases, status 2 comes with a bad --store value and 1 with no readable game. Status 0
  // comes when the history is empty or holds at least one whole record.
  const Case cases[] = {
      {"no folder", "*", {}, 1, {"tindora-sim: there is no folder "}, ""},
      {"a file for the folder", "=", {}, 2, {"tindora-sim: --store must be a folder"}, ""},
      {"no history", "-", {}, 1, {"tindora-sim: there is no history in "}, ""},
      {"a folder for the history", "/", {}, 1, {"tindora-sim: cannot read ", "it is a folder"}, ""},
      {"garbage",
       "\x01\x02 not a record\nnor this\n",
       {},
       1,
       {"line 1: its checksum does not match; left out",
        "line 2: its checksum does not match; left out", "no game in "},
       ""},
      {"an empty history", "", {}, 0, {}, "No games recorded in "},
      {"a damaged record among whole ones",
       GameLine(1) + damaged + GameLine(3),
       {"--json"},
       0,
       {"Tindora.history, line 2: its checksum does not match; left out"},
       "{\"seq\":1,"},
      {"a record out of range",
       GameLine(1) + GameLine(2, 9) + GameLine(3),
       {},
       0,
       {"line 2: a value is missing or out of range; left out"},
       "Game 1 "},
      {"more asked for than kept",
       GameLine(1) + GameLine(2) + GameLine(3),
       {"--last", "1000"},
       0,
       {"tindora-sim: the history holds 3 games (it keeps the newest 100); all of them are shown"},
       "Game 1 "},
      {"an empty store name", "", {}, 2, {"tindora-sim: --store needs a folder"}, ""},
  };
  for (const Case& c : cases) {
    const auto dir = base / c.name;
    if (c.history == "=") {
      // A plain file stands where the store folder should be.
      std::ofstream(dir) << "x";
    } else if (c.history == "/") {
      // A folder stands at the history file's path.
      std::filesystem::create_directories(dir / kHistoryFileName);
    } else if (c.history != "*") {
      std::filesystem::create_directories(dir);
      // Binary mode writes the bytes as given, with no newline translation.
      if (c.history != "-") std::ofstream(dir / kHistoryFileName, std::ios::binary) << c.history;
    }
    std::vector<std::string> args = {
        "recall", "--store", std::string(c.name) == "an empty store name" ? "" : dir.string()};
    args.insert(args.end(), c.more.begin(), c.more.end());
    std::ostringstream out, err;
    EXPECT_EQ(RunTool(args, out, err, false), c.status) << c.name << ": " << err.str();
    std::size_t at = 0;
    for (const std::string& says : c.says) {
      // Each search starts where the previous message was found, so the messages must appear in
      // the listed order.
      at = err.str().find(says, at);
      ASSERT_NE(at, std::string::npos) << c.name << ": " << err.str();
    }
    // A case that lists no messages requires standard error to be empty.
    if (c.says.empty()) {
      EXPECT_EQ(err.str(), "") << c.name;
    }
    // An empty shows matches any output.
    EXPECT_EQ(out.str().substr(0, c.shows.size()), c.shows) << c.name << ": " << out.str();
    // Game 3 follows any rejected record in these histories, so finding it shows that the later
    // records were kept.
    if (c.status == 0 && c.name != std::string("an empty history")) {
      const bool json = !c.more.empty() && c.more[0] == "--json";
      EXPECT_NE(out.str().find(json ? "\"seq\":3," : "Game 3 "), std::string::npos)
          << c.name << ": the others are shown";
    }
  }
  std::filesystem::remove_all(base);
}

}  // namespace
}  // namespace tindora::sim
