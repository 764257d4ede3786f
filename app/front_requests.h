#pragma once
// A second start of the game brings the running one to the front. The copy
// that holds the instance lock listens on a local socket beside the lock; a
// later start connects, asks, waits for the answer and ends.
#include <QLocalServer>
#include <QString>
#include <functional>
#include <memory>

namespace tindora {

class FrontRequests {
 public:
  // name: the socket's file name in the lock folder (see InstanceLock).
  explicit FrontRequests(const QString& name = "tindora.socket");
  ~FrontRequests();

  // Listens (the caller holds the instance lock, so a socket left by a
  // killed copy is stale and replaced). False when the socket cannot be made.
  bool Listen();
  // Called for each request, from the event loop.
  std::function<void()> onRequest;

  // Asks the copy that listens to come to the front; true when it answered
  // within `timeoutMs`. Blocks; needs no event loop.
  static bool AskToFront(const QString& name = "tindora.socket", int timeoutMs = 3000);

  static QString SocketPath(const QString& name);

 private:
  QString path_;
  std::unique_ptr<QLocalServer> server_;
};

}  // namespace tindora
