// SPDX-License-Identifier: GPL-3.0-or-later
#include "folk/eastern.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "astro/delta_t.h"
#include "astro/moon.h"
#include "astro/sun.h"
#include "core/date.h"

namespace orbelin::folk {
namespace {

constexpr int kCycleShift = 2397;  // -3 modulo 60

// By index: 0 is the last of the cycle (the pig), 1 its first (the mouse).
constexpr std::array<std::string_view, 12> kAnimals = {"Свиньи", "Мыши",     "Коровы", "Тигра",
                                                       "Зайца",  "Дракона",  "Змеи",   "Лошади",
                                                       "Овцы",   "Обезьяны", "Курицы", "Собаки"};
constexpr std::array<std::string_view, 12> kBranches = {"Хай", "Цзы", "Чоу", "Инь",  "Мао", "Чэнь",
                                                        "Сы",  "У",   "Вэй", "Шэнь", "Ю",   "Сюй"};
constexpr std::array<std::string_view, 10> kColours = {"Черно", "Сине",  "Сине", "Красно", "Красно",
                                                       "Желто", "Желто", "Бело", "Бело",   "Черно"};
constexpr std::array<std::string_view, 10> kElements = {
    "Вода", "Дерево", "Дерево", "Огонь", "Огонь", "Земля", "Земля", "Металл", "Металл", "Вода"};
constexpr std::array<std::string_view, 10> kStems = {"Гуй", "Цзя", "И",   "Бин",  "Дин",
                                                     "У",   "Цзи", "Гэн", "Синь", "Жень"};

// The Chinese calendar is reckoned in China's standard time, UTC+8, from
// 1929, and before that in the mean time of Beijing (116° 25' E), whoever
// looks at it.
constexpr double kChinaOffsetHours = 8;
constexpr double kBeijingMeanTimeHours = (116 + 25 / 60.0) / 15;
constexpr int kFirstYearOfStandardTime = 1929;
// Julian day of 0 h of the day serial's day 0, 30 December 1899.
constexpr double kJulianDayOfSerialZero = 2415018.5;
constexpr double kWinterSolstice = 270;  // degrees of solar longitude
constexpr double kTermDegrees = 30;      // principal terms fall on multiples of 30°
constexpr double kMeanLunation = 29.530589;
// Days looked at for the December solstice and for new moons after it.
constexpr int kSolsticeFirstDay = 10;
constexpr int kSolsticeLastDay = 31;
constexpr int kMonthsAhead = 4;
constexpr int kMonthSpanDays = 30;  // a month's start lies within this many days
// Julian Ephemeris Day of the mean new moon of 6 January 2000.
constexpr double kMeanNewMoonEpoch = 2451550.09766;
// Days a true new moon (and the local day it falls on) may lie from the mean.
constexpr int kNewMoonSlackDays = 2;
// Whole days from a month's first day to the next month's: 29 or 30.
constexpr int kShortestLunationDays = 28;
constexpr int kLongestLunationDays = 31;

double ChinaOffsetHours(core::Date day) {
  return day < core::MakeDate(kFirstYearOfStandardTime, 1, 1) ? kBeijingMeanTimeHours
                                                              : kChinaOffsetHours;
}
const astro::DayOffset kChinaTime = ChinaOffsetHours;

// The Sun's apparent longitude at the China midnight beginning day.
double SunAtMidnight(core::Date day) {
  const double julianDay = day + kJulianDayOfSerialZero - ChinaOffsetHours(day) / 24;
  const double t = (julianDay - astro::kJ2000) / astro::kDaysPerCentury;
  return astro::SunApparentLongitude(astro::DynamicalCenturies(t));
}

// The China day of the December solstice of year.
core::Date WinterSolsticeDay(int year) {
  core::Date day = core::MakeDate(year, 12, kSolsticeFirstDay);
  const core::Date last = core::MakeDate(year, 12, kSolsticeLastDay);
  // The longitude passes 270° during the day whose next midnight is past it.
  while (day < last && SunAtMidnight(day + 1) < kWinterSolstice) ++day;
  return day;
}

// The day of the new moon beginning the month that holds day.
core::Date MonthStartOf(core::Date day) {
  // Looked for first from a few days before the mean new moon: a true one
  // lies within a day of it, and the later of two is the month's start.
  const double jde = day + kJulianDayOfSerialZero;
  const double mean = kMeanNewMoonEpoch +
                      std::floor((jde - kMeanNewMoonEpoch) / kMeanLunation) * kMeanLunation;
  const core::Date near = std::floor(mean - kJulianDayOfSerialZero) - kNewMoonSlackDays;
  if (near > day - kMonthSpanDays) {
    const std::vector<astro::PhaseEvent> moons =
        astro::PhasesOfDays(near, day, astro::PhaseKind::NewMoon, kChinaTime);
    if (!moons.empty()) return moons.back().day;
  }
  const std::vector<astro::PhaseEvent> moons =
      astro::PhasesOfDays(day - kMonthSpanDays, day, astro::PhaseKind::NewMoon, kChinaTime);
  return moons.back().day;
}

// The first new moon after a month's start, looked for where a lunation
// ends: no lunation is shorter than 29 days nor longer than 30.
std::optional<astro::PhaseEvent> NextNewMoon(core::Date start) {
  const std::vector<astro::PhaseEvent> moons = astro::PhasesOfDays(
      start + kShortestLunationDays, start + kLongestLunationDays, astro::PhaseKind::NewMoon, kChinaTime);
  if (moons.size() != 1) return std::nullopt;
  return moons.front();
}

// Whether the month from start to nextStart (exclusive) holds a principal
// term: the Sun enters a new 30° sign during one of its days.
bool HoldsPrincipalTerm(core::Date start, core::Date nextStart) {
  return std::floor(SunAtMidnight(start) / kTermDegrees) !=
         std::floor(SunAtMidnight(nextStart) / kTermDegrees);
}

template <std::size_t N>
std::string_view At(const std::array<std::string_view, N>& names, int index) {
  if (index < 0 || index >= static_cast<int>(N)) return {};
  return names[static_cast<std::size_t>(index)];
}

std::string DayText(int day, std::string_view month) {
  std::string text = std::to_string(day);
  text += ' ';
  text += month;
  return text;
}

}  // namespace

int EasternIndex12(int year) { return (year + kCycleShift) % 12; }
int EasternIndex10(int year) { return (year + kCycleShift) % 10; }

std::string_view EasternCycleName(int kind, int index) {
  switch (kind) {
    case kEasternAnimal:
      return At(kAnimals, index);
    case kEasternColour:
      return At(kColours, index);
    case kEasternElement:
      return At(kElements, index);
    case kEasternStem:
      return At(kStems, index);
    case kEasternBranch:
      return At(kBranches, index);
    default:
      return {};
  }
}

core::Date EasternNewYearDay(int year) {
  // Month 11 holds the winter solstice. A year from one month 11 to the next
  // with thirteen months has a leap month: the first month without a
  // principal term. When that is the 11th or the 12th, month 1 comes one
  // lunation later. (Aslaksen, The Mathematics of the Chinese Calendar.)
  const core::Date month11 = MonthStartOf(WinterSolsticeDay(year - 1));
  const core::Date nextMonth11 = MonthStartOf(WinterSolsticeDay(year));
  // The three new moons after month 11, a lunation apart; the scan of
  // every midnight only if one of them is not where a lunation puts it.
  std::vector<astro::PhaseEvent> moons;
  for (core::Date start = month11; moons.size() < 3;) {
    const std::optional<astro::PhaseEvent> next = NextNewMoon(start);
    if (!next) break;
    moons.push_back(*next);
    start = next->day;
  }
  if (moons.size() < 3) {
    moons = astro::PhasesOfDays(month11 + 1, month11 + kMonthsAhead * kMeanLunation,
                                astro::PhaseKind::NewMoon, kChinaTime);
  }
  // moons[0] begins month 12 (or a leap 11), moons[1] month 1 (or month 12).
  const bool thirteenMonths = std::round((nextMonth11 - month11) / kMeanLunation) == 13;
  const bool leapBefore = thirteenMonths && (!HoldsPrincipalTerm(moons[0].day, moons[1].day) ||
                                             !HoldsPrincipalTerm(moons[1].day, moons[2].day));
  return leapBefore ? moons[2].day : moons[1].day;
}

std::string EasternNewYear(int year) {
  const core::Ymd day = core::ToYmd(EasternNewYearDay(year));
  return DayText(day.day, day.month == 1 ? "января" : "февраля");
}

std::string EasternNewYear(int year, const astro::Context&) { return EasternNewYear(year); }

EasternCaptions EasternYearCaptions(int year) {
  const int i12 = EasternIndex12(year);
  const int i10 = EasternIndex10(year);
  const std::string_view animal = EasternCycleName(kEasternAnimal, i12);
  // A genitive in а or я is that of a masculine animal: "Синего Дракона".
  const bool masculine = animal.ends_with("а") || animal.ends_with("я");

  EasternCaptions captions;
  captions.title = "Год ";
  captions.title += EasternCycleName(kEasternColour, i10);
  captions.title += masculine ? "го" : "й";
  captions.title += ' ';
  captions.title += animal;

  captions.details = "Стихия года - ";
  captions.details += EasternCycleName(kEasternElement, i10);
  captions.details += ". \rКитайское название - ";
  captions.details += EasternCycleName(kEasternStem, i10);
  captions.details += ' ';
  captions.details += EasternCycleName(kEasternBranch, i12);
  captions.details += ".\rГод начинается ";
  captions.details += EasternNewYear(year);
  captions.details += " н.с.";
  return captions;
}

EasternCaptions EasternYearCaptions(int year, const astro::Context&) {
  return EasternYearCaptions(year);
}

}  // namespace orbelin::folk
