/*
 * Marks a moment and later tells whether a number of milliseconds has passed since it, on the
 * ticker's high-resolution counter when it has one, else on seconds since midnight.
 */
#include "display/stopwatch.h"

#include "platform/clock.h"

namespace tindora {

Stopwatch::Stopwatch(Clock& clock) : clock_(clock), ticker_(clock, nullptr) {
  ticker_.Init(0);  // reads the frequency once
}

void Stopwatch::SetTimeMark() {
  if (ticker_.HasCounter())
    mark_ = CounterHalves::From(clock_.QueryCounter());
  else
    markSeconds_ = clock_.SecondsSinceMidnight();
}

bool Stopwatch::TimeUp(std::int16_t milliseconds) {
  if (!ticker_.HasCounter())
    return SecondsBetween(markSeconds_, clock_.SecondsSinceMidnight()) > milliseconds / 1000.0f;
  const CounterHalves start = mark_;
  // The limit in counter ticks is the frequency's low half times the milliseconds over 1000,
  // truncated; with a low half of 10,000,000 and 50 ms it is 500,000 ticks.
  const double limit = static_cast<double>(static_cast<std::int64_t>(
      double{1} * CounterHalves::From(ticker_.Frequency()).low * milliseconds / 1000.0));
  const CounterHalves now = CounterHalves::From(clock_.QueryCounter());
  return PeriodPassed(start, now, limit);
}

}  // namespace tindora
