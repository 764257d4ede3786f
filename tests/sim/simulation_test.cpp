// Simulations agree with the par sheet, replay for a seed, and their traces
// are games the engine evaluates to the same wins.
#include "tools/sim/simulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engine/free_game_series.h"
#include "engine/scoring.h"
#include "tests/sim/trace_fields.h"

namespace tindora::sim {
namespace {

// What `tindora-sim par` prints (docs/par-sheet.md); an optimised build
// checks these against the enumeration in the par sheet tests' way.
struct ParFigures {
  // The number of lines played.
  int lines;
  // The fraction of stakes returned, as printed for this line count.
  double totalRtp;
  // The share of games the sheet gives as hits, compared with HitFrequency.
  double hitFrequency;
};
// There is one entry per playable line count. One and three lines have the same total return.
constexpr ParFigures kPar[] = {
    {1, 0.925311116730848, 0.11182380952380952}, {3, 0.925311116730848, 0.3091},
    {5, 0.9249692800223271, 0.3472142857142857}, {7, 0.925030500611419, 0.3569904761904762},
    {9, 0.924888691000435, 0.3937095238095238},
};
// The share of games expected to award free games, 0.0072, is the same for every line count and is
// compared with ArmedFrequency.
constexpr double kArmed = 9.0 / 1250;
// This is the two-sided 99% normal quantile. Times sqrt(p(1-p)/n), it bounds a proportion. For 9
// lines with p near 0.3937 and n of 100000, the bound comes to about 0.0040.
constexpr double kZ99 = 2.5758293035489004;

// Plays 100000 games per line count at bet 2 with one seed. The return must lie within the
// result's own 99% interval, and the hit and armed shares within binomial 99% bounds of the
// sheet's figures.
TEST(SimulationTest, AgreesWithTheParSheetWithinItsIntervalForEveryLineCount) {
  for (const ParFigures& par : kPar) {
    SimulationOptions o;
    o.games = 100000;
    o.lines = par.lines;
    o.bet = 2;
    o.seed = 4242;
    const SimulationResult r = Simulate(o);
    EXPECT_LT(std::abs(r.Rtp() - par.totalRtp), r.RtpCi99()) << par.lines;
    const double n = static_cast<double>(r.games);
    EXPECT_LT(std::abs(r.HitFrequency() - par.hitFrequency),
              kZ99 * std::sqrt(par.hitFrequency * (1 - par.hitFrequency) / n))
        << par.lines;
    EXPECT_LT(std::abs(r.ArmedFrequency() - kArmed), kZ99 * std::sqrt(kArmed * (1 - kArmed) / n))
        << par.lines;
  }
}

// Two runs with identical options must give identical totals, bucket counts and streaks, and a
// different seed must change the total won.
TEST(SimulationTest, ASeedAndThreadCountReplayTheSameRun) {
  SimulationOptions o;
  o.games = 20000;
  o.lines = 5;
  o.seed = 7;
  o.gamble = GamblePolicy::kColour;
  const SimulationResult a = Simulate(o);
  const SimulationResult b = Simulate(o);
  EXPECT_EQ(a.won, b.won);
  EXPECT_EQ(a.bucketGames, b.bucketGames);
  EXPECT_EQ(a.longestLosingStreak, b.longestLosingStreak);
  o.seed = 8;
  EXPECT_NE(Simulate(o).won, a.won);
}

// Reads the JSON trace back line by line. It checks the free-game sequence and held reels, and
// re-evaluates each game through EvaluateReels to compare its wins, scatters and award.
TEST(SimulationTest, TracedGamesEvaluateToTheirTracedWins) {
  std::ostringstream trace;
  SimulationOptions o;
  o.games = 3000;
  o.lines = 7;
  o.bet = 10;
  o.seed = 31337;
  o.trace = &trace;
  const SimulationResult r = Simulate(o);

  std::istringstream in(trace.str());
  std::int64_t seq = 0, won = 0, freeGames = 0, renewals = 0;
  // -1 means no series is running, the same value a paid game without an award leaves.
  std::int64_t left = -1;
  std::vector<std::int64_t> previousStops, previousHeld;
  for (std::string line; std::getline(in, line);) {
    ++seq;
    const char* keys[] = {"seq",      "free",  "lines",           "bet",         "row_order",
                          "stops",    "held",  "hold_orders",     "best_before", "line_wins",
                          "scatters", "armed", "free_games_left", "win"};
    // The trace has 14 members and no gamble member, so there are no nested colons to miscount.
    std::size_t members = 1;
    for (char c : line) members += c == ':';
    ASSERT_EQ(members - 1, std::size(keys)) << line;
    for (const char* key : keys) ASSERT_FALSE(Field(line, key).empty()) << key << " in " << line;
    ASSERT_EQ(Numbers(Field(line, "seq"))[0], seq);

    const bool free = Field(line, "free") == "true";
    const auto stops = Numbers(Field(line, "stops"));
    const auto held = Numbers(Field(line, "held"));
    const auto holdOrders = Numbers(Field(line, "hold_orders"));
    // A game is free exactly when the last one left games to go; held reels
    // keep their stops.
    ASSERT_EQ(free, left >= 1) << line;
    if (free) {
      for (int reel = 0; reel < kReels; ++reel)
        if (held[reel]) {
          ASSERT_EQ(stops[reel], previousStops[reel]) << line;
        }
      // The held reels must be those the engine reported for the previous game, not that game's
      // traced held field.
      ASSERT_EQ(held, previousHeld) << line;
    } else {
      // A paid game holds no reel.
      ASSERT_EQ(held, std::vector<std::int64_t>(kReels, 0)) << line;
    }

    EvaluationInput e;
    e.rowOrder = static_cast<std::int16_t>(Numbers(Field(line, "row_order"))[0]);
    for (int reel = 1; reel <= kReels; ++reel) {
      e.stops[reel] = static_cast<std::int16_t>(stops[reel - 1]);
      e.holdFlags[reel] = held[reel - 1] != 0;
      e.holdRowOrders[reel] = static_cast<std::int16_t>(holdOrders[reel - 1]);
    }
    e.bestScatterCount = static_cast<std::int16_t>(Numbers(Field(line, "best_before"))[0]);
    e.seriesRunning = free;
    e.linesPlayed = static_cast<std::int16_t>(Numbers(Field(line, "lines"))[0]);
    e.betPerLine = static_cast<std::int16_t>(Numbers(Field(line, "bet"))[0]);
    const Evaluation ev = EvaluateReels(e);

    const auto lineWins = Numbers(Field(line, "line_wins"));
    for (int l = 1; l <= kLines; ++l) ASSERT_EQ(lineWins[l - 1], ev.lineWins[l]) << line;
    ASSERT_EQ(Numbers(Field(line, "win"))[0], ev.gameWin) << line;
    ASSERT_EQ(Numbers(Field(line, "scatters"))[0], ev.scatterCount) << line;
    ASSERT_EQ(Field(line, "armed") == "true", ev.freeGamesAwarded) << line;
    // An award sets three games to go, even during a series. A free game counts down by one, and a
    // paid game without an award gives -1. After an award, the traces read 2, 1 and 0, and the
    // game after the 0 is paid.
    const std::int64_t expectLeft = ev.freeGamesAwarded ? 3 : free ? left - 1 : -1;
    left = Numbers(Field(line, "free_games_left"))[0];
    ASSERT_EQ(left, expectLeft) << line;

    won += ev.gameWin;
    freeGames += free;
    // An award won during a free game renews the series.
    renewals += free && ev.freeGamesAwarded;
    previousStops = stops;
    previousHeld.clear();
    // The engine's flags are stored as 0 or 1 so they compare with the next line's held numbers.
    for (int reel = 1; reel <= kReels; ++reel) previousHeld.push_back(ev.holdFlags[reel]);
  }
  // The trace has one line per paid game and one per free game.
  EXPECT_EQ(seq, r.games + r.freeGames);
  EXPECT_EQ(won, r.won);  // no double-up: the games' wins are the whole wins
  EXPECT_GT(freeGames, 30);
  EXPECT_GT(renewals, 0);
}

// The SVG's log-scale axis labels must be plain decimals down to 0.000001.
TEST(SimulationTest, TheDistributionsAxesReadAsPlainNumbers) {
  SimulationOptions o;
  o.games = 2000;
  const SimulationResult r = Simulate(o);
  std::ostringstream svg;
  WriteDistributionSvg(svg, o, r);
  for (const char* label : {">100</text>", ">10</text>", ">1</text>", ">0.1</text>",
                            ">0.000001</text>", "Share of games, % (log scale)"})
    EXPECT_NE(svg.str().find(label), std::string::npos) << label;
  // No label or other text may use exponent form.
  EXPECT_EQ(svg.str().find("1e-"), std::string::npos);
}

}  // namespace
}  // namespace tindora::sim
