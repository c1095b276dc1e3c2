// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window/grid_buttons_widget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "widgets/hover_effect.h"
#include "widgets/icons.h"
#include "widgets/window_context.h"

namespace orbelin::app {

GridButtonsWidget::GridButtonsWidget(QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  imgStyle_ = new QToolButton(this);
  imgStyle_->setObjectName(QStringLiteral("imgStyle"));
  imgStyle_->setAutoRaise(true);
  imgStyle_->setToolTip(QStringLiteral("Переключить стиль"));
  imgStyle_->setAccessibleName(QStringLiteral("Переключить стиль"));
  const int side = fontMetrics().height() * 2;
  imgStyle_->setIconSize(QSize(side, side));
  lblStyle_ = MakeLabel(QStringLiteral("lblStyle"), QString(), this);
  lblStyle_->setCursor(Qt::PointingHandCursor);
  lblStyle_->installEventFilter(this);
  QFont styleFont = font();
  styleFont.setBold(true);
  lblStyle_->setFont(styleFont);
  cmdToday_ = new QPushButton(TodayIcon(), QStringLiteral("Сегодня"), this);
  cmdToday_->setObjectName(QStringLiteral("cmdToday"));
  cmdToday_->setToolTip(QStringLiteral("Показать сегодняшний день"));
  comingUp_ = new QPushButton(ComingUpIcon(), QStringLiteral("Чего не миновать"), this);
  comingUp_->setObjectName(QStringLiteral("imgComingUp"));
  comingUp_->setToolTip(QStringLiteral("Показать ближайшие события"));
  row->addWidget(imgStyle_);
  row->addWidget(lblStyle_);
  row->addStretch(1);
  row->addWidget(comingUp_);
  row->addWidget(cmdToday_);

  connect(imgStyle_, &QToolButton::pressed, this, &GridButtonsWidget::styleSwitchRequested);
  connect(comingUp_, &QPushButton::clicked, this, &GridButtonsWidget::comingUpRequested);
  connect(cmdToday_, &QPushButton::clicked, this, &GridButtonsWidget::todayRequested);
  HoverEffect::Attach(imgStyle_, lblStyle_);
  HoverEffect::Attach(cmdToday_);
  HoverEffect::Attach(comingUp_);
}

void GridButtonsWidget::ShowStyle(bool julian) {
  lblStyle_->setText(julian ? QStringLiteral("Старый стиль") : QStringLiteral("Новый стиль"));
  imgStyle_->setIcon(StyleIcon(julian));
}

QList<QWidget*> GridButtonsWidget::Chain() const { return {imgStyle_, comingUp_, cmdToday_}; }

bool GridButtonsWidget::eventFilter(QObject* watched, QEvent* event) {
  // The caption switches the style as its picture does.
  if (watched == lblStyle_ && event->type() == QEvent::MouseButtonRelease) {
    emit styleSwitchRequested();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace orbelin::app
