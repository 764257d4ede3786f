#pragma once
// The test clock: time moves only when a test says so, and due ticks fire in
// a defined order (due time, then the order in which timers were enabled).
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "platform/clock.h"
#include "platform/timer.h"

namespace tindora {

class VirtualEventLoop : public EventLoop, public Clock {
 public:
  // startSeconds: the time of day at which the virtual clock starts.
  explicit VirtualEventLoop(double startSeconds = 12 * 3600.0);

  // EventLoop
  void TimerChanged(Timer& timer) override;
  void TimerDestroyed(Timer& timer) override;
  void ProcessPendingEvents() override;
  void Post(std::function<void()> work) override;

  // Clock: one counter tick per microsecond of virtual time.
  float SecondsSinceMidnight() override;
  bool QueryFrequency(std::int64_t& frequency) override;
  std::int64_t QueryCounter() override;
  void SetHasCounter(bool has) { hasCounter_ = has; }

  // Virtual time since the loop was made, in microseconds.
  std::int64_t NowMicros() const { return now_; }
  double NowMs() const { return now_ / 1000.0; }

  // Moves time forward by ms, firing every tick that falls due on the way.
  void RunFor(double ms);
  // Moves time until pred() holds (checked after every event) or the limit
  // passes; returns whether pred() held.
  bool RunUntil(const std::function<bool()>& pred, double limitMs);
  // Fires the next due tick (jumping time to it); false when no timer runs.
  bool Step();
  // Moves the clock without firing anything (to test a late or stalled loop).
  void Skew(double ms) { now_ += static_cast<std::int64_t>(ms * 1000); }

 private:
  Timer* NextDue();
  void RunPosted();
  // Moves time to the timer's due time, schedules its next tick and fires it.
  void FireTick(Timer& timer);

  std::int64_t now_ = 0;
  double startSeconds_;
  bool hasCounter_ = true;
  unsigned long long order_ = 0;
  std::vector<Timer*> running_;
  std::deque<std::function<void()>> posted_;
};

}  // namespace tindora
