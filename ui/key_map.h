#pragma once
// The keyboard: what each key does on each screen, in one table that the Qt
// program and the headless game both use. A key clicks a control of the
// screen as the mouse would, so it acts exactly as that click and no more;
// a few keys belong to the front end (full screen). Key codes are the
// game's own; the front end translates its toolkit's keys into them.
#include <span>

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
enum class Screen { MainWindow, PlayerMenu, ScoreCard, History, Gamble, Rules, AutoPlayChoice, RealityCheck, Any };

enum class KeyAction {
  Click,             // clicks the control named
  OtherOption,       // clicks the option of the group named that is not selected
  NextOption,        // clicks the option after the selected one of the group named, round
  PlaySelectedBet,   // the selected bet's button, or the free-games button while it shows
  ShowHistory,       // the history screen, as the player menu's History button
  ShowRules,         // the rules screen, as the player menu's Rules button
  ToggleFullScreen,  // the front end's
  LeaveFullScreen,   // the front end's
  SwitchMute,        // the sound control's finer steps: the sound off and on,
  Louder,            // up a step
  Softer,            // and down a step
};

struct KeyBinding {
  Screen screen;
  Key key;
  KeyAction action;
  const char* control = nullptr;  // the control's name, for Click and OtherOption
  int index = -1;                 // its index in a control array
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
