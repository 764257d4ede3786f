#include "ui/headless_game.h"

#include <stdexcept>

#include "engine/strips.h"

namespace tindora {

namespace {

std::unique_ptr<RandomGenerator> MakeRandom(std::optional<std::uint64_t> seed) {
  if (seed) return std::make_unique<Mt19937Random>(*seed);
  return std::make_unique<ScriptedRandom>();
}

// Without drawing nothing shows the pictures: the reels are built from
// empty ones, which costs nothing (a restart in a test is then cheap).
PictureStore& Filled(PictureStore& store, bool drawReels) {
  if (drawReels) FillStandInPictures(store);
  return store;
}

}  // namespace

HeadlessGame::HeadlessGame(HeadlessOptions options)
    : random(MakeRandom(options.seed)),
      store(options.store ? *options.store : memoryStore),
      display(options.screen),
      services{loop,    loop,    *random,
               store,   sound,   messages,
               program, display, Filled(pictures, options.drawReels)},
      assembly(services, &presenter),
      mainWindow(assembly.mainWindow),
      game(mainWindow.game),
      menu(assembly.menu),
      scoreCard(assembly.scoreCard),
      gamble(assembly.gamble),
      history(assembly.history),
      rules(assembly.rules),
      realityCheck(assembly.realityCheck) {
  menu.SetPresenter(&menuPresenter);
  if (options.history) game.history.Use(*options.history);
  if (!options.drawReels) {
    PixelCanvas& target = *game.controls.reelWindow.Surface();
    auto onChanged = std::move(target.onChanged);
    target = PixelCanvas();
    target.onChanged = std::move(onChanged);
  }
}

void HeadlessGame::Start() {
  assembly.Start();
}

ScriptedRandom& HeadlessGame::Script() {
  auto* scripted = dynamic_cast<ScriptedRandom*>(random.get());
  if (!scripted)
    throw std::logic_error("HeadlessGame::Script(): a game with a seed has no scripted draws");
  return *scripted;
}

void HeadlessGame::ScriptRest(int rowOrder, const std::array<int, 6>& restStops) {
  ScriptedRandom& r = Script();
  r.ScriptWhole(rowOrder, 6);
  for (int reel = 1; reel <= kReels; ++reel) {
    // A free game keeps its held reels; a paid game clears them first.
    if (game.state.freeGamesLeft >= 1 && game.state.holdFlags[reel]) continue;
    const int length = kStripLengths[reel];
    // The start from which the reel's spin ends at the stop asked for.
    const int start = ((restStops[reel] - 1 - kSpinStops[reel]) % length + length) % length + 1;
    r.ScriptWhole(start, length);
  }
}

}  // namespace tindora
