// SPDX-License-Identifier: GPL-3.0-or-later
#include "church/saints_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "church/saints.h"
#include "core/date.h"

namespace orbelin::church {
namespace {

constexpr int kDaysInLeapYear = 366;

// The four saints of the Julian leap day.
const std::set<std::string> kLeapDaySaints = {
    "Прп. Кассиана Римлянина (435)",
    "Прп. Иоанна, нареченного Варсонофием, еп. Дамасского (V)",
    "Мч. Феоктириста (VIII)",
    "Девпетерувской иконы Божией Матери (1392)",
};

// Every entry that the moveable stages can add: run them on empty days over
// a full 532-year paschal cycle and split what they add.
std::set<std::string> RuleTexts() {
  std::set<std::string> texts;
  for (int year = 1601; year <= 2132; ++year) {
    for (core::Date j = core::MakeDate(year, 1, 1); j < core::MakeDate(year + 1, 1, 1); ++j) {
      const std::string added = MoveableSaints(j, year, "");
      std::size_t start = 0;
      while (start <= added.size()) {
        const std::size_t end = std::min(added.find('\r', start), added.size());
        if (end > start) texts.insert(added.substr(start, end - start));
        start = end + 1;
      }
    }
  }
  for (const std::string& leap : kLeapDaySaints) texts.erase(leap);
  return texts;
}

TEST(SaintsTable, Shape) {
  const SaintsTable table = ParseSaintsTable(SaintsTableBytes());
  EXPECT_TRUE(table.badLines.empty()) << "first bad line " << table.badLines.front();
  ASSERT_EQ(table.days.size(), static_cast<std::size_t>(kDaysInLeapYear));

  // Headers from 1 January to 31 December of a leap year, in order.
  core::Date expected = core::MakeDate(2000, 1, 1);
  for (const SaintsDay& day : table.days) {
    const core::Ymd ymd = core::ToYmd(expected);
    EXPECT_EQ(day.month * 100 + day.day, ymd.month * 100 + ymd.day) << "line " << day.line;
    expected += 1;
  }

  for (const SaintsDay& day : table.days) {
    std::set<std::string_view> seen;
    for (std::string_view entry : day.entries) {
      EXPECT_FALSE(entry.empty()) << "line " << day.line;
      EXPECT_EQ(entry.find_first_of("\r\n"), std::string_view::npos) << entry;
      EXPECT_TRUE(seen.insert(entry).second)
          << "twice on " << day.month << "-" << day.day << ": " << entry;
    }
  }
}

// One style on every day: «» quotes, an en dash in ranges of years and
// centuries, one form of the stock phrases, balanced brackets.
TEST(SaintsTable, OneStyle) {
  const char* const kNeverUsed[] = {
      "'",  "\"", "всея России", "во Святом Крещении", "во св. крещении", "исповедника", "  ",
      " ,", "( ", " )"};
  const auto numeral = [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) ||
           std::string_view("IVXLC").find(c) != std::string_view::npos;
  };
  for (const SaintsDay& day : ParseSaintsTable(SaintsTableBytes()).days) {
    for (std::string_view entry : day.entries) {
      for (const char* never : kNeverUsed) {
        EXPECT_EQ(entry.find(never), std::string_view::npos) << never << " in " << entry;
      }
      int quotes = 0;
      int parens = 0;
      for (std::size_t i = 0; i < entry.size(); ++i) {
        const char c = entry[i];
        if (c == '(') ++parens;
        if (c == ')') --parens;
        if (entry.substr(i, 2) == "«") ++quotes;
        if (entry.substr(i, 2) == "»") --quotes;
        EXPECT_TRUE(parens >= 0 && parens <= 1 && quotes >= 0 && quotes <= 1) << entry;
        // A hyphen between two numbers, Arabic or Roman, is a range: it takes an en dash.
        if (c == '-' && i > 0 && i + 1 < entry.size()) {
          EXPECT_FALSE(numeral(entry[i - 1]) && numeral(entry[i + 1])) << entry;
        }
      }
      EXPECT_EQ(parens, 0) << entry;
      EXPECT_EQ(quotes, 0) << entry;
    }
  }
}

// The entries of the table and those the moveable stages add.
std::vector<std::string> EveryEntry() {
  const std::set<std::string> rules = RuleTexts();
  std::vector<std::string> entries(rules.begin(), rules.end());
  for (const SaintsDay& day : ParseSaintsTable(SaintsTableBytes()).days) {
    for (std::string_view entry : day.entries) entries.emplace_back(entry);
  }
  return entries;
}

// The text of an entry up to its first comma or bracket, and the contents of
// its first bracket: the name and the year that tell one saint from another.
std::pair<std::string, std::string> NameAndYear(const std::string& entry) {
  const std::size_t name = std::min(entry.find(','), entry.find(" ("));
  const std::size_t open = entry.find('(');
  const std::size_t close = entry.find(')', open);
  return {entry.substr(0, name), open == std::string::npos
                                     ? std::string()
                                     : entry.substr(open + 1, close - open - 1)};
}

// One saint, one spelling: entries of the table and of the moveable stages
// that share a name and a year are written alike on every day, but for
// these, which are different saints or different synaxes.
TEST(SaintsTable, OneSpellingPerSaint) {
  const std::set<std::string> kDistinct = {
      "Мч. Георгия Нового",       // Sofia and Kratovo
      "Мчч. Максима",             // two groups of martyrs
      "Свт. Никиты исп.",         // of Apollonias and of Chalcedon
      "Апп. от 70-ти Сосфена",    // two synaxes of the Seventy
      "Сщмч. Евтихия",            // of Melitene and the disciple of St John
      "Прп. Стефана Савваита",    // the wonderworker and the hymnographer
      "Ап. Филиппа",              // the deacon and the apostle of the Twelve
      // The Friday of the Petrov fast keeps the short form: a moveable
      // text never repeats a table entry.
      "Прп. Варлаама Хутынского",
      "Иконы Божией Матери",      // icons named after it
      "Собор преподобных отцев Киево-Печерских",  // the Far and the Near Caves
  };
  std::map<std::pair<std::string, std::string>, std::string> first;
  const std::vector<std::string> entries = EveryEntry();
  for (const std::string& entry : entries) {
    const auto key = NameAndYear(entry);
    if (kDistinct.count(key.first) != 0) continue;
    const auto [it, fresh] = first.emplace(key, entry);
    EXPECT_TRUE(fresh || it->second == entry) << it->second << " | " << entry;
  }
}

// One icon, one form: the name of an icon that an entry names alone either
// always follows "именуемой" or never does.
TEST(SaintsTable, OneFormPerIcon) {
  std::map<std::string, std::pair<bool, std::string>> forms;  // name -> (именуемой, entry)
  const std::vector<std::string> entries = EveryEntry();
  const std::string kNamed = "именуемой «";
  for (const std::string& entry : entries) {
    const std::size_t open = entry.find("«");
    // An entry of several icons names them its own way.
    if (open == std::string::npos || entry.find("«", open + 1) != std::string::npos) continue;
    {
      const std::size_t close = entry.find("»", open);
      const std::string name = entry.substr(open, close - open);
      const bool named = open + 2 >= kNamed.size() &&
                         entry.compare(open + 2 - kNamed.size(), kNamed.size(), kNamed) == 0;
      const auto [it, fresh] = forms.emplace(name, std::make_pair(named, entry));
      EXPECT_TRUE(fresh || it->second.first == named) << it->second.second << " | " << entry;
    }
  }
}

// Every entry ends with the year or century of death or of the event, but a
// synaxis, an icon or a feast of a holy day. The people below still lack a
// year that could be placed with certainty.
TEST(SaintsTable, EveryEntryDated) {
  const std::set<std::string> kYearUnknown = {
      "Прп. Антония Черноезерского",
      "Прпп. Зинона и Зоила",
      "Мчч. Евлогия, Онисия, Евлампия и мц. Ираиды",
      "Прп. Тарасия Ликаонского, чудотворца",
      "Прп. Анина",
      "Мчч. Елпидифора, Дия, Вифония и Галика",
      "Прп. Иллирика Мирсинского",
      "Сщмч. Пафнутия",
      "Прп. Никифора, игумена Катавадского",
      "Прп. Мемнона чудотворца",
      "Свт. Тимофея, еп. Проконнисского",
      "Мч. Антония Александрийского",
      "Мчч. Памфила и Капитона",
      "Мчч. 12-ти воинов Критских",
      "Мчч. 33-х Палестинских",
      "Прпп. Сергия и Стефана",
      "Мчч. Емилиана, Илариона, Дионисия и Ермиппа",
      "Мчч. 3628-ми Никомидийских",
      "Прав. Елеазара, сына Аарона, и Финееса",
      "Мч. Вавилы Никомидийского и с ним 84-х детей",
      "Прп. Макария Римлянина",
      "Мчч. Кесария, Дасия, Саввы, Савиниана, Агриппы, Адриана и Фомы",
      "Мчч. Авкта, Тавриона и Фессалоникии",
  };
  // A synaxis, an icon, a translation or finding of relics, a feast.
  const char* const kUndatedKinds[] = {
      "Собор",      "икон",        "Икон",        "Перенесение", "Обретение",   "Поклонение",
      "Зачатие",    "Успение",     "Воспоминание", "Архангел",   "Поминовение",
  };
  const auto dated = [](const std::string& entry) {
    for (std::size_t open = entry.find('('); open != std::string::npos;
         open = entry.find('(', open + 1)) {
      for (std::size_t i = open + 1; i < entry.size() && entry[i] != ')'; ++i) {
        if (std::isdigit(static_cast<unsigned char>(entry[i])) ||
            std::string_view("IVXLC").find(entry[i]) != std::string_view::npos) {
          return true;
        }
      }
    }
    return false;
  };
  std::set<std::string> stillUnknown;
  for (const SaintsDay& day : ParseSaintsTable(SaintsTableBytes()).days) {
    for (std::string_view view : day.entries) {
      const std::string entry(view);
      if (dated(entry)) continue;
      if (kYearUnknown.count(entry) != 0) {
        stillUnknown.insert(entry);
        continue;
      }
      bool kind = false;
      for (const char* k : kUndatedKinds) kind = kind || entry.find(k) != std::string::npos;
      EXPECT_TRUE(kind) << "no year on " << day.month << "-" << day.day << ": " << entry;
    }
  }
  // An entry that gains its year leaves the list.
  EXPECT_EQ(stillUnknown, kYearUnknown);
}

TEST(SaintsTable, GreatFeastDaysEmpty) {
  struct Case {
    int month, day;
  };
  const Case kCases[] = {{1, 6}, {2, 2}, {8, 6}, {12, 25}};
  for (const Case& c : kCases) {
    EXPECT_TRUE(MonthSaints(c.month, c.day).empty()) << c.month << "-" << c.day;
  }
}

TEST(SaintsTable, LeapDayHoldsTheFourSaints) {
  const auto entries = MonthSaints(2, 29);
  ASSERT_EQ(entries.size(), 4u);
  const char* const kOrder[] = {
      "Прп. Кассиана Римлянина (435)",
      "Прп. Иоанна, нареченного Варсонофием, еп. Дамасского (V)",
      "Мч. Феоктириста (VIII)",
      "Девпетерувской иконы Божией Матери (1392)",
  };
  for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i], kOrder[i]);
}

TEST(SaintsTable, NoRuleTextInTheTable) {
  const std::set<std::string> rules = RuleTexts();
  // The sweep must have met the texts of every moveable stage.
  const char* const kSamples[] = {
      "Первое (IV) и второе (452) обретение главы Иоанна Предтечи",
      "(сегодня или в следующую субботу)",
      "Третье обретение главы Предтечи и Крестителя Господня Иоанна (ок. 850)",
      "Стояние Св. Марии Египетской",
      "Суббота по Богоявлении",
      "Собор Тверских святых",
      "Прав. Иосифа Обручника, Давида царя и Иакова, брата Господня",
      "Собор преподобных отцев Псково-Печерских",
  };
  for (const char* sample : kSamples) EXPECT_EQ(rules.count(sample), 1u) << sample;
  const char* const kLongPrefixes[] = {"40 мучеников", "Собор новомучеников", "Собор Белорусских"};
  for (const char* prefix : kLongPrefixes) {
    const auto it = rules.lower_bound(prefix);
    EXPECT_TRUE(it != rules.end() && it->rfind(prefix, 0) == 0) << prefix;
  }
  EXPECT_GE(rules.size(), 40u);

  for (const SaintsDay& day : ParseSaintsTable(SaintsTableBytes()).days) {
    for (std::string_view entry : day.entries) {
      EXPECT_EQ(rules.count(std::string(entry)), 0u)
          << "rule text in the table on " << day.month << "-" << day.day << ": " << entry;
      if (kLeapDaySaints.count(std::string(entry)) != 0) {
        EXPECT_TRUE(day.month == 2 && day.day == 29) << entry;
      }
    }
  }
}

// A day looked up alone gives what reading the whole table gives it.
TEST(SaintsTable, EachDayLookedUpAsTheWholeTableReadsIt) {
  std::set<std::pair<int, int>> listed;
  for (const SaintsDay& day : ParseSaintsTable(SaintsTableBytes()).days) {
    listed.insert({day.month, day.day});
    const auto alone = MonthSaints(day.month, day.day);
    EXPECT_EQ(std::vector<std::string_view>(alone.begin(), alone.end()), day.entries) << day.month << "-" << day.day;
  }
  EXPECT_EQ(listed.size(), static_cast<std::size_t>(kDaysInLeapYear));
  EXPECT_TRUE(MonthSaints(2, 30).empty());
  EXPECT_TRUE(MonthSaints(0, 1).empty());
}

// Every day of each half-year is filled: at least two commemorations, but for
// the great-feast days left empty and 7 January with its single synaxis.
TEST(SaintsTable, EveryDayFilled) {
  const std::set<std::pair<int, int>> kEmpty = {{1, 6}, {2, 2}, {8, 6}, {12, 25}};
  std::size_t firstHalf = 0;
  std::size_t secondHalf = 0;
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= core::MonthLength(2000, month, core::CalendarStyle::Julian); ++day) {
      const std::size_t n = MonthSaints(month, day).size();
      (month <= 6 ? firstHalf : secondHalf) += n;
      if (kEmpty.count({month, day})) continue;
      if (month == 1 && day == 7) {
        EXPECT_EQ(n, 1u);
        continue;
      }
      EXPECT_GE(n, 2u) << month << "-" << day;
    }
  }
  EXPECT_GE(firstHalf, 750u);
  EXPECT_GE(secondHalf, 750u);
}

TEST(ParseSaintsTable, Format) {
  const SaintsTable table = ParseSaintsTable(
      "# comment\n"
      "\n"
      "[01-01]\n"
      "А\n"
      "\n"
      "Б\n"
      "[01-02]\n"
      "[01-03]\n"
      "В");
  EXPECT_TRUE(table.badLines.empty());
  ASSERT_EQ(table.days.size(), 3u);
  EXPECT_EQ(table.days[0].line, 3);
  ASSERT_EQ(table.days[0].entries.size(), 2u);
  EXPECT_EQ(table.days[0].entries[1], "Б");
  EXPECT_TRUE(table.days[1].entries.empty());
  ASSERT_EQ(table.days[2].entries.size(), 1u);
  EXPECT_EQ(table.days[2].entries[0], "В");
}

TEST(ParseSaintsTable, BadLines) {
  struct Case {
    const char* text;
    int badLine;
  };
  const Case kCases[] = {
      {"entry before any day\n[01-01]\n", 1},
      {"[01-01]\n# late comment\n", 2},
      {"[1-01]\n", 1},
      {"[02-30]\n", 1},
      {"[13-01]\n", 1},
      {"[01-01]\nА\r\n", 2},
      {"[01-01]\n А\n", 2},
      {"[01-01]\nА \n", 2},
      {"[01-01]\nА\tБ\n", 2},
      {"[01-01]\n \n", 2},
  };
  for (const Case& c : kCases) {
    const SaintsTable table = ParseSaintsTable(c.text);
    ASSERT_EQ(table.badLines.size(), 1u) << c.text;
    EXPECT_EQ(table.badLines[0], c.badLine) << c.text;
  }
}

}  // namespace
}  // namespace orbelin::church
