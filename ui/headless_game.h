#pragma once
// The whole game without a screen: the game as the Qt program assembles it,
// on headless services and the virtual clock. Tests drive it by clicking
// controls, pressing keys and running the clock; the simulator's auto play
// runs whole sessions on it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/display.h"
#include "platform/entropy.h"
#include "platform/headless_presenter.h"
#include "platform/messages.h"
#include "platform/pictures.h"
#include "platform/random.h"
#include "platform/settings_store.h"
#include "platform/sound.h"
#include "platform/virtual_event_loop.h"
#include "ui/game_assembly.h"
#include "ui/key_map.h"

namespace tindora {

struct HeadlessOptions {
  // Where the draws come from: `random` when given (its owner keeps it for
  // the game's life, as a test keeps the draws it scripts); otherwise the
  // game's own generator, replaying `seed`, or without one seeded by the
  // operating system as the real program is.
  std::optional<std::uint64_t> seed;
  RandomGenerator* random = nullptr;
  SettingsStore* store = nullptr;  // default: a store in memory
  Size screen{800, 600};
  // Without drawing the reel window has no pixels and the pictures are
  // empty: every copy and line is clipped away, while the game draws the same
  // random numbers. For long sessions where only the accounts matter.
  bool drawReels = true;
  RecordLog* history = nullptr;  // default: the game's history in memory
  // Stands in for some of the screens the main window opens (a session's
  // player answering the menu); default: the game's own screens.
  PassingScreens* screens = nullptr;
};

class HeadlessGame {
 public:
  explicit HeadlessGame(HeadlessOptions options = {});

  // Loads and shows the main window: the start-up.
  void Start();
  // Runs the virtual clock.
  void Run(double ms) { loop.RunFor(ms); }
  bool RunUntil(const std::function<bool()>& pred, double limitMs) {
    return loop.RunUntil(pred, limitMs);
  }
  // Runs until the game in flight is settled and its win counted up (or
  // limitMs).
  bool RunUntilIdle(double limitMs = 60000) {
    return loop.RunUntil([this] { return game.CurrentPhase() == Phase::Idle; }, limitMs);
  }

  // A key pressed in the main window (or in `focus`), as the Qt program
  // hands it on.
  KeyOutcome Press(Key key) { return assembly.Press(key, mainWindow); }
  KeyOutcome Press(Key key, const Window& focus) { return assembly.Press(key, focus); }
  // A control of the main window by its name (and index in its row), to
  // click or read as the player sees it; throws std::logic_error when the
  // window has none.
  Control& MainControl(const std::string& name, int index = -1);

  VirtualEventLoop loop;
  SystemEntropy entropy;
  std::unique_ptr<RandomGenerator> ownRandom;  // the game's own generator, unless given one
  RandomGenerator& random;
  MemorySettingsStore memoryStore;
  SettingsStore& store;
  RecordingSoundPlayer sound;
  ScriptedMessages messages;
  RecordingProgramControl program;
  FakeDisplay display;
  PictureStore pictures;
  Services services;
  HeadlessPresenter presenter;      // the main window and the screens over it
  HeadlessPresenter menuPresenter;  // the player menu, a window of its own
  GameAssembly assembly;
  MainWindow& mainWindow;
  Game& game;
  PlayerMenu& menu;
  ScoreCardOpener& scoreCard;
  DoubleUpScreen& gamble;
  HistoryScreen& history;
  RulesScreen& rules;
  RealityCheckScreen& realityCheck;
};

}  // namespace tindora
