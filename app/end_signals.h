#pragma once
// The signals that ask a program to end (SIGTERM, SIGINT, and SIGHUP when the
// desktop session ends) arrive as an ordinary event on the user-interface
// thread, so the game ends in order there: nothing runs inside the signal
// handler but a write to a pipe.
#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace tindora {

class EndSignals {
 public:
  // Catches the signals until destroyed; `onEnd` gets the signal's number.
  explicit EndSignals(std::function<void(int)> onEnd);
  ~EndSignals();
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

 private:
  std::function<void(int)> onEnd_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace tindora
