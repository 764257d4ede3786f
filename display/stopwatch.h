#pragma once
// The stopwatch: mark a moment, then ask whether some milliseconds passed, on
// the animation ticker's counter (the seconds clock without one).
#include <cstdint>

#include "display/animation_ticker.h"

namespace tindora {

class Stopwatch {
 public:
  explicit Stopwatch(Clock& clock);
  void Init(std::int32_t milliseconds) { ticker_.Init(milliseconds); }
  bool Elapsed() { return ticker_.Elapsed(); }
  bool Enabled() const { return ticker_.Enabled(); }
  void Enabled(bool on) { ticker_.Enabled(on); }
  void SetTimeMark();
  bool TimeUp(std::int16_t milliseconds);

 private:
  Clock& clock_;
  AnimationTicker ticker_;  // the periodic side, and the counter's frequency
  CounterHalves mark_;
  float markSeconds_ = 0;
};

}  // namespace tindora
