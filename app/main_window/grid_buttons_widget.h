// SPDX-License-Identifier: GPL-3.0-or-later
// The row under the month grid: the style switch with its caption, the
// coming-up button and Today.
#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;

namespace orbelin::app {

class GridButtonsWidget : public QWidget {
  Q_OBJECT

 public:
  explicit GridButtonsWidget(QWidget* parent);

  // The caption and picture of the style the grid shows.
  void ShowStyle(bool julian);
  // The buttons in the order the keyboard reaches them.
  QList<QWidget*> Chain() const;

 signals:
  void styleSwitchRequested();
  void comingUpRequested();
  void todayRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* lblStyle_ = nullptr;
  QToolButton* imgStyle_ = nullptr;
  QPushButton* cmdToday_ = nullptr;
  QPushButton* comingUp_ = nullptr;
};

}  // namespace orbelin::app
