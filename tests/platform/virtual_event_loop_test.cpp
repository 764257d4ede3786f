/*
 * Tests a virtual event loop whose clock moves only when a test runs it, together with timers
 * bound to that loop. The fixture builds timers whose handlers append "name@milliseconds" to one
 * log, so each test checks the exact order and virtual time of every tick. The timer tests cover
 * when enabling or a new interval restarts the countdown, the order of simultaneous ticks,
 * handlers that disable other timers or yield, and timers destroyed while enabled. Posted work,
 * RunUntil, Step and the counter and time-of-day queries are checked against the same clock.
 */
#include "platform/virtual_event_loop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tindora {
namespace {

// Timers that write "<name>@<ms>" into one log when they tick.
struct LoopFixture : ::testing::Test {
  VirtualEventLoop loop;
  std::vector<std::string> log;

  // The handler captures the raw pointer, so the returned unique_ptr must outlive every tick of
  // this timer.
  std::unique_ptr<Timer> Make(const std::string& name, int ms) {
    auto timer = std::make_unique<Timer>(loop, name, ms);
    Timer* t = timer.get();
    t->onTick = [this, t] {
      // Microseconds are divided by 1000, so a tick at 100000 µs logs as "@100".
      log.push_back(t->Name() + "@" + std::to_string(loop.NowMicros() / 1000));
    };
    return timer;
  }
};

using TimerRules = LoopFixture;

TEST_F(TimerRules, EnablingTwiceTicksOneIntervalAfterTheFirstEnabling) {
  auto t = Make("t", 100);
  t->SetEnabled(true);
  loop.RunFor(60);
  // The due time stays at 100, so the 300 ms run ticks at 100, 200 and 300.
  t->SetEnabled(true);  // no restart
  loop.RunFor(240);
  EXPECT_EQ(log, (std::vector<std::string>{"t@100", "t@200", "t@300"}));
}

TEST_F(TimerRules, DisableThenEnableOrANewIntervalRestartsTheCountdown) {
  auto t = Make("t", 100);
  t->SetEnabled(true);
  loop.RunFor(60);
  t->SetEnabled(false);
  // Disabling and enabling at 60 restarts the countdown, so the next tick is due at 160, not 100.
  t->SetEnabled(true);
  loop.RunFor(100);  // now 160: due at 160
  // A changed interval restarts from now: set at 160, the next tick is due at 210.
  t->SetInterval(50);
  loop.RunFor(40);     // nothing before 210
  // Set again at 200 with the same 50, the tick stays due at 210, then 260.
  t->SetInterval(50);  // the same interval changes nothing
  loop.RunFor(60);
  EXPECT_EQ(log, (std::vector<std::string>{"t@160", "t@210", "t@260"}));
}

TEST_F(TimerRules, ADisabledTimerOrOneOfIntervalZeroNeverTicks) {
  // An interval of 0 never ticks even while enabled, and a later interval does not tick once the
  // timer is disabled.
  auto t = Make("t", 0);
  t->SetEnabled(true);
  loop.RunFor(1000);
  t->SetInterval(100);
  t->SetEnabled(false);
  loop.RunFor(1000);
  EXPECT_TRUE(log.empty());
  // With nothing due, Step has no event to run and returns false.
  EXPECT_FALSE(loop.Step());
}

TEST_F(TimerRules, SimultaneousTicksRunInEnableOrder) {
  auto late = Make("late", 20);
  auto early = Make("early", 10);
  auto other = Make("other", 20);
  other->SetEnabled(true);
  early->SetEnabled(true);
  late->SetEnabled(true);
  loop.RunFor(40);
  // At 20 and 40 the due ticks follow the order of the SetEnabled calls (other, early, late), not
  // the order the timers were made.
  EXPECT_EQ(log, (std::vector<std::string>{"early@10", "other@20", "early@20", "late@20",
                                           "early@30", "other@40", "early@40", "late@40"}));
}

TEST_F(TimerRules, AHandlerDisablingAnotherDueTimerPreventsItsTick) {
  auto first = Make("first", 50);
  auto second = Make("second", 50);
  first->SetEnabled(true);
  second->SetEnabled(true);
  first->onTick = [&] {
    log.push_back("first");
    second->SetEnabled(false);
  };
  loop.RunFor(200);
  // second was due at the same 50 ms as first but was disabled before its turn, so only four first
  // entries appear, at 50, 100, 150 and 200.
  EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "first", "first"}));
}

TEST_F(TimerRules, AHandlerIsNotEnteredAgainByItsOwnTimer) {
  auto slow = Make("slow", 10);
  auto fast = Make("fast", 10);
  int depth = 0, maxDepth = 0, slowTicks = 0;
  slow->onTick = [&] {
    ++slowTicks;
    maxDepth = std::max(maxDepth, ++depth);
    // A long handler that yields while the clock runs on.
    loop.Skew(35);
    // slow is still firing here, so its own overdue ticks are held back and maxDepth stays 1.
    loop.ProcessPendingEvents();
    --depth;
  };
  slow->SetEnabled(true);
  fast->SetEnabled(true);
  loop.RunFor(10);
  EXPECT_EQ(slowTicks, 1);
  EXPECT_EQ(maxDepth, 1);
  // The other timer did run inside it, once for all it missed.
  EXPECT_EQ(log, (std::vector<std::string>{"fast@45"}));
  // Firing is cleared once the handler returns.
  EXPECT_FALSE(slow->Firing());
}

TEST_F(TimerRules, ProcessPendingEventsNeverMovesTime) {
  auto outer = Make("outer", 30);
  auto inner = Make("inner", 30);
  outer->onTick = [&] {
    log.push_back("outer in");
    loop.ProcessPendingEvents();  // runs the tick due at the same moment
    log.push_back("outer out @" + std::to_string(loop.NowMicros() / 1000));
  };
  outer->SetEnabled(true);
  inner->SetEnabled(true);
  loop.RunFor(30);
  // The nested call runs inner's tick, also due at 30, inside outer's handler, and the clock still
  // reads 30 afterwards.
  EXPECT_EQ(log, (std::vector<std::string>{"outer in", "inner@30", "outer out @30"}));
}

TEST_F(TimerRules, TheLoopForgetsADestroyedTimer) {
  auto keep = Make("keep", 10);
  auto gone = Make("gone", 10);
  keep->SetEnabled(true);
  gone->SetEnabled(true);
  // The timer is destroyed while enabled and before it is due; the loop must not call its handler
  // afterwards.
  gone.reset();
  loop.RunFor(10);
  EXPECT_EQ(log, (std::vector<std::string>{"keep@10"}));
}

using PostedWork = LoopFixture;

TEST_F(PostedWork, RunsAtTheNextChanceInOrder) {
  loop.Post([&] {
    log.push_back("a");
    loop.Post([&] { log.push_back("c"); });  // queued behind, not run inside
  });
  loop.Post([&] { log.push_back("b"); });
  EXPECT_TRUE(log.empty());
  // Only a and b run here; c was posted during a and waits for the next pass.
  loop.ProcessPendingEvents();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  // RunFor(0) runs pending work without moving the clock, so c runs and the time stays 0.
  loop.RunFor(0);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(loop.NowMicros(), 0);
}

TEST_F(PostedWork, RunUntilStopsAtTheEventThatMakesItTrue) {
  auto t = Make("t", 25);
  t->SetEnabled(true);
  // Ticks fall at 25, 50 and 75; RunUntil returns true right after the third and leaves the clock
  // at 75 ms, not 1000.
  EXPECT_TRUE(loop.RunUntil([&] { return log.size() == 3; }, 1000));
  EXPECT_EQ(loop.NowMicros(), 75'000);
  // A predicate that is never true runs the whole 60 ms, from 75 to 135, and returns false; ticks
  // at 100 and 125 fall inside.
  EXPECT_FALSE(loop.RunUntil([] { return false; }, 60));
  EXPECT_EQ(loop.NowMicros(), 135'000);
  EXPECT_EQ(log.size(), 5u);  // 100 and 125
}

TEST_F(PostedWork, StepJumpsToTheNextTick) {
  auto t = Make("t", 40);
  t->SetEnabled(true);
  // Each Step jumps the clock to the next due tick, 40 and then 80, and runs it.
  EXPECT_TRUE(loop.Step());
  EXPECT_TRUE(loop.Step());
  EXPECT_EQ(log, (std::vector<std::string>{"t@40", "t@80"}));
}

TEST(VirtualClock, CounterAndTimeOfDayFollowVirtualTime) {
  // The loop starts at 86399.5 seconds since midnight, half a second before midnight.
  VirtualEventLoop loop(86399.5);
  std::int64_t frequency = 0;
  ASSERT_TRUE(loop.QueryFrequency(frequency));
  // The counter runs in microseconds, so 12.5 ms is 12500 counts.
  EXPECT_EQ(frequency, 1'000'000);
  const std::int64_t start = loop.QueryCounter();
  EXPECT_NE(static_cast<std::int32_t>(start), 0);  // low half not 0 at start
  loop.RunFor(12.5);
  EXPECT_EQ(loop.QueryCounter() - start, 12'500);
  // 86399.5 s plus 0.0125 s gives 86399.5125.
  EXPECT_FLOAT_EQ(loop.SecondsSinceMidnight(), 86399.5125f);
  loop.RunFor(1000);  // past midnight
  // 1000 ms later 86400.5125 wraps past midnight to 0.5125.
  EXPECT_NEAR(loop.SecondsSinceMidnight(), 0.5125f, 1e-3);
  loop.SetHasCounter(false);
  // Without a counter, QueryFrequency reports false.
  EXPECT_FALSE(loop.QueryFrequency(frequency));
}

}  // namespace
}  // namespace tindora
