// SPDX-License-Identifier: GPL-3.0-or-later
#include "astro/time_scales.h"

#include <cmath>

namespace orbelin::astro {
namespace {

// Julian day of 0 h of the serial's day 0, 30 December 1899.
constexpr double kJulianDayOfSerialZero = 2415018.5;

// A = 10000 y + 100 m + d at or below this is read as a Julian-calendar date.
constexpr double kLastJulianCalendarDay = 15821004.1;

int Sign(double x) { return (x > 0) - (x < 0); }

core::Ymd JulianCalendarFields(double julianDay) {
  // Meeus, Astronomical Algorithms, ch. 7, without the Gregorian correction.
  const double b = std::floor(julianDay + 0.5) + 1524;
  const double c = std::floor((b - 122.1) / 365.25);
  const double d = std::floor(365.25 * c);
  const double e = std::floor((b - d) / 30.6001);
  const int day = static_cast<int>(b - d - std::floor(30.6001 * e));
  const int month = static_cast<int>(e < 14 ? e - 1 : e - 13);
  const int year = static_cast<int>(month > 2 ? c - 4716 : c - 4715);
  return {year, month, day};
}

}  // namespace

double Frac(double x) { return x - std::trunc(x); }

double FracPos(double x) {
  double f = x - std::trunc(x);
  if (f < 0) f += 1;
  return f;
}

double SinDeg(double degrees) { return std::sin(degrees * kRadiansPerDegree); }
double CosDeg(double degrees) { return std::cos(degrees * kRadiansPerDegree); }

double RoundHalfEven(double x) {
  // std::round takes halves away from zero; a half goes to the even neighbour.
  if (std::fabs(x - std::trunc(x)) == 0.5) return 2 * std::round(x / 2);
  return std::round(x);
}

double SiteLatitude(const core::Location& location) {
  if (!std::isnan(location.exactLatitude)) return location.exactLatitude;
  return location.latitudeDegrees +
         Sign(location.latitudeDegrees) * location.latitudeMinutes / 60.0;
}

double SiteLongitude(const core::Location& location) {
  if (!std::isnan(location.exactLongitude)) return location.exactLongitude;
  return location.longitudeDegrees +
         Sign(location.longitudeDegrees) * location.longitudeMinutes / 60.0;
}

double ModifiedJulianDay(int day, int month, int year, double hour) {
  const double a = 10000.0 * year + 100.0 * month + day;
  if (month <= 2) {
    month += 12;
    year -= 1;
  }
  std::int16_t b;
  if (a <= kLastJulianCalendarDay) {
    b = static_cast<std::int16_t>(std::trunc((year + 4716) / 4.0) - 2 - 1179);
  } else {
    b = static_cast<std::int16_t>(std::trunc(year / 400.0) - std::trunc(year / 100.0) +
                                  std::trunc(year / 4.0));
  }
  return 365.0 * year - 679004 + b + std::trunc(30.6001 * (month + 1)) + day + hour / 24;
}

double ModifiedJulianDayOf(core::Date day) {
  const core::Date midnight = std::floor(day);
  if (midnight >= core::MakeDate(1582, 10, 15)) {
    const core::Ymd g = core::ToYmd(midnight);
    return ModifiedJulianDay(g.day, g.month, g.year, 0);
  }
  const core::Ymd j = JulianCalendarFields(midnight + kJulianDayOfSerialZero);
  return ModifiedJulianDay(j.day, j.month, j.year, 0);
}

double JulianDayOf(core::Date date, int year, const core::ViewState& view) {
  if (year == 0) {
    year =
        core::Year(date) == core::Year(view.selectedDate) ? view.referenceYear : core::Year(date);
  }
  const core::Ymd ymd = core::ToYmd(date);
  const core::Date midnight = core::MakeDate(year, ymd.month, ymd.day);
  const double seconds = std::round((date - std::floor(date)) * 86400);
  const double h = std::floor(seconds / 3600);
  const double m = std::floor((seconds - 3600 * h) / 60);
  const double s = seconds - 3600 * h - 60 * m;
  return midnight + kJulianDayOfSerialZero + h / 24 + m / 1440 + s / 86400;
}

double JulianDayOfDay(core::Date date) {
  return JulianDayOf(date, core::Year(date), core::ViewState{});
}

double LocalSiderealTime(double mjd, double westDegrees) {
  const double mjd0 = std::floor(mjd);
  const double ut = (mjd - mjd0) * 24;
  const double t0 = (mjd0 - kModifiedJ2000) / kDaysPerCentury;
  const double gmst = 6.697374558 + 1.0027379093 * ut +
                      (8640184.812866 + (0.093104 - 0.0000062 * t0) * t0) * t0 / 3600;
  return 24 * FracPos((gmst - westDegrees / 15) / 24);
}

double LocalCenturies(double julianDay, float gmtOffsetHours, int summerHours) {
  return (julianDay - kJ2000 - gmtOffsetHours / 24.0 - summerHours / 24.0) / kDaysPerCentury;
}

SummerTimeWindow SummerTimeOffset(const core::ViewState& view,
                                  const core::MonthLengths& monthLengths,
                                  const core::SummerTimeRule& rule) {
  SummerTimeWindow window;
  // A rule out of range (a damaged settings file) would index monthLengths
  // past its 13 entries; it counts as no summer time at all.
  auto valid = [](int month, int week, int weekday) {
    return month >= 1 && month <= 12 && week >= 1 && week <= 5 && weekday >= 0 && weekday <= 6;
  };
  if (!valid(rule.startMonth, rule.startWeek, rule.startWeekday) ||
      !valid(rule.endMonth, rule.endWeek, rule.endWeekday)) {
    return window;
  }
  const int year = view.displayedYear;
  const core::Date newYear = core::MakeDate(year, 1, 1);
  // Seven consecutive days hold each weekday once: the first seven of week n
  // start on day 7(n - 1) + 1, the last seven end on the month's last day.
  auto firstCandidate = [&](int month, int week) {
    return week == 5 ? monthLengths[month] - 6 : (week - 1) * 7 + 1;
  };
  // The seven candidates are consecutive days: the first one's weekday gives
  // the others' (this runs for every time of every day shown).
  const core::Date firstStart =
      core::MakeDate(year, rule.startMonth, firstCandidate(rule.startMonth, rule.startWeek));
  const core::Date firstEnd =
      core::MakeDate(year, rule.endMonth, firstCandidate(rule.endMonth, rule.endWeek));
  // Weekday counts 1 (Monday) to 7 (Sunday), the rule 0 (Sunday) to 6.
  const int startFrom = core::Weekday(firstStart) - 1;
  const int endFrom = core::Weekday(firstEnd) - 1;
  for (int i = 0; i < 7; ++i) {
    if (((startFrom + i) % 7 + 1) % 7 == rule.startWeekday) {
      window.startDay = static_cast<int>(firstStart + i - newYear);
    }
    if (((endFrom + i) % 7 + 1) % 7 == rule.endWeekday) {
      window.endDay = static_cast<int>(firstEnd + i - newYear);
    }
  }
  const int d = static_cast<int>(std::floor(view.selectedDate) - newYear);
  if (!rule.observed) return window;
  if (window.startDay < window.endDay) {
    window.offsetHours = window.startDay <= d && d < window.endDay ? 1 : 0;
  } else {
    window.offsetHours = d >= window.startDay || d < window.endDay ? 1 : 0;
  }
  return window;
}

ClockTime ToClockTime(double& hours) {
  hours = std::trunc(hours * 60 + 0.5) / 60;
  const auto h = static_cast<std::int16_t>(std::trunc(hours));
  const int minute = static_cast<int>(std::trunc((hours - h) * 60 + 0.5));
  return {h % 24, minute};
}

std::string HoursText(double& hours) {
  const ClockTime clock = ToClockTime(hours);
  std::string text = clock.hour < 10 ? "  " : "";
  text += std::to_string(clock.hour);
  text += " : ";
  if (clock.minute < 10) text += "0";
  text += std::to_string(clock.minute);
  return text;
}

}  // namespace orbelin::astro
