#include "platform/virtual_event_loop.h"

#include <algorithm>
#include <cmath>

namespace tindora {

namespace {

// The counter starts one second in, so its low half is never 0 at start.
constexpr std::int64_t kCounterOffset = 1'000'000;

std::int64_t Micros(double ms) {
  return static_cast<std::int64_t>(std::llround(ms * 1000.0));
}

}  // namespace

VirtualEventLoop::VirtualEventLoop(double startSeconds) : startSeconds_(startSeconds) {}

void VirtualEventLoop::TimerChanged(Timer& timer) {
  running_.erase(std::remove(running_.begin(), running_.end(), &timer), running_.end());
  if (timer.Enabled() && timer.Interval() > 0) {
    timer.due = now_ + static_cast<std::int64_t>(timer.Interval()) * 1000;
    timer.order = order_++;
    running_.push_back(&timer);
  }
}

void VirtualEventLoop::TimerDestroyed(Timer& timer) {
  running_.erase(std::remove(running_.begin(), running_.end(), &timer), running_.end());
}

Timer* VirtualEventLoop::NextDue() {
  Timer* next = nullptr;
  for (Timer* t : running_) {
    if (!next || t->due < next->due || (t->due == next->due && t->order < next->order)) next = t;
  }
  return next;
}

void VirtualEventLoop::RunPosted() {
  // Only what was queued before; work posted by this work runs next time.
  std::size_t count = posted_.size();
  for (std::size_t i = 0; i < count && !posted_.empty(); ++i) {
    std::function<void()> work = std::move(posted_.front());
    posted_.pop_front();
    if (work) work();
  }
}

void VirtualEventLoop::FireTick(Timer& timer) {
  now_ = std::max(now_, static_cast<std::int64_t>(timer.due));
  std::int64_t interval = static_cast<std::int64_t>(timer.Interval()) * 1000;
  timer.due += interval;
  // A stalled loop gets one tick for all it missed, as a message queue would.
  if (timer.due <= now_) timer.due = now_ + interval;
  // A handler still running is not entered again by its own timer.
  if (!timer.Firing()) timer.Fire();
}

void VirtualEventLoop::ProcessPendingEvents() {
  RunPosted();
  // Ticks already due at this moment; time stands still.
  for (;;) {
    Timer* next = NextDue();
    if (!next || next->due > now_) break;
    FireTick(*next);
  }
}

void VirtualEventLoop::Post(std::function<void()> work) {
  posted_.push_back(std::move(work));
}

float VirtualEventLoop::SecondsSinceMidnight() {
  double seconds = std::fmod(startSeconds_ + static_cast<double>(now_) / 1e6, 86400.0);
  if (seconds < 0) seconds += 86400.0;
  return static_cast<float>(seconds);
}

bool VirtualEventLoop::QueryFrequency(std::int64_t& frequency) {
  if (!hasCounter_) return false;
  frequency = 1'000'000;
  return true;
}

std::int64_t VirtualEventLoop::QueryCounter() {
  return now_ + kCounterOffset;
}

void VirtualEventLoop::RunFor(double ms) {
  std::int64_t target = now_ + Micros(ms);
  for (;;) {
    RunPosted();
    Timer* next = NextDue();
    if (next && next->due <= target) {
      FireTick(*next);
      continue;
    }
    if (posted_.empty()) break;
  }
  now_ = std::max(now_, target);
}

bool VirtualEventLoop::RunUntil(const std::function<bool()>& pred, double limitMs) {
  std::int64_t target = now_ + Micros(limitMs);
  if (pred()) return true;
  for (;;) {
    if (!posted_.empty()) {
      RunPosted();
      if (pred()) return true;
      continue;
    }
    Timer* next = NextDue();
    if (!next || next->due > target) break;
    FireTick(*next);
    if (pred()) return true;
  }
  now_ = std::max(now_, target);
  return pred();
}

bool VirtualEventLoop::Step() {
  RunPosted();
  Timer* next = NextDue();
  if (!next) return false;
  FireTick(*next);
  return true;
}

}  // namespace tindora
