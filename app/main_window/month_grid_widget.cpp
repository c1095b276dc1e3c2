// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window/month_grid_widget.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <optional>

#include "app/main_window/day_cell.h"
#include "app/main_window/grid_buttons_widget.h"
#include "app/main_window/month_foot_widget.h"
#include "app/main_window/year_list_model.h"
#include "core/names.h"
#include "core/paschal.h"
#include "view/date_labels.h"
#include "view/month_grid.h"
#include "view/month_marks.h"
#include "view/wall_calendar.h"
#include "view/sky_rows.h"

namespace orbelin::app {

using core::CalendarStyle;
using core::Date;
using core::FirstWeekday;

namespace {

QToolButton* MakeArrow(const QString& name, Qt::ArrowType arrow, const QString& tip, QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setArrowType(arrow);
  b->setToolTip(tip);
  b->setAutoRaise(true);
  b->setAccessibleName(tip);
  // The keyboard steps with Page Up/Down on the grid instead.
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

}  // namespace

MonthGridWidget::MonthGridWidget(WindowContext context, QWidget* parent) : QWidget(parent), ctx_(context) {
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);

  auto* nav = new QHBoxLayout;
  imgYDown_ = MakeArrow(QStringLiteral("imgYDown"), Qt::LeftArrow, QStringLiteral("Предыдущий год"), this);
  cboYear_ = new QComboBox(this);
  cboYear_->setObjectName(QStringLiteral("cboYear"));
  cboYear_->setEditable(true);
  cboYear_->setInsertPolicy(QComboBox::NoInsert);
  cboYear_->setCompleter(nullptr);
  cboYear_->setMaxVisibleItems(20);
  imgYUp_ = MakeArrow(QStringLiteral("imgYUp"), Qt::RightArrow, QStringLiteral("Следующий год"), this);
  imgMDown_ = MakeArrow(QStringLiteral("imgMDown"), Qt::LeftArrow, QStringLiteral("Предыдущий месяц"), this);
  cboMonth_ = new QComboBox(this);
  cboMonth_->setObjectName(QStringLiteral("cboMonth"));
  cboMonth_->setMaxVisibleItems(12);
  imgMUp_ = MakeArrow(QStringLiteral("imgMUp"), Qt::RightArrow, QStringLiteral("Следующий месяц"), this);
  nav->addWidget(imgYDown_);
  nav->addWidget(cboYear_, 2);
  nav->addWidget(imgYUp_);
  nav->addSpacing(12);
  nav->addWidget(imgMDown_);
  nav->addWidget(cboMonth_, 3);
  nav->addWidget(imgMUp_);
  v->addLayout(nav);

  gridFrame_ = new QFrame(this);
  gridFrame_->setObjectName(QStringLiteral("fraGrid"));
  gridFrame_->setFrameShape(QFrame::StyledPanel);
  gridFrame_->setAutoFillBackground(true);
  // The grid takes the keyboard; its cells pass a click's focus on to it.
  gridFrame_->setFocusPolicy(Qt::StrongFocus);
  gridFrame_->setAccessibleName(QStringLiteral("Дни месяца"));
  gridFrame_->setAccessibleDescription(
      QStringLiteral("Стрелки — соседние дни, Page Up и Page Down — месяцы, Ctrl+Page Up и Ctrl+Page Down — годы, "
                     "Home — сегодня"));
  gridFrame_->installEventFilter(this);
  gridLayout_ = new QGridLayout(gridFrame_);
  gridLayout_->setSpacing(2);
  QFont cellFont = font();
  cellFont.setPointSizeF(cellFont.pointSizeF() * 1.25);
  for (int i = 0; i < 7; ++i) {
    label1_[i] = MakeLabel(QStringLiteral("Label1_%1").arg(i), Q(core::kWeekdayShort[i]), gridFrame_);
    label1_[i]->setAlignment(Qt::AlignCenter);
    QFont f = font();
    f.setBold(true);
    label1_[i]->setFont(f);
  }
  for (int k = 0; k < core::kGridCells; ++k) {
    lblDay_[k] = new DayCell(k, gridFrame_);
    lblDay_[k]->setFont(cellFont);
    connect(lblDay_[k], &DayCell::clicked, this, [this](int cell) {
      if (Caption(cell).isEmpty() && !lblDay_[static_cast<std::size_t>(cell)]->Neighbour().isEmpty()) {
        ShowNeighbourDay(cell);
      } else {
        emit cellClicked(cell);
      }
    });
    connect(lblDay_[k], &DayCell::rightClicked, this, &MonthGridWidget::cellRightClicked);
    connect(lblDay_[k], &DayCell::contextMenuRequested, this, &MonthGridWidget::cellMenuRequested);
    lblDay_[k]->setFocusPolicy(Qt::ClickFocus);
    lblDay_[k]->setFocusProxy(gridFrame_);
  }
  // The ISO week over each column, a row above the cells.
  for (int c = 0; c < 6; ++c) {
    lblWeek_[c] = MakeLabel(QStringLiteral("lblWeek_%1").arg(c), QString(), gridFrame_);
    lblWeek_[c]->setAlignment(Qt::AlignCenter);
    lblWeek_[c]->setEnabled(false);  // drawn muted
    lblWeek_[c]->hide();
    gridLayout_->addWidget(lblWeek_[c], 0, c + 1);
  }
  SetDayLabel(FirstWeekday::Monday);
  v->addWidget(gridFrame_, 1);

  buttons_ = new GridButtonsWidget(this);
  v->addWidget(buttons_);

  foot_ = new MonthFootWidget(ctx_, this);
  v->addWidget(foot_);

  connect(cboYear_, &QComboBox::currentIndexChanged, this, &MonthGridWidget::yearChanged);
  connect(cboMonth_, &QComboBox::currentIndexChanged, this, &MonthGridWidget::monthChanged);
  connect(cboYear_->lineEdit(), &QLineEdit::editingFinished, this, &MonthGridWidget::ValidateTypedYear);
  connect(imgYUp_, &QToolButton::clicked, this, [this] { StepYear(1); });
  connect(imgYDown_, &QToolButton::clicked, this, [this] { StepYear(-1); });
  connect(imgMUp_, &QToolButton::clicked, this, [this] { StepMonth(1); });
  connect(imgMDown_, &QToolButton::clicked, this, [this] { StepMonth(-1); });
  connect(buttons_, &GridButtonsWidget::styleSwitchRequested, this, &MonthGridWidget::styleSwitchRequested);
  connect(buttons_, &GridButtonsWidget::comingUpRequested, this, &MonthGridWidget::comingUpRequested);
  connect(buttons_, &GridButtonsWidget::todayRequested, this, &MonthGridWidget::todayRequested);
}

// Closing the window takes the focus from the year box, whose "editing
// finished" must not reach a grid that is being destroyed.
MonthGridWidget::~MonthGridWidget() { disconnect(cboYear_->lineEdit(), nullptr, this, nullptr); }

void MonthGridWidget::FillLists() {
  const QSignalBlocker y(cboYear_);
  const QSignalBlocker m(cboMonth_);
  if (cboYear_->count() == 0) cboYear_->setModel(new YearListModel(cboYear_));
  for (std::string_view name : core::kMonthNames) cboMonth_->addItem(Q(name));
}

bool MonthGridWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == gridFrame_) {
    switch (event->type()) {
      case QEvent::KeyPress:
        if (GridKey(*static_cast<QKeyEvent*>(event))) return true;
        break;
      case QEvent::Wheel: {
        // As Page Up and Page Down: a notch up is a month back, with Ctrl a
        // year; a touchpad's small steps add up to notches.
        const auto& wheel = *static_cast<QWheelEvent*>(event);
        wheelRest_ += wheel.angleDelta().y();
        const int notches = wheelRest_ / QWheelEvent::DefaultDeltasPerStep;
        wheelRest_ -= notches * QWheelEvent::DefaultDeltasPerStep;
        const bool ctrl = wheel.modifiers() & Qt::ControlModifier;
        if (notches != 0) emit stepRequested(ctrl ? view::DayStep::Years : view::DayStep::Months, -notches);
        return true;
      }
      case QEvent::FocusIn:
      case QEvent::FocusOut:
        for (DayCell* cell : lblDay_) cell->SetFocusShown(event->type() == QEvent::FocusIn);
        break;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

bool MonthGridWidget::GridKey(const QKeyEvent& key) {
  const bool ctrl = key.modifiers() & Qt::ControlModifier;
  using view::DayStep;
  switch (key.key()) {
    case Qt::Key_Up: emit stepRequested(DayStep::Days, -1); return true;
    case Qt::Key_Down: emit stepRequested(DayStep::Days, 1); return true;
    // A column is a week.
    case Qt::Key_Left: emit stepRequested(DayStep::Days, -7); return true;
    case Qt::Key_Right: emit stepRequested(DayStep::Days, 7); return true;
    case Qt::Key_PageUp: emit stepRequested(ctrl ? DayStep::Years : DayStep::Months, -1); return true;
    case Qt::Key_PageDown: emit stepRequested(ctrl ? DayStep::Years : DayStep::Months, 1); return true;
    case Qt::Key_Home: emit todayRequested(); return true;
    case Qt::Key_Menu: {
      const int framed = ctx_.state.highlightedCell;
      if (framed < core::kNoCell) {
        DayCell* cell = lblDay_[static_cast<std::size_t>(framed)];
        emit cellMenuRequested(framed, cell->mapToGlobal(cell->rect().center()), false);
      }
      return true;
    }
    default: return false;
  }
}

void MonthGridWidget::SetToday(Date today) { today_ = core::DateOnly(today); }

QList<QWidget*> MonthGridWidget::FocusChain() const { return {cboYear_, cboMonth_, gridFrame_}; }

QList<QWidget*> MonthGridWidget::ButtonChain() const { return buttons_->Chain(); }

// The names a screen reader gives the cells, and today's mark.
void MonthGridWidget::DescribeCells() {
  const core::ViewState& state = ctx_.state;
  for (int k = 0; k < core::kGridCells; ++k) {
    DayCell* cell = lblDay_[static_cast<std::size_t>(k)];
    if (cell->Caption().isEmpty()) {
      cell->SetToday(false);
      cell->setAccessibleName(cell->Neighbour().isEmpty() ? QString()
                                                          : QStringLiteral("Соседний месяц: ") + cell->Neighbour());
      cell->setAccessibleDescription(QString());
      continue;
    }
    const Date day = view::DayOfCell(state, cell->Caption().toInt());
    cell->SetToday(core::DateOnly(day) == today_);
    cell->setAccessibleName(Q(view::CellAccessibleName(day, state.style, state.displayedYear) + ", " +
                              view::OtherStyleLine(day, state.style)));
    QStringList notes;
    if (cell->IsToday()) notes << QStringLiteral("сегодня");
    if (cell->Framed()) notes << QStringLiteral("выбранный день");
    switch (CellColorOf(k)) {
      case view::CellColor::Red: notes << QStringLiteral("красный день"); break;
      case view::CellColor::Blue:
      case view::CellColor::Purple: notes << QStringLiteral("есть праздник дня"); break;
      case view::CellColor::ButtonText: break;
    }
    const QString official = notes_[static_cast<std::size_t>(k)];
    if (!official.isEmpty()) notes << official.split(QLatin1Char('\n'));
    cell->setAccessibleDescription(notes.join(QStringLiteral(", ")));
  }
}

void MonthGridWidget::SetDayLabel(FirstWeekday first) {
  for (int i = 0; i < 7; ++i) {
    gridLayout_->removeWidget(label1_[i]);
    gridLayout_->addWidget(label1_[i], view::RowOfCaption(i, first) + 1, 0);
  }
  for (int k = 0; k < core::kGridCells; ++k) {
    gridLayout_->removeWidget(lblDay_[k]);
    const view::CellPlace place = view::PlaceOfCell(k, first);
    gridLayout_->addWidget(lblDay_[k], place.row + 1, place.column + 1);
  }
  for (int c = 1; c <= 6; ++c) gridLayout_->setColumnStretch(c, 1);
  for (int r = 1; r <= 7; ++r) gridLayout_->setRowStretch(r, 1);
  // The week numbers follow the first weekday.
  if (cboMonth_->count() > 0) Fill(true);
}


void MonthGridWidget::Fill(bool marksOnly) {
  ReadDisplayed();
  const view::MarkedMonth month = view::ComposeMarkedMonth(ctx_.state, ctx_.lengths, ctx_.files, ctx_.toggles);
  const view::MonthGrid& grid = month.grid;
  // The two styles have their own grid background; the captions and the
  // numbers are drawn readable on it.
  const QColor background = GridBackground();
  QPalette p = gridFrame_->palette();
  p.setColor(QPalette::Window, background);
  p.setColor(QPalette::WindowText, ReadableOn(palette().color(QPalette::WindowText), background));
  gridFrame_->setPalette(p);
  QPalette sunday = label1_[6]->palette();
  sunday.setColor(QPalette::WindowText, ReadableOn(kRedText, background));
  label1_[6]->setPalette(sunday);
  for (int k = 0; k < core::kGridCells; ++k) {
    const view::GridCell& cell = grid.cells[static_cast<std::size_t>(k)];
    if (!marksOnly) lblDay_[k]->SetCaption(QString::fromStdString(cell.caption));
    cellColors_[static_cast<std::size_t>(k)] = cell.color;
    lblDay_[k]->SetColor(CellColorOn(cell.color));
    lblDay_[k]->SetFramed(k == grid.highlightedCell);
    lblDay_[k]->SetWorkingMark(month.workingDay[static_cast<std::size_t>(k)]);
    if (!marksOnly) lblDay_[k]->SetNeighbour(Q(month.neighbours[static_cast<std::size_t>(k)]));
    notes_[static_cast<std::size_t>(k)] = Q(month.notes[static_cast<std::size_t>(k)]);
  }
  for (int c = 0; c < 6; ++c) {
    const int week = month.weeks[static_cast<std::size_t>(c)];
    lblWeek_[c]->setText(week > 0 ? QString::number(week) : QString());
    lblWeek_[c]->setAccessibleName(week > 0 ? QStringLiteral("Неделя %1").arg(week) : QString());
    lblWeek_[c]->setVisible(ctx_.toggles.wall.weekNumbers);
  }
  if (!marksOnly) {
    foot_->ShowMonth();
  }
  DescribeCells();
}

void MonthGridWidget::UpdateStyleLabel() { buttons_->ShowStyle(ctx_.state.style == CalendarStyle::Julian); }

int MonthGridWidget::YearIndex() const { return cboYear_->currentIndex(); }

int MonthGridWidget::MonthIndex() const { return cboMonth_->currentIndex(); }

void MonthGridWidget::ShowYearIndex(int index) {
  cboYear_->setCurrentIndex(index);
  cboYear_->setEditText(cboYear_->currentText());
}

void MonthGridWidget::ShowMonthIndex(int index) { cboMonth_->setCurrentIndex(index); }

void MonthGridWidget::SetListsQuietly(int yearIndex, int monthIndex) {
  core::ViewState& state = ctx_.state;
  const bool refill = state.gridRefillOnSelect;
  state.gridRefillOnSelect = false;
  cboYear_->setCurrentIndex(yearIndex);
  cboYear_->setEditText(cboYear_->itemText(yearIndex));
  cboMonth_->setCurrentIndex(monthIndex);
  state.gridRefillOnSelect = refill;
}

bool MonthGridWidget::YearTextTyped() const {
  return cboYear_->currentText() != cboYear_->itemText(cboYear_->currentIndex());
}

void MonthGridWidget::ValidateTypedYear() {
  const int index = view::TypedYearIndex(cboYear_->currentText().toStdString());
  cboYear_->setCurrentIndex(index);
  // The index the window kept, which may not be the typed one.
  cboYear_->setEditText(cboYear_->itemText(cboYear_->currentIndex()));
}

void MonthGridWidget::ReadDisplayed() {
  ctx_.state.displayedYear = static_cast<std::int16_t>(cboYear_->currentIndex() + core::kFirstYear);
  ctx_.state.displayedMonth = static_cast<std::uint8_t>(cboMonth_->currentIndex() + 1);
}

void MonthGridWidget::StepYear(int delta) {
  cboYear_->setCurrentIndex(view::StepWrapped(cboYear_->currentIndex(), delta, cboYear_->count()));
  cboYear_->setEditText(cboYear_->itemText(cboYear_->currentIndex()));
}

void MonthGridWidget::StepMonth(int delta) {
  cboMonth_->setCurrentIndex(view::StepWrapped(cboMonth_->currentIndex(), delta, 12));
}

bool MonthGridWidget::CellSelectable(int cell) const {
  return view::CellSelectable(ctx_.state.style, cboYear_->currentIndex() + core::kFirstYear,
                              cboMonth_->currentIndex() + 1, cell);
}

QString MonthGridWidget::Caption(int cell) const { return lblDay_[static_cast<std::size_t>(cell)]->Caption(); }

Date MonthGridWidget::DayOf(int cell) const { return view::DayOfCell(ctx_.state, Caption(cell).toInt()); }

int MonthGridWidget::CellOfDay(int day) const {
  for (int k = 0; k < core::kGridCells; ++k) {
    if (lblDay_[k]->Caption() == QString::number(day)) return k;
  }
  return -1;
}

view::CellColor MonthGridWidget::CellColorOf(int cell) const { return cellColors_[static_cast<std::size_t>(cell)]; }

void MonthGridWidget::SetCellColor(int cell, view::CellColor color) {
  cellColors_[static_cast<std::size_t>(cell)] = color;
  lblDay_[static_cast<std::size_t>(cell)]->SetColor(CellColorOn(color));
}

QColor MonthGridWidget::GridBackground() const {
  const QColor base = palette().color(QPalette::Base);
  if (ctx_.state.style != CalendarStyle::Julian) return base;
  // The old style's cream on a light base; on a dark base a warm dark tint,
  // so that the palette's text stays readable on it.
  const QColor cream(250, 243, 228);
  if (base.lightnessF() > 0.5) return cream;
  const look::Rgb tint = look::Mix({base.red(), base.green(), base.blue()}, {cream.red(), cream.green(), cream.blue()},
                                   0.08);
  return QColor(tint.r, tint.g, tint.b);
}

// Readable both on the grid and on the selected cell's base.
QColor MonthGridWidget::CellColorOn(view::CellColor color) const {
  return ReadableOn(CellQColor(color, palette(), GridBackground()), palette().color(QPalette::Base));
}

void MonthGridWidget::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange && cboMonth_ && cboMonth_->count() > 0) Fill(true);
  QWidget::changeEvent(event);
}

// A neighbouring month's day: that month, with the day selected.
void MonthGridWidget::ShowNeighbourDay(int cell) {
  const core::ViewState& state = ctx_.state;
  const int delta = view::NeighbourMonthOfCell(state, ctx_.lengths, cell);
  const int day = lblDay_[static_cast<std::size_t>(cell)]->Neighbour().toInt();
  const int months = (state.displayedYear - core::kFirstYear) * 12 + state.displayedMonth - 1 + delta;
  SetListsQuietly(months / 12, months % 12);
  emit monthChanged();
  if (MonthIndex() != months % 12) return;  // held on its day by an unstored edit
  const int target = CellOfDay(day);
  if (target >= 0) emit cellClicked(target);
}

bool MonthGridWidget::Select(int index) {
  core::ViewState& state = ctx_.state;
  if (YearTextTyped()) ValidateTypedYear();
  state.displayedYear = static_cast<std::int16_t>(cboYear_->currentIndex() + core::kFirstYear);
  DayCell* cell = lblDay_[static_cast<std::size_t>(index)];
  if (cell->Caption().isEmpty() || index == state.highlightedCell) return false;
  if (state.highlightedCell < core::kNoCell) lblDay_[state.highlightedCell]->SetFramed(false);
  state.highlightedCell = static_cast<std::int16_t>(index);
  state.selectedDate = view::DayOfCell(state, cell->Caption().toInt());
  state.referenceYear = state.displayedYear;
  feb28Clicked_ = cell->Caption() == QStringLiteral("28");
  cell->SetFramed(true);
  DescribeCells();
  return true;
}

}  // namespace orbelin::app
