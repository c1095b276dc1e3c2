// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window/desktop_parts.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QWindowStateChangeEvent>
#include <algorithm>

#include "app/desktop/tray.h"
#include "app/help/help_window.h"
#include "app/main_window/main_actions.h"
#include "app/main_window/window_geometry.h"
#include "dialogs/about_dialog.h"
#include "view/reminder_settings.h"
#include "view/tray_tip.h"
#include "widgets/icons.h"

namespace orbelin::app {

namespace {

QString ProgramPath(const DesktopEnv& env) {
  return env.programPath.isEmpty() ? QCoreApplication::applicationFilePath() : env.programPath;
}

QString AutostartFolder(const DesktopEnv& env) {
  return env.autostartFolder.isEmpty() ? DefaultAutostartFolder() : env.autostartFolder;
}

// Why the entry could not be written or deleted, told from what stands in
// its way now.
QString AutostartFailure(const AutostartEntry& entry, bool removing) {
  const QString path = QDir::toNativeSeparators(entry.FilePath());
  const QFileInfo file(entry.FilePath());
  const QFileInfo folder(file.absolutePath());
  QString reason;
  if (file.isDir()) {
    reason = QStringLiteral("на его месте стоит папка");
  } else if (folder.exists() && !folder.isDir()) {
    reason = QStringLiteral("на месте папки %1 стоит файл").arg(QDir::toNativeSeparators(folder.filePath()));
  } else if (folder.exists() && !folder.isWritable()) {
    reason = QStringLiteral("нет права записи в папку %1").arg(QDir::toNativeSeparators(folder.filePath()));
  } else if (!folder.exists()) {
    reason = QStringLiteral("не удалось создать папку %1").arg(QDir::toNativeSeparators(folder.filePath()));
  } else {
    reason = QStringLiteral("система отказала в записи (возможно, диск полон)");
  }
  return (removing ? QStringLiteral("Не удалось удалить файл автозапуска %1: %2.")
                   : QStringLiteral("Не удалось записать файл автозапуска %1: %2."))
      .arg(path, reason);
}

}  // namespace

DesktopParts::DesktopParts(QMainWindow& window, MainActions& actions, SettingsStore& settings,
                           const MainWindowEnv& env)
    : QObject(&window),
      window_(window),
      actions_(actions),
      settings_(settings),
      env_(env),
      links_(ReadLinkAddresses(settings)),
      autostart_(AutostartFolder(env.desktop), ProgramPath(env.desktop)) {
  if (!env_.desktop.openUrl) env_.desktop.openUrl = DesktopUrlOpener();
  if (env_.desktop.helpFolders.isEmpty()) env_.desktop.helpFolders = DefaultHelpFolders();
  tray_ = new Tray(AppIcon(), env_.desktop.trayAvailable, [this]() -> QWidget* { return about_.data(); }, this);
  connect(tray_, &Tray::restoreRequested, this, &DesktopParts::RestoreFromTray);
  // A window left in the tray over midnight shows the new day's tip.
  tipRefresh_ = new QTimer(this);
  tipRefresh_->setObjectName(QStringLiteral("tipRefresh"));
  tipRefresh_->setInterval(std::chrono::minutes(5));
  connect(tipRefresh_, &QTimer::timeout, this, [this] {
    if (InTray()) tray_->Icon().setToolTip(TipOfToday());
  });
  connect(tray_, &Tray::aboutRequested, this, &DesktopParts::ShowAbout);
  connect(tray_, &Tray::exitRequested, this, &DesktopParts::ExitFromTray);

  actions_.startUp->setEnabled(true);
  actions_.help->setEnabled(true);
  actions_.about->setEnabled(true);
  // "Обновить" opens the update page; without an address there is nothing to open.
  actions_.update->setEnabled(!links_.update.isEmpty());
  connect(actions_.startUp, &QAction::triggered, this, [this] { SwitchAutostart(); });
  connect(actions_.tray, &QAction::toggled, this, [this] {
    if (actions_.startUp->isChecked()) CheckAutostart();
  });
  connect(actions_.help, &QAction::triggered, this, &DesktopParts::ShowHelp);
  connect(actions_.update, &QAction::triggered, this, [this] { OpenLink(kUpdatePageKey); });
  connect(actions_.about, &QAction::triggered, this, &DesktopParts::ShowAbout);
  UpdateTrayItem();
  // The tray item's tooltip tells why it may not work; menus hide tooltips
  // unless asked.
  for (QObject* o : actions_.tray->associatedObjects()) {
    if (auto* menu = qobject_cast<QMenu*>(o)) menu->setToolTipsVisible(true);
  }
  window_.installEventFilter(this);
}

DesktopParts::~DesktopParts() {
  if (help_) delete help_.data();
}

void DesktopParts::UpdateTrayItem() {
  // The item keeps its stored mark either way; it only says when it cannot work.
  actions_.tray->setToolTip(tray_->Available()
                                ? QStringLiteral("Свёрнутое окно прячется в область уведомлений")
                                : QStringLiteral("На этом рабочем столе нет области уведомлений (системного лотка): "
                                                 "окно сворачивается как обычно"));
}

// A user who keeps the window in the tray and has reminders on is reminded
// at login without the window opening.
bool DesktopParts::StartsIntoTray() const {
  return actions_.tray->isChecked() && view::ReadReminderSettings(settings_).AnyOn();
}

void DesktopParts::CheckAutostart() {
  autostart_.SetIntoTray(StartsIntoTray());
  actions_.startUp->setChecked(autostart_.Exists() && autostart_.Write());
}

void DesktopParts::SwitchAutostart() {
  QAction* item = actions_.startUp;
  // A triggered item has toggled its mark already: judge by the state before.
  const bool wasOn = !item->isChecked();
  autostart_.SetIntoTray(StartsIntoTray());
  QString error;
  const bool done = wasOn ? autostart_.Remove() : autostart_.Write(&error);
  item->setChecked(done ? !wasOn : wasOn);
  // A write says what the writer met; a removal, what stands in its way.
  if (!done && env_.inform) {
    env_.inform(&window_, QStringLiteral("Orbelin"), error.isEmpty() ? AutostartFailure(autostart_, wasOn) : error);
  }
}

void DesktopParts::ShowAbout() {
  if (about_) {
    about_->raise();
    about_->activateWindow();
    return;
  }
  // From the tray the main window is hidden; the box stands alone then.
  QWidget* parent = window_.isVisible() ? &window_ : nullptr;
  AboutDialog box(links_, [this](const QString& key) { OpenLink(key); }, parent);
  about_ = &box;
  box.exec();
  about_ = nullptr;
}

void DesktopParts::ShowHelp() {
  if (help_) {
    help_->show();
    help_->raise();
    help_->activateWindow();
    return;
  }
  const QString folder = FindHelpFolder(env_.desktop.helpFolders);
  if (folder.isEmpty()) {
    if (env_.warn) env_.warn(&window_, HelpMissingMessage(env_.desktop.helpFolders));
    return;
  }
  help_ = new HelpWindow(folder, [this](const QUrl& url) { OpenLink(url.toString()); });
  PlaceHelp();
  connect(help_, &HelpWindow::closing, this, [this] {
    const SettingsStore::Batch batch(settings_);
    settings_.WriteInt(QStringLiteral("HelpWidth"), help_->width());
    settings_.WriteInt(QStringLiteral("HelpHeight"), help_->height());
  });
  help_->show();
  FitOnScreen(*help_);  // now that its frame is known
}

// The size the user left it at, else its own, never more than the screen
// holds; over the main window, its title bar inside the screen.
void DesktopParts::PlaceHelp() {
  const QSize kept(settings_.ReadInt(QStringLiteral("HelpWidth"), 0), settings_.ReadInt(QStringLiteral("HelpHeight"), 0));
  const QSize wanted = kept.width() > 0 && kept.height() > 0 ? kept : help_->size();
  help_->resize(wanted.boundedTo(ScreenRoom(*help_)).expandedTo(help_->minimumSizeHint()));
  if (window_.isVisible()) help_->move(window_.geometry().center() - help_->rect().center());
  if (const QScreen* screen = help_->screen()) {
    const QRect area = screen->availableGeometry();
    const QSize outer = help_->size() + (area.size() - ScreenRoom(*help_));
    help_->move(std::clamp(help_->x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())),
                std::clamp(help_->y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
  }
}

bool DesktopParts::OpenLink(const QString& key) {
  QWidget* parent = about_ ? static_cast<QWidget*>(about_.data()) : &window_;
  if (help_ && help_->isActiveWindow()) parent = help_;
  return app::OpenLink(key, links_, env_.desktop.openUrl, env_.warn, parent);
}

AboutDialog* DesktopParts::OpenAbout() const { return about_.data(); }

HelpWindow* DesktopParts::OpenHelp() const { return help_.data(); }

bool DesktopParts::InTray() const { return tray_->IconShown(); }

void DesktopParts::MinimiseToTray() {
  if (!actions_.tray->isChecked()) return;
  HideIntoTray();
}

bool DesktopParts::HideIntoTray() {
  if (!tray_->Available()) return false;
  if (InTray()) return true;
  tray_->ShowIcon(TipOfToday());
  tipRefresh_->start();
  // Hidden, the window is no longer the last one open: only the tray's
  // "&Выход" or the menu ends the program now.
  QApplication::setQuitOnLastWindowClosed(false);
  window_.hide();
  return true;
}

QString DesktopParts::TipOfToday() const {
  return QString::fromStdString(view::TrayTip(env_.today ? env_.today() : core::Date{}));
}

void DesktopParts::RestoreFromTray() {
  tipRefresh_->stop();
  window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
  window_.show();
  tray_->RemoveIcon();
  QApplication::setQuitOnLastWindowClosed(true);
  window_.raise();
  window_.activateWindow();
}

void DesktopParts::BringToFront() {
  if (InTray()) {
    RestoreFromTray();
  } else {
    window_.setWindowState((window_.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window_.show();
    window_.raise();
    window_.activateWindow();
  }
  if (QWidget* modal = QApplication::activeModalWidget()) {
    modal->raise();
    modal->activateWindow();
  }
}

void DesktopParts::ExitFromTray() {
  // The window's unload stores the holidays and the menu choices; a holiday
  // text that could not be stored may keep it open, then in sight.
  if (!window_.close()) {
    BringToFront();
    return;
  }
  tray_->RemoveIcon();
  QCoreApplication::quit();
}

bool DesktopParts::eventFilter(QObject* watched, QEvent* event) {
  // The help goes with the window it belongs to.
  if (watched == &window_ && event->type() == QEvent::Close && help_) help_->close();
  if (watched == &window_ && event->type() == QEvent::WindowStateChange) {
    auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if (window_.isMinimized() && !(change->oldState() & Qt::WindowMinimized)) {
      // After the state change has been handled, not inside it.
      QTimer::singleShot(0, this, [this] {
        if (window_.isMinimized()) MinimiseToTray();
      });
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace orbelin::app
