// SPDX-License-Identifier: GPL-3.0-or-later
#include "church/saints_table.h"

#include <array>
#include <optional>

#include "core/date.h"
#include "core/text_tables.h"

namespace orbelin::church {
namespace {

bool IsCleanEntry(std::string_view line) {
  if (line.find_first_of("\r\t") != std::string_view::npos) return false;
  return line.front() != ' ' && line.back() != ' ';
}

}  // namespace

SaintsTable ParseSaintsTable(std::string_view text) {
  SaintsTable table;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++number;
    if (line.empty()) continue;
    if (line.front() == '#') {
      if (!table.days.empty()) table.badLines.push_back(number);
      continue;
    }
    if (line.front() == '[') {
      SaintsDay day;
      if (core::ReadDayHeader(line, day.month, day.day)) {
        day.line = number;
        table.days.push_back(day);
      } else {
        table.badLines.push_back(number);
      }
      continue;
    }
    if (table.days.empty() || !IsCleanEntry(line)) {
      table.badLines.push_back(number);
      continue;
    }
    table.days.back().entries.push_back(line);
  }
  return table;
}

std::span<const std::string_view> MonthSaints(int month, int day) {
  if (month < 1 || month > 12 || day < 1 || day > 31) return {};
  // Only the headers are found at first use, and a day's lines are split
  // when first asked: one day's answer does not pay for the year's. The
  // program asks from one thread.
  static const core::DayBlocks blocks(SaintsTableBytes());
  static std::array<std::array<std::optional<std::vector<std::string_view>>, 32>, 13> split;
  std::optional<std::vector<std::string_view>>& entries = split[month][day];
  if (entries) return *entries;
  entries.emplace();
  std::string_view rest = blocks.Of(month, day);
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    // As the full parse reads them; the shape test keeps the rest out.
    if (!line.empty() && line.front() != '#' && IsCleanEntry(line)) entries->push_back(line);
  }
  return *entries;
}

}  // namespace orbelin::church
