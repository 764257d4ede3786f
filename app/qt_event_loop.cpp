#include "app/qt_event_loop.h"

#include <QCoreApplication>

namespace tindora {

QtEventLoop::QtEventLoop() = default;

QtEventLoop::~QtEventLoop() {
  for (auto& [timer, qtimer] : timers_) qtimer->stop();
}

void QtEventLoop::TimerChanged(Timer& timer) {
  // Called only on a real change (enabled from disabled, or a new interval):
  // either way the countdown starts afresh.
  if (!timer.Enabled() || timer.Interval() <= 0) {
    auto it = timers_.find(&timer);
    if (it != timers_.end()) it->second->stop();
    return;
  }
  std::unique_ptr<QTimer>& qtimer = timers_[&timer];
  if (!qtimer) {
    qtimer = std::make_unique<QTimer>();
    qtimer->setTimerType(Qt::PreciseTimer);
    Timer* target = &timer;
    QObject::connect(qtimer.get(), &QTimer::timeout, [target] { target->Fire(); });
  }
  qtimer->start(timer.Interval());
}

void QtEventLoop::TimerDestroyed(Timer& timer) {
  auto it = timers_.find(&timer);
  if (it == timers_.end()) return;
  // The Qt timer may be the one whose tick is being handled: let Qt delete
  // it once control is back in the event loop.
  QTimer* qtimer = it->second.release();
  timers_.erase(it);
  qtimer->stop();
  QObject::disconnect(qtimer, nullptr, nullptr, nullptr);
  qtimer->deleteLater();
}

const QTimer* QtEventLoop::QtTimerFor(const Timer& timer) const {
  auto it = timers_.find(&timer);
  return it == timers_.end() || !it->second->isActive() ? nullptr : it->second.get();
}

void QtEventLoop::ProcessPendingEvents() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
  RunPosted();
}

void QtEventLoop::Post(std::function<void()> work) {
  posted_.push_back(std::move(work));
  QMetaObject::invokeMethod(
      &context_, [this] { RunPosted(); }, Qt::QueuedConnection);
}

void QtEventLoop::RunPosted() {
  // Only what is queued now; work posted meanwhile has its own invocation.
  for (std::size_t n = posted_.size(); n > 0 && !posted_.empty(); --n) {
    std::function<void()> work = std::move(posted_.front());
    posted_.pop_front();
    if (work) work();
  }
}

}  // namespace tindora
