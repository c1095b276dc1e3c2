// SPDX-License-Identifier: GPL-3.0-or-later
#include "official/official_days.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/date.h"
#include "official/official_table.h"

namespace orbelin::official {
namespace {

std::string MonthDay(core::Date day) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d-%02d", core::Month(day), core::Day(day));
  return text;
}

// The weekdays that are days off and the Saturdays and Sundays that work,
// as "MM-DD MM-DD ...".
struct YearShape {
  std::string weekdaysOff;
  std::string weekendsWorked;
};

YearShape ShapeOf(Country country, int year) {
  YearShape shape;
  for (int month = 1; month <= 12; ++month) {
    const auto days = OfficialMonth(country, year, month);
    for (int d = 1; d <= core::MonthLength(year, month, core::CalendarStyle::Gregorian); ++d) {
      const core::Date day = core::MakeDate(year, month, d);
      const OfficialDay& o = days[static_cast<std::size_t>(d)];
      const bool weekend = core::Weekday(day) >= 6;
      std::string& list = weekend ? shape.weekendsWorked : shape.weekdaysOff;
      if ((!weekend && o.DayOff()) || (weekend && o.kind == DayKind::MovedWorkingDay)) {
        list += (list.empty() ? "" : " ") + MonthDay(day);
      }
    }
  }
  return shape;
}

// Each year as the published production calendars give it (the decree of
// the year named in the table); 2027 has no decree yet, so the holidays and
// the statutory move only.
TEST(OfficialDays, PublishedYears) {
  struct Case {
    Country country;
    int year;
    const char* weekdaysOff;
    const char* weekendsWorked;
  };
  const Case kCases[] = {
      // Before 2005: 1-2 January, 1-2 May, 7 November and 12 December, every holiday moved by law.
      {Country::Russia, 2003, "01-01 01-02 01-03 01-06 01-07 02-24 03-10 05-01 05-02 05-09 06-12 06-13 11-07 12-12",
       "01-04 01-05 06-21"},
      {Country::Russia, 2004, "01-01 01-02 01-07 02-23 03-08 05-03 05-04 05-10 06-14 11-08 12-13", ""},
      {Country::Russia, 2005, "01-03 01-04 01-05 01-06 01-07 01-10 02-23 03-07 03-08 05-02 05-09 05-10 06-13 11-04",
       "03-05 05-14"},
      {Country::Russia, 2015, "01-01 01-02 01-05 01-06 01-07 01-08 01-09 02-23 03-09 05-01 05-04 05-11 06-12 11-04", ""},
      {Country::Russia, 2020,
       "01-01 01-02 01-03 01-06 01-07 01-08 02-24 03-09 05-01 05-04 05-05 05-11 06-12 06-24 07-01 11-04", ""},
      {Country::Russia, 2024,
       "01-01 01-02 01-03 01-04 01-05 01-08 02-23 03-08 04-29 04-30 05-01 05-09 05-10 06-12 11-04 12-30 12-31",
       "04-27 11-02 12-28"},
      {Country::Russia, 2025,
       "01-01 01-02 01-03 01-06 01-07 01-08 05-01 05-02 05-08 05-09 06-12 06-13 11-03 11-04 12-31", "11-01"},
      {Country::Russia, 2027, "01-01 01-04 01-05 01-06 01-07 01-08 02-23 03-08 05-03 05-10 06-14 11-04", ""},
      {Country::Belarus, 2018,
       "01-01 01-02 03-08 03-09 04-16 04-17 04-30 05-01 05-09 07-02 07-03 11-07 12-24 12-25 12-31",
       "01-20 03-03 04-14 04-28 07-07 12-22 12-29"},
      {Country::Belarus, 2019, "01-01 01-07 03-08 05-01 05-06 05-07 05-08 05-09 07-03 11-07 11-08 12-25",
       "05-04 05-11 11-16"},
      {Country::Belarus, 2020, "01-01 01-02 01-06 01-07 04-27 04-28 05-01 07-03 12-25", "01-04 04-04"},
      {Country::Belarus, 2021, "01-01 01-07 01-08 03-08 05-10 05-11", "01-16 05-15"},
      {Country::Belarus, 2022, "01-07 03-07 03-08 05-02 05-03 05-09 11-07", "03-12 05-14"},
      {Country::Belarus, 2023, "01-02 03-08 04-24 04-25 05-01 05-08 05-09 07-03 11-06 11-07 12-25",
       "04-29 05-13 11-11"},
      {Country::Belarus, 2024, "01-01 01-02 03-08 05-01 05-09 05-13 05-14 07-03 11-07 12-25", "05-18"},
      {Country::Belarus, 2025, "01-01 01-02 01-06 01-07 04-28 04-29 05-01 05-09 07-03 07-04 11-07 12-25 12-26",
       "01-11 04-26 07-12 12-20"},
      {Country::Belarus, 2026, "01-01 01-02 01-07 04-20 04-21 05-01 07-03 12-25", "04-25"},
      {Country::Kazakhstan, 2023,
       "01-02 01-03 03-08 03-21 03-22 03-23 05-01 05-08 05-09 06-28 07-06 07-07 08-30 10-25 12-18", "07-01"},
      {Country::Kazakhstan, 2024,
       "01-01 01-02 03-08 03-21 03-22 03-25 05-01 05-07 05-08 05-09 07-08 08-30 10-25 12-16", "05-04"},
      {Country::Kazakhstan, 2025,
       "01-01 01-02 01-03 01-07 03-10 03-21 03-24 03-25 05-01 05-07 05-09 06-06 07-07 09-01 10-27 12-16", "01-05"},
      // No act moved a day in 2026: Nauryz on a weekend gives 24 and 25 March by law.
      {Country::Kazakhstan, 2026,
       "01-01 01-02 01-07 03-09 03-23 03-24 03-25 05-01 05-07 05-11 05-27 07-06 08-31 10-26 12-16", ""},
  };
  for (const Case& c : kCases) {
    const YearShape shape = ShapeOf(c.country, c.year);
    EXPECT_EQ(shape.weekdaysOff, c.weekdaysOff) << static_cast<int>(c.country) << " " << c.year;
    EXPECT_EQ(shape.weekendsWorked, c.weekendsWorked) << static_cast<int>(c.country) << " " << c.year;
  }
}

// What the day panel names: the holiday, and the other end of each move.
TEST(OfficialDays, KindsAndOtherEnds) {
  struct Case {
    Country country;
    core::Ymd day;
    DayKind kind;
    core::Ymd other;  // {0,0,0}: none
    const char* name;
  };
  const Case kCases[] = {
      {Country::Russia, {2024, 2, 23}, DayKind::Holiday, {}, "День защитника Отечества"},
      {Country::Russia, {2024, 1, 6}, DayKind::Holiday, {}, "Новогодние каникулы"},  // stays off, moved on too
      {Country::Russia, {2024, 5, 10}, DayKind::MovedDayOff, {2024, 1, 6}, ""},
      {Country::Russia, {2024, 4, 27}, DayKind::MovedWorkingDay, {2024, 4, 29}, ""},
      {Country::Russia, {2015, 3, 9}, DayKind::MovedDayOff, {2015, 3, 8}, ""},  // by law
      // 23 February 2013 fell on a Saturday; the law gave Monday, the decree took it to May.
      {Country::Russia, {2013, 2, 25}, DayKind::MovedWorkingDay, {2013, 5, 10}, ""},
      {Country::Russia, {2013, 5, 10}, DayKind::MovedDayOff, {2013, 2, 25}, ""},
      // Before 2013 the January holidays moved as well.
      {Country::Russia, {2011, 1, 10}, DayKind::MovedDayOff, {2011, 1, 2}, ""},
      {Country::Russia, {2004, 11, 7}, DayKind::Holiday, {}, "День согласия и примирения"},
      {Country::Russia, {2005, 11, 4}, DayKind::Holiday, {}, "День народного единства"},
      {Country::Russia, {2004, 11, 4}, DayKind::Ordinary, {}, ""},
      {Country::Russia, {2020, 6, 24}, DayKind::DeclaredDayOff, {},
       "Нерабочий день: день парада Победы (указ Президента РФ от 29.05.2020 № 345)"},
      {Country::Belarus, {2024, 1, 7}, DayKind::Holiday, {}, "Рождество Христово (православное Рождество)"},
      {Country::Belarus, {2025, 4, 29}, DayKind::Holiday, {}, "Радуница"},
      {Country::Belarus, {2025, 1, 11}, DayKind::MovedWorkingDay, {2025, 1, 6}, ""},
      {Country::Kazakhstan, {2025, 1, 5}, DayKind::MovedWorkingDay, {2025, 1, 3}, ""},
      {Country::Kazakhstan, {2024, 6, 16}, DayKind::Holiday, {}, "Курбан айт"},
      {Country::None, {2024, 2, 23}, DayKind::Ordinary, {}, ""},
  };
  for (const Case& c : kCases) {
    const OfficialDay o = OfficialDayOf(c.country, core::MakeDate(c.day));
    const std::string where = std::to_string(c.day.year) + "-" + std::to_string(c.day.month) + "-" +
                              std::to_string(c.day.day);
    EXPECT_EQ(o.kind, c.kind) << where;
    EXPECT_EQ(std::string(o.name), c.name) << where;
    if (c.other.year != 0) {
      EXPECT_EQ(o.other, core::MakeDate(c.other)) << where;
    }
  }
}

TEST(OfficialDays, PublishedYearsAndDecrees) {
  EXPECT_EQ(LastPublishedYear(Country::Russia), 2026);
  EXPECT_EQ(LastPublishedYear(Country::Belarus), 2026);
  EXPECT_EQ(LastPublishedYear(Country::Kazakhstan), 2026);
  EXPECT_FALSE(TransfersUnpublished(Country::Russia, 2026));
  EXPECT_TRUE(TransfersUnpublished(Country::Russia, 2027));
  EXPECT_FALSE(TransfersUnpublished(Country::Russia, 1990));  // before its first holiday: nothing to publish
  EXPECT_FALSE(TransfersUnpublished(Country::Belarus, 2026));
  EXPECT_TRUE(TransfersUnpublished(Country::Belarus, 2027));
  EXPECT_TRUE(TransfersUnpublished(Country::Kazakhstan, 2027));
  EXPECT_FALSE(TransfersUnpublished(Country::Russia, 2001));  // before the first decree: no note
  EXPECT_FALSE(TransfersUnpublished(Country::Kazakhstan, 2022));  // before the table's first year
  EXPECT_FALSE(TransfersUnpublished(Country::None, 2030));
  EXPECT_EQ(DecreeOf(Country::Russia, 2024), "Постановление Правительства РФ от 10.08.2023 № 1314");
  EXPECT_EQ(DecreeOf(Country::Russia, 2027), "");
  EXPECT_EQ(DecreeOf(Country::Russia, 2002), "");
}

TEST(OfficialDays, CountryOfFirstStartZone) {
  struct Case {
    const char* zone;
    Country country;
  };
  const Case kCases[] = {
      {"Europe/Moscow", Country::Russia},     {"Asia/Vladivostok", Country::Russia},
      {"Europe/Kaliningrad", Country::Russia}, {"Asia/Anadyr", Country::Russia},
      {"Europe/Minsk", Country::Belarus},     {"Asia/Almaty", Country::Kazakhstan},
      {"Asia/Oral", Country::Kazakhstan},     {"Europe/Kiev", Country::None},
      {"Europe/Simferopol", Country::None},   {"Etc/UTC", Country::None},
      {"", Country::None},                    {"europe/moscow", Country::None},
  };
  for (const Case& c : kCases) EXPECT_EQ(CountryOfZone(c.zone), c.country) << c.zone;
}

// The compiled table: every line read, each country's decrees one a year up
// to its last year, each transfer landing on a weekday that becomes a day
// off and leaving its first day off or working.
TEST(OfficialTable, Shape) {
  const OfficialTable table = ParseOfficialTable(OfficialTableBytes());
  EXPECT_TRUE(table.badLines.empty()) << "first bad line " << table.badLines.front();
  ASSERT_EQ(table.countries.size(), 3u);
  for (const CountryTable& country : table.countries) {
    ASSERT_FALSE(country.decrees.empty());
    int expected = country.decrees.front().year;
    for (const Decree& decree : country.decrees) {
      EXPECT_EQ(decree.year, expected++) << "line " << decree.line;
      for (const Transfer& t : decree.transfers) {
        const core::Date to = core::MakeDate(t.to);
        EXPECT_LE(core::Weekday(to), 5) << "line " << t.line;
        EXPECT_EQ(OfficialDayOf(country.country, to).kind, DayKind::MovedDayOff) << "line " << t.line;
        const DayKind from = OfficialDayOf(country.country, core::MakeDate(t.from)).kind;
        EXPECT_TRUE(from == DayKind::Holiday || from == DayKind::MovedWorkingDay) << "line " << t.line;
      }
    }
    EXPECT_EQ(country.lastYear, expected - 1);
    for (const HolidayRule& rule : country.holidays) EXPECT_FALSE(rule.name.empty());
  }
}

TEST(OfficialTable, RefusesBrokenLines) {
  const std::string text =
      "holiday 2000- 01-01 keep Before any country\n"  // 1
      "country XX\n"                                   // 2
      "country RU\n"
      "holiday 2000- 02-30 keep Нет такого дня\n"  // 4
      "holiday 2000-1999 01-01 keep Годы назад\n"  // 5
      "holiday 2000- 01-05..02-01 keep Два месяца\n"  // 6
      "holiday 2000- 01-01 maybe Правило\n"        // 7
      "holiday 2000- P+9 keep Радуница\n"
      "transfer 2001-01-06 2001-01-08\n"           // 9: no decree yet
      "decree 2001 Постановление\n"
      "transfer 2002-01-06 2002-01-08\n"           // 11: another year
      "transfer 2001-01-06 2001-01-08 extra\n"     // 12
      "last 20x1\n"                                // 13
      "dayoff 2001-01-09 \n";                      // 14
  const OfficialTable table = ParseOfficialTable(text);
  EXPECT_EQ(table.badLines, (std::vector<int>{1, 2, 4, 5, 6, 7, 9, 11, 12, 13, 14}));
  ASSERT_EQ(table.countries.size(), 1u);
  EXPECT_EQ(table.countries[0].holidays.size(), 1u);
}

}  // namespace
}  // namespace orbelin::official
