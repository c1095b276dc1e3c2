// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the day panel shows for the selected day: the big date with its
// red-day colour, the text of the calendar block and the day's holidays.
#pragma once

#include <string>

#include "core/state.h"
#include "holidays/holiday_files.h"
#include "view/date_labels.h"
#include "view/holidays_view.h"

namespace orbelin::view {

struct DayTexts;

struct DayPanelInput {
  const core::ViewState* state = nullptr;
  const holidays::HolidayFiles* files = nullptr;  // may be closed: no holidays
  bool textsReady = true;
  HolidayToggles toggles;
  std::string search;  // txtSearch as typed
  // What a caller composing many days has already: the day's texts
  // (ComposeDayTexts of the selected day with the displayed year's Pascha
  // and textsReady), the moveable holidays of its Gregorian month and its
  // fixed holiday record (read from files).
  const DayTexts* texts = nullptr;
  const holidays::MoveableHolidayMonth* moveable = nullptr;
  const holidays::FixedHolidayRecord* fixed = nullptr;
};

struct DayPanel {
  DateLabels date;           // red also for red-marked holidays
  std::string pravCal;       // lblPravCal: feasts then saints, or the folk text
  std::string pravSv;        // lblPravSv: the fasts
  std::string holidayText;   // txtPrazdnik
  // The same two texts as rich text with each marked fragment in bold,
  // lines broken by <br>; empty when no search text is typed.
  std::string pravCalHtml;
  std::string pravSvHtml;
};

DayPanel ComposeDayPanel(const DayPanelInput& input);

// The calendar texts of one day, each as its producer gives it (lines ended
// or separated by carriage returns).
struct DayTexts {
  std::string feasts;  // FeastsBlock: great feasts, then "* * * * *"
  std::string saints;
  std::string fasts;
  std::string folk;    // FolkDayText
};
// For a Gregorian day, with the Pascha of paschaYear (the grid's year).
DayTexts ComposeDayTexts(core::Date gregorianDay, int paschaYear, bool textsReady = true);
// The fasts text of the last day composed, kept for the folk rules of the
// next one (they read the day before's fasts too).
struct KnownFasts {
  core::OldStyleDate day{};
  int paschaYear = 0;
  std::string text;
  bool known = false;
};
// ComposeDayTexts for a run of days: the day before's fasts are taken from
// last when it holds them, and last is left holding this day's.
DayTexts ComposeDayTexts(core::Date gregorianDay, int paschaYear, KnownFasts& last);
// The church texts alone (feasts, saints, fasts); folk is left empty.
DayTexts ComposeChurchTexts(core::Date gregorianDay, int paschaYear, bool textsReady = true);

// The old-style date of a day carried as a serial, for callers of the
// carried form. Julian 29 February of a century year such as 1900 cannot be
// carried; old-style 29 February four years on stands in for it. The texts
// of the day panel take the exact date (core::OldStyleDateOf).
core::Date ChurchDateOf(core::Date gregorianDay);

// Wraps every occurrence of fragment in "<" and ">", ignoring letter case;
// a blank fragment marks nothing. Texts are UTF-8.
std::string MarkFragment(const std::string& text, const std::string& fragment);

// MarkFragment's result as rich text: the text escaped, every marked
// occurrence with its "<" and ">" in bold, carriage returns as <br> (without
// one after the last line).
std::string MarkFragmentHtml(const std::string& text, const std::string& fragment);

// The day's texts as one line list for a label: carriage returns become
// line feeds, without a break after the last line.
std::string DisplayLines(const std::string& text);

// The Eastern block of a year (lblVost): its title, and its details as one
// line list. The year begins by China's clock wherever the user is.
struct EasternBlock {
  std::string title;    // "Год Синего Дракона"
  std::string details;  // element, Chinese name and first day
};
EasternBlock EasternBlockOf(int year);

}  // namespace orbelin::view
