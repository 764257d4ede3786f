#pragma once
// The player's commands, in the game's words: what a key (or any other
// source of input) asks of the screen it is pressed on. Each screen carries
// out its own through its Perform, with the same handler its button calls;
// the main window's go straight to the game.
#include "platform/controls.h"

namespace tindora {

enum class Command {
  // The main window. ChooseLines and ChooseBet carry the lines or the bet
  // per line as the buttons show them.
  PlaySelectedBet,  // the selected bet, or the free games while their button shows
  ChooseLines,
  ChooseBet,  // a game at once
  AutoPlay,
  DoubleUp,
  OpenMenu,
  OpenScoreCard,
  Quit,
  ShowHistory,
  ShowRules,
  ToggleFullScreen,  // the front end's
  LeaveFullScreen,   // the front end's
  SwitchMute,        // the sound control's finer steps, on every screen
  Louder,
  Softer,
  // The player menu; the Other... commands choose the option of the group
  // that is not selected, NextRealityCheck the interval after the one chosen.
  AddCredits,
  TakeOut,
  IncreaseAmount,
  DecreaseAmount,
  OtherGameType,
  OtherIncrement,
  OtherLineColours,
  NextRealityCheck,
  SwitchReturns,
  History,  // also the reality check's
  Rules,
  Exit,  // also the score card's
  // The history and the rules.
  Previous,
  Next,
  Close,
  // The gamble.
  Red,
  Black,
  Hearts,
  Diamonds,
  Spades,
  Clubs,
  TakeWin,
  // The auto-play choice: a row stepped round its values, as by its arrow.
  StepGames,
  StepLoss,
  StepWin,
  Start,
  Cancel,
  // The reality check (with History and Quit).
  Continue,
};

// A command that a control stands for acts only while the player could
// click that control (shown and enabled, and so is what holds it), as the
// click would. True: the command is the screen's, acted on or not.
template <class Handler>
bool PerformAs(const Control& control, Handler&& handler) {
  if (control.Clickable()) handler();
  return true;
}

}  // namespace tindora
