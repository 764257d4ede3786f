#pragma once
// The real clock: time of day and a microsecond counter on the steady clock.
#include "platform/clock.h"

namespace tindora {

class QtClock : public Clock {
 public:
  float SecondsSinceMidnight() override;
  bool QueryFrequency(std::int64_t& frequency) override;
  std::int64_t QueryCounter() override;
};

}  // namespace tindora
