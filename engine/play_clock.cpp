#include "engine/play_clock.h"

namespace tindora {

void PlayClock::Start(std::int64_t playedMs) {
  baseMs_ = playedMs;
  if (!clock_.QueryFrequency(frequency_) || frequency_ <= 0) frequency_ = 0;
  startTicks_ = frequency_ > 0 ? clock_.QueryCounter() : 0;
}

std::int64_t PlayClock::Ms() const {
  if (frequency_ == 0) return baseMs_;
  const std::int64_t ticks = clock_.QueryCounter() - startTicks_;
  // Whole seconds and the rest apart, so a long run never overflows.
  const std::int64_t ms = ticks / frequency_ * 1000 + ticks % frequency_ * 1000 / frequency_;
  return baseMs_ + (ms > 0 ? ms : 0);
}

}  // namespace tindora
