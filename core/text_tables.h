// SPDX-License-Identifier: GPL-3.0-or-later
// Shapes shared by the text tables compiled into the program.
#pragma once

#include <array>
#include <string_view>

namespace orbelin::core {

// A day header "[MM-DD]" naming a day that a leap year has (29 February
// included); false for anything else.
bool ReadDayHeader(std::string_view line, int& month, int& day);

// The lines under each day header of a table, up to the next line that
// opens with '[': found by the headers alone, so that looking up one day
// never parses the others. A day's first header wins; views point into text.
class DayBlocks {
 public:
  explicit DayBlocks(std::string_view text);
  // Empty for a day without a header, or out of range.
  std::string_view Of(int month, int day) const;

 private:
  std::array<std::array<std::string_view, 32>, 13> blocks_{};
};

}  // namespace orbelin::core
