// The game's phase stated as its rules, each checked over every phase, every
// request and every combination of the five holds: what a request may do
// where the game stands, and where each event of the flow moves it. Lists
// stand only where a rule is a list.
#include "engine/phase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace tindora {
namespace {

constexpr Verdict A = Verdict::Allowed;
constexpr Verdict R = Verdict::Refused;
constexpr Verdict D = Verdict::Deferred;
using P = Phase;
using E = PhaseEvent;

std::vector<Phase> AllPhases() {
  std::vector<Phase> all;
  for (int p = 0; p <= static_cast<int>(Phase::Gambling); ++p) all.push_back(static_cast<Phase>(p));
  return all;
}

std::vector<Request> AllRequests() {
  std::vector<Request> all;
  for (int r = 0; r <= static_cast<int>(Request::AnswerRealityCheck); ++r)
    all.push_back(static_cast<Request>(r));
  return all;
}

std::vector<PhaseEvent> AllEvents() {
  std::vector<PhaseEvent> all;
  for (int e = 0; e <= static_cast<int>(PhaseEvent::GambleClosed); ++e)
    all.push_back(static_cast<PhaseEvent>(e));
  return all;
}

// The 32 combinations of the holds.
std::vector<Holds> AllHolds() {
  std::vector<Holds> all;
  for (int bits = 0; bits < 32; ++bits)
    all.push_back({.ending = (bits & 1) != 0,
                   .recordsFault = (bits & 2) != 0,
                   .nextGameDue = (bits & 4) != 0,
                   .realityCheck = (bits & 8) != 0,
                   .failed = (bits & 16) != 0});
  return all;
}

bool NoHold(Holds h) {
  return !h.ending && !h.recordsFault && !h.nextGameDue && !h.realityCheck && !h.failed;
}

bool In(Phase phase, std::initializer_list<Phase> phases) {
  return std::find(phases.begin(), phases.end(), phase) != phases.end();
}

bool AtRest(Phase phase) {
  return In(phase, {P::Idle, P::CountUpEnding});
}

const char* VerdictName(Verdict v) {
  return v == A ? "Allowed" : v == R ? "Refused" : "Deferred";
}

std::string Where(Phase phase, Request request, Holds h) {
  const std::pair<bool, const char*> named[] = {{h.ending, "ending"},
                                                {h.recordsFault, "recordsFault"},
                                                {h.nextGameDue, "nextGameDue"},
                                                {h.realityCheck, "realityCheck"},
                                                {h.failed, "failed"}};
  std::string holds;
  for (auto [on, name] : named)
    if (on) holds += std::string(" ") + name;
  return std::string(RequestName(request)) + " in " + PhaseName(phase) +
         (holds.empty() ? " with no hold" : " under" + holds) + ": " +
         VerdictName(Decide(phase, request, h));
}

// Calls `check` for every phase, request and combination of holds.
void ForEveryCase(const std::function<void(Phase, Request, Holds)>& check) {
  for (Phase phase : AllPhases())
    for (Request request : AllRequests())
      for (Holds holds : AllHolds()) check(phase, request, holds);
}

// `request` is refused wherever `heard` says no, whatever holds, and
// allowed wherever it says yes with no hold.
void HeardOnlyWhere(Request request, const std::function<bool(Phase)>& heard) {
  for (Phase phase : AllPhases())
    for (Holds h : AllHolds()) {
      const Verdict v = Decide(phase, request, h);
      if (!heard(phase)) {
        EXPECT_EQ(v, R) << Where(phase, request, h);
      } else if (NoHold(h)) {
        EXPECT_EQ(v, A) << Where(phase, request, h);
      }
    }
}

// ---- The close box and the signals ----

TEST(PhaseRules, TheEndIsNeverRefusedAndWaitsOnlyForAGameUnsettled) {
  ForEveryCase([](Phase phase, Request request, Holds h) {
    if (request != Request::EndProgram) return;
    const Verdict v = Decide(phase, request, h);
    EXPECT_NE(v, R) << Where(phase, request, h);
    // Every action was written before it was applied: in the records' fault
    // (and after a failure) nothing is left to wait for.
    const bool waits = Unsettled(phase) && !h.recordsFault && !h.failed;
    EXPECT_EQ(v == D, waits) << Where(phase, request, h);
  });
}

TEST(PhaseRules, OnlyTheEndIsEverDeferred) {
  ForEveryCase([](Phase phase, Request request, Holds h) {
    if (request == Request::EndProgram) return;
    EXPECT_NE(Decide(phase, request, h), D) << Where(phase, request, h);
  });
}

// ---- Games ----

TEST(PhaseRules, NoGameWhileGamblingUnderTheQuestionOrAfterAFailure) {
  ForEveryCase([](Phase phase, Request request, Holds h) {
    if (request != Request::Play && request != Request::StartSpin) return;
    if (phase != P::Gambling && !h.realityCheck && !h.failed) return;
    EXPECT_EQ(Decide(phase, request, h), R) << Where(phase, request, h);
  });
}

TEST(PhaseRules, NoNewGameOnceTheWindowWasClosed) {
  ForEveryCase([](Phase phase, Request request, Holds h) {
    if (request != Request::Play || !h.ending) return;
    EXPECT_EQ(Decide(phase, request, h), R) << Where(phase, request, h);
  });
}

TEST(PhaseRules, TheReelsTurnOnlyAtRest) {
  HeardOnlyWhere(Request::StartSpin, AtRest);
}

// ---- The gamble ----

TEST(PhaseRules, CardBetsAndTakeWinBelongToTheGambleAlone) {
  for (Request request : {Request::BetOnCard, Request::TakeWin})
    HeardOnlyWhere(request, [](Phase phase) { return phase == P::Gambling; });
}

TEST(PhaseRules, TheGambleOpensFromRestOrACountUpAndNeverTwice) {
  HeardOnlyWhere(Request::OpenGamble, [](Phase phase) {
    return In(phase, {P::Idle, P::CountingUp, P::CountUpEnding});
  });
}

TEST(PhaseRules, NoTakeOutWhileTheGambleHoldsTheWin) {
  for (Holds h : AllHolds())
    EXPECT_EQ(Decide(P::Gambling, Request::TakeOut, h), R)
        << Where(P::Gambling, Request::TakeOut, h);
}

// ---- The game type ----

TEST(PhaseRules, TheGameTypeChangesOnlyAtIdle) {
  HeardOnlyWhere(Request::SwitchGameType, [](Phase phase) { return phase == P::Idle; });
}

// ---- The holds ----

TEST(PhaseRules, AfterAFailureOnlyTheEndIsLeft) {
  ForEveryCase([](Phase phase, Request request, Holds h) {
    if (!h.failed) return;
    EXPECT_EQ(Decide(phase, request, h), request == Request::EndProgram ? A : R)
        << Where(phase, request, h);
  });
}

TEST(PhaseRules, UnderTheQuestionOnlyTheHistoryTheEndAndItsAnswer) {
  ForEveryCase([](Phase phase, Request request, Holds h) {
    if (!h.realityCheck || h.failed) return;
    const Verdict v = Decide(phase, request, h);
    Holds without = h;
    without.realityCheck = false;
    switch (request) {
      case Request::AnswerRealityCheck:
        EXPECT_EQ(v, A) << Where(phase, request, h);
        break;
      // The history is read over the question; the close box ends as ever.
      case Request::OpenScreen:
      case Request::EndProgram:
        EXPECT_EQ(v, Decide(phase, request, without)) << Where(phase, request, h);
        break;
      default:
        EXPECT_EQ(v, R) << Where(phase, request, h);
    }
  });
}

TEST(PhaseRules, TheQuestionIsAnsweredOnlyWhileItAsks) {
  ForEveryCase([](Phase phase, Request request, Holds h) {
    if (request != Request::AnswerRealityCheck) return;
    EXPECT_EQ(Decide(phase, request, h), h.realityCheck && !h.failed ? A : R)
        << Where(phase, request, h);
  });
}

TEST(PhaseRules, AGameDueOpensNoScreenOverIt) {
  ForEveryCase([](Phase phase, Request request, Holds h) {
    if (request != Request::OpenScreen || !h.nextGameDue) return;
    EXPECT_EQ(Decide(phase, request, h), R) << Where(phase, request, h);
  });
}

// The window closed, the records' fault and a game due each change the
// answer to one request alone, whatever else holds.
TEST(PhaseRules, TheWindowClosedTheFaultAndAGameDueEachChangeOneRequest) {
  struct Own {
    const char* hold;
    bool Holds::*flag;
    Request request;
  };
  const Own owns[] = {
      {"ending", &Holds::ending, Request::Play},
      {"recordsFault", &Holds::recordsFault, Request::EndProgram},
      {"nextGameDue", &Holds::nextGameDue, Request::OpenScreen},
  };
  for (const Own& own : owns)
    ForEveryCase([&](Phase phase, Request request, Holds h) {
      if (h.*own.flag || request == own.request) return;
      Holds with = h;
      with.*own.flag = true;
      EXPECT_EQ(Decide(phase, request, with), Decide(phase, request, h))
          << own.hold << " changed " << Where(phase, request, with);
    });
}

// ---- The rest of the player's requests, with no hold ----

// Where no single rule says it, the phases that hear a request are a list.
TEST(PhaseRules, WithNoHoldTheOtherRequestsAreHeardWhereTheirListsSay) {
  const std::vector<Phase> all = AllPhases();
  auto allBut = [&](Phase left) {
    std::vector<Phase> some;
    for (Phase p : all)
      if (p != left) some.push_back(p);
    return some;
  };
  // The line buttons, Menu, Scorecard and Quit: during a count-up and over
  // the gamble too, never before the start-up or while a game is in flight.
  const std::vector<Phase> notInFlight{P::Idle, P::CountingUp, P::CountUpEnding, P::Gambling};
  struct Heard {
    Request request;
    std::vector<Phase> phases;
  };
  const Heard heard[] = {
      // A request for a game collects the last win, in flight too; the
      // gamble holds the win.
      {Request::Play, allBut(P::Gambling)},
      // A bet button: at rest, and over the gamble, where the game it
      // asks for is refused.
      {Request::ChooseBet, {P::Idle, P::CountUpEnding, P::Gambling}},
      {Request::ChooseLines, notInFlight},
      {Request::OpenMenu, notInFlight},
      {Request::OpenScoreCard, notInFlight},
      {Request::Quit, notInFlight},
      // The history and the rules cover the whole game: only at rest.
      {Request::OpenScreen, {P::Idle, P::CountUpEnding}},
      {Request::TakeOut, allBut(P::Gambling)},
      {Request::AddCredits, all},
      {Request::AutoPlay, allBut(P::Starting)},
  };
  for (const Heard& r : heard)
    for (Phase phase : all) {
      const bool listed = std::find(r.phases.begin(), r.phases.end(), phase) != r.phases.end();
      EXPECT_EQ(Decide(phase, r.request), listed ? A : R) << Where(phase, r.request, {});
    }
}

// ---- The events of the flow ----

TEST(PhaseRules, EveryEventMovesFromItsOwnPhasesAndLeavesTheOthers) {
  struct Move {
    PhaseEvent event;
    std::vector<Phase> from;
    Phase to;
  };
  const std::vector<Phase> rest{P::Idle, P::CountingUp, P::CountUpEnding};
  const Move moves[] = {
      {E::StartedUp, {P::Starting}, P::Idle},
      // A game starts at rest, the count-up's last tick included.
      {E::GameStarted, {P::Idle, P::CountUpEnding}, P::Spinning},
      {E::ReelsStopped, {P::Spinning}, P::Settling},
      {E::Settled, {P::Settling}, P::Idle},
      // A count-up starts, or starts again, from rest; nothing to count is
      // one tick from Idle.
      {E::CountUpStarted, rest, P::CountingUp},
      {E::AllCounted, rest, P::CountUpEnding},
      {E::CountUpOver, {P::CountUpEnding}, P::Idle},
      {E::GambleOpened, rest, P::Gambling},
      {E::GambleClosed, {P::Gambling}, P::Idle},
  };
  ASSERT_EQ(std::size(moves), AllEvents().size());
  for (const Move& m : moves)
    for (Phase from : AllPhases()) {
      const bool moved = std::find(m.from.begin(), m.from.end(), from) != m.from.end();
      EXPECT_EQ(NextPhase(from, m.event), moved ? m.to : from)
          << "event " << static_cast<int>(m.event) << " from " << PhaseName(from);
    }
}

TEST(PhaseRules, AGameInFlightMovesOnlyByItsReelsAndItsSettlement) {
  for (PhaseEvent event : AllEvents()) {
    if (event != E::ReelsStopped) {
      EXPECT_EQ(NextPhase(P::Spinning, event), P::Spinning);
    }
    if (event != E::Settled) {
      EXPECT_EQ(NextPhase(P::Settling, event), P::Settling);
    }
  }
}

TEST(PhaseRules, OnlyItsCloseEndsTheGamble) {
  // A count-up behind the gamble runs on without moving the phase.
  for (PhaseEvent event : AllEvents())
    EXPECT_EQ(NextPhase(P::Gambling, event), event == E::GambleClosed ? P::Idle : P::Gambling)
        << "event " << static_cast<int>(event);
}

TEST(PhaseRules, NothingLeadsBackToTheStart) {
  for (Phase from : AllPhases())
    for (PhaseEvent event : AllEvents()) {
      if (from == P::Starting) {
        EXPECT_EQ(NextPhase(from, event), event == E::StartedUp ? P::Idle : P::Starting);
      } else {
        EXPECT_NE(NextPhase(from, event), P::Starting);
      }
    }
}

}  // namespace
}  // namespace tindora
