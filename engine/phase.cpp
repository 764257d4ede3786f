#include "engine/phase.h"

#include <array>

namespace tindora {

namespace {

constexpr int kPhases = static_cast<int>(Phase::Gambling) + 1;
constexpr int kRequests = static_cast<int>(Request::AnswerRealityCheck) + 1;
constexpr Verdict A = Verdict::Allowed;
constexpr Verdict R = Verdict::Refused;
constexpr Verdict D = Verdict::Deferred;

// Rows by phase, columns by request in the order of `Request`:
// Play, StartSpin, ChooseBet, ChooseLines, OpenMenu, OpenScoreCard, Quit,
// SwitchGameType, OpenScreen, TakeOut, EndProgram, AddCredits, OpenGamble,
// BetOnCard, TakeWin, AutoPlay, AnswerRealityCheck.
//
// A request for a game is heard in flight too (it collects the last win),
// but the reels turn only at rest. The game type waits until the count-up
// is over; the close box waits for the game in flight to be settled. The
// offered win goes onto the gamble from rest or a count-up; its cards and
// its Take Win belong to the gamble alone. The reality check is answered
// only while it asks (a hold, below).
constexpr std::array<std::array<Verdict, kRequests>, kPhases> kTable{{
    /* Starting      */ {A, R, R, R, R, R, R, R, R, A, A, A, R, R, R, R, R},
    /* Idle          */ {A, A, A, A, A, A, A, A, A, A, A, A, A, R, R, A, R},
    /* Spinning      */ {A, R, R, R, R, R, R, R, R, A, D, A, R, R, R, A, R},
    /* Settling      */ {A, R, R, R, R, R, R, R, R, A, D, A, R, R, R, A, R},
    /* CountingUp    */ {A, R, R, A, A, A, A, R, R, A, A, A, A, R, R, A, R},
    /* CountUpEnding */ {A, A, A, A, A, A, A, R, A, A, A, A, A, R, R, A, R},
    /* Gambling      */ {R, R, A, A, A, A, A, R, R, R, A, A, R, A, A, A, R},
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
  // After a failure of the game's chance only the end is left.
  if (holds.failed) return request == Request::EndProgram ? Verdict::Allowed : Verdict::Refused;
  // The question is answered while it asks, and only then.
  if (request == Request::AnswerRealityCheck)
    return holds.realityCheck ? Verdict::Allowed : Verdict::Refused;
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
      "Quit", "SwitchGameType", "OpenScreen", "TakeOut",     "EndProgram", "AddCredits",
      "OpenGamble", "BetOnCard", "TakeWin", "AutoPlay", "AnswerRealityCheck"};
  return kNames[static_cast<int>(request)];
}

}  // namespace tindora
