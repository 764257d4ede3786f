/*
 * Puts together the whole game on headless services. Its members are built in declaration order,
 * so the random generator, settings store, display and pictures are chosen from the options before
 * the assembly is built over them, and the public references then expose the assembly's windows to
 * tests. Without drawing, the reel window's canvas is replaced by an empty one that keeps its
 * change hook.
 */
#include "ui/headless_game.h"

namespace tindora {

namespace {

std::unique_ptr<RandomGenerator> OwnRandom(const HeadlessOptions& options, EntropySource& entropy) {
  // A generator supplied by the caller leaves ownRandom null, and random binds to the supplied one
  // instead.
  if (options.random) return nullptr;
  if (options.seed) return std::make_unique<Mt19937Random>(*options.seed);
  // entropy is declared before ownRandom, so it exists when this runs.
  return std::make_unique<Mt19937Random>(entropy);
}

// Without drawing nothing shows the pictures: the reels are built from
// empty ones, which costs nothing (a restart in a test is then cheap).
PictureStore& Filled(PictureStore& store, bool drawReels) {
  if (drawReels) FillStandInPictures(store);
  return store;
}

}  // namespace

HeadlessGame::HeadlessGame(HeadlessOptions options)
    : ownRandom(OwnRandom(options, entropy)),
      random(options.random ? *options.random : *ownRandom),
      store(options.store ? *options.store : memoryStore),
      display(options.screen),
      services{loop,    loop,    random,
               store,   sound,   messages,
               program, display, Filled(pictures, options.drawReels)},
      assembly(services, &presenter, options.screens),
      mainWindow(assembly.mainWindow),
      game(mainWindow.Model()),
      menu(assembly.menu),
      scoreCard(assembly.scoreCard),
      gamble(assembly.gamble),
      history(assembly.history),
      rules(assembly.rules),
      realityCheck(assembly.realityCheck) {
  // The menu gets a presenter of its own, apart from the one for the main scene, as the front end
  // would give it.
  menu.SetPresenter(&menuPresenter);
  if (options.history) game.KeepHistoryIn(*options.history);
  if (!options.drawReels) {
    PixelCanvas& target = *mainWindow.FlowControls().reelWindow.Surface();
    // The change hook is moved out and back in, so that swapping in an empty canvas keeps whoever
    // watches the reel window informed.
    auto onChanged = std::move(target.onChanged);
    target = PixelCanvas();
    target.onChanged = std::move(onChanged);
  }
}

void HeadlessGame::Start() {
  assembly.Start();
}

Control& HeadlessGame::MainControl(const std::string& name, int index) {
  Control* control = mainWindow.Find(name, index);
  // Thrown rather than returning null, so a test naming a missing control fails at once.
  if (!control) throw std::logic_error("HeadlessGame::MainControl(): no control " + name);
  return *control;
}

}  // namespace tindora
