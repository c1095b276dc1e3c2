// SPDX-License-Identifier: GPL-3.0-or-later
// What consecutive days share, computed once per month or year: for a
// caller that composes many days at one place (the command-line tool, a
// year's list). The caller owns it for one clock and one state of the
// holiday files; nothing here is global.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "astro/moon.h"
#include "folk/eastern.h"
#include "holidays/holiday_files.h"
#include "view/day_panel.h"
#include "view/sky_rows.h"

namespace orbelin::view {

class DayCache {
 public:
  // offset: the local clock's UTC offset, as given to ComposeSkyRows. files
  // may be null or closed: no holidays.
  DayCache(astro::DayOffset offset, const holidays::HolidayFiles* files);
  DayCache(const DayCache&) = delete;
  DayCache& operator=(const DayCache&) = delete;

  const astro::DayOffset& Offset() const { return offset_; }
  // astro::PhaseOfDay of a Gregorian day with the cache's offset.
  std::optional<astro::PhaseEvent> PhaseOfDay(core::Date day);
  // ComposeMonthMoonLabels of the displayed month with the cache's offset.
  const MonthMoonLabels& MonthMoon(const core::ViewState& state);
  // The Sun's and the Moon's hourly samples, for SkyInput::samples.
  astro::HourSamples& Samples() { return samples_; }
  // ComposeDayTexts of a day; the day before's fasts, which its folk rules
  // read, are kept from the day composed before it.
  DayTexts Texts(core::Date gregorianDay, int paschaYear) {
    return ComposeDayTexts(gregorianDay, paschaYear, fasts_);
  }
  // folk::EasternYearCaptions of a year.
  const folk::EasternCaptions& Eastern(int year);
  // HolidayFiles::ReadMoveable of a month (1..12).
  const holidays::MoveableHolidayMonth& Moveable(int month);
  // HolidayFiles::ReadFixed of a record number; each record read once.
  const holidays::FixedHolidayRecord& Fixed(int recordNumber);

 private:
  // The four phases whose local day lies in first..last, by kind.
  struct Phases {
    core::Date first = 0, last = -1;
    std::array<std::vector<astro::PhaseEvent>, 4> byKind;
  };
  const Phases& PhasesOf(core::Date first, core::Date last);
  // offset_ of a day, each day's computed once while the searches ask for
  // it again and again (a summer-time rule takes a dozen dates to judge).
  double OffsetOf(core::Date day);

  astro::DayOffset offset_;
  struct KnownOffset {
    core::Date day = -1e9;  // no day: a serial never asked for
    double hours = 0;
  };
  std::array<KnownOffset, 128> offsets_;
  const holidays::HolidayFiles* files_;
  // Two spans: the Gregorian month of the day and the displayed month,
  // which differ in the old style.
  std::array<Phases, 2> phases_;
  std::size_t nextPhases_ = 0;
  struct MoonKey {
    int year = 0, month = 0;
    core::CalendarStyle style{};
    bool operator==(const MoonKey&) const = default;
  };
  std::optional<MoonKey> moonKey_;
  MonthMoonLabels moon_;
  astro::HourSamples samples_;
  KnownFasts fasts_;
  std::optional<int> easternYear_;
  folk::EasternCaptions eastern_;
  std::optional<int> moveableMonth_;
  holidays::MoveableHolidayMonth moveable_;
  std::vector<std::optional<holidays::FixedHolidayRecord>> fixed_;  // by record number
  holidays::FixedHolidayRecord noRecord_;
};

}  // namespace orbelin::view
