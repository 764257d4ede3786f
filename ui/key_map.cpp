#include "ui/key_map.h"

namespace tindora {

namespace {

using enum Key;
using enum Command;  // History and Rules name screens as well: those are Screen::

// Letters are the first letter of what the control says, where that is free.
// clang-format off
constexpr KeyBinding kKeyMap[] = {
    // The main window.
    {Screen::MainWindow,     Space,    PlaySelectedBet},
    {Screen::MainWindow,     Enter,    PlaySelectedBet},
    {Screen::MainWindow,     Digit1,   ChooseLines, 1},
    {Screen::MainWindow,     Digit3,   ChooseLines, 3},
    {Screen::MainWindow,     Digit5,   ChooseLines, 5},
    {Screen::MainWindow,     Digit7,   ChooseLines, 7},
    {Screen::MainWindow,     Digit9,   ChooseLines, 9},
    {Screen::MainWindow,     F1,       ChooseBet, 1},     // BET 1, plays
    {Screen::MainWindow,     F2,       ChooseBet, 2},
    {Screen::MainWindow,     F3,       ChooseBet, 5},
    {Screen::MainWindow,     F4,       ChooseBet, 10},
    {Screen::MainWindow,     F5,       ChooseBet, 20},
    {Screen::MainWindow,     A,        AutoPlay},
    {Screen::MainWindow,     U,        DoubleUp},         // double Up: D is diamonds in the gamble
    {Screen::MainWindow,     P,        OpenMenu},         // the Player Menu
    {Screen::MainWindow,     S,        OpenScoreCard},
    {Screen::MainWindow,     Q,        Quit},
    {Screen::MainWindow,     H,        ShowHistory},
    {Screen::MainWindow,     I,        ShowRules},        // Information: plays nothing, unlike F1
    {Screen::MainWindow,     Question, ShowRules},
    {Screen::MainWindow,     F11,      ToggleFullScreen},
    {Screen::MainWindow,     Escape,   LeaveFullScreen},

    // The player menu.
    {Screen::PlayerMenu,     Up,       IncreaseAmount},
    {Screen::PlayerMenu,     Down,     DecreaseAmount},
    {Screen::PlayerMenu,     A,        AddCredits},
    {Screen::PlayerMenu,     T,        TakeOut},
    {Screen::PlayerMenu,     G,        OtherGameType},
    {Screen::PlayerMenu,     I,        OtherIncrement},
    {Screen::PlayerMenu,     L,        OtherLineColours},
    {Screen::PlayerMenu,     C,        NextRealityCheck}, // the reality Check's interval
    {Screen::PlayerMenu,     W,        SwitchReturns},    // no gain as "Returned", not Won
    {Screen::PlayerMenu,     H,        History},
    {Screen::PlayerMenu,     R,        Rules},
    {Screen::PlayerMenu,     Question, Rules},            // I is the other Increment here
    {Screen::PlayerMenu,     E,        Exit},
    {Screen::PlayerMenu,     Escape,   Exit},

    // The score card.
    {Screen::ScoreCard,      E,        Exit},
    {Screen::ScoreCard,      Escape,   Exit},
    {Screen::ScoreCard,      Enter,    Exit},
    {Screen::ScoreCard,      Space,    Exit},
    {Screen::ScoreCard,      S,        Exit},             // S opens it and closes it

    // The history.
    {Screen::History,        Left,     Previous},
    {Screen::History,        P,        Previous},
    {Screen::History,        Right,    Next},
    {Screen::History,        N,        Next},
    {Screen::History,        C,        Close},
    {Screen::History,        H,        Close},            // H opens it and closes it
    {Screen::History,        Escape,   Close},

    // The rules, paged as the history.
    {Screen::Rules,          Left,     Previous},
    {Screen::Rules,          P,        Previous},
    {Screen::Rules,          Right,    Next},
    {Screen::Rules,          N,        Next},
    {Screen::Rules,          C,        Close},
    {Screen::Rules,          I,        Close},            // I and ? open it and close it
    {Screen::Rules,          Question, Close},
    {Screen::Rules,          Escape,   Close},

    // The gamble.
    {Screen::Gamble,         R,        Red},
    {Screen::Gamble,         B,        Black},
    {Screen::Gamble,         H,        Hearts},
    {Screen::Gamble,         D,        Diamonds},
    {Screen::Gamble,         S,        Spades},
    {Screen::Gamble,         C,        Clubs},
    {Screen::Gamble,         T,        TakeWin},
    {Screen::Gamble,         Escape,   TakeWin},

    // The auto-play choice: a letter steps its row, as its arrow does.
    {Screen::AutoPlayChoice, G,        StepGames},
    {Screen::AutoPlayChoice, L,        StepLoss},
    {Screen::AutoPlayChoice, W,        StepWin},
    {Screen::AutoPlayChoice, Enter,    Start},
    {Screen::AutoPlayChoice, Space,    Start},
    {Screen::AutoPlayChoice, Escape,   Cancel},
    {Screen::AutoPlayChoice, C,        Cancel},
    // The reality check: nothing else acts until it is answered.
    {Screen::RealityCheck,   Enter,    Continue},
    {Screen::RealityCheck,   C,        Continue},
    {Screen::RealityCheck,   H,        History},
    {Screen::RealityCheck,   Q,        Quit},

    // On every screen: the sound, which changes nothing in the game.
    {Screen::Any,            M,        SwitchMute},
    {Screen::Any,            Plus,     Louder},
    {Screen::Any,            Minus,    Softer},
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
