// The game's phase as one table: every request in every phase, and every
// event's move.
#include "engine/phase.h"

#include <gtest/gtest.h>

#include <array>

namespace tindora {
namespace {

constexpr std::array kPhases{Phase::Starting,   Phase::Idle,          Phase::Spinning,
                             Phase::Settling,   Phase::CountingUp,    Phase::CountUpEnding,
                             Phase::Gambling};
constexpr std::array kRequests{Request::Play,           Request::StartSpin,   Request::ChooseBet,
                               Request::ChooseLines,    Request::OpenMenu,    Request::OpenScoreCard,
                               Request::Quit,           Request::SwitchGameType,
                               Request::OpenScreen,    Request::TakeOut,     Request::EndProgram};
constexpr Verdict A = Verdict::Allowed;
constexpr Verdict R = Verdict::Refused;
constexpr Verdict D = Verdict::Deferred;

// Written out in full, phase by phase, in the order of kRequests.
struct Row {
  Phase phase;
  std::array<Verdict, kRequests.size()> verdicts;
};
constexpr Row kExpected[] = {
    // A request for a game is heard before start-up and in flight (it
    // collects the last win), but the reels turn only at rest.
    {Phase::Starting, {A, R, R, R, R, R, R, R, R, A, A}},
    {Phase::Idle, {A, A, A, A, A, A, A, A, A, A, A}},
    // In flight: only the close box waits, for the settlement.
    {Phase::Spinning, {A, R, R, R, R, R, R, R, R, A, D}},
    {Phase::Settling, {A, R, R, R, R, R, R, R, R, A, D}},
    // Counting up: the next game, the game type and the history wait.
    {Phase::CountingUp, {A, R, R, A, A, A, A, R, R, A, A}},
    // All counted: a game may start; the game type waits for the last tick.
    {Phase::CountUpEnding, {A, A, A, A, A, A, A, R, A, A, A}},
    // The gamble has the win: no game, no take-out, no game type, no history.
    {Phase::Gambling, {R, R, A, A, A, A, A, R, R, R, A}},
};

TEST(PhaseTest, EveryRequestInEveryPhase) {
  ASSERT_EQ(std::size(kExpected), kPhases.size());
  for (const Row& row : kExpected)
    for (std::size_t r = 0; r < kRequests.size(); ++r)
      EXPECT_EQ(Decide(row.phase, kRequests[r]), row.verdicts[r])
          << PhaseName(row.phase) << " " << RequestName(kRequests[r]);
}

TEST(PhaseTest, HoldsChangeOnlyTheirOwnRequests) {
  struct Case {
    const char* what;
    Holds holds;
    Request request;
    Verdict verdict;  // in every phase
  };
  const Case cases[] = {
      {"the window closed: no new game", {.ending = true}, Request::Play, R},
      {"the records' fault holds no end", {.recordsFault = true}, Request::EndProgram, A},
      {"a game due opens no screen over it", {.nextGameDue = true}, Request::OpenScreen, R},
  };
  for (const Case& c : cases)
    for (Phase phase : kPhases)
      for (Request request : kRequests) {
        const Verdict expected = request == c.request ? c.verdict : Decide(phase, request);
        EXPECT_EQ(Decide(phase, request, c.holds), expected)
            << c.what << ": " << PhaseName(phase) << " " << RequestName(request);
      }
}

TEST(PhaseTest, AnOpenRealityCheckRefusesAllButReadingAndTheCloseBox) {
  const Holds question{.realityCheck = true};
  for (Phase phase : kPhases)
    for (Request request : kRequests) {
      const bool stillAsEver = request == Request::OpenScreen || request == Request::EndProgram;
      EXPECT_EQ(Decide(phase, request, question), stillAsEver ? Decide(phase, request) : R)
          << PhaseName(phase) << " " << RequestName(request);
    }
  // Under a game due as well, the history stays shut.
  EXPECT_EQ(Decide(Phase::Idle, Request::OpenScreen, {.nextGameDue = true, .realityCheck = true}),
            R);
}

TEST(PhaseTest, EveryEventMovesThePhaseOrLeavesIt) {
  constexpr std::array kEvents{PhaseEvent::StartedUp,      PhaseEvent::GameStarted,
                               PhaseEvent::ReelsStopped,   PhaseEvent::Settled,
                               PhaseEvent::CountUpStarted, PhaseEvent::AllCounted,
                               PhaseEvent::CountUpOver,    PhaseEvent::GambleOpened,
                               PhaseEvent::GambleClosed};
  struct Move {
    Phase from;
    PhaseEvent event;
    Phase to;
  };
  using P = Phase;
  using E = PhaseEvent;
  const Move moves[] = {
      {P::Starting, E::StartedUp, P::Idle},
      {P::Idle, E::GameStarted, P::Spinning},
      {P::CountUpEnding, E::GameStarted, P::Spinning},
      {P::Spinning, E::ReelsStopped, P::Settling},
      {P::Settling, E::Settled, P::Idle},
      {P::Idle, E::CountUpStarted, P::CountingUp},
      {P::CountingUp, E::CountUpStarted, P::CountingUp},
      {P::CountUpEnding, E::CountUpStarted, P::CountingUp},
      {P::Idle, E::AllCounted, P::CountUpEnding},  // nothing to count: one tick
      {P::CountingUp, E::AllCounted, P::CountUpEnding},
      {P::CountUpEnding, E::AllCounted, P::CountUpEnding},
      {P::CountUpEnding, E::CountUpOver, P::Idle},
      {P::Idle, E::GambleOpened, P::Gambling},
      {P::CountingUp, E::GambleOpened, P::Gambling},
      {P::CountUpEnding, E::GambleOpened, P::Gambling},
      {P::Gambling, E::GambleClosed, P::Idle},
  };
  // Every pair not listed leaves the phase as it is: a count-up behind the
  // gamble, for one, does not end it.
  for (Phase from : kPhases)
    for (PhaseEvent event : kEvents) {
      Phase expected = from;
      for (const Move& m : moves)
        if (m.from == from && m.event == event) expected = m.to;
      EXPECT_EQ(NextPhase(from, event), expected)
          << PhaseName(from) << " event " << static_cast<int>(event);
    }
}

}  // namespace
}  // namespace tindora
