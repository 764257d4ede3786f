// The animation ticker and the stopwatch on a scripted counter and seconds clock.
#include "display/animation_ticker.h"

#include <gtest/gtest.h>

#include "display/stopwatch.h"
#include "platform/clock.h"

namespace tindora {
namespace {

// A clock whose readings only the tests change; nothing advances on its own.
class FakeClock : public Clock {
 public:
  float SecondsSinceMidnight() override { return seconds; }
  // Always reports the frequency, but hasCounter decides whether the caller may use the counter.
  bool QueryFrequency(std::int64_t& f) override {
    f = frequency;
    return hasCounter;
  }
  std::int64_t QueryCounter() override { return counter; }

  float seconds = 1000.0f;
  std::int64_t frequency = 1000000;
  // At the default 1 MHz frequency this counter reads as 5 seconds.
  std::int64_t counter = 5000000;
  bool hasCounter = true;
};

TEST(AnimationTickerTest, ThePeriodIsTheWholePartOfTheTicks) {
  struct Case {
    std::int64_t frequency;
    std::int32_t periodTicks;
  };
  // The period is frequency times 10 ms, truncated: 2999 gives 29.99, kept as 29, and 3579545
  // gives 35795.45, kept as 35795.
  for (Case c : {Case{1000000, 10000}, Case{2999, 29}, Case{3579545, 35795}}) {
    FakeClock clock;
    clock.frequency = c.frequency;
    AnimationTicker timer(clock, [] {});
    timer.Init(10);
    EXPECT_EQ(timer.PeriodTicks(), c.periodTicks) << c.frequency;
    EXPECT_FLOAT_EQ(timer.PeriodSeconds(), 0.01f);
    EXPECT_FALSE(timer.Enabled());
  }
}

TEST(AnimationTickerTest, FiresOnlyWhenMoreThanAPeriodPassedOnTheCounter) {
  FakeClock clock;
  int ticks = 0;
  AnimationTicker timer(clock, [&] { ++ticks; });
  timer.Init(10);
  timer.PollTimer();  // disabled: nothing
  EXPECT_EQ(ticks, 0);
  timer.Enabled(true);
  timer.PollTimer();  // the first poll takes the reading as the last period's end
  EXPECT_EQ(ticks, 0);
  clock.counter += 10000;
  timer.PollTimer();
  EXPECT_EQ(ticks, 0);  // exactly a period is not more than one
  clock.counter += 1;
  timer.PollTimer();
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(timer.TicksToNextPeriod(), 10001);
}

TEST(AnimationTickerTest, AChangedHighHalfOrSignOfTheLowHalfFiresAtOnce) {
  struct Case {
    std::int64_t from, to;
  };
  // The first case goes from 0x1FFFFFFFE to 0x200000001, only 3 ticks, far below the 10000-tick
  // period, yet it fires; the second goes up by one tick.
  const Case cases[] = {
      {0xFFFFFFFFLL - 1 + 0x100000000LL, 0x200000000LL + 1},  // high half changes, one tick
      {0x7FFFFFFFLL, 0x80000000LL},                           // low half turns negative
  };
  for (const Case& c : cases) {
    FakeClock clock;
    int ticks = 0;
    AnimationTicker timer(clock, [&] { ++ticks; });
    timer.Init(10);
    timer.Enabled(true);
    clock.counter = c.from;
    timer.PollTimer();
    clock.counter = c.to;
    timer.PollTimer();
    EXPECT_EQ(ticks, 1) << std::hex << c.from;
  }
}

TEST(AnimationTickerTest, WithoutACounterTheSecondsClockDrivesItAlsoAcrossMidnight) {
  FakeClock clock;
  clock.hasCounter = false;
  // 0.01 s before midnight; the next reading, 0.05, is 0.06 s later across the wrap, more than the
  // 0.01 s period, while 0.055 is only 0.005 s after it.
  clock.seconds = 86399.99f;
  int ticks = 0;
  AnimationTicker timer(clock, [&] { ++ticks; });
  timer.Init(10);
  timer.Enabled(true);
  timer.PollTimer();
  clock.seconds = 0.05f;  // a little after midnight
  timer.PollTimer();
  EXPECT_EQ(ticks, 1);
  clock.seconds = 0.055f;
  timer.PollTimer();
  EXPECT_EQ(ticks, 1);
}

TEST(StopwatchTest, TimeUpAfterMoreThanTheMilliseconds) {
  for (bool hasCounter : {true, false}) {
    FakeClock clock;
    clock.hasCounter = hasCounter;
    Stopwatch watch(clock);
    watch.SetTimeMark();
    EXPECT_FALSE(watch.TimeUp(500));
    // At 1 MHz 400000 counts are 400 ms; the 100001 added next bring it to 500.001 ms, and the
    // seconds clock to 0.51 s.
    clock.counter += 400000;
    clock.seconds += 0.4f;
    EXPECT_FALSE(watch.TimeUp(500));
    clock.counter += 100001;
    clock.seconds += 0.11f;
    EXPECT_TRUE(watch.TimeUp(500)) << hasCounter;
  }
}

TEST(StopwatchTest, ElapsedPollsLikeTheTicker) {
  FakeClock clock;
  Stopwatch watch(clock);
  watch.Init(10);
  EXPECT_FALSE(watch.Elapsed());  // disabled
  watch.Enabled(true);
  EXPECT_FALSE(watch.Elapsed());
  // 10001 counts are just over the 10 ms period at 1 MHz.
  clock.counter += 10001;
  EXPECT_TRUE(watch.Elapsed());
}

}  // namespace
}  // namespace tindora
