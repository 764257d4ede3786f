// The simulator's look-up evaluation pays what the engine's evaluation pays,
// and its sessions play the same games as sessions on the engine's own.
#include "tools/sim/fast_evaluator.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

#include "engine/strips.h"
#include "platform/random.h"
#include "platform/virtual_event_loop.h"
#include "tools/sim/whole_game.h"

namespace tindora::sim {
namespace {

// A random resting reel set, in a paid game or somewhere in a series.
GameState RandomState(std::mt19937_64& rng, ReelValues& stops) {
  // pick(n) returns a whole number from 1 to n, so the zero-based tables below are indexed with
  // pick(5) - 1.
  auto pick = [&](int n) { return static_cast<int>(rng() % n) + 1; };
  GameState s;
  constexpr int kLineCounts[] = {1, 3, 5, 7, 9};
  constexpr int kBets[] = {1, 2, 5, 10, 20};
  s.linesPlayed = static_cast<std::int16_t>(kLineCounts[pick(5) - 1]);
  s.betPerLine = static_cast<std::int16_t>(kBets[pick(5) - 1]);
  // Row orders run from 1 to 6, the same six orders the par sheet loops over.
  s.rowOrder = static_cast<std::int16_t>(pick(6));
  for (int reel = 1; reel <= kReels; ++reel) {
    // Stops are 1-based, from 1 up to the reel's strip length.
    stops[reel] = static_cast<std::int16_t>(pick(kStripLengths[reel]));
    // Scatters often, so that holds, awards and renewals all come up.
    if (pick(3) == 1) {
      const auto& scatterStops = Tables().scatterStops[reel];
      // A third of the time the reel's stop is swapped for one of its scatter stops; pick is
      // 1-based, so it subtracts one to index the zero-based list.
      stops[reel] = static_cast<std::int16_t>(scatterStops[pick(scatterStops.size()) - 1]);
    }
  }
  // Half of the samples are mid-series: 0 to 2 free games left, a best scatter count of 1 to 5,
  // and each reel held or not. A held reel gets a row order of 1 to 6; an unheld reel gets 0.
  if (pick(2) == 1) {
    s.freeGamesLeft = static_cast<std::int16_t>(pick(3) - 1);
    s.bestScatterCount = static_cast<std::int16_t>(pick(5));
    for (int reel = 1; reel <= kReels; ++reel) {
      s.holdFlags[reel] = pick(2) == 1;
      s.holdRowOrders[reel] = static_cast<std::int16_t>(s.holdFlags[reel] ? pick(6) : 0);
    }
  }
  return s;
}

TEST(FastEvaluatorTest, PaysWhatTheEnginePaysOnARandomSample) {
  // A fixed seed makes every sample reproducible from the index printed on failure.
  std::mt19937_64 rng(20261217);
  for (int i = 0; i < 50000; ++i) {
    ReelValues stops{};
    const GameState s = RandomState(rng, stops);
    // The engine evaluates an input built from the state, while the fast path reads the state and
    // stops directly and fills an out-parameter.
    const Evaluation engine = EvaluateReels(EvaluationInputFor(s, stops));
    Evaluation fast;
    FastEvaluate(s, stops, fast);
    // Only the played lines are compared, so values on lines above linesPlayed are left unchecked.
    for (int line = 1; line <= s.linesPlayed; ++line) {
      ASSERT_EQ(fast.lineWins[line], engine.lineWins[line]) << "sample " << i << " line " << line;
      ASSERT_EQ(fast.lineBelowScatter[line], engine.lineBelowScatter[line]) << i;
    }
    ASSERT_EQ(fast.scatterCount, engine.scatterCount) << i;
    ASSERT_EQ(fast.scatterAward, engine.scatterAward) << i;
    // The hold flags and hold row orders are compared as whole arrays, reel by reel.
    ASSERT_EQ(fast.holdFlags, engine.holdFlags) << i;
    ASSERT_EQ(fast.holdRowOrders, engine.holdRowOrders) << i;
    ASSERT_EQ(fast.freeGamesAwarded, engine.freeGamesAwarded) << i;
    ASSERT_EQ(fast.bestScatterCount, engine.bestScatterCount) << i;
    ASSERT_EQ(fast.gameWin, engine.gameWin) << i;
  }
}

TEST(FastEvaluatorTest, TheLineWalkPaysLineWinForEveryFiveSymbols) {
  const ReelTables& t = Tables();
  ReelValues s{};
  // The loop variables are the entries of s themselves, so LineWin(s) sees exactly the five
  // symbols passed to Walk. Entry 0 is unused, and all kSymbols^5 combinations are covered.
  for (s[1] = 0; s[1] < kSymbols; ++s[1])
    for (s[2] = 0; s[2] < kSymbols; ++s[2])
      for (s[3] = 0; s[3] < kSymbols; ++s[3])
        for (s[4] = 0; s[4] < kSymbols; ++s[4])
          for (s[5] = 0; s[5] < kSymbols; ++s[5])
            ASSERT_EQ(t.Walk(s[1], s[2], s[3], s[4], s[5]), LineWin(s))
                << s[1] << " " << s[2] << " " << s[3] << " " << s[4] << " " << s[5];
}

TEST(FastEvaluatorTest, SessionsPlayTheSameGamesAsOnTheEnginesEvaluation) {
  // Records each game's win, resting stops and free games left at its end, so differences inside a
  // whole game show even when the totals agree.
  struct Seen {
    std::vector<std::int64_t> wins;
    std::vector<ReelValues> stops;
    std::vector<std::int16_t> left;
    void operator()(const GameRecord& g) {
      wins.push_back(g.win);
      stops.push_back(g.stops);
      left.push_back(g.end.freeGamesLeft);
    }
  };
  for (int lines : {1, 9}) {
    // Both sessions are built from the same arguments, and each plays 5000 whole games.
    GameSession<FastEvaluate> fast(lines, 5, 99);
    GameSession<EngineEvaluate> engine(lines, 5, 99);
    Seen a, b;
    int armed = 0;
    for (int i = 0; i < 5000; ++i) {
      const WholeGameResult x = fast.PlayWhole(GamblePolicy::kSuit, a);
      const WholeGameResult y = engine.PlayWhole(GamblePolicy::kSuit, b);
      ASSERT_EQ(x.win, y.win) << i;
      ASSERT_EQ(x.freeGames, y.freeGames) << i;
      // Counts the whole games that armed a series, so the test can show the free-game path ran.
      armed += x.armed;
    }
    EXPECT_EQ(a.wins, b.wins);
    EXPECT_EQ(a.stops, b.stops);
    EXPECT_EQ(a.left, b.left);
    EXPECT_GT(armed, 10);  // the series were exercised
  }
}

TEST(FastEvaluatorTest, WholeGamesInARunAreTheGamesPlayedOneByOne) {
  for (const int lines : {1, 9}) {
    for (const GamblePolicy policy : {GamblePolicy::kNever, GamblePolicy::kSuit}) {
      GameSession<FastEvaluate> run(lines, 2, 2024);
      GameSession<EngineEvaluate> oneByOne(lines, 2, 2024);
      int played = 0, armed = 0;
      // The run drives itself and calls back once per whole game; each callback plays the matching
      // game one by one on the engine session.
      run.PlayWholeGames(policy, [&](const WholeGameResult& g) {
        const WholeGameResult e = oneByOne.PlayWhole(policy);
        EXPECT_EQ(g.paidWin, e.paidWin) << played;
        EXPECT_EQ(g.win, e.win) << played;
        EXPECT_EQ(g.armed, e.armed) << played;
        EXPECT_EQ(g.freeGames, e.freeGames) << played;
        armed += g.armed;
        // Returning false ends the run, either after 20000 games or at the first mismatch, and an
        // early stop then also fails the count below.
        return ++played < 20000 && !::testing::Test::HasFailure();
      });
      EXPECT_EQ(played, 20000);
      EXPECT_GT(armed, 50) << lines;  // the series were played in the run
    }
  }
}

TEST(RandomStreamTest, TwisterIsTheStandardSequence) {
  // The seeds include 0 and all bits set, as well as the default seed 5489.
  for (const std::uint64_t seed : {0ull, 5489ull, 12345ull, ~0ull}) {
    std::mt19937_64 standard(seed);
    Twister64 twister(seed);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(twister(), standard()) << seed << " draw " << i;
  }
  // The standard's own check: the 10000th draw of the default seed.
  Twister64 twister(5489);
  for (int i = 1; i < 10000; ++i) twister();
  EXPECT_EQ(twister(), 9981545732273789042ull);
}

TEST(RandomStreamTest, DrawsWhatTheGamesGeneratorDraws) {
  Mt19937Random game(12345);
  RandomStream stream(12345);
  for (int i = 0; i < 1000; ++i) {
    // Alternating the range between 6 and 50 checks that the two generators stay in step across
    // different ranges.
    const int n = i % 2 ? 50 : 6;
    ASSERT_EQ(stream.Whole(n), UniformWhole(game, n)) << i;
  }
}

TEST(RandomStreamTest, WholeNumbersAreTheGamesAlsoWhereItsProductRounds) {
  // The game's rule: scale the draw's unit value by n, truncate, and add 1, giving 1 to n.
  const auto game = [](std::uint64_t draw, int n) {
    return static_cast<int>(n * Mt19937Random::ToUnit(draw)) + 1;
  };
  std::mt19937_64 draws(99);
  for (int i = 0; i < 200'000; ++i) {
    const std::uint64_t draw = draws();
    for (const int n : {4, 6, 28, 50}) ASSERT_EQ(RandomStream::WholeOf(draw, n), game(draw, n));
  }
  // Draws whose product with n lies just below and at a whole number, where
  // the game's double product rounds up to it.
  int roundedUp = 0;
  for (const int n : {3, 6, 7, 28, 49, 50, 63}) {
    for (std::uint64_t k = 1; k < static_cast<std::uint64_t>(n); ++k) {
      // Example: n = 3 and k = 1 give top = 3002399751580330, and 3 * top = 2^53 - 2, so x from
      // top - 3 to top + 3 straddles the boundary.
      const std::uint64_t top = (k << 53) / n;  // top * n is just below k * 2^53
      for (std::uint64_t x = top - 3; x <= top + 3; ++x) {
        for (const std::uint64_t low : {0ull, 0x7ffull}) {
          // x fills the upper 53 bits, and the low 11 bits are tried both clear and all set.
          const std::uint64_t draw = x << 11 | low;
          ASSERT_EQ(RandomStream::WholeOf(draw, n), game(draw, n)) << n << " " << x;
          // This counts draws where the game's double product gives a higher number than the exact
          // integer product (x * n) >> 53 plus one.
          roundedUp += game(draw, n) != static_cast<int>((x * n) >> 53) + 1;
        }
      }
    }
  }
  EXPECT_GT(roundedUp, 0);  // the rounding was met
}

TEST(RandomStreamTest, APaidGamesWholeNumbersAreWholeOfsAlsoAtTheirEdges) {
  const PaidWholes& wholes = PaidWholes::Table();
  std::mt19937_64 draws(2027);
  auto check = [&](const std::array<std::uint64_t, 1 + kReels>& d) {
    std::array<int, 1 + kReels> out{};
    // The table turns all 1 + kReels draws of a paid game at once; each must equal WholeOf for its
    // own range in kPaidRanges.
    wholes.Of(d.data(), out);
    for (std::size_t k = 0; k < d.size(); ++k)
      ASSERT_EQ(out[k], RandomStream::WholeOf(d[k], kPaidRanges[k])) << k << " " << d[k];
  };
  for (int i = 0; i < 100'000; ++i) {
    std::array<std::uint64_t, 1 + kReels> d;
    for (std::uint64_t& draw : d) draw = draws();
    check(d);
  }
  // At each place among random draws, the draws just below and at every
  // whole number, where both the table's runs and the game's rounding
  // straddle two.
  for (std::size_t k = 0; k < kPaidRanges.size(); ++k) {
    const std::uint64_t n = static_cast<std::uint64_t>(kPaidRanges[k]);
    for (std::uint64_t w = 1; w < n; ++w) {
      const std::uint64_t top = (w << 53) / n;
      for (std::uint64_t x = top - 3; x <= top + 3; ++x) {
        for (const std::uint64_t low : {0ull, 0x7ffull}) {
          std::array<std::uint64_t, 1 + kReels> d;
          for (std::uint64_t& draw : d) draw = draws();
          // Only position k gets the boundary draw; the other positions keep random draws.
          d[k] = x << 11 | low;
          check(d);
        }
      }
    }
  }
}

TEST(RestingStopTest, ReelsRestWhereTheSpinEnds) {
  // Reel 3 started at stop 28 for 34 stops rests at 6; reel 1 from 33 for 18
  // stops at 1; reel 5 from 1 for 50 stops at 23.
  EXPECT_EQ(RestingStop(3, 28), 6);
  EXPECT_EQ(RestingStop(1, 33), 1);
  EXPECT_EQ(RestingStop(5, 1), 23);
}

}  // namespace
}  // namespace tindora::sim
