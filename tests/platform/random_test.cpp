#include "platform/random.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/entropy.h"
#include "tests/platform/stream_entropy.h"
#include "tests/support/scripted_random.h"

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

TEST(Mt19937Random, AFixedSeedReplaysTheSameDrawsAndReseeds) {
  // Golden values: a replay with --seed must draw these forever, the first
  // seeding from the seed itself, each later one (before a card) from the
  // seed and the count.
  const std::vector<std::vector<std::uint64_t>> golden = {
      {13930160852258120406ull, 11788048577503494824ull, 13874630024467741450ull},
      {322574185352333729ull, 16476475769444334003ull, 4337415086205634694ull},
      {12227301281065483524ull, 13527974896324945272ull, 17587409928623933863ull}};
  Mt19937Random random(42);
  for (const auto& bits : golden) {
    random.SeedRandom();
    std::vector<double> expected;
    for (std::uint64_t b : bits) expected.push_back(Mt19937Random::ToUnit(b));
    EXPECT_EQ(Draws(random, 3), expected);
  }
  // Past the renewal interval a replay goes on with the same sequence.
  Mt19937Random replay(42);
  std::mt19937_64 engine(42);
  for (int i = 0; i < 3 * Mt19937Random::kDrawsPerRenewal; ++i)
    ASSERT_EQ(replay.NextRandom(), Mt19937Random::ToUnit(engine())) << i;
}

TEST(Mt19937Random, UnseededGeneratorsStartedTogetherDrawApart) {
  // No clock goes in: two games started at the same instant differ, each
  // time they re-seed too.
  SystemEntropy system;
  Mt19937Random a(system), b(system);
  EXPECT_EQ(a.Fault(), "");
  EXPECT_NE(Draws(a, 4), Draws(b, 4));
  a.SeedRandom();
  b.SeedRandom();
  EXPECT_NE(Draws(a, 4), Draws(b, 4));
}

TEST(Mt19937Random, UnseededStateIsRenewedFromTheSystemAsItDraws) {
  StreamEntropy entropy(7);
  Mt19937Random random(entropy);
  EXPECT_EQ(entropy.fills, 1);
  Draws(random, Mt19937Random::kDrawsPerRenewal);
  EXPECT_EQ(entropy.fills, 1);
  Draws(random, 1);
  EXPECT_EQ(entropy.fills, 2);
  random.SeedRandom();
  EXPECT_EQ(entropy.fills, 3);
  Draws(random, Mt19937Random::kDrawsPerRenewal);
  EXPECT_EQ(entropy.fills, 3);
}

TEST(Mt19937Random, AFailingSystemSourceIsReportedNotReplacedByTheClock) {
  StreamEntropy entropy(7);
  entropy.failing = true;
  Mt19937Random atStart(entropy);
  EXPECT_EQ(atStart.Fault(), "no entropy here");

  entropy.failing = false;
  Mt19937Random random(entropy);
  std::vector<std::string> heard;
  random.OnFault([&heard](const std::string& reason) { heard.push_back(reason); });
  const std::vector<double> before = Draws(random, 2);
  entropy.failing = true;
  random.SeedRandom();
  EXPECT_EQ(random.Fault(), "no entropy here");
  EXPECT_EQ(heard, std::vector<std::string>{"no entropy here"});
  // The sequence goes on from the state it had; nothing restarts it.
  EXPECT_NE(Draws(random, 2), before);
  entropy.failing = false;
  random.SeedRandom();
  EXPECT_EQ(random.Fault(), "");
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

  Mt19937Random seeded(7);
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
