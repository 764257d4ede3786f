#pragma once
// The animation ticker, on the high-resolution counter with the seconds
// clock as fallback. A counter value is kept as two signed 32-bit
// halves and only 32-bit arithmetic is used on it.
#include <cstdint>
#include <functional>

namespace tindora {

class Clock;

struct CounterHalves {
  std::int32_t low = 0;
  std::int32_t high = 0;
  static CounterHalves From(std::int64_t value);
};

// True when the period has passed between two counter readings: the high
// halves differ, the signs of the low halves differ, or the low halves are
// more than `period` apart.
bool PeriodPassed(CounterHalves last, CounterHalves now, double period);

// Seconds from `then` to `now` on the seconds clock; across midnight the
// clock restarts, and a negative difference means a day later.
float SecondsBetween(float then, float now);

class AnimationTicker {
 public:
  AnimationTicker(Clock& clock, std::function<void()> onTimer);

  void Init(std::int32_t milliseconds);
  // One poll: whether a period has passed since the last one.
  bool Elapsed();
  // Calls the tick handler when a period has passed since the last one.
  void PollTimer();
  bool Enabled() const { return enabled_; }
  void Enabled(bool on) { enabled_ = on; }

  bool HasCounter() const { return hasCounter_; }
  std::int32_t PeriodTicks() const { return periodTicks_; }
  float PeriodSeconds() const { return periodSeconds_; }
  // Counter ticks until the next period can pass (at least 1); for a caller
  // that sleeps between polls.
  std::int64_t TicksToNextPeriod();
  std::int64_t Frequency() const { return frequency_; }

 private:
  bool CounterElapsed();
  bool ClockElapsed();

  Clock& clock_;
  std::function<void()> onTimer_;
  bool hasCounter_ = false;
  bool enabled_ = false;
  std::int32_t periodTicks_ = 0;
  float periodSeconds_ = 0;
  std::int64_t frequency_ = 0;
  CounterHalves lastCount_;
  CounterHalves currentCount_;
  float lastSeconds_ = 0;
};

}  // namespace tindora
