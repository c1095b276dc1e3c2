// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include <QApplication>
#include <QSessionManager>
#include <QTimer>

#include "app/desktop/clean_end.h"
#include "app/desktop/single_instance.h"
#include "app/main_window/reminder_parts.h"
#include "app/main_window/desktop_parts.h"
#include "settings/settings_records.h"

namespace orbelin::app {

int Startup(SettingsStore& settings, MainWindowEnv env, SingleInstance* guard, bool intoTray) {
  if (!env.ask) env.ask = QuestionBox();
  const bool comingUpFirst = ReadShowComingUpAtStartup(settings);

  // A logout or shutdown ends the program as its own "Выход" does: the
  // window's unload on the way out of the loop stores the rest. Armed
  // before the window. Before the main loop runs, quit() does nothing: a
  // signal while the start shows a message ends that message's loop (and
  // any later one's) with exit(), and the main loop as soon as it runs.
  CleanEnd end;
  bool running = false;
  bool endAsked = false;
  QObject::connect(&end, &CleanEnd::endRequested, [&running, &endAsked] {
    if (running) {
      QCoreApplication::quit();
      return;
    }
    endAsked = true;
    QCoreApplication::exit(0);
  });
  MainWindow window(settings, std::move(env));
  window.RestoreWindowGeometry();
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, &window,
                   [&window](QSessionManager&) { window.StoreAll(); });
  if (guard) {
    QObject::connect(guard, &SingleInstance::activationRequested, &window,
                     [&window] { window.Desktop().BringToFront(); });
  }
  if (intoTray && window.Desktop().HideIntoTray()) {
    // Behind the tray's icon from the start: no window opens.
  } else if (intoTray) {
    window.showMinimized();  // no notification area to wait in
  } else if (comingUpFirst) {
    // Its load shows the main window, so both appear with it in front.
    window.ShowComingUpWindow([&window] { window.show(); });
    if (!window.isVisible()) window.show();
  } else {
    window.show();
  }
  window.Reminders().Start();
  QTimer::singleShot(0, qApp, [&running, &endAsked] {
    running = true;
    if (endAsked) QCoreApplication::quit();
  });
  return QApplication::exec();
}

}  // namespace orbelin::app
