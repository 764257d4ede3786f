#include "engine/phase.h"

#include <array>

namespace tindora {

namespace {

constexpr int kPhases = static_cast<int>(Phase::Gambling) + 1;
constexpr int kRequests = static_cast<int>(Request::EndProgram) + 1;
constexpr Verdict A = Verdict::Allowed;
constexpr Verdict R = Verdict::Refused;
constexpr Verdict D = Verdict::Deferred;

// Rows by phase, columns by request in the order of `Request`:
// Play, StartSpin, ChooseBet, ChooseLines, OpenMenu, OpenScoreCard, Quit,
// SwitchGameType, OpenScreen, TakeOut, EndProgram.
//
// A request for a game is heard in flight too (it collects the last win),
// but the reels turn only at rest. The game type waits until the count-up
// is over; the close box waits for the game in flight to be settled.
constexpr std::array<std::array<Verdict, kRequests>, kPhases> kTable{{
    /* Starting      */ {A, R, R, R, R, R, R, R, R, A, A},
    /* Idle          */ {A, A, A, A, A, A, A, A, A, A, A},
    /* Spinning      */ {A, R, R, R, R, R, R, R, R, A, D},
    /* Settling      */ {A, R, R, R, R, R, R, R, R, A, D},
    /* CountingUp    */ {A, R, R, A, A, A, A, R, R, A, A},
    /* CountUpEnding */ {A, A, A, A, A, A, A, R, A, A, A},
    /* Gambling      */ {R, R, A, A, A, A, A, R, R, R, A},
}};

}  // namespace

Phase NextPhase(Phase phase, PhaseEvent event) {
  switch (event) {
    case PhaseEvent::StartedUp:
      return phase == Phase::Starting ? Phase::Idle : phase;
    case PhaseEvent::GameStarted:
      return phase == Phase::Idle || phase == Phase::CountUpEnding ? Phase::Spinning : phase;
    case PhaseEvent::ReelsStopped:
      return phase == Phase::Spinning ? Phase::Settling : phase;
    case PhaseEvent::Settled:
      return phase == Phase::Settling ? Phase::Idle : phase;
    case PhaseEvent::CountUpStarted:
      return phase == Phase::Idle || phase == Phase::CountingUp || phase == Phase::CountUpEnding
                 ? Phase::CountingUp
                 : phase;
    case PhaseEvent::AllCounted:
      return phase == Phase::Idle || phase == Phase::CountingUp || phase == Phase::CountUpEnding
                 ? Phase::CountUpEnding
                 : phase;
    case PhaseEvent::CountUpOver:
      return phase == Phase::CountUpEnding ? Phase::Idle : phase;
    case PhaseEvent::GambleOpened:
      return phase == Phase::Idle || phase == Phase::CountingUp || phase == Phase::CountUpEnding
                 ? Phase::Gambling
                 : phase;
    case PhaseEvent::GambleClosed:
      return phase == Phase::Gambling ? Phase::Idle : phase;
  }
  return phase;
}

Verdict Decide(Phase phase, Request request, Holds holds) {
  // The game in flight is the last one.
  if (holds.ending && request == Request::Play) return Verdict::Refused;
  // Every action was written before it was applied: the fault holds no end.
  if (holds.recordsFault && request == Request::EndProgram) return Verdict::Allowed;
  // A screen over the whole game would hide a game about to start.
  if (holds.nextGameDue && request == Request::OpenScreen) return Verdict::Refused;
  // The question waits at rest: nothing plays, pays or changes until it is
  // answered. The history may be read over it, and the close box ends as ever.
  if (holds.realityCheck && request != Request::OpenScreen && request != Request::EndProgram)
    return Verdict::Refused;
  return kTable[static_cast<int>(phase)][static_cast<int>(request)];
}

const char* PhaseName(Phase phase) {
  constexpr const char* kNames[kPhases] = {"Starting",   "Idle",          "Spinning", "Settling",
                                           "CountingUp", "CountUpEnding", "Gambling"};
  return kNames[static_cast<int>(phase)];
}

const char* RequestName(Request request) {
  constexpr const char* kNames[kRequests] = {
      "Play", "StartSpin",      "ChooseBet",   "ChooseLines", "OpenMenu",  "OpenScoreCard",
      "Quit", "SwitchGameType", "OpenScreen", "TakeOut",     "EndProgram"};
  return kNames[static_cast<int>(request)];
}

}  // namespace tindora
