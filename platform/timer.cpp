#include "platform/timer.h"

namespace tindora {

Timer::Timer(EventLoop& loop, std::string name, int intervalMs)
    : loop_(loop), name_(std::move(name)), intervalMs_(intervalMs) {}

Timer::~Timer() {
  loop_.TimerDestroyed(*this);
}

void Timer::SetEnabled(bool on) {
  // Enabling an enabled timer leaves its countdown running as it is.
  if (enabled_ == on) return;
  enabled_ = on;
  loop_.TimerChanged(*this);
}

void Timer::SetInterval(int ms) {
  if (intervalMs_ == ms) return;
  intervalMs_ = ms;
  // A new interval starts a new countdown.
  loop_.TimerChanged(*this);
}

void Timer::Fire() {
  if (firing_) return;
  firing_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{firing_};
  // A copy, so a handler may replace onTick while it runs.
  std::function<void()> tick = onTick;
  if (tick) tick();
}

}  // namespace tindora
