// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/sky_rows.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "astro/constellations.h"
#include "astro/delta_t.h"
#include "astro/moon.h"
#include "astro/sun.h"
#include "astro/time_scales.h"
#include "view/zone_offsets.h"

namespace orbelin::view {
namespace {

constexpr double kPi = astro::kPi;
const std::string kNoTime = "  - - - - ";

// The view for the astronomy: the selected day in its own year, new style,
// so the summer-time rule and the month lengths are those of that day.
struct OwnYear {
  core::ViewState view;
  core::MonthLengths lengths;
  explicit OwnYear(const core::ViewState& state) : view(state) {
    const core::Ymd g = core::ToYmd(state.selectedDate);
    view.displayedYear = static_cast<std::int16_t>(g.year);
    view.displayedMonth = static_cast<std::uint8_t>(g.month);
    view.referenceYear = static_cast<std::int16_t>(g.year);
    view.style = core::CalendarStyle::Gregorian;
    lengths.SetFebruary(g.year, core::CalendarStyle::Gregorian);
  }
};

std::string WithoutBlanks(std::string s) {
  std::string out;
  for (char c : s) {
    if (c != ' ') out += c;
  }
  return out;
}

MoonBlock ComposeMoon(const astro::Context& ctx, const std::optional<astro::PhaseEvent>& phase,
                      double tNoon, const std::string& point) {
  MoonBlock m;
  m.captionTip = "Фаза Луны";
  const double e = astro::MoonElongation(astro::DynamicalCenturies(tNoon), false);
  const int k = astro::MoonPhaseIndex(e);
  // Roman numerals of the quarter, in Latin letters all through, so that
  // screen readers and searches take them for numerals.
  const char* numeral = k <= 8 ? "I " : k <= 16 ? "II " : k <= 24 ? "III " : "IV ";
  m.caption = std::string(numeral) + "фаза";
  m.phaseCaption = m.caption;

  // The age with one decimal, halves to even, in the user's decimal point.
  const double age = astro::RoundHalfEven(e / (2 * kPi) * 29.53 * 10) / 10;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", age);
  std::string text = buf;
  const std::size_t dot = text.find('.');
  if (dot != std::string::npos) text.replace(dot, 1, point);
  m.detail = text + " дн";
  m.age = m.detail;
  m.detailTip = "Возраст Луны в полдень";

  // The event of the day is the phase whose instant falls on it by the local
  // clock, the same instant the grid's moon days come from.
  if (phase) {
    static constexpr const char* kNames[] = {"Новолуние", "I четверть", "Полнолуние",
                                             "Посл. четв."};  // Latin I
    const int kind = static_cast<int>(phase->kind);
    m.caption = kNames[kind];
    m.event = true;
    double clock = phase->clockHours;
    m.detail = astro::HoursText(clock);
    m.detailTip = phase->kind == astro::PhaseKind::LastQuarter ? "Последняя четверть" : m.caption;
  }
  const bool south = ctx.location.latitudeDegrees < 0;
  m.picture = south && k != 1 ? 34 - k : k;
  return m;
}

}  // namespace

int ClockMinutes(const std::string& text) {
  // The program's own clocks ("8:26", "  6 : 02") are read in place: up to
  // four digits, a colon, up to four digits, blanks anywhere. Anything else
  // goes through sscanf, as every clock text did before.
  int numbers[2] = {0, 0};
  int digits[2] = {0, 0};
  int part = 0;
  bool plain = true;
  for (const char c : text) {
    if (c == ' ') continue;
    if (c >= '0' && c <= '9') {
      if (++digits[part] > 4) {
        plain = false;
        break;
      }
      numbers[part] = numbers[part] * 10 + (c - '0');
    } else if (c == ':' && part == 0 && digits[0] > 0) {
      part = 1;
    } else {
      break;
    }
  }
  if (plain && part == 1 && digits[1] > 0) return numbers[0] * 60 + numbers[1];
  int h = 0, m = 0;
  const std::string t = WithoutBlanks(text);
  if (std::sscanf(t.c_str(), "%d:%d", &h, &m) != 2) return -1;
  return h * 60 + m;
}

SkyRows ComposeSkyRows(const SkyInput& in) {
  return ComposeSkyRows(in, LocalClock(*in.location, *in.summer));
}

SkyRows ComposeSkyRows(const SkyInput& in, const astro::DayOffset& offset) {
  return ComposeSkyRows(in, offset,
                        astro::PhaseOfDay(core::DateOnly(in.state->selectedDate), offset));
}

SkyRows ComposeSkyRows(const SkyInput& in, const astro::DayOffset& offset,
                       const std::optional<astro::PhaseEvent>& phaseOfDay) {
  const OwnYear own(*in.state);
  // A place in a time zone reads every time of the day by the given offset.
  const bool zoned = IsKnownZone(in.location->zoneId);
  const astro::Context ctx{own.view, own.lengths, *in.location, *in.summer,
                           zoned ? &offset : nullptr};
  const core::Date day = core::DateOnly(in.state->selectedDate);
  const float h = zoned ? static_cast<float>(offset(day)) : in.location->gmtOffsetHours;
  const int s = zoned ? 0 : astro::SummerTimeOffset(own.view, own.lengths, *in.summer).offsetHours;
  const double jd = astro::JulianDayOfDay(day);
  const double tNoon = astro::LocalCenturies(jd + 0.5, h, s);

  SkyRows rows;
  rows.moon = ComposeMoon(ctx, phaseOfDay, tNoon, in.decimalPoint);

  // Shared by the Sun's rows and the twilight, and with the days around.
  astro::HourSamples ownSamples;
  astro::HourSamples& samples = in.samples ? *in.samples : ownSamples;
  const astro::RiseSetTexts sun = astro::RiseSet(astro::RiseSetMode::Sun, ctx, samples);
  if (sun.text1 == "v" || sun.text1 == "i") {
    rows.sun.polar = true;
    rows.sun.rise = sun.text1 == "v" ? "Полярный" : "Полярная";
    rows.sun.set = sun.text1 == "v" ? "день" : "ночь";
  } else {
    rows.sun.rise = sun.text1.empty() ? kNoTime : sun.text1;
    rows.sun.set = sun.text2.empty() ? kNoTime : sun.text2;
    rows.sun.length = sun.text3;
  }

  const astro::RiseSetTexts dusk = astro::RiseSet(astro::RiseSetMode::Twilight, ctx, samples);
  rows.twilight.caption = "Сумерки:";
  if (dusk.text1 == "b" || dusk.text1 == "d") {
    rows.twilight.caption = "Сутки";
    rows.twilight.period = dusk.text1 == "b" ? "Светло" : "Темно";
  } else {
    const std::string start = WithoutBlanks(dusk.text1.empty() ? " ---- " : dusk.text1);
    const std::string end = WithoutBlanks(dusk.text2.empty() ? " ---- " : dusk.text2);
    rows.twilight.period = start + " - " + end;
  }

  const astro::RiseSetTexts moon = astro::RiseSet(astro::RiseSetMode::Moon, ctx, samples);
  if (moon.text1 == "v" || moon.text1 == "i") {
    rows.moonRiseSet.never = true;
    rows.moonRiseSet.neverUpper = "Не";
    rows.moonRiseSet.neverLower = moon.text1 == "v" ? "заходит" : "восходит";
  } else {
    const int r = moon.text1.empty() ? 0 : ClockMinutes(moon.text1);
    const int st = moon.text2.empty() ? 23 * 60 + 59 : ClockMinutes(moon.text2);
    rows.moonRiseSet.setFirst = !(st > r);
    rows.moonRiseSet.rise = moon.text1.empty() ? kNoTime : moon.text1;
    rows.moonRiseSet.set = moon.text2.empty() ? kNoTime : moon.text2;
  }

  // Constellations at local noon, without summer time (in a time zone, by
  // its clock).
  const double mjd = astro::ModifiedJulianDayOf(day) + 0.5 - h / 24.0;
  const double t = (mjd - 51544.5) / 36525;
  const astro::Constellation sunIn = astro::ConstellationOf(astro::SunPosition(t).longitude, jd);
  const astro::Constellation moonIn =
      astro::ConstellationOf(astro::MoonPosition(astro::DynamicalCenturies(t)).longitude, jd);
  rows.sunConstellation = {std::string(sunIn.name), sunIn.number};
  rows.moonConstellation = {std::string(moonIn.name), moonIn.number};
  return rows;
}

MonthMoonLabels ComposeMonthMoonLabels(const core::ViewState& state,
                                       const astro::DayOffset& offset) {
  return MoonLabelsOf(
      astro::MonthPhaseDays(state.displayedYear, state.displayedMonth, state.style, offset));
}

MonthMoonLabels MoonLabelsOf(const astro::MonthPhases& phases) {
  auto pair = [](const std::vector<int>& days) {
    std::array<std::string, 2> out;
    // A single day stands in the second place.
    if (days.size() == 1) out[1] = std::to_string(days[0]);
    if (days.size() >= 2) {
      out[0] = std::to_string(days[0]);
      out[1] = std::to_string(days[1]);
    }
    return out;
  };
  return {pair(phases.newMoon), pair(phases.fullMoon)};
}

MonthMoonLabels ComposeMonthMoonLabels(const core::ViewState& state, const core::MonthLengths&,
                                       const core::Location& location, const core::SummerTimeRule& summer) {
  return ComposeMonthMoonLabels(state, LocalClock(location, summer));
}

}  // namespace orbelin::view
