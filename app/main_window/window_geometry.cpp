// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window/window_geometry.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QWidget>
#include <algorithm>

namespace orbelin::app {

QSize ScreenRoom(const QWidget& window) {
  const QScreen* where = window.screen();
  return where ? where->availableGeometry().size() - QSize(16, 48) : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void FitOnScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  // The frame is known once shown; before that assume the inside alone.
  const QMargins frame = window.isVisible() ? QMargins(window.geometry().left() - window.frameGeometry().left(),
                                                       window.geometry().top() - window.frameGeometry().top(),
                                                       window.frameGeometry().right() - window.geometry().right(),
                                                       window.frameGeometry().bottom() - window.geometry().bottom())
                                            : QMargins();
  const QSize room = area.size().shrunkBy(frame);
  QSize size = window.size().boundedTo(room).expandedTo(window.minimumSizeHint().boundedTo(room));
  if (size != window.size()) window.resize(size);
  // A window's pos() is where its frame begins.
  QRect outer(window.pos(), size.grownBy(frame));
  if (!area.contains(outer)) {
    outer.moveLeft(std::clamp(outer.left(), area.left(), std::max(area.left(), area.right() - outer.width() + 1)));
    outer.moveTop(std::clamp(outer.top(), area.top(), std::max(area.top(), area.bottom() - outer.height() + 1)));
    window.move(outer.topLeft());
  }
}

namespace {
const QString kGeometryKey = QStringLiteral("MainGeometry");
const QString kSplitterKey = QStringLiteral("MainSplitter");
const QString kDaySplitterKey = QStringLiteral("DaySplitter");

QString Encoded(const QByteArray& bytes) { return QString::fromLatin1(bytes.toBase64()); }
}  // namespace

void SaveWindowLayout(SettingsStore& settings, const WindowLayout& l) {
  settings.SaveSetting(kGeometryKey, Encoded(l.window.saveGeometry()));
  settings.SaveSetting(kSplitterKey, Encoded(l.main.saveState()));
  settings.SaveSetting(kDaySplitterKey, Encoded(l.day.saveState()));
}

bool RestoreWindowLayout(const SettingsStore& settings, const WindowLayout& l, QSize designed) {
  auto stored = [&settings](const QString& key) {
    return QByteArray::fromBase64(settings.GetSetting(key, QString()).toLatin1());
  };
  QWidget& w = l.window;
  auto* scroll = qobject_cast<QScrollArea*>(l.day.widget(0));
  // What the day's rows need across, and the grid at its least beside them:
  // a large font widens the window as far as the screen allows.
  const int rowsWidth = scroll && scroll->widget()
                            ? scroll->widget()->minimumSizeHint().width() + 2 * scroll->frameWidth() +
                                  scroll->verticalScrollBar()->sizeHint().width() +
                                  4 * scroll->fontMetrics().averageCharWidth()
                            : 0;
  const int gridWidth = l.main.widget(0) ? l.main.widget(0)->minimumSizeHint().width() : 0;
  const bool restored = w.restoreGeometry(stored(kGeometryKey));
  if (!restored) {
    const QSize wanted(std::max(designed.width(), gridWidth + rowsWidth + l.main.handleWidth()),
                       designed.height());
    w.resize(wanted.boundedTo(ScreenRoom(w)).expandedTo(w.minimumSizeHint()));
  }
  FitOnScreen(w);
  if (!l.main.restoreState(stored(kSplitterKey))) {
    // Half each, or more for the day's rows where they need it.
    const int width = w.width();
    const int right = std::clamp(rowsWidth, width / 2, std::max(width / 2, width - gridWidth));
    l.main.setSizes({width - right, right});
  }
  // The day's rows get what they need to show without scrolling, as far as
  // the text of the day keeps a fair share; on a short screen they scroll.
  if (!l.day.restoreState(stored(kDaySplitterKey))) {
    const int h = w.height();
    int rows = h * 11 / 20;
    if (scroll && scroll->widget()) {
      const int need = scroll->widget()->sizeHint().height() + 2 * scroll->frameWidth();
      const int blockMin = l.day.widget(1) ? l.day.widget(1)->minimumSizeHint().height() : 0;
      rows = std::clamp(need, rows, std::max(rows, h - std::max(blockMin, h * 3 / 10)));
    }
    l.day.setSizes({rows, h - rows});
  }
  return restored;
}

}  // namespace orbelin::app
