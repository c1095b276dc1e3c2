// SPDX-License-Identifier: GPL-3.0-or-later
// The real program ended by the signals a desktop sends: it stores what it
// holds and ends as after its own "Выход", its lock released.
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "program_env.h"

class CleanEndTest : public QObject {
  Q_OBJECT

 private slots:
  void signalsEndTheProgramCleanly_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM (logout)") << int{SIGTERM};
    QTest::newRow("SIGINT (Ctrl+C)") << int{SIGINT};
    QTest::newRow("SIGHUP (terminal closed)") << int{SIGHUP};
  }
  void signalsEndTheProgramCleanly() {
    QFETCH(int, signal);
    QTemporaryDir home;
    const QProcessEnvironment env = orbelin::test::ProgramEnvironment(home);
    const QString data = home.filePath(QStringLiteral("share/Orbelin"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(ORBELIN_PROGRAM), {});
    QVERIFY(program.waitForStarted());
    // The holiday files are opened by the window, after the handlers.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(data + QStringLiteral("/Consthol.dat")), 10000);
    QCOMPARE(::kill(static_cast<pid_t>(program.processId()), signal), 0);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QFile ini(home.filePath(QStringLiteral("config/Orbelin/Orbelin.ini")));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    QVERIFY2(text.contains("MainGeometry=") && text.contains("Prav=True"), text.constData());
    QVERIFY(!QFileInfo::exists(data + QStringLiteral("/Orbelin.lock")));
  }

  // A logout while the start shows a message (here: a holiday file that is
  // a folder) ends the program once the message is gone, not never.
  void aSignalDuringAStartMessageEndsTheProgram() {
    QTemporaryDir home;
    const QProcessEnvironment env = orbelin::test::ProgramEnvironment(home);
    const QString data = home.filePath(QStringLiteral("share/Orbelin"));
    QVERIFY(QDir().mkpath(data + QStringLiteral("/Consthol.dat")));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(ORBELIN_PROGRAM), {});
    QVERIFY(program.waitForStarted());
    // The lock is taken just before the handlers are armed and the window
    // is built; its message then waits for a click that never comes.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(data + QStringLiteral("/Orbelin.lock")), 10000);
    QTest::qWait(1000);
    QCOMPARE(::kill(static_cast<pid_t>(program.processId()), SIGTERM), 0);
    const bool ended = program.waitForFinished(10000);
    if (!ended) program.kill();
    QVERIFY(ended);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QFile ini(home.filePath(QStringLiteral("config/Orbelin/Orbelin.ini")));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QVERIFY2(ini.readAll().contains("MainGeometry="), "the window's close stored nothing");
  }
};

QTEST_MAIN(CleanEndTest)
#include "clean_end_test.moc"
