// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window/calendar_block_widget.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/main_window/holiday_editor_widget.h"
#include "look/contrast.h"
#include "widgets/hover_effect.h"
#include "widgets/icons.h"
#include "widgets/wrap_label.h"

namespace orbelin::app {

using core::CalendarBlock;

namespace {
// The Eastern block's grey-green, a share of it over the desktop's window
// colour, so that the block reads as one with light and dark palettes.
const QColor kVostGreen(167, 182, 172);
QColor Tinted(const QColor& base, double share) {
  const look::Rgb c =
      look::Mix({base.red(), base.green(), base.blue()}, {kVostGreen.red(), kVostGreen.green(), kVostGreen.blue()}, share);
  return QColor(c.r, c.g, c.b);
}
}  // namespace

CalendarBlockWidget::CalendarBlockWidget(WindowContext context, SettingsStore& settings, const MainWindowEnv& env,
                                         QWidget* parent)
    : QFrame(parent), ctx_(context) {
  setObjectName(QStringLiteral("fraCalendar"));
  setFrameShape(QFrame::StyledPanel);
  auto* v = new QVBoxLayout(this);
  auto* head = new QHBoxLayout;
  imgPrav_ = MakeBlockButton(QStringLiteral("imgPrav"), OrthodoxIcon(), QStringLiteral("Православный календарь"), this);
  imgCath_ = MakeBlockButton(QStringLiteral("imgCath"), FolkIcon(), QStringLiteral("Народный календарь"), this);
  imgPraz_ = MakeBlockButton(QStringLiteral("imgPraz"), HolidayIcon(), QStringLiteral("Праздник дня"), this);
  lblNameCal_ = MakeLabel(QStringLiteral("lblNameCal"), QString(), this);
  QFont title = font();
  title.setBold(true);
  title.setPointSizeF(title.pointSizeF() * 1.2);
  lblNameCal_->setFont(title);
  editor_ = new HolidayEditorWidget(context, settings, env, this);
  head->addWidget(lblNameCal_, 1);
  head->addWidget(editor_);
  head->addSpacing(16);
  head->addWidget(imgPrav_);
  head->addWidget(imgCath_);
  head->addWidget(imgPraz_);
  for (QToolButton* b : {imgPrav_, imgCath_, imgPraz_}) HoverEffect::Attach(b);
  v->addLayout(head);

  // The text of the day scrolls when it is longer than the frame.
  fraPrav_ = new QScrollArea(this);
  fraPrav_->setObjectName(QStringLiteral("fraPrav"));
  fraPrav_->setWidgetResizable(true);
  fraPrav_->setFrameShape(QFrame::NoFrame);
  fraPrav_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* texts = new QWidget(fraPrav_);
  auto* tv = new QVBoxLayout(texts);
  lblPravCal_ = new WrapLabel(QStringLiteral("lblPravCal"), texts);
  lblPravSv_ = new WrapLabel(QStringLiteral("lblPravSv"), texts);
  QFont serif(QStringLiteral("Serif"));
  serif.setPointSizeF(font().pointSizeF() * 1.1);
  for (QLabel* l : {lblPravCal_, lblPravSv_}) {
    l->setTextFormat(Qt::PlainText);  // "<" and ">" are search marks, not markup
    l->setWordWrap(true);
    l->setFont(serif);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  // The fasts' navy, a lighter navy on a dark window.
  QPalette fastColor = lblPravSv_->palette();
  fastColor.setColor(QPalette::WindowText, ReadableOn(QColor(0, 0, 128), palette().color(QPalette::Window)));
  lblPravSv_->setPalette(fastColor);
  fraPrav_->setAccessibleName(QStringLiteral("Текст дня"));
  lblPravSv_->setAccessibleName(QStringLiteral("Пост"));
  tv->addWidget(lblPravCal_);
  tv->addWidget(lblPravSv_);
  tv->addStretch(1);
  fraPrav_->setWidget(texts);
  v->addWidget(fraPrav_, 1);

  v->addWidget(editor_->BuildBox(this), 1);
  v->addWidget(editor_->BuildRuleLabel(this));
  v->addWidget(editor_->BuildTextHint(this));

  // The Eastern year lies over the other blocks while it is shown.
  fraChina_ = new QFrame(this);
  fraChina_->setObjectName(QStringLiteral("fraChina"));
  fraChina_->setAutoFillBackground(true);
  fraChina_->setFrameShape(QFrame::StyledPanel);
  QPalette china = fraChina_->palette();
  const bool darkDesktop = palette().color(QPalette::Window).lightnessF() < 0.5;
  china.setColor(QPalette::Window, Tinted(palette().color(QPalette::Window), darkDesktop ? 0.25 : 1.0));
  fraChina_->setPalette(china);
  auto* cv = new QVBoxLayout(fraChina_);
  for (int i = 0; i < 2; ++i) {
    lblVost_[i] = MakeLabel(QStringLiteral("lblVost_%1").arg(i), QString(), fraChina_);
    lblVost_[i]->setAlignment(Qt::AlignCenter);
    lblVost_[i]->setWordWrap(true);
    lblVost_[i]->setAutoFillBackground(true);
    // Its strips are the desktop's field colour with the field's text.
    QPalette p = lblVost_[i]->palette();
    p.setColor(QPalette::Window, palette().color(QPalette::Base));
    p.setColor(QPalette::WindowText, palette().color(QPalette::Text));
    lblVost_[i]->setPalette(p);
  }
  lblVost_[0]->setAccessibleName(QStringLiteral("Восточный год"));
  lblVost_[1]->setAccessibleName(QStringLiteral("Начало восточного года"));
  QFont vostTitle = font();
  vostTitle.setPointSizeF(font().pointSizeF() * 1.4);
  vostTitle.setBold(true);
  lblVost_[0]->setFont(vostTitle);
  QPalette titleColor = lblVost_[0]->palette();
  titleColor.setColor(QPalette::WindowText, ReadableOn(QColor(192, 64, 0), palette().color(QPalette::Base)));
  lblVost_[0]->setPalette(titleColor);
  lblVost_[0]->setMinimumHeight(fontMetrics().height() * 2);
  cv->addStretch(1);
  cv->addWidget(lblVost_[0]);
  cv->addWidget(lblVost_[1]);
  cv->addStretch(1);
  fraChina_->hide();
  v->addWidget(fraChina_, 1);

  auto* search = new QHBoxLayout;
  txtSearch_ = new QLineEdit(this);
  txtSearch_->setObjectName(QStringLiteral("txtSearch"));
  txtSearch_->setToolTip(QStringLiteral("Введите текстовый фрагмент для поиска среди дней"));
  // The clear button's icon brings in the icon theme and every picture
  // plugin, a good part of the start: it is made with the first text, the
  // moment it would first show anyway.
  connect(txtSearch_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!text.isEmpty() && !txtSearch_->isClearButtonEnabled())
      txtSearch_->setClearButtonEnabled(true);
  });
  cmdSearch_ = new QPushButton(QStringLiteral("На&йти день"), this);
  cmdSearch_->setObjectName(QStringLiteral("cmdSearch"));
  cmdSearch_->setToolTip(QStringLiteral("Найти следующий день с этим текстом"));
  search->addWidget(txtSearch_, 1);
  search->addWidget(cmdSearch_);
  v->addLayout(search);

  connect(imgPrav_, &QToolButton::clicked, this, [this] { emit blockChosen(CalendarBlock::Orthodox); });
  connect(imgCath_, &QToolButton::clicked, this, [this] { emit blockChosen(CalendarBlock::Folk); });
  connect(imgPraz_, &QToolButton::clicked, this, [this] { emit blockChosen(CalendarBlock::DayHoliday); });
  connect(cmdSearch_, &QPushButton::clicked, this, &CalendarBlockWidget::searchRequested);
  connect(txtSearch_, &QLineEdit::returnPressed, this, &CalendarBlockWidget::searchRequested);
}

QString CalendarBlockWidget::SearchText() const { return txtSearch_->text(); }

void CalendarBlockWidget::CheckBlockButton(CalendarBlock block) {
  imgPrav_->setChecked(block == CalendarBlock::Orthodox);
  imgCath_->setChecked(block == CalendarBlock::Folk);
  imgPraz_->setChecked(block == CalendarBlock::DayHoliday);
}

void CalendarBlockWidget::ShowBlock(CalendarBlock block) {
  const bool holidayBlock = block == CalendarBlock::DayHoliday;
  fraPrav_->setVisible(!holidayBlock);
  editor_->Box()->setVisible(holidayBlock);
  editor_->SetTogglesVisible(holidayBlock);
  ctx_.state.calendarBlock = block;
  UpdateBlockTitle();
  editor_->UpdateRule();
}

void CalendarBlockWidget::UpdateBlockTitle() {
  const core::ViewState& state = ctx_.state;
  if (state.showEastern) {
    lblNameCal_->setText(QStringLiteral("Восточный календарь"));
    return;
  }
  switch (state.calendarBlock) {
    case CalendarBlock::Orthodox: lblNameCal_->setText(QStringLiteral("Православный календарь")); break;
    case CalendarBlock::Folk: lblNameCal_->setText(QStringLiteral("Народный календарь")); break;
    default: lblNameCal_->setText(QStringLiteral("Праздник дня")); break;
  }
  // A screen reader names the day's text after the block it belongs to.
  lblPravCal_->setAccessibleName(lblNameCal_->text());
}

void CalendarBlockWidget::ShowEastern(bool shown) {
  ctx_.state.showEastern = shown;
  const bool holidayBlock = ctx_.state.calendarBlock == CalendarBlock::DayHoliday;
  editor_->SetTogglesVisible(holidayBlock && !shown);
  fraPrav_->setVisible(!shown && !holidayBlock);
  editor_->Box()->setVisible(!shown && holidayBlock);
  fraChina_->setVisible(shown);
  UpdateBlockTitle();
  editor_->UpdateRule();
}

void CalendarBlockWidget::ShowEasternCaptions() {
  const view::EasternBlock eastern = view::EasternBlockOf(ctx_.state.displayedYear);
  lblVost_[0]->setText(QString::fromStdString(eastern.title));
  lblVost_[1]->setText(QString::fromStdString(eastern.details));
}

void CalendarBlockWidget::ShowTexts(const view::DayPanel& panel) {
  const CalendarBlock block = ctx_.state.calendarBlock;
  if (block == CalendarBlock::Orthodox || block == CalendarBlock::Folk) {
    // With a search the found fragments stand out in bold, marks kept.
    const bool rich = !panel.pravCalHtml.empty() || !panel.pravSvHtml.empty();
    for (QLabel* l : {lblPravCal_, lblPravSv_}) l->setTextFormat(rich ? Qt::RichText : Qt::PlainText);
    lblPravCal_->setText(QString::fromStdString(rich ? panel.pravCalHtml : view::DisplayLines(panel.pravCal)));
    lblPravSv_->setText(QString::fromStdString(rich ? panel.pravSvHtml : view::DisplayLines(panel.pravSv)));
    lblPravSv_->setVisible(!panel.pravSv.empty());
    fraPrav_->verticalScrollBar()->setValue(0);
  }
  editor_->ShowDayText(QString::fromStdString(panel.holidayText), txtSearch_->text());
}

void CalendarBlockWidget::FocusSearch() {
  txtSearch_->setFocus(Qt::ShortcutFocusReason);
  txtSearch_->selectAll();
}

QList<QWidget*> CalendarBlockWidget::FocusChain() const {
  return {imgPrav_, imgCath_, imgPraz_, editor_->FixedToggle(), editor_->MoveableToggle(), editor_->MarksToggle(),
          fraPrav_, editor_->Box(), txtSearch_, cmdSearch_};
}

}  // namespace orbelin::app
