// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window/reminder_parts.h"

#include <QDateTime>

#include "app/desktop/tray.h"
#include "dialogs/reminders_dialog.h"
#include "view/reminder_settings.h"
#include "widgets/icons.h"

namespace orbelin::app {

namespace {

// A wake from sleep or a changed clock shows within this.
constexpr int kPollMs = 60 * 1000;

}  // namespace

ReminderParts::ReminderParts(SettingsStore& settings, const holidays::HolidayFiles& files, const MainWindowEnv& env,
                             Tray& tray, QObject* parent)
    : QObject(parent),
      settings_(settings),
      files_(files),
      today_(env.today ? env.today : SystemToday()),
      tray_(tray),
      notifier_(env.desktop.notificationService, this) {
  midnight_.setSingleShot(true);
  connect(&midnight_, &QTimer::timeout, this, &ReminderParts::Tick);
  poll_.setInterval(kPollMs);
  connect(&poll_, &QTimer::timeout, this, &ReminderParts::Tick);
  connect(&notifier_, &DesktopNotifier::actionInvoked, this, [this](uint id) {
    if (const auto it = sent_.find(id); it != sent_.end()) emit dayRequested(it->second);
  });
  connect(&tray_.Icon(), &QSystemTrayIcon::messageClicked, this, [this] {
    if (trayMessageDay_ != 0) emit dayRequested(trayMessageDay_);
  });
}

void ReminderParts::Start() {
  Check();
  ArmMidnight();
  poll_.start();
}

void ReminderParts::Tick() {
  if (core::DateOnly(today_()) != checked_) Check();
  ArmMidnight();
}

// A second past the local midnight, by the wall clock.
void ReminderParts::ArmMidnight() {
  const QDateTime now = QDateTime::currentDateTime();
  const QDateTime next(now.date().addDays(1), QTime(0, 0, 1));
  midnight_.start(static_cast<int>(std::clamp<qint64>(now.msecsTo(next), 1000, 24LL * 3600 * 1000)));
}

int ReminderParts::Check() {
  const core::Date today = core::DateOnly(today_());
  checked_ = today;
  const view::ReminderSettings reminders = view::ReadReminderSettings(settings_);
  if (!reminders.AnyOn()) return 0;
  view::ShownToday shown = view::ReadShownToday(settings_, today);
  std::vector<view::Reminder> due;
  for (view::Reminder& r : view::DueReminders(today, reminders, files_)) {
    if (!shown.Has(r.id)) due.push_back(std::move(r));
  }
  if (due.empty()) return 0;

  // The refusals of one check come back one by one: the coming-up window
  // is asked for once for all of them.
  const int round = ++checkRound_;
  const bool notifications = notifier_.Available();
  const bool tray = !notifications && tray_.Available() && tray_.IconShown();
  for (const view::Reminder& r : due) {
    shown.ids.push_back(r.id);
    const QString summary = QString::fromStdString(r.summary);
    const QString body = QString::fromStdString(r.body);
    if (notifications) {
      const core::Date day = r.day;
      notifier_.Notify(summary, body, kOpenCalendarAction, [this, day, summary, body, round](uint id) {
        if (id != 0) {
          sent_[id] = day;
        } else if (tray_.Available() && tray_.IconShown()) {
          trayMessageDay_ = day;
          tray_.Icon().showMessage(summary, body, AppIcon());
        } else {
          AskComingUp(round);  // the service refused it: the reminder is not lost
        }
      });
    } else if (tray) {
      trayMessageDay_ = r.day;
      tray_.Icon().showMessage(summary, body, AppIcon());
    }
  }
  view::WriteShownToday(settings_, shown);
  if (!notifications && !tray) AskComingUp(round);
  return static_cast<int>(due.size());
}

// Once however many reminders of a check it stands in for.
void ReminderParts::AskComingUp(int round) {
  if (askedRound_ == round) return;
  askedRound_ = round;
  QTimer::singleShot(0, this, [this] { emit comingUpRequested(); });
}

bool ReminderParts::ShowOptions(QWidget* parent) {
  if (!dialogs::RunRemindersDialog(parent, settings_)) return false;
  Check();
  return true;
}

}  // namespace orbelin::app
