// SPDX-License-Identifier: GPL-3.0-or-later
// The table of public holidays and decreed transfers of days off,
// data/official.txt, compiled into the program.
//
// Format (UTF-8, LF line ends, fields split by single blanks; "#" lines and
// blank lines are ignored):
//   country RU|BY|KZ            starts a country's block
//   last YYYY                   the last year whose transfers are published
//   holiday YEARS DAYS RULE NAME
//       YEARS: 2005 | 2005- | 1992-2004 (the years the holiday is in force)
//       DAYS:  MM-DD | MM-DD..MM-DD (within one month) | P+N (N days after
//              the Orthodox Pascha, a Gregorian date)
//       RULE:  move (a holiday on a Saturday or Sunday moves the day off to
//              the next working day) | keep (it does not)
//   dayoff YYYY-MM-DD NAME      a day off declared once
//   decree YYYY TEXT            the act that sets the year's transfers (or
//                               the words that none was needed); one per
//                               year from the first to the last
//   transfer YYYY-MM-DD YYYY-MM-DD
//       under a decree, both in its year: the day off moves from the first
//       day (which becomes a working day unless it is a holiday) to the
//       second.
#pragma once

#include <string_view>
#include <vector>

#include "core/date.h"

namespace orbelin::official {

// The bytes of data/official.txt (generated at build time).
std::string_view OfficialTableBytes();

enum class Country { None, Russia, Belarus, Kazakhstan };

struct HolidayRule {
  int firstYear = 0;
  int lastYear = 0;      // 9999 when open-ended
  int month = 0;         // 0 for a day counted from Pascha
  int firstDay = 0;      // or the offset from Pascha
  int lastDay = 0;
  bool moves = false;    // a weekend occurrence moves the day off
  std::string_view name;
};

struct DayOffRule {
  core::Ymd day{};
  std::string_view name;
};

struct Transfer {
  core::Ymd from{};
  core::Ymd to{};
  int line = 0;
};

struct Decree {
  int year = 0;
  std::string_view text;
  std::vector<Transfer> transfers;
  int line = 0;
};

struct CountryTable {
  Country country = Country::None;
  int lastYear = 0;
  std::vector<HolidayRule> holidays;
  std::vector<DayOffRule> daysOff;
  std::vector<Decree> decrees;  // in the order of the text
};

struct OfficialTable {
  std::vector<CountryTable> countries;
  // 1-based numbers of the lines that break the format.
  std::vector<int> badLines;
};

// Splits a table text as written; views point into text.
OfficialTable ParseOfficialTable(std::string_view text);

// The compiled-in table, parsed on first use; nullptr for Country::None.
const CountryTable* TableOf(Country country);

}  // namespace orbelin::official
