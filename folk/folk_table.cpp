// SPDX-License-Identifier: GPL-3.0-or-later
#include "folk/folk_table.h"

#include <array>

#include "core/date.h"
#include "core/text_tables.h"

namespace orbelin::folk {
namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';



struct Field {
  std::string_view prefix;
  std::string_view FolkEntry::*member;
};

// In the order the lines must come.
constexpr std::array<Field, 4> kFields = {{
    {"heading: ", &FolkEntry::heading},
    {"heading2: ", &FolkEntry::secondHeading},
    {"saying: ", &FolkEntry::saying},
    {"saying2: ", &FolkEntry::secondSaying},
}};

// Index into kFields of the line's field, or -1.
int FieldOf(std::string_view line) {
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    if (line.starts_with(kFields[i].prefix)) return static_cast<int>(i);
  }
  return -1;
}

bool IsCleanValue(std::string_view value) {
  if (value.empty() || value.find_first_of("\r\t") != std::string_view::npos) return false;
  return value.front() != ' ' && value.back() != ' ';
}

}  // namespace

FolkTable ParseFolkTable(std::string_view text) {
  FolkTable table;
  std::array<std::array<bool, 32>, 13> seen{};
  int lastField = -1;       // of the current block
  bool inBlock = false;     // false also under a rejected header
  bool pastHeader = false;  // comments only come before the first header
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++number;
    if (line.empty()) continue;
    if (line.front() == '#') {
      if (pastHeader) table.badLines.push_back(number);
      continue;
    }
    if (line.front() == '[') {
      FolkDay day;
      pastHeader = true;
      inBlock = false;
      if (core::ReadDayHeader(line, day.month, day.day) && !seen[day.month][day.day]) {
        seen[day.month][day.day] = true;
        day.line = number;
        table.days.push_back(day);
        inBlock = true;
        lastField = -1;
      } else {
        table.badLines.push_back(number);
      }
      continue;
    }
    const int field = FieldOf(line);
    if (!inBlock || field <= lastField) {
      table.badLines.push_back(number);
      continue;
    }
    const std::string_view value = line.substr(kFields[field].prefix.size());
    if (!IsCleanValue(value)) {
      table.badLines.push_back(number);
      continue;
    }
    table.days.back().entry.*kFields[field].member = value;
    lastField = field;
  }
  return table;
}

std::optional<FolkEntry> FolkMonthEntry(int month, int day) {
  if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  // Only the headers are found at first use, and a day's fields are read
  // when first asked: one day's answer does not pay for the year's. The
  // program asks from one thread.
  static const core::DayBlocks blocks(FolkTableBytes());
  struct Read {
    bool done = false;
    std::optional<FolkEntry> entry;
  };
  static std::array<std::array<Read, 32>, 13> read;
  Read& r = read[month][day];
  if (r.done) return r.entry;
  r.done = true;
  const std::string_view block = blocks.Of(month, day);
  if (block.data() == nullptr) return std::nullopt;
  FolkEntry entry;
  int lastField = -1;
  std::string_view rest = block;
  while (!rest.empty()) {
    const std::size_t end = rest.find(kLf);
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    // As the full parse reads them; the shape test keeps the rest out.
    const int field = FieldOf(line);
    if (field <= lastField) continue;
    const std::string_view value = line.substr(kFields[field].prefix.size());
    if (!IsCleanValue(value)) continue;
    entry.*kFields[field].member = value;
    lastField = field;
  }
  r.entry = entry;
  return r.entry;
}

std::string FolkEntryText(const FolkEntry& entry) {
  std::string text(entry.heading);
  if (!entry.secondHeading.empty()) {
    text += kLf;
    text += entry.secondHeading;
  }
  if (!entry.saying.empty()) {
    if (!text.empty()) text += kCr;
    text += entry.saying;
  }
  if (!entry.secondSaying.empty()) {
    text += kCr;
    text += entry.secondSaying;
  }
  return text;
}

}  // namespace orbelin::folk
