// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSocketNotifier>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <functional>

namespace orbelin::app {

namespace {

const QByteArray kShowRequest = "show\n";
const QByteArray kShowAnswer = "ok\n";
constexpr int kAnswerWaitMs = 1500;
// A running program that holds the lock may not listen yet (it is loading):
// ask again a few times before giving up.
constexpr int kAttempts = 6;
constexpr int kAttemptPauseMs = 250;

// A plain local socket rather than Qt's network module, which would bring its
// libraries (and theirs) into every start for this one line each way.
bool SocketAddress(const QString& path, sockaddr_un& address) {
  const QByteArray native = QFile::encodeName(path);
  if (native.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
  return true;
}

// Waits for fd to be ready for events until the deadline; false on time out.
bool WaitFor(int fd, short events, const QDeadlineTimer& deadline) {
  for (;;) {
    pollfd p{fd, events, 0};
    const int n = ::poll(&p, 1, static_cast<int>(deadline.remainingTime()));
    if (n > 0) return true;
    if (n == 0 || errno != EINTR) return false;
  }
}

// One connection to the running program: a request line, answered.
class Peer : public QObject {
 public:
  Peer(int fd, QObject* parent, std::function<void()> shown)
      : QObject(parent),
        fd_(fd),
        notifier_(fd, QSocketNotifier::Read, this),
        shown_(std::move(shown)) {
    connect(&notifier_, &QSocketNotifier::activated, this, [this] { Read(); });
  }
  ~Peer() override { ::close(fd_); }

 private:
  void Read() {
    char buffer[64];
    const ssize_t n = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (n <= 0) return End();
    line_.append(buffer, n);
    if (!line_.contains('\n')) {
      if (line_.size() > kShowRequest.size()) End();
      return;
    }
    if (line_.left(line_.indexOf('\n') + 1) == kShowRequest) {
      ::send(fd_, kShowAnswer.constData(), static_cast<size_t>(kShowAnswer.size()),
             MSG_NOSIGNAL | MSG_DONTWAIT);
      shown_();
    }
    End();
  }
  void End() {
    notifier_.setEnabled(false);
    deleteLater();
  }

  int fd_;
  QSocketNotifier notifier_;
  std::function<void()> shown_;
  QByteArray line_;
};

}  // namespace

SingleInstance::SingleInstance(QString dataFolder, QObject* parent)
    : QObject(parent), folder_(QDir(dataFolder).absolutePath()) {}

SingleInstance::~SingleInstance() {
  if (server_ < 0) return;
  delete listening_;
  ::close(server_);
  QFile::remove(ServerName());
}

QString SingleInstance::ServerName() const {
  const QByteArray hash = QCryptographicHash::hash(folder_.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
  const QString name = QStringLiteral("orbelin-") + QString::fromLatin1(hash);
  // The runtime folder belongs to the user alone; /tmp is shared.
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QDir(runtime).exists() && runtime.size() < 80) return QDir(runtime).filePath(name);
  return QDir(QDir::tempPath()).filePath(name);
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
  sockaddr_un address{};
  if (!SocketAddress(ServerName(), address)) return Answer::NobodyListens;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return Answer::NobodyListens;
  const QDeadlineTimer deadline(kAnswerWaitMs);
  Answer answer = Answer::Silent;
  // A socket file nobody listens on (left by a crashed run) refuses at once.
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    int error = errno;
    if (error == EINPROGRESS || error == EAGAIN) {
      socklen_t size = sizeof error;
      error = WaitFor(fd, POLLOUT, deadline) &&
                      ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0
                  ? error
                  : ETIMEDOUT;
    }
    if (error != 0) {
      ::close(fd);
      return Answer::NobodyListens;
    }
  }
  if (::send(fd, kShowRequest.constData(), static_cast<size_t>(kShowRequest.size()),
             MSG_NOSIGNAL) == kShowRequest.size()) {
    QByteArray got;
    while (got.size() < kShowAnswer.size() && WaitFor(fd, POLLIN, deadline)) {
      char buffer[16];
      const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (n <= 0) break;
      got.append(buffer, n);
    }
    if (got.startsWith(kShowAnswer)) answer = Answer::Shown;
  }
  ::close(fd);
  return answer;
}

void SingleInstance::Listen() {
  const QString path = ServerName();
  sockaddr_un address{};
  if (!SocketAddress(path, address)) return;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return;
  // A socket left by a crashed run: the lock says it is ours now.
  ::unlink(address.sun_path);
  // Only the user may connect: the socket is made in a folder of the user's
  // own and moved into place with its mode already set.
  QByteArray aside = QFile::encodeName(QFileInfo(path).absolutePath()) + "/.orbelin-XXXXXX";
  if (!::mkdtemp(aside.data())) {
    ::close(fd);
    return;
  }
  const QByteArray inside = aside + "/s";
  sockaddr_un made{};
  bool ok = SocketAddress(QFile::decodeName(inside), made) &&
            ::bind(fd, reinterpret_cast<const sockaddr*>(&made), sizeof made) == 0 &&
            ::chmod(made.sun_path, S_IRUSR | S_IWUSR) == 0 && ::listen(fd, 8) == 0 &&
            ::rename(made.sun_path, address.sun_path) == 0;
  ::unlink(made.sun_path);
  ::rmdir(aside.constData());
  if (!ok) {
    ::close(fd);
    return;
  }
  server_ = fd;
  listening_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
  connect(listening_, &QSocketNotifier::activated, this, [this] { Accept(); });
}

void SingleInstance::Accept() {
  for (;;) {
    const int peer = ::accept4(server_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (peer < 0) return;
    new Peer(peer, this, [this] { emit activationRequested(); });
  }
}

}  // namespace orbelin::app
