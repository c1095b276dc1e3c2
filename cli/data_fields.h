// SPDX-License-Identifier: GPL-3.0-or-later
// The data beside the display texts of the JSON output: ISO 8601 dates and
// local times with their offset, numbers as JSON numbers, null where there
// is none. Never written through the C locale, so that every locale gives
// the same bytes.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/date.h"

namespace orbelin::cli {

// The Gregorian day of the Orthodox Easter of a year (its Julian date
// carried over).
core::Date OrthodoxEaster(int year);

// A JSON number with the given digits after the point.
std::string JsonNumber(double value, int decimals);

// "2027-01-03T08:59:00+03:00": minutes since the local midnight of a
// Gregorian day, on a clock offsetHours from UTC.
std::string LocalTime(core::Date day, int minutes, double offsetHours);

// Minutes since midnight of a clock text ("8:26", " 6 : 02"); nothing for a
// text that holds no time (" - - - - ", "----").
std::optional<int> ClockOf(const std::string& text);

// Room for JsonLocalTime (a local time is at most 64 bytes, each at most
// six when escaped), and the date and offset texts of the last time written,
// which the other times of the day share.
struct JsonBuffer {
  std::array<char, 400> text;
  bool known = false;
  core::Date date = 0;
  double offsetHours = 0;
  std::string dateText, zone;
};
// LocalTime of a clock text as a JSON string written into buf, or null.
std::string_view JsonLocalTime(JsonBuffer& buf, core::Date day, const std::string& clock,
                               double offsetHours);

// A JSON string, or null when text is empty.
std::string JsonStringOrNull(const std::string& text);

// The number of a display text with one decimal, such as "23,9 дн" or
// "23.9 дн", whatever its decimal mark.
std::optional<double> TenthsOf(const std::string& text);

}  // namespace orbelin::cli
