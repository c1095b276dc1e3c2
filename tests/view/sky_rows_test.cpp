// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/sky_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "astro/moon.h"
#include "tests/astro/meeus_phases.h"

namespace orbelin::view {
namespace {

using core::MakeDate;

const core::Location kMoscow{55, 45, 37, 37, 3};
const core::Location kNorth70{70, 0, 30, 0, 3};
const core::Location kNorth60{60, 0, 30, 0, 3};
const core::Location kSydney{-33, 52, 151, 12, 10};
const core::SummerTimeRule kEuropean{};  // last Sunday of March to last Sunday of October

SkyRows Rows(core::Date day, const core::Location& place, const char* point = ",",
             core::CalendarStyle style = core::CalendarStyle::Gregorian) {
  core::ViewState state;
  state.selectedDate = day;
  state.style = style;
  // The grid may show another year than the day (an old-style December).
  state.displayedYear = static_cast<std::int16_t>(core::Year(day) - 1);
  state.referenceYear = state.displayedYear;
  const SkyInput in{&state, &place, &kEuropean, point};
  return ComposeSkyRows(in);
}

// Moscow, 25 April 2003: the worked day of the astronomy, checked against
// published tables (sunrise 6:02, sunset 20:55 summer time).
TEST(SkyRows, MoscowWorkedDay) {
  const SkyRows r = Rows(MakeDate(2003, 4, 25), kMoscow);
  EXPECT_EQ(r.sun.rise, "  6 : 02");
  EXPECT_EQ(r.sun.set, "20 : 55");
  EXPECT_EQ(r.sun.length, "14 : 53");
  EXPECT_FALSE(r.sun.polar);
  EXPECT_EQ(r.twilight.caption, "Сумерки:");
  EXPECT_EQ(r.twilight.period, "4:24 - 22:34");
  EXPECT_EQ(r.moonRiseSet.rise, "  5 : 08");
  EXPECT_EQ(r.moonRiseSet.set, "13 : 32");
  EXPECT_FALSE(r.moonRiseSet.setFirst);
  EXPECT_EQ(r.moon.caption, "IV фаза");  // Latin letters only
  EXPECT_EQ(r.moon.captionTip, "Фаза Луны");
  EXPECT_EQ(r.moon.detail, "23,9 дн");
  EXPECT_EQ(r.moon.detailTip, "Возраст Луны в полдень");
  EXPECT_FALSE(r.moon.event);
  EXPECT_EQ(r.moon.picture, 27);
  EXPECT_EQ(r.sunConstellation.name, "Овен");
  EXPECT_EQ(r.moonConstellation.name, "Козерог");
}

TEST(SkyRows, MoonCaptionsAndEvents) {
  struct Case {
    core::Date day;
    const char* caption;
    const char* detail;
    const char* detailTip;
  };
  // April 2003 at Moscow: new moon 1 April 23:19, first quarter 10 April 3:40,
  // full moon 16 April 23:36, last quarter 23 April 16:18 (local summer time);
  // on Universal Time, ΔT (64 s) earlier than the theory's dynamical time.
  const Case kCases[] = {
      {MakeDate(2003, 4, 1), "Новолуние", "23 : 19", "Новолуние"},
      {MakeDate(2003, 4, 2), "I фаза", "0,5 дн", "Возраст Луны в полдень"},
      {MakeDate(2003, 4, 10), "I четверть", "  3 : 40", "I четверть"},
      {MakeDate(2003, 4, 11), "II фаза", "8,7 дн", "Возраст Луны в полдень"},
      {MakeDate(2003, 4, 16), "Полнолуние", "23 : 36", "Полнолуние"},
      {MakeDate(2003, 4, 17), "III фаза", "15,4 дн", "Возраст Луны в полдень"},
      {MakeDate(2003, 4, 23), "Посл. четв.", "16 : 19", "Последняя четверть"},
      // Full moon on 31 December 2009, published 22:13 at Moscow: the next
      // midnight is that of 1 January 2010.
      {MakeDate(2009, 12, 31), "Полнолуние", "22 : 13", "Полнолуние"},
      {MakeDate(2010, 1, 1), "III фаза", "15,4 дн", "Возраст Луны в полдень"},
  };
  for (const Case& c : kCases) {
    const SkyRows r = Rows(c.day, kMoscow);
    EXPECT_EQ(r.moon.caption, c.caption) << core::Day(c.day);
    EXPECT_EQ(r.moon.detail, c.detail) << core::Day(c.day);
    EXPECT_EQ(r.moon.detailTip, c.detailTip) << core::Day(c.day);
  }
  EXPECT_EQ(Rows(MakeDate(2003, 4, 2), kMoscow, ".").moon.detail, "0.5 дн");
}

TEST(SkyRows, PolarDayNightAndWhiteNights) {
  const SkyRows june = Rows(MakeDate(2003, 6, 21), kNorth70);
  EXPECT_TRUE(june.sun.polar);
  EXPECT_EQ(june.sun.rise, "Полярный");
  EXPECT_EQ(june.sun.set, "день");
  EXPECT_EQ(june.sun.length, "");
  EXPECT_EQ(june.twilight.caption, "Сутки");
  EXPECT_EQ(june.twilight.period, "Светло");
  const SkyRows december = Rows(MakeDate(2003, 12, 21), kNorth70);
  EXPECT_EQ(december.sun.rise, "Полярная");
  EXPECT_EQ(december.sun.set, "ночь");
  EXPECT_TRUE(december.moonRiseSet.never);
  EXPECT_EQ(december.moonRiseSet.neverUpper, "Не");
  EXPECT_EQ(december.moonRiseSet.neverLower, "восходит");
  const SkyRows white = Rows(MakeDate(2003, 6, 21), kNorth60);
  EXPECT_FALSE(white.sun.polar);
  EXPECT_EQ(white.twilight.caption, "Сутки");
  EXPECT_EQ(white.twilight.period, "Светло");
}

TEST(SkyRows, MoonSetBeforeRiseAndMissingSet) {
  const SkyRows early = Rows(MakeDate(2003, 4, 5), kMoscow);  // sets 0:33, rises 8:06
  EXPECT_TRUE(early.moonRiseSet.setFirst);
  const SkyRows noSet = Rows(MakeDate(2003, 4, 6), kMoscow);
  EXPECT_EQ(noSet.moonRiseSet.set, "  - - - - ");
  EXPECT_FALSE(noSet.moonRiseSet.setFirst);
  const SkyRows noRise = Rows(MakeDate(2003, 4, 19), kMoscow);
  EXPECT_EQ(noRise.moonRiseSet.rise, "  - - - - ");
}

TEST(SkyRows, SouthernMirror) {
  EXPECT_EQ(Rows(MakeDate(2003, 4, 10), kMoscow).moon.picture, 9);
  EXPECT_EQ(Rows(MakeDate(2003, 4, 10), kSydney).moon.picture, 34 - 9);
  EXPECT_EQ(Rows(MakeDate(2003, 4, 2), kSydney).moon.picture, 1);  // a new moon is not mirrored
}

// The rows describe the selected day whatever year and style the grid shows.
TEST(SkyRows, IndependentOfTheGrid) {
  const SkyRows a = Rows(MakeDate(2003, 1, 5), kMoscow, ",", core::CalendarStyle::Julian);
  const SkyRows b = Rows(MakeDate(2003, 1, 5), kMoscow, ",", core::CalendarStyle::Gregorian);
  EXPECT_EQ(a.sun.rise, b.sun.rise);
  EXPECT_EQ(a.moonRiseSet.rise, b.moonRiseSet.rise);
  EXPECT_EQ(a.moon.detail, b.moon.detail);
}

TEST(MonthMoonLabels, SingleDateStandsSecond) {
  core::ViewState state;
  core::MonthLengths lengths;
  state.displayedYear = 2003;
  state.displayedMonth = 4;
  state.selectedDate = MakeDate(2003, 4, 25);
  const MonthMoonLabels april = ComposeMonthMoonLabels(state, lengths, kMoscow, kEuropean);
  EXPECT_EQ(april.newMoon[0], "");
  EXPECT_EQ(april.newMoon[1], "1");
  EXPECT_EQ(april.fullMoon[0], "");
  EXPECT_EQ(april.fullMoon[1], "16");
  state.displayedMonth = 5;
  const MonthMoonLabels may = ComposeMonthMoonLabels(state, lengths, kMoscow, kEuropean);
  EXPECT_EQ(may.newMoon[0], "1");
  EXPECT_EQ(may.newMoon[1], "31");
  EXPECT_EQ(may.fullMoon[1], "16");
}

const core::SummerTimeRule kNoSummer{false, 3, 10, 5, 5, 0, 0};

SkyRows RowsAt(core::Date day, float offset) {
  core::ViewState state;
  state.selectedDate = day;
  state.displayedYear = static_cast<std::int16_t>(core::Year(day));
  state.referenceYear = state.displayedYear;
  const core::Location place{50, 0, 0, 0, offset};
  const SkyInput in{&state, &place, &kNoSummer, ","};
  return ComposeSkyRows(in);
}

MonthMoonLabels LabelsAt(int year, int month, float offset,
                         core::CalendarStyle style = core::CalendarStyle::Gregorian) {
  core::ViewState state;
  state.displayedYear = static_cast<std::int16_t>(year);
  state.displayedMonth = static_cast<std::uint8_t>(month);
  state.style = style;
  state.selectedDate = MakeDate(year, month, 1);
  core::MonthLengths lengths;
  lengths.SetFebruary(year, style);
  return ComposeMonthMoonLabels(state, lengths, {50, 0, 0, 0, offset}, kNoSummer);
}

bool Lists(const std::array<std::string, 2>& labels, int day) {
  return labels[0] == std::to_string(day) || labels[1] == std::to_string(day);
}

// Phases in the last minutes before a local midnight or just after one:
// the panel shows the event with its time on the instant's own day, and the
// grid lists that day. Published instants (UT): full moon 28 April 1991
// 20:58, new moon 8 June 2013 15:56, full moon 3 August 2020 15:59, full
// moon 4 April 1996 0:07.
TEST(PhaseDays, PanelAndGridAtMidnight) {
  constexpr int kPublishedMinutes = 2;  // the theory's seconds and the table's rounding
  struct Case {
    core::Date day;
    float offset;
    const char* caption;
    const char* time;
  };
  const Case kCases[] = {
      {MakeDate(1991, 4, 28), 3, "Полнолуние", "23 : 58"},
      {MakeDate(2013, 6, 8), 8, "Новолуние", "23 : 56"},
      {MakeDate(2020, 8, 3), 8, "Полнолуние", "23 : 59"},
      {MakeDate(1996, 4, 4), 0, "Полнолуние", "  0 : 07"},
  };
  for (const Case& c : kCases) {
    const SkyRows r = RowsAt(c.day, c.offset);
    EXPECT_EQ(r.moon.caption, c.caption) << core::Day(c.day);
    EXPECT_NEAR(ClockMinutes(r.moon.detail), ClockMinutes(c.time), kPublishedMinutes)
        << core::Day(c.day);
    for (core::Date other : {c.day - 1, c.day + 1}) {
      EXPECT_FALSE(RowsAt(other, c.offset).moon.event) << core::Day(other);
    }
    const MonthMoonLabels m = LabelsAt(core::Year(c.day), core::Month(c.day), c.offset);
    const bool full = std::string(c.caption) == "Полнолуние";
    EXPECT_TRUE(Lists(full ? m.fullMoon : m.newMoon, core::Day(c.day))) << core::Day(c.day);
    EXPECT_FALSE(Lists(full ? m.fullMoon : m.newMoon, core::Day(c.day) - 1)) << core::Day(c.day);
  }
}

// Every phase from 1990 to 2030 at four offsets: the panel shows it on the
// local day of its instant with a time of that day, no neighbouring day
// claims it, and the grid lists exactly the new and full moons of each
// month. The phases are enumerated from Meeus's mean phases (ch. 49).
TEST(PhaseDays, SweepOf1990To2030) {
  static const char* const kCaptions[] = {"Новолуние", "I четверть", "Полнолуние", "Посл. четв."};
  const float kOffsets[] = {-5, 0, 3, 8};
  constexpr double kSerialZero = 2415018.5;
  const double from = MakeDate(1990, 1, 1) + kSerialZero;
  const double to = MakeDate(2031, 1, 1) + kSerialZero;
  for (float offset : kOffsets) {
    const astro::DayOffset fixed = [offset](core::Date) { return offset; };
    // Expected labels per month (year * 12 + month - 1): new and full days.
    std::map<int, std::array<std::vector<int>, 2>> months;
    int phases = 0;
    for (double k = testing::NearestLunation(from); testing::MeanPhase(k) < to; k += 0.25) {
      const double mean = testing::MeanPhase(k);
      const auto kind =
          static_cast<astro::PhaseKind>(static_cast<int>(std::round((k - std::floor(k)) * 4)));
      const std::optional<double> instant = astro::PhaseInstant(mean - 1, mean + 1, kind);
      ASSERT_TRUE(instant) << k;
      const astro::PhaseEvent e = astro::LocalPhase(*instant, kind, fixed);
      if (core::Year(e.day) < 1990 || core::Year(e.day) > 2030) continue;
      ++phases;
      const SkyRows r = RowsAt(e.day, offset);
      const int i = static_cast<int>(kind);
      double clock = e.clockHours;
      ASSERT_EQ(r.moon.caption, kCaptions[i]) << k << " at " << offset;
      ASSERT_EQ(r.moon.detail, astro::HoursText(clock)) << k << " at " << offset;
      if (e.clockHours < 1 || e.clockHours >= 23) {
        const core::Date other = e.clockHours < 1 ? e.day - 1 : e.day + 1;
        ASSERT_NE(RowsAt(other, offset).moon.caption, kCaptions[i]) << k << " at " << offset;
      }
      if (kind == astro::PhaseKind::NewMoon || kind == astro::PhaseKind::FullMoon) {
        const core::Ymd d = core::ToYmd(e.day);
        months[d.year * 12 + d.month - 1][i / 2].push_back(d.day);
      }
    }
    EXPECT_GT(phases, 2000);
    for (int year = 1990; year <= 2030; ++year) {
      for (int month = 1; month <= 12; ++month) {
        const auto& expected = months[year * 12 + month - 1];
        const MonthMoonLabels m = LabelsAt(year, month, offset);
        const std::array<std::string, 2>* got[2] = {&m.newMoon, &m.fullMoon};
        for (int j = 0; j < 2; ++j) {
          std::array<std::string, 2> want;
          const std::vector<int>& days = expected[static_cast<std::size_t>(j)];
          if (days.size() == 1) want[1] = std::to_string(days[0]);
          if (days.size() == 2) want = {std::to_string(days[0]), std::to_string(days[1])};
          ASSERT_EQ(*got[j], want) << year << "-" << month << " kind " << j * 2 << " at " << offset;
        }
      }
    }
  }
}

TEST(ClockMinutes, ReadsPanelTimes) {
  EXPECT_EQ(ClockMinutes("  6 : 02"), 362);
  EXPECT_EQ(ClockMinutes("23:59:59"), 23 * 60 + 59);
  EXPECT_EQ(ClockMinutes("  - - - - "), -1);
  // Texts that are not the program's own clocks read as sscanf reads them.
  struct Case {
    const char* text;
    int minutes;
  };
  const Case kCases[] = {{"8:26", 506}, {"0008:0030", 510}, {"00008:30", 510}, {"12345:00", 740700},
                         {"8:-5", 475}, {"\t8:26", 506},    {"+8:30", 510},    {"8 : 3 0", 510},
                         {"8:", -1},    {":30", -1},        {"", -1},          {"8.30", -1},
                         {"8::30", -1}, {"8:\t30", 510},    {"23:5x", 1385},   {"1 2 : 0 0", 720}};
  for (const Case& c : kCases) EXPECT_EQ(ClockMinutes(c.text), c.minutes) << c.text;
}

}  // namespace
}  // namespace orbelin::view
