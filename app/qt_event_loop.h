#pragma once
// The game's timers on the Qt event loop: one precise QTimer per running
// timer, ticks and posted work all on the user-interface thread.
#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "platform/timer.h"

namespace tindora {

class QtEventLoop : public EventLoop {
 public:
  QtEventLoop();
  ~QtEventLoop() override;
  QtEventLoop(const QtEventLoop&) = delete;
  QtEventLoop& operator=(const QtEventLoop&) = delete;

  void TimerChanged(Timer& timer) override;
  void TimerDestroyed(Timer& timer) override;
  void ProcessPendingEvents() override;
  void Post(std::function<void()> work) override;

  // The Qt timer behind a game timer, or nullptr while it does not run.
  const QTimer* QtTimerFor(const Timer& timer) const;

 private:
  void RunPosted();

  QObject context_;  // receiver of posted work; dropped work dies with it
  std::map<const Timer*, std::unique_ptr<QTimer>> timers_;
  std::deque<std::function<void()>> posted_;
};

}  // namespace tindora
