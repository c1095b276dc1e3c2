// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text_tables.h"

#include <gtest/gtest.h>

namespace orbelin::core {
namespace {

TEST(DayBlocks, FindsEachDaysLinesByItsHeader) {
  const DayBlocks blocks(
      "# [01-01] in a comment is not a header\n"
      "[01-01]\nfirst\nsecond [x]\n"
      "[01-02]\n"
      "[13-40]\nunder a bad header\n"
      "[01-03]\nthird\n"
      "[01-01]\nagain\n"
      "[02-29]\nleap");
  struct Case {
    int month, day;
    const char* lines;  // nullptr: no header
  };
  const Case kCases[] = {
      {1, 1, "first\nsecond [x]\n"},  // a '[' inside a line does not end the block
      {1, 2, ""},                     // a header with nothing under it
      {1, 3, "third\n"},              // a bad header ends the block above, its lines go nowhere
      {2, 29, "leap"},                // the last line without its line end
      {1, 4, nullptr},
      {0, 1, nullptr},
      {12, 32, nullptr},
  };
  for (const Case& c : kCases) {
    const std::string_view block = blocks.Of(c.month, c.day);
    if (c.lines == nullptr) {
      EXPECT_EQ(block.data(), nullptr) << c.month << "-" << c.day;
    } else {
      EXPECT_NE(block.data(), nullptr) << c.month << "-" << c.day;
      EXPECT_EQ(block, c.lines) << c.month << "-" << c.day;
    }
  }
}

TEST(DayBlocks, AHeaderAtTheVeryEndHasAnEmptyBlock) {
  const DayBlocks blocks("[03-01]\nx\n[03-02]");
  EXPECT_EQ(blocks.Of(3, 1), "x\n");
  EXPECT_NE(blocks.Of(3, 2).data(), nullptr);
  EXPECT_TRUE(blocks.Of(3, 2).empty());
  EXPECT_EQ(DayBlocks("").Of(3, 1).data(), nullptr);
}

}  // namespace
}  // namespace orbelin::core
