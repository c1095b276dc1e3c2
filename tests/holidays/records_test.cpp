// SPDX-License-Identifier: GPL-3.0-or-later
#include "holidays/records.h"

#include <gtest/gtest.h>

namespace orbelin::holidays {
namespace {

using core::MakeDate;

TEST(Records, TrimSpacesOnlyBlanks) {
  EXPECT_EQ(TrimSpaces("  a b  "), "a b");
  EXPECT_EQ(TrimSpaces("     "), "");
  EXPECT_EQ(TrimSpaces(""), "");
  EXPECT_EQ(TrimSpaces(" \ra\r "), "\ra\r");
  // Padding of every length around the stretches of eight blanks that are
  // skipped at once, on both sides of texts of one and of several letters.
  for (std::size_t before = 0; before < 20; ++before) {
    for (std::size_t after = 0; after < 20; ++after) {
      for (const std::string text : {"д", "a  b", "x"}) {
        const std::string padded = std::string(before, ' ') + text + std::string(after, ' ');
        EXPECT_EQ(TrimSpaces(padded), text) << before << " " << after;
      }
      EXPECT_EQ(TrimSpaces(std::string(before + after, ' ')), "");
    }
  }
}

TEST(Records, FreeEntry) {
  EXPECT_TRUE(IsFreeEntry({0, 0, std::string(500, ' '), false}));
  EXPECT_TRUE(IsFreeEntry({2, 1, "", false}));
  EXPECT_FALSE(IsFreeEntry({2, 1, " x ", false}));
  EXPECT_FALSE(IsFreeEntry({2, 1, "   ", true}));
}

// March 2021 starts on a Monday; February 2021 (28 days) too; February 2020
// (29 days) on a Saturday.
TEST(Records, MatchesMoveableEntry) {
  struct Case {
    int week, weekday;
    int y, m, d, monthLength;
    bool lastRuleOn, expected;
  };
  const Case kCases[] = {
      {2, 1, 2021, 3, 8, 31, true, true},    // second Monday
      {2, 1, 2021, 3, 15, 31, true, false},  // third Monday
      {2, 2, 2021, 3, 8, 31, true, false},   // right week, wrong weekday
      {1, 1, 2021, 3, 1, 31, false, true},
      {5, 1, 2021, 3, 29, 31, false, true},  // fifth Monday needs no rule
      {5, 1, 2021, 3, 22, 31, true, false},  // not the last: 29 March follows
      {5, 2, 2021, 3, 30, 31, true, true},
      {5, 2, 2021, 3, 23, 31, true, false},
      {5, 1, 2021, 2, 22, 28, true, true},    // last Monday of a 28-day month
      {5, 1, 2021, 2, 22, 28, false, false},  // same, rule off
      {4, 1, 2021, 2, 22, 28, false, true},   // it is also the fourth
      {5, 5, 2020, 2, 28, 29, true, true},    // last Friday of a leap February
      {5, 6, 2020, 2, 22, 29, true, false},   // 29 February is the last Saturday
      {5, 6, 2020, 2, 22, 28, true, true},    // the caller's month length decides
      {5, 6, 2020, 2, 29, 29, false, true},
      {0, 0, 2021, 3, 1, 31, true, false},  // never used
      {5, 0, 2021, 3, 28, 31, true, false},
  };
  for (const Case& c : kCases) {
    const MoveableHolidayEntry entry{static_cast<std::uint8_t>(c.week),
                                     static_cast<std::uint8_t>(c.weekday), "x", false};
    EXPECT_EQ(MatchesMoveableEntry(entry, MakeDate(c.y, c.m, c.d), c.monthLength, c.lastRuleOn),
              c.expected)
        << c.week << "/" << c.weekday << " " << c.y << "-" << c.m << "-" << c.d;
  }
}

TEST(Records, DayHolidayText) {
  // Monday 22 February 2021: the fourth and last Monday of the month.
  const core::Date day = MakeDate(2021, 2, 22);
  MoveableHolidayMonth month{2, {}};
  month.entries[0] = {4, 1, "  А ", false};
  month.entries[3] = {5, 1, "В", true};  // last Monday
  month.entries[5] = {4, 2, "Не сегодня", false};
  month.entries[7] = {4, 1, "   ", false};  // blank text adds nothing
  const FixedHolidayRecord fixed{53, false, " Б  "};
  const FixedHolidayRecord blank{53, false, std::string(1000, ' ')};

  struct Case {
    const FixedHolidayRecord& fixed;
    HolidayEdit edit;
    const char* expected;
  };
  const Case kCases[] = {
      // Only the ends of the join are trimmed: the fixed text's own leading
      // blank stays after the separating one.
      {fixed, HolidayEdit::None, "А В  Б"}, {fixed, HolidayEdit::Fixed, "Б"},
      {fixed, HolidayEdit::Moveable, "А"},  // last-weekday rule off, fixed text left out
      {blank, HolidayEdit::None, "А В"},    {blank, HolidayEdit::Fixed, ""},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(DayHolidayText(month, c.fixed, day, 28, c.edit), c.expected)
        << static_cast<int>(c.edit);
  }
  EXPECT_EQ(DayHolidayText(MoveableHolidayMonth{}, blank, day, 28, HolidayEdit::None), "");
}

}  // namespace
}  // namespace orbelin::holidays
