// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/day_cache.h"

#include <gtest/gtest.h>

#include <string>

#include "view/month_grid.h"

namespace orbelin::view {
namespace {

using core::CalendarStyle;
using core::Date;

struct Case {
  const char* name;
  astro::DayOffset offset;
};

// Offsets of every shape a clock may have, a change within a month among them.
std::vector<Case> Cases() {
  core::Location berlin;
  berlin.gmtOffsetHours = 1;
  const Date change = core::MakeDate(2024, 3, 15);
  return {
      {"fixed +3", [](Date) { return 3.0; }},
      {"summer time", astro::ClockOffsets(berlin, core::SummerTimeRule{})},
      {"new zone mid-month", [change](Date d) { return d < change ? 10.0 : 11.0; }},
      {"half hours west", [](Date) { return -3.5; }},
  };
}

// Each day of fourteen months asked of one cache, the old-style grid's month
// asked between the days so that its two spans keep taking each other's
// place: the same phases and moon days as the uncached functions give.
TEST(DayCacheTest, SameAsEachDayAlone) {
  for (const Case& c : Cases()) {
    DayCache cache(c.offset, nullptr);
    for (Date day = core::MakeDate(2023, 12, 1); day <= core::MakeDate(2025, 1, 31); ++day) {
      const std::optional<astro::PhaseEvent> expected = astro::PhaseOfDay(day, c.offset);
      const std::optional<astro::PhaseEvent> got = cache.PhaseOfDay(day);
      ASSERT_EQ(got.has_value(), expected.has_value()) << c.name << " " << day;
      if (got) {
        ASSERT_EQ(got->kind, expected->kind) << c.name << " " << day;
        ASSERT_EQ(got->day, expected->day) << c.name << " " << day;
        ASSERT_EQ(got->clockHours, expected->clockHours) << c.name << " " << day;
      }
      for (CalendarStyle style : {CalendarStyle::Julian, CalendarStyle::Gregorian}) {
        core::ViewState s;
        s.style = style;
        const core::Ymd t = WrittenInStyle(day, style);
        s.displayedYear = static_cast<std::int16_t>(t.year);
        s.displayedMonth = static_cast<std::uint8_t>(t.month);
        const MonthMoonLabels want = ComposeMonthMoonLabels(s, c.offset);
        const MonthMoonLabels& have = cache.MonthMoon(s);
        ASSERT_EQ(have.newMoon, want.newMoon) << c.name << " " << day;
        ASSERT_EQ(have.fullMoon, want.fullMoon) << c.name << " " << day;
      }
    }
  }
}

// A run of days through the cache, in both styles' years (Pascha of the
// old-style year at its turn), jumps back and a skipped day among them:
// the texts of each day alone, the folk rules of Maslenitsa and Lent that
// read the day before's fasts included.
TEST(DayCacheTest, TextsOfARunAreThoseOfEachDay) {
  DayCache cache([](Date) { return 3.0; }, nullptr);
  std::vector<Date> days;
  for (Date d = core::MakeDate(2026, 1, 1); d <= core::MakeDate(2026, 3, 31); ++d)
    days.push_back(d);
  days.push_back(core::MakeDate(2026, 2, 16));  // back into Maslenitsa
  days.push_back(core::MakeDate(2026, 2, 21));
  days.push_back(core::MakeDate(2026, 2, 23));  // Lent's first day, its eve skipped
  for (Date d = core::MakeDate(2025, 12, 25); d <= core::MakeDate(2026, 1, 20); ++d)
    days.push_back(d);
  for (const int year : {2025, 2026}) {
    for (const Date day : days) {
      const DayTexts want = ComposeDayTexts(day, year);
      const DayTexts got = cache.Texts(day, year);
      ASSERT_EQ(got.folk, want.folk) << day << " " << year;
      ASSERT_EQ(got.fasts, want.fasts) << day << " " << year;
      ASSERT_EQ(got.feasts, want.feasts) << day << " " << year;
      ASSERT_EQ(got.saints, want.saints) << day << " " << year;
    }
  }
}

}  // namespace
}  // namespace orbelin::view
