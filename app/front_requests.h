#pragma once
// A second start of the game brings the running one to the front. The copy
// that holds the instance lock listens on a local socket beside the lock; a
// later start connects, asks, waits for the answer and ends. It hands over
// the desktop's launch notice it was started with, so that the running copy
// ends the desktop's launch feedback and may take the keyboard.
#include <QByteArray>
#include <QLocalServer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace tindora {

// What the desktop gave a start to end its launch feedback: an X startup id
// (DESKTOP_STARTUP_ID) or a Wayland activation token (XDG_ACTIVATION_TOKEN).
struct LaunchNotice {
  QByteArray startupId;
  QByteArray activationToken;
  // Read before Qt starts, which takes them out of the environment.
  static LaunchNotice FromEnvironment();
  // As one request line, and back.
  QByteArray Request() const;
  static std::optional<LaunchNotice> FromRequest(const QByteArray& line);
  friend bool operator==(const LaunchNotice&, const LaunchNotice&) = default;
};

class FrontRequests {
 public:
  // name: the socket's file name in the lock folder (see InstanceLock).
  explicit FrontRequests(const QString& name = "tindora.socket");
  ~FrontRequests();

  // Listens (the caller holds the instance lock, so a socket left by a
  // killed copy is stale and replaced). False when the socket cannot be made.
  bool Listen();
  // Called for each request, from the event loop.
  std::function<void(const LaunchNotice&)> onRequest;

  // Asks the copy that listens to come to the front; true when it answered
  // within `timeoutMs`. Blocks; needs no event loop.
  static bool AskToFront(const LaunchNotice& notice, const QString& name = "tindora.socket",
                         int timeoutMs = 3000);

  static QString SocketPath(const QString& name);

 private:
  QString path_;
  std::unique_ptr<QLocalServer> server_;
};

}  // namespace tindora
