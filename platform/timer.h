#pragma once
// A timer of a window: interval, enabled flag and a tick handler. The event
// loop behind it (real or virtual) decides when it ticks.
#include <functional>
#include <string>

namespace tindora {

class EventLoop;

class Timer {
 public:
  Timer(EventLoop& loop, std::string name, int intervalMs);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  // Enabling an enabled timer does not restart its countdown.
  void SetEnabled(bool on);
  bool Enabled() const { return enabled_; }
  void SetInterval(int ms);
  int Interval() const { return intervalMs_; }
  const std::string& Name() const { return name_; }

  std::function<void()> onTick;

  // Called by the loop when the interval has passed. Not re-entered while
  // its own handler runs; other handlers may run inside it.
  void Fire();
  bool Firing() const { return firing_; }

  // Loop-private bookkeeping: when the timer is due, in the loop's own unit.
  long long due = 0;
  unsigned long long order = 0;
  void* loopData = nullptr;

 private:
  EventLoop& loop_;
  std::string name_;
  int intervalMs_;
  bool enabled_ = false;
  bool firing_ = false;
};

class EventLoop {
 public:
  virtual ~EventLoop() = default;
  // A timer's enabled flag or interval changed.
  virtual void TimerChanged(Timer& timer) = 0;
  virtual void TimerDestroyed(Timer& timer) = 0;
  // Runs what waits for the user-interface thread (posted work, due ticks).
  virtual void ProcessPendingEvents() = 0;
  // Runs `work` later on the user-interface thread.
  virtual void Post(std::function<void()> work) = 0;
};

}  // namespace tindora
