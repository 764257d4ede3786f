/*
 * Times animation steps on a high-resolution counter, or on a seconds-since-midnight clock when
 * Clock offers no counter frequency. Init turns the period in milliseconds into counter ticks and
 * disables the ticker, so a caller must enable it afterwards. Each Elapsed poll compares the new
 * reading with the last one that passed and advances that reading only when a period has gone by.
 * PollTimer runs the handler on such a poll, and TicksToNextPeriod tells a sleeping caller how
 * long to wait.
 */
#include "display/animation_ticker.h"

#include "platform/clock.h"

namespace tindora {

namespace {

int Sign(std::int32_t v) {
  return (v > 0) - (v < 0);
}

// This keeps the low 32 bits and reads them as signed; for example, 0x1'0000'0005 gives 5.
std::int32_t LowHalf(std::int64_t v) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

// The period in ticks from the low half of the frequency, in the 32-bit
// arithmetic of the ticker's counter halves.
std::int32_t TicksFor(std::int32_t milliseconds, std::int64_t frequency) {
  const std::int32_t f = LowHalf(frequency);
  const std::int64_t product = std::int64_t{milliseconds} * f;  // fits: f <= 214748364 at 10 ms
  // With a frequency of 10,000,000 and 10 ms, the product is 100,000,000, which gives 100,000
  // ticks. Only the low half of a larger frequency takes part.
  return static_cast<std::int32_t>(static_cast<std::int32_t>(product) / 1000);
}

}  // namespace

// A value of -1 splits into low -1 and high -1, and 2^32 + 7 splits into low 7 and high 1.
CounterHalves CounterHalves::From(std::int64_t value) {
  const auto bits = static_cast<std::uint64_t>(value);
  return {static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)),
          static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 32))};
}

bool PeriodPassed(CounterHalves last, CounterHalves now, double period) {
  // A change of the high half, or a change of sign in the low half, counts as a period passed, so
  // the subtraction below never spans a wrap.
  if (last.high != now.high) return true;
  if (Sign(last.low) != Sign(now.low)) return true;
  return static_cast<double>(now.low - last.low) > period;  // same sign: no overflow
}

float SecondsBetween(float then, float now) {
  float d = now - then;
  // If then is 86399.5 and now is 0.2, the difference is -86399.3, which becomes 0.7 seconds.
  if (d < 0) d += 86400.0f;
  return d;
}

AnimationTicker::AnimationTicker(Clock& clock, std::function<void()> onTimer)
    : clock_(clock), onTimer_(std::move(onTimer)) {}

void AnimationTicker::Init(std::int32_t milliseconds) {
  std::int64_t f = 0;
  hasCounter_ = clock_.QueryFrequency(f);
  frequency_ = hasCounter_ ? f : 0;
  // Without a counter, periodTicks_ keeps its earlier value and is never read.
  if (hasCounter_) periodTicks_ = TicksFor(milliseconds, f);
  periodSeconds_ = static_cast<float>(milliseconds) / 1000.0f;
  enabled_ = false;
}

bool AnimationTicker::CounterElapsed() {
  currentCount_ = CounterHalves::From(clock_.QueryCounter());
  // A low half of 0 marks the reading as unset, so the first poll only records a start and returns
  // false; a real reading whose low half is 0 is also treated as unset.
  if (lastCount_.low == 0) lastCount_ = currentCount_;
  if (PeriodPassed(lastCount_, currentCount_, periodTicks_)) {
    lastCount_ = currentCount_;
    return true;
  }
  return false;
}

bool AnimationTicker::ClockElapsed() {
  const float t = clock_.SecondsSinceMidnight();
  // A time of exactly 0 is likewise taken as unset.
  if (lastSeconds_ == 0) lastSeconds_ = t;
  if (SecondsBetween(lastSeconds_, t) > periodSeconds_) {
    lastSeconds_ = t;
    return true;
  }
  return false;
}

bool AnimationTicker::Elapsed() {
  // Between polls the caller returns to the event loop, which handles what
  // waits; no poll blocks.
  if (!enabled_) return false;
  return hasCounter_ ? CounterElapsed() : ClockElapsed();
}

void AnimationTicker::PollTimer() {
  if (Elapsed() && onTimer_) onTimer_();
}

std::int64_t AnimationTicker::TicksToNextPeriod() {
  if (!hasCounter_) return 1;
  const CounterHalves now = CounterHalves::From(clock_.QueryCounter());
  // In these cases the next poll either records a start or passes at once, so the caller should
  // wait only one tick.
  if (lastCount_.low == 0 || lastCount_.high != now.high || Sign(lastCount_.low) != Sign(now.low))
    return 1;
  // With a period of 100,000 ticks and 30,000 already gone, 70,001 ticks are left; the +1 is there
  // because PeriodPassed needs strictly more than the period.
  const std::int64_t left =
      std::int64_t{periodTicks_} + 1 - (std::int64_t{now.low} - lastCount_.low);
  return left < 1 ? 1 : left;
}

}  // namespace tindora
