#include "ui/key_map.h"

namespace tindora {

namespace {

using enum Key;
using enum KeyAction;
using enum Screen;

// Letters are the first letter of what the control says, where that is free.
// clang-format off
constexpr KeyBinding kKeyMap[] = {
    // The main window.
    {MainWindow, Space,  PlaySelectedBet},
    {MainWindow, Enter,  PlaySelectedBet},
    {MainWindow, Digit1, Click, "lineButtons", 1},   // 1 LINE
    {MainWindow, Digit3, Click, "lineButtons", 2},   // 3 LINES
    {MainWindow, Digit5, Click, "lineButtons", 3},
    {MainWindow, Digit7, Click, "lineButtons", 4},
    {MainWindow, Digit9, Click, "lineButtons", 5},
    {MainWindow, F1,     Click, "betButtons", 1},    // BET 1, plays
    {MainWindow, F2,     Click, "betButtons", 2},    // BET 2
    {MainWindow, F3,     Click, "betButtons", 3},    // BET 5
    {MainWindow, F4,     Click, "betButtons", 4},    // BET 10
    {MainWindow, F5,     Click, "betButtons", 5},    // BET 20
    {MainWindow, A,      Click, "autoPlayButton"},
    {MainWindow, U,      Click, "doubleUpButton"},   // double Up: D bets diamonds in the gamble
    {MainWindow, P,      Click, "menuButton"},       // the Player Menu
    {MainWindow, S,      Click, "scoreCardButton"},
    {MainWindow, Q,      Click, "quitButton"},
    {MainWindow, H,      ShowHistory},
    {MainWindow, I,      ShowRules},          // Information: plays nothing, unlike F1
    {MainWindow, Question, ShowRules},
    {MainWindow, F11,    ToggleFullScreen},
    {MainWindow, Escape, LeaveFullScreen},

    // The player menu.
    {PlayerMenu, Up,     Click, "increaseArrow"},
    {PlayerMenu, Down,   Click, "decreaseArrow"},
    {PlayerMenu, A,      Click, "addCreditsButton"},
    {PlayerMenu, T,      Click, "takeOutButton"},
    {PlayerMenu, G,      OtherOption, "gameTypeOptions"},
    {PlayerMenu, I,      OtherOption, "incrementOptions"},
    {PlayerMenu, L,      OtherOption, "lineColourOptions"},
    {PlayerMenu, C,      NextOption, "realityCheckOptions"},  // the reality Check's interval
    {PlayerMenu, W,      Click, "showReturnsBox"},          // no gain as "Returned", not Won
    {PlayerMenu, H,      Click, "historyButton"},
    {PlayerMenu, R,      Click, "rulesButton"},
    {PlayerMenu, Question, Click, "rulesButton"},  // I is the other Increment here
    {PlayerMenu, E,      Click, "exitButton"},
    {PlayerMenu, Escape, Click, "exitButton"},

    // The score card.
    {ScoreCard, E,      Click, "exitButton"},
    {ScoreCard, Escape, Click, "exitButton"},
    {ScoreCard, Enter,  Click, "exitButton"},
    {ScoreCard, Space,  Click, "exitButton"},
    {ScoreCard, S,      Click, "exitButton"},        // S opens it and closes it

    // The history.
    {History, Left,     Click, "previousButton"},
    {History, P,        Click, "previousButton"},
    {History, Right,    Click, "nextButton"},
    {History, N,        Click, "nextButton"},
    {History, C,        Click, "closeButton"},
    {History, H,        Click, "closeButton"},    // H opens it and closes it
    {History, Escape,   Click, "closeButton"},

    // The rules, paged as the history.
    {Rules, Left,     Click, "previousButton"},
    {Rules, P,        Click, "previousButton"},
    {Rules, Right,    Click, "nextButton"},
    {Rules, N,        Click, "nextButton"},
    {Rules, C,        Click, "closeButton"},
    {Rules, I,        Click, "closeButton"},    // I and ? open it and close it
    {Rules, Question, Click, "closeButton"},
    {Rules, Escape,   Click, "closeButton"},

    // The gamble.
    {Gamble, R,      Click, "redButton"},
    {Gamble, B,      Click, "blackButton"},
    {Gamble, H,      Click, "heartButton"},
    {Gamble, D,      Click, "diamondButton"},
    {Gamble, S,      Click, "spadeButton"},
    {Gamble, C,      Click, "clubButton"},
    {Gamble, T,      Click, "takeWinButton"},
    {Gamble, Escape, Click, "takeWinButton"},

    // The auto-play choice: a letter steps its row, as its arrow does.
    {AutoPlayChoice, G,      Click, "gamesArrow"},
    {AutoPlayChoice, L,      Click, "lossArrow"},
    {AutoPlayChoice, W,      Click, "winArrow"},
    {AutoPlayChoice, Enter,  Click, "startButton"},
    {AutoPlayChoice, Space,  Click, "startButton"},
    {AutoPlayChoice, Escape, Click, "cancelButton"},
    {AutoPlayChoice, C,      Click, "cancelButton"},
    // The reality check: nothing else acts until it is answered.
    {RealityCheck, Enter, Click, "continueButton"},
    {RealityCheck, C,     Click, "continueButton"},
    {RealityCheck, H,     Click, "historyButton"},
    {RealityCheck, Q,     Click, "quitButton"},

    // On every screen: the sound, which changes nothing in the game.
    {Any, M,     SwitchMute, "soundButton"},
    {Any, Plus,  Louder,     "soundButton"},
    {Any, Minus, Softer,     "soundButton"},
};
// clang-format on

}  // namespace

std::span<const KeyBinding> KeyMap() {
  return kKeyMap;
}

const KeyBinding* FindKey(Screen screen, Key key) {
  for (const Screen s : {screen, Screen::Any})
    for (const KeyBinding& b : kKeyMap)
      if (b.screen == s && b.key == key) return &b;
  return nullptr;
}

}  // namespace tindora
