#pragma once
// The session's playing time: what the record held when the run began, and
// the time this run has been going since, on the counter (never the time of
// day, which jumps at midnight and when the clock is set).
#include <cstdint>

#include "platform/clock.h"

namespace tindora {

class PlayClock {
 public:
  explicit PlayClock(Clock& clock) : clock_(clock) {}

  // Counts on from `playedMs` from now.
  void Start(std::int64_t playedMs);
  std::int64_t Ms() const;

 private:
  Clock& clock_;
  std::int64_t baseMs_ = 0;
  std::int64_t startTicks_ = 0;
  std::int64_t frequency_ = 0;  // 0: no counter, the time stands
};

}  // namespace tindora
