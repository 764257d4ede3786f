#include "platform/random.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/virtual_event_loop.h"

namespace tindora {
namespace {

std::vector<double> Draws(RandomGenerator& random, int n) {
  std::vector<double> out;
  for (int i = 0; i < n; ++i) out.push_back(random.NextRandom());
  return out;
}

TEST(Mt19937Random, TheEngineIsTheStandardOne) {
  // The standard fixes this value; a replay seed means the same games
  // everywhere only if the engine really is this one.
  std::mt19937_64 engine;
  engine.discard(9999);
  EXPECT_EQ(engine(), 9981545732273789042ull);
}

TEST(Mt19937Random, AFixedSeedGivesFixedDraws) {
  VirtualEventLoop clock;
  Mt19937Random random(clock, 42);
  random.SeedRandom();
  const std::vector<double> expected = {13930160852258120406ull / 2048 * 0x1.0p-53,
                                        11788048577503494824ull / 2048 * 0x1.0p-53,
                                        13874630024467741450ull / 2048 * 0x1.0p-53};
  EXPECT_EQ(Draws(random, 3), expected);
  EXPECT_DOUBLE_EQ(expected[0], 0.75515553295453897);

  // A re-seed moves on to a new sequence, and a replay repeats the whole run.
  const std::vector<double> afterReseed = (random.SeedRandom(), Draws(random, 3));
  EXPECT_NE(afterReseed, expected);
  Mt19937Random replay(clock, 42);
  replay.SeedRandom();
  EXPECT_EQ(Draws(replay, 3), expected);
  replay.SeedRandom();
  EXPECT_EQ(Draws(replay, 3), afterReseed);
}

TEST(Mt19937Random, ClockSeedFollowsTheTimeOfDay) {
  VirtualEventLoop clock(1000.0);
  Mt19937Random a(clock), b(clock);
  a.SeedRandom();
  b.SeedRandom();
  EXPECT_EQ(Draws(a, 4), Draws(b, 4));
  clock.RunFor(1000);
  b.SeedRandom();
  a.SeedRandom();
  const auto later = Draws(a, 4);
  EXPECT_EQ(later, Draws(b, 4));
  Mt19937Random c(clock);
  clock.RunFor(1000);
  c.SeedRandom();
  EXPECT_NE(Draws(c, 4), later);
}

TEST(Mt19937Random, UnitConversionNeverReachesOne) {
  EXPECT_EQ(Mt19937Random::ToUnit(0), 0.0);
  EXPECT_LT(Mt19937Random::ToUnit(~0ull), 1.0);
  EXPECT_EQ(Mt19937Random::ToUnit(~0ull), 1.0 - 0x1.0p-53);
}

TEST(UniformWhole, CoversOneToNFromTheDraw) {
  ScriptedRandom random;
  for (double d : {0.0, 0.2499999, 0.25, 0.999999999999}) random.Script(d);
  EXPECT_EQ(UniformWhole(random, 4), 1);
  EXPECT_EQ(UniformWhole(random, 4), 1);
  EXPECT_EQ(UniformWhole(random, 4), 2);
  EXPECT_EQ(UniformWhole(random, 4), 4);

  VirtualEventLoop clock;
  Mt19937Random seeded(clock, 7);
  std::vector<int> seen(7, 0);
  for (int i = 0; i < 2000; ++i) {
    int v = UniformWhole(seeded, 6);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 6);
    ++seen[v];
  }
  for (int v = 1; v <= 6; ++v) EXPECT_GT(seen[v], 0) << v;
}

TEST(ScriptedRandom, ScriptedDrawsComeFirstThenItsSequence) {
  ScriptedRandom random(5);
  for (int value = 1; value <= 5; ++value) random.ScriptWhole(value, 5);
  for (int value = 1; value <= 5; ++value) EXPECT_EQ(UniformWhole(random, 5), value);
  EXPECT_EQ(random.Pending(), 0u);
  std::mt19937_64 engine(5);
  EXPECT_EQ(random.NextRandom(), Mt19937Random::ToUnit(engine()));
  random.SeedRandom();
  EXPECT_EQ(random.Seeds(), 1);
}

}  // namespace
}  // namespace tindora
