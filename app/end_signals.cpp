/*
 * Turns SIGTERM, SIGINT and SIGHUP into calls on the event loop. The handler writes the signal's
 * number as one byte into one end of a socket pair, and a QSocketNotifier on the other end reads
 * it and calls onEnd_. The destructor restores default handling before it closes both ends.
 */
#include "app/end_signals.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

namespace tindora {

namespace {

int pipeEnds[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

void Caught(int signal) {
  const unsigned char byte = static_cast<unsigned char>(signal);
  // Nothing to do if the pipe is full: an end is already on its way.
  [[maybe_unused]] const ssize_t written = ::write(pipeEnds[0], &byte, 1);
}

}  // namespace

EndSignals::EndSignals(std::function<void(int)> onEnd) : onEnd_(std::move(onEnd)) {
  // If the pair cannot be made, no handler is installed and the signals keep their default action.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipeEnds) != 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(pipeEnds[1], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
    unsigned char byte = 0;
    if (::read(pipeEnds[1], &byte, 1) == 1 && onEnd_) onEnd_(byte);
  });
  struct sigaction action {};
  action.sa_handler = Caught;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int s : kSignals) ::sigaction(s, &action, nullptr);
}

EndSignals::~EndSignals() {
  for (int s : kSignals) std::signal(s, SIG_DFL);
  notifier_.reset();
  for (int& fd : pipeEnds) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

}  // namespace tindora
