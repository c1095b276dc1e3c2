// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window/day_header_widget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "app/main_window/date_notes_widget.h"
#include "pictures/sky_pictures.h"
#include "view/sky_rows.h"
#include "widgets/icons.h"
#include "widgets/picture_label.h"

namespace orbelin::app {

namespace {
constexpr int kShortScreenHeight = 720;  // pixels of available height
}  // namespace

DayHeaderWidget::DayHeaderWidget(WindowContext context, QWidget* parent) : QFrame(parent), ctx_(context) {
  setObjectName(QStringLiteral("fraDay"));
  setFrameShape(QFrame::StyledPanel);
  compact_ = screen() && screen()->availableGeometry().height() < kShortScreenHeight;
  auto* v = new QVBoxLayout(this);
  if (compact_) v->setSpacing(0);
  lblShowDay_ = MakeLabel(QStringLiteral("lblShowDay"), QString(), this);
  QFont big = font();
  big.setPointSizeF(big.pointSizeF() * (compact_ ? 2.0 : 4.5));
  big.setBold(true);
  lblShowDay_->setFont(big);
  lblShowWeekDay_ = MakeLabel(QStringLiteral("lblShowWeekDay"), QString(), this);
  QFont mid = font();
  mid.setPointSizeF(mid.pointSizeF() * (compact_ ? 1.2 : 1.6));
  lblShowWeekDay_->setFont(mid);
  lblShowMonth_ = MakeLabel(QStringLiteral("lblShowMonth"), QString(), this);
  lblShowYear_ = MakeLabel(QStringLiteral("lblShowYear"), QString(), this);
  QFont mid2 = mid;
  mid2.setPointSizeF(mid.pointSizeF() * 0.9);
  lblShowMonth_->setFont(mid2);
  lblShowYear_->setFont(mid2);
  for (QLabel* l : {lblShowDay_, lblShowWeekDay_}) l->setAlignment(Qt::AlignCenter);
  v->addStretch(1);
  v->addWidget(lblShowDay_);
  auto* my = new QHBoxLayout;
  my->addStretch(1);
  // On a short screen the weekday shares the month's line.
  if (compact_) {
    my->setSpacing(fontMetrics().averageCharWidth());
    my->addWidget(lblShowWeekDay_);
  } else {
    v->addWidget(lblShowWeekDay_);
  }
  my->addWidget(lblShowMonth_);
  my->addWidget(lblShowYear_);
  my->addStretch(1);
  v->addLayout(my);
  notes_ = new DateNotesWidget(compact_, this);
  v->addWidget(notes_);
  if (!compact_) v->addSpacing(fontMetrics().height());
  v->addWidget(BuildSkyRows(this));
  v->addStretch(2);
}

void DayHeaderWidget::ShowDate(const view::DateLabels& date) {
  lblShowDay_->setText(QString::fromStdString(date.day));
  // Sharing the month's line, the weekday is set off from it.
  const QString weekday = QString::fromStdString(date.weekday);
  lblShowWeekDay_->setText(compact_ && !weekday.isEmpty() ? weekday + QLatin1Char(',') : weekday);
  lblShowMonth_->setText(QString::fromStdString(date.month));
  lblShowYear_->setText(QString::fromStdString(date.year));
  notes_->ShowNotes(date);
  notes_->ShowPlace(ctx_.location, ctx_.summer, ctx_.state.selectedDate);
  const QColor color = date.red ? ReadableOn(kRedText, palette().color(QPalette::Window))
                                 : palette().color(QPalette::ButtonText);
  for (QLabel* l : {lblShowYear_, lblShowDay_, lblShowWeekDay_, lblShowMonth_}) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
  }
}

QWidget* DayHeaderWidget::BuildSkyRows(QWidget* parent) {
  auto* box = new QWidget(parent);
  auto* g = new QGridLayout(box);
  g->setHorizontalSpacing(8);
  const int icon = fontMetrics().height() + 4;
  const int picture = compact_ ? icon * 2 : icon * 3;
  if (compact_) g->setVerticalSpacing(2);
  auto iconLabel = [&](const QString& name, const QIcon& i, const QString& tip) {
    auto* l = MakeLabel(name, QString(), box);
    l->setPixmap(i.pixmap(QSize(icon, icon), devicePixelRatioF()));
    l->setToolTip(tip);
    l->setAccessibleName(tip);
    return l;
  };

  imgMoon_ = new PictureLabel(QStringLiteral("imgMoon_0"), picture, box);
  imgMoon_->setToolTip(QStringLiteral("Луна"));
  lblMoon_[0] = MakeLabel(QStringLiteral("lblMoon_0"), QString(), box);
  lblMoon_[0]->setToolTip(QStringLiteral("Фаза Луны"));
  QFont bold = font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.15);
  lblMoon_[0]->setFont(bold);
  lblMoon_[1] = MakeLabel(QStringLiteral("lblMoon_1"), QString(), box);
  auto* moonText = new QVBoxLayout;
  moonText->addStretch(1);
  moonText->addWidget(lblMoon_[0]);
  moonText->addWidget(lblMoon_[1]);
  moonText->addStretch(1);
  g->addWidget(imgMoon_, 0, 0, 1, 2, Qt::AlignCenter);
  g->addLayout(moonText, 0, 2, 1, 4);

  imgRise_[0] = iconLabel(QStringLiteral("imgRise_0"), SunriseIcon(), QStringLiteral("Восход Солнца"));
  imgSet_[0] = iconLabel(QStringLiteral("imgSet_0"), SunsetIcon(), QStringLiteral("Заход Солнца"));
  imgDayLight_ = iconLabel(QStringLiteral("imgDayLight"), DayLengthIcon(), QStringLiteral("Долгота дня"));
  lblSunRise_ = MakeLabel(QStringLiteral("lblSunRise"), QString(), box);
  lblSunRise_->setToolTip(QStringLiteral("Восход Солнца"));
  lblSunSet_ = MakeLabel(QStringLiteral("lblSunSet"), QString(), box);
  lblSunSet_->setToolTip(QStringLiteral("Заход Солнца"));
  lblDol_ = MakeLabel(QStringLiteral("lblDol"), QString(), box);
  lblDol_->setToolTip(QStringLiteral("Долгота дня"));
  // Clock times line up on the right, whatever blank leads a one-digit hour.
  const int timeWidth = fontMetrics().horizontalAdvance(QStringLiteral("00 : 00")) + 4;
  for (QLabel* l : {lblSunRise_, lblSunSet_, lblDol_}) {
    l->setMinimumWidth(timeWidth);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  g->addWidget(imgRise_[0], 1, 0);
  g->addWidget(lblSunRise_, 1, 1);
  g->addWidget(imgSet_[0], 1, 2);
  g->addWidget(lblSunSet_, 1, 3);
  g->addWidget(imgDayLight_, 1, 4);
  g->addWidget(lblDol_, 1, 5);

  lblTwilight_[0] = MakeLabel(QStringLiteral("lblTwilight_0"), QString(), box);
  lblTwilight_[1] = MakeLabel(QStringLiteral("lblTwilight_1"), QString(), box);
  for (QLabel* l : lblTwilight_) l->setToolTip(QStringLiteral("Светлое время суток"));
  g->addWidget(lblTwilight_[0], 2, 0, 1, 2);
  g->addWidget(lblTwilight_[1], 2, 2, 1, 4);

  imgRise_[1] = iconLabel(QStringLiteral("imgRise_1"), MoonriseIcon(), QStringLiteral("Восход Луны"));
  imgSet_[1] = iconLabel(QStringLiteral("imgSet_1"), MoonsetIcon(), QStringLiteral("Заход Луны"));
  lblMoonRise_ = MakeLabel(QStringLiteral("lblMoonRise"), QString(), box);
  lblMoonRise_->setToolTip(QStringLiteral("Восход Луны"));
  lblMoonSet_ = MakeLabel(QStringLiteral("lblMoonSet"), QString(), box);
  lblMoonSet_->setToolTip(QStringLiteral("Заход Луны"));
  for (QLabel* l : {lblMoonRise_, lblMoonSet_}) {
    l->setMinimumWidth(timeWidth);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  moonRiseLayout_ = new QGridLayout;
  moonRiseLayout_->setContentsMargins(0, 0, 0, 0);
  moonRiseLayout_->setHorizontalSpacing(8);
  g->addLayout(moonRiseLayout_, 3, 0, 2, 6);

  const QString sozvTips[2] = {QStringLiteral("Солнце в созвездии"), QStringLiteral("Луна в созвездии")};
  QHBoxLayout* sozvRow = nullptr;
  for (int i = 0; i < 2; ++i) {
    imgSozv_[i] = new PictureLabel(QStringLiteral("imgSozv_%1").arg(i == 0 ? 0 : 14), picture, box);
    imgSozv_[i]->setToolTip(sozvTips[i]);
    auto* caption = MakeLabel(QStringLiteral("lblSozvCaption_%1").arg(i), sozvTips[i], box);
    lblSozv_[i] = MakeLabel(QStringLiteral("lblSozv_%1").arg(i), QString(), box);
    lblSozv_[i]->setToolTip(sozvTips[i]);
    lblSozv_[i]->setFont(bold);
    auto* col = new QVBoxLayout;
    col->addWidget(caption);
    col->addWidget(lblSozv_[i]);
    if (compact_) {
      // In a row of their own, so that they do not widen the columns above.
      if (i == 0) {
        sozvRow = new QHBoxLayout;
        g->addLayout(sozvRow, 5, 0, 1, 7);
      }
      sozvRow->addWidget(imgSozv_[i], 0, Qt::AlignCenter);
      sozvRow->addSpacing(4);
      sozvRow->addLayout(col);
      if (i == 0) sozvRow->addSpacing(icon / 2);
      if (i == 1) sozvRow->addStretch(1);
    } else {
      g->addWidget(imgSozv_[i], 5 + i, 0, 1, 2, Qt::AlignCenter);
      g->addLayout(col, 5 + i, 2, 1, 4);
    }
  }
  g->setColumnStretch(6, 1);
  return box;
}

void DayHeaderWidget::ShowSkyRows(bool fullRefresh) {
  const view::SkyInput input{&ctx_.state, &ctx_.location, &ctx_.summer, QLocale().decimalPoint().toStdString()};
  const view::SkyRows rows = view::ComposeSkyRows(input);
  if (fullRefresh) {
    lblMoon_[0]->setText(QString::fromStdString(rows.moon.caption));
    lblMoon_[1]->setText(QString::fromStdString(rows.moon.detail));
    lblMoon_[1]->setToolTip(QString::fromStdString(rows.moon.detailTip));
    const int k = rows.moon.picture;
    imgMoon_->SetPicture([k](QPainter& p, const QRectF& r) { PaintMoonPhase(p, r, k); }, k);
    imgMoon_->setAccessibleName(QStringLiteral("Луна"));
    imgMoon_->setAccessibleDescription(lblMoon_[0]->text() + QStringLiteral(", ") + lblMoon_[1]->text());
  }

  const bool polar = rows.sun.polar;
  for (QLabel* l : {imgRise_[0], imgSet_[0], imgDayLight_}) l->setVisible(!polar);
  lblSunRise_->setText(QString::fromStdString(rows.sun.rise));
  lblSunSet_->setText(QString::fromStdString(rows.sun.set));
  lblDol_->setText(QString::fromStdString(rows.sun.length));

  lblTwilight_[0]->setText(QString::fromStdString(rows.twilight.caption));
  lblTwilight_[1]->setText(QString::fromStdString(rows.twilight.period));

  // The moon rows stand in the order of the day: a set before the rise
  // goes first; a Moon that never rises or sets reads "Не" over the verb.
  for (QWidget* w : {static_cast<QWidget*>(imgRise_[1]), static_cast<QWidget*>(imgSet_[1]),
                     static_cast<QWidget*>(lblMoonRise_), static_cast<QWidget*>(lblMoonSet_)}) {
    moonRiseLayout_->removeWidget(w);
  }
  const view::MoonRiseRows& m = rows.moonRiseSet;
  imgRise_[1]->setVisible(!m.never);
  imgSet_[1]->setVisible(!m.never);
  for (QLabel* l : {lblMoonRise_, lblMoonSet_}) {
    l->setAlignment((m.never ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
  }
  if (m.never) {
    lblMoonRise_->setText(QString::fromStdString(m.neverUpper));
    lblMoonSet_->setText(QString::fromStdString(m.neverLower));
    moonRiseLayout_->addWidget(lblMoonRise_, 0, 1);
    moonRiseLayout_->addWidget(lblMoonSet_, 1, 1);
  } else {
    lblMoonRise_->setText(QString::fromStdString(m.rise));
    lblMoonSet_->setText(QString::fromStdString(m.set));
    const int riseRow = m.setFirst ? 1 : 0;
    moonRiseLayout_->addWidget(imgRise_[1], riseRow, 0);
    moonRiseLayout_->addWidget(lblMoonRise_, riseRow, 1);
    moonRiseLayout_->addWidget(imgSet_[1], 1 - riseRow, 0);
    moonRiseLayout_->addWidget(lblMoonSet_, 1 - riseRow, 1);
  }
  moonRiseLayout_->setColumnStretch(2, 1);

  const view::ConstellationRow* sozv[2] = {&rows.sunConstellation, &rows.moonConstellation};
  for (int i = 0; i < 2; ++i) {
    lblSozv_[i]->setText(QString::fromStdString(sozv[i]->name));
    const int n = sozv[i]->picture;
    if (n > 0) imgSozv_[i]->SetPicture([n](QPainter& p, const QRectF& r) { PaintConstellation(p, r, n); }, n);
    imgSozv_[i]->setAccessibleName(imgSozv_[i]->toolTip());
    imgSozv_[i]->setAccessibleDescription(lblSozv_[i]->text());
  }
}

}  // namespace orbelin::app
