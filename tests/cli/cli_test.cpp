// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTime>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "holidays/holiday_files.h"

namespace {

namespace fs = std::filesystem;

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "orbelin-cli-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    home_ = pattern;
  }
  void TearDown() override { fs::remove_all(home_); }

  // Runs the tool with a scratch home, so settings and holidays are the test's.
  // env: more NAME=value words for the tool's environment.
  CliRun Cli(const std::string& args, const std::string& env = "") {
    const fs::path err = home_ / "stderr";
    const std::string cmd = "env -u NO_COLOR " + env + " HOME='" + home_.string() + "' XDG_CONFIG_HOME='" + home_.string() +
                            "/.config' XDG_DATA_HOME='" + home_.string() + "/.local/share' LANG=C " + env_ + " " +
                            ORBELIN_CLI + " " + args + " 2>'" + err.string() + "'";
    CliRun r;
    FILE* p = popen(cmd.c_str(), "r");
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
    const int status = pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream e(err);
    r.err.assign(std::istreambuf_iterator<char>(e), {});
    return r;
  }

  static QJsonDocument Json(const std::string& text) {
    QJsonParseError error;
    QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
    return doc;
  }

  static QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

  fs::path home_;
  std::string env_;  // more VAR=value words for the tool's environment
};

const char* kMoscow = "--lat 55.75 --lon 37.62 --tz 3";

TEST_F(CliTest, DayAsJson) {
  const CliRun r = Cli(std::string("day 2003-04-25 --json ") + kMoscow);
  ASSERT_EQ(r.status, 0) << r.err;
  const QJsonObject o = Json(r.out).object();
  EXPECT_EQ(o["date"].toString(), "2003-04-25");
  EXPECT_EQ(o["old_style"].toString(), "2003-04-12");
  EXPECT_EQ(o["weekday"].toString(), Q("Пятница"));
  EXPECT_FALSE(o["red"].toBool());
  EXPECT_TRUE(o["feasts"].toString().startsWith(Q("Великий пяток\n")));
  EXPECT_TRUE(o["fasts"].toString().contains(Q("Страстная седмица")));
  EXPECT_EQ(o["easter"].toObject()["orthodox"].toString(), Q("27 апреля"));
  EXPECT_EQ(o["easter"].toObject()["catholic"].toString(), Q("20 апреля"));
  const QJsonObject sun = o["sun"].toObject();
  EXPECT_EQ(sun["rise"].toString(), "6:02");
  EXPECT_EQ(sun["set"].toString(), "20:55");
  EXPECT_EQ(sun["length"].toString(), "14:53");
  EXPECT_EQ(o["twilight"].toString(), "4:24 - 22:34");
  const QJsonObject moon = o["moon"].toObject();
  EXPECT_EQ(moon["caption"].toString(), Q("IV фаза"));
  EXPECT_EQ(moon["age"].toString(), Q("23.9 дн"));
  EXPECT_EQ(moon["event"].toString(), "");
  EXPECT_EQ(moon["picture"].toInt(), 27);
  EXPECT_EQ(moon["rise"].toString(), "5:08");
  EXPECT_EQ(moon["set"].toString(), "13:32");
  EXPECT_EQ(o["constellations"].toObject()["sun"].toString(), Q("Овен"));
  EXPECT_EQ(o["month_moon_days"].toObject()["full"].toArray(), QJsonArray({16}));
  const QJsonArray eastern = o["eastern"].toArray();
  ASSERT_EQ(eastern.size(), 2);
  EXPECT_EQ(eastern[0].toString(), Q("Год Черной Овцы"));
  EXPECT_TRUE(eastern[1].toString().startsWith(Q("Стихия года - Вода. \nКитайское название - Гуй Вэй.\n")));
  // Old-style 12 April: the day of Basil of Paros.
  EXPECT_TRUE(o["folk"].toString().startsWith(Q("Василий Парийский."))) << o["folk"].toString().toStdString();
}

TEST_F(CliTest, FolkTextOfTheDay) {
  const CliRun r = Cli("day 2026-01-07 --json");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Json(r.out).object()["folk"].toString().startsWith(Q("Рождество Христово. Начало Святок.")));
  const CliRun s = Cli("search 'начало святок' --block folk --year 2026 --after 2026-01-01 --json");
  ASSERT_EQ(s.status, 0) << s.err;
  EXPECT_EQ(Json(s.out).array()[0].toObject()["date"].toString(), "2026-01-07");
}

TEST_F(CliTest, ConsecutiveDaysOneObjectPerLine) {
  const CliRun r = Cli(std::string("day 2003-04-15 --days 3 --json ") + kMoscow);
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t nl; (nl = r.out.find('\n', start)) != std::string::npos; start = nl + 1)
    lines.push_back(r.out.substr(start, nl - start));
  ASSERT_EQ(lines.size(), 3u);
  const QJsonObject full = Json(lines[1]).object()["moon"].toObject();
  EXPECT_EQ(full["event"].toString(), Q("Полнолуние"));
  EXPECT_EQ(full["event_time"].toString(), "23:36");  // published 19:36 UT
  EXPECT_EQ(full["caption"].toString(), Q("II фаза"));
}

TEST_F(CliTest, OldStyleDateArgument) {
  const CliRun r = Cli("day 1900-02-29 --old-style --json");
  ASSERT_EQ(r.status, 0) << r.err;
  const QJsonObject o = Json(r.out).object();
  EXPECT_EQ(o["date"].toString(), "1900-03-13");
  EXPECT_EQ(o["old_style"].toString(), "1900-02-29");
  EXPECT_EQ(o["weekday"].toString(), Q("Вторник"));
}

TEST_F(CliTest, UserHolidaysAreRead) {
  {
    orbelin::holidays::HolidayFiles files = orbelin::holidays::OpenHolidayFiles(home_ / ".local/share/Orbelin");
    ASSERT_TRUE(files.Ok());
    orbelin::holidays::FixedHolidayRecord r{357, true, "Мой праздник"};
    ASSERT_EQ(files.WriteFixed(357, r), orbelin::holidays::RecordStatus::Ok);  // 22 December
  }
  const CliRun r = Cli("day 2026-12-22 --json");
  ASSERT_EQ(r.status, 0) << r.err;
  const QJsonObject o = Json(r.out).object();
  EXPECT_EQ(o["holidays"].toString(), Q("Мой праздник"));
  EXPECT_TRUE(o["red"].toBool());
  const CliRun month = Cli("month 2026-12");
  EXPECT_NE(month.out.find("22*"), std::string::npos) << month.out;
}

TEST_F(CliTest, MonthGrid) {
  const CliRun r = Cli("month 2026-12 --json");
  ASSERT_EQ(r.status, 0) << r.err;
  const QJsonObject o = Json(r.out).object();
  EXPECT_EQ(o["year"].toInt(), 2026);
  EXPECT_EQ(o["style"].toString(), "gregorian");
  const QJsonArray cells = o["cells"].toArray();
  ASSERT_EQ(cells.size(), 37);
  EXPECT_EQ(cells[0].toString(), "");
  EXPECT_EQ(cells[1].toString(), "1");
  EXPECT_EQ(cells[31].toString(), "31");
  EXPECT_EQ(o["easter"].toObject()["orthodox"].toString(), Q("12 апреля"));
  const CliRun old = Cli("month 1900-02 --old-style --json");
  const QJsonArray oldCells = Json(old.out).object()["cells"].toArray();
  EXPECT_TRUE(oldCells.contains(QJsonValue("29")));
  const CliRun text = Cli("month 2026-12 --sunday");
  EXPECT_EQ(text.out.find(Q("Вс").toStdString()), text.out.find('\n') + 1) << text.out;  // Sunday row first
  EXPECT_EQ(text.out.find("\x1b["), std::string::npos);  // no colour into a pipe
}

// The official days and the great feasts as fields of their own; "red"
// keeps to Sundays and the user's marks.
TEST_F(CliTest, OfficialDaysAndGreatFeasts) {
  struct Case {
    const char* args;
    const char* official;
    bool greatFeast;
    bool red;
  };
  const Case kCases[] = {
      {"day 2024-02-23 --country RU --json", "Государственный праздник: День защитника Отечества", false, false},
      {"day 2024-04-27 --country RU --json", "Рабочий день (перенос на 29 апреля)", false, false},
      {"day 2024-01-07 --country BY --json", "Государственный праздник: Рождество Христово (православное Рождество)",
       true, true},
      {"day 2024-01-07 --json --tz 3", "", true, true},  // a place by the rule, without a zone: no country
      {"day 2024-08-19 --country none --json", "", true, false},
      {"day 2027-03-08 --country RU --json",
       "Государственный праздник: Международный женский день\nперенос выходных на этот год ещё не опубликован", false,
       false},
  };
  for (const Case& c : kCases) {
    const CliRun r = Cli(c.args);
    ASSERT_EQ(r.status, 0) << r.err;
    const QJsonObject o = Json(r.out).object();
    EXPECT_EQ(o["official"].toString(), Q(c.official)) << c.args;
    EXPECT_EQ(o["great_feast"].toBool(), c.greatFeast) << c.args;
    EXPECT_EQ(o["red"].toBool(), c.red) << c.args;
  }
  const CliRun text = Cli("day 2024-02-23 --country RU");
  EXPECT_NE(text.out.find(Q("  Государственный праздник: День защитника Отечества\n").toStdString()), std::string::npos);
  const CliRun bad = Cli("day 2024-02-23 --country FR");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("--country"), std::string::npos) << bad.err;

  const QJsonObject april = Json(Cli("month 2024-04 --country RU --json").out).object();
  EXPECT_EQ(april["official"].toArray(), QJsonArray({29, 30}));
  EXPECT_EQ(april["working"].toArray(), QJsonArray({27}));
  EXPECT_EQ(april["great_feast"].toArray(), QJsonArray({7, 28}));  // Благовещение; Вход Господень в Иерусалим
  const std::string aprilText = Cli("month 2024-04 --country RU").out;
  EXPECT_NE(aprilText.find(Q(" 27°").toStdString()), std::string::npos) << aprilText;
  EXPECT_NE(aprilText.find(" 29*"), std::string::npos) << aprilText;
}

// ISO week numbers over the columns, with either first weekday.
TEST_F(CliTest, MonthWeekNumbers) {
  const QJsonObject monday = Json(Cli("month 2027-01 --weeks --json").out).object();
  EXPECT_EQ(monday["weeks"].toArray(), QJsonArray({53, 1, 2, 3, 4, 0}));
  const QJsonObject sunday = Json(Cli("month 2027-01 --weeks --sunday --json").out).object();
  EXPECT_EQ(sunday["weeks"].toArray(), QJsonArray({53, 1, 2, 3, 4, 5}));
  EXPECT_FALSE(Json(Cli("month 2027-01 --json").out).object().contains("weeks"));
  const std::string text = Cli("month 2027-01 --weeks").out;
  EXPECT_NE(text.find(Q("\n№  53   1   2   3   4\n").toStdString()), std::string::npos) << text;
}

TEST_F(CliTest, EasterRange) {
  const CliRun r = Cli("easter 2023 2024 --json");
  ASSERT_EQ(r.status, 0) << r.err;
  const QJsonArray a = Json(r.out).array();
  ASSERT_EQ(a.size(), 2);
  EXPECT_EQ(a[1].toObject()["orthodox_old_style"].toString(), "2024-04-22");
  EXPECT_EQ(a[1].toObject()["orthodox"].toString(), "2024-05-05");
  EXPECT_EQ(a[1].toObject()["catholic"].toString(), "2024-03-31");
  EXPECT_EQ(a[0].toObject()["orthodox"].toString(), "2023-04-16");
}

TEST_F(CliTest, SearchFindsTheNextDayAcrossTheYearEnd) {
  const CliRun r = Cli("search 'рождество господа' --year 2026 --after 2026-12-22 --json");
  ASSERT_EQ(r.status, 0) << r.err;
  const QJsonArray a = Json(r.out).array();
  ASSERT_EQ(a.size(), 1);
  EXPECT_EQ(a[0].toObject()["date"].toString(), "2026-01-07");
  EXPECT_TRUE(a[0].toObject()["text"].toString().startsWith(Q("РОЖДЕСТВО ГОСПОДА")));
  const CliRun old = Cli("search 'рождество господа' --year 2026 --after 2026-12-01 --old-style");
  EXPECT_EQ(old.out.substr(0, 10), "2026-12-25") << old.out;
  const CliRun all = Cli("search 'Отдание праздника' --year 2026 --all --json");
  EXPECT_GT(Json(all.out).array().size(), 5);
  const CliRun none = Cli("search 'нет такого текста' --year 2026");
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err, Q("orbelin-cli: Искомый текстовый фрагмент не найден\n").toStdString());
}

TEST_F(CliTest, ComingUpListAcrossNewYear) {
  const CliRun r = Cli("coming --from 2026-12-22 --days 20 --json");
  ASSERT_EQ(r.status, 0) << r.err;
  const QJsonObject o = Json(r.out).object();
  EXPECT_EQ(o["today"].toString(), Q("22 декабря, Вторник"));  // not today: the date alone
  const QString text = o["text"].toString();
  EXPECT_TRUE(text.contains(Q("7 января, Четверг\nРождество Христово. Начало Святок.\n")));
  EXPECT_FALSE(text.contains(Q("22 декабря, Вторник")));  // the day itself is not listed
  bool church = false;
  for (const QJsonValue& span : o["spans"].toArray()) {
    church = church || (span.toObject()["kind"] == "church" &&
                        span.toObject()["text"].toString().contains(Q("РОЖДЕСТВО ГОСПОДА")));
  }
  EXPECT_TRUE(church);
  const CliRun plain = Cli("coming --from 2026-12-22 --days 3");
  EXPECT_EQ(plain.out.rfind(Q("22 декабря, Вторник").toStdString(), 0), 0u) << plain.out;
  EXPECT_EQ(plain.out.find('\r'), std::string::npos);
}

TEST_F(CliTest, RemindShowsWhatTheWindowWouldRemindOf) {
  {
    orbelin::holidays::HolidayFiles files = orbelin::holidays::OpenHolidayFiles(home_ / ".local/share/Orbelin");
    ASSERT_TRUE(files.Ok());
    orbelin::holidays::FixedHolidayRecord r{357, false, "Мой праздник"};
    ASSERT_EQ(files.WriteFixed(357, r), orbelin::holidays::RecordStatus::Ok);  // 22 December
  }
  // A fresh profile reminds of the user's holidays a day ahead.
  CliRun r = Cli("remind --from 2026-12-21");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, Q("Завтра, 22 декабря, Вторник\n  Мой праздник\n").toStdString());
  r = Cli("remind --from 2026-12-15 --days 10 --json");
  ASSERT_EQ(r.status, 0) << r.err;
  const QJsonArray all = Json(r.out).array();
  ASSERT_EQ(all.size(), 1);
  EXPECT_EQ(all[0].toObject()["shown_on"].toString(), Q("2026-12-21"));
  EXPECT_EQ(all[0].toObject()["kind"].toString(), Q("holiday"));
  EXPECT_EQ(all[0].toObject()["date"].toString(), Q("2026-12-22"));
  EXPECT_EQ(all[0].toObject()["days_ahead"].toInt(), 1);
  // The great feasts once switched on in the settings.
  fs::create_directories(home_ / ".config/Orbelin");
  std::ofstream(home_ / ".config/Orbelin/Orbelin.ini") << "[Settings]\nRemindFeasts=1\nRemindFeastsDays=2\n";
  r = Cli("remind --from 2027-01-05");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind(Q("Через 2 дня, 7 января, Четверг\n  РОЖДЕСТВО").toStdString(), 0), 0u) << r.out;
  // Nothing to remind of: status 1 and a line on stderr.
  r = Cli("remind --from 2026-12-23");
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.out.empty());
  EXPECT_NE(r.err.find(Q("Напоминать не о чем").toStdString()), std::string::npos);
  EXPECT_EQ(Cli("remind --days 0").status, 2);
}

TEST_F(CliTest, ErrorsAreOneRussianLineAndStatusTwo) {
  const char* kBad[] = {
      "bogus", "day --frobnicate", "day 2003-02-30", "day 3001-01-01", "day 0099-12-31", "day 2003-4",
      "day --lat north", "day --lat 95", "day --summer maybe", "day --summer-rule 3,5,0,10,6,0",
      "day --days 0", "day --days 3001", "easter", "easter 2024 99", "month 2026-13", "day --tz",
      "search", "search x --block saints", "search x --year 3001", "coming --days 366", "coming --from x",
      "day --zone Foo/Bar", "day --zone", "month 2026-01 --zone Europe/Nowhere",
  };
  for (const char* args : kBad) {
    const CliRun r = Cli(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(r.out, "") << args;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
    EXPECT_TRUE(QString::fromStdString(r.err).contains(QRegularExpression(QStringLiteral("[А-Яа-я]")))) << r.err;
  }
  EXPECT_FALSE(fs::exists(home_ / ".local/share/Orbelin"));  // nothing written
}

// The clock of each day from the zone: Moscow +4 all year 2011-2014, +3 since;
// the stored zone is read, and --tz or --summer without --zone set it aside.
TEST_F(CliTest, ZoneGivesTheClockOfEachDay) {
  const fs::path ini = home_ / ".config/Orbelin/Orbelin.ini";
  fs::create_directories(ini.parent_path());
  std::ofstream(ini) << "[Settings]\nShyr_Gr=55\nShyr_Min=45\nDol_Gr=37\nDol_Min=37\nH_Po=3\n"
                        "summertime=False\nZone=Europe/Moscow\n";
  struct Case {
    const char* args;
    const char* offset;
    const char* rise;
  };
  const Case kCases[] = {
      {"day 2012-01-15", "+04:00", "9:50"},
      {"day 2016-01-15", "+03:00", "8:50"},
      {"day 2012-07-01 --zone Europe/Moscow", "+04:00", "4:50"},
      {"day 2012-01-15 --tz 3", "+03:00", "8:50"},  // the stored rule: no summer time
      {"day 2012-07-01 --summer on", "+04:00", "4:49"},
      {"day 2012-07-01 --summer off", "+03:00", "3:49"},
      {"day 2020-01-15 --zone America/New_York --lat 40.71 --lon -74.01", "-05:00", "7:19"},
      {"day 2020-07-15 --zone America/New_York --lat 40.71 --lon -74.01", "-04:00", "5:37"},
      {"day 2020-07-15 --zone Asia/Kathmandu --lat 27.7 --lon 85.32", "+05:45", "5:21"},
      // A place without its clock keeps the stored zone (Minsk's was +3 in 2012).
      {"day 2012-01-15 --lat 40.71 --lon -74.01", "+04:00", "16:19"},
  };
  for (const Case& c : kCases) {
    const CliRun r = Cli(std::string(c.args) + " --json");
    ASSERT_EQ(r.status, 0) << c.args << ": " << r.err;
    const QJsonObject o = Json(r.out).object();
    EXPECT_EQ(o["utc_offset"].toString().toStdString(), c.offset) << c.args;
    const int minutes = QTime::fromString(o["sun"].toObject()["rise"].toString(), "H:mm").msecsSinceStartOfDay() / 60000;
    const int want = QTime::fromString(c.rise, "H:mm").msecsSinceStartOfDay() / 60000;
    EXPECT_NEAR(minutes, want, 6) << c.args << ": " << o["sun"].toObject()["rise"].toString().toStdString();
  }
}

// No place stored: the tool computes for the place the window starts with
// (the city of the system's zone, else the default place in Minsk's zone),
// and stores nothing.
TEST_F(CliTest, AFreshAccountComputesForTheWindowsFirstPlace) {
  struct Case {
    const char* tz;
    const char* samePlace;
    const char* offset;
  };
  const Case kCases[] = {
      {"Europe/Moscow", "--lat 55.75 --lon 37.616667 --zone Europe/Moscow", "+03:00"},
      {"Asia/Yekaterinburg", "--lat 56.85 --lon 60.6 --zone Asia/Yekaterinburg", "+05:00"},
      {"Etc/UTC", "--lat 53.883333 --lon 27.566667 --zone Europe/Minsk", "+03:00"},
  };
  for (const Case& c : kCases) {
    const std::string tz = std::string("TZ=") + c.tz;
    const CliRun fresh = Cli("day 2027-01-03 --json", tz);
    ASSERT_EQ(fresh.status, 0) << c.tz << ": " << fresh.err;
    EXPECT_EQ(Json(fresh.out).object()["utc_offset"].toString().toStdString(), c.offset) << c.tz;
    const CliRun given = Cli(std::string("day 2027-01-03 --json ") + c.samePlace, tz);
    const QJsonObject a = Json(fresh.out).object(), b = Json(given.out).object();
    for (const char* key : {"utc_offset", "sun", "twilight"}) {
      EXPECT_EQ(a[key], b[key]) << c.tz << " " << key << ": "
                                << QJsonDocument(QJsonObject{{key, a[key]}}).toJson().toStdString();
    }
    // The Moon's times within the minute their rounding may tip: the place
    // given in decimal degrees is the stored degrees and minutes to 1e-6.
    const QJsonObject ma = a["moon"].toObject(), mb = b["moon"].toObject();
    for (const char* key : {"caption", "age", "picture", "event"}) EXPECT_EQ(ma[key], mb[key]) << c.tz << " moon " << key;
    for (const char* key : {"rise", "set"}) {
      const QTime ta = QTime::fromString(ma[key].toString(), "H:mm"), tb = QTime::fromString(mb[key].toString(), "H:mm");
      EXPECT_EQ(ta.isValid(), tb.isValid()) << c.tz << " moon " << key;
      if (ta.isValid() && tb.isValid()) {
        EXPECT_LE(std::abs(ta.secsTo(tb)), 60) << c.tz << " moon " << key;
      }
    }
  }
  EXPECT_FALSE(fs::exists(home_ / ".config/Orbelin")) << "the tool wrote settings";
}

TEST_F(CliTest, UsageTextAndVersion) {
  const CliRun help = Cli("--help");
  ASSERT_EQ(help.status, 0) << help.err;
  EXPECT_EQ(help.out.rfind(Q("Использование: orbelin-cli ").toStdString(), 0), 0u) << help.out;
  const char* kMentioned[] = {"day",    "month",     "easter", "coming",   "search",        "help",
                              "--lat",  "--lon",     "--tz",   "--summer", "--summer-rule", "--old-style",
                              "--sunday", "--days",  "--from", "--block",  "--after",       "--year",
                              "--all",  "--json",    "--help", "--version", "ГГГГ-ММ-ДД",   "ГГГГ-ММ"};
  for (const char* word : kMentioned) EXPECT_NE(help.out.find(word), std::string::npos) << word;
  for (const char* status : {"  0  ", "  1  ", "  2  "}) EXPECT_NE(help.out.find(status), std::string::npos);
  EXPECT_NE(help.out.find(Q("по умолчанию").toStdString()), std::string::npos);
  EXPECT_NE(help.out.find(Q("Примеры:").toStdString()), std::string::npos);
  // Fits a terminal of 80 columns, letters counted rather than bytes.
  const QStringList lines = QString::fromStdString(help.out).split('\n');
  for (const QString& line : lines) EXPECT_LE(line.size(), 80) << line.toStdString();
  EXPECT_EQ(Cli("help").out, help.out);
  EXPECT_EQ(Cli("-h").out, help.out);

  const CliRun day = Cli("help day");
  ASSERT_EQ(day.status, 0);
  EXPECT_EQ(day.out.rfind(Q("Использование: orbelin-cli day").toStdString(), 0), 0u) << day.out;
  EXPECT_NE(day.out.find("--lat"), std::string::npos);
  EXPECT_EQ(day.out.find("--block"), std::string::npos);  // a search option
  EXPECT_EQ(Cli("day --help").out, day.out);
  EXPECT_EQ(Cli("help nothing").status, 2);

  const CliRun version = Cli("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "orbelin-cli 2.50\n");
}

TEST_F(CliTest, NoArgumentsIsTodaysDay) {
  const CliRun none = Cli("");
  ASSERT_EQ(none.status, 0) << none.err;
  EXPECT_EQ(none.out, Cli("day").out);
  EXPECT_NE(none.out.find(Q("Православный календарь").toStdString()), std::string::npos);
  EXPECT_EQ(Json(Cli("--json").out).object()["date"], Json(Cli("day --json").out).object()["date"]);
}

// Numbers that would wrap around, signs and letters where only digits may
// stand: each an error, never a valid date or number.
TEST_F(CliTest, DatesAndNumbersAreReadStrictly) {
  const char* kBad[] = {
      "day 4294969321-01-01", "day 2025-05-4294967301", "day 2025-4294967301-01", "day 2025-05-01x",
      "day +2025-05-01",      "day ' 2025-05-01'",      "day 2025--05-01",        "day 2025-05-01-",
      "day 2025-05",          "day 2025-5-",            "day 02025-05-01",        "day 2025-005-01",
      "day 2025-0x5-01",      "month 4294969321-01",    "month 2025-05-01",       "month 2025-",
      "day --days 1e1",       "day --days 4294967297",  "day --days ' 3'",        "day --days 2.0",
      "day --tz 3.",          "day --tz .5",            "day --tz 0x3",           "day --lat 1e1",
      "day --lat inf",        "day --lat nan",          "day --lat 5-",           "day --lon 37.62.1",
      "easter 2025.0",        "easter 4294969321",      "easter ' 2025'",         "search x --year 4294969321",
      "coming --from 2025-13-01", "search x --after 2025-02-29", "day --summer-rule 3,5,0,10,5,0x",
  };
  std::vector<std::string> bad(std::begin(kBad), std::end(kBad));
  bad.push_back("day --lat 1" + std::string(400, '0'));  // past a double: not read as 0
  bad.push_back("day --lat 0." + std::string(400, '0') + "1");
  for (const std::string& args : bad) {
    const CliRun r = Cli(args);
    EXPECT_EQ(r.status, 2) << args << ": " << r.out;
    EXPECT_EQ(r.out, "") << args;
  }
  struct Good {
    const char* args;
    const char* date;  // the day shown
  };
  const Good kGood[] = {
      {"day 2025-5-1 --json", "2025-05-01"},
      {"day 0100-01-01 --json", "0100-01-01"},
      {"day 3000-12-31 --json", "3000-12-31"},
      {"day 2025-05-01 --tz +3 --json", "2025-05-01"},
      {"day 2025-05-01 --lat 55,75 --json", "2025-05-01"},
  };
  for (const Good& g : kGood) {
    const CliRun r = Cli(g.args);
    ASSERT_EQ(r.status, 0) << g.args << ": " << r.err;
    EXPECT_EQ(Json(r.out).object()["date"].toString(), g.date) << g.args;
  }
  EXPECT_EQ(Cli("day 2025-05-01 --lat 55,75 --json").out, Cli("day 2025-05-01 --lat 55.75 --json").out);
}

// The data beside the display texts: local times with the day's offset,
// numbers, and null with the reason where there is no time.
TEST_F(CliTest, DataFieldsBesideTheTexts) {
  struct Case {
    const char* args;
    const char* path;   // keys from the day object down, split by '/'
    const char* value;  // as JSON
  };
  const char* kMurmansk = "--lat 68.97 --lon 33.08 --tz 3";
  const Case kCases[] = {
      // Full moon at 19:36 UT, on the summer clock of Moscow in 2003.
      {"day 2003-04-16", "moon/event_at", "\"2003-04-16T23:36:00+04:00\""},
      {"day 2003-04-16", "moon/phase", "\"full_moon\""},
      {"day 2003-04-16", "moon/quarter", "2"},
      {"day 2003-04-17", "moon/phase", "null"},
      {"day 2003-04-17", "moon/event_at", "null"},
      {"day 2003-04-16", "moon/age_days", "14.2"},
      {"day 2003-04-25", "moon/quarter", "4"},
      {"day 2003-04-16", "sun/rise_at", "\"2003-04-16T06:24:00+04:00\""},
      {"day 2003-04-16", "sun/length_minutes", "853"},
      {"day 2003-04-16", "sun/reason", "null"},
      {"day 2003-04-16", "twilight_times/end_at", "\"2003-04-16T22:08:00+04:00\""},
      {"day 2003-04-16", "utc_offset_minutes", "240"},
      {"day 2003-04-16", "weekday_number", "3"},
      {"day 2003-04-16", "easter/orthodox_date", "\"2003-04-27\""},
      {"day 1900-02-29 --old-style", "easter/catholic_date", "\"1900-04-15\""},
      {"day 2023-06-20 --murmansk", "sun/reason", "\"polar_day\""},
      {"day 2023-06-20 --murmansk", "sun/rise_at", "null"},
      {"day 2023-06-20 --murmansk", "sun/length_minutes", "1440"},
      {"day 2023-01-01 --murmansk", "sun/reason", "\"polar_night\""},
      {"day 2023-01-01 --murmansk", "sun/length_minutes", "0"},
      {"day 2023-05-19 --murmansk", "sun/reason", "\"no_set\""},
      {"day 2023-04-14 --murmansk", "twilight_times/reason", "\"light_all_night\""},
      {"day 2023-01-03 --murmansk", "moon/reason", "\"never_sets\""},
      {"day 2023-01-18 --murmansk", "moon/reason", "\"never_rises\""},
      {"day 2023-01-13 --murmansk", "moon/reason", "\"no_rise\""},
      {"day 2023-01-13 --murmansk", "moon/rise_at", "null"},
      {"day 2023-01-13 --murmansk", "moon/set_at", "\"2023-01-13T11:49:00+03:00\""},
  };
  for (const Case& c : kCases) {
    std::string args = c.args;
    const std::size_t m = args.find(" --murmansk");
    args = m == std::string::npos ? args + " " + kMoscow : args.substr(0, m) + " " + kMurmansk;
    const CliRun r = Cli(args + " --json");
    ASSERT_EQ(r.status, 0) << args << ": " << r.err;
    QJsonValue v = Json(r.out).object();
    for (const QString& key : QString(c.path).split('/')) v = v.toObject()[key];
    const QJsonValue want = Json(std::string("[") + c.value + "]").array()[0];
    EXPECT_EQ(v, want) << args << ": " << c.path << " = " << QJsonDocument(QJsonArray{v}).toJson().toStdString();
  }
  const QJsonObject month = Json(Cli("month 2027-01 --json").out).object();
  EXPECT_EQ(month["easter"].toObject()["orthodox_date"].toString(), "2027-05-02");
  const QJsonArray days = month["days"].toArray();
  ASSERT_EQ(days.size(), 31);
  EXPECT_EQ(days[6].toObject()["date"].toString(), "2027-01-07");
  EXPECT_EQ(days[2].toObject()["red"], true);  // a Sunday
  const QJsonArray old = Json(Cli("month 1900-02 --old-style --json").out).object()["days"].toArray();
  ASSERT_EQ(old.size(), 29);
  EXPECT_EQ(old[28].toObject()["date"].toString(), "1900-03-13");
}

// --opt=value and the short options mean the same as the long ones.
TEST_F(CliTest, OptionSpellings) {
  env_ = "ORBELIN_TODAY=2027-01-03";
  struct Same {
    const char* args;
    const char* as;
  };
  const Same kSame[] = {
      {"day 2027-01-07 --lat=55.75 --lon=37.62 --tz=3 --json", "day 2027-01-07 --lat 55.75 --lon 37.62 --tz 3 --json"},
      {"day 2027-01-07 -j", "day 2027-01-07 --json"},
      {"day 2027-01-07 -n 3", "day 2027-01-07 --days 3"},
      {"day 2027-01-07 --days=3 --summer=off", "day 2027-01-07 --days 3 --summer off"},
      {"month --sunday -j", "month 2027-01 --sunday --json"},
      {"search 'святок' --block=folk --year=2027 --after=2027-01-01 -j",
       "search 'святок' --block folk --year 2027 --after 2027-01-01 --json"},
      {"coming --from=2027-01-01 -n 5", "coming --from 2027-01-01 --days 5"},
      {"day --zone=Europe/Moscow -j", "day --zone Europe/Moscow --json"},
  };
  for (const Same& c : kSame) {
    const CliRun r = Cli(c.args);
    ASSERT_EQ(r.status, 0) << c.args << ": " << r.err;
    EXPECT_EQ(r.out, Cli(c.as).out) << c.args;
  }
  const fs::path file = home_ / "days.ics";
  ASSERT_EQ(Cli("ics -n 2 -o '" + file.string() + "'").status, 0);
  EXPECT_TRUE(fs::exists(file));
  ASSERT_EQ(Cli("ics --days=2 --output='" + file.string() + "2'").status, 0);
  EXPECT_TRUE(fs::exists(file.string() + "2"));
  const char* kBad[] = {"day --json=yes", "day --json=",  "day --lat=",    "day --lat=95", "day -n",
                        "day -j=1",       "day --=3",     "day -n x",      "day --summer=maybe",
                        "day --days==3",  "day --old-style=on"};
  for (const char* args : kBad) {
    const CliRun r = Cli(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(r.out, "") << args;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
  }
}

// Colour only on a terminal, as no-color.org asks: a non-empty NO_COLOR or
// TERM=dumb turn it off, an empty NO_COLOR does not. Run on a pseudo-terminal.
TEST_F(CliTest, ColourRules) {
  auto onTerminal = [&](const std::string& vars, const std::string& args) {
    const std::string cmd = "exec env -u NO_COLOR -u TERM HOME='" + home_.string() + "' XDG_CONFIG_HOME='" +
                            home_.string() + "/.config' XDG_DATA_HOME='" + home_.string() +
                            "/.local/share' LANG=C ORBELIN_TODAY=2027-01-03 " + vars + " " + ORBELIN_CLI + " " + args;
    int master = -1;
    const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
    if (pid == 0) {
      execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = read(master, buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
    close(master);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
    out.erase(std::remove(out.begin(), out.end(), '\r'), out.end());
    return out;
  };
  struct Case {
    const char* vars;
    bool colour;
  };
  const Case kCases[] = {
      {"TERM=xterm", true},
      {"TERM=xterm NO_COLOR=", true},
      {"TERM=xterm NO_COLOR=1", false},
      {"TERM=xterm NO_COLOR=0", false},
      {"TERM=dumb", false},
      {"", true},  // no TERM at all: only dumb is refused
  };
  for (const Case& c : kCases) {
    const std::string month = onTerminal(c.vars, "month 2027-01");
    const std::string day = onTerminal(c.vars, "day 2027-01-07");
    EXPECT_EQ(month.find('\x1b') != std::string::npos, c.colour) << c.vars << ":\n" << month;
    EXPECT_EQ(day.find('\x1b') != std::string::npos, c.colour) << c.vars << ":\n" << day;
    if (c.colour) {
      // Today reversed, red days red instead of a star.
      EXPECT_NE(month.find("\x1b[7m\x1b[31m3\x1b[0m\x1b[27m"), std::string::npos) << month;
      EXPECT_NE(month.find("\x1b[31m10\x1b[0m"), std::string::npos) << month;
      EXPECT_EQ(month.find("10*"), std::string::npos) << month;
    } else {
      // Plain text on a terminal is the text of a pipe.
      EXPECT_EQ(month, Cli("month 2027-01").out) << c.vars;
      EXPECT_NE(month.find(" 10*"), std::string::npos) << month;
    }
  }
  EXPECT_EQ(Cli("month 2027-01").out.find('\x1b'), std::string::npos);  // a pipe
}

// The months around and the whole year, as cal -3 and cal -y lay them out.
TEST_F(CliTest, ThreeMonthsAndYear) {
  env_ = "ORBELIN_TODAY=2027-01-03";
  const CliRun three = Cli("month -3");
  ASSERT_EQ(three.status, 0) << three.err;
  const std::string first = three.out.substr(0, three.out.find('\n'));
  for (const char* name : {"Декабрь 2026", "Январь 2027", "Февраль 2027"})
    EXPECT_NE(first.find(name), std::string::npos) << first;
  EXPECT_NE(three.out.find(Q("Пн      7  14  21  28      Пн      4  11  18  25      Пн  1   8  15  22").toStdString()),
            std::string::npos)
      << three.out;
  EXPECT_NE(three.out.find(Q("Январь: новолуние 7, полнолуние 22").toStdString()), std::string::npos) << three.out;
  EXPECT_EQ(Cli("month 01.2027 -3").out, three.out);
  EXPECT_EQ(Cli("month -3 --json").status, 2);

  const CliRun year = Cli("year 2027");
  ASSERT_EQ(year.status, 0) << year.err;
  const QStringList lines = QString::fromStdString(year.out).split('\n');
  for (const QString& line : lines) EXPECT_LE(line.size(), 80) << line.toStdString();
  const char* kListed[] = {
      "  7 января      РОЖДЕСТВО ГОСПОДА БОГА И СПАСА НАШЕГО ИИСУСА ХРИСТА",
      "  28 марта      Пасха (католическая)",
      "  2 мая         СВЕТЛОЕ ХРИСТОВО ВОСКРЕСЕНИЕ ПАСХА",
      "  14 октября    ПОКРОВ ПРЕСВЯТОЙ БОГОРОДИЦЫ",
      "Пасха: 2 мая (православная), 28 марта (католическая)",
  };
  for (const char* line : kListed) EXPECT_TRUE(lines.contains(Q(line))) << line << "\n" << year.out;
  EXPECT_FALSE(year.out.find(Q("Предпразднство").toStdString()) != std::string::npos);  // only the great feasts
  for (const char* name : {"Январь", "Апрель", "Июль", "Октябрь", "Декабрь"})
    EXPECT_NE(year.out.find(Q(name).toStdString()), std::string::npos) << name;
  EXPECT_EQ(Cli("year").out, year.out);
  EXPECT_NE(Cli("year 1900 --old-style").out.find(Q("  9 апреля      СВЕТЛОЕ ХРИСТОВО").toStdString()), std::string::npos);
  for (const char* bad : {"year 3001", "year 27", "year 2027 2028", "year 2027 --json"}) EXPECT_EQ(Cli(bad).status, 2) << bad;
}

// Dates as people write them, today fixed by ORBELIN_TODAY; every field
// checked and nothing trailing.
TEST_F(CliTest, DateForms) {
  env_ = "ORBELIN_TODAY=2027-01-03";
  struct Case {
    const char* args;
    const char* date;  // the day shown; nullptr for an error
  };
  const Case kCases[] = {
      {"day 07.01.2027", "2027-01-07"},
      {"day 7.1.2027", "2027-01-07"},
      {"day 2027/01/07", "2027-01-07"},
      {"day 2027/1/7", "2027-01-07"},
      {"day 29.02.2024", "2024-02-29"},
      {"day сегодня", "2027-01-03"},
      {"day Завтра", "2027-01-04"},
      {"day вчера", "2027-01-02"},
      {"day today", "2027-01-03"},
      {"day Tomorrow", "2027-01-04"},
      {"day yesterday", "2027-01-02"},
      {"day +3", "2027-01-06"},
      {"day +0", "2027-01-03"},
      {"day", "2027-01-03"},
      {"day 25.12.2026 --old-style", "2027-01-07"},
      {"day завтра --old-style", "2027-01-04"},  // a word names the same day in either style
      {"day 29.02.2023", nullptr},
      {"day 31.04.2027", nullptr},
      {"day 07.13.2027", nullptr},
      {"day 00.01.2027", nullptr},
      {"day 07.01.27", nullptr},  // a year of two digits is not guessed
      {"day 07.01.02027", nullptr},
      {"day 007.01.2027", nullptr},
      {"day 07.01.2027.", nullptr},
      {"day 07-01-2027", nullptr},
      {"day 2027/01-07", nullptr},
      {"day 2027.01.07", nullptr},
      {"day 07/01/2027", nullptr},
      {"day +", nullptr},
      {"day +3d", nullptr},
      {"day ++3", nullptr},
      {"day '+ 3'", nullptr},
      {"day +12345678901", nullptr},
      {"day +400000", nullptr},  // past the year 3000
      {"day 'сегодня '", nullptr},
      {"day послезавтра", nullptr},
  };
  for (const Case& c : kCases) {
    const CliRun r = Cli(std::string(c.args) + " --json");
    if (c.date == nullptr) {
      EXPECT_EQ(r.status, 2) << c.args << ": " << r.out;
      EXPECT_EQ(r.out, "") << c.args;
      continue;
    }
    ASSERT_EQ(r.status, 0) << c.args << ": " << r.err;
    EXPECT_EQ(Json(r.out).object()["date"].toString(), c.date) << c.args;
  }
  // The error names the forms it understands.
  const CliRun bad = Cli("day 2027.01.07");
  for (const char* form : {"ДД.ММ.ГГГГ", "ГГГГ/ММ/ДД", "завтра", "+N"})
    EXPECT_NE(bad.err.find(form), std::string::npos) << form << ": " << bad.err;

  // The same reader for the other dates: --from, --after, months and years.
  struct Other {
    const char* args;
    const char* key;    // a JSON field of the answer
    const char* value;  // its value, or nullptr for an error
  };
  const Other kOther[] = {
      {"month 01.2027", "year", "2027"},
      {"month 1.2027", "month", "1"},
      {"month 2027/02", "month", "2"},
      {"month 'январь 2027'", "month", "1"},
      {"month 'Декабрь 2026'", "month", "12"},
      {"month 'ДЕКАБРЬ 2026'", "year", "2026"},
      {"month 'январь 2027 '", "year", nullptr},
      {"month 'января 2027'", "year", nullptr},
      {"month 'январь  2027'", "year", nullptr},
      {"month 13.2027", "year", nullptr},
      {"month 01.27", "year", nullptr},
      {"month 2027", "year", nullptr},
      // «Сегодня» heads only today's list.
      {"coming --from сегодня --days 1", "today", "Сегодня 3 января, Воскресенье"},
      {"coming --from завтра --days 1", "today", "4 января, Понедельник"},
      {"coming --from 31.12.2026 --days 1", "today", "31 декабря, Четверг"},
      {"coming --from +x", "today", nullptr},
      {"search 'рождество господа' --year 2026 --after 24.12.2026", "date", "2026-01-07"},
      {"search 'рождество господа' --year +2026", "date", nullptr},
  };
  for (const Other& c : kOther) {
    const CliRun r = Cli(std::string(c.args) + " --json");
    if (c.value == nullptr) {
      EXPECT_EQ(r.status, 2) << c.args << ": " << r.out;
      continue;
    }
    ASSERT_EQ(r.status, 0) << c.args << ": " << r.err;
    QJsonDocument doc = Json(r.out);
    const QJsonObject o = doc.isArray() ? doc.array()[0].toObject() : doc.object();
    EXPECT_EQ(o[c.key].toVariant().toString(), Q(c.value)) << c.args;
  }
  // A today that is not a date is said, not ignored.
  env_ = "ORBELIN_TODAY=2027-13-01";
  const CliRun fixed = Cli("day");
  EXPECT_EQ(fixed.status, 2);
  EXPECT_NE(fixed.err.find("ORBELIN_TODAY"), std::string::npos) << fixed.err;
}

// A place less than a degree south or west is not the equator or Greenwich.
TEST_F(CliTest, CoordinatesBelowOneDegreeKeepTheirSign) {
  struct Case {
    const char* place;
    const char* mirrored;  // the same place on the other side
  };
  const Case kCases[] = {
      {"--lat -0.5 --lon 0", "--lat 0.5 --lon 0"},
      {"--lat 0 --lon -0.75", "--lat 0 --lon 0.75"},
  };
  auto sun = [&](const std::string& place) {
    const CliRun r = Cli("day 2025-06-21 --tz 0 --summer off --json " + place);
    EXPECT_EQ(r.status, 0) << r.err;
    return Json(r.out).object()["sun"].toObject();
  };
  for (const Case& c : kCases) {
    const QJsonObject here = sun(c.place);
    EXPECT_NE(here, sun(c.mirrored)) << c.place;
    EXPECT_NE(here, sun("--lat 0 --lon 0")) << c.place;
  }
  // South of the equator at midsummer of the north, the day is shorter.
  EXPECT_LT(sun("--lat -0.5 --lon 0")["length"].toString(), sun("--lat 0.5 --lon 0")["length"].toString());
}

// A holiday file can hold any byte: none of them may reach the terminal raw.
TEST_F(CliTest, ControlCharactersOfAHolidayAreShownEscaped) {
  {
    orbelin::holidays::HolidayFiles files = orbelin::holidays::OpenHolidayFiles(home_ / ".local/share/Orbelin");
    ASSERT_TRUE(files.Ok());
    orbelin::holidays::FixedHolidayRecord r{357, false, "Праздник\x1b[2J\x07 с\tтабуляцией\x7f"};
    ASSERT_EQ(files.WriteFixed(357, r), orbelin::holidays::RecordStatus::Ok);  // 22 December
  }
  struct Case {
    const char* args;
    const char* shown;
  };
  const Case kCases[] = {
      {"day 2026-12-22", "Праздник\\x1b[2J\\x07 с табуляцией\\x7f"},
      {"search 'праздник' --block holidays --year 2026 --all",
       "2026-12-22  <Праздник>\\x1b[2J\\x07 с табуляцией\\x7f"},  // the match set off
      {"coming --from 2026-12-21 --days 2", "Праздник\\x1b[2J\\x07 с табуляцией\\x7f"},
  };
  for (const Case& c : kCases) {
    const CliRun r = Cli(c.args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(Q(c.shown).toStdString()), std::string::npos) << c.args << ":\n" << r.out;
    for (const char ch : r.out) EXPECT_TRUE(ch == '\n' || static_cast<unsigned char>(ch) >= 0x20) << int(ch);
    EXPECT_EQ(r.out.find('\x7f'), std::string::npos) << c.args;
  }
  const CliRun argument = Cli("day '\x1b[2J'");  // an error quotes what it was given
  EXPECT_EQ(argument.status, 2);
  EXPECT_EQ(argument.err.find('\x1b'), std::string::npos) << argument.err;
  EXPECT_NE(argument.err.find("\\x1b[2J"), std::string::npos) << argument.err;
  const CliRun json = Cli("day 2026-12-22 --json");
  EXPECT_EQ(Json(json.out).object()["holidays"].toString(),
            QString::fromUtf8("Праздник\x1b[2J\x07 с\tтабуляцией\x7f"));
}

// Every text of a day on lines of its own: the end of the saints never runs
// into the fasts, in the day panel or in a search line.
TEST_F(CliTest, TextsAreNeverGluedTogether) {
  const CliRun year = Cli("day 2025-01-01 --days 365");
  ASSERT_EQ(year.status, 0) << year.err;
  // A closing bracket, a full stop or a small letter right before a capital.
  const QRegularExpression glued(QStringLiteral("[)\\].,;:»а-яё0-9][А-ЯЁ]"));
  const QRegularExpression beforeChrist(QStringLiteral("Р\\.Х\\."));
  for (const QString& line : QString::fromStdString(year.out).split('\n')) {
    QString checked = line;
    checked.remove(beforeChrist);
    EXPECT_FALSE(checked.contains(glued)) << line.toStdString();
  }
  const CliRun fasts = Cli("search 'Рождественский пост' --year 2025 --after 2025-12-03");
  ASSERT_EQ(fasts.status, 0) << fasts.err;
  EXPECT_NE(fasts.out.find(Q("; <Рождественский пост>").toStdString()), std::string::npos) << fasts.out;
  EXPECT_EQ(fasts.out.find(Q(")<Рождественский").toStdString()), std::string::npos) << fasts.out;
  EXPECT_EQ(fasts.out.substr(0, 12), "2025-12-04  ");
}

TEST_F(CliTest, IcsWritesAWholeCalendarOrRefuses) {
  const fs::path file = home_ / "year.ics";
  CliRun r = Cli("ics --year 2027 --kinds feasts,moon --output '" + file.string() + "' " + kMoscow);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.out.empty());
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
  EXPECT_NE(text.find("UID:20270107-feasts@orbelin.calendar"), std::string::npos);
  EXPECT_NE(text.find("END:VCALENDAR\r\n"), std::string::npos);

  struct Case {
    const char* args;
    const char* message;
  };
  const Case kCases[] = {
      {"ics --kinds feasts,stars", "--kinds"},
      {"ics --year 2027 --days 3", "--year"},
      {"ics --days 0", "1..3660"},
      {"ics --from 3000-12-30 --days 5", "3000"},
      {"ics --output /nonexistent-folder/x.ics --days 1", "Не удалось записать файл"},
  };
  for (const Case& c : kCases) {
    r = Cli(c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
  }
  // A failed write leaves the old file as it was.
  r = Cli("ics --days 1 --output '" + home_.string() + "'");
  EXPECT_EQ(r.status, 2);
  std::ifstream again(file, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), {}), text);
}

// The printed month and iCalendar come from a helper beside the tool; without
// it they fail with a message, and the rest still works.
TEST_F(CliTest, WithoutItsHelperTheToolSaysSo) {
  const fs::path lonely = home_ / "orbelin-cli";
  fs::copy_file(ORBELIN_CLI, lonely);
  const std::string cmd = "env HOME='" + home_.string() + "' XDG_CONFIG_HOME='" + home_.string() +
                          "/.config' XDG_DATA_HOME='" + home_.string() + "/.local/share' LANG=C '" +
                          lonely.string() + "' ";
  for (const char* args : {"ics --days 1", "month 2027-01 --pdf=x.pdf"}) {
    const int status = std::system((cmd + args + " >/dev/null 2>'" + (home_ / "err").string() + "'").c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << args;
    std::ifstream e(home_ / "err");
    const std::string err((std::istreambuf_iterator<char>(e)), {});
    EXPECT_NE(err.find("orbelin-cli-export"), std::string::npos) << err;
    EXPECT_NE(err.find(Q("не установлена").toStdString()), std::string::npos) << err;
  }
  EXPECT_EQ(WEXITSTATUS(std::system((cmd + "easter 2027 >/dev/null").c_str())), 0);
}

TEST_F(CliTest, MonthPageAsPdf) {
  const fs::path pdf = home_ / "month.pdf";
  CliRun r = Cli("month 2027-01 --pdf '" + pdf.string() + "' " + kMoscow);
  ASSERT_EQ(r.status, 0) << r.err;
  std::ifstream in(pdf, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
  r = Cli("month 2027-01 --pdf '" + pdf.string() + "' --json");
  EXPECT_EQ(r.status, 2);
  r = Cli("month 2027-01 --pdf /nonexistent-folder/m.pdf");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("Не удалось записать файл"), std::string::npos) << r.err;
}

}  // namespace
