#pragma once
// The system's requests to end the program (SIGTERM, SIGINT, SIGHUP) become
// one call on the user-interface thread, so the game ends in order: a signal
// handler only writes a byte that the event loop reads.
#include <QObject>
#include <functional>

class QSocketNotifier;

namespace tindora {

class SignalWatch : public QObject {
 public:
  // One watch at a time; `onSignal` runs from the event loop.
  explicit SignalWatch(std::function<void()> onSignal);
  ~SignalWatch() override;
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

 private:
  std::function<void()> onSignal_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace tindora
