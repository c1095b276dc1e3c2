// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/data_fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "cli/json.h"
#include "cli/output.h"
#include "core/paschal.h"
#include "view/sky_rows.h"
#include "view/zone_offsets.h"

namespace orbelin::cli {

core::Date OrthodoxEaster(int year) {
  const core::Ymd j = core::ToYmd(core::CalcPaskha(year, true, false, core::CalendarStyle::Gregorian));
  return core::FromJulianCalendar(j.year, j.month, j.day);
}

std::string JsonNumber(double value, int decimals) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  return std::string(buf, r.ptr);
}

namespace {

// LocalTime into buf (room for 64 bytes), its length returned: a day's JSON
// writes six of these, each once more as a JSON string.
std::size_t WriteLocalTime(char* buf, core::Date day, int minutes, double offsetHours,
                           JsonBuffer* shared = nullptr) {
  // A clock past midnight belongs to the next day.
  const core::Date date = core::DateOnly(day) + minutes / 1440;
  minutes %= 1440;
  std::string ownDate, ownZone;
  const std::string* dateText = &ownDate;  // at most 15 bytes
  const std::string* zone = &ownZone;      // at most 31
  if (shared) {
    if (!(shared->known && shared->date == date && shared->offsetHours == offsetHours)) {
      shared->dateText = IsoDate(core::ToYmd(date));
      shared->zone = view::UtcOffsetText(offsetHours);
      shared->date = date;
      shared->offsetHours = offsetHours;
      shared->known = true;
    }
    dateText = &shared->dateText;
    zone = &shared->zone;
  } else {
    ownDate = IsoDate(core::ToYmd(date));
    ownZone = view::UtcOffsetText(offsetHours);
  }
  std::size_t n = dateText->copy(buf, dateText->size());
  // Minutes stay within a day, so the hours have two digits.
  const auto two = [&](int v) {
    buf[n++] = static_cast<char>('0' + v / 10);
    buf[n++] = static_cast<char>('0' + v % 10);
  };
  buf[n++] = 'T';
  two(minutes / 60);
  buf[n++] = ':';
  two(minutes % 60);
  buf[n++] = ':';
  two(0);
  n += zone->copy(buf + n, std::min<std::size_t>(zone->size(), 64 - n));
  return n;
}

}  // namespace

std::string LocalTime(core::Date day, int minutes, double offsetHours) {
  char buf[64];
  return std::string(buf, WriteLocalTime(buf, day, minutes, offsetHours));
}

std::optional<int> ClockOf(const std::string& text) {
  const int minutes = view::ClockMinutes(text);
  if (minutes < 0) return std::nullopt;
  return minutes;
}

std::string_view JsonLocalTime(JsonBuffer& buf, core::Date day, const std::string& clock,
                               double offsetHours) {
  const std::optional<int> minutes = ClockOf(clock);
  if (!minutes) return "null";
  // Digits, dashes, colons and signs need no escape: the JSON string is the
  // text in quotes, written straight into buf.
  const std::size_t n = WriteLocalTime(buf.text.data() + 1, day, *minutes, offsetHours, &buf);
  const std::string_view text(buf.text.data() + 1, n);
  auto plain = [](char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == ':' || c == 'T';
  };
  if (!std::all_of(text.begin(), text.end(), plain)) {
    const std::string escaped = JsonString(text);
    return {buf.text.data(), escaped.copy(buf.text.data(), buf.text.size())};
  }
  buf.text[0] = '"';
  buf.text[n + 1] = '"';
  return {buf.text.data(), n + 2};
}

std::string JsonStringOrNull(const std::string& text) { return text.empty() ? "null" : JsonString(text); }

std::optional<double> TenthsOf(const std::string& text) {
  long tenths = 0;
  int digits = 0;
  // The digits up to the first blank; the mark between them may be any.
  for (std::size_t i = 0; i < text.size() && text[i] != ' ' && digits < 9; ++i) {
    if (text[i] >= '0' && text[i] <= '9') {
      tenths = tenths * 10 + (text[i] - '0');
      ++digits;
    }
  }
  if (digits < 2) return std::nullopt;
  return tenths / 10.0;
}

}  // namespace orbelin::cli
