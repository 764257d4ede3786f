#pragma once
// Time of day and the high-resolution counter.
#include <cstdint>

namespace tindora {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since midnight with a fraction, in single precision.
  virtual float SecondsSinceMidnight() = 0;
  // Counter ticks per second; false when the platform has no counter.
  virtual bool QueryFrequency(std::int64_t& frequency) = 0;
  // The counter's current value.
  virtual std::int64_t QueryCounter() = 0;
};

}  // namespace tindora
