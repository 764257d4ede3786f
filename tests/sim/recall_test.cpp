// The recall of an auto-played session's history: every recorded game
// re-evaluates through the engine to its recorded wins, with the trace's
// members and the gambles.
#include "tools/sim/recall.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "engine/free_game_series.h"
#include "platform/ini_settings_store.h"
#include "tests/sim/trace_fields.h"
#include "tools/sim/command_line.h"

namespace tindora::sim {
namespace {

std::string Tool(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  EXPECT_EQ(RunTool(args, out, err, false), 0) << err.str();
  return out.str();
}

TEST(RecallTest, AnAutoPlayedSessionRecallsAsGamesThatReEvaluateToTheirWins) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("tindora-recall-test-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  Tool({"autoplay", "--games", "150", "--lines", "9", "--bet", "2", "--seed", "3", "--store",
        dir.string()});
  IniSettingsStore store(dir);
  const std::int64_t played =
      std::stoll(store.ReadSetting("Games", "Porvanel", "GamesPlayed", "0"));
  ASSERT_GT(played, 150);  // some free games too

  std::istringstream in(Tool({"recall", "--store", dir.string(), "--json"}));
  std::int64_t lines = 0, seq = played - static_cast<std::int64_t>(GameHistory::kKept),
               freeGames = 0;
  for (std::string line; std::getline(in, line); ++lines) {
    const char* keys[] = {"seq",          "free",  "lines",           "bet",         "row_order",
                          "stops",        "held",  "hold_orders",     "best_before", "line_wins",
                          "scatters",     "armed", "free_games_left", "win",         "gamble",
                          "balance_after"};
    std::size_t members = 1;
    for (char c : line) members += c == ':';
    ASSERT_EQ(members - 1, std::size(keys)) << line;
    for (const char* key : keys) ASSERT_FALSE(Field(line, key).empty()) << key << " in " << line;
    ASSERT_EQ(Numbers(Field(line, "seq"))[0], ++seq) << line;
    EXPECT_EQ(Field(line, "gamble"), "[]");

    EvaluationInput e;
    const auto stops = Numbers(Field(line, "stops"));
    const auto held = Numbers(Field(line, "held"));
    const auto orders = Numbers(Field(line, "hold_orders"));
    for (int reel = 1; reel <= kReels; ++reel) {
      e.stops[reel] = static_cast<std::int16_t>(stops[reel - 1]);
      e.holdFlags[reel] = held[reel - 1] != 0;
      e.holdRowOrders[reel] = static_cast<std::int16_t>(orders[reel - 1]);
    }
    e.rowOrder = static_cast<std::int16_t>(Numbers(Field(line, "row_order"))[0]);
    e.bestScatterCount = static_cast<std::int16_t>(Numbers(Field(line, "best_before"))[0]);
    e.seriesRunning = Field(line, "free") == "true";
    freeGames += e.seriesRunning;
    e.linesPlayed = 9;
    e.betPerLine = 2;
    const Evaluation r = EvaluateReels(e);
    std::vector<std::int64_t> wins(r.lineWins.begin() + 1, r.lineWins.end());
    ASSERT_EQ(Numbers(Field(line, "line_wins")), wins) << line;
    ASSERT_EQ(Numbers(Field(line, "win"))[0], r.doubUpStake) << line;
    ASSERT_EQ(Numbers(Field(line, "scatters"))[0], r.scatterCount) << line;
    ASSERT_EQ(Field(line, "armed") == "true", r.freeGamesAwarded) << line;
  }
  EXPECT_EQ(lines, static_cast<std::int64_t>(GameHistory::kKept));
  EXPECT_EQ(seq, played);
  EXPECT_GT(freeGames, 0);

  const std::string table = Tool({"recall", "--store", dir.string(), "--last", "2"});
  EXPECT_EQ(table.find("Game " + std::to_string(played - 1) + " at "), 0u) << table;
  EXPECT_NE(table.find("Game " + std::to_string(played) + " at "), std::string::npos) << table;
  std::filesystem::remove_all(dir);
}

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

}  // namespace
}  // namespace tindora::sim
