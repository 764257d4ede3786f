// Whole games of the headless game on the virtual clock: how many a second.
#include <benchmark/benchmark.h>

#include "ui/headless_game.h"

namespace tindora {
namespace {

// Whenever the game finds the balance short, credits come in at once.
struct ToppingUp : PassingScreens {
  Game* game = nullptr;
  void OpenPlayerMenu() override {
    game->AddCredits(100000);
  }
};

void AutoPlayedGames(benchmark::State& bench, bool drawReels) {
  HeadlessOptions options;
  options.seed = 7;
  options.drawReels = drawReels;
  ToppingUp toppingUp;
  options.screens = &toppingUp;
  HeadlessGame g(options);
  toppingUp.game = &g.game;
  g.Start();
  g.mainWindow.FlowControls().lineButtons[5].Click();
  for (auto _ : bench) {
    const std::string before = g.store.ReadSetting("Games", "Porvanel", "GamesPlayed", "0");
    if (!g.game.State().autoPlayOn) g.mainWindow.FlowControls().autoPlayButton.Click();
    g.RunUntil(
        [&] { return g.store.ReadSetting("Games", "Porvanel", "GamesPlayed", "0") != before; },
        60000);
  }
  bench.counters["games/s"] =
      benchmark::Counter(static_cast<double>(bench.iterations()), benchmark::Counter::kIsRate);
}

void BM_HeadlessGameWithoutDrawing(benchmark::State& s) {
  AutoPlayedGames(s, false);
}
void BM_HeadlessGameDrawingReels(benchmark::State& s) {
  AutoPlayedGames(s, true);
}
BENCHMARK(BM_HeadlessGameWithoutDrawing);
BENCHMARK(BM_HeadlessGameDrawingReels);

}  // namespace
}  // namespace tindora
