// SPDX-License-Identifier: GPL-3.0-or-later
#include "holidays/records.h"

namespace orbelin::holidays {
namespace {

// The trimmed join of two texts with one space between them.
std::string JoinTrimmed(std::string_view left, std::string_view right) {
  std::string joined(left);
  joined += ' ';
  joined += right;
  return std::string(TrimSpaces(joined));
}

}  // namespace

std::string_view TrimSpaces(std::string_view text) {
  // A record is padded with hundreds of blanks, and the month grid trims
  // every day's: eight are compared at a time.
  constexpr std::string_view kEight = "        ";
  std::size_t first = 0;
  std::size_t end = text.size();
  while (end - first >= kEight.size() && text.substr(first, kEight.size()) == kEight)
    first += kEight.size();
  while (first < end && text[first] == ' ') ++first;
  if (first == end) return {};
  while (end - first >= kEight.size() &&
         text.substr(end - kEight.size(), kEight.size()) == kEight) {
    end -= kEight.size();
  }
  while (text[end - 1] == ' ') --end;
  return text.substr(first, end - first);
}

bool IsFreeEntry(const MoveableHolidayEntry& entry) {
  return !entry.damaged && TrimSpaces(entry.text).empty() && !entry.isRedDay;
}

namespace {

// The text with every CR LF and lone CR as LF.
std::string WithLfEnds(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

bool SameHolidayText(std::string_view stored, std::string_view edited) {
  return TrimSpaces(WithLfEnds(stored)) == TrimSpaces(WithLfEnds(edited));
}

bool MatchesMoveableEntry(const MoveableHolidayEntry& entry, core::Date date, int monthLength,
                          bool lastRuleOn) {
  if (entry.damaged || entry.weekday != core::Weekday(date)) return false;
  const int day = core::Day(date);
  const int week = (day - 1) / 7 + 1;  // [1:5]
  if (entry.weekOfMonth == week) return true;
  return lastRuleOn && entry.weekOfMonth == kLastWeekOfMonth && day + 7 > monthLength;
}

std::string DayHolidayText(const MoveableHolidayMonth& month, const FixedHolidayRecord& fixed,
                           core::Date date, int monthLength, HolidayEdit edit) {
  if (edit == HolidayEdit::Fixed) return std::string(TrimSpaces(fixed.text));
  const bool lastRuleOn = edit != HolidayEdit::Moveable;
  std::string text;
  for (const MoveableHolidayEntry& entry : month.entries) {
    if (MatchesMoveableEntry(entry, date, monthLength, lastRuleOn)) {
      text = JoinTrimmed(text, entry.text);
    }
  }
  if (edit == HolidayEdit::None) text = JoinTrimmed(text, fixed.text);
  return text;
}

}  // namespace orbelin::holidays
