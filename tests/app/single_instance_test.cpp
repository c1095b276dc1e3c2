// SPDX-License-Identifier: GPL-3.0-or-later
// One running program per data folder, tried with real processes: this test
// starts itself again as the "program" (--child FOLDER), and the real
// orbelin twice.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "app/desktop/single_instance.h"
#include "program_env.h"

using orbelin::app::SingleInstance;

namespace {

// The child: says its role, then (as the primary) one line per request to
// come to the front, until it is killed.
int RunChild(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (qstrcmp(argv[1], "--hold") == 0) {
    // Holds the lock as a hung program would, never answering.
    QDir().mkpath(QString::fromLocal8Bit(argv[2]));
    QLockFile lock(QString::fromLocal8Bit(argv[2]) + QStringLiteral("/Orbelin.lock"));
    if (!lock.tryLock(0)) return 1;
    std::printf("holding\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
  }
  SingleInstance guard(QString::fromLocal8Bit(argv[2]));
  const SingleInstance::Role role = guard.Claim();
  const char* name = role == SingleInstance::Role::Primary     ? "primary"
                     : role == SingleInstance::Role::Secondary ? "secondary"
                     : role == SingleInstance::Role::Unanswered ? "unanswered"
                                                                : "alone";
  std::printf("%s\n", name);
  std::fflush(stdout);
  if (role != SingleInstance::Role::Primary) return 0;
  QObject::connect(&guard, &SingleInstance::activationRequested, [] {
    std::printf("activated\n");
    std::fflush(stdout);
  });
  return QCoreApplication::exec();
}

}  // namespace

class SingleInstanceTest : public QObject {
  Q_OBJECT

 private slots:
  void secondStartWakesTheFirstAndEnds() {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("data"));
    QProcess first;
    StartChild(first, folder);
    QCOMPARE(ReadLine(first), QByteArray("primary"));
    for (int i = 0; i < 2; ++i) {
      QProcess second;
      StartChild(second, folder);
      QVERIFY(second.waitForFinished(10000));
      QCOMPARE(second.exitCode(), 0);
      QCOMPARE(second.readAllStandardOutput().trimmed(), QByteArray("secondary"));
      QCOMPARE(ReadLine(first), QByteArray("activated"));
    }
    // Another folder is another calendar.
    QProcess other;
    StartChild(other, dir.filePath(QStringLiteral("other")));
    QCOMPARE(ReadLine(other), QByteArray("primary"));
    Stop(other);
    Stop(first);
  }

  // A run killed without a chance to clean up leaves its lock and socket;
  // the next start takes both over.
  void lockOfAKilledRunIsTakenOver() {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("data"));
    QProcess crashed;
    StartChild(crashed, folder);
    QCOMPARE(ReadLine(crashed), QByteArray("primary"));
    crashed.kill();  // SIGKILL
    QVERIFY(crashed.waitForFinished(5000));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/Orbelin.lock")));

    QProcess next;
    StartChild(next, folder);
    QCOMPARE(ReadLine(next), QByteArray("primary"));
    QProcess second;
    StartChild(second, folder);
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.readAllStandardOutput().trimmed(), QByteArray("secondary"));
    QCOMPARE(ReadLine(next), QByteArray("activated"));
    Stop(next);
  }

  // A lock file no running program answers for never keeps the calendar
  // from starting, whatever it holds; the next start joins the new owner.
  void unansweredLockFilesAreTakenOver() {
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const QByteArray kLocks[] = {
        "",                                       // empty
        "\x01\xff garbage \n\n\n\n",               // torn or damaged
        "4242\norbelin\nanother-machine\n",       // restored from another machine's backup
        "1\norbelin\n" + host + "\n",              // a live process here that is not ours
    };
    for (const QByteArray& content : kLocks) {
      QTemporaryDir dir;
      const QString folder = dir.filePath(QStringLiteral("data"));
      QVERIFY(QDir().mkpath(folder));
      QFile lock(folder + QStringLiteral("/Orbelin.lock"));
      QVERIFY(lock.open(QIODevice::WriteOnly));
      lock.write(content);
      lock.close();
      QProcess first;
      StartChild(first, folder);
      QCOMPARE(ReadLine(first), QByteArray("primary"));
      QProcess second;
      StartChild(second, folder);
      QVERIFY(second.waitForFinished(15000));
      QCOMPARE(second.readAllStandardOutput().trimmed(), QByteArray("secondary"));
      QCOMPARE(ReadLine(first), QByteArray("activated"));
      Stop(first);
    }
  }

  // A live owner that never answers is not joined by a second program.
  void silentOwnerIsNotJoined() {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("data"));
    QProcess holder;
    holder.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold"), folder});
    QVERIFY(holder.waitForStarted());
    QCOMPARE(ReadLine(holder), QByteArray("holding"));
    QProcess second;
    StartChild(second, folder);
    QVERIFY(second.waitForFinished(15000));
    QCOMPARE(second.readAllStandardOutput().trimmed(), QByteArray("unanswered"));
    Stop(holder);
  }

  // A folder where no lock can be kept does not stop the program.
  void unusableFolderRunsUnguarded() {
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QProcess child;
    StartChild(child, dir.filePath(QStringLiteral("file/data")));
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("alone"));
  }

  // The program itself: the second orbelin ends at once, the first runs on.
  void realProgramRunsOnce() {
    QTemporaryDir home;
    const QProcessEnvironment env = orbelin::test::ProgramEnvironment(home);
    const QString lock = home.filePath(QStringLiteral("share/Orbelin/Orbelin.lock"));
    QProcess first;
    first.setProcessEnvironment(env);
    first.start(QStringLiteral(ORBELIN_PROGRAM), {});
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(lock), 10000);
    QProcess second;
    second.setProcessEnvironment(env);
    second.start(QStringLiteral(ORBELIN_PROGRAM), {});
    QVERIFY(second.waitForFinished(15000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);
    first.kill();
    QVERIFY(first.waitForFinished(5000));
  }

 private:
  static void StartChild(QProcess& p, const QString& folder) {
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), folder});
    QVERIFY(p.waitForStarted());
  }

  static QByteArray ReadLine(QProcess& p) {
    while (!p.canReadLine()) {
      if (!p.waitForReadyRead(10000)) return "<nothing>";
    }
    return p.readLine().trimmed();
  }

  static void Stop(QProcess& p) {
    p.kill();
    p.waitForFinished(5000);
  }
};

int main(int argc, char** argv) {
  if (argc == 3 && (qstrcmp(argv[1], "--child") == 0 || qstrcmp(argv[1], "--hold") == 0)) return RunChild(argc, argv);
  QCoreApplication app(argc, argv);
  SingleInstanceTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "single_instance_test.moc"
