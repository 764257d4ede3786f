/*
 * Carries a bring-to-front request between two copies of the game over a local socket in the lock
 * folder. A request is one line: "front", then the startup id and the activation token, parted by
 * tabs. Listen serves requests from the event loop and answers "ok" before it calls onRequest.
 * AskToFront, in the later copy, connects, sends the line and waits for that answer.
 */
#include "app/front_requests.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QThread>

#include "app/instance_lock.h"

namespace tindora {

namespace {
constexpr char kRequest[] = "front";
constexpr char kAnswer[] = "ok\n";

// Tabs and line ends cannot be in a launch notice: they part the request.
QByteArray Field(const QByteArray& value) {
  QByteArray clean = value;
  // Stripping these keeps each field whole, so "front\tA\tB\n" splits back into exactly three
  // parts.
  clean.replace('\t', "").replace('\n', "").replace('\r', "");
  return clean;
}
}  // namespace

LaunchNotice LaunchNotice::FromEnvironment() {
  return {qgetenv("DESKTOP_STARTUP_ID"), qgetenv("XDG_ACTIVATION_TOKEN")};
}

QByteArray LaunchNotice::Request() const {
  return kRequest + QByteArray("\t") + Field(startupId) + '\t' + Field(activationToken) + '\n';
}

std::optional<LaunchNotice> LaunchNotice::FromRequest(const QByteArray& line) {
  const QList<QByteArray> parts = line.chopped(line.endsWith('\n') ? 1 : 0).split('\t');
  // A line with more than three parts, or with another first word, is refused. Missing fields come
  // back empty through value().
  if (parts.value(0) != kRequest || parts.size() > 3) return std::nullopt;
  return LaunchNotice{parts.value(1), parts.value(2)};
}

QString FrontRequests::SocketPath(const QString& name) {
  return QDir(InstanceLock::LockFolder()).filePath(name);
}

FrontRequests::FrontRequests(const QString& name) : path_(SocketPath(name)) {}

FrontRequests::~FrontRequests() {
  if (server_) server_->close();
}

bool FrontRequests::Listen() {
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // Removes a socket file left by an earlier copy, which would otherwise make listen fail.
  QLocalServer::removeServer(path_);
  if (!server_->listen(path_)) return false;
  QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
    while (QLocalSocket* client = server_->nextPendingConnection()) {
      QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
      QObject::connect(client, &QLocalSocket::readyRead, client, [this, client] {
        if (!client->canReadLine()) return;
        const std::optional<LaunchNotice> asked = LaunchNotice::FromRequest(client->readLine());
        if (asked) {
          client->write(kAnswer);
          client->flush();
        }
        // The answer is flushed and the client disconnected before onRequest runs, so the asking
        // copy can finish without waiting for the window.
        client->disconnectFromServer();
        if (asked && onRequest) onRequest(*asked);
      });
    }
  });
  return true;
}

bool FrontRequests::AskToFront(const LaunchNotice& notice, const QString& name, int timeoutMs) {
  QLocalSocket socket;
  QElapsedTimer waited;
  waited.start();
  // The running copy may hold the lock but not listen yet: it is starting.
  for (;;) {
    socket.connectToServer(SocketPath(name));
    if (socket.waitForConnected(timeoutMs)) break;
    // Retries every 50 ms until timeoutMs has passed in all since the first attempt.
    if (waited.elapsed() >= timeoutMs) return false;
    QThread::msleep(50);
  }
  socket.write(notice.Request());
  if (!socket.waitForBytesWritten(timeoutMs)) return false;
  while (!socket.canReadLine())
    if (!socket.waitForReadyRead(timeoutMs)) return false;
  return socket.readLine() == kAnswer;
}

}  // namespace tindora
