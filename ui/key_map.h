#pragma once
// The keyboard: what each key does on each screen, in one table that the Qt
// program and the headless game both use. A key gives a command of the
// screen (engine/command.h), which the screen carries out as its button
// would, so it acts exactly as that click and no more; a few belong to the
// front end (full screen). Key codes are the game's own; the front end
// translates its toolkit's keys into them.
#include <span>

#include "engine/command.h"

namespace tindora {

enum class Key {
  // clang-format off
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Space, Enter, Escape, Tab, Backspace, Plus, Minus, Up, Down, Left, Right, PageUp, PageDown, Home,
  Question,  // ?
  End,
  // clang-format on
};
inline constexpr int kKeyCount = static_cast<int>(Key::End) + 1;

// The screens that take keys; the keys of Any work on every one.
enum class Screen {
  MainWindow,
  PlayerMenu,
  ScoreCard,
  History,
  Gamble,
  Rules,
  AutoPlayChoice,
  RealityCheck,
  Any
};

// One key of one screen: the command it gives there, with its value (the
// lines or the bet per line of ChooseLines and ChooseBet).
struct KeyBinding {
  Screen screen;
  Key key;
  Command command;
  int value = 0;
};

// What became of a key press, for the front end.
enum class KeyOutcome {
  Ignored,           // no use for it here: the toolkit may handle it
  Taken,             // it acted, or a screen that holds the input swallowed it
  ToggleFullScreen,  // for the front end to do
  LeaveFullScreen,   // for the front end to do
};

std::span<const KeyBinding> KeyMap();
// The binding of the key on the screen (its own, else one of Any), or nullptr.
const KeyBinding* FindKey(Screen screen, Key key);

}  // namespace tindora
