// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

#include "cli/dates.h"
#include "view/wall_calendar.h"
#include "view/month_grid.h"
#include "view/zone_offsets.h"

namespace orbelin::cli {

using core::CalendarStyle;

namespace {

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string_view WithoutSign(std::string_view text) {
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
  return text;
}

// A signed decimal: digits with an optional sign and a point or comma
// between digits; no exponents, blanks, infinities or hexadecimal.
double ParseNumber(const std::string& text) {
  const std::string_view body = WithoutSign(text);
  const std::size_t point = body.find_first_of(".,");
  const bool ok = point == std::string_view::npos
                      ? AllDigits(body)
                      : AllDigits(body.substr(0, point)) && AllDigits(body.substr(point + 1));
  std::string plain(body);
  if (point != std::string_view::npos) plain[point] = '.';
  double v = 0;
  // Too many digits for a double is out of range, not a zero.
  if (!ok || std::from_chars(plain.data(), plain.data() + plain.size(), v).ec != std::errc()) {
    throw UsageError("Неверное число: «" + text + "»");
  }
  return text[0] == '-' ? -v : v;
}

}  // namespace

int ParseInt(const std::string& text) {
  const std::string_view body = WithoutSign(text);
  int v = 0;
  const auto r = std::from_chars(body.data(), body.data() + body.size(), v);
  if (!AllDigits(body) || r.ec != std::errc()) throw UsageError("Неверное число: «" + text + "»");
  return text[0] == '-' ? -v : v;
}

namespace {

core::SummerTimeRule ParseRule(const std::string& text) {
  std::vector<int> v;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t comma = text.find(',', start);
    v.push_back(ParseInt(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  auto ok = [](int x, int lo, int hi) { return x >= lo && x <= hi; };
  if (v.size() != 6 || !ok(v[0], 1, 12) || !ok(v[1], 1, 5) || !ok(v[2], 0, 6) || !ok(v[3], 1, 12) ||
      !ok(v[4], 1, 5) || !ok(v[5], 0, 6)) {
    throw UsageError("Неверное правило летнего времени: «" + text +
                     "» (нужно М1,Н1,Д1,М2,Н2,Д2: месяц 1..12, неделя 1..5, день недели 0..6)");
  }
  core::SummerTimeRule r;
  r.startMonth = static_cast<std::uint8_t>(v[0]);
  r.startWeek = static_cast<std::uint8_t>(v[1]);
  r.startWeekday = static_cast<std::uint8_t>(v[2]);
  r.endMonth = static_cast<std::uint8_t>(v[3]);
  r.endWeek = static_cast<std::uint8_t>(v[4]);
  r.endWeekday = static_cast<std::uint8_t>(v[5]);
  return r;
}

}  // namespace

Options Parse(const std::vector<std::string>& args) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string a = args[i];
    // --opt=value as well as --opt value.
    std::optional<std::string> attached;
    if (const std::size_t eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
      attached = a.substr(eq + 1);
      a.resize(eq);
    }
    static constexpr std::pair<std::string_view, std::string_view> kShort[] = {
        {"-j", "--json"}, {"-n", "--days"}, {"-o", "--output"}};
    for (const auto& [shortName, longName] : kShort) {
      if (a == shortName) a = longName;
    }
    bool took = false;
    auto value = [&]() -> const std::string& {
      took = true;
      if (attached) return *attached;
      if (i + 1 >= args.size()) throw UsageError("Параметру " + a + " нужно значение");
      return args[++i];
    };
    if (a == "--lat") {
      const std::string& v = value();
      o.lat = ParseNumber(v);
      if (std::fabs(*o.lat) > 90) throw UsageError("Широта вне пределов -90..90: " + v);
    } else if (a == "--lon") {
      const std::string& v = value();
      o.lon = ParseNumber(v);
      if (std::fabs(*o.lon) > 180) throw UsageError("Долгота вне пределов -180..180: " + v);
    } else if (a == "--tz") {
      const std::string& v = value();
      o.tz = ParseNumber(v);
      if (std::fabs(*o.tz) > 14) throw UsageError("Часовой пояс вне пределов -14..14: " + v);
    } else if (a == "--summer") {
      const std::string& v = value();
      if (v != "on" && v != "off") throw UsageError("Параметр --summer принимает on или off, а не «" + v + "»");
      o.summer = v == "on";
    } else if (a == "--zone") {
      o.zone = value();
    } else if (a == "--summer-rule") {
      o.summerRule = ParseRule(value());
    } else if (a == "--old-style") {
      o.oldStyle = true;
    } else if (a == "--sunday") {
      o.sunday = true;
    } else if (a == "--json") {
      o.json = true;
    } else if (a == "--days") {
      o.days = ParseInt(value());
    } else if (a == "--from") {
      o.from = value();
    } else if (a == "--after") {
      o.after = value();
    } else if (a == "--block") {
      o.block = value();
    } else if (a == "--kinds") {
      o.kinds = value();
    } else if (a == "--output") {
      o.output = value();
    } else if (a == "--pdf") {
      o.pdf = value();
    } else if (a == "--year") {
      o.year = ReadYear(value());
    } else if (a == "--country") {
      o.country = value();
      if (!view::CountryOfKey(*o.country)) {
        throw UsageError("Параметр --country принимает RU, BY, KZ или none, а не «" + *o.country + "»");
      }
    } else if (a == "--weeks") {
      o.weeks = true;
    } else if (a == "--all") {
      o.all = true;
    } else if (a == "-3") {
      o.threeMonths = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a.size() > 1 && a[0] == '-' && !(a[1] >= '0' && a[1] <= '9')) {
      throw UsageError("Неизвестный параметр: " + a);
    } else if (o.command.empty()) {
      o.command = a;
    } else {
      o.positional.push_back(a);
    }
    if (attached && !took) throw UsageError("Параметр " + a + " не принимает значения");
  }
  return o;
}

bool NeedsExport(const Options& o) {
  return !o.help && !o.version && (o.command == "ics" || (o.command == "month" && o.pdf));
}

bool NeedsStoredPlace(const Options& o) {
  if (o.help || o.version || o.command == "help" || o.command == "easter") return false;
  // PlaceOf replaces every field of the stored place then.
  return !(o.lat && o.lon && o.tz);
}

official::Country CountryOf(const Options& o, const Environment& env) {
  if (o.country) return view::CountryOfKey(*o.country).value_or(official::Country::None);
  if (env.country) return *env.country;
  // The place computed for: --tz or --summer without --zone set the zone aside.
  return official::CountryOfZone(PlaceOf(o, env).location.zoneId);
}

CalendarStyle StyleOf(const Options& o) { return o.oldStyle ? CalendarStyle::Julian : CalendarStyle::Gregorian; }

void CheckYear(int year, const std::string& text) {
  if (year < core::kFirstYear || year > core::kLastYear) {
    throw UsageError("Дата вне диапазона 100–3000 годов: " + text);
  }
}

namespace {

// Decimal degrees split as the city list does: whole degrees toward zero,
// whole minutes of the rest. Returns the signed value of the split, which
// the record's degrees cannot carry between -1 and 0.
double Split(double x, std::int16_t& degrees, std::uint8_t& minutes) {
  const double d = std::trunc(x);
  degrees = static_cast<std::int16_t>(d);
  minutes = static_cast<std::uint8_t>(std::trunc(std::fabs(x - d) * 60));
  return std::copysign(std::fabs(d) + minutes / 60.0, x);
}

}  // namespace

Place PlaceOf(const Options& o, const Environment& env) {
  Place p{env.location, env.summer};
  // The astronomy takes the signed value, so -0.5 stays south.
  if (o.lat) p.location.exactLatitude = Split(*o.lat, p.location.latitudeDegrees, p.location.latitudeMinutes);
  if (o.lon) p.location.exactLongitude = Split(*o.lon, p.location.longitudeDegrees, p.location.longitudeMinutes);
  if (o.tz) p.location.gmtOffsetHours = static_cast<float>(*o.tz);
  if (o.summerRule) {
    const bool observed = p.summer.observed;
    p.summer = *o.summerRule;
    p.summer.observed = observed;
  }
  if (o.summer) p.summer.observed = *o.summer;
  if (o.zone) {
    if (!view::IsKnownZone(*o.zone)) throw UsageError("Неизвестный часовой пояс: «" + *o.zone + "»");
    p.location.zoneId = *o.zone;
  } else if (o.tz || o.summer || o.summerRule) {
    p.location.zoneId.clear();
  }
  return p;
}

}  // namespace orbelin::cli
