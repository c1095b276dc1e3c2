// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include <cmath>

#include "cli/data_fields.h"
#include "cli/dates.h"
#include "cli/json.h"
#include "cli/output.h"
#include "core/names.h"
#include "core/paschal.h"
#include "folk/eastern.h"
#include "view/date_labels.h"
#include "view/day_cache.h"
#include "view/day_panel.h"
#include "view/month_grid.h"
#include "view/sky_rows.h"
#include "view/wall_calendar.h"
#include "view/zone_offsets.h"

namespace orbelin::cli {

using core::CalendarStyle;
using core::Date;

namespace {

// Output past this many bytes goes out while the next days are composed.
constexpr std::size_t kStreamChunk = 1 << 16;

// The window's state when the user picks the day in the grid.
core::ViewState StateFor(Date day, const Options& o) {
  core::ViewState s;
  s.style = StyleOf(o);
  s.firstWeekday = o.sunday ? core::FirstWeekday::Sunday : core::FirstWeekday::Monday;
  const core::Ymd t = view::WrittenInStyle(day, s.style);
  s.selectedDate = day;
  s.displayedYear = static_cast<std::int16_t>(t.year);
  s.displayedMonth = static_cast<std::uint8_t>(t.month);
  s.referenceYear = s.displayedYear;
  s.calendarBlock = core::CalendarBlock::Orthodox;
  return s;
}

struct DayView {
  core::ViewState state;
  view::DateLabels date;
  view::DayTexts texts;
  std::string holidays;
  core::PaskhaCaptions easter;
  view::SkyRows sky;
  // The cache's own, good until the next day is composed.
  const view::MonthMoonLabels* monthMoon = nullptr;
  const folk::EasternCaptions* eastern = nullptr;
  double utcOffset = 0;  // hours of the local clock on the day
  std::optional<astro::PhaseEvent> phase;  // the Moon's phase that falls on the day
  std::string official;  // the official calendar's line, "" for none
  bool greatFeast = false;
};

// What the days of a month or a year share is taken from cache, made for
// the run's place.
DayView ComposeDay(Date day, const Options& o, const Environment& env, const Place& place,
                   view::DayCache& cache) {
  DayView v;
  v.state = StateFor(day, o);
  v.texts = cache.Texts(day, v.state.displayedYear);
  // Of the panel only the date and the holidays are read: the block's texts
  // are the day's texts above, so it is asked for none.
  core::ViewState panelState = v.state;
  panelState.calendarBlock = core::CalendarBlock::None;
  view::DayPanelInput in;
  in.state = &panelState;
  in.files = env.files;
  in.texts = &v.texts;
  in.moveable = &cache.Moveable(core::Month(day));
  in.fixed = &cache.Fixed(core::DayIndex(day, false, 0));
  view::DayPanel panel = view::ComposeDayPanel(in);
  v.date = std::move(panel.date);
  v.holidays = std::move(panel.holidayText);
  v.easter = core::ShowPaskha(v.state.displayedYear, v.state.style);
  const view::SkyInput sky{&v.state, &place.location, &place.summer, env.decimalPoint,
                           &cache.Samples()};
  v.phase = cache.PhaseOfDay(day);
  v.sky = view::ComposeSkyRows(sky, cache.Offset(), v.phase);
  v.monthMoon = &cache.MonthMoon(v.state);
  v.utcOffset = cache.Offset()(day);
  // The Eastern year begins by the new style, whatever the grid shows.
  v.eastern = &cache.Eastern(v.state.displayedYear);
  // Apart from "red", which keeps to Sundays and the user's marks.
  const official::Country country = CountryOf(o, env);
  view::WallMarks wall(view::WallOptions{country, true});
  const view::WallMark mark = wall.Of(day);
  v.official = view::OfficialDayLine(country, day, mark.official);
  v.greatFeast = mark.redFeast;
  return v;
}

// Why a pair of times is null, or null.
std::string Reason(const std::string& rise, const std::string& set, const char* noRise, const char* noSet) {
  const bool r = ClockOf(rise).has_value(), st = ClockOf(set).has_value();
  return JsonStringOrNull(r && st ? "" : !r && !st ? "no_rise_or_set" : !r ? noRise : noSet);
}

// 1..4 from the caption's Roman numeral (І, ІІ, IІІ, ІV).
int Quarter(const std::string& caption) {
  const std::size_t blank = caption.find(' ');
  const std::string numeral = caption.substr(0, blank);
  if (numeral.find('V') != std::string::npos) return 4;
  if (numeral.empty()) return 1;
  const std::size_t letters = numeral.size() / 2 + (numeral[0] == 'I' ? 1 : 0);  // Cyrillic І is two bytes
  return static_cast<int>(letters);
}

// The day's times, numbers and reasons, beside the display texts.
void AppendSunData(JsonWriter& w, const DayView& v, JsonBuffer& buf) {
  const view::SunRows& sun = v.sky.sun;
  const Date day = v.state.selectedDate;
  const std::optional<int> length = ClockOf(sun.length);
  const bool polarDay = sun.polar && sun.rise == "Полярный";
  w.Key("rise_at").Raw(sun.polar ? "null" : JsonLocalTime(buf, day, sun.rise, v.utcOffset));
  w.Key("set_at").Raw(sun.polar ? "null" : JsonLocalTime(buf, day, sun.set, v.utcOffset));
  w.Key("length_minutes").Raw(sun.polar ? (polarDay ? "1440" : "0") : length ? std::to_string(*length) : "null");
  w.Key("reason").Raw(sun.polar ? JsonString(polarDay ? "polar_day" : "polar_night")
                                : Reason(sun.rise, sun.set, "no_rise", "no_set"));
}

void AppendTwilightData(JsonWriter& w, const DayView& v, JsonBuffer& buf) {
  const view::TwilightRow& t = v.sky.twilight;
  const Date day = v.state.selectedDate;
  const bool whole = t.caption == "Сутки";
  const std::size_t dash = t.period.find(" - ");
  const std::string start = whole || dash == std::string::npos ? "" : t.period.substr(0, dash);
  const std::string end = whole || dash == std::string::npos ? "" : t.period.substr(dash + 3);
  w.Key("twilight_times").Open();
  w.Key("start_at").Raw(JsonLocalTime(buf, day, start, v.utcOffset));
  w.Key("end_at").Raw(JsonLocalTime(buf, day, end, v.utcOffset));
  w.Key("reason").Raw(whole ? JsonString(t.period == "Светло" ? "light_all_night" : "dark_all_day")
                            : Reason(start, end, "no_start", "no_end"));
  w.Close();
}

void AppendMoonData(JsonWriter& w, const DayView& v, JsonBuffer& buf) {
  const view::SkyRows& s = v.sky;
  const Date day = v.state.selectedDate;
  static constexpr const char* kPhases[] = {"new_moon", "first_quarter", "full_moon", "last_quarter"};
  const std::optional<double> age = TenthsOf(s.moon.age);
  w.Key("age_days").Raw(age ? JsonNumber(*age, 1) : "null");
  w.Key("quarter").Int(Quarter(s.moon.phaseCaption));
  if (v.phase) {
    const int minutes = static_cast<int>(std::lround(v.phase->clockHours * 60));
    w.Key("phase").Str(kPhases[static_cast<int>(v.phase->kind)]);
    w.Key("event_at").Str(LocalTime(v.phase->day, minutes, v.utcOffset));
  } else {
    w.Key("phase").Raw("null").Key("event_at").Raw("null");
  }
  const view::MoonRiseRows& m = s.moonRiseSet;
  w.Key("rise_at").Raw(m.never ? "null" : JsonLocalTime(buf, day, m.rise, v.utcOffset));
  w.Key("set_at").Raw(m.never ? "null" : JsonLocalTime(buf, day, m.set, v.utcOffset));
  w.Key("reason").Raw(m.never ? JsonString(m.neverLower == "заходит" ? "never_sets" : "never_rises")
                              : Reason(m.rise, m.set, "no_rise", "no_set"));
}

// One line of JSON for the day, appended to out.
void AppendDayJson(std::string& out, const DayView& v) {
  const view::SkyRows& s = v.sky;
  const Date day = v.state.selectedDate;
  JsonWriter w(out);
  JsonBuffer buf;  // the day's local times
  auto moonDays = [&w](const std::array<std::string, 2>& labels) {
    w.OpenArray();
    for (const std::string& d : MoonDays(labels)) w.Raw(d);
    w.CloseArray();
  };
  w.Open()
      .Str("date", IsoDate(core::ToYmd(day)))
      .Str("old_style", IsoDate(core::JulianCalendarDate(day)))
      .Str("weekday", v.date.weekday)
      .Key("weekday_number")
      .Int(core::Weekday(day) == 0 ? 7 : core::Weekday(day))
      .Key("red")
      .Bool(v.date.red);
  w.Key("feasts").Lines(v.texts.feasts);
  w.Key("saints").Lines(v.texts.saints);
  w.Key("fasts").Lines(v.texts.fasts);
  w.Key("folk").Lines(v.texts.folk);
  w.Str("holidays", v.holidays);
  w.Key("eastern").OpenArray().Str(v.eastern->title).Str(v.eastern->details).CloseArray();
  w.Key("easter")
      .Open()
      .Str("orthodox", v.easter.orthodox)
      .Str("catholic", v.easter.catholic)
      .Str("orthodox_date", IsoDate(core::ToYmd(OrthodoxEaster(v.state.displayedYear))))
      .Str("catholic_date", IsoDate(core::ToYmd(core::CatholicEaster(v.state.displayedYear, CalendarStyle::Gregorian))))
      .Close();
  w.Str("utc_offset", view::UtcOffsetText(v.utcOffset));
  w.Key("utc_offset_minutes").Int(std::lround(v.utcOffset * 60));
  w.Key("sun")
      .Open()
      .Str("rise", NoBlanks(s.sun.rise))
      .Str("set", NoBlanks(s.sun.set))
      .Str("length", NoBlanks(s.sun.length));
  AppendSunData(w, v, buf);
  w.Close();
  w.Str("twilight", s.twilight.period);
  AppendTwilightData(w, v, buf);
  w.Key("moon")
      .Open()
      .Str("caption", s.moon.phaseCaption)
      .Str("age", s.moon.age)
      .Str("event", s.moon.event ? s.moon.caption : "")
      .Str("event_time", s.moon.event ? NoBlanks(s.moon.detail) : "")
      .Key("picture")
      .Int(s.moon.picture)
      .Str("rise", s.moonRiseSet.never ? s.moonRiseSet.neverUpper : NoBlanks(s.moonRiseSet.rise))
      .Str("set", s.moonRiseSet.never ? s.moonRiseSet.neverLower : NoBlanks(s.moonRiseSet.set));
  AppendMoonData(w, v, buf);
  w.Close();
  w.Key("constellations")
      .Open()
      .Str("sun", s.sunConstellation.name)
      .Str("moon", s.moonConstellation.name)
      .Close();
  w.Key("month_moon_days").Open().Key("new");
  moonDays(v.monthMoon->newMoon);
  w.Key("full");
  moonDays(v.monthMoon->fullMoon);
  w.Close();
  // The newest fields last.
  w.Str("official", v.official).Key("great_feast").Bool(v.greatFeast);
  w.Close();
}

// The day as text, appended to out: written in place, as a run of days
// makes thousands of these.
void AppendDayText(std::string& out, const DayView& v, const Painter& paint) {
  const view::SkyRows& s = v.sky;
  const core::Ymd g = core::ToYmd(v.state.selectedDate);
  const core::Ymd j = core::JulianCalendarDate(v.state.selectedDate);
  auto dayMonth = [](std::string& to, const core::Ymd& d) {
    to += std::to_string(d.day);
    to += ' ';
    to += core::kMonthGenitive[static_cast<std::size_t>(d.month - 1)];
    to += ' ';
    to += std::to_string(d.year);
  };
  const bool old = v.state.style == CalendarStyle::Julian;
  std::string head = v.date.weekday;
  head += ", ";
  dayMonth(head, old ? j : g);
  head += old ? " с.с. (" : " (";
  dayMonth(head, old ? g : j);
  head += old ? ")" : " с.с.)";
  out += paint.Bold(v.date.red ? paint.Red(head) : head);
  out += '\n';
  AppendTextLines(out, v.official, "  ");
  // Each block: a heading, then its lines indented; every text is split on
  // its own, so the end of one never runs into the start of the next. A
  // block with no lines is taken back, heading and all.
  auto block = [&](std::string_view title, std::initializer_list<std::string_view> texts) {
    const std::size_t before = out.size();
    out += paint.Bold(std::string(title));
    out += '\n';
    bool any = false;
    for (const std::string_view text : texts) any |= AppendTextLines(out, text, "  ");
    if (!any) out.resize(before);
  };
  block("Православный календарь", {v.texts.feasts, v.texts.saints});
  block("Пост", {v.texts.fasts});
  block("Народный календарь", {v.texts.folk});
  block("Праздник дня", {v.holidays});
  block("Восточный календарь", {v.eastern->title, v.eastern->details});
  block("Пасха", {v.easter.orthodox + " (православная), " + v.easter.catholic + " (католическая)"});
  out += paint.Bold("Солнце и Луна");
  out += '\n';
  auto line = [&out](std::initializer_list<std::string_view> parts) {
    out += "  ";
    for (const std::string_view part : parts) out += part;
    out += '\n';
  };
  if (s.moon.event) {
    line({"Луна: ", s.moon.phaseCaption, ", ", s.moon.age, "; ", s.moon.caption, " в ",
          NoBlanks(s.moon.detail)});
  } else {
    line({"Луна: ", s.moon.phaseCaption, ", ", s.moon.age});
  }
  if (s.sun.polar) {
    line({"Солнце: ", s.sun.rise, " ", s.sun.set});
  } else {
    line({"Солнце: восход ", NoBlanks(s.sun.rise), ", заход ", NoBlanks(s.sun.set),
          ", долгота дня ", NoBlanks(s.sun.length)});
  }
  if (s.twilight.caption == "Сутки") {
    line({"Сумерки: сутки, ", s.twilight.period});
  } else {
    line({"Сумерки: ", s.twilight.period});
  }
  if (s.moonRiseSet.never) {
    line({"Восход и заход Луны: ", s.moonRiseSet.neverUpper, " ", s.moonRiseSet.neverLower});
  } else {
    const std::string rise = NoBlanks(s.moonRiseSet.rise);
    const std::string set = NoBlanks(s.moonRiseSet.set);
    if (s.moonRiseSet.setFirst) {
      line({"Восход и заход Луны: заход ", set, ", восход ", rise});
    } else {
      line({"Восход и заход Луны: восход ", rise, ", заход ", set});
    }
  }
  line({"Солнце в созвездии: ", s.sunConstellation.name,
        "; Луна в созвездии: ", s.moonConstellation.name});
  const std::vector<std::string> nm = MoonDays(v.monthMoon->newMoon);
  const std::vector<std::string> fm = MoonDays(v.monthMoon->fullMoon);
  line({"Новолуние: ", nm.empty() ? "-" : Join(nm, ", "),
        "; полнолуние: ", fm.empty() ? "-" : Join(fm, ", ")});
}

}  // namespace

Result RunDay(const Options& o, const Environment& env) {
  if (o.positional.size() > 1) throw UsageError("Лишний аргумент: " + o.positional[1]);
  const Date first = o.positional.empty() ? core::DateOnly(env.today) : ReadDay(o.positional[0], StyleOf(o), env.today);
  const int days = o.days.value_or(1);
  if (days < 1 || days > 3000) throw UsageError("Число дней вне пределов 1..3000: " + std::to_string(days));
  if (first + days - 1 > core::MakeDate(core::kLastYear, 12, 31)) {
    throw UsageError("Дни выходят за 3000 год");
  }
  const Place place = PlaceOf(o, env);
  const Painter paint{env.color && !o.json};
  view::DayCache cache(view::LocalClock(place.location, place.summer), env.files);
  Result r;
  for (int i = 0; i < days; ++i) {
    const DayView v = ComposeDay(first + i, o, env, place, cache);
    if (o.json) {
      AppendDayJson(r.out, v);
      r.out += '\n';
    } else {
      if (i) r.out += '\n';
      AppendDayText(r.out, v, paint);
    }
    if (env.write && r.out.size() >= kStreamChunk) {
      env.write(r.out);
      r.out.clear();
    }
  }
  return r;
}

}  // namespace orbelin::cli
