// SPDX-License-Identifier: GPL-3.0-or-later
// MonthSaints: the fixed saints of each old-style day, read from the text
// table data/saints.txt that the build compiles into the program.
//
// Format (UTF-8, LF line ends): a header line "[MM-DD]" for every old-style
// day from [01-01] to [12-31], [02-29] included, in calendar order; under it
// one line per entry in display order. Blank lines are ignored; "#" lines
// are comments, allowed only before the first header.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace orbelin::church {

// The bytes of data/saints.txt (generated at build time).
std::string_view SaintsTableBytes();

struct SaintsDay {
  int month = 0;  // [1:12]
  int day = 0;    // [1:31]
  int line = 0;   // 1-based line of the header
  std::vector<std::string_view> entries;
};

struct SaintsTable {
  std::vector<SaintsDay> days;  // in the order of the text
  // 1-based numbers of the lines that break the format: an entry before the
  // first header, a comment after it, a malformed header or day, a carriage
  // return, a tab, or a blank at either end of an entry.
  std::vector<int> badLines;
};

// Splits a table text into its days as written; views point into text.
SaintsTable ParseSaintsTable(std::string_view text);

// The entries of an old-style month (1..12) and day (1..31), in display
// order; empty for a day the table leaves empty or does not have.
std::span<const std::string_view> MonthSaints(int month, int day);

}  // namespace orbelin::church
