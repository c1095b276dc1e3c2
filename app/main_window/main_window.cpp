// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window/main_window.h"

#include <QAction>
#include <QDialog>
#include <QHBoxLayout>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "app/main_window/calendar_block_widget.h"
#include "app/main_window/choice_keeper.h"
#include "app/main_window/day_header_widget.h"
#include "app/main_window/desktop_parts.h"
#include "app/main_window/holiday_editor_widget.h"
#include "app/main_window/main_actions.h"
#include "app/main_window/month_grid_widget.h"
#include "app/main_window/reminder_parts.h"
#include "app/main_window/wall_parts.h"
#include "app/main_window/window_geometry.h"
#include "view/city_zones.h"
#include "dialogs/month_printer.h"
#include "settings/settings_records.h"
#include "view/day_panel.h"
#include "view/day_search.h"
#include "view/month_grid.h"
#include "widgets/fresh_files.h"
#include "widgets/icons.h"

namespace orbelin::app {

using core::CalendarBlock;
using core::CalendarStyle;
using core::Date;
using core::FirstWeekday;

MainWindow::MainWindow(SettingsStore& settings, MainWindowEnv env, QWidget* parent)
    : QMainWindow(parent), settings_(settings), env_(std::move(env)) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("Orbelin"));
  setWindowIcon(AppIcon());

  const WindowContext context{state_, lengths_, location_, summer_, files_, toggles_};
  // The grid on the left; on the right the day's date and sky rows over the
  // calendar block. Both splitters give way down to small screens: the day
  // rows scroll rather than hold the window tall.
  splMain_ = new QSplitter(Qt::Horizontal, this);
  splMain_->setObjectName(QStringLiteral("splMain"));
  splMain_->setChildrenCollapsible(false);
  grid_ = new MonthGridWidget(context, splMain_);
  splDay_ = new QSplitter(Qt::Vertical, splMain_);
  splDay_->setObjectName(QStringLiteral("splDay"));
  splDay_->setChildrenCollapsible(false);
  auto* dayScroll = new QScrollArea(splDay_);
  dayScroll->setObjectName(QStringLiteral("scrDay"));
  dayScroll->setWidgetResizable(true);
  dayScroll->setFrameShape(QFrame::NoFrame);
  dayScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  header_ = new DayHeaderWidget(context, dayScroll);
  dayScroll->setWidget(header_);
  dayScroll->setMinimumHeight(header_->fontMetrics().height() * 6);
  block_ = new CalendarBlockWidget(context, settings_, env_, splDay_);
  editor_ = &block_->Editor();
  splDay_->addWidget(dayScroll);
  splDay_->addWidget(block_);
  splDay_->setStretchFactor(0, 3);
  splDay_->setStretchFactor(1, 2);
  splMain_->addWidget(grid_);
  splMain_->addWidget(splDay_);
  splMain_->setStretchFactor(0, 1);
  splMain_->setStretchFactor(1, 1);
  setCentralWidget(splMain_);
  actions_ = new MainActions(this);
  setMenuBar(new MainMenuBar(*actions_, this));
  desktop_ = new DesktopParts(*this, *actions_, settings_, env_);
  reminders_ = new ReminderParts(settings_, files_, env_, desktop_->TrayIcon(), this);
  wall_ = new WallParts(*actions_, settings_, toggles_.wall, this);
  connect(wall_, &WallParts::changed, this, &MainWindow::RedrawForNewPlace);
  new FreshHolidayFiles(files_, this);
  ConnectParts();
  ConnectActions();
  ConnectKeyboard();
  Load();
  // After the load, whose settings need no storing again.
  keeper_ = new ChoiceKeeper(settings_, *actions_, *this, *splMain_, *splDay_,
                             [this] { SaveWindowGeometry(); });
  // The first arrow a user presses moves the day, not the year list.
  grid_->FocusChain().back()->setFocus(Qt::OtherFocusReason);
}

MainWindow::~MainWindow() { Unload(); }

void MainWindow::ConnectParts() {
  connect(reminders_, &ReminderParts::dayRequested, this, &MainWindow::GoToDay);
  // Queued: the check may run inside the start-up, before the loop.
  connect(reminders_, &ReminderParts::comingUpRequested, this, [this] { ShowComingUpWindow(); },
          Qt::QueuedConnection);
  connect(grid_, &MonthGridWidget::cellClicked, this, [this](int cell) {
    SelectCell(cell);
    // Editing day after day by clicking: what is typed next is the new day's.
    if (toggles_.EditOpen()) editor_->FocusBox();
  });
  connect(grid_, &MonthGridWidget::cellRightClicked, this, &MainWindow::MarkRedDay);
  connect(grid_, &MonthGridWidget::yearChanged, this, &MainWindow::OnYearChanged);
  connect(grid_, &MonthGridWidget::monthChanged, this, &MainWindow::OnMonthChanged);
  connect(grid_, &MonthGridWidget::styleSwitchRequested, this, &MainWindow::SwitchStyle);
  connect(grid_, &MonthGridWidget::todayRequested, this, &MainWindow::ShowToday);
  connect(grid_, &MonthGridWidget::comingUpRequested, this, [this] { ShowComingUpWindow(); });
  connect(block_, &CalendarBlockWidget::blockChosen, this, &MainWindow::ChooseBlock);
  connect(block_, &CalendarBlockWidget::searchRequested, this, &MainWindow::SearchDay);
  connect(editor_, &HolidayEditorWidget::editAboutToSwitch, this, &MainWindow::EnsureFramedDay);
  connect(editor_, &HolidayEditorWidget::editClosed, this, [this] { DaySet(true, true); });
  connect(editor_, &HolidayEditorWidget::editSwitched, this, [this] { FillMonthGrid(false); });
  connect(editor_, &HolidayEditorWidget::marksSwitched, this, [this] { FillMonthGrid(true); });
  connect(editor_, &HolidayEditorWidget::storeRefused, this, [this] {
    const int framed = state_.highlightedCell;
    if (framed < core::kNoCell) grid_->SetCellColor(framed, view::CellColor::ButtonText);
  });
}

void MainWindow::ConnectActions() {
  MainActions& a = *actions_;
  connect(a.comingUp, &QAction::triggered, this, [this] { ShowComingUpWindow(); });
  connect(a.reminders, &QAction::triggered, this, [this] {
    // The autostart entry starts into the tray or not, as the reminders now are.
    if (reminders_->ShowOptions(this)) desktop_->CheckAutostart();
  });
  connect(a.orthodox, &QAction::triggered, this, [this] { ChooseBlock(CalendarBlock::Orthodox); });
  connect(a.folk, &QAction::triggered, this, [this] { ChooseBlock(CalendarBlock::Folk); });
  connect(a.dayHoliday, &QAction::triggered, this, [this] { ChooseBlock(CalendarBlock::DayHoliday); });
  connect(a.eastern, &QAction::triggered, this, [this](bool checked) { SetEastern(checked); });
  connect(a.exit, &QAction::triggered, this, &QWidget::close);
  connect(a.julian, &QAction::triggered, this, [this] { SetStyle(CalendarStyle::Julian); });
  connect(a.gregorian, &QAction::triggered, this, [this] { SetStyle(CalendarStyle::Gregorian); });
  connect(a.monday, &QAction::triggered, this, [this] { SetFirstWeekday(FirstWeekday::Monday); });
  connect(a.sunday, &QAction::triggered, this, [this] { SetFirstWeekday(FirstWeekday::Sunday); });
  connect(a.editFixed, &QAction::triggered, this, [this] {
    ChooseBlock(CalendarBlock::DayHoliday);
    if (!toggles_.fixedEdit) SetFixedEdit(true);
  });
  connect(a.editMoveable, &QAction::triggered, this, [this] {
    ChooseBlock(CalendarBlock::DayHoliday);
    if (!toggles_.moveableEdit) SetMoveableEdit(true);
  });
  connect(a.options, &QAction::triggered, this, &MainWindow::ShowOptions);
  connect(a.exportIcs, &QAction::triggered, this, &MainWindow::ExportCalendar);
  connect(a.printMonth, &QAction::triggered, this, &MainWindow::PrintDisplayedMonth);
}

void MainWindow::Load() {
  MainActions& a = *actions_;
  textsReady_ = false;

  const int first = settings_.ReadInt(QStringLiteral("FirstWeekday"), 1);
  a.monday->setChecked(first == 1);
  a.sunday->setChecked(first != 1);
  state_.firstWeekday = FirstWeekday::Monday;
  if (first == 0) {
    state_.firstWeekday = FirstWeekday::Sunday;
    grid_->SetDayLabel(FirstWeekday::Sunday);
  }

  // Both holiday files stay open until the window is unloaded; a missing
  // file is created with its empty records.
  files_ = holidays::OpenHolidayFiles(env_.dataFolder);
  const QString problem = HolidayFilesMessage(files_);
  if (!problem.isEmpty() && env_.warn) env_.warn(this, problem);

  state_.showEastern = false;
  state_.holidayCommitOnNavigate = true;
  state_.selectedDate = core::DateOnly(env_.today());
  state_.referenceYear = static_cast<std::int16_t>(core::Year(state_.selectedDate));
  state_.gridRefillOnSelect = false;
  grid_->SetToday(state_.selectedDate);

  // Before the user has chosen a place, the system's time zone names it.
  location_ = view::PlaceToShow(settings_);
  summer_ = ReadSummerTimeRule(settings_);
  wall_->Load(QString::fromStdString(location_.zoneId));

  grid_->FillLists();
  const core::Ymd today = core::ToYmd(state_.selectedDate);
  grid_->ShowYearIndex(today.year - core::kFirstYear);
  grid_->ShowMonthIndex(today.month - 1);

  state_.gridRefillOnSelect = true;
  FillMonthGrid(false);
  state_.gridRefillOnSelect = false;
  state_.calendarBlock = CalendarBlock::None;
  textsReady_ = true;
  DaySet(true, true);

  // The blocks are radio items: the stored marks are read as they are.
  const bool prav = settings_.ReadBool(QStringLiteral("Prav"), true);
  const bool cath = settings_.ReadBool(QStringLiteral("Cath"), false);
  const bool praz = settings_.ReadBool(QStringLiteral("Praz"), false);
  a.gregorian->setChecked(settings_.ReadBool(QStringLiteral("YearStyle"), true));
  a.julian->setChecked(!a.gregorian->isChecked());
  a.tray->setChecked(settings_.ReadBool(QStringLiteral("Tray"), false));
  // Only read: storing it back would lock and sync the file at every start.
  editor_->ShowMarks(settings_.ReadInt(QStringLiteral("Show dates of events"), 1) != 0);

  if (!a.gregorian->isChecked()) SetStyle(CalendarStyle::Julian);
  grid_->UpdateStyleLabel();

  // The last checked block wins; with none checked the Orthodox block is
  // chosen, so that exactly one block is always shown.
  if (prav || !(cath || praz)) ChooseBlock(CalendarBlock::Orthodox);
  if (cath) ChooseBlock(CalendarBlock::Folk);
  if (praz) ChooseBlock(CalendarBlock::DayHoliday);

  desktop_->CheckAutostart();
  state_.gridRefillOnSelect = true;
}

void MainWindow::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  StoreAll();
  files_.Close();
}

void MainWindow::StoreAll() {
  // One locked write for all of it, not one per value.
  const SettingsStore::Batch batch(settings_);
  SaveWindowGeometry();
  CommitOpenEdit();
  StoreMenuChoices(settings_, *actions_);
}

// Only a window the user has seen has a geometry worth keeping.
void MainWindow::SaveWindowGeometry() {
  if (!shown_) return;
  const SettingsStore::Batch batch(settings_);
  SaveWindowLayout(settings_, {*this, *splMain_, *splDay_});
}

bool MainWindow::RestoreWindowGeometry() {
  // First run: room for the whole day's rows, as far as the screen allows.
  return RestoreWindowLayout(settings_, {*this, *splMain_, *splDay_},
                             QMainWindow::sizeHint().expandedTo(QSize(960, 780)));
}

QSize MainWindow::sizeHint() const {
  return QMainWindow::sizeHint().boundedTo(ScreenRoom(*this)).expandedTo(minimumSizeHint());
}

void MainWindow::showEvent(QShowEvent* event) {
  shown_ = true;
  QMainWindow::showEvent(event);
}

void MainWindow::FillMonthGrid(bool marksOnly) { grid_->Fill(marksOnly); }

void MainWindow::SelectCell(int index) {
  if (!grid_->CellSelectable(index)) return;
  if (toggles_.EditOpen()) {
    // A mark only for what was really stored.
    const bool stored = CommitOpenEdit();
    // What could not be stored stays in the box, on its own day.
    if (!stored && editor_->TextUnstored()) return;
    const int framed = state_.highlightedCell;
    if (stored && framed < core::kNoCell && toggles_.showMarks &&
        grid_->CellColorOf(framed) != view::CellColor::Red) {
      grid_->SetCellColor(framed, editor_->Text().trimmed().isEmpty() ? view::CellColor::ButtonText
                                                                      : view::CellColor::Blue);
    }
  }
  if (grid_->Select(index)) DaySet(true, true);
}

void MainWindow::SwitchStyle() {
  SetStyle(state_.style == CalendarStyle::Gregorian ? CalendarStyle::Julian : CalendarStyle::Gregorian);
}

void MainWindow::SetStyle(CalendarStyle style) {
  if (!LeaveOpenEdit()) style = state_.style;  // the marks put back below
  const bool julian = style == CalendarStyle::Julian;
  // A triggered item has toggled its own mark already: put the marks back.
  actions_->julian->setChecked(julian);
  actions_->gregorian->setChecked(!julian);
  if (state_.style == style) return;
  state_.style = style;
  grid_->UpdateStyleLabel();
  state_.gridRefillOnSelect = false;
  const int offset = core::YearOffset(state_.selectedDate, state_.referenceYear);
  state_.displayedYear = static_cast<std::int16_t>(core::Year(state_.selectedDate) - offset);
  const core::Ymd t = view::WrittenInStyle(state_.selectedDate, style);
  grid_->SetListsQuietly(t.year - offset - core::kFirstYear, t.month - 1);
  state_.gridRefillOnSelect = true;
  FillMonthGrid(false);
  DaySet(false, true);
}

void MainWindow::SetFirstWeekday(FirstWeekday first) {
  QAction* chosen = first == FirstWeekday::Monday ? actions_->monday : actions_->sunday;
  QAction* other = first == FirstWeekday::Monday ? actions_->sunday : actions_->monday;
  // A triggered checkable action has already toggled its mark; an item that
  // was checked before the click does nothing.
  if (state_.firstWeekday == first && !other->isChecked()) {
    chosen->setChecked(true);
    return;
  }
  settings_.WriteInt(QStringLiteral("FirstWeekday"), first == FirstWeekday::Monday ? 1 : 0);
  chosen->setChecked(true);
  other->setChecked(false);
  if (state_.firstWeekday != first) {
    state_.firstWeekday = first;
    grid_->SetDayLabel(first);
  }
}

void MainWindow::ChooseBlock(CalendarBlock block) {
  MainActions& a = *actions_;
  QAction* item = block == CalendarBlock::Orthodox ? a.orthodox
                  : block == CalendarBlock::Folk   ? a.folk
                                                   : a.dayHoliday;
  if (state_.calendarBlock == block && !state_.showEastern) {
    item->setChecked(true);
    return;
  }
  // Leaving the holiday block closes an open edit, which must be stored;
  // refused, the marks go back to the block shown.
  if (!LeaveOpenEdit()) {
    for (QAction* action : {a.orthodox, a.folk, a.dayHoliday}) action->setChecked(action == a.dayHoliday);
    block_->CheckBlockButton(state_.calendarBlock);
    return;
  }
  for (QAction* action : {a.orthodox, a.folk, a.dayHoliday}) action->setChecked(action == item);
  block_->CheckBlockButton(block);
  if (state_.showEastern) SetEastern(false);
  const bool holidayBlock = block == CalendarBlock::DayHoliday;
  if (!holidayBlock) {
    // Leaving the holiday block closes an open edit, which stores it.
    if (toggles_.fixedEdit) SetFixedEdit(false);
    if (toggles_.moveableEdit) SetMoveableEdit(false);
  }
  block_->ShowBlock(block);
  if (!holidayBlock) DaySet(true, false);
}

int MainWindow::ShowComingUpWindow(std::function<void()> showMain) {
  // One list at a time: a reminder or a click while it is open (it is
  // modal) brings it forward.
  if (auto* open = findChild<coming_up::ComingUpWindow*>(QString(), Qt::FindDirectChildrenOnly)) {
    open->raise();
    open->activateWindow();
    return QDialog::Rejected;
  }
  // The list starts from the selected day; the grid shows its year first.
  if (!LeaveOpenEdit()) return QDialog::Rejected;
  const int offset = core::YearOffset(state_.selectedDate, state_.referenceYear);
  grid_->ShowYearIndex(core::Year(state_.selectedDate) - offset - core::kFirstYear);
  const coming_up::ComingUpEnv env{settings_,
                                   files_,
                                   state_.selectedDate,
                                   textsReady_,
                                   view::FolkCalendarText(),
                                   lengths_,
                                   std::move(showMain),
                                   env_.today ? std::optional(env_.today()) : std::nullopt,
                                   toggles_.wall};
  const int result = coming_up::ShowComingUp(this, env);
  state_.displayedYear = static_cast<std::int16_t>(grid_->YearIndex() + core::kFirstYear);
  return result;
}

void MainWindow::RedrawForNewPlace() {
  FillMonthGrid(false);
  easternYear_ = 0;
  block_->ShowEasternCaptions();
  easternYear_ = state_.displayedYear;
  DaySet(true, true);
}

void MainWindow::SetEastern(bool shown) {
  actions_->eastern->setChecked(shown);
  block_->ShowEastern(shown);
}

void MainWindow::DaySet(bool updateLists, bool fullRefresh) {
  if (fullRefresh && updateLists) {
    const core::Ymd t = view::WrittenInStyle(state_.selectedDate, state_.style);
    const int offset = core::YearOffset(state_.selectedDate, state_.referenceYear);
    grid_->SetListsQuietly(t.year - offset - core::kFirstYear, t.month - 1);
    state_.gridRefillOnSelect = true;
  }
  view::DayPanelInput input;
  input.state = &state_;
  input.files = &files_;
  input.textsReady = textsReady_;
  input.toggles = toggles_;
  input.search = block_->SearchText().toStdString();
  const view::DayPanel panel = view::ComposeDayPanel(input);
  if (fullRefresh) header_->ShowDate(panel.date);
  header_->ShowSkyRows(fullRefresh);
  block_->ShowTexts(panel);
}

bool MainWindow::CommitOpenEdit() { return editor_->CommitOpenEdit(); }

void MainWindow::EnsureFramedDay() {
  state_.holidayCommitOnNavigate = false;
  if (state_.highlightedCell == core::kNoCell) {
    const core::Ymd t = view::WrittenInStyle(state_.selectedDate, state_.style);
    const int offset = core::YearOffset(state_.selectedDate, state_.referenceYear);
    grid_->ShowYearIndex(t.year - offset - core::kFirstYear);
    grid_->ShowMonthIndex(t.month - 1);
    if (state_.highlightedCell == core::kNoCell) ShowToday();
  }
  state_.holidayCommitOnNavigate = true;
}

void MainWindow::SetFixedEdit(bool pressed) { editor_->SetFixedEdit(pressed); }

void MainWindow::SetMoveableEdit(bool pressed) { editor_->SetMoveableEdit(pressed); }

void MainWindow::SetShowMarks(bool pressed) { editor_->SetShowMarks(pressed); }

exporter::SheetRequest MainWindow::SheetOfDisplayedMonth() const {
  exporter::SheetRequest request = SheetOf(state_, location_, summer_, &files_);
  request.wall = toggles_.wall;
  return request;
}

}  // namespace orbelin::app
