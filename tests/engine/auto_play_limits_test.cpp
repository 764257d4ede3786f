// Auto play's limits: each stops at the right game, the first limit reached
// is the one named, and a run without limits never stops on its own.
#include "engine/auto_play_limits.h"

#include <gtest/gtest.h>

#include <vector>

namespace tindora {
namespace {

// One settled game as the run sees it: the amount staked and the game's whole win, both passed to
// GameSettled.
struct Game {
  std::int64_t staked;
  std::int64_t won;
};

// One parameterised case: the limits as game count, loss and single win, the games to feed, the
// stop expected at the end, and when it first appeared.
struct LimitCase {
  const char* name;
  AutoPlayLimits limits;
  std::vector<Game> games;
  AutoPlayStop stop;
  std::int64_t stoppedAfter;  // games settled when the stop fell due; 0 for none
};

// Each LimitCase value runs as its own test, named by its name field.
class AutoPlayLimitsTest : public testing::TestWithParam<LimitCase> {};

// Every game is fed even after a stop appears, so the final Stop check also shows that a later
// limit does not replace the first one reached.
TEST_P(AutoPlayLimitsTest, StopsAtTheRightGame) {
  const LimitCase& c = GetParam();
  AutoPlayRun run(c.limits);
  std::int64_t stoppedAfter = 0;
  for (const Game& g : c.games) {
    run.GameSettled(g.staked, g.won);
    // Only the first non-None stop is recorded; the games played at that moment are taken, so
    // later games cannot move it.
    if (stoppedAfter == 0 && run.Stop() != AutoPlayStop::None) stoppedAfter = run.GamesPlayed();
  }
  EXPECT_EQ(run.Stop(), c.stop);
  EXPECT_EQ(stoppedAfter, c.stoppedAfter);
}

// Ten losing games of 9 each, 90 lost in all, with no win to trip a single-win limit.
const std::vector<Game> kTenLosses(10, Game{9, 0});

INSTANTIATE_TEST_SUITE_P(
    Cases, AutoPlayLimitsTest,
    testing::Values(
        LimitCase{"UntilStopped", {}, kTenLosses, AutoPlayStop::None, 0},
        LimitCase{"TenGames", {10, 0, 0}, kTenLosses, AutoPlayStop::Games, 10},
        LimitCase{"NotYetTenGames", {10, 0, 0}, {{9, 0}, {9, 0}}, AutoPlayStop::None, 0},
        // 9 + 9 + 9 - 4 = 23 < 27; the fourth game brings 32.
        LimitCase{"LossReachedExactly", {0, 27, 0}, {{9, 0}, {9, 4}, {9, 0}, {9, 0}},
                  AutoPlayStop::Loss, 4},
        LimitCase{"WinsHoldOffTheLoss", {0, 18, 0}, {{9, 0}, {9, 20}, {9, 0}, {9, 0}},
                  AutoPlayStop::None, 0},
        // A game's whole win: its free games and double-up summed by the caller.
        LimitCase{"SingleWinAtTheLimit", {0, 0, 100}, {{9, 99}, {9, 100}}, AutoPlayStop::SingleWin,
                  2},
        LimitCase{"SingleWinBelowTheLimit", {0, 0, 100}, {{9, 99}, {9, 0}}, AutoPlayStop::None, 0},
        LimitCase{"SingleWinNamedBeforeTheCount", {2, 0, 50}, {{9, 0}, {9, 60}},
                  AutoPlayStop::SingleWin, 2},
        LimitCase{"LossNamedBeforeTheCount", {2, 18, 0}, {{9, 0}, {9, 0}}, AutoPlayStop::Loss, 2},
        LimitCase{"TheFirstStopStays", {1, 0, 5}, {{9, 0}, {9, 50}}, AutoPlayStop::Games, 1}),
    [](const testing::TestParamInfo<LimitCase>& p) { return p.param.name; });

// With a limit of 3 games, each settled game takes one from the count until it reaches 0.
TEST(AutoPlayRun, CountsTheGamesLeft) {
  AutoPlayRun limited({3, 0, 0});
  EXPECT_EQ(limited.GamesLeft(), 3);
  limited.GameSettled(9, 0);
  EXPECT_EQ(limited.GamesLeft(), 2);
  limited.GameSettled(9, 0);
  limited.GameSettled(9, 0);
  EXPECT_EQ(limited.GamesLeft(), 0);
  // A default run has no game limit and reports -1 games left.
  EXPECT_EQ(AutoPlayRun().GamesLeft(), -1);
}

// The text quotes the value of the limit that was named; no stop gives empty text.
TEST(AutoPlayRun, SaysWhichLimitStoppedIt) {
  const AutoPlayLimits limits{10, 500, 1000};
  EXPECT_EQ(AutoPlayStopText(AutoPlayStop::Games, limits), "Auto play stopped: 10 games played");
  EXPECT_EQ(AutoPlayStopText(AutoPlayStop::Loss, limits),
            "Auto play stopped: the loss limit of 500 reached");
  EXPECT_EQ(AutoPlayStopText(AutoPlayStop::SingleWin, limits),
            "Auto play stopped: a win of 1000 or more");
  EXPECT_EQ(AutoPlayStopText(AutoPlayStop::None, limits), "");
}

}  // namespace
}  // namespace tindora
