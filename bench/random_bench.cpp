// What a seeding from the operating system costs, beside a replay's seeding
// and a plain draw.
#include <benchmark/benchmark.h>

#include "platform/entropy.h"
#include "platform/random.h"

namespace {

void SeedFromTheSystem(benchmark::State& state) {
  tindora::SystemEntropy entropy;
  tindora::Mt19937Random random(entropy);
  for (auto _ : state) {
    random.SeedRandom();
    benchmark::DoNotOptimize(random.NextRandom());
  }
}
BENCHMARK(SeedFromTheSystem);

void SeedForAReplay(benchmark::State& state) {
  tindora::Mt19937Random random(42);
  for (auto _ : state) {
    random.SeedRandom();
    benchmark::DoNotOptimize(random.NextRandom());
  }
}
BENCHMARK(SeedForAReplay);

// Unseeded draws, the renewal after every 64 of them included.
void DrawUnseeded(benchmark::State& state) {
  tindora::SystemEntropy entropy;
  tindora::Mt19937Random random(entropy);
  for (auto _ : state) benchmark::DoNotOptimize(random.NextRandom());
}
BENCHMARK(DrawUnseeded);

}  // namespace
