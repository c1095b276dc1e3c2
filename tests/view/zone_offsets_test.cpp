// SPDX-License-Identifier: GPL-3.0-or-later
// The local clock from the system's time-zone database, and the sky rows of
// a place in a zone against the same place on a plain offset.
#include "view/zone_offsets.h"

#include <gtest/gtest.h>

#include <string>

#include "astro/moon.h"
#include "view/sky_rows.h"

namespace orbelin::view {
namespace {

using core::MakeDate;

core::Location Place(int latDeg, int latMin, int lonDeg, int lonMin, const char* zone) {
  core::Location l{static_cast<std::int16_t>(latDeg), static_cast<std::uint8_t>(latMin),
                   static_cast<std::int16_t>(lonDeg), static_cast<std::uint8_t>(lonMin), 0};
  l.zoneId = zone;
  return l;
}

SkyRows Rows(core::Date day, const core::Location& place, const core::SummerTimeRule& rule) {
  core::ViewState state;
  state.selectedDate = day;
  state.displayedYear = static_cast<std::int16_t>(core::Year(day));
  state.referenceYear = state.displayedYear;
  const SkyInput in{&state, &place, &rule, ","};
  return ComposeSkyRows(in);
}

// Offsets as tzdata has them: Moscow +3 with summer time until 2010, +4 all
// year 2011-2014, +3 since; Volgograd +4 2011-2014, +3 2014-2018, +4 2018-2020,
// +3 since; Yekaterinburg +6 2011-2014, +5 since; Minsk +2 with summer time
// until 2010, +3 since 2011.
struct ClockCase {
  const char* zone;
  int year, month, day;
  double hours;
};
const ClockCase kClockCases[] = {
    {"Europe/Moscow", 1985, 7, 1, 4},
    {"Europe/Moscow", 1985, 1, 1, 3},
    {"Europe/Moscow", 2010, 7, 1, 4},
    {"Europe/Moscow", 2010, 12, 1, 3},
    {"Europe/Moscow", 2012, 7, 1, 4},
    {"Europe/Moscow", 2012, 1, 1, 4},
    {"Europe/Moscow", 2016, 7, 1, 3},
    {"Europe/Moscow", 2016, 1, 1, 3},
    {"America/New_York", 2020, 1, 15, -5},
    {"America/New_York", 2020, 7, 15, -4},
    {"Australia/Sydney", 2020, 1, 15, 11},
    {"Australia/Sydney", 2020, 7, 15, 10},
    {"Europe/Volgograd", 2012, 7, 1, 4},
    {"Europe/Volgograd", 2016, 7, 1, 3},
    {"Europe/Volgograd", 2019, 7, 1, 4},
    {"Europe/Volgograd", 2022, 7, 1, 3},
    {"Asia/Yekaterinburg", 2013, 1, 15, 6},
    {"Asia/Yekaterinburg", 2016, 1, 15, 5},
    {"Europe/Minsk", 2010, 1, 15, 2},
    {"Europe/Minsk", 2010, 7, 15, 3},
    {"Europe/Minsk", 2012, 1, 15, 3},
    {"Asia/Kathmandu", 2020, 3, 1, 5.75},
    {"Pacific/Kiritimati", 2020, 3, 1, 14},
    {"Pacific/Chatham", 2020, 7, 1, 12.75},
    // The day of a change counts with the offset it ends with, as the
    // summer-time rule's start day does.
    {"Europe/Berlin", 2021, 3, 28, 2},
    {"Europe/Berlin", 2021, 10, 31, 1},
    // Before the first transition, the earliest standard offset of the
    // data, not the mean time of the place.
    {"America/New_York", 1500, 6, 1, -5},
    {"Europe/Moscow", 1200, 6, 1, 9017.0 / 3600},
};

TEST(ZoneOffsets, OffsetOfTheDayFromTheDatabase) {
  for (const ClockCase& c : kClockCases) {
    const astro::DayOffset offset = ZoneOffsets(c.zone);
    ASSERT_TRUE(offset) << c.zone;
    EXPECT_DOUBLE_EQ(offset(MakeDate(c.year, c.month, c.day)), c.hours)
        << c.zone << " " << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(ZoneOffsets, UnknownZonesFallBackToTheRule) {
  for (const char* id : {"", "Foo/Bar", "Europe/Moscow ", "../../etc/passwd"}) {
    EXPECT_FALSE(IsKnownZone(id)) << id;
    EXPECT_FALSE(ZoneOffsets(id)) << id;
    core::Location l;
    l.zoneId = id;
    const core::SummerTimeRule rule;
    EXPECT_EQ(LocalClock(l, rule)(MakeDate(2020, 7, 1)), 3) << id;  // +2 and summer time
    EXPECT_EQ(LocalClock(l, rule)(MakeDate(2020, 1, 1)), 2) << id;
  }
}

TEST(ZoneOffsets, OffsetTexts) {
  struct Case {
    double hours;
    const char* text;
  };
  const Case kCases[] = {{3, "+03:00"},
                         {0, "+00:00"},
                         {-3.5, "-03:30"},
                         {5.75, "+05:45"},
                         {14, "+14:00"},
                         {-12, "-12:00"},
                         {-0.5, "-00:30"},
                         {9017.0 / 3600, "+02:30"},
                         // Offsets no zone has, from a damaged setting: all their digits.
                         {99 + 59.0 / 60, "+99:59"},
                         {100, "+100:00"},
                         {-123.5, "-123:30"}};
  for (const Case& c : kCases) EXPECT_EQ(UtcOffsetText(c.hours), c.text) << c.hours;
}

// A place in a zone reads its sky exactly as the same place on the plain
// offset the zone has that day: the sunrise of Moscow on 1 July is at +4 in
// 1985, 2010 and 2012, at +3 in 2016.
TEST(ZoneOffsets, SkyRowsFollowTheZonesOffsetOfTheDay) {
  struct Case {
    core::Location place;
    int year, month, day;
    float hours;
    const char* sunrise;  // about, local clock: an hour apart where the offset is
  };
  const core::Location moscow = Place(55, 45, 37, 37, "Europe/Moscow");
  const core::Location newYork = Place(40, 43, -74, 0, "America/New_York");
  const core::Location sydney = Place(-33, 52, 151, 12, "Australia/Sydney");
  const core::Location volgograd = Place(48, 43, 44, 30, "Europe/Volgograd");
  const core::Location yekaterinburg = Place(56, 51, 60, 36, "Asia/Yekaterinburg");
  const Case kCases[] = {
      {moscow, 1985, 7, 1, 4, "  4 : 45"},         {moscow, 2010, 7, 1, 4, "  4 : 45"},
      {moscow, 2012, 7, 1, 4, "  4 : 45"},         {moscow, 2016, 7, 1, 3, "  3 : 45"},
      {newYork, 2020, 1, 15, -5, "  7 : 19"},      {newYork, 2020, 7, 15, -4, "  5 : 37"},
      {sydney, 2020, 1, 15, 11, "  6 : 03"},       {sydney, 2020, 7, 15, 10, "  7 : 00"},
      {volgograd, 2013, 7, 1, 4, "  5 : 02"},      {volgograd, 2016, 7, 1, 3, "  4 : 02"},
      {yekaterinburg, 2013, 1, 15, 6, " 10 : 23"}, {yekaterinburg, 2016, 1, 15, 5, "  9 : 23"},
  };
  core::SummerTimeRule none;
  none.observed = false;
  for (const Case& c : kCases) {
    const core::Date day = MakeDate(c.year, c.month, c.day);
    core::Location plain = c.place;
    plain.zoneId.clear();
    plain.gmtOffsetHours = c.hours;
    // The zone's own rows ignore the rule: pass one that would add an hour.
    const SkyRows zoned = Rows(day, c.place, core::SummerTimeRule{});
    const SkyRows fixed = Rows(day, plain, none);
    const std::string where =
        c.place.zoneId + " " + std::to_string(c.year) + "-" + std::to_string(c.month);
    EXPECT_EQ(zoned.sun.rise, fixed.sun.rise) << where;
    EXPECT_EQ(zoned.sun.set, fixed.sun.set) << where;
    EXPECT_EQ(zoned.twilight.period, fixed.twilight.period) << where;
    EXPECT_EQ(zoned.moonRiseSet.rise, fixed.moonRiseSet.rise) << where;
    EXPECT_EQ(zoned.moon.detail, fixed.moon.detail) << where;
    EXPECT_EQ(zoned.moon.caption, fixed.moon.caption) << where;
    // The hour of the clock itself: a wrong offset is an hour off.
    const int got = ClockMinutes(zoned.sun.rise);
    const int want = ClockMinutes(c.sunrise);
    EXPECT_NEAR(got, want, 6) << where << " " << zoned.sun.rise;
  }
}

// The grid's moon days and the panel's event come from the same clock. The
// full moon of 25 February 2013 at 20:26 UTC is on the 26th at 0:26 by
// Moscow's +4 of that winter, on the 25th at 23:26 by the old +3 rule.
TEST(ZoneOffsets, PhaseDaysFollowTheZone) {
  core::ViewState state;
  state.displayedYear = 2013;
  state.displayedMonth = 2;
  const core::Location moscow = Place(55, 45, 37, 37, "Europe/Moscow");
  core::Location rule = moscow;
  rule.zoneId.clear();
  rule.gmtOffsetHours = 3;
  const core::SummerTimeRule european;
  EXPECT_EQ(ComposeMonthMoonLabels(state, core::MonthLengths{}, moscow, european).fullMoon[1],
            "26");
  EXPECT_EQ(ComposeMonthMoonLabels(state, core::MonthLengths{}, rule, european).fullMoon[1], "25");

  const SkyRows on26 = Rows(MakeDate(2013, 2, 26), moscow, european);
  EXPECT_EQ(on26.moon.caption, "Полнолуние");
  EXPECT_EQ(on26.moon.detail, "  0 : 26");
  EXPECT_FALSE(Rows(MakeDate(2013, 2, 25), moscow, european).moon.event);
  EXPECT_EQ(Rows(MakeDate(2013, 2, 25), rule, european).moon.detail, "23 : 26");
}

}  // namespace
}  // namespace orbelin::view
