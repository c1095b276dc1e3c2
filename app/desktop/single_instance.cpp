// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

namespace orbelin::app {

namespace {

const QByteArray kShowRequest = "show\n";
const QByteArray kShowAnswer = "ok\n";
constexpr int kAnswerWaitMs = 1500;
// A running program that holds the lock may not listen yet (it is loading):
// ask again a few times before giving up.
constexpr int kAttempts = 6;
constexpr int kAttemptPauseMs = 250;

}  // namespace

SingleInstance::SingleInstance(QString dataFolder, QObject* parent)
    : QObject(parent), folder_(QDir(dataFolder).absolutePath()) {}

SingleInstance::~SingleInstance() {
  if (server_) server_->close();
}

QString SingleInstance::ServerName() const {
  const QByteArray hash = QCryptographicHash::hash(folder_.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
  const QString name = QStringLiteral("orbelin-") + QString::fromLatin1(hash);
  // The runtime folder belongs to the user alone; /tmp is shared.
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QDir(runtime).exists() && runtime.size() < 80) return QDir(runtime).filePath(name);
  return name;
}

QString SingleInstance::LockPath() const { return QDir(folder_).filePath(QStringLiteral("Orbelin.lock")); }

SingleInstance::Role SingleInstance::Claim() {
  if (!QDir().mkpath(folder_)) return Role::Alone;
  lock_ = std::make_unique<QLockFile>(LockPath());
  // Only a dead owner makes the lock stale, never its age: a calendar may
  // run for months.
  lock_->setStaleLockTime(0);
  bool silent = false;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (lock_->tryLock(0)) {
      Listen();
      return Role::Primary;
    }
    if (lock_->error() != QLockFile::LockFailedError) return Role::Alone;
    const Answer answer = TellRunning();
    if (answer == Answer::Shown) return Role::Secondary;
    if (answer == Answer::Silent) silent = true;
    if (attempt + 1 < kAttempts) QThread::msleep(kAttemptPauseMs);
  }
  // The owner lives but does not answer: still never two on one folder.
  if (silent) return Role::Unanswered;
  // Nobody listens for the folder, so nobody runs in it: the lock is stale
  // whatever it says. Its removal is refused while another start holds it.
  if (lock_->removeStaleLockFile() && lock_->tryLock(0)) {
    Listen();
    return Role::Primary;
  }
  return Role::Unanswered;
}

SingleInstance::Answer SingleInstance::TellRunning() const {
  QLocalSocket socket;
  socket.connectToServer(ServerName());
  if (!socket.waitForConnected(kAnswerWaitMs)) return Answer::NobodyListens;
  socket.write(kShowRequest);
  if (!socket.waitForBytesWritten(kAnswerWaitMs)) return Answer::Silent;
  while (socket.bytesAvailable() < kShowAnswer.size()) {
    if (!socket.waitForReadyRead(kAnswerWaitMs)) return Answer::Silent;
  }
  return socket.readAll().startsWith(kShowAnswer) ? Answer::Shown : Answer::Silent;
}

void SingleInstance::Listen() {
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // A socket left by a crashed run: the lock says it is ours now.
  QLocalServer::removeServer(ServerName());
  if (!server_->listen(ServerName())) return;
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (!socket->canReadLine()) return;
        if (socket->readLine() != kShowRequest) {
          socket->disconnectFromServer();
          return;
        }
        socket->write(kShowAnswer);
        socket->flush();
        emit activationRequested();
      });
    }
  });
}

}  // namespace orbelin::app
