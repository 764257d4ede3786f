#pragma once
// The whole game headless on draws a test scripts (then a fixed sequence, so
// an unscripted draw is the same every run). Given a seed it plays the
// game's own generator instead, as the simulator's auto play does, and has
// no draws to script.
#include <array>

#include "tests/support/scripted_random.h"
#include "ui/headless_game.h"

namespace tindora {

// The draws, made before the game that uses them.
struct ScriptedDraws {
  ScriptedRandom draws;
};

class ScriptedGame : private ScriptedDraws, public HeadlessGame {
 public:
  explicit ScriptedGame(HeadlessOptions options = {});

  // The scripted draws; asking a game with a seed for them is a fault in
  // the test and throws std::logic_error.
  ScriptedRandom& Script();
  // Scripts the next paid or free game: row order and, for every reel not
  // held, the start stop it will rest at after its spin.
  void ScriptRest(int rowOrder, const std::array<int, 6>& restStops);

 private:
  bool scripted_;
};

}  // namespace tindora
