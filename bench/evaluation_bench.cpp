// The win evaluation of one resting reel set, as the game and the simulator
// call it: nine lines plus the scatters.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/scoring.h"
#include "engine/strips.h"

namespace tindora {
namespace {

std::vector<EvaluationInput> Games(bool series) {
  std::mt19937 draw(20240611);
  std::vector<EvaluationInput> games(4096);
  for (EvaluationInput& in : games) {
    for (int reel = 1; reel <= kReels; ++reel)
      in.stops[reel] = static_cast<std::int16_t>(draw() % kStripLengths[reel] + 1);
    in.rowOrder = static_cast<std::int16_t>(draw() % 6 + 1);
    in.linesPlayed = 9;
    in.betPerLine = 5;
    if (series) {
      // Reels 1 and 2 held on their scatters, as a free game finds them.
      in.stops[1] = 20;
      in.stops[2] = 8;
      in.holdFlags = {false, true, true};
      in.holdRowOrders = {0, 2, 2};
      in.bestScatterCount = 2;
      in.seriesRunning = true;
    }
  }
  return games;
}

void BM_EvaluateGame(benchmark::State& state) {
  const std::vector<EvaluationInput> games = Games(state.range(0) != 0);
  std::size_t i = 0;
  for (auto _ : state) {
    Evaluation e = EvaluateReels(games[i++ & 4095]);
    benchmark::DoNotOptimize(e);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluateGame)->ArgName("freeGame")->Arg(0)->Arg(1);

void BM_LineWin(benchmark::State& state) {
  const std::vector<EvaluationInput> games = Games(false);
  std::vector<ReelValues> lines;
  for (const EvaluationInput& in : games) {
    const Evaluation e = EvaluateReels(in);
    lines.insert(lines.end(), e.lineSymbols.begin() + 1, e.lineSymbols.end());
  }
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(LineWin(lines[i++ % lines.size()]));
}
BENCHMARK(BM_LineWin);

}  // namespace
}  // namespace tindora
