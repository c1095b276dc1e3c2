// SPDX-License-Identifier: GPL-3.0-or-later
// FolkMonthTable: the fixed days of the folk calendar, read from the text
// table data/folk.txt that the build compiles into the program.
//
// Format (UTF-8, LF line ends): a header line "[MM-DD]" per day that has an
// entry, keyed by the new-style date of the old-style day in 1900-2099; under
// it the field lines "heading: ", "heading2: ", "saying: ", "saying2: " in
// this order, each a non-empty line, a field left out when empty. Blank
// lines are ignored; "#" lines are comments, allowed only before the first
// header.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbelin::folk {

// The bytes of data/folk.txt (generated at build time).
std::string_view FolkTableBytes();

// One day of a month table; every field may be empty.
struct FolkEntry {
  std::string_view heading;
  std::string_view secondHeading;
  std::string_view saying;
  std::string_view secondSaying;
};

struct FolkDay {
  int month = 0;  // [1:12]
  int day = 0;    // [1:31]
  int line = 0;   // 1-based line of the header
  FolkEntry entry;
};

struct FolkTable {
  std::vector<FolkDay> days;  // in the order of the text
  // 1-based numbers of the lines that break the format: a field before the
  // first header, an unknown field or line, a field out of order or given
  // twice, an empty field, a malformed header, a day given a second time, a
  // comment after the first header, a carriage return or a tab.
  std::vector<int> badLines;
};

// Splits a table text into its days as written; views point into text.
FolkTable ParseFolkTable(std::string_view text);

// The entry of month (1..12) and day (1..31) of the compiled table, or
// none for a day without one.
std::optional<FolkEntry> FolkMonthEntry(int month, int day);

// The entry's text: heading, LF and second heading, CR and saying (only
// after a heading), CR and second saying.
std::string FolkEntryText(const FolkEntry& entry);

}  // namespace orbelin::folk
