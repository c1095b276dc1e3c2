// SPDX-License-Identifier: GPL-3.0-or-later
// The month grid with its navigation: the year and month lists and their
// arrows, the weekday captions and 37 day cells, the style switch, Today and
// the coming-up button, the Easter and moon-phase lines under the grid.
#pragma once

#include <QWidget>
#include <array>

#include "view/day_hints.h"
#include "widgets/window_context.h"

class QComboBox;
class QFrame;
class QGridLayout;
class QKeyEvent;
class QToolButton;

namespace orbelin::app {

class DayCell;
class GridButtonsWidget;
class MonthFootWidget;

class MonthGridWidget : public QWidget {
  Q_OBJECT

 public:
  MonthGridWidget(WindowContext context, QWidget* parent);
  ~MonthGridWidget() override;

  // The years and the month names, put in without change signals.
  void FillLists();
  // Lays out the weekday captions and cells for the first day of the week.
  void SetDayLabel(core::FirstWeekday first);
  // FillMonthGrid: the displayed month from the lists; marksOnly keeps the
  // captions and the lines under the grid.
  void Fill(bool marksOnly);
  void UpdateStyleLabel();

  int YearIndex() const;
  int MonthIndex() const;
  // Chooses a year (index from the first year), its text in the edit line.
  void ShowYearIndex(int index);
  void ShowMonthIndex(int index);
  // Moves both lists without refilling the grid on the way.
  void SetListsQuietly(int yearIndex, int monthIndex);
  // The typed year text differs from the chosen item.
  bool YearTextTyped() const;
  void ValidateTypedYear();
  // The displayed year and month as the lists show them.
  void ReadDisplayed();

  bool CellSelectable(int cell) const;
  QString Caption(int cell) const;
  // The Gregorian day a cell with a caption shows.
  core::Date DayOf(int cell) const;
  // The cell whose caption is day, or -1.
  int CellOfDay(int day) const;
  view::CellColor CellColorOf(int cell) const;
  void SetCellColor(int cell, view::CellColor color);
  // Frames the cell and makes its day the selected one; false when it is
  // empty or framed already.
  bool Select(int cell);

  // Today's cell carries its mark on every fill; tests pass a fixed day.
  void SetToday(core::Date today);
  // The year list, the month list and the grid, in the order Tab visits them;
  // then the buttons under the grid.
  QList<QWidget*> FocusChain() const;
  QList<QWidget*> ButtonChain() const;

 signals:
  void cellClicked(int cell);
  void cellRightClicked(int cell);
  void yearChanged();
  void monthChanged();
  void styleSwitchRequested();
  void todayRequested();
  void comingUpRequested();
  // Keys on the focused grid: arrows step days, Page Up/Down months,
  // Ctrl+Page Up/Down years; Home asks for today.
  void stepRequested(view::DayStep step, int count);
  void cellMenuRequested(int cell, const QPoint& globalPos, bool byMouse);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void StepYear(int delta);
  void StepMonth(int delta);
  bool GridKey(const QKeyEvent& key);
  // The grid's background: the palette's base, warmed for the old style.
  QColor GridBackground() const;
  QColor CellColorOn(view::CellColor color) const;
  void DescribeCells();
  void ShowNeighbourDay(int cell);

  WindowContext ctx_;
  core::Date today_ = 0;
  bool feb28Clicked_ = false;
  int wheelRest_ = 0;  // eighths of a degree not yet stepped
  QComboBox* cboYear_ = nullptr;
  QComboBox* cboMonth_ = nullptr;
  QToolButton* imgYUp_ = nullptr;
  QToolButton* imgYDown_ = nullptr;
  QToolButton* imgMUp_ = nullptr;
  QToolButton* imgMDown_ = nullptr;
  QGridLayout* gridLayout_ = nullptr;
  QFrame* gridFrame_ = nullptr;
  std::array<DayCell*, core::kGridCells> lblDay_{};
  // What each cell's colour means; the drawn colour may be a readable shade.
  std::array<view::CellColor, core::kGridCells> cellColors_{};
  std::array<QLabel*, 7> label1_{};
  std::array<QLabel*, 6> lblWeek_{};
  // The official line of each cell, for the screen reader.
  std::array<QString, core::kGridCells> notes_;
  GridButtonsWidget* buttons_ = nullptr;
  MonthFootWidget* foot_ = nullptr;
};

}  // namespace orbelin::app
