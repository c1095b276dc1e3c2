// SPDX-License-Identifier: GPL-3.0-or-later
// The reminders of the real window: through a notification service of the
// tests' own on a session bus the test runs under (dbus-run-session), and
// without one.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "app/desktop/tray.h"
#include "app/main_window/desktop_parts.h"
#include "app/main_window/reminder_parts.h"
#include "dialogs/coming_up/coming_up_window.h"
#include "view/reminder_settings.h"
#include "window_test_support.h"

using orbelin::app::MainWindow;
using orbelin::core::MakeDate;

class RemindersWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<orbelin::app::SettingsStore> settings_;
  orbelin::test::Messages messages_;
  orbelin::core::Date today_ = MakeDate(2027, 1, 3);
  QProcess recorder_;
  QString service_;

  QString LogPath() const { return dir_->filePath(QStringLiteral("notifications.log")); }

  QStringList Logged() const {
    QFile file(LogPath());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }

  // A service of the tests' own name, so that the bus starts none of the
  // desktop's.
  bool StartRecorder(const QString& mode = {}) {
    static int serial = 0;
    service_ = QStringLiteral("org.orbelin.test.Notifications%1x%2").arg(QCoreApplication::applicationPid()).arg(++serial);
    QStringList args{service_, LogPath()};
    if (!mode.isEmpty()) args << mode;
    recorder_.start(QStringLiteral(ORBELIN_RECORDER), args);
    if (!recorder_.waitForStarted(5000)) return false;
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    for (int i = 0; i < 100 && !bus->isServiceRegistered(service_); ++i) QTest::qWait(50);
    return bus->isServiceRegistered(service_);
  }

  std::unique_ptr<MainWindow> Window(bool tray = false) {
    orbelin::app::MainWindowEnv env = orbelin::test::TestEnv(*dir_, today_, messages_);
    env.today = [this] { return today_; };
    env.desktop.notificationService = service_;
    env.desktop.trayAvailable = [tray] { return tray; };
    return std::make_unique<MainWindow>(*settings_, env);
  }

  void Holiday(MainWindow& w, orbelin::core::Date day, const std::string& text) {
    const int record = orbelin::core::DayIndex(day, false, 0);
    w.Files().WriteFixed(record, {static_cast<std::int16_t>(record), false, text});
  }

 private slots:
  void initTestCase() {
    if (!QDBusConnection::sessionBus().isConnected()) QSKIP("no session bus: the test runs under dbus-run-session");
  }

  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    settings_ = std::make_unique<orbelin::app::SettingsStore>(dir_->filePath(QStringLiteral("Orbelin.ini")));
    today_ = MakeDate(2027, 1, 3);
    messages_.shown.clear();
    service_ = QStringLiteral("org.orbelin.test.NoService");
  }

  void cleanup() {
    if (recorder_.state() != QProcess::NotRunning) {
      recorder_.kill();
      recorder_.waitForFinished(3000);
    }
  }

  void shownOnceADayAcrossARestartMidnightAndAClockJump() {
    QVERIFY(StartRecorder());
    {
      auto w = Window();
      Holiday(*w, MakeDate(2027, 1, 4), "День рождения мамы.");
      w->Reminders().Start();
      QTRY_COMPARE(Logged().size(), 1);
      const QStringList fields = Logged()[0].split(QLatin1Char('\t'));
      QCOMPARE(fields.value(0), QStringLiteral("Завтра, 4 января, Понедельник"));
      QCOMPARE(fields.value(1), QStringLiteral("День рождения мамы."));
      QCOMPARE(fields.value(2), QStringLiteral("default|Открыть календарь"));
      QCOMPARE(fields.value(3), QStringLiteral("org.orbelin.Orbelin"));
      Holiday(*w, MakeDate(2027, 1, 5), "Второй праздник.");
      Holiday(*w, MakeDate(2027, 1, 11), "После прыжка часов.");
    }
    // A restart on the same day repeats nothing.
    auto w = Window();
    QCOMPARE(w->Reminders().Check(), 0);
    // Midnight: the next day's reminder, once.
    today_ = MakeDate(2027, 1, 4);
    w->Reminders().Tick();
    QTRY_COMPARE(Logged().size(), 2);
    QVERIFY(Logged()[1].startsWith(QStringLiteral("Завтра, 5 января, Вторник\tВторой праздник.")));
    w->Reminders().Tick();
    // The machine wakes six days on: that day's reminder, not the missed ones.
    today_ = MakeDate(2027, 1, 10);
    w->Reminders().Tick();
    QTRY_COMPARE(Logged().size(), 3);
    QVERIFY(Logged()[2].startsWith(QStringLiteral("Завтра, 11 января, Понедельник\t")));
    QTest::qWait(200);
    QCOMPARE(Logged().size(), 3);
    QVERIFY(messages_.shown.isEmpty());
  }

  void theActionShowsTheDayInTheWindow() {
    QVERIFY(StartRecorder(QStringLiteral("--invoke")));
    auto w = Window();
    Holiday(*w, MakeDate(2027, 1, 4), "День рождения мамы.");
    w->show();
    w->Reminders().Start();
    QTRY_COMPARE(orbelin::core::DateOnly(w->State().selectedDate), MakeDate(2027, 1, 4));
  }

  void switchedOffRemindsOfNothing() {
    QVERIFY(StartRecorder());
    auto w = Window();
    Holiday(*w, MakeDate(2027, 1, 4), "День рождения мамы.");
    orbelin::view::ReminderSettings off = orbelin::view::ReadReminderSettings(*settings_);
    off.holidays.on = off.controlDate.on = false;
    orbelin::view::WriteReminderSettings(*settings_, off);
    QCOMPARE(w->Reminders().Check(), 0);
    QTest::qWait(200);
    QVERIFY(Logged().isEmpty());
  }

  // A service that answers with an error: the coming-up window tells, once
  // for the two reminders of the day.
  void aRefusingServiceFallsBackToTheComingUpWindow() {
    QVERIFY(StartRecorder(QStringLiteral("--refuse")));
    auto w = Window(false);
    Holiday(*w, MakeDate(2027, 1, 4), "День рождения мамы.");
    orbelin::view::ReminderSettings s = orbelin::view::ReadReminderSettings(*settings_);
    s.feasts = {true, 4};  // 7 January
    orbelin::view::WriteReminderSettings(*settings_, s);
    // The request is what is checked; the modal window it opens is not wanted here.
    QObject::disconnect(&w->Reminders(), &orbelin::app::ReminderParts::comingUpRequested, w.get(), nullptr);
    QSignalSpy comingUp(&w->Reminders(), &orbelin::app::ReminderParts::comingUpRequested);
    QCOMPARE(w->Reminders().Check(), 2);
    QTRY_COMPARE(comingUp.size(), 1);
    QTest::qWait(200);
    QCOMPARE(comingUp.size(), 1);
    QVERIFY(Logged().isEmpty());
  }

  void withoutAServiceTheTrayOrTheComingUpWindowTells() {
    // No such service on the bus, and no notification area: the coming-up window.
    {
      auto w = Window(false);
      Holiday(*w, MakeDate(2027, 1, 4), "День рождения мамы.");
      // The request is what is checked; the modal window it opens is not wanted here.
      QObject::disconnect(&w->Reminders(), &orbelin::app::ReminderParts::comingUpRequested, w.get(), nullptr);
      QSignalSpy comingUp(&w->Reminders(), &orbelin::app::ReminderParts::comingUpRequested);
      QCOMPARE(w->Reminders().Check(), 1);
      QTRY_COMPARE(comingUp.size(), 1);
      QCOMPARE(w->Reminders().Check(), 0);  // and once a day
      QTest::qWait(50);
      QCOMPARE(comingUp.size(), 1);
    }
    // With the window in the tray, the tray's message instead.
    init();
    auto w = Window(true);
    Holiday(*w, MakeDate(2027, 1, 4), "День рождения мамы.");
    w->show();
    QVERIFY(w->Desktop().HideIntoTray());
    // The request is what is checked; the modal window it opens is not wanted here.
    QObject::disconnect(&w->Reminders(), &orbelin::app::ReminderParts::comingUpRequested, w.get(), nullptr);
    QSignalSpy comingUp(&w->Reminders(), &orbelin::app::ReminderParts::comingUpRequested);
    QCOMPARE(w->Reminders().Check(), 1);
    QCOMPARE(comingUp.size(), 0);
    QVERIFY(Logged().isEmpty());
  }

  // A reminder while the list is open (at start, with the list shown at
  // start) brings that list forward, not a second one over it.
  void aReminderWhileTheListIsOpenRaisesIt() {
    auto w = Window(false);
    Holiday(*w, MakeDate(2027, 1, 4), "День рождения мамы.");
    w->show();
    int lists = 0;
    int reminded = -1;
    QTimer::singleShot(0, w.get(), [&] {
      reminded = w->Reminders().Check();
      QTimer::singleShot(200, w.get(), [&] {
        lists = static_cast<int>(w->findChildren<orbelin::coming_up::ComingUpWindow*>().size());
        for (QDialog* d : w->findChildren<QDialog*>()) d->reject();
      });
    });
    w->ShowComingUpWindow();
    QCOMPARE(reminded, 1);
    QCOMPARE(lists, 1);
  }
};

QTEST_MAIN(RemindersWindowTest)
#include "reminders_window_test.moc"
