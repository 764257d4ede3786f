#pragma once
// Where the game stands, and what every request may do there: one table for
// the whole flow, asked by every screen and the main loop.
//
//   Starting --StartedUp--> Idle --GameStarted--> Spinning --ReelsStopped--> Settling
//   Settling --Settled--> Idle (a win then starts its count-up)
//   Idle / CountUpEnding --CountUpStarted--> CountingUp --AllCounted--> CountUpEnding
//   CountUpEnding --CountUpOver--> Idle; CountUpEnding --GameStarted--> Spinning
//   Idle / CountingUp / CountUpEnding --GambleOpened--> Gambling --GambleClosed--> Idle
//
// Besides the phase, five holds refuse or allow a request: the end asked
// for while a game was in flight, the records' fault, a next game due, an
// open reality check, under which nothing plays or pays until the player
// answers (only a screen that reads, the history, may open over it), and a
// failure of the game's chance, after which only the end is left.
namespace tindora {

enum class Phase {
  Starting,       // the window is not yet started up
  Idle,           // at rest: the last game settled and counted up
  Spinning,       // the reels turn
  Settling,       // the reels stopped; the win waits for its booking
  CountingUp,     // a booked win is counted into the credits
  CountUpEnding,  // all of it is in; the return percent follows at the next tick
  Gambling,       // the win is on the gamble screen
};

enum class PhaseEvent {
  StartedUp,
  GameStarted,
  ReelsStopped,
  Settled,
  CountUpStarted,
  AllCounted,
  CountUpOver,
  GambleOpened,
  GambleClosed,
};

enum class Request {
  Play,            // a request for a game is heard (the last win is collected)
  StartSpin,       // the requested game's reels may turn
  ChooseBet,       // a bet button (its click also asks for a game)
  ChooseLines,     // a line button
  OpenMenu,        // the Menu button
  OpenScoreCard,   // the Scorecard button
  Quit,            // the Quit button
  SwitchGameType,  // the menu's game type
  OpenScreen,      // a screen over the whole game: the history, the rules
  TakeOut,         // the menu's take-out
  EndProgram,      // the close box or the wait after it
  AddCredits,      // the menu's "Add Credits"
  OpenGamble,      // the double-up button: the offered win onto the gamble
  BetOnCard,       // a bet on the gamble's next card
  TakeWin,         // the gamble's amount handed back
  AutoPlay,        // auto play started (through its choice) or stopped
  AnswerRealityCheck,  // the reality check's Continue or Quit
};

enum class Verdict { Allowed, Refused, Deferred };

struct Holds {
  bool ending = false;        // the window was closed: the game in flight is the last
  bool recordsFault = false;  // the records cannot be saved
  bool nextGameDue = false;   // auto play runs or a free game is about to start
  bool realityCheck = false;  // the reality check's question waits for its answer
  bool failed = false;        // the game's chance cannot be drawn: only the end is left
};

// The phase after `event`; the phase itself for an event that does not move it.
Phase NextPhase(Phase phase, PhaseEvent event);
// What `request` does in `phase` under `holds`.
Verdict Decide(Phase phase, Request request, Holds holds = {});
// The reels turn or the stopped game waits for its settlement.
inline bool Unsettled(Phase phase) {
  return phase == Phase::Spinning || phase == Phase::Settling;
}

const char* PhaseName(Phase phase);
const char* RequestName(Request request);

}  // namespace tindora
