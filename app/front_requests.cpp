#include "app/front_requests.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QThread>

#include "app/instance_lock.h"

namespace tindora {

namespace {
constexpr char kRequest[] = "front\n";
constexpr char kAnswer[] = "ok\n";
}  // namespace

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
  QLocalServer::removeServer(path_);
  if (!server_->listen(path_)) return false;
  QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
    while (QLocalSocket* client = server_->nextPendingConnection()) {
      QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
      QObject::connect(client, &QLocalSocket::readyRead, client, [this, client] {
        if (!client->canReadLine()) return;
        const bool asked = client->readLine() == kRequest;
        if (asked) {
          client->write(kAnswer);
          client->flush();
        }
        client->disconnectFromServer();
        if (asked && onRequest) onRequest();
      });
    }
  });
  return true;
}

bool FrontRequests::AskToFront(const QString& name, int timeoutMs) {
  QLocalSocket socket;
  QElapsedTimer waited;
  waited.start();
  // The running copy may hold the lock but not listen yet: it is starting.
  for (;;) {
    socket.connectToServer(SocketPath(name));
    if (socket.waitForConnected(timeoutMs)) break;
    if (waited.elapsed() >= timeoutMs) return false;
    QThread::msleep(50);
  }
  socket.write(kRequest);
  if (!socket.waitForBytesWritten(timeoutMs)) return false;
  while (!socket.canReadLine())
    if (!socket.waitForReadyRead(timeoutMs)) return false;
  return socket.readLine() == kAnswer;
}

}  // namespace tindora
