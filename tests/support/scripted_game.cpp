#include "tests/support/scripted_game.h"

#include <stdexcept>

#include "engine/strips.h"

namespace tindora {

namespace {

HeadlessOptions DrawingFrom(HeadlessOptions options, RandomGenerator& draws) {
  if (!options.seed) options.random = &draws;
  return options;
}

}  // namespace

ScriptedGame::ScriptedGame(HeadlessOptions options)
    : HeadlessGame(DrawingFrom(options, draws)), scripted_(!options.seed) {}

ScriptedRandom& ScriptedGame::Script() {
  if (!scripted_)
    throw std::logic_error("ScriptedGame::Script(): a game with a seed has no scripted draws");
  return draws;
}

void ScriptedGame::ScriptRest(int rowOrder, const std::array<int, 6>& restStops) {
  ScriptedRandom& r = Script();
  r.ScriptWhole(rowOrder, 6);
  for (int reel = 1; reel <= kReels; ++reel) {
    // A free game keeps its held reels; a paid game clears them first.
    if (game.State().freeGamesLeft >= 1 && game.State().holdFlags[reel]) continue;
    const int length = kStripLengths[reel];
    // The start from which the reel's spin ends at the stop asked for.
    const int start = ((restStops[reel] - 1 - kSpinStops[reel]) % length + length) % length + 1;
    r.ScriptWhole(start, length);
  }
}

}  // namespace tindora
