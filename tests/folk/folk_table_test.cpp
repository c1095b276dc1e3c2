// SPDX-License-Identifier: GPL-3.0-or-later
#include "folk/folk_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orbelin::folk {
namespace {

using Days = std::vector<int>;

bool IsEmptyDay(const Days& empty, int day) {
  return std::find(empty.begin(), empty.end(), day) != empty.end();
}

// Days of each month without an entry, and the count of the rest, as the
// table's description lists them (February with its 29th).
struct MonthCase {
  int month;
  int length;
  int entries;
  Days empty;
};
const MonthCase kMonths[] = {
    {1, 31, 27, {1, 17, 26, 27}},
    {2, 29, 24, {5, 9, 11, 13, 26}},
    {3, 31, 24, {3, 8, 9, 11, 16, 19, 23}},
    {4, 30, 26, {5, 22, 23, 30}},
    {5, 31, 28, {4, 9, 12}},
    {6, 30, 28, {6, 7}},
    {7, 31, 26, {4, 5, 22, 23, 30}},
    {8, 31, 29, {22, 30}},
    {9, 30, 30, {}},
    {10, 31, 25, {9, 11, 16, 26, 29, 31}},
    {11, 30, 21, {2, 3, 6, 7, 13, 16, 17, 18, 26}},
    {12, 31, 19, {2, 6, 8, 11, 15, 16, 21, 23, 24, 27, 28, 30}},
};

TEST(FolkTable, CompiledTableIsClean) {
  const FolkTable table = ParseFolkTable(FolkTableBytes());
  EXPECT_TRUE(table.badLines.empty()) << table.badLines.size() << " bad lines";
  EXPECT_EQ(table.days.size(), 307u);
}

// A day looked up alone gives what reading the whole table gives it.
TEST(FolkTable, EachDayLookedUpAsTheWholeTableReadsIt) {
  std::set<std::pair<int, int>> listed;
  for (const FolkDay& day : ParseFolkTable(FolkTableBytes()).days) {
    listed.insert({day.month, day.day});
    const std::optional<FolkEntry> alone = FolkMonthEntry(day.month, day.day);
    ASSERT_TRUE(alone.has_value()) << day.month << "-" << day.day;
    EXPECT_EQ(alone->heading, day.entry.heading) << day.month << "-" << day.day;
    EXPECT_EQ(alone->secondHeading, day.entry.secondHeading) << day.month << "-" << day.day;
    EXPECT_EQ(alone->saying, day.entry.saying) << day.month << "-" << day.day;
    EXPECT_EQ(alone->secondSaying, day.entry.secondSaying) << day.month << "-" << day.day;
  }
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= 31; ++day) {
      if (listed.count({month, day}) == 0) {
        EXPECT_FALSE(FolkMonthEntry(month, day).has_value()) << month << "-" << day;
      }
    }
  }
}

TEST(FolkTable, DaysOfEachMonth) {
  for (const MonthCase& c : kMonths) {
    int entries = 0;
    for (int day = 1; day <= 31; ++day) {
      const bool expected = day <= c.length && !IsEmptyDay(c.empty, day);
      EXPECT_EQ(FolkMonthEntry(c.month, day).has_value(), expected) << c.month << "-" << day;
      if (FolkMonthEntry(c.month, day)) ++entries;
    }
    EXPECT_EQ(entries, c.entries) << "month " << c.month;
  }
}

enum class Shape { HeadingOnly, SayingOnly, TwoHeadings, TwoSayings };

struct ShapeCase {
  int month, day;
  Shape shape;
  const char* heading;        // nullptr: not checked
  const char* secondHeading;  // or second saying for TwoSayings
};
const ShapeCase kShapes[] = {
    {1, 10, Shape::HeadingOnly, "Домочадцев день.", nullptr},
    {3, 20, Shape::SayingOnly, nullptr, nullptr},
    {3, 21, Shape::SayingOnly, nullptr, nullptr},
    {4, 11, Shape::SayingOnly, nullptr, nullptr},
    {4, 26, Shape::SayingOnly, nullptr, nullptr},
    {5, 1, Shape::SayingOnly, nullptr, nullptr},
    {5, 20, Shape::SayingOnly, nullptr, nullptr},
    {6, 8, Shape::SayingOnly, nullptr, nullptr},
    {6, 18, Shape::SayingOnly, nullptr, nullptr},
    {10, 22, Shape::SayingOnly, nullptr, nullptr},
    {10, 25, Shape::SayingOnly, nullptr, nullptr},
    {11, 1, Shape::SayingOnly, nullptr, nullptr},
    {1, 21, Shape::TwoHeadings, "Василисы зимние.", "Емельяны-перезимники."},
    {5, 3, Shape::TwoHeadings, "День Федора.", "Окликанье родителей."},
    {7, 13, Shape::TwoHeadings, "День Двенадцати апостолов.", "Полупетр."},
    {9, 30, Shape::TwoHeadings, "Вера, Надежда, Любовь.", "Всесветные бабьи именины."},
    {7, 8, Shape::TwoSayings, "День Петра и Февронии.", "Наступает время большого сенокоса."},
    {7, 19, Shape::TwoSayings, "Еремеев день.", "Также день Сысоя: Сысой — ходи по земле босой."},
};

TEST(FolkTable, ShapesOfTheEntries) {
  std::set<std::pair<int, int>> special;
  for (const ShapeCase& c : kShapes) {
    special.insert({c.month, c.day});
    const std::optional<FolkEntry> e = FolkMonthEntry(c.month, c.day);
    ASSERT_TRUE(e.has_value()) << c.month << "-" << c.day;
    const bool heading = c.shape != Shape::SayingOnly;
    const bool saying = c.shape != Shape::HeadingOnly;
    EXPECT_EQ(!e->heading.empty(), heading) << c.month << "-" << c.day;
    EXPECT_EQ(!e->saying.empty(), saying) << c.month << "-" << c.day;
    EXPECT_EQ(!e->secondHeading.empty(), c.shape == Shape::TwoHeadings) << c.month << "-" << c.day;
    EXPECT_EQ(!e->secondSaying.empty(), c.shape == Shape::TwoSayings) << c.month << "-" << c.day;
    if (c.heading) {
      EXPECT_EQ(e->heading, c.heading);
    }
    if (c.shape == Shape::TwoHeadings) {
      EXPECT_EQ(e->secondHeading, c.secondHeading);
    }
    if (c.shape == Shape::TwoSayings) {
      EXPECT_EQ(e->secondSaying, c.secondHeading);
    }
  }
  // Every other entry: one heading and one saying.
  int plain = 0;
  for (const FolkDay& day : ParseFolkTable(FolkTableBytes()).days) {
    if (special.count({day.month, day.day})) continue;
    ++plain;
    const FolkEntry& e = day.entry;
    EXPECT_TRUE(!e.heading.empty() && !e.saying.empty() && e.secondHeading.empty() &&
                e.secondSaying.empty())
        << day.month << "-" << day.day;
  }
  EXPECT_EQ(plain, 289);
}

TEST(FolkTable, TellingRows) {
  struct Case {
    int month, day;
    const char* heading;
    const char* saying;  // nullptr: not checked
  };
  const Case kCases[] = {
      {1, 7, "Рождество Христово. Начало Святок.", nullptr},
      {1, 19, "Крещение Господне.", nullptr},
      {1, 25, "Татьянин день.", nullptr},
      {7, 7, "День Ивана Купала.", nullptr},
      {8, 2, "День Ильи Пророка.", nullptr},
      {8, 19, "Яблочный Спас.", nullptr},
      {10, 14, "Покров.", nullptr},
      {12, 19, "День Николы Зимнего.", nullptr},
      {12, 25, "День Спиридона Поворота. Солнцеворот.", nullptr},
      {2, 29, "День Даниила Новичка.", "Даниил Новичок умылся и нас дождем умоет."},
      {3, 1, "День Даниила Новичка.", nullptr},
      {3, 20, "", "Пасмурная погода к ночи — будет заморозок."},
  };
  for (const Case& c : kCases) {
    const std::optional<FolkEntry> e = FolkMonthEntry(c.month, c.day);
    ASSERT_TRUE(e.has_value()) << c.month << "-" << c.day;
    EXPECT_EQ(e->heading, c.heading) << c.month << "-" << c.day;
    if (c.saying) {
      EXPECT_EQ(e->saying, c.saying) << c.month << "-" << c.day;
    }
  }
  // 1 March says more than the leap day it shares its name with.
  const std::string_view march = FolkMonthEntry(3, 1)->saying;
  EXPECT_TRUE(march.starts_with("Даниил Новичок умылся и нас дождем умоет. ")) << march;
}

// The fields of one day, with the day for messages.
struct Field {
  std::string_view text;
  std::string where;
};

std::vector<Field> FieldsOf(const FolkDay& day) {
  const std::string where = std::to_string(day.month) + "-" + std::to_string(day.day);
  const FolkEntry& e = day.entry;
  std::vector<Field> fields;
  for (std::string_view text : {e.heading, e.secondHeading, e.saying, e.secondSaying}) {
    if (!text.empty()) fields.push_back({text, where});
  }
  return fields;
}

std::size_t Characters(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;  // not a continuation byte
  }));
}

// Sentences of a saying: each ends at ". ", "! " or "? ", or at the end.
std::vector<std::string_view> Sentences(std::string_view saying) {
  std::vector<std::string_view> sentences;
  std::size_t start = 0;
  for (std::size_t i = 0; i + 1 < saying.size(); ++i) {
    const char c = saying[i];
    if ((c == '.' || c == '!' || c == '?') && saying[i + 1] == ' ') {
      sentences.push_back(saying.substr(start, i + 1 - start));
      start = i + 2;
    }
  }
  if (start < saying.size()) sentences.push_back(saying.substr(start));
  return sentences;
}

// A saying says what is the day's own: a sign or proverb told on many days is
// a formula, not the day's.
TEST(FolkTableStyle, NoSentenceOnMoreThanThreeDays) {
  std::map<std::string_view, std::set<std::string>> days;
  for (const FolkDay& day : ParseFolkTable(FolkTableBytes()).days) {
    const std::string where = std::to_string(day.month) + "-" + std::to_string(day.day);
    for (std::string_view saying : {day.entry.saying, day.entry.secondSaying}) {
      for (std::string_view sentence : Sentences(saying)) days[sentence].insert(where);
    }
  }
  for (const auto& [sentence, where] : days) {
    EXPECT_LE(where.size(), 3u) << sentence << " (" << where.size() << " days)";
  }
  EXPECT_GT(days.size(), 900u);  // the sayings were split into their sentences
}

// A dash between words is "—", in every text.
TEST(FolkTableStyle, DashNotHyphen) {
  int dashes = 0;
  for (const FolkDay& day : ParseFolkTable(FolkTableBytes()).days) {
    for (const Field& f : FieldsOf(day)) {
      EXPECT_EQ(f.text.find(" - "), std::string_view::npos) << f.where << ": " << f.text;
      EXPECT_EQ(f.text.find("--"), std::string_view::npos) << f.where << ": " << f.text;
      if (f.text.find(" — ") != std::string_view::npos) ++dashes;
    }
  }
  EXPECT_GT(dashes, 100);  // the dash is there, not dropped
}

// Every line is a sentence or more: ends with . ! or ?, one blank between words,
// no blank before a stop, no typewriter quotes.
TEST(FolkTableStyle, Punctuation) {
  for (const FolkDay& day : ParseFolkTable(FolkTableBytes()).days) {
    for (const Field& f : FieldsOf(day)) {
      const char last = f.text.back();
      EXPECT_TRUE(last == '.' || last == '!' || last == '?') << f.where << ": " << f.text;
      EXPECT_EQ(f.text.find("  "), std::string_view::npos) << f.where << ": " << f.text;
      for (std::string_view bad : {" .", " ,", " :", " ;", " !", " ?", "'", "\""}) {
        EXPECT_EQ(f.text.find(bad), std::string_view::npos)
            << f.where << " has \"" << bad << "\": " << f.text;
      }
    }
  }
}

// One paragraph of a few sentences: 100 to 260 characters, but for the two
// short sayings that the table's description gives whole.
TEST(FolkTableStyle, SayingLengths) {
  const std::set<std::pair<int, int>> kShort = {{2, 29}, {3, 20}};
  for (const FolkDay& day : ParseFolkTable(FolkTableBytes()).days) {
    const std::string_view saying = day.entry.saying;
    if (saying.empty() || kShort.count({day.month, day.day})) continue;
    const std::size_t n = Characters(saying);
    EXPECT_GE(n, 100u) << day.month << "-" << day.day << ": " << saying;
    EXPECT_LE(n, 260u) << day.month << "-" << day.day << ": " << saying;
  }
}

TEST(FolkTable, OutsideTheCalendar) {
  const int kCases[][2] = {{0, 1}, {13, 1}, {1, 0}, {1, 32}, {2, 30}, {4, 31}};
  for (const auto& c : kCases)
    EXPECT_FALSE(FolkMonthEntry(c[0], c[1]).has_value()) << c[0] << "-" << c[1];
}

TEST(FolkEntryText, Composition) {
  struct Case {
    FolkEntry entry;
    const char* expected;
  };
  const Case kCases[] = {
      {{"Н.", "", "С.", ""}, "Н.\rС."},
      {{"Н.", "", "", ""}, "Н."},
      {{"", "", "С.", ""}, "С."},
      {{"Н.", "Н2.", "С.", ""}, "Н.\nН2.\rС."},
      {{"Н.", "", "С.", "С2."}, "Н.\rС.\rС2."},
      {{"Н.", "Н2.", "", ""}, "Н.\nН2."},
      {{"", "", "", ""}, ""},
  };
  for (const Case& c : kCases) EXPECT_EQ(FolkEntryText(c.entry), c.expected);
}

TEST(ParseFolkTable, ReportsMalformedLines) {
  struct Case {
    const char* text;
    std::vector<int> badLines;
    std::size_t days;
    const char* why;
  };
  const Case kCases[] = {
      {"# c\n[01-02]\nheading: H.\nsaying: S.\n\n[01-03]\nsaying: T.\n", {}, 2, "well formed"},
      {"[01-02]\nheading: H.\nremark: R.\n", {3}, 1, "unknown field"},
      {"[01-02]\nheading H.\n", {2}, 1, "field without its blank"},
      {"heading: H.\n[01-02]\nsaying: S.\n", {1}, 1, "field outside a block"},
      {"[01-02]\nsaying: S.\n[01-02]\nsaying: T.\n", {3, 4}, 1, "duplicate day"},
      {"[01-02]\nsaying: S.\nheading: H.\n", {3}, 1, "field out of order"},
      {"[01-02]\nsaying: S.\nsaying: T.\n", {3}, 1, "field given twice"},
      {"[01-02]\nheading: \n", {2}, 1, "empty field"},
      {"[01-02]\nheading: H.\r\n", {2}, 1, "carriage return"},
      {"[02-30]\nsaying: S.\n", {1, 2}, 0, "no such day"},
      {"[1-2]\nsaying: S.\n", {1, 2}, 0, "malformed header"},
      {"[01-02]\n# c\nsaying: S.\n", {2}, 1, "comment inside"},
  };
  for (const Case& c : kCases) {
    const FolkTable table = ParseFolkTable(c.text);
    EXPECT_EQ(table.badLines, c.badLines) << c.why;
    EXPECT_EQ(table.days.size(), c.days) << c.why;
  }
}

TEST(ParseFolkTable, KeepsTheFields) {
  const FolkTable table = ParseFolkTable("[07-19]\nheading: H.\nsaying: S.\nsaying2: T.\n");
  ASSERT_EQ(table.days.size(), 1u);
  const FolkDay& day = table.days[0];
  EXPECT_EQ(day.month, 7);
  EXPECT_EQ(day.day, 19);
  EXPECT_EQ(day.line, 1);
  EXPECT_EQ(day.entry.heading, "H.");
  EXPECT_EQ(day.entry.secondHeading, "");
  EXPECT_EQ(day.entry.saying, "S.");
  EXPECT_EQ(day.entry.secondSaying, "T.");
}

}  // namespace
}  // namespace orbelin::folk
