// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text_tables.h"

#include <cstring>

#include "core/date.h"

namespace orbelin::core {

bool ReadDayHeader(std::string_view line, int& month, int& day) {
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (line.size() != 7 || line[0] != '[' || line[3] != '-' || line[6] != ']') return false;
  for (int i : {1, 2, 4, 5}) {
    if (!digit(line[static_cast<std::size_t>(i)])) return false;
  }
  month = (line[1] - '0') * 10 + (line[2] - '0');
  day = (line[4] - '0') * 10 + (line[5] - '0');
  // The longest lengths: those of a Julian leap year.
  return month >= 1 && month <= 12 && day >= 1 && day <= MonthLength(2000, month, CalendarStyle::Julian);
}

DayBlocks::DayBlocks(std::string_view text) {
  std::string_view* open = nullptr;  // the block still growing
  std::size_t openStart = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    const void* hit = std::memchr(text.data() + at, '[', text.size() - at);
    if (hit == nullptr) break;
    const std::size_t pos = static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
    at = pos + 1;
    if (pos != 0 && text[pos - 1] != '\n') continue;
    // Any line that opens with '[' ends the block above it.
    if (open != nullptr) *open = text.substr(openStart, pos - openStart);
    open = nullptr;
    const std::size_t eol = text.find('\n', pos);
    const std::string_view line = text.substr(pos, eol == std::string_view::npos ? eol : eol - pos);
    int month = 0;
    int day = 0;
    if (ReadDayHeader(line, month, day) && blocks_[month][day].data() == nullptr) {
      open = &blocks_[month][day];
      openStart = eol == std::string_view::npos ? text.size() : eol + 1;
      *open = text.substr(openStart, 0);
    }
  }
  if (open != nullptr) *open = text.substr(openStart);
}

std::string_view DayBlocks::Of(int month, int day) const {
  if (month < 1 || month > 12 || day < 1 || day > 31) return {};
  return blocks_[month][day];
}

}  // namespace orbelin::core
