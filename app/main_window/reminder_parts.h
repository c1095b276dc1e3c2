// SPDX-License-Identifier: GPL-3.0-or-later
// The reminders of a running program: what is due today, shown once a day
// through the desktop's notifications, else the tray's message, else the
// coming-up window; checked at start, at each local midnight and after the
// clock jumps (a machine waking from sleep).
#pragma once

#include <QObject>
#include <QTimer>
#include <map>

#include "app/desktop/notifier.h"
#include "core/date.h"
#include "holidays/holiday_files.h"
#include "settings/settings_store.h"
#include "view/reminders.h"
#include "widgets/window_env.h"

namespace orbelin::app {

class Tray;

inline const QString kOpenCalendarAction = QStringLiteral("Открыть календарь");

class ReminderParts : public QObject {
  Q_OBJECT

 public:
  ReminderParts(SettingsStore& settings, const holidays::HolidayFiles& files, const MainWindowEnv& env, Tray& tray,
                QObject* parent);

  // The check at start, then the clock's.
  void Start();
  // What the clock calls: a check when the day has changed since the last.
  void Tick();
  // Shows what is due today and was not shown today yet; how many it showed.
  int Check();
  // menuReminders: the switches over parent; after OK, what they make due
  // today is shown at once. False when cancelled.
  bool ShowOptions(QWidget* parent);

  DesktopNotifier& Notifier() { return notifier_; }

 signals:
  // «Открыть календарь» on a notification, or a click on the tray's message.
  void dayRequested(core::Date day);
  // Neither notifications nor a tray: the coming-up window tells instead.
  void comingUpRequested();

 private:
  void ArmMidnight();
  void AskComingUp(int round);

  SettingsStore& settings_;
  const holidays::HolidayFiles& files_;
  TodayFn today_;
  Tray& tray_;
  DesktopNotifier notifier_;
  QTimer midnight_;
  QTimer poll_;
  core::Date checked_ = 0;        // the day of the last check
  core::Date trayMessageDay_ = 0;  // the day of the tray's last message
  std::map<uint, core::Date> sent_;  // notification id → its day
  int checkRound_ = 0;  // Check calls so far
  int askedRound_ = 0;  // the last check the coming-up window was asked for
};

}  // namespace orbelin::app
